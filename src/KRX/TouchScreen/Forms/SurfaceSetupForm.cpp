#include "KRX/TouchScreen/Forms/SurfaceSetupForm.h"

cSurfaceSetupForm::cSurfaceSetupForm(eTouchScreenType type, QWidget* parent) : cFormBaseTouchScreenTypeAware(type, parent)
{
    setObjectName("cSurfaceSetupForm");
}

void cSurfaceSetupForm::SetScreenState(eScreenState state) { mScreenState = state; }

void cSurfaceSetupForm::ConnectTFTBrightnessControl() { mTFTBrightnessConnected = true; }
