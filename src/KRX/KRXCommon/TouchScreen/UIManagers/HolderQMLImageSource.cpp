#include "KRX/KRXCommon/TouchScreen/UIManagers/HolderQMLImageSource.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"

QImage cHolderQMLImageSource::GetFXUnitLogo(int type) { return mFXImages->GetFXUnitLogo(type); }

QImage cHolderQMLImageSource::GetDualStageValveMiniLogo() { return mPreampModelImages->GetDualStageValveMiniLogo(); }
