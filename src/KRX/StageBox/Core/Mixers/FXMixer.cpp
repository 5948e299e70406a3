/*
 * Runs the FX return mixer, whose inputs are stereo pairs: even inputs are left, odd ones right.
 * Network messages go through RouteParameter or the scene routing; the handlers here check a
 * value, apply it with the base classes' setters and report some of the changes to MIDI. The
 * MIDISet methods are the opposite path: they apply a MIDI change and inform linked objects
 * without reporting it back to MIDI. MIDI reports number the returns by pair, so the input is
 * halved for them.
 */
#include "KRX/StageBox/Core/Mixers/FXMixer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/MixMIDIReporter.h"
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

cFXMixer::cFXMixer(cMixerDriver* driver, cNonVolatileStorageManager& storage,
                   const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dca,
                   const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                   const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cMixerParameterMap("FX Return Mixer", kNumberOfParameters, storage, kInputs, driver, mixerConfiguration, dca,
                         recallFilter, updateFilter),
      mMIDIManager(nullptr)
{
    // The DCA object just stores the pointer, so registering before the records are set up does
    // not lead to a call into this mixer.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetFXReturnMixer(this);
    ConfigureInputStereoStatus();
    InitialiseRawGains();
}

// Withdraws the pointer so that the DCA object skips this mixer instead of calling one that is
// gone. The DCA object must therefore outlive it.
cFXMixer::~cFXMixer()
{
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetFXReturnMixer(nullptr);
    Unregister();
}

const UBYTE* cFXMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE input) const
{
    return filter.FXReturnRecord(input);
}

void cFXMixer::ConfigureInputStereoStatus()
{
    // Every return is a stereo pair; a record is set up once per fresh image.
    for (int j = 0; j < kInputs; ++j) {
        sInputAttributes& a = mInputAttributes[j];
        // mStereo doubles as the mark that the record is done: with it set, the stored settings of
        // the return are kept as they are.
        if (a.mStereo)
            continue;
        MakeStereoRecord(UBYTE(j));
        a.mStereo = 1;
        a.mLeftOfPair = (j % 2 == 0) ? 1 : 0;
        a.mLCRMode = eLCRModeLR;
    }
}

void cFXMixer::InformObjectsOfNewSettings()
{
    for (UBYTE i = 0; i < kInputs; ++i)
        InformObjectsOfInputSettings(i, false);
}

// ---------------------------------------------------------------------------
// Messages

void cFXMixer::EntrypointMessage(cQZNetMessage& message)
{
    if (RouteParameter(message))
        return;
    if (!StoreMethods::RouteScene(*this, mInputAttributes, message))
        cMixer::EntrypointMessage(message);
}

void cFXMixer::DCAGroupAssigned(UBYTE input, UBYTE dca, bool on)
{
    // Both sides of a pair give the same number: inputs 4 and 5 are FX return 2.
    if (mMIDIManager)
        mMIDIManager->SendFXReturnDCAGroupAssign(UBYTE(input / 2), dca, on);
}

// Handles one parameter of one input. False means that the value was refused or the family is not
// handled here; in both cases nothing has been changed.
bool cFXMixer::HandleChannelParameter(const cQZNetMessage& message, UWORD family, UBYTE input)
{
    const UBYTE fx = UBYTE(input / 2);
    bool on = false;
    UWORD code = 0;
    UBYTE position = 0;
    switch (family) {
    case M_MAIN_GAIN:
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        // The setter takes the converted gain, while MIDI gets the network code as it came.
        SetMainGain(input, UWORDToGain(code));
        if (mMIDIManager)
            mMIDIManager->SendFXReturnGain(fx, code);
        return true;
    case M_MAIN_ON:
    case M_MONO_ON:
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        if (family == M_MAIN_ON) {
            SetMainOnSwitch(input, on);
            if (mMIDIManager)
                mMIDIManager->SendFXReturnMainOn(fx, on);
        } else {
            SetMainMonoOnSwitch(input, on);
        }
        return true;
    case M_MUTE: {
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        // The result of GetInputMute is compared before and after, so MuteChanged runs when the
        // mute state really differs. The MIDI report does not depend on that and follows the
        // switch each time.
        const bool before = GetInputMute(input);
        SetMainMute(input, on);
        if (GetInputMute(input) != before)
            MuteChanged(input);
        if (mMIDIManager)
            mMIDIManager->SendFXReturnMute(fx, on);
        return true;
    }
    case M_IMAGE_CONTROL_1:
    case M_IMAGE_CONTROL_2:
    case M_DIVERGENCE:
        if (!MixerMessages::ReadPosition(message, mObjectName, position))
            return false;
        // The position is one byte and becomes the high byte of the 16-bit value: 128 gives 0x8000
        // and 255 gives 0xFF00.
        if (family == M_IMAGE_CONTROL_1)
            SetImageControl1(mInputAttributes, input, UWORD(position << 8), true);
        else if (family == M_IMAGE_CONTROL_2)
            SetImageControl2(mInputAttributes, input, UWORD(position << 8), true);
        else
            SetMainDivergence(mInputAttributes, input, UWORD(position << 8), false);
        // Runs after the new position is set, since the input's gains have to be worked out from
        // it.
        SetThisInputsGains(input);
        return true;
    case M_LCR_MODE: {
        UBYTE mode = 0;
        if (!MixerMessages::ReadLCRMode(message, mObjectName, mode))
            return false;
        SetLCRMode(mInputAttributes, input, eLCRMode(mode));
        SetThisInputsGains(input);
        return true;
    }
    case M_LFE_SEND:
    case M_NON_LFE_LEVEL:
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        if (family == M_LFE_SEND)
            SetMainLFESend(input, UWORDToGain(code));
        else
            SetMainNonLFELevel(input, UWORDToGain(code));
        return true;
    default:
        return false;
    }
}

