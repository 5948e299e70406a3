/*
 * Turns the stored settings of the sends and the state of the DCAs into one total gain and two
 * PAFL levels per send, and writes them through the driver. Changes come from network messages,
 * MIDI, the DCA object or a scene block; they are stored first, and the levels are then worked out
 * afresh from that state. The send records live in non-volatile storage, while DCA gains, mutes,
 * AFL modes and the PAFL stash are set anew at construction. A recall may leave a gain short of
 * its target, and ActionTick then moves it there.
 */
#include "KRX/StageBox/Core/Mixers/FXSendMixer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Scene/StageBoxSceneSafesOrRecallFilter.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/MixMIDIReporter.h"
#include "KRX/StageBox/Core/Mixers/Mixer.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KRX/StageBox/Core/Processing/StoreMethods.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

void cFXSendMixer::sFXSendAttributes::Reset()
{
    mGain.mCurrent = MINUS_INFINITY;
    mGain.mTarget = MINUS_INFINITY;
    mMute = 0;
    std::memset(mPAFLState, 0, sizeof(mPAFLState));
    std::memset(mDCAAssign, 0, sizeof(mDCAAssign));
    mWedge = 0;
    mIEM = 0;
}

cFXSendMixer::cFXSendMixer(cFXSendMixerDriver* driver, cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                           const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                           const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                           const sMixerConfigurationSettings& mixerConfig)
    : cAudioObject("FX Send Mixer", kNumberOfParameters, true), mMIDIManager(nullptr), mDCA(dca), mDriver(driver),
      mXFadeActive(false), mXFadeCountdown(kXFadeTicks), mRecallFilter(&recallFilter), mUpdateFilter(&updateFilter),
      mMixerConfig(&mixerConfig)
{
    if (mDCA)
        mDCA->SetFXSendMixer(this);
    // The two guards are allocated on either side of the records and checked together. If they do
    // not hold the expected values, the stored records are not used and every send starts from
    // Reset: gain off, unmuted, no DCA, no PAFL.
    mHeadGuard = storage.Allocate<UWORD>();
    mRecords = static_cast<sFXSendAttributes*>(storage.AllocateBBSRAM(kSends * sizeof(sFXSendAttributes)));
    mTailGuard = storage.Allocate<UWORD>();
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, StorageGuards::kFXSendMixer)) {
        for (int s = 0; s < kSends; ++s)
            mRecords[s].Reset();
        // Written only after all the records are reset, so a stop in between leaves the guards
        // wrong and the next start resets again.
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, StorageGuards::kFXSendMixer);
    }
    // A recall's cross-fade that the image holds unfinished (the unit stopped
    // while it ran) ends where it stopped: the screens read that value when
    // they link, and a later recall of the target must find it to change.
    for (int s = 0; s < kSends; ++s)
        mRecords[s].mGain.Settle();
    // Until SetDCAGroupGain delivers a level, a DCA counts as off, so a send stored with that DCA
    // assigned stays silent.
    for (GAIN& gain : mDCAGain)
        gain = MINUS_INFINITY;
    std::memset(mDCAMute, 0, sizeof(mDCAMute));
    std::memset(mDCAPAFLState, 0, sizeof(mDCAPAFLState));
    // One byte per bus, so each PAFL bus starts in AFL mode.
    std::memset(mAFLMode, 1, sizeof(mAFLMode));
    std::memset(mPAFLBussMute, 0, sizeof(mPAFLBussMute));
    std::memset(mStash, 0, sizeof(mStash));
    // Comes last, since these levels are computed from the records, the DCA tables, the AFL modes
    // and the bus mutes set above.
    for (UBYTE s = 0; s < kSends; ++s) {
        SetPAFLLevel(s, 0);
        SetPAFLLevel(s, 1);
        WriteTotalGain(s);
    }
}

cFXSendMixer::~cFXSendMixer()
{
    Unregister();
    // Takes this mixer out of the DCA object, which would otherwise keep a pointer to a destroyed
    // object.
    if (mDCA)
        mDCA->SetFXSendMixer(nullptr);
}

