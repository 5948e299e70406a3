#pragma once
// "FX Return Mixer": the stereo returns of the sixteen FX units (return f is
// the pair of inputs 2f and 2f + 1) into the 64 mix buses. The mixer base
// keeps the state and the gain law; this adds the parameter map and the MIDI
// reports and setters. Every input is stereo; there are no gangs.
#include "KRX/StageBox/Core/Mixers/Mixer.h"

class cMixMIDIReporter;

class cFXMixer : public cMixer
{
public:
    static constexpr UBYTE kInputs = 32;
    static constexpr UWORD kNumberOfParameters = 14240;

    enum eMethod : UWORD {
        M_RAW_GAIN = 0x1000,        // + 64 i + b
        M_MAIN_GAIN = 0x1800,       // + i
        M_MAIN_ON = 0x1820,
        M_MONO_ON = 0x1840,
        M_MUTE = 0x1860,
        M_IMAGE_CONTROL_1 = 0x1880,
        M_IMAGE_CONTROL_2 = 0x18A0,
        M_LCR_MODE = 0x18C0,
        M_DIVERGENCE = 0x18E0,
        M_LFE_SEND = 0x1900,
        M_NON_LFE_LEVEL = 0x1920,
        M_PAFL_STATE = 0x1940,      // + 10 i + k
        M_GROUP_ON = 0x1A80,        // + 64 i + b
        M_AUX_ON = 0x2280,
        M_AUX_PRE = 0x2A80,
        M_AUX_GAIN = 0x3280,
        M_AUX_PAN = 0x3A80,
        M_DCA_ASSIGN = 0x4280,      // + 32 i + d
        M_MUTED_BY_DCA = 0x4680,    // + i
        M_WEDGE = 0x46A0,
        M_IEM = 0x46C0,
        M_ALL_GROUP_ON = 0x46E0,    // + b
        M_ALL_AUX_ON = 0x4720,
        M_ALL_AUX_PRE = 0x4760,
        M_END = 0x47A0,
    };

    cFXMixer(cMixerDriver* driver, cNonVolatileStorageManager& storage,
             const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dca,
             const cStageBoxSceneSafesOrRecallFilter& recallFilter,
             const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cFXMixer() override;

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

    void SetMIDIManager(cMixMIDIReporter* manager) { mMIDIManager = manager; }

    // From the MIDI manager, with the left input of a return: values set and
    // told to the linked objects, never reported back to MIDI.
    void MIDISetMainGain(UBYTE input, UWORD code);
    void MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD code);
    void MIDISetMainMute(UBYTE input, bool mute);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool assigned);

private:
    // Answers whether the message was taken (and is to be passed on).
    bool HandleParameter(const cQZNetMessage& message);
    bool HandleChannelParameter(const cQZNetMessage& message, UWORD family, UBYTE input);
    bool HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE input, UBYTE bus);

    cMixMIDIReporter* mMIDIManager;
};
