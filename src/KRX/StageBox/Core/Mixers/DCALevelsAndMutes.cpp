/*
 * Keeps the state of the DCA groups and the PAFL bus settings in non-volatile storage and drives
 * the registered mixers from it. Changes arrive as network messages, MIDI calls or scene blocks;
 * the record is normally written first, then the mixers are told and linked objects informed.
 * SetPAFL and CancelPAFLs may stash the mixes' selections, and SetPAFLActiveLEDS recomputes the
 * active flags and brings the stash back. Recalled gains can ramp towards their target in
 * ActionTick. The registration setters just store a pointer, so TellMixersOfSettings must run
 * after them to hand over the stored state.
 */
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Mixers/DCAMixerClients.h"
#include "KRX/StageBox/Core/Mixers/MixMIDIReporter.h"
#include "KRX/StageBox/Core/Mixers/Mixer.h"
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace DCALevelsAndMutesValues {
// The network code that stands for a GAIN of 0: forcing a DCA stores 0 in its record and announces
// this code.
constexpr UWORD kZerodBCode = 0x8000;

} // namespace DCALevelsAndMutesValues

// Target, current and step all become 0, so a reset record also has no fade left for ActionTick to
// run.
void cDCALevelsAndMutes::sDCAAttributes::Reset()
{
    mGain = {0, 0, 0};
    mMute = 0;
    std::memset(mPAFLState, 0, sizeof(mPAFLState));
    mForceToZerodB = 0;
}

// The record arrays live in the storage manager's memory and keep their content over a restart;
// the PAFL override and active flags are plain members and start at 0. No mixer is registered yet,
// so nothing is sent from here.
cDCALevelsAndMutes::cDCALevelsAndMutes(cNonVolatileStorageManager& storage,
                                       const sMixerConfigurationSettings& mixerConfiguration,
                                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                       const cStageBoxSceneSafesOrRecallFilter& updateFilter)
    : cAudioObject("DCA Levels and Mutes", kNumberOfParameters, true), mRecallFilter(recallFilter),
      mUpdateFilter(updateFilter), mMixerConfiguration(mixerConfiguration)
{
    mHeadGuard = storage.Allocate<UWORD>();
    mDCAs = static_cast<sDCAAttributes*>(storage.AllocateBBSRAM(sizeof(sDCAAttributes) * kDCAs));
    mPAFLAddMode = static_cast<UBYTE*>(storage.AllocateBBSRAM(kPAFLBuses));
    mInputAFLMode = static_cast<UBYTE*>(storage.AllocateBBSRAM(kPAFLBuses));
    mOutputAFLMode = static_cast<UBYTE*>(storage.AllocateBBSRAM(kPAFLBuses));
    mTailGuard = storage.Allocate<UWORD>();
    // One bad guard at either end is enough to discard the stored content and start from defaults.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kDCALevelsAndMutes)) {
        LoadDefaults();
        // Written after the defaults: if the unit stops in between, the guards are still wrong and
        // the next start loads the defaults again.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kDCALevelsAndMutes);
    }
    // A recall's cross-fade that the image holds unfinished (the unit stopped
    // while it ran) ends where it stopped: the screens read that value when
    // they link, and a later recall of the target must find it to change.
    for (int d = 0; d < kDCAs; ++d)
        mDCAs[d].mGain.Settle();
}

// The arrays belong to the storage, so nothing is freed here.
cDCALevelsAndMutes::~cDCALevelsAndMutes()
{
    Unregister();
}

// Fills the stored arrays without telling mixers or linked objects; the constructor calls it
// before any of them can be registered.
void cDCALevelsAndMutes::LoadDefaults()
{
    for (int dca = 0; dca < kDCAs; ++dca) {
        mDCAs[dca].Reset();
        // Has to follow Reset, which clears the flag. DCAs 25 to 31 start forced, 0 to 24 free.
        mDCAs[dca].mForceToZerodB = dca >= kFirstForcedDCA ? 1 : 0;
    }
    std::memset(mPAFLAddMode, 0, kPAFLBuses);
    std::memset(mInputAFLMode, 0, kPAFLBuses);
    // Outputs start in AFL and inputs in PFL, so with defaults a listened channel turns the PFL
    // trim on and a listened mix does not.
    std::memset(mOutputAFLMode, 1, kPAFLBuses);
}

