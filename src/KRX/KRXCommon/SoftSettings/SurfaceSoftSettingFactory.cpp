/*
 * Maps the surface's own function codes to new blank settings with their default colours and
 * options. The message and record readers inherited from the base class call this override, so
 * they can read these functions without any code of their own here.
 */
#include "KRX/KRXCommon/SoftSettings/SurfaceSoftSettingFactory.h"

#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"

cSoftSetting* cSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function)
{
    const sChannelStripKey channel;
    switch (function) {
    case eSoftFunctionSel:
    case eSoftFunctionMix: return new cChannelBasedSoftSetting(function, channel, eRGBLEDGreen);
    case eSoftFunctionSelMixPAFL:
        return new cPAFLComboSoftSetting(channel, ePAFLComboSelectAndMix, eRGBLEDYellow, 0, false);
    case eSoftFunctionSceneGo: return new cSceneGoSoftSetting(false, eRGBLEDGreen);
    case eSoftFunctionSceneSelect: return new cSceneSelectSoftSetting(eSceneSelectNext, eRGBLEDYellow);
    case eSoftFunctionSelMixPAFLScene:
        return new cPAFLComboSoftSetting(channel, ePAFLComboSelectAndMix, 0, eRGBLEDYellow, 0, false);
    // Codes not listed above, unknown ones included, end in the base factory, which logs those it
    // does not serve.
    default: return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
    }
}
