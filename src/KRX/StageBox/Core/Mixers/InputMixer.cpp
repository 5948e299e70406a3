/*
 * Applies changes to the inputs' routing records and passes them on to gangs, MIDI and listening
 * objects. Changes come in three ways: network messages, which also reach the linked gang members;
 * MIDI calls, which are first moved to the left side of a stereo pair; and Sync calls, which copy
 * one input's settings to another. Each path stores through the setters of the mixer classes, then
 * informs the objects that did not make the change. Pairing is worked out from the input
 * configuration, and a new pairing recalculates every input's gain into every bus.
 */
#include "KRX/StageBox/Core/Mixers/InputMixer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/MixMIDIReporter.h"
#include "KRX/StageBox/Core/Mixers/MixerDriver.h"
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

// The input configuration is kept by address and read again at each pairing change, so it must
// outlive the mixer. The DCA and ganging objects may both be null. Pairing is settled before the
// raw gains are initialised, so that the records already have their stereo or mono form.
cInputMixer::cInputMixer(cMixerDriver* driver, cNonVolatileStorageManager& storage,
                         const sMixerConfigurationSettings& mixerConfiguration,
                         const sInputConfigurationSettings& inputConfiguration, cDCALevelsAndMutes* dca,
                         cChannelGangingBase* ganging, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                         const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cMixerParameterMap("Input Mixer", kNumberOfParameters, storage, kInputs, driver, mixerConfiguration, dca,
                         recallFilter, updateFilter),
      mInputConfiguration(&inputConfiguration), mMIDIManager(nullptr), mChannelGanging(ganging)
{
    if (mChannelGanging)
        mChannelGanging->SetInputMixer(this);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetInputMixer(this);
    ConfigureInputStereoStatus();
    InitialiseRawGains();
}

// The DCA and ganging objects are made to drop their pointers to this mixer first, so both must
// still exist when it is destroyed.
cInputMixer::~cInputMixer()
{
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetInputMixer(nullptr);
    if (mChannelGanging)
        mChannelGanging->SetInputMixer(nullptr);
    Unregister();
}

const UBYTE* cInputMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                     UBYTE input) const
{
    return filter.InputRecord(input);
}

// Clearing the lowest bit gives the even input of the pair: stereo input 7 becomes 6, while a mono
// 7 stays 7. The record is indexed without a range check, so callers must test the input first.
UBYTE cInputMixer::LeftOfPair(UBYTE input) const
{
    return mInputAttributes[input].mStereo ? UBYTE(input & ~1) : input;
}

// ---------------------------------------------------------------------------
// Pairing

// An input takes the surround mode of its kind when it is paired or parted
// (LR for a pair, LCR for a mono input); an input whose pairing stays keeps
// the mode it was given, or a new pair on inputs 1 and 2 would take every other
// input's LCR+ away, and so would the unit's configuration at every connect.
void cInputMixer::ConfigureInputStereoStatus()
{
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    for (int j = 0; j < kInputs; ++j) {
        sInputAttributes& a = mInputAttributes[j];
        // Inputs 2n and 2n+1 share pair n, so j / 2 gives the same answer for both sides.
        if (mInputConfiguration->IsPairStereo(j / 2)) {
            // Only an input that was mono until now is converted; running this again with the same
            // configuration leaves its settings alone.
            if (!a.mStereo) {
                MakeStereoRecord(UBYTE(j));
                a.mLCRMode = eLCRModeLR;
            }
            a.mStereo = 1;
            // Written on every pass, also for a pair that stays, with the even index as the left
            // side.
            a.mLeftOfPair = (j % 2 == 0) ? 1 : 0;
        } else {
            // Parting a pair resets the whole record, so both sides lose their gains, sends,
            // switches and DCA assignments. An input that was already mono keeps its own.
            if (a.mStereo) {
                a.Reset(mode);
                a.mLCRMode = eLCRModeLCR;
            }
            a.mStereo = 0;
        }
    }
}