// Limits the configured count to the size of the arrays: a configuration of 6 gives 6, one of 16
// gives 10. Loops over buses use this count, while the stored arrays hold all 10.
UBYTE cDCALevelsAndMutes::NumberOfPAFLBuses() const
{
    return mMixerConfiguration.mNumberOfPAFLs > kPAFLBuses ? UBYTE(kPAFLBuses) : mMixerConfiguration.mNumberOfPAFLs;
}

// Finds the parameter by range: the upper bound of each test is the start of the next family, so
// the tests depend on the order and spacing of eMethod. A value is checked before it is used, and
// a refused message changes nothing and is not passed on. Linked objects are informed after the
// new state has been applied.
void cDCALevelsAndMutes::EntrypointMessage(cQZNetMessage& message)
{
    using MixerMessages::ReadSwitch;
    const UWORD method = message.mMethod;
    bool flag = false;
    if (method >= M_DCA_GAIN && method < M_DCA_MUTE) {
        if (!message.RequireLength(2, mObjectName))
            return;
        // SetGain returns false for a forced DCA; the fader position must then not reach the
        // linked objects, which are to show 0 dB.
        if (SetGain(message, UBYTE(method - M_DCA_GAIN)))
            InformOtherObjects(message);
    } else if (method >= M_DCA_MUTE && method < M_DCA_PAFL) {
        if (!ReadSwitch(message, mObjectName, flag))
            return;
        SetMute(UBYTE(method - M_DCA_MUTE), flag);
        InformOtherObjects(message);
    } else if (method >= M_DCA_PAFL && method < M_DCA_PAFL_ADD_MODE) {
        if (!ReadSwitch(message, mObjectName, flag))
            return;
        // DCA and bus are packed as 10 * d + p. Method 0x1062 gives index 34, which is DCA 3, bus
        // 4.
        const int index = method - M_DCA_PAFL;
        SetPAFL(UBYTE(index / kPAFLBuses), UBYTE(index % kPAFLBuses), flag);
        InformOtherObjects(message);
    } else if (method >= M_DCA_PAFL_ADD_MODE && method < M_DCA_PAFL_ACTIVE) {
        if (!ReadSwitch(message, mObjectName, flag))
            return;
        mPAFLAddMode[method - M_DCA_PAFL_ADD_MODE] = BoolToUBYTE(flag);
        InformOtherObjects(message);
    } else if (method >= M_DCA_PAFL_ACTIVE && method < M_DCA_CLEAR_PAFLS) {
        // The indication is this object's own: never taken from outside.
    } else if (method >= M_DCA_CLEAR_PAFLS && method < M_DCA_INPUT_AFL_MODE) {
        // Acts as a trigger, so the message content is not read or checked.
        const UBYTE pafl = UBYTE(method - M_DCA_CLEAR_PAFLS);
        ClearPAFLs(pafl);
        // ClearPAFLs does not refresh the indication itself, unlike SetPAFL, so it is done here.
        SetPAFLActiveLEDS(pafl);
        InformOtherObjects(message);
    } else if (method >= M_DCA_INPUT_AFL_MODE && method < M_DCA_OUTPUT_AFL_MODE) {
        if (!ReadSwitch(message, mObjectName, flag))
            return;
        SetInputAFLMode(UBYTE(method - M_DCA_INPUT_AFL_MODE), flag);
        InformOtherObjects(message);
    } else if (method >= M_DCA_OUTPUT_AFL_MODE && method < M_DCA_FORCE_TO_0DB) {
        if (!ReadSwitch(message, mObjectName, flag))
            return;
        SetOutputAFLMode(UBYTE(method - M_DCA_OUTPUT_AFL_MODE), flag);
        InformOtherObjects(message);
    } else if (method >= M_DCA_FORCE_TO_0DB && method < M_DCA_FORCE_TO_0DB + kDCAs) {
        if (!ReadSwitch(message, mObjectName, flag))
            return;
        SetForceToZerodB(UBYTE(method - M_DCA_FORCE_TO_0DB), flag);
        InformOtherObjects(message);
    } else {
        // What is not a parameter may be a scene method working on the stored records; if
        // RouteScene does not take it either, the base class gets it.
        if (!StoreMethods::RouteScene(*this, mDCAs, message))
            cNetObject::EntrypointMessage(message);
    }
}

