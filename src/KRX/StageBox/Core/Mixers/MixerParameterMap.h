#pragma once
// The parameter map of a mixer of inputs into the 64 mix buses. The input and
// FX return mixers lay their parameters out alike: the same families in the
// same order, each as long as the mixer's number of inputs makes it.
#include "KRX/StageBox/Core/Mixers/Mixer.h"

template <UBYTE Inputs>
class cMixerParameterMap : public cMixer
{
public:
    static constexpr UBYTE kInputs = Inputs;

    enum eMethod : UWORD {
        M_RAW_GAIN = 0x1000,                                 // + 64 i + b
        M_MAIN_GAIN = M_RAW_GAIN + 64 * Inputs,              // + i
        M_MAIN_ON = M_MAIN_GAIN + Inputs,
        M_MONO_ON = M_MAIN_ON + Inputs,
        M_MUTE = M_MONO_ON + Inputs,
        M_IMAGE_CONTROL_1 = M_MUTE + Inputs,
        M_IMAGE_CONTROL_2 = M_IMAGE_CONTROL_1 + Inputs,
        M_LCR_MODE = M_IMAGE_CONTROL_2 + Inputs,
        M_DIVERGENCE = M_LCR_MODE + Inputs,
        M_LFE_SEND = M_DIVERGENCE + Inputs,
        M_NON_LFE_LEVEL = M_LFE_SEND + Inputs,
        M_PAFL_STATE = M_NON_LFE_LEVEL + Inputs,             // + 10 i + k
        M_GROUP_ON = M_PAFL_STATE + kPAFLBuses * Inputs,     // + 64 i + b
        M_AUX_ON = M_GROUP_ON + 64 * Inputs,
        M_AUX_PRE = M_AUX_ON + 64 * Inputs,
        M_AUX_GAIN = M_AUX_PRE + 64 * Inputs,
        M_AUX_PAN = M_AUX_GAIN + 64 * Inputs,
        M_DCA_ASSIGN = M_AUX_PAN + 64 * Inputs,              // + 32 i + d
        M_MUTED_BY_DCA = M_DCA_ASSIGN + 32 * Inputs,         // + i
        M_WEDGE = M_MUTED_BY_DCA + Inputs,
        M_IEM = M_WEDGE + Inputs,
        M_ALL_GROUP_ON = M_IEM + Inputs,                     // + b
        M_ALL_AUX_ON = M_ALL_GROUP_ON + 64,
        M_ALL_AUX_PRE = M_ALL_AUX_ON + 64,
        M_END = M_ALL_AUX_PRE + 64,
    };

    static constexpr UWORD kNumberOfParameters = M_END - M_RAW_GAIN;

    using cMixer::cMixer;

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
};
