#pragma once
// The surface setup hub; a screen state picks its page.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

class cSurfaceSetupForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT
public:
    cSurfaceSetupForm(eTouchScreenType type, QWidget* parent);

    void SetScreenState(eScreenState state);
    eScreenState GetScreenState() const { return mScreenState; }
    // Links the page's brightness control to the touch screen's backlight.
    void ConnectTFTBrightnessControl();
    bool IsTFTBrightnessControlConnected() const { return mTFTBrightnessConnected; }

private:
    eScreenState mScreenState = SCREEN_STATE_NO_CHANGE;
    bool mTFTBrightnessConnected = false;
};