// Replies with the present value of one parameter, using the same ranges as EntrypointMessage.
// M_DCA_CLEAR_PAFLS has no state to report and therefore falls through to the base class.
void cDCALevelsAndMutes::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    const UWORD m = sourceMethod;
    if (m >= M_DCA_GAIN && m < M_DCA_MUTE) {
        // Sends the current gain, not the target, so during a cross-fade the reply is the value
        // reached so far.
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(mDCAs[m - M_DCA_GAIN].mGain.mCurrent));
    } else if (m >= M_DCA_MUTE && m < M_DCA_PAFL) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mDCAs[m - M_DCA_MUTE].mMute ? 1 : 0);
    } else if (m >= M_DCA_PAFL && m < M_DCA_PAFL_ADD_MODE) {
        const int x = m - M_DCA_PAFL;
        ReplyUBYTE(connectionId, handle, destinationMethod,
                   mDCAs[x / kPAFLBuses].mPAFLState[x % kPAFLBuses] ? 1 : 0);
    } else if (m >= M_DCA_PAFL_ADD_MODE && m < M_DCA_PAFL_ACTIVE) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mPAFLAddMode[m - M_DCA_PAFL_ADD_MODE] ? 1 : 0);
    } else if (m >= M_DCA_PAFL_ACTIVE && m < M_DCA_CLEAR_PAFLS) {
        const int p = m - M_DCA_PAFL_ACTIVE;
        // The indication covers both sides: channels or mixes being listened to light it.
        ReplyUBYTE(connectionId, handle, destinationMethod, (mChannelPAFLActive[p] || mMixPAFLActive[p]) ? 1 : 0);
    } else if (m >= M_DCA_INPUT_AFL_MODE && m < M_DCA_OUTPUT_AFL_MODE) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mInputAFLMode[m - M_DCA_INPUT_AFL_MODE] ? 1 : 0);
    } else if (m >= M_DCA_OUTPUT_AFL_MODE && m < M_DCA_FORCE_TO_0DB) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mOutputAFLMode[m - M_DCA_OUTPUT_AFL_MODE] ? 1 : 0);
    } else if (m >= M_DCA_FORCE_TO_0DB && m < M_DCA_FORCE_TO_0DB + kDCAs) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mDCAs[m - M_DCA_FORCE_TO_0DB].mForceToZerodB ? 1 : 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}

// ---------------------------------------------------------------------------
// Gains, mutes and forcing

bool cDCALevelsAndMutes::SetGain(const cQZNetMessage& message, UBYTE dca)
{
    const UWORD code = message.GetDataBufferUWORD(0);
    if (mDCAs[dca].mForceToZerodB) {
        // A forced DCA stays at 0 dB: a fader moved elsewhere is sent back.
        if (code != DCALevelsAndMutesValues::kZerodBCode)
            InformParameterUWORD(UWORD(M_DCA_GAIN + dca), DCALevelsAndMutesValues::kZerodBCode);
        // If the code already was 0 dB there is nothing to correct, and the message just ends
        // here.
        return false;
    }
    ApplyGain(dca, UWORDToGain(code));
    if (mMIDIManager)
        mMIDIManager->SendDCAGain(dca, code);
    return true;
}

// Writing the gain as both target and current with a step of 0 ends a cross-fade running on this
// DCA: ActionTick then finds it at its target and skips it. The MIDI manager and linked objects
// are left to the caller, because a change from the network and one from MIDI must be reported to
// different sides.
void cDCALevelsAndMutes::ApplyGain(UBYTE dca, GAIN gain)
{
    mDCAs[dca].mGain = {gain, gain, 0};
    TellMixersGain(dca, gain);
}

// Does not inform linked objects; EntrypointMessage does that by passing the message on.
void cDCALevelsAndMutes::SetMute(UBYTE dca, bool mute)
{
    mDCAs[dca].mMute = BoolToUBYTE(mute);
    TellMixersMute(dca, mute);
    if (mMIDIManager)
        mMIDIManager->SendDCAMute(dca, mute);
}

void cDCALevelsAndMutes::SetForceToZerodB(UBYTE dca, bool force)
{
    sDCAAttributes& d = mDCAs[dca];
    d.mForceToZerodB = BoolToUBYTE(force);
    // Releasing the force leaves the gain where it is, and a gain already at 0 needs no messages.
    if (!force || d.mGain.mCurrent == 0)
        return;
    d.mGain = {0, 0, 0};
    TellMixersGain(dca, 0);
    if (mMIDIManager)
        mMIDIManager->SendDCAGain(dca, DCALevelsAndMutesValues::kZerodBCode);
    // The fader was not moved by a message of its own, so its new position has to be announced
    // here.
    InformParameterUWORD(UWORD(M_DCA_GAIN + dca), DCALevelsAndMutesValues::kZerodBCode);
}

