#pragma once
// "Input Mixer": the 128 input channels into the 64 mix buses. The mixer base
// keeps the state and the gain law; this adds the parameter map, input gangs,
// the MIDI reports and setters and the stereo pairing of the inputs.
#include "KRX/StageBox/Core/Mixers/ChannelGangingBase.h"
#include "KRX/StageBox/Core/Mixers/Mixer.h"

class cMixMIDIReporter;
struct sInputConfigurationSettings;

class cInputMixer : public cMixer
{
public:
    static constexpr UBYTE kInputs = 128;
    static constexpr UWORD kNumberOfParameters = 56384;

    enum eMethod : UWORD {
        M_RAW_GAIN = 0x1000,        // + 64 i + b
        M_MAIN_GAIN = 0x3000,       // + i
        M_MAIN_ON = 0x3080,
        M_MONO_ON = 0x3100,
        M_MUTE = 0x3180,
        M_IMAGE_CONTROL_1 = 0x3200,
        M_IMAGE_CONTROL_2 = 0x3280,
        M_LCR_MODE = 0x3300,
        M_DIVERGENCE = 0x3380,
        M_LFE_SEND = 0x3400,
        M_NON_LFE_LEVEL = 0x3480,
        M_PAFL_STATE = 0x3500,      // + 10 i + k
        M_GROUP_ON = 0x3A00,        // + 64 i + b
        M_AUX_ON = 0x5A00,
        M_AUX_PRE = 0x7A00,
        M_AUX_GAIN = 0x9A00,
        M_AUX_PAN = 0xBA00,
        M_DCA_ASSIGN = 0xDA00,      // + 32 i + d
        M_MUTED_BY_DCA = 0xEA00,    // + i
        M_WEDGE = 0xEA80,
        M_IEM = 0xEB00,
        M_ALL_GROUP_ON = 0xEB80,    // + b
        M_ALL_AUX_ON = 0xEBC0,
        M_ALL_AUX_PRE = 0xEC00,
        M_END = 0xEC40,
    };

    cInputMixer(cMixerDriver* driver, cNonVolatileStorageManager& storage,
                const sMixerConfigurationSettings& mixerConfiguration,
                const sInputConfigurationSettings& inputConfiguration, cDCALevelsAndMutes* dca,
                cChannelGangingBase* ganging, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cInputMixer() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    void ConfigureInputStereoStatus() override;
    UWORD GetPAFLStateParameterBase() const override { return M_PAFL_STATE; }
    UWORD GetGroupOnParameterBase() const override { return M_GROUP_ON; }
    UWORD GetAuxOnParameterBase() const override { return M_AUX_ON; }
    UWORD GetAuxPreParameterBase() const override { return M_AUX_PRE; }
    UWORD GetAuxGainParameterBase() const override { return M_AUX_GAIN; }
    UWORD GetAuxPanParameterBase() const override { return M_AUX_PAN; }
    UWORD GetMainOnParameterBase() const override { return M_MAIN_ON; }
    UWORD GetMainMonoOnParameterBase() const override { return M_MONO_ON; }
    UWORD GetMuteParameterBase() const override { return M_MUTE; }
    UWORD GetMainGainParameterBase() const override { return M_MAIN_GAIN; }
    UWORD GetImageControl1ParameterBase() const override { return M_IMAGE_CONTROL_1; }
    UWORD GetImageControl2ParameterBase() const override { return M_IMAGE_CONTROL_2; }
    UWORD GetLCRModeParameterBase() const override { return M_LCR_MODE; }
    UWORD GetDivergenceParameterBase() const override { return M_DIVERGENCE; }
    UWORD GetLFESendParameterBase() const override { return M_LFE_SEND; }
    UWORD GetNonLFELevelParameterBase() const override { return M_NON_LFE_LEVEL; }
    UWORD GetWedgeParameterBase() const override { return M_WEDGE; }
    UWORD GetIEMParameterBase() const override { return M_IEM; }
    UWORD GetDCAAssignParameterBase() const override { return M_DCA_ASSIGN; }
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
    // Each answers whether the message was taken (and is to be passed on).
    bool HandleParameter(const cQZNetMessage& message);
    bool HandleChannelParameter(const cQZNetMessage& message, UWORD family, UBYTE input);
    bool HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE input, UBYTE bus);

    // Calls f(member) for every other member of the input's gang when the
    // gang links this kind of parameter.
    template <typename F>
    void ForGangMembers(UBYTE input, sChannelGang::eLink link, F f);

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
