#pragma once
// The surface setup hub, titled "Surface": meta-tabs choose a group of tabs,
// and each tab's page is made the first time it is shown. Screen states pick
// the brightness, strip assignment, audio sync and soft key pages; the
// brightness page can be made and connected to the touch screen's backlight
// before its tab was ever shown. The tabs are the same on every screen type.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cSetupHubTabs;
class Ui_cTabbedForm;

class cSurfaceSetupForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cSurfaceSetupForm(eTouchScreenType type, QWidget* parent);
    ~cSurfaceSetupForm() override;

    void SetScreenState(eScreenState state);
    // The last screen state handled.
    eScreenState GetScreenState() const { return mScreenState; }
    // Makes the brightness page if need be and has it link its control to
    // the touch screen's backlight (its slot of that name).
    void ConnectTFTBrightnessControl();
    bool IsTFTBrightnessControlConnected() const { return mTFTBrightnessConnected; }

    cSetupHubTabs* GetTabs() const { return mTabs; }
    const Ui_cTabbedForm& Ui() const { return *mUi; }

public slots:
    // The network page, once made, rebuilt for the holder's current objects.
    void AssignNetworkTabContents();

private:
    Ui_cTabbedForm* mUi;
    cSetupHubTabs* mTabs = nullptr;
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
    bool mTFTBrightnessConnected = false;
};