// Handles one parameter of an input on one bus. Gain and pan carry values and are dealt with
// first; what remains is read as a switch.
bool cFXMixer::HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE input, UBYTE bus)
{
    bool on = false;
    UWORD code = 0;
    UBYTE position = 0;
    if (family == M_AUX_GAIN) {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        SetAuxGain(input, bus, UWORDToGain(code));
        if (mMIDIManager)
            mMIDIManager->SendFXReturnSendGain(UBYTE(input / 2), bus, code);
        return true;
    }
    if (family == M_AUX_PAN) {
        if (!MixerMessages::ReadPosition(message, mObjectName, position))
            return false;
        // Same widening of the byte position as for the image controls.
        SetAuxPan(mInputAttributes, input, bus, UWORD(position << 8), true, false);
        return true;
    }
    if (!MixerMessages::ReadSwitch(message, mObjectName, on))
        return false;
    // Any family that is neither group nor aux on ends up as the pre switch, so the caller must
    // pass bus families alone.
    if (family == M_GROUP_ON)
        SetGroupSwitch(input, bus, on);
    else if (family == M_AUX_ON)
        SetAuxOnSwitch(input, bus, on);
    else
        SetAuxPreSwitch(input, bus, on);
    return true;
}

// ---------------------------------------------------------------------------
// MIDI

void cFXMixer::MIDISetMainGain(UBYTE input, UWORD code)
{
    if (input >= kInputs)
        return;
    // Clearing the lowest bit picks the left input of the pair, so 5 becomes 4, and linked objects
    // are informed under that input's method.
    input = UBYTE(input & ~1);
    SetMainGain(input, UWORDToGain(code));
    InformParameterUWORD(UWORD(M_MAIN_GAIN + input), code);
}

void cFXMixer::MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD code)
{
    if (input >= kInputs || bus >= kBuses)
        return;
    input = UBYTE(input & ~1);
    SetAuxGain(input, bus, UWORDToGain(code));
    // Bus parameters are spaced 64 per input: input 5 is taken as 4, so with bus 3 the offset is
    // 259.
    InformParameterUWORD(UWORD(M_AUX_GAIN + 64 * input + bus), code);
}

void cFXMixer::MIDISetMainMute(UBYTE input, bool mute)
{
    if (input >= kInputs)
        return;
    input = UBYTE(input & ~1);
    SetMainMute(input, mute);
    InformParameterUBYTE(UWORD(M_MUTE + input), BoolToUBYTE(mute));
}

void cFXMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (input >= kInputs)
        return;
    input = UBYTE(input & ~1);
    SetMainOnSwitch(input, on);
    InformParameterUBYTE(UWORD(M_MAIN_ON + input), BoolToUBYTE(on));
}

// Takes the DCA first and then the input, unlike DCAGroupAssigned.
void cFXMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool assigned)
{
    if (input >= kInputs || dca >= kDCAs)
        return;
    SetDCAGroupAssign(dca, input, assigned);
    // Assignments are spaced 32 per input, one for each DCA: input 3 with DCA 7 has offset 103.
    InformParameterUBYTE(UWORD(M_DCA_ASSIGN + 32 * input + dca), BoolToUBYTE(assigned));
}