// The MIDI side of SetGain. It informs linked objects but does not report to the MIDI manager, so
// the change is not sent back where it came from. A forced DCA ignores the request without a
// reply.
void cDCALevelsAndMutes::MIDISetDCAGroupGain(UBYTE dca, UWORD code)
{
    if (dca >= kDCAs || mDCAs[dca].mForceToZerodB)
        return;
    ApplyGain(dca, UWORDToGain(code));
    InformParameterUWORD(UWORD(M_DCA_GAIN + dca), code);
}

// Differs from SetMute in the same way: linked objects are informed, the MIDI manager is not. The
// index is checked here because no method range has limited it.
void cDCALevelsAndMutes::MIDISetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= kDCAs)
        return;
    mDCAs[dca].mMute = BoolToUBYTE(mute);
    TellMixersMute(dca, mute);
    InformParameterUBYTE(UWORD(M_DCA_MUTE + dca), BoolToUBYTE(mute));
}

// ---------------------------------------------------------------------------
// The mixers

template <typename F>
void cDCALevelsAndMutes::ForEachMixer(F f)
{
    cDCAControlledMixer* mixers[] = {mInputMixer, mFXReturnMixer, mFXSendMixer, mMixMixer};
    for (cDCAControlledMixer* mixer : mixers)
        if (mixer)
            f(*mixer);
}

void cDCALevelsAndMutes::TellMixersGain(UBYTE dca, GAIN gain)
{
    ForEachMixer([&](cDCAControlledMixer& mixer) { mixer.SetDCAGroupGain(dca, gain); });
}

void cDCALevelsAndMutes::TellMixersMute(UBYTE dca, bool mute)
{
    ForEachMixer([&](cDCAControlledMixer& mixer) { mixer.SetDCAGroupMute(dca, mute); });
}

void cDCALevelsAndMutes::TellMixersPAFL(UBYTE dca, UBYTE paflBus, bool on)
{
    ForEachMixer([&](cDCAControlledMixer& mixer) { mixer.SetDCAGroupPAFLState(dca, paflBus, on); });
}

// Sets the selections of the mixes and FX sends aside. Callers set mPAFLOverride along with it,
// which prevents a second stash while the first is still waiting to be restored.
void cDCALevelsAndMutes::StashAndClearMixPAFLS(UBYTE paflBus)
{
    if (mMixMixer)
        mMixMixer->StashAndClearMixPAFLS(paflBus);
    if (mFXSendMixer)
        mFXSendMixer->StashAndClearMixPAFLS(paflBus);
}

void cDCALevelsAndMutes::RestoreMixPAFLS(UBYTE paflBus)
{
    if (mMixMixer)
        mMixMixer->RestoreMixPAFLS(paflBus);
    if (mFXSendMixer)
        mFXSendMixer->RestoreMixPAFLS(paflBus);
}

// Brings the registered mixers into line with the stored state, without informing linked objects
// of the stored values. The indication comes last because it asks the mixers what is selected,
// which depends on the PAFL states sent just before.
void cDCALevelsAndMutes::TellMixersOfSettings()
{
    const UBYTE paflBuses = NumberOfPAFLBuses();
    for (UBYTE dca = 0; dca < kDCAs; ++dca) {
        TellMixersGain(dca, mDCAs[dca].mGain.mCurrent);
        TellMixersMute(dca, mDCAs[dca].mMute != 0);
        for (UBYTE p = 0; p < paflBuses; ++p)
            TellMixersPAFL(dca, p, mDCAs[dca].mPAFLState[p] != 0);
    }
    for (UBYTE p = 0; p < paflBuses; ++p) {
        // Channels and FX returns follow the input mode and FX sends the output mode. The mix
        // mixer needs both.
        const bool input = mInputAFLMode[p] != 0;
        const bool output = mOutputAFLMode[p] != 0;
        if (mInputMixer)
            mInputMixer->SetAFLMode(input, p);
        if (mFXReturnMixer)
            mFXReturnMixer->SetAFLMode(input, p);
        if (mFXSendMixer)
            mFXSendMixer->SetAFLMode(output, p);
        if (mMixMixer) {
            mMixMixer->SetInputAFLMode(input, p);
            mMixMixer->SetOutputAFLMode(output, p);
        }
    }
    SetPAFLActiveLEDS();
}

