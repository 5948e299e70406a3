/*
 * Fills the holder with one manager for each model and index, and offers factories that put off
 * this construction until a name and storage are supplied. A single configuration source is passed
 * by reference from factory to holder to managers, so they all read the same one.
 */
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"

#include "KRX/KRXCommon/SoftControls/IPCtlrSoftControls.h"
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManager.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"

cIPCtlrSurfaceManagerHolder::cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                                         const cMixRackConfigurationSource& mixRack)
    : cIPCtlrManagerHolderBase(name)
{
    char managerName[64];
    // Construction order matters because the managers' settings follow one another in storage:
    // changing the order of the models or the nesting of the loops would move the settings.
    for (eIPControllerManagerType model : {eIPControllerLumo6, eIPControllerLumo8})
        for (UBYTE index = 0; index < kManagersPerModel; ++index) {
            IPCtlrSoftControls::FormatManagerName(managerName, sizeof(managerName), "Surface", model, index);
            SetIPCtlrManager(model, index,
                             std::make_unique<cIPCtlrSurfaceManager>(managerName, model, index, storage, mixRack));
        }
}

cIPCtlrSurfaceManagerHolder::~cIPCtlrSurfaceManagerHolder() = default;

cIPCtlrManagerHolder::tFactory cIPCtlrSurfaceManagerHolder::Factory(const cMixRackConfigurationSource& mixRack)
{
    // The source is captured by reference, so it must still exist whenever the returned function
    // is called, not just while Factory runs.
    return [&mixRack](const char* name, cNonVolatileStorageManager& storage) -> std::unique_ptr<cIPCtlrManagerHolder> {
        return std::make_unique<cIPCtlrSurfaceManagerHolder>(name, storage, mixRack);
    };
}

cIPCtlrManagerHolder::tFactory cIPCtlrSurfaceManagerHolder::Factory()
{
    return Factory(cMixRackConfigurationSource::FromDiscovery());
}
