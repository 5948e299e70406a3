#pragma once
// What the remote-controller tests share: the soft setting factory and
// assignment helpers on the worked example's mixer configuration.
#include "KRX/KRXCommon/IPController/IPCtlrSoftSettingFactories.h"
#include "KRX/KRXCommon/SoftControls/SoftControlAssignmentHelpers.h"

#include "support/ChannelMapperProbe.h"
#include "support/MixerConfigurations.h"

#include <memory>

// The rack's remote controllers' factory reads the layer and LCD view keys back.
using cIPCtlrTestSettingFactory = cIPCtlrStageBoxSoftSettingFactory;

// The rack's helpers: no prefix, 2 MG, 1 SG, 2 MFx, 1 SFx, 2 MA, 1 SA, LR,
// 1 PAFL, 2 MM, 1 SM; inputs unpaired; with the "Channel Mapper" they link
// to, reporting every FX send and return short. Link them (LinkAll) before use.
struct sIPCtlrTestHelpers
{
    sIPCtlrTestHelpers()
        : mMapper(MakeChannelMapperProbe("Channel Mapper")),
          mHelpers(std::make_unique<cSoftControlAssignmentHelpers>(
              "IPCtlr Helpers", "", "StageBox Metering Repeater", "MIDI Manager", "StageBox Scene Manager",
              WorkedExampleMixerConfiguration(), sInputConfigurationSettings()))
    {
    }
    cSoftControlAssignmentHelpers* Get() const { return mHelpers.get(); }

    std::unique_ptr<cProbeNetObject> mMapper;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
};
