#pragma once
// One network remote controller attached to the surface ("Surface Lumo6
// Manager %02d" or "Surface Lumo8 Manager %02d"): the generic manager bound to
// the surface's metering repeater, MIDI manager and scene manager and to the
// mix rack's objects (through the rack's name prefix) and configurations, as
// the surface's discovery object reports them.
#include "KRX/KRXCommon/IPController/IPCtlrManagerBase.h"

class cMixRackConfigurationSource;

class cIPCtlrSurfaceManager : public cIPCtlrManagerBase
{
public:
    static constexpr const char* kMeteringRepeaterName = "Metering Repeater";
    static constexpr const char* kMIDIManagerName = "Surface MIDI Manager";
    static constexpr const char* kSceneManagerName = "Surface Scene Manager";

    cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType model, UWORD index,
                          cNonVolatileStorageManager& storage, const cMixRackConfigurationSource& mixRack);
    ~cIPCtlrSurfaceManager() override;

    void MixerConfigurationChanged(bool showRecall) override;
    void InputConfigurationChanged() override;
    const char* GetMeteringRepeaterName() const override { return kMeteringRepeaterName; }

private:
    const cMixRackConfigurationSource& mMixRack;
};
