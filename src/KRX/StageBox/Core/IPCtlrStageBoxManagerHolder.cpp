/*
 * Fills the holder with one manager for each model and index, all built on the same storage.
 */
#include "KRX/StageBox/Core/IPCtlrStageBoxManagerHolder.h"

#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/StageBox/Core/IPCtlrStageBoxManager.h"

cIPCtlrStageBoxManagerHolder::cIPCtlrStageBoxManagerHolder(const char* name, cNonVolatileStorageManager& storage)
    : cIPCtlrManagerHolderBase(name)
{
    char managerName[64];
    for (eIPControllerManagerType model : {eIPControllerLumo6, eIPControllerLumo8})
        for (UBYTE index = 0; index < kManagersPerModel; ++index) {
            // The index passed here counts from 0 within each model, so it restarts at 0 for the
            // second model.
            IPCtlrSoftControls::FormatManagerName(managerName, sizeof(managerName), "StageBox", model, index);
            SetIPCtlrManager(model, index,
                             std::make_unique<cIPCtlrStageBoxManager>(managerName, model, index, storage));
        }
}