// Call this after the input configuration has changed. It brings the records, the bus gains, the
// informed objects and the PAFL LEDs into line, in that order, so that the informs carry the new
// state.
void cInputMixer::NewInputStereoConfiguration()
{
    ConfigureInputStereoStatus();
    for (UBYTE input = 0; input < kInputs; ++input) {
        // In 5.1 the surround feeds are renewed ahead of the bus gains below, which would
        // otherwise be calculated while the feeds still belong to the old pairing.
        if (mMixerConfiguration.mMainMixMode == eMainMix51Surround)
            Calculate5P1Surround(input);
        // The total does not depend on the bus, so it is worked once per input and reused for all
        // 64 buses.
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE bus = 0; bus < kBuses; ++bus)
            SetRawGainAndInform(input, bus, CalculateGain(input, bus, total));
    }
    InformObjectsOfNewSettings();
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS();
}

// Sends the raw gains already held for this bus to the driver again. Nothing is recalculated,
// stored or informed, and an unknown bus or a missing driver makes it do nothing.
void cInputMixer::RefreshGainsForNewSourcePoint(UBYTE bus)
{
    if (!mDriver || bus >= kBuses)
        return;
    for (UBYTE input = 0; input < kInputs; ++input)
        mDriver->SetMatrixGain(input, bus, GetRawGain(input, bus), 0);
}

// ---------------------------------------------------------------------------
// Informs

void cInputMixer::InformObjectsOfNewSettings()
{
    for (UBYTE i = 0; i < kInputs; ++i)
        InformObjectsOfInputSettings(i, true);
}

// ---------------------------------------------------------------------------
// Messages

void cInputMixer::EntrypointMessage(cQZNetMessage& message)
{
    // The two store-setting methods share SetStatus and differ only in its last argument: true for
    // the plain one, false for the one that spares safed settings. Whatever is neither a whole
    // store nor accepted by RouteParameter falls through to the base class.
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mInputAttributes, message, false, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mInputAttributes, message, false, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mInputAttributes, message);
        return;
    default:
        break;
    }
    if (!RouteParameter(message))
        cMixer::EntrypointMessage(message);
}

// Runs f on the other members of the input's gang, provided the gang links the given kind of
// setting; without ganging, a gang or the link it does nothing. The callers' lambdas use the plain
// setters rather than the message handlers, so a change is not passed round the gang again.
template <typename F>
void cInputMixer::ForGangMembers(UBYTE input, int link, F f)
{
    if (!mChannelGanging || !mChannelGanging->IsInputInGang(input))
        return;
    const sChannelGang* gang = mChannelGanging->GetGang(mChannelGanging->GetInputGangNumber(input));
    if (!gang || !gang->Links(link))
        return;
    // Empty slots and the input itself are skipped, and the range test protects the record arrays
    // that f indexes. With members 3, 4 and 9, a change to input 4 runs f for 3 and 9.
    for (UBYTE member : gang->mMembers)
        if (member != sChannelGang::kEmptySlot && member != input && member < kInputs)
            f(member);
}

// Carries an assignment on to the gang and to MIDI; it does not set the input itself, so that has
// to be done by the caller.
void cInputMixer::DCAGroupAssigned(UBYTE input, UBYTE dca, bool on)
{
    ForGangMembers(input, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
        SetDCAGroupAssign(dca, member, on);
        InformObjectsOfNewInDCAGroupSetting(member, dca, on);
    });
    if (mMIDIManager)
        mMIDIManager->SendInputDCAGroupAssign(input, dca, on);
}