// The configured number of PAFL buses, held to the ten that the record and the tables have room
// for; a configuration of 12 gives 10.
UBYTE cFXSendMixer::NumberOfPAFLBuses() const
{
    return mMixerConfig->mNumberOfPAFLs > kPAFLBuses ? UBYTE(kPAFLBuses) : mMixerConfig->mNumberOfPAFLs;
}

// ---------------------------------------------------------------------------
// Gains

GAIN cFXSendMixer::CalculateTotalMainGain(UBYTE send) const
{
    const sFXSendAttributes& r = mRecords[send];
    // Minus infinity is tested and returned as it is, never summed: adding a DCA boost to it would
    // make a finite gain out of an off fader.
    if (r.mGain.mCurrent == MINUS_INFINITY)
        return MINUS_INFINITY;
    // In raw gain units, a master of 500 with assigned DCAs at -200 and 100 gives 400. A DCA that
    // is not assigned is skipped, even when it is muted.
    int total = r.mGain.mCurrent;
    for (int d = 0; d < kDCAs; ++d) {
        if (!r.mDCAAssign[d])
            continue;
        if (mDCAMute[d] || mDCAGain[d] == MINUS_INFINITY)
            return MINUS_INFINITY;
        total += mDCAGain[d];
    }
    // Summed wide and saturated: a large boost must not wrap round to a cut, nor a cut to a boost.
    return ProcessingMaths::SaturateGain(total);
}

GAIN cFXSendMixer::TotalGain(UBYTE send) const
{
    return mRecords[send].mMute ? MINUS_INFINITY : CalculateTotalMainGain(send);
}

void cFXSendMixer::WriteTotalGain(UBYTE send)
{
    if (mDriver)
        mDriver->SetFXSendGain(send, TotalGain(send), 0);
}

// Bounds-checked way in for the driver; the level is recomputed from the state, so calling it
// again does no harm.
void cFXSendMixer::SetSendLevel(UBYTE send)
{
    if (send < kSends)
        WriteTotalGain(send);
}

// A send is heard on a PAFL bus through its own switch or through a DCA it belongs to, so clearing
// its own switch may leave it active.
bool cFXSendMixer::IsPAFLActive(UBYTE send, UBYTE pafl) const
{
    if (send >= kSends || pafl >= kPAFLBuses)
        return false;
    const sFXSendAttributes& r = mRecords[send];
    if (r.mPAFLState[pafl])
        return true;
    for (int d = 0; d < kDCAs; ++d)
        if (r.mDCAAssign[d] && mDCAPAFLState[d][pafl])
            return true;
    return false;
}

// Recomputes the level of one send on one PAFL bus and writes it, minus infinity included, so it
// serves for switching on and off alike. Only buses 0 and 1 have a level here; for buses 2 to 9
// the state is kept but nothing is written.
void cFXSendMixer::SetPAFLLevel(UBYTE send, UBYTE pafl)
{
    if (send >= kSends || pafl > 1)
        return;
    GAIN level = MINUS_INFINITY;
    if (!mPAFLBussMute[pafl] && IsPAFLActive(send, pafl))
        level = mAFLMode[pafl] ? TotalGain(send) : GAIN(0);
    if (mDriver)
        mDriver->SetFXSendPAFL(send, pafl, level, 0);
}

// Run after a change of gain or mute. Buses not in AFL mode are left out because their level does
// not depend on the total gain. A change of PAFL state or DCA membership needs SetPAFLLevel
// itself, since it can switch a bus in either mode.
void cFXSendMixer::UpdateAFLLevels(UBYTE send)
{
    for (UBYTE p = 0; p < 2; ++p)
        if (mAFLMode[p])
            SetPAFLLevel(send, p);
}

// ---------------------------------------------------------------------------
// Messages