// True when an input, an FX return or a group belongs to the DCA. FX sends are not asked, so a DCA
// without other members does not count as channel listening.
bool cDCALevelsAndMutes::HasMembers(UBYTE dca) const
{
    return (mInputMixer && mInputMixer->AreAnyInputsInDCAGroup(dca)) ||
           (mFXReturnMixer && mFXReturnMixer->AreAnyInputsInDCAGroup(dca)) ||
           (mMixMixer && mMixMixer->AreAnyGroupsInDCAGroup(dca));
}

// ---------------------------------------------------------------------------
// PAFL

void cDCALevelsAndMutes::SetPAFL(UBYTE dca, UBYTE paflBus, bool on)
{
    if (paflBus >= NumberOfPAFLBuses() || (mDCAs[dca].mPAFLState[paflBus] != 0) == on)
        return;
    if (on) {
        // The stash must come before ClearPAFLs, which cancels the selections in the mixers too
        // and would leave nothing to set aside.
        if (HasMembers(dca) && !mPAFLOverride[paflBus]) {
            mPAFLOverride[paflBus] = 1;
            StashAndClearMixPAFLS(paflBus);
        }
        // Without add mode a new selection replaces the others. The new state is written
        // afterwards, otherwise it would be cleared as well.
        if (!mPAFLAddMode[paflBus])
            ClearPAFLs(paflBus);
    }
    mDCAs[dca].mPAFLState[paflBus] = BoolToUBYTE(on);
    TellMixersPAFL(dca, paflBus, on);
    SetPAFLActiveLEDS(paflBus);
}

// Makes room for a new selection on the bus. One made on a channel first sets the mixes aside,
// once per override; one made elsewhere goes straight to the clearing. In add mode nothing is
// cleared. The indication is not refreshed here.
void cDCALevelsAndMutes::CancelPAFLs(bool fromChannel, UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    if (!mPAFLOverride[paflBus] && fromChannel) {
        mPAFLOverride[paflBus] = 1;
        StashAndClearMixPAFLS(paflBus);
    }
    if (!mPAFLAddMode[paflBus])
        ClearPAFLs(paflBus);
}

// Drops the override without restoring, so SetPAFLActiveLEDS will no longer bring the stashed mix
// selections back.
void cDCALevelsAndMutes::CancelPAFLOverride(UBYTE paflBus)
{
    if (paflBus < kPAFLBuses)
        mPAFLOverride[paflBus] = 0;
}

// Clears the bus in the DCA records and in the mixers, whatever the add mode is. Linked objects
// hear just of the DCAs that were on, and the mixers get one CancelPAFLs instead of a message per
// DCA.
void cDCALevelsAndMutes::ClearPAFLs(UBYTE paflBus)
{
    if (paflBus >= kPAFLBuses)
        return;
    for (UBYTE dca = 0; dca < kDCAs; ++dca) {
        if (!mDCAs[dca].mPAFLState[paflBus])
            continue;
        mDCAs[dca].mPAFLState[paflBus] = 0;
        InformParameterUBYTE(UWORD(M_DCA_PAFL + kPAFLBuses * dca + paflBus), 0);
    }
    ForEachMixer([&](cDCAControlledMixer& mixer) { mixer.CancelPAFLs(paflBus); });
}

