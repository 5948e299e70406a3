#pragma once
// Doubles shared by the widget and driver tests: the least positional control
// and an external controller manager whose rotary is a test object.
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/UserControl.h"

// Stores the position it is given, counts look refreshes, and lets a test
// play the user (touch) and the control's own requests.
class cTestUserControl : public cUserControl
{
public:
    explicit cTestUserControl(QWidget* parent = nullptr) : cUserControl(parent) {}
    void SetCurrentPos(float position) override
    {
        const float before = GetPosition();
        UpdateToPos(position);
        if (!(GetPosition() == before))
            emit PositionChanged(GetPosition());
    }
    void UpdateToPos(float position) override
    {
        StorePosition(position);
        ++mUpdates;
    }
    void VisualUpdate() override
    {
        ++mVisualUpdates;
        cUserControl::VisualUpdate();
    }
    void Touch(bool touched) { SetDragging(touched); }
    void Toggle() { emit ToggleConnection(); }
    void Request() { emit ConnectionRequested(); }
    void Release() { emit DisconnectionRequested(); }

    int mUpdates = 0;
    int mVisualUpdates = 0;
};

class cTestRotaryManager : public cExternalControllerManagerBase
{
public:
    static constexpr const char* kRotaryName = "Test TFT Rotary";
    const char* GetExternalControlNetObjectName() override { return kRotaryName; }
};