void cFXSendMixer::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD m = message.mMethod;
    // The muted-by-DCA values are worked out here and only reported, so a message that tries to
    // set one is not taken as a parameter.
    if (m >= M_FXSEND_GAIN && m < M_FXSEND_END && m != M_FXSEND_MUTED_BY_DCA &&
        !(m > M_FXSEND_MUTED_BY_DCA && m < M_FXSEND_WEDGE)) {
        // Checked before any handler reads the data: gains carry two bytes, every other parameter
        // one.
        if (!message.RequireLength(m < M_FXSEND_MUTE ? 2 : 1, mObjectName))
            return;
        if (m < M_FXSEND_MUTE)
            SetFXSendGain(message);
        else if (m < M_FXSEND_PAFL)
            SetFXSendMute(UBYTE(m - M_FXSEND_MUTE), message.GetDataBufferUBYTE(0) != 0);
        else if (m < M_FXSEND_DCA)
            SetFXSendPAFL(message);
        else if (m < M_FXSEND_MUTED_BY_DCA)
            SetDCAGroupAssign(message);
        else if (m < M_FXSEND_IEM)
            SetWedgeOnSwitch(message);
        else
            SetIEMOnSwitch(message);
        // Passes the accepted message on to the linked objects once the new value is stored, so
        // the handlers above need not announce it themselves.
        InformOtherObjects(message);
        return;
    }
    // Whatever is not a settable parameter is offered to the scene routing with the live records,
    // and goes to the base class only if it is not taken there.
    if (!StoreMethods::RouteScene(*this, mRecords, message))
        cNetObject::EntrypointMessage(message);
}

void cFXSendMixer::SetFXSendGain(const cQZNetMessage& message)
{
    // The range check in EntrypointMessage keeps this below 16, so the record is indexed without
    // another test.
    const UBYTE send = UBYTE(message.mMethod - M_FXSEND_GAIN);
    const UWORD code = message.GetDataBufferUWORD(0);
    sGainXFade& gain = mRecords[send].mGain;
    // A hand on the fader ends that send's ramp.
    gain.mCurrent = gain.mTarget = UWORDToGain(code);
    if (mMIDIManager)
        mMIDIManager->SendFXSendGain(send, code);
    // The total gain goes first, then the AFL levels; both are computed from the record, so the
    // gain must already be stored.
    WriteTotalGain(send);
    UpdateAFLLevels(send);
}

// Shared by the network and MIDI paths. It tells no linked objects: EntrypointMessage forwards the
// message, and MIDISetMainMute reports the value itself.
void cFXSendMixer::SetFXSendMute(UBYTE send, bool mute)
{
    if (send >= kSends)
        return;
    mRecords[send].mMute = BoolToUBYTE(mute);
    WriteTotalGain(send);
    UpdateAFLLevels(send);
    if (mMIDIManager)
        mMIDIManager->SendFXSendMute(send, mute);
}

void cFXSendMixer::SetFXSendPAFL(const cQZNetMessage& message)
{
    // Methods run send by send in blocks of ten: offset 25 is send 2, PAFL bus 5.
    const int x = message.mMethod - M_FXSEND_PAFL;
    const UBYTE send = UBYTE(x / kPAFLBuses);
    const UBYTE pafl = UBYTE(x % kPAFLBuses);
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    sFXSendAttributes& r = mRecords[send];
    // A repeated value stops here, so switching on a PAFL that is already on does not cancel the
    // others on that bus.
    if (pafl >= NumberOfPAFLBuses() || on == (r.mPAFLState[pafl] != 0))
        return;
    if (on && mDCA) {
        // Only bus 0 drives the monitor channels, which follow the wedge and IEM flags of the send
        // being listened to.
        if (pafl == 0)
            mDCA->ControlMonitorChannels(r.mWedge != 0, r.mIEM != 0);
        mDCA->CancelPAFLs(false, pafl);
        mDCA->CancelPAFLOverride(pafl);
    }
    // Stored after the cancelling above, because a cancel that reaches CancelPAFLs of this mixer
    // clears this very flag.
    r.mPAFLState[pafl] = BoolToUBYTE(on);
    if (mDCA)
        mDCA->SetPAFLActiveLEDS(pafl);
    SetPAFLLevel(send, pafl);
}

