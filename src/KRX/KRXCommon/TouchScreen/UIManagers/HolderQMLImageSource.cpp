/*
 * Answers QML image requests from the two image caches given at construction; without an FX cache
 * the FX logo is a null image.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/HolderQMLImageSource.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/FXImagesInterface.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"

QImage cHolderQMLImageSource::GetFXUnitLogo(int type) { return mFXImages ? mFXImages->GetFXUnitLogo(type) : QImage(); }

QImage cHolderQMLImageSource::GetDualStageValveMiniLogo() { return mPreampModelImages->GetDualStageValveMiniLogo(); }
