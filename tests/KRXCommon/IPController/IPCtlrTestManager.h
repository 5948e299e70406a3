#pragma once
// A controller manager for the tests of the screen managers and encoder
// controllers: the real manager base with the rack's helpers (linked to a
// Channel Mapper stand-in) and factories, and the three operations a unit's
// manager supplies.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"
#include "KRX/KRXCommon/SoftControls/SoftControlFactoryBase.h"

#include "support/ChannelMapperProbe.h"
#include "support/MixerConfigurations.h"

#include <memory>

class cIPCtlrTestManager : public cIPCtlrManagerBase
{
public:
    cIPCtlrTestManager(const char* name, eIPControllerManagerType model, cNonVolatileStorageManager& storage,
                       const char* helpersName = "IPCtlr Test Helpers")
        : cIPCtlrManagerBase(name, "Stagebox", model, 0, storage)
    {
        mAssignmentHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            helpersName, "", "StageBox Metering Repeater", "MIDI Manager", "StageBox Scene Manager",
            WorkedExampleMixerConfiguration(), sInputConfigurationSettings());
        mSoftSettingFactory = std::make_unique<cIPCtlrStageBoxSoftSettingFactory>();
        mSoftControlFactory = std::make_unique<cSoftControlFactoryBase>();
    }
    ~cIPCtlrTestManager() override { DeleteControls(); }

    void MixerConfigurationChanged(bool) override {}
    void InputConfigurationChanged() override {}
    const char* GetMeteringRepeaterName() const override { return "StageBox Metering Repeater"; }
};