void cFXSendMixer::SetDCAGroupAssign(const cQZNetMessage& message)
{
    // Here the blocks run DCA by DCA, sixteen sends each: offset 35 is DCA 2, send 3.
    const int x = message.mMethod - M_FXSEND_DCA;
    const UBYTE dca = UBYTE(x / kSends);
    const UBYTE send = UBYTE(x % kSends);
    const bool assigned = message.GetDataBufferUBYTE(0) != 0;
    SetDCAGroupAssign(dca, send, assigned);
    if (mMIDIManager)
        mMIDIManager->SendFXSendDCAGroupAssign(send, dca, assigned);
}

// Applies a membership change from the network or MIDI. The announcement is left to the callers,
// but the derived muted-by-DCA value is sent from here, as it may change with the membership.
void cFXSendMixer::SetDCAGroupAssign(UBYTE dca, UBYTE send, bool assigned)
{
    if (dca >= kDCAs || send >= kSends)
        return;
    mRecords[send].mDCAAssign[dca] = BoolToUBYTE(assigned);
    InformMutedByDCA(send);
    WriteTotalGain(send);
    // Both buses are written whatever their mode, since joining or leaving a DCA that is being
    // listened to switches the send's PAFL on or off.
    SetPAFLLevel(send, 0);
    SetPAFLLevel(send, 1);
    if (mDCA)
        mDCA->SetPAFLActiveLEDS();
}

// Only stores the flag; it is read when a PAFL is switched on or restored on bus 0, so no level is
// written.
void cFXSendMixer::SetWedgeOnSwitch(const cQZNetMessage& message)
{
    mRecords[message.mMethod - M_FXSEND_WEDGE].mWedge = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
}

void cFXSendMixer::SetIEMOnSwitch(const cQZNetMessage& message)
{
    mRecords[message.mMethod - M_FXSEND_IEM].mIEM = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
}

void cFXSendMixer::InformMutedByDCA(UBYTE send)
{
    InformParameterUBYTE(UWORD(M_FXSEND_MUTED_BY_DCA + send), BoolToUBYTE(IsChannelMutedByDCA(send)));
}

// Reports the stored mute to the linked objects without changing it or writing a level.
void cFXSendMixer::MuteChanged(UBYTE send)
{
    if (send < kSends)
        InformParameterUBYTE(UWORD(M_FXSEND_MUTE + send), mRecords[send].mMute);
}

// Sends the value it is given, whereas InformMutedByDCA works it out from the assignments and the
// DCA mutes.
void cFXSendMixer::MutedByDCAChanged(UBYTE send, bool muted)
{
    if (send < kSends)
        InformParameterUBYTE(UWORD(M_FXSEND_MUTED_BY_DCA + send), BoolToUBYTE(muted));
}

// ---------------------------------------------------------------------------
// Cross-fade

void cFXSendMixer::ActionTick()
{
    if (!mXFadeActive)
        return;
    // With kXFadeTicks at 4, every fourth tick of a running cross-fade does a ramp step and the
    // three between return here.
    if (--mXFadeCountdown > 0)
        return;
    mXFadeCountdown = kXFadeTicks;
    bool ramped = false;
    for (UBYTE s = 0; s < kSends; ++s) {
        sGainXFade& gain = mRecords[s].mGain;
        if (gain.mCurrent == gain.mTarget)
            continue;
        // Moves the stored current gain one step; the levels are then written from it, so AFL
        // listeners hear the ramp as well.
        gain.RampGain();
        ramped = true;
        WriteTotalGain(s);
        UpdateAFLLevels(s);
    }
    // The fade ends on the first pass that finds every send at its target, one pass after the last
    // step. A send moved by hand has equal values and no longer keeps it running.
    mXFadeActive = ramped;
}

