#pragma once
// The parameter map of a mixer of inputs into the 64 mix buses. The input and
// FX return mixers lay their parameters out alike: the same families in the
// same order, each as long as the mixer's number of inputs makes it.
#include "KRX/StageBox/Core/Mixers/Mixer.h"
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMessage.h"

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

protected:
    // A parameter of the map handled and, when taken, passed on to the linked
    // objects; false when the message is no parameter of the map.
    bool RouteParameter(const cQZNetMessage& message)
    {
        if (message.mMethod < M_RAW_GAIN || message.mMethod >= M_END)
            return false;
        if (HandleParameter(message))
            InformOtherObjects(message);
        return true;
    }

    // What the mixer does with the families that differ between mixers; each
    // answers whether the message was taken (and is to be passed on). The
    // value is read by the handler, which checks the length first.
    virtual bool HandleChannelParameter(const cQZNetMessage& message, UWORD family, UBYTE input) = 0;
    virtual bool HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE input, UBYTE bus) = 0;
    // A DCA assignment already read and set on `input`.
    virtual void DCAGroupAssigned(UBYTE input, UBYTE dca, bool on) = 0;

private:
    // Decodes a parameter of the map into its family, input and bus. Answers
    // whether the message was taken.
    bool HandleParameter(const cQZNetMessage& message)
    {
        const UWORD m = message.mMethod;
        bool on = false;
        if (m < M_MAIN_GAIN) {
            UWORD code = 0;
            if (!MixerMessages::ReadGainCode(message, mObjectName, code))
                return false;
            const int x = m - M_RAW_GAIN;
            SetRawGain(UBYTE(x / 64), UBYTE(x % 64), UWORDToGain(code));
            return true;
        }
        if (m < M_PAFL_STATE) {
            const int x = m - M_MAIN_GAIN;
            return HandleChannelParameter(message, UWORD(M_MAIN_GAIN + Inputs * (x / Inputs)), UBYTE(x % Inputs));
        }
        if (m < M_GROUP_ON) {
            if (!MixerMessages::ReadSwitch(message, mObjectName, on))
                return false;
            const int x = m - M_PAFL_STATE;
            // A PAFL bus this configuration does not have is not there to select.
            if (x % 10 >= GetNumberOfPAFLBuses())
                return false;
            SetPAFLState(UBYTE(x / 10), UBYTE(x % 10), on);
            return true;
        }
        if (m < M_DCA_ASSIGN) {
            const int x = m - M_GROUP_ON;
            const UWORD family = UWORD(M_GROUP_ON + (x / (64 * Inputs)) * 64 * Inputs);
            return HandleBusParameter(message, family, UBYTE((x % (64 * Inputs)) / 64), UBYTE(x % 64));
        }
        if (m < M_MUTED_BY_DCA) {
            if (!MixerMessages::ReadSwitch(message, mObjectName, on))
                return false;
            const int x = m - M_DCA_ASSIGN;
            const UBYTE input = UBYTE(x / 32);
            const UBYTE dca = UBYTE(x % 32);
            SetDCAGroupAssign(dca, input, on);
            DCAGroupAssigned(input, dca, on);
            return true;
        }
        return HandleSwitchFamilies(message, M_WEDGE, M_IEM, M_ALL_GROUP_ON);
    }
};
