/*
 * Binds the generic remote controller manager to the rack. The constructor builds the assignment
 * helpers and two factories, then has the layers and controls set up. Both configurations are read
 * from the rack identification at construction and again on each change call, so this class keeps
 * no copy of its own. Teardown starts with the controls, because they use the helpers and
 * factories.
 */
#include "KRX/StageBox/Core/IPCtlrStageBoxManager.h"

#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/IPCtlrStageBoxSoftControlFactory.h"

#include <cstdio>

namespace IPCtlrStageBoxManagerConfig {
// The rack's stored configurations; the defaults while no identification exists.
sMixerConfigurationSettings CurrentMixerConfiguration()
{
    return gNolbaIdentification ? gNolbaIdentification->GetMixerConfiguration() : sMixerConfigurationSettings();
}
sInputConfigurationSettings CurrentInputConfiguration()
{
    return gNolbaIdentification ? gNolbaIdentification->GetInputConfiguration() : sInputConfigurationSettings();
}
} // namespace IPCtlrStageBoxManagerConfig

cIPCtlrStageBoxManager::cIPCtlrStageBoxManager(const char* name, eIPControllerManagerType model, UWORD index,
                                               cNonVolatileStorageManager& storage)
    : cIPCtlrManagerBase(name, "Stagebox", model, index, storage)
{
    using namespace IPCtlrStageBoxManagerConfig;
    char helpersName[cSoftControlAssignmentHelpers::kNameBufferSize];
    std::snprintf(helpersName, sizeof(helpersName), "StageBox IP Controler %d %d Soft Assignement Helper",
                  static_cast<int>(model), static_cast<int>(index));
    // The helpers start from the configurations of this moment; later changes reach the manager
    // through the two ConfigurationChanged methods.
    mAssignmentHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
        helpersName, "", kMeteringRepeaterName, kMIDIManagerName, kSceneManagerName, CurrentMixerConfiguration(),
        CurrentInputConfiguration());
    mAssignmentHelpers->AddShortFXListener(this);
    // Both factories are in place before the setup calls below.
    mSoftControlFactory = std::make_unique<cIPCtlrStageBoxSoftControlFactory>(model, index);
    mSoftSettingFactory = std::make_unique<cIPCtlrStageBoxSoftSettingFactory>();
    SetupLayers();
    InitSoftControls();
    InitSoftContinuousControllers();
}

cIPCtlrStageBoxManager::~cIPCtlrStageBoxManager()
{
    // The controls unlink and darken their LEDs while the helpers and factories still exist.
    DeleteControls();
    mSoftControlFactory.reset();
    mSoftSettingFactory.reset();
    // Balances AddShortFXListener in the constructor, and has to come before the reset, which ends
    // this manager's hold on the helpers.
    mAssignmentHelpers->RemoveShortFXListener(this);
    mAssignmentHelpers.reset();
}

void cIPCtlrStageBoxManager::MixerConfigurationChanged(bool deferred)
{
    // The settings are fetched here rather than passed in, so the identification must already hold
    // the new configuration when this is called.
    UpdateToMixerConfig(IPCtlrStageBoxManagerConfig::CurrentMixerConfiguration(), deferred);
}

void cIPCtlrStageBoxManager::InputConfigurationChanged()
{
    UpdateToInputConfigAndOptionalyMixerConfig(IPCtlrStageBoxManagerConfig::CurrentInputConfiguration(),
                                               IPCtlrStageBoxManagerConfig::CurrentMixerConfiguration());
}