// ---------------------------------------------------------------------------
// The DCA object's operations

void cFXSendMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= kDCAs)
        return;
    // Stored even if no send is assigned, so that a send joining the DCA later takes up the right
    // gain at once.
    mDCAGain[dca] = gain;
    for (UBYTE s = 0; s < kSends; ++s) {
        if (!mRecords[s].mDCAAssign[dca])
            continue;
        WriteTotalGain(s);
        UpdateAFLLevels(s);
    }
}

void cFXSendMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= kDCAs)
        return;
    mDCAMute[dca] = BoolToUBYTE(mute);
    for (UBYTE s = 0; s < kSends; ++s) {
        if (!mRecords[s].mDCAAssign[dca])
            continue;
        // The send stays silent after an unmute if its own mute, or another assigned DCA that is
        // muted or off, still holds it.
        WriteTotalGain(s);
        UpdateAFLLevels(s);
        InformMutedByDCA(s);
    }
}

void cFXSendMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on)
{
    if (dca >= kDCAs || pafl >= NumberOfPAFLBuses())
        return;
    mDCAPAFLState[dca][pafl] = BoolToUBYTE(on);
    // All sends are written, not only the members; for the others SetPAFLLevel arrives at the
    // level they already had.
    if (pafl < 2)
        for (UBYTE s = 0; s < kSends; ++s)
            SetPAFLLevel(s, pafl);
}

// Clears a PAFL bus completely, both the DCA states and the sends' own switches. Linked objects
// are told only about sends whose switch was on.
void cFXSendMixer::CancelPAFLs(UBYTE pafl)
{
    if (pafl >= kPAFLBuses)
        return;
    for (int d = 0; d < kDCAs; ++d)
        mDCAPAFLState[d][pafl] = 0;
    for (UBYTE s = 0; s < kSends; ++s) {
        if (!mRecords[s].mPAFLState[pafl])
            continue;
        mRecords[s].mPAFLState[pafl] = 0;
        InformParameterUBYTE(UWORD(M_FXSEND_PAFL + kPAFLBuses * s + pafl), 0);
    }
    // Done once both sources are cleared, and for every send, because some may have been active
    // only through a DCA.
    if (pafl < 2)
        for (UBYTE s = 0; s < kSends; ++s)
            SetPAFLLevel(s, pafl);
}

// Puts the sends' own switches on this bus aside for RestoreMixPAFLS; DCA states are not touched,
// so a send may stay active through one. There is one stash per bus: a second call before the
// restore replaces it with the switches as they are by then.
void cFXSendMixer::StashAndClearMixPAFLS(UBYTE pafl)
{
    if (pafl >= kPAFLBuses)
        return;
    for (UBYTE s = 0; s < kSends; ++s) {
        mStash[s][pafl] = mRecords[s].mPAFLState[pafl];
        if (!mStash[s][pafl])
            continue;
        mRecords[s].mPAFLState[pafl] = 0;
        InformParameterUBYTE(UWORD(M_FXSEND_PAFL + kPAFLBuses * s + pafl), 0);
        SetPAFLLevel(s, pafl);
    }
}

void cFXSendMixer::RestoreMixPAFLS(UBYTE pafl)
{
    if (pafl >= kPAFLBuses)
        return;
    for (UBYTE s = 0; s < kSends; ++s) {
        sFXSendAttributes& r = mRecords[s];
        const bool wasOn = r.mPAFLState[pafl] != 0;
        r.mPAFLState[pafl] = mStash[s][pafl];
        // Only sends that really go from off to on are announced and written.
        if (!r.mPAFLState[pafl] || wasOn)
            continue;
        if (pafl == 0 && mDCA)
            mDCA->ControlMonitorChannels(r.mWedge != 0, r.mIEM != 0);
        InformParameterUBYTE(UWORD(M_FXSEND_PAFL + kPAFLBuses * s + pafl), 1);
        SetPAFLLevel(s, pafl);
    }
}