// Recomputes who is listened to on one bus from the mixers' own answers, so it must run after a
// selection has reached them. It also ends the override once no channel, FX return or group is
// active any more.
void cDCALevelsAndMutes::SetPAFLActiveLEDS(UBYTE paflBus)
{
    // The mixers are built before the indication means anything.
    if (!mInputMixer || paflBus >= kPAFLBuses)
        return;
    bool channel = mInputMixer->GetGlobalPAFLActive(paflBus) ||
                   (mFXReturnMixer && mFXReturnMixer->GetGlobalPAFLActive(paflBus));
    if (!channel) {
        channel = mMixMixer && mMixMixer->GetGroupPAFLActive(paflBus);
        if (!channel && mPAFLOverride[paflBus]) {
            // Restored before the mix state is read below, so that the selections brought back
            // count in this same pass.
            RestoreMixPAFLS(paflBus);
            mPAFLOverride[paflBus] = 0;
        }
    }
    mChannelPAFLActive[paflBus] = BoolToUBYTE(channel);
    const bool mix = (mMixMixer && mMixMixer->GetGlobalPAFLActive(paflBus)) ||
                     (mFXSendMixer && mFXSendMixer->GetGlobalPAFLActive(paflBus));
    mMixPAFLActive[paflBus] = BoolToUBYTE(mix);
    InformParameterUBYTE(UWORD(M_DCA_PAFL_ACTIVE + paflBus), BoolToUBYTE(channel || mix));
    bool dcaSelected = false;
    // Looked at separately because a DCA without members can be selected while no mixer reports
    // anything active.
    for (int dca = 0; dca < kDCAs && !dcaSelected; ++dca)
        dcaSelected = mDCAs[dca].mPAFLState[paflBus] != 0;
    if (mMixMixer)
        mMixMixer->SetDefaultMainPAFL(paflBus, !channel && !dcaSelected && !mix);
    if (mMonitorMixer)
        mMonitorMixer->SetPFLTrim(paflBus);
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS()
{
    const UBYTE paflBuses = NumberOfPAFLBuses();
    for (UBYTE p = 0; p < paflBuses; ++p)
        SetPAFLActiveLEDS(p);
}

// The trim applies when a side that is listened to is in PFL, that is, its AFL mode is off. With a
// channel active and input mode 0 it is on; with just a mix active and output mode 1 it is off.
bool cDCALevelsAndMutes::IsPFLTrimActive(UBYTE paflBus) const
{
    if (paflBus >= kPAFLBuses)
        return false;
    return (mChannelPAFLActive[paflBus] && !mInputAFLMode[paflBus]) ||
           (mMixPAFLActive[paflBus] && !mOutputAFLMode[paflBus]);
}

void cDCALevelsAndMutes::ControlMonitorChannels(bool wedge, bool iem)
{
    if (mMonitorMixer)
        mMonitorMixer->ControlMonitorChannels(wedge, iem);
}

// Stores the mode for any of the 10 buses but passes it on for configured ones alone. The range in
// EntrypointMessage keeps the index below 10.
void cDCALevelsAndMutes::SetInputAFLMode(UBYTE paflBus, bool afl)
{
    mInputAFLMode[paflBus] = BoolToUBYTE(afl);
    if (paflBus >= NumberOfPAFLBuses())
        return;
    if (mInputMixer)
        mInputMixer->SetAFLMode(afl, paflBus);
    if (mFXReturnMixer)
        mFXReturnMixer->SetAFLMode(afl, paflBus);
    if (mMixMixer)
        mMixMixer->SetInputAFLMode(afl, paflBus);
    if (mMonitorMixer)
        mMonitorMixer->SetPFLTrim(paflBus);
}

// Output counterpart of SetInputAFLMode: it reaches the FX sends and the output side of the mix
// mixer.
void cDCALevelsAndMutes::SetOutputAFLMode(UBYTE paflBus, bool afl)
{
    mOutputAFLMode[paflBus] = BoolToUBYTE(afl);
    if (paflBus >= NumberOfPAFLBuses())
        return;
    if (mFXSendMixer)
        mFXSendMixer->SetAFLMode(afl, paflBus);
    if (mMixMixer)
        mMixMixer->SetOutputAFLMode(afl, paflBus);
    if (mMonitorMixer)
        mMonitorMixer->SetPFLTrim(paflBus);
}

// ---------------------------------------------------------------------------
// Status block and cross-fades

void cDCALevelsAndMutes::GetStatus(const sDCAAttributes* records, const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    for (int dca = 0; dca < kDCAs; ++dca) {
        const int at = 1 + 4 * dca;
        mSystemMessage.SetDataBufferUBYTE(records[dca].mMute ? 1 : 0, at);
        mSystemMessage.SetDataBufferUBYTE(records[dca].mForceToZerodB ? 1 : 0, at + 1);
        mSystemMessage.SetDataBufferSWORD(records[dca].mGain.mCurrent, at + 2);
    }
    ReplyWithSystemMessage(request);
}

// Applies a status block to the records given. A recall also drives the mixers and informs linked
// objects; an update changes the records alone.
bool cDCALevelsAndMutes::SetStatus(sDCAAttributes* records, const cQZNetMessage& message, bool update,
                                   bool ignoreFilters)
{
    // One byte is enough to read the version, so another version is reported as such and not as a
    // wrong length.
    if (!message.RequireLength(1, mObjectName))
        return false;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != kStatusVersion) {
        QZ_ERROR("Version number mismatch, Version  = %d", version);
        return false;
    }
    if (!message.RequireLength(kStatusLength, mObjectName))
        return false;
    // All switches are checked before the first write, so that a refused block leaves no DCA half
    // changed.
    for (int dca = 0; dca < kDCAs; ++dca)
        for (int o = 0; o < 2; ++o) {
            if (!MixerMessages::IsSwitch(message.GetDataBufferUBYTE(1 + 4 * dca + o)))
                return false;
        }
    const cStageBoxSceneSafesOrRecallFilter& filter = update ? mUpdateFilter : mRecallFilter;
    // With no fade time the new gain goes straight into mCurrent, which is what GetStatus reports
    // to the update. It also keeps a copied record from starting ActionTick. The value is global
    // and stays 0 afterwards.
    if (update)
        gCrossFadeTimeInFrames = 0;
    using tFlag = cStageBoxSceneSafesOrRecallFilter;
    for (UBYTE dca = 0; dca < kDCAs; ++dca) {
        const int at = 1 + 4 * dca;
        const UBYTE* flags = filter.DCARecord(dca);
        const bool muteSafe = !ignoreFilters && flags[tFlag::eDCAMute];
        const bool faderSafe = !ignoreFilters && flags[tFlag::eDCAFader];
        sDCAAttributes& d = records[dca];
        const UBYTE mute = message.GetDataBufferUBYTE(at);
        const UBYTE force = message.GetDataBufferUBYTE(at + 1);
        const GAIN gain = message.GetDataBufferSWORD(at + 2);
        if (!muteSafe && d.mMute != mute) {
            d.mMute = mute;
            if (!update) {
                TellMixersMute(dca, mute != 0);
                InformParameterUBYTE(UWORD(M_DCA_MUTE + dca), mute);
            }
        }
        // The fader flag protects force and gain together, while mute has a flag of its own.
        if (faderSafe)
            continue;
        if (d.mForceToZerodB != force) {
            d.mForceToZerodB = force;
            if (!update)
                InformParameterUBYTE(UWORD(M_DCA_FORCE_TO_0DB + dca), force);
        }
        // Compared with the target, not the current gain: recalling the same scene during its fade
        // lets the ramp run on undisturbed.
        if (d.mGain.mTarget != gain) {
            d.mGain.mTarget = gain;
            if (gCrossFadeTimeInFrames != 0) {
                d.mGain.CalculateFrameDelta();
                mXFadeActive = 1;
            } else {
                d.mGain.mCurrent = gain;
                d.mGain.mStep = 0;
                if (!update)
                    TellMixersGain(dca, gain);
            }
            // Linked objects get the final gain at once; the steps of the ramp go to the mixers
            // alone.
            if (!update)
                InformParameterUWORD(UWORD(M_DCA_GAIN + dca), GainToUWORD(gain));
        }
    }
    return true;
}

