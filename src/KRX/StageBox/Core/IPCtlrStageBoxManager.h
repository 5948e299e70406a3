#pragma once
// One network remote controller served by the mix rack ("StageBox Lumo6
// Manager %02d" or "StageBox Lumo8 Manager %02d"): the generic manager bound to
// the rack's own objects (its metering repeater, MIDI manager and scene manager,
// reached without a unit prefix) and to the configurations the rack
// identification holds.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"

class cIPCtlrStageBoxManager : public cIPCtlrManagerBase
{
public:
    static constexpr const char* kMeteringRepeaterName = "StageBox Metering Repeater";
    static constexpr const char* kMIDIManagerName = "MIDI Manager";
    static constexpr const char* kSceneManagerName = "StageBox Scene Manager";

    cIPCtlrStageBoxManager(const char* name, eIPControllerManagerType model, UWORD index,
                           cNonVolatileStorageManager& storage);
    ~cIPCtlrStageBoxManager() override;

    void MixerConfigurationChanged(bool deferred) override;
    void InputConfigurationChanged() override;
    const char* GetMeteringRepeaterName() const override { return kMeteringRepeaterName; }
};
