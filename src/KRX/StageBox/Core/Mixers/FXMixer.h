#pragma once
// "FX Return Mixer": the stereo returns of the sixteen FX units (return f is
// the pair of inputs 2f and 2f + 1) into the 64 mix buses. The mixer base
// keeps the state and the gain law and the parameter map lays out the
// parameters; this reads them and adds the MIDI reports and setters. Every
// input is stereo; there are no gangs.
#include "KRX/StageBox/Core/Mixers/MixerParameterMap.h"

class cMixMIDIReporter;

class cFXMixer : public cMixerParameterMap<32>
{
public:
    cFXMixer(cMixerDriver* driver, cNonVolatileStorageManager& storage,
             const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dca,
             const cStageBoxSceneSafesOrRecallFilter& recallFilter,
             const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cFXMixer() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void ConfigureInputStereoStatus() override;
    void InformObjectsOfNewSettings() override;
    const UBYTE* GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                            UBYTE input) const override;

    void SetMIDIManager(cMixMIDIReporter* manager) { mMIDIManager = manager; }

    // From the MIDI manager, with the left input of a return: values set and
    // told to the linked objects, never reported back to MIDI.
    void MIDISetMainGain(UBYTE input, UWORD code);
    void MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD code);
    void MIDISetMainMute(UBYTE input, bool mute);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool assigned);

private:
    bool HandleChannelParameter(const cQZNetMessage& message, UWORD family, UBYTE input) override;
    bool HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE input, UBYTE bus) override;
    void DCAGroupAssigned(UBYTE input, UBYTE dca, bool on) override;

    cMixMIDIReporter* mMIDIManager;
};
