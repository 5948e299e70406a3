#include "KRX/Surface/SoftControls/SurfaceSoftControlFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"
#include "KRX/Surface/SoftControls/PAFLComboSoftControl.h"
#include "KRX/Surface/SoftControls/SceneSelectSoftControl.h"
#include "KRX/Surface/SoftControls/SurfaceSelectionSoftControls.h"

#include <cstdio>

cSoftControl* cSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledSlot,
                                                          cSoftLEDCallback* callback, const char* ownerText,
                                                          cSoftControlAssignmentHelpers* helpers)
{
    char name[SoftControlLinks::kNameSize];
    if (!CheckArgumentsAndName(name, sizeof(name), setting, helpers, ownerText, ledSlot, index))
        return nullptr;
    switch (setting->GetFunction()) {
    case eSoftFunctionSel: return new cSelSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionMix: return new cMixSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
        return new cPAFLComboSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionSceneGo:
    case eSoftFunctionSceneSelect: return new cSceneSelectSoftControl(name, setting, index, ledSlot, callback);
    default: return cSoftControlFactoryBase::FromSoftSetting(setting, index, ledSlot, callback, ownerText, helpers);
    }
}

cIPCtlrSurfaceSoftControlFactory::cIPCtlrSurfaceSoftControlFactory(eIPControllerManagerType model, UWORD index)
    : mModel(model), mIndex(index)
{
    std::snprintf(mManagerName, sizeof(mManagerName),
                  model == eIPControllerLumo8 ? "Surface Lumo8 Manager %02d" : "Surface Lumo6 Manager %02d",
                  index + 1);
}

cSoftControl* cIPCtlrSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD index,
                                                                bool ledSlot, cSoftLEDCallback* callback,
                                                                const char* ownerText,
                                                                cSoftControlAssignmentHelpers* helpers)
{
    if (!setting) {
        QZ_ERROR("SoftSetting cannot be NULL");
        return nullptr;
    }
    char name[SoftControlLinks::kNameSize];
    FormatControlName(name, sizeof(name), ownerText, ledSlot, index, *setting);
    switch (setting->GetFunction()) {
    case eSoftFunctionLCDView:
        return new cIPCtlrLCDViewSoftControl(name, setting, index, ledSlot, callback, mManagerName);
    case eSoftFunctionLayerChange:
        return new cIPCtlrLayerSoftControl(name, setting, index, ledSlot, callback, mManagerName);
    default:
        return cSurfaceSoftControlFactory::FromSoftSetting(setting, index, ledSlot, callback, ownerText, helpers);
    }
}
