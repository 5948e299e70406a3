/*
 * Turns a soft setting into the control object that carries out its function. The surface factory
 * checks its arguments and builds the object name, then picks a class by function and leaves the
 * functions it does not list to the base factory. The controller factory goes in front of it: it
 * tries the controller's own keys first, tied to the manager name formatted in its constructor,
 * and falls back to the surface factory.
 */
#include "KRX/Surface/SoftControls/SurfaceSoftControlFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/KRXCommon/SoftControls/SoftControlLinks.h"
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"
#include "KRX/Surface/SoftControls/PAFLComboSoftControl.h"
#include "KRX/Surface/SoftControls/SceneSelectSoftControl.h"
#include "KRX/Surface/SoftControls/SurfaceSelectionSoftControls.h"


// Returns a new object, or null when the argument check fails. The check has to come first, since
// it fills in name and the switch reads through setting.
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
    // Functions that share a class are told apart by the setting, which is passed on with them.
    case eSoftFunctionSelMixPAFL:
    case eSoftFunctionSelMixPAFLScene:
        return new cPAFLComboSoftControl(name, setting, index, ledSlot, callback, helpers);
    case eSoftFunctionSceneGo:
    case eSoftFunctionSceneSelect: return new cSceneSelectSoftControl(name, setting, index, ledSlot, callback);
    // The base factory gets ownerText rather than the name built here.
    default: return cSoftControlFactoryBase::FromSoftSetting(setting, index, ledSlot, callback, ownerText, helpers);
    }
}

cIPCtlrSurfaceSoftControlFactory::cIPCtlrSurfaceSoftControlFactory(eIPControllerManagerType model, UWORD index)
    : mModel(model), mIndex(index)
{
    IPCtlrSoftControls::FormatManagerName(mManagerName, sizeof(mManagerName), "Surface", model, index);
}

cSoftControl* cIPCtlrSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD index,
                                                                bool ledSlot, cSoftLEDCallback* callback,
                                                                const char* ownerText,
                                                                cSoftControlAssignmentHelpers* helpers)
{
    // Tested here because CreateControllerKey takes the setting by reference, ahead of the surface
    // factory's own check.
    if (!setting) {
        QZ_ERROR("SoftSetting cannot be NULL");
        return nullptr;
    }
    // Null means that no controller key was made for this setting, so the ordinary surface keys
    // get their turn.
    if (cSoftControl* key =
            IPCtlrSoftControls::CreateControllerKey(*setting, index, ledSlot, callback, ownerText, mManagerName))
        return key;
    return cSurfaceSoftControlFactory::FromSoftSetting(setting, index, ledSlot, callback, ownerText, helpers);
}
