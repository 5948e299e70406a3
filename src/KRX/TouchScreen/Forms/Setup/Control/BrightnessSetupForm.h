#pragma once
// How bright the surface's lights are: six rotaries linked both ways to the
// surface's "LED Brightness" object. The shell may also turn the touch
// screen to full and hand its rotary to the hardware control, even while the
// page is not shown.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"

class cLabeledComponent;
class cRotaryWidget;
class cStyledPanel;
class cUserControlDriverWrapper;
class QGridLayout;

class Ui_cBrightnessSetupForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mBackgroundPanel = nullptr;
    QGridLayout* mGridLayout = nullptr;
    cLabeledComponent* mTFTRotary = nullptr;
    cLabeledComponent* mLEDStripRotary = nullptr;
    cLabeledComponent* mLEDStripBalanceRotary = nullptr;
    cLabeledComponent* mLEDRotary = nullptr;
    cLabeledComponent* mSwitchBacklightRotary = nullptr;
    cLabeledComponent* mStripLCDRotary = nullptr;
};

class cBrightnessSetupForm : public cFormBase
{
    Q_OBJECT
public:
    // In link order: parameter 0x1000 + index of "LED Brightness".
    enum eBrightness { eLEDs, eSwitchBacklights, eStripLCDs, eTouchScreen, eLEDStrip, eLEDStripBalance, eCount };
    static constexpr UWORD kTouchScreenFull = 1020;

    explicit cBrightnessSetupForm(QWidget* parent);
    ~cBrightnessSetupForm() override;

    void CreateAssignments(UBYTE remove);
    void ConnectTFTBrightnessControl();

    Ui_cBrightnessSetupForm* GetUI() const { return mUI; }
    cUserControlDriverWrapper* GetDriver(eBrightness which) const { return mDrivers[which]; }
    cRotaryWidget* GetRotary(eBrightness which) const { return mRotaries[which]; }

private:
    void CreateUI();

    Ui_cBrightnessSetupForm* mUI;
    cUserControlDriverWrapper* mDrivers[eCount] = {};
    cRotaryWidget* mRotaries[eCount] = {};
};