// Returns true once the value is applied, and false, with nothing changed, when the message cannot
// be read or the family is not one of these. The input's own value is not informed from here, only
// those of the gang members, whose parameter number is the family plus the input number.
bool cInputMixer::HandleChannelParameter(const cQZNetMessage& message, UWORD family, UBYTE input)
{
    bool on = false;
    UWORD code = 0;
    UBYTE position = 0;
    switch (family) {
    case M_MAIN_GAIN: {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        const GAIN gain = UWORDToGain(code);
        SetMainGain(input, gain);
        // Members take the same absolute gain, not the same change, so any level difference
        // between them is lost.
        ForGangMembers(input, sChannelGang::sAttributes::eFader, [&](UBYTE member) {
            SetMainGain(member, gain);
            InformParameterUWORD(UWORD(M_MAIN_GAIN + member), code);
        });
        if (mMIDIManager)
            mMIDIManager->SendInputMainGain(input, code);
        return true;
    }
    case M_MAIN_ON:
    case M_MONO_ON: {
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        const bool main = family == M_MAIN_ON;
        auto apply = [&](UBYTE i) { main ? SetMainOnSwitch(i, on) : SetMainMonoOnSwitch(i, on); };
        apply(input);
        ForGangMembers(input, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
            apply(member);
            InformParameterUBYTE(UWORD(family + member), BoolToUBYTE(on));
        });
        // Only the main switch is reported to MIDI; the mono switch shares the rest of this case
        // but has no report.
        if (main && mMIDIManager)
            mMIDIManager->SendInputMainOn(input, on);
        return true;
    }
    case M_MUTE:
        if (!MixerMessages::ReadSwitch(message, mObjectName, on))
            return false;
        SetMainMute(input, on);
        ForGangMembers(input, sChannelGang::sAttributes::eMute, [&](UBYTE member) {
            SetMainMute(member, on);
            MuteChanged(member);
        });
        // The mute is read back through GetInputMute instead of repeating the switch value from
        // the message.
        if (mMIDIManager)
            mMIDIManager->SendInputMute(input, GetInputMute(input));
        return true;
    case M_IMAGE_CONTROL_1:
    case M_IMAGE_CONTROL_2:
    case M_DIVERGENCE: {
        if (!MixerMessages::ReadPosition(message, mObjectName, position))
            return false;
        // Messages carry whole positions while records hold them times 256: position 37 becomes
        // 0x2500, the centre. Gang informs therefore send the plain position and not this value.
        const UWORD value = UWORD(position << 8);
        auto apply = [&](UBYTE i) {
            if (family == M_IMAGE_CONTROL_1)
                ApplyImageControl1(i, value);
            else if (family == M_IMAGE_CONTROL_2)
                ApplyImageControl2(i, value);
            else
                ApplyDivergence(i, value);
        };
        apply(input);
        ForGangMembers(input, sChannelGang::sAttributes::ePans, [&](UBYTE member) {
            apply(member);
            InformParameterUWORD(UWORD(family + member), position);
        });
        return true;
    }
    case M_LCR_MODE: {
        UBYTE mode = 0;
        if (!MixerMessages::ReadLCRMode(message, mObjectName, mode))
            return false;
        // The mode is set on this input alone; unlike the other families here, it is not passed to
        // gang members.
        SetLCRMode(mInputAttributes, input, eLCRMode(mode));
        // The new pan gains reach the buses at once.
        SetThisInputsGains(input);
        return true;
    }
    case M_LFE_SEND:
    case M_NON_LFE_LEVEL: {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        const GAIN gain = UWORDToGain(code);
        auto apply = [&](UBYTE i) {
            if (family == M_LFE_SEND)
                SetMainLFESend(i, gain);
            else
                SetMainNonLFELevel(i, gain);
        };
        apply(input);
        // These two levels follow the gang's routing link, not its fader link.
        ForGangMembers(input, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
            apply(member);
            InformParameterUWORD(UWORD(family + member), code);
        });
        return true;
    }
    default:
        return false;
    }
}