void cFXSendMixer::SetAFLMode(bool afl, UBYTE pafl)
{
    if (pafl >= kPAFLBuses)
        return;
    mAFLMode[pafl] = BoolToUBYTE(afl);
    // The switch changes the level only of active sends: from a fixed 0 to the total gain, or
    // back.
    if (pafl < 2)
        for (UBYTE s = 0; s < kSends; ++s)
            SetPAFLLevel(s, pafl);
}

// Silences the bus without touching the PAFL switches, so unmuting brings back whatever is active
// by then.
void cFXSendMixer::MutePAFLBuss(bool mute, UBYTE pafl)
{
    if (pafl >= kPAFLBuses)
        return;
    mPAFLBussMute[pafl] = BoolToUBYTE(mute);
    if (pafl < 2)
        for (UBYTE s = 0; s < kSends; ++s)
            SetPAFLLevel(s, pafl);
}

bool cFXSendMixer::GetGlobalPAFLActive(UBYTE pafl)
{
    if (pafl >= kPAFLBuses)
        return false;
    for (int s = 0; s < kSends; ++s)
        if (mRecords[s].mPAFLState[pafl])
            return true;
    // A DCA being listened to counts only if at least one send is assigned to it; without members
    // it puts nothing from this mixer on the bus.
    for (UBYTE d = 0; d < kDCAs; ++d)
        if (mDCAPAFLState[d][pafl] && AreAnyFXSendsInDCAGroup(d))
            return true;
    return false;
}

bool cFXSendMixer::AreAnyFXSendsInDCAGroup(UBYTE dca) const
{
    if (dca >= kDCAs)
        return false;
    for (int s = 0; s < kSends; ++s)
        if (mRecords[s].mDCAAssign[dca])
            return true;
    return false;
}

// Looks at DCA mutes only. A DCA whose fader is at minus infinity silences the send too, but does
// not count as muting it.
bool cFXSendMixer::IsChannelMutedByDCA(UBYTE send) const
{
    if (send >= kSends)
        return false;
    for (int d = 0; d < kDCAs; ++d)
        if (mRecords[send].mDCAAssign[d] && mDCAMute[d])
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// MIDI

void cFXSendMixer::MIDISetMainGain(UBYTE send, UWORD code)
{
    if (send >= kSends)
        return;
    // As with a network gain, current and target are set together, which ends a running ramp. The
    // MIDI manager is not called, so the value does not go back to where it came from, but linked
    // objects must be told here.
    sGainXFade& gain = mRecords[send].mGain;
    gain.mCurrent = gain.mTarget = UWORDToGain(code);
    WriteTotalGain(send);
    UpdateAFLLevels(send);
    InformParameterUWORD(UWORD(M_FXSEND_GAIN + send), code);
}

void cFXSendMixer::MIDISetMainMute(UBYTE send, bool mute)
{
    if (send >= kSends)
        return;
    SetFXSendMute(send, mute);
    InformParameterUBYTE(UWORD(M_FXSEND_MUTE + send), mRecords[send].mMute);
}

void cFXSendMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool assigned)
{
    if (dca >= kDCAs || send >= kSends)
        return;
    // The three-argument form, which leaves out the report to the MIDI manager that the message
    // form makes.
    SetDCAGroupAssign(dca, send, assigned);
    InformParameterUBYTE(UWORD(M_FXSEND_DCA + kSends * dca + send), BoolToUBYTE(assigned));
}

// ---------------------------------------------------------------------------
// Sync, status and scene recall

void cFXSendMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const UWORD m = sourceMethod;
    if (m >= M_FXSEND_GAIN && m < M_FXSEND_MUTE) {
        // Gives the gain as it stands now, so an object that links during a cross-fade gets a
        // value on the way to the target.
        ReplyUWORD(connectionId, handle, destinationMethod, GainToUWORD(mRecords[m - M_FXSEND_GAIN].mGain.mCurrent));
    } else if (m >= M_FXSEND_MUTE && m < M_FXSEND_PAFL) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mRecords[m - M_FXSEND_MUTE].mMute ? 1 : 0);
    } else if (m >= M_FXSEND_PAFL && m < M_FXSEND_DCA) {
        const int x = m - M_FXSEND_PAFL;
        const bool on = mRecords[x / kPAFLBuses].mPAFLState[x % kPAFLBuses] != 0;
        ReplyUBYTE(connectionId, handle, destinationMethod, on ? 1 : 0);
    } else if (m >= M_FXSEND_DCA && m < M_FXSEND_MUTED_BY_DCA) {
        // Same numbering as in SetDCAGroupAssign: the remainder is the send, the quotient the DCA.
        const int x = m - M_FXSEND_DCA;
        ReplyUBYTE(connectionId, handle, destinationMethod, mRecords[x % kSends].mDCAAssign[x / kSends] ? 1 : 0);
    } else if (m >= M_FXSEND_MUTED_BY_DCA && m < M_FXSEND_WEDGE) {
        InformMutedByDCA(UBYTE(m - M_FXSEND_MUTED_BY_DCA));
    } else if (m >= M_FXSEND_WEDGE && m < M_FXSEND_IEM) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mRecords[m - M_FXSEND_WEDGE].mWedge ? 1 : 0);
    } else if (m >= M_FXSEND_IEM && m < M_FXSEND_END) {
        ReplyUBYTE(connectionId, handle, destinationMethod, mRecords[m - M_FXSEND_IEM].mIEM ? 1 : 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}

// Packs the records behind a version byte, 37 bytes per send: two for the gain, one each for mute,
// wedge and IEM, then 32 DCA flags. Send 3 starts at byte 112, and the whole block is 593 bytes.
// SetStatus reads the same layout, so both must change together. PAFL switches are not part of it.
void cFXSendMixer::GetStatus(const sFXSendAttributes* records, const cQZNetMessage& request)
{
    mSystemMessage.SetLength(kStatusLength);
    mSystemMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    int at = 1;
    for (int s = 0; s < kSends; ++s) {
        const sFXSendAttributes& r = records[s];
        mSystemMessage.SetDataBufferSWORD(r.mGain.mCurrent, at);
        mSystemMessage.SetDataBufferUBYTE(r.mMute ? 1 : 0, at + 2);
        mSystemMessage.SetDataBufferUBYTE(r.mWedge ? 1 : 0, at + 3);
        mSystemMessage.SetDataBufferUBYTE(r.mIEM ? 1 : 0, at + 4);
        for (int d = 0; d < kDCAs; ++d)
            mSystemMessage.SetDataBufferUBYTE(r.mDCAAssign[d] ? 1 : 0, at + 5 + d);
        at += kStatusGroupLength;
    }
    ReplyWithSystemMessage(request);
}

// Applies a block either to the live records (a recall) or to a copy (an update). Levels and
// reports are for the recall only: the functions that write them read mRecords, not the records
// passed in.
bool cFXSendMixer::SetStatus(sFXSendAttributes* records, const cQZNetMessage& message, bool update, bool ignoreSafes)
{
    if (!ProcessingMaths::AcceptStatusBlock(message, kStatusLength, kStatusVersion, kStatusVersion,
                                            "Mismatched version numbers", mObjectName))
        return false;
    const cStageBoxSceneSafesOrRecallFilter& filter = update ? *mUpdateFilter : *mRecallFilter;
    // With no fade time the new gain goes straight into the current value, which is the one
    // GetStatus packs for the reply.
    if (update)
        gCrossFadeTimeInFrames = 0;
    const bool inform = !update;
    bool membershipChanged = false;
    for (UBYTE s = 0; s < kSends; ++s) {
        sFXSendAttributes& r = records[s];
        const UBYTE* safe = filter.FXSendRecord(s);
        const auto guarded = [&](int item) { return !ignoreSafes && safe[item] != 0; };
        const int at = 1 + s * kStatusGroupLength;

        const GAIN gain = message.GetDataBufferSWORD(at);
        // Compared with the target, not the current gain, so recalling the scene that is already
        // fading in lets its ramp run on.
        if (!guarded(cStageBoxSceneSafesOrRecallFilter::eFXSendGain) && gain != r.mGain.mTarget) {
            // The target must be in place before the step is calculated, as the ramp runs towards
            // it. Linked objects are told this final value at once, while the audio gets there
            // step by step.
            r.mGain.mTarget = gain;
            if (gCrossFadeTimeInFrames != 0) {
                r.mGain.CalculateFrameDelta();
                mXFadeActive = true;
            } else {
                r.mGain.mCurrent = gain;
            }
            if (inform)
                InformParameterUWORD(UWORD(M_FXSEND_GAIN + s), GainToUWORD(gain));
        }
        // Three one-byte flags handled alike. Wedge and IEM share the routing safe, so they are
        // protected together, while mute has its own.
        const struct {
            UBYTE* field;
            int item;
            UWORD method;
            int offset;
        } flags[3] = {{&r.mMute, cStageBoxSceneSafesOrRecallFilter::eFXSendMute, M_FXSEND_MUTE, 2},
                      {&r.mWedge, cStageBoxSceneSafesOrRecallFilter::eFXSendRouting, M_FXSEND_WEDGE, 3},
                      {&r.mIEM, cStageBoxSceneSafesOrRecallFilter::eFXSendRouting, M_FXSEND_IEM, 4}};
        for (const auto& f : flags) {
            const UBYTE value = message.GetDataBufferUBYTE(at + f.offset) ? 1 : 0;
            if (guarded(f.item) || value == (*f.field ? 1 : 0))
                continue;
            *f.field = value;
            if (inform)
                InformParameterUBYTE(UWORD(f.method + s), value);
        }
        for (UBYTE d = 0; d < kDCAs; ++d) {
            // Membership can be protected from the send's side or the DCA's; cMixer::IsSafe weighs
            // the two, depending on whether this is a recall or an update.
            const bool safeDCA = cMixer::IsSafe(safe[cStageBoxSceneSafesOrRecallFilter::eFXSendDCAAssignment] != 0,
                                                filter.DCARecord(d)[0] != 0, update);
            if (!ignoreSafes && safeDCA)
                continue;
            const UBYTE value = message.GetDataBufferUBYTE(at + 5 + d) ? 1 : 0;
            if (value == (r.mDCAAssign[d] ? 1 : 0))
                continue;
            membershipChanged = true;
            r.mDCAAssign[d] = value;
            if (inform) {
                InformParameterUBYTE(UWORD(M_FXSEND_DCA + kSends * d + s), value);
                InformMutedByDCA(s);
            }
        }
        if (inform) {
            // Written after all fields of the send are in, so no level is computed from a
            // half-recalled record. A send that is to fade is written at its current gain, and
            // ActionTick takes it from there.
            WriteTotalGain(s);
            SetPAFLLevel(s, 0);
            SetPAFLLevel(s, 1);
        }
    }
    // A DCA listened to gains or loses what its PAFL bus carries with its
    // members, as when a member is assigned by hand.
    if (inform && membershipChanged && mDCA)
        mDCA->SetPAFLActiveLEDS();
    return true;
}

// Merges the live settings into a stored scene block: it starts from a copy of the records, takes
// from the block what the update filter does not protect, and replies with the result. The live
// records and the audio stay as they are, and a refused block gets no reply from here.
void cFXSendMixer::UpdateStatus(const cQZNetMessage& message)
{
    sFXSendAttributes copy[kSends];
    std::memcpy(copy, mRecords, sizeof(copy));
    const bool xfade = mXFadeActive;
    if (SetStatus(copy, message, true, false))
        GetStatus(copy, message);
    // The flag belongs to the live records, so a cross-fade running on them goes on as before.
    mXFadeActive = xfade;
}
