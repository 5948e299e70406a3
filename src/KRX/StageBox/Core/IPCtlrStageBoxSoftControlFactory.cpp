/*
 * Creates the soft controls of one remote controller. A setting is first offered to the
 * controller's own layer and view keys, which are given this controller's manager name; whatever
 * is not such a key falls through to the rack's generic factory.
 */
#include "KRX/StageBox/Core/IPCtlrStageBoxSoftControlFactory.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"

cIPCtlrStageBoxSoftControlFactory::cIPCtlrStageBoxSoftControlFactory(eIPControllerManagerType model, UWORD index)
    : mModel(model), mIndex(index)
{
    IPCtlrSoftControls::FormatManagerName(mManagerName, sizeof(mManagerName), "StageBox", model, index);
}

cSoftControl* cIPCtlrStageBoxSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD index,
                                                                 bool ledSlot, cSoftLEDCallback* callback,
                                                                 const char* ownerText,
                                                                 cSoftControlAssignmentHelpers* helpers)
{
    // Tested before the setting is dereferenced below; the caller gets null and must cope with it.
    if (!setting) {
        QZ_ERROR("SoftSetting cannot be NULL");
        return nullptr;
    }
    // A null result means the setting is not a controller key, and the generic factory decides.
    if (cSoftControl* key =
            IPCtlrSoftControls::CreateControllerKey(*setting, index, ledSlot, callback, ownerText, mManagerName))
        return key;
    return cSoftControlFactoryBase::FromSoftSetting(setting, index, ledSlot, callback, ownerText, helpers);
}