// Handles the settings that exist per input and bus, numbered family + 64 * input + bus: input 2
// with bus 5 is 133 above its family. The result has the same meaning as in
// HandleChannelParameter.
bool cInputMixer::HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE input, UBYTE bus)
{
    bool on = false;
    UWORD code = 0;
    UBYTE position = 0;
    if (family == M_AUX_GAIN) {
        if (!MixerMessages::ReadGainCode(message, mObjectName, code))
            return false;
        const GAIN gain = UWORDToGain(code);
        SetAuxGain(input, bus, gain);
        // Send gains are linked with the routing, so a gang that links only faders leaves them
        // apart.
        ForGangMembers(input, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
            SetAuxGain(member, bus, gain);
            InformParameterUWORD(UWORD(M_AUX_GAIN + 64 * member + bus), code);
        });
        if (mMIDIManager)
            mMIDIManager->SendInputSendGain(input, bus, code);
        return true;
    }
    if (family == M_AUX_PAN) {
        if (!MixerMessages::ReadPosition(message, mObjectName, position))
            return false;
        const UWORD value = UWORD(position << 8);
        SetAuxPan(mInputAttributes, input, bus, value, true, false);
        ForGangMembers(input, sChannelGang::sAttributes::ePans, [&](UBYTE member) {
            SetAuxPan(mInputAttributes, member, bus, value, true, false);
            InformParameterUWORD(UWORD(M_AUX_PAN + 64 * member + bus), position);
        });
        return true;
    }
    if (!MixerMessages::ReadSwitch(message, mObjectName, on))
        return false;
    // The last branch takes any family not named before it as the pre switch, so the caller must
    // pass only bus families.
    auto apply = [&](UBYTE i) {
        if (family == M_GROUP_ON)
            SetGroupSwitch(i, bus, on);
        else if (family == M_AUX_ON)
            SetAuxOnSwitch(i, bus, on);
        else
            SetAuxPreSwitch(i, bus, on);
    };
    apply(input);
    ForGangMembers(input, sChannelGang::sAttributes::eRouting, [&](UBYTE member) {
        apply(member);
        InformParameterUBYTE(UWORD(family + 64 * member + bus), BoolToUBYTE(on));
    });
    return true;
}

// Takes a position already times 256. The record must be changed before SetThisInputsGains, which
// brings the input's bus gains up to date with it; the two methods below follow the same order.
void cInputMixer::ApplyImageControl1(UBYTE input, UWORD position)
{
    SetImageControl1(mInputAttributes, input, position, true);
    SetThisInputsGains(input);
}

void cInputMixer::ApplyImageControl2(UBYTE input, UWORD position)
{
    SetImageControl2(mInputAttributes, input, position, true);
    SetThisInputsGains(input);
}

void cInputMixer::ApplyDivergence(UBYTE input, UWORD position)
{
    SetMainDivergence(mInputAttributes, input, position, false);
    SetThisInputsGains(input);
}

// ---------------------------------------------------------------------------
// MIDI

void cInputMixer::MIDISetMainGain(UBYTE input, UWORD code)
{
    // The range test has to come before LeftOfPair, which reads the record. Unlike the message
    // handlers, the MIDI methods inform about the input itself, and they neither use
    // ForGangMembers nor report back to the MIDI manager.
    if (input >= kInputs)
        return;
    input = LeftOfPair(input);
    SetMainGain(input, UWORDToGain(code));
    InformParameterUWORD(UWORD(M_MAIN_GAIN + input), code);
}

void cInputMixer::MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD code)
{
    if (input >= kInputs || bus >= kBuses)
        return;
    input = LeftOfPair(input);
    SetAuxGain(input, bus, UWORDToGain(code));
    // The number is built from the left side: a change to input 7 of a stereo pair, bus 3, is
    // informed as 64 * 6 + 3 = 387.
    InformParameterUWORD(UWORD(M_AUX_GAIN + 64 * input + bus), code);
}

void cInputMixer::MIDISetMainMute(UBYTE input, bool mute)
{
    if (input >= kInputs)
        return;
    input = LeftOfPair(input);
    SetMainMute(input, mute);
    MuteChanged(input);
}

void cInputMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (input >= kInputs)
        return;
    input = LeftOfPair(input);
    SetMainOnSwitch(input, on);
    InformObjectsOfNewMainOnSetting(input, on);
}

void cInputMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool assigned)
{
    if (input >= kInputs || dca >= kDCAs)
        return;
    // An assignment of the right side goes through the left side, so the pair
    // never ends up half assigned.
    input = LeftOfPair(input);
    SetDCAGroupAssign(dca, input, assigned);
    InformObjectsOfNewInDCAGroupSetting(input, dca, assigned);
}

// ---------------------------------------------------------------------------
// Gang synchronisation

void cInputMixer::SyncMainGain(UBYTE from, UBYTE to)
{
    // Copies the point a running cross-fade has reached, not its target, so the receiving input
    // matches what the source holds now.
    const GAIN gain = mInputAttributes[from].mMainGain.mCurrent;
    SetMainGain(to, gain);
    InformObjectsOfNewMainGainSetting(to, gain);
}

void cInputMixer::SyncMainMute(UBYTE from, UBYTE to)
{
    SetMainMute(to, mInputAttributes[from].mMute != 0);
    MuteChanged(to);
}

void cInputMixer::SyncImageControl1(UBYTE from, UBYTE to)
{
    // The full stored value is passed on, so a fraction left by a cross-fade is kept; the inform
    // carries only the whole position.
    ApplyImageControl1(to, mInputAttributes[from].mImageControl1.mCurrent);
    InformObjectsOfNewImageControl1Setting(to, mInputAttributes[to].mImageControl1.Position());
}

void cInputMixer::SyncImageControl2(UBYTE from, UBYTE to)
{
    ApplyImageControl2(to, mInputAttributes[from].mImageControl2.mCurrent);
    InformObjectsOfNewImageControl2Setting(to, mInputAttributes[to].mImageControl2.Position());
}

void cInputMixer::SyncMainDivergence(UBYTE from, UBYTE to)
{
    ApplyDivergence(to, mInputAttributes[from].mDivergence);
    // Shifting drops the fraction: a stored 0x4AFF is informed as 74.
    InformObjectsOfNewDivergenceSetting(to, UBYTE(mInputAttributes[to].mDivergence >> 8));
}

void cInputMixer::SyncMainLFESend(UBYTE from, UBYTE to)
{
    const GAIN gain = mInputAttributes[from].mLFESend;
    SetMainLFESend(to, gain);
    InformObjectsOfNewLFESendSetting(to, gain);
}

void cInputMixer::SyncMainNonLFELevel(UBYTE from, UBYTE to)
{
    const GAIN gain = mInputAttributes[from].mNonLFELevel;
    SetMainNonLFELevel(to, gain);
    InformObjectsOfNewNonLFELevelSetting(to, gain);
}

// Copies one switch, picked by a member pointer. The field, setter and inform must all belong to
// the same setting, which the compiler cannot check because the setters share one signature.
void cInputMixer::SyncSwitch(UBYTE from, UBYTE to, UBYTE sInputAttributes::*field,
                             void (cMixer::*set)(UBYTE, bool), void (cMixer::*inform)(UBYTE, bool))
{
    const bool on = mInputAttributes[from].*field != 0;
    (this->*set)(to, on);
    (this->*inform)(to, on);
}

// The same for an array of switches, one per bus. Off values are copied as well, and each of the
// 64 buses is set and informed separately.
void cInputMixer::SyncBusSwitches(UBYTE from, UBYTE to, tBusSwitches field, void (cMixer::*set)(UBYTE, UBYTE, bool),
                                  void (cMixer::*inform)(UBYTE, UBYTE, bool))
{
    for (UBYTE bus = 0; bus < kBuses; ++bus) {
        const bool on = (mInputAttributes[from].*field)[bus] != 0;
        (this->*set)(to, bus, on);
        (this->*inform)(to, bus, on);
    }
}

