#pragma once
// "Input Mixer": the 128 input channels into the 64 mix buses. The mixer base
// keeps the state and the gain law and the parameter map lays out the
// parameters; this reads them and adds input gangs, the MIDI reports and
// setters and the stereo pairing of the inputs.
#include "KRX/StageBox/Core/Mixers/ChannelGangingBase.h"
#include "KRX/StageBox/Core/Mixers/MixerParameterMap.h"

class cMixMIDIReporter;
struct sInputConfigurationSettings;

class cInputMixer : public cMixerParameterMap<128>
{
public:
    cInputMixer(cMixerDriver* driver, cNonVolatileStorageManager& storage,
                const sMixerConfigurationSettings& mixerConfiguration,
                const sInputConfigurationSettings& inputConfiguration, cDCALevelsAndMutes* dca,
                cChannelGangingBase* ganging, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cInputMixer() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void ConfigureInputStereoStatus() override;
    void InformObjectsOfNewSettings() override;
    const UBYTE* GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                            UBYTE input) const override;

    void NewInputStereoConfiguration();
    void RefreshGainsForNewSourcePoint(UBYTE bus);
    void SetMIDIManager(cMixMIDIReporter* manager) { mMIDIManager = manager; }

    // From the MIDI manager: values set and told to the linked objects, never
    // reported back to MIDI and never passed to gangs.
    void MIDISetMainGain(UBYTE input, UWORD code);
    void MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD code);
    void MIDISetMainMute(UBYTE input, bool mute);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool assigned);

    // From the ganging object when a gang is linked: copy from one input to another.
    void SyncMainGain(UBYTE from, UBYTE to);
    void SyncMainMute(UBYTE from, UBYTE to);
    void SyncImageControl1(UBYTE from, UBYTE to);
    void SyncImageControl2(UBYTE from, UBYTE to);
    void SyncMainDivergence(UBYTE from, UBYTE to);
    void SyncMainLFESend(UBYTE from, UBYTE to);
    void SyncMainNonLFELevel(UBYTE from, UBYTE to);
    void SyncMainOn(UBYTE from, UBYTE to);
    void SyncMainMonoOn(UBYTE from, UBYTE to);
    void SyncGroupOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxPreSwitches(UBYTE from, UBYTE to);
    void SyncAuxGains(UBYTE from, UBYTE to);
    void SyncDCAGroupSwitches(UBYTE from, UBYTE to);
    void SyncAuxPans(UBYTE from, UBYTE to);
    void SyncMainRouting(UBYTE from, UBYTE to);

private:
    bool HandleChannelParameter(const cQZNetMessage& message, UWORD family, UBYTE input) override;
    bool HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE input, UBYTE bus) override;
    void DCAGroupAssigned(UBYTE input, UBYTE dca, bool on) override;

    // Calls f(member) for every other member of the input's gang when the
    // gang links this kind of parameter.
    template <typename F>
    void ForGangMembers(UBYTE input, int link, F f);

    // Copies one per-bus switch of every bus, or one channel switch, from one input to another.
    void SyncBusSwitches(UBYTE from, UBYTE to, tBusSwitches field, void (cMixer::*set)(UBYTE, UBYTE, bool),
                         void (cMixer::*inform)(UBYTE, UBYTE, bool));
    void SyncSwitch(UBYTE from, UBYTE to, UBYTE sInputAttributes::*field, void (cMixer::*set)(UBYTE, bool),
                    void (cMixer::*inform)(UBYTE, bool));

    // Applies a position at once and recomputes the input's gains.
    void ApplyImageControl1(UBYTE input, UWORD position);
    void ApplyImageControl2(UBYTE input, UWORD position);
    void ApplyDivergence(UBYTE input, UWORD position);
    // The even input of a stereo pair.
    UBYTE LeftOfPair(UBYTE input) const;

    const sInputConfigurationSettings* mInputConfiguration;
    cMixMIDIReporter* mMIDIManager;
    cChannelGangingBase* mChannelGanging;
};