// Works out what a stored block becomes when the present state is written over it, except for what
// the update filter protects. This happens on a copy, so the live records and the sound do not
// change. A refused block gets no status reply from here.
void cDCALevelsAndMutes::UpdateStatus(const cQZNetMessage& message)
{
    sDCAAttributes copy[kDCAs];
    std::memcpy(static_cast<void*>(copy), mDCAs, sizeof(copy));
    if (SetStatus(copy, message, true, false))
        GetStatus(copy, message);
}

// Moves running cross-fades on. The counter starts at 4 and work is done when it reaches 0, so
// three ticks pass and the fourth makes a step.
void cDCALevelsAndMutes::ActionTick()
{
    if (!mXFadeActive)
        return;
    if (--mXFadeTickCount != 0)
        return;
    mXFadeTickCount = 4;
    bool moved = false;
    for (UBYTE dca = 0; dca < kDCAs; ++dca) {
        sDCAAttributes& d = mDCAs[dca];
        if (d.mGain.mTarget == d.mGain.mCurrent)
            continue;
        TellMixersGain(dca, d.mGain.RampGain());
        moved = true;
    }
    // The fade ends on the first pass that finds all DCAs at their target, one pass after the last
    // step. The counter has just been set to 4, so the next fade starts with a full interval.
    mXFadeActive = BoolToUBYTE(moved);
}