void cInputMixer::SyncMainOn(UBYTE from, UBYTE to)
{
    SyncSwitch(from, to, &sInputAttributes::mMainOn, &cMixer::SetMainOnSwitch,
               &cMixer::InformObjectsOfNewMainOnSetting);
}

void cInputMixer::SyncMainMonoOn(UBYTE from, UBYTE to)
{
    SyncSwitch(from, to, &sInputAttributes::mMainMonoOn, &cMixer::SetMainMonoOnSwitch,
               &cMixer::InformObjectsOfNewMainMonoOnSetting);
}

void cInputMixer::SyncGroupOnSwitches(UBYTE from, UBYTE to)
{
    SyncBusSwitches(from, to, &sInputAttributes::mGroupOn, &cMixer::SetGroupSwitch,
                    &cMixer::InformObjectsOfNewGroupOnSetting);
}

void cInputMixer::SyncAuxOnSwitches(UBYTE from, UBYTE to)
{
    SyncBusSwitches(from, to, &sInputAttributes::mAuxOn, &cMixer::SetAuxOnSwitch,
                    &cMixer::InformObjectsOfNewAuxOnSetting);
}

void cInputMixer::SyncAuxPreSwitches(UBYTE from, UBYTE to)
{
    SyncBusSwitches(from, to, &sInputAttributes::mAuxPre, &cMixer::SetAuxPreSwitch,
                    &cMixer::InformObjectsOfNewAuxPreSetting);
}

void cInputMixer::SyncAuxGains(UBYTE from, UBYTE to)
{
    for (UBYTE bus = 0; bus < kBuses; ++bus) {
        const GAIN gain = mInputAttributes[from].mAuxGain[bus].mCurrent;
        SetAuxGain(to, bus, gain);
        InformObjectsOfNewAuxGainSetting(to, bus, gain);
    }
}

void cInputMixer::SyncDCAGroupSwitches(UBYTE from, UBYTE to)
{
    for (UBYTE dca = 0; dca < kDCAs; ++dca) {
        // Cleared assignments are copied too, so the receiving input also leaves the DCAs the
        // source does not belong to.
        const bool assigned = mInputAttributes[from].mDCAAssign[dca] != 0;
        SetDCAGroupAssign(dca, to, assigned);
        InformObjectsOfNewInDCAGroupSetting(to, dca, assigned);
    }
}

void cInputMixer::SyncAuxPans(UBYTE from, UBYTE to)
{
    // A pan is handled once per pair of buses, at the even one, which makes 32 steps instead of
    // 64. The inform reads the position back from the receiving record after it has been set.
    for (UBYTE bus = 0; bus < kBuses; bus = UBYTE(bus + 2)) {
        SetAuxPan(mInputAttributes, to, bus, mInputAttributes[from].mAuxPan[bus].mCurrent, true, false);
        InformObjectsOfNewAuxPanSetting(to, bus, mInputAttributes[to].mAuxPan[bus].Position());
    }
}

// Copies the settings that the message handlers pass on under the routing link. Main gain, mute,
// image controls, divergence and aux pans are left out and have their own Sync methods.
void cInputMixer::SyncMainRouting(UBYTE from, UBYTE to)
{
    SyncMainOn(from, to);
    SyncMainMonoOn(from, to);
    // The LFE and non-LFE levels are copied only when the main mix is 5.1; in other modes the
    // receiving input keeps its own.
    if (mMixerConfiguration.mMainMixMode == eMainMix51Surround) {
        SyncMainLFESend(from, to);
        SyncMainNonLFELevel(from, to);
    }
    SyncGroupOnSwitches(from, to);
    SyncAuxOnSwitches(from, to);
    SyncAuxPreSwitches(from, to);
    SyncAuxGains(from, to);
    SyncDCAGroupSwitches(from, to);
}
