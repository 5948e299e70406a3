/*
 * Sets up one remote controller's manager by giving the generic base the surface's own helpers,
 * control factory and setting factory, then building its layers and controls. Later configuration
 * changes arrive as bare notifications: each override reads the current settings from the mix rack
 * source and hands them to the base. The source is held by reference, so it must outlive the
 * manager.
 */
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManager.h"

#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/Surface/SoftControls/MixRackConfigurationSource.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <cstdio>

cIPCtlrSurfaceManager::cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType model, UWORD index,
                                             cNonVolatileStorageManager& storage,
                                             const cMixRackConfigurationSource& mixRack)
    : cIPCtlrManagerBase(name, "Surface", model, index, storage), mMixRack(mixRack)
{
    char helpersName[cSoftControlAssignmentHelpers::kNameBufferSize];
    std::snprintf(helpersName, sizeof(helpersName), "Surface IP Controler %d %d Soft Assignement Helper",
                  static_cast<int>(model), static_cast<int>(index));
    // The prefix and both configurations are read here as they stand at construction.
    mAssignmentHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
        helpersName, mixRack.GetMixRackPrefix(), kMeteringRepeaterName, kMIDIManagerName, kSceneManagerName,
        mixRack.GetMixerConfiguration(), mixRack.GetInputConfiguration());
    mAssignmentHelpers->AddShortFXListener(this);
    mSoftControlFactory = std::make_unique<cIPCtlrSurfaceSoftControlFactory>(model, index);
    mSoftSettingFactory = std::make_unique<cIPCtlrSurfaceSoftSettingFactory>();
    // These steps come last because the controls rely on the helpers and factories created above.
    SetupLayers();
    InitSoftControls();
    InitSoftContinuousControllers();
}

cIPCtlrSurfaceManager::~cIPCtlrSurfaceManager()
{
    // The controls unlink and darken their LEDs while the helpers and factories still exist.
    DeleteControls();
    mSoftControlFactory.reset();
    mSoftSettingFactory.reset();
    // Undoes the registration made in the constructor, while the helpers still exist to take the
    // call.
    mAssignmentHelpers->RemoveShortFXListener(this);
    mAssignmentHelpers.reset();
}

void cIPCtlrSurfaceManager::MixerConfigurationChanged(bool showRecall)
{
    UpdateToMixerConfig(mMixRack.GetMixerConfiguration(), showRecall);
}

void cIPCtlrSurfaceManager::InputConfigurationChanged()
{
    // The mixer configuration goes along too, since this base call can update both.
    UpdateToInputConfigAndOptionalyMixerConfig(mMixRack.GetInputConfiguration(), mMixRack.GetMixerConfiguration());
}
