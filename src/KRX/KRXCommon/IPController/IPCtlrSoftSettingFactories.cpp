/*
 * Tries the remote controllers' shared helper first and falls back to the base factory the class
 * derives from, so a function the helper knows takes precedence over the base's version.
 */
#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"

#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"

namespace IPCtlrSoftSettingFactories {
// The remote controllers' own functions; null for every other one.
cSoftSetting* CreateIPCtlrBlankSetting(eSoftFunction function)
{
    // Null here means "not one of ours" and is what sends both factories on to their base class. A
    // setting made here is newly allocated and returned as a raw pointer.
    switch (function) {
    case eSoftFunctionLCDView: return new cIPCtlrLCDViewSoftSetting(eSoftFunctionLCDView, eRGBLEDYellow);
    case eSoftFunctionLayerChange: return new cIPCtlrLayerSoftSetting(eSoftFunctionLayerChange, 0, eRGBLEDGreen);
    default: return nullptr;
    }
}
} // namespace IPCtlrSoftSettingFactories

cSoftSetting* cIPCtlrStageBoxSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function)
{
    if (cSoftSetting* setting = IPCtlrSoftSettingFactories::CreateIPCtlrBlankSetting(function))
        return setting;
    return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
}

cSoftSetting* cIPCtlrSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function)
{
    if (cSoftSetting* setting = IPCtlrSoftSettingFactories::CreateIPCtlrBlankSetting(function))
        return setting;
    return cSurfaceSoftSettingFactory::CreateBlankSoftSetting(function);
}
