/*
 * Translates between MIDI and the rack's mixers in both directions. Incoming notes and NRPNs are
 * resolved from a strip byte to an input, mix, DCA or FX channel and parked in pending tables;
 * ActionTick hands the parked values to the mixers and announces a changed selection. The other
 * way round, the mixers call the Send methods, which emit their changes as MIDI and, for gains,
 * sends and main switches, discard an older parked value. Scene changes, clock tempo and SysEx are
 * dealt with on arrival. All outgoing messages use one MIDI channel, which is kept in the rack's
 * storage.
 */
#include "KRX/StageBox/Core/MIDI/StageBoxMIDIManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Storage/StorageGuards.h"
#include "KRX/StageBox/Core/MIDI/MIDIAudioCoreServices.h"
#include "KRX/StageBox/Core/Mixers/DCALevelsAndMutes.h"
#include "KRX/StageBox/Core/Mixers/FXMixer.h"
#include "KRX/StageBox/Core/Mixers/FXMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixer.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixerDriver.h"
#include "KRX/StageBox/Core/Mixers/InputMixer.h"
#include "KRX/StageBox/Core/Mixers/MixMixer.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QDateTime>

#include <cstring>

namespace StageBoxMIDIManagerLocal {
// Strip byte offsets and ranges per target.
constexpr int kInputOffset = 32;
// Strip bytes have 7 bits, so there is room for 32 mixes, 96 to 127; StripByte refuses numbers
// beyond that.
constexpr int kMixOffset = 96;
constexpr int kDCAOffset = 16;
constexpr int kFXReturnOffset = 8;
constexpr int kFXSendOffset = 0;

constexpr UBYTE kParamLevel = 0x17;
constexpr UBYTE kParamMain = 0x18;
constexpr UBYTE kParamMicPre = 0x19;
// This number lies inside the send range 0x20 to 0x5F below, so code that tells parameters apart
// has to test for it before the range.
constexpr UBYTE kParamDCA = 0x40;
constexpr UBYTE kParamSendFirst = 0x20;
constexpr UBYTE kParamSendLast = 0x5F;

constexpr UBYTE kSysexGetName = 0x01;
constexpr UBYTE kSysexNameReply = 0x02;
constexpr UBYTE kSysexSetName = 0x03;
constexpr UBYTE kSysexGetColour = 0x04;
constexpr UBYTE kSysexColourReply = 0x05;
constexpr UBYTE kSysexSetColour = 0x06;
constexpr UBYTE kSysexGetPad = 0x07;
constexpr UBYTE kSysexPadReply = 0x08;
constexpr UBYTE kSysexGetPhantom = 0x0A;
constexpr UBYTE kSysexPhantomReply = 0x0B;
constexpr int kSysexHeader = 11; // F0, five id bytes, version (2), channel, command, strip
constexpr int kNameLength = 8;

// The marks allowed in a channel name besides letters, digits and the space, which IsValidString
// tests separately.
constexpr const char* kValidMarks = "!\"`%^&*()_-+={}[]:;@'~#\\/|?<>,.";
} // namespace StageBoxMIDIManagerLocal

// Before C++17 a static constexpr array needs this definition outside the class as soon as its
// address is used, as memcmp does in ProcessSysex.
constexpr UBYTE cStageBoxMIDIManager::kSysexId[5];

// The mixers, the DCA object, the audio core and the FX drivers may each be null, and their uses
// test for it. None of them is owned. The mixers and the DCA object are given this manager's
// address here and have it withdrawn in the destructor, so they must outlive the manager.
cStageBoxMIDIManager::cStageBoxMIDIManager(const char* name, cInputMixer* inputMixer, cMixMixer* mixMixer,
                                           cDCALevelsAndMutes* dca, cMIDIAudioCoreServices* audioCore,
                                           cFXMixerDriver* fxReturns, cFXSendMixerDriver* fxSends,
                                           cNonVolatileStorageManager& storage)
    : cMIDIManager(name, nullptr, kNumberOfParameters),
      mInputMixer(inputMixer),
      mMixMixer(mixMixer),
      mDCA(dca),
      mAudioCore(audioCore),
      mFXReturnMixer(fxReturns ? fxReturns->GetFXMixer() : nullptr),
      mFXSendMixer(fxSends ? fxSends->GetFXSendMixer() : nullptr),
      mNow([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    SetAsMainMIDIManager();
    CreateAssignments("StageBox Scene Manager");

    // Guard, channel, guard: the order of these calls decides where each value lies in the
    // storage, so changing it would make stored data unreadable.
    mHeadGuard = storage.Allocate<UWORD>();
    mStoredChannel = storage.Allocate<UBYTE>();
    mTailGuard = storage.Allocate<UWORD>();
    const sStorageGuardPair& guards = StorageGuards::kStageBoxMIDIManager;
    // Wrong guards mean the block holds no valid data yet: the channel gets its default and the
    // guards are written, so the next start accepts the block.
    if (!storage.AreSentinelsCorrect(mHeadGuard, mTailGuard, guards)) {
        *mStoredChannel = 0;
        cNonVolatileStorageManager::WriteSentinels(mHeadGuard, mTailGuard, guards);
    }
    // Correct guards do not prove a correct value, so the range is checked as well.
    if (*mStoredChannel > 15)
        *mStoredChannel = 0;
    SetMIDIChannel(*mStoredChannel);
}

cStageBoxMIDIManager::~cStageBoxMIDIManager()
{
    // The mixers must not call into a manager that is gone.
    if (mInputMixer)
        mInputMixer->SetMIDIManager(nullptr);
    if (mMixMixer)
        mMixMixer->SetMIDIManager(nullptr);
    if (mDCA)
        mDCA->SetMIDIManager(nullptr);
    if (mFXReturnMixer)
        mFXReturnMixer->SetMIDIManager(nullptr);
    if (mFXSendMixer)
        mFXSendMixer->SetMIDIManager(nullptr);
    Unregister();
}

void cStageBoxMIDIManager::SetAsMainMIDIManager()
{
    if (mInputMixer)
        mInputMixer->SetMIDIManager(this);
    if (mMixMixer)
        mMixMixer->SetMIDIManager(this);
    if (mDCA)
        mDCA->SetMIDIManager(this);
    if (mFXReturnMixer)
        mFXReturnMixer->SetMIDIManager(this);
    if (mFXSendMixer)
        mFXSendMixer->SetMIDIManager(this);
}

void cStageBoxMIDIManager::CreateAssignments(const char* sourcePath)
{
    // Ties M_MIDI_SCENE to the base parameter of the object named by sourcePath, for which the
    // constructor passes the scene manager.
    CreateAssignmentsUtility(sourcePath, PARAMETER_BASE, GetObjectName(), M_MIDI_SCENE, true, 0, 255);
}

const sMixerConfigurationSettings* cStageBoxMIDIManager::Configuration() const
{
    // Null without an audio core. Callers then go without mixes and FX send counts, or fall back
    // to the channel's own number.
    return mAudioCore ? &mAudioCore->GetMixerConfiguration() : nullptr;
}

UWORD cStageBoxMIDIManager::ValueToGainCode(UBYTE value)
{
    // Value 0 is kept apart as code 0; the others lie on a line with 129 codes per step. Value 1
    // gives 19073, 100 gives 31844 and 127 gives 35327.
    return value == 0 ? 0 : static_cast<UWORD>(18944 + 129 * (value & 0x7F));
}

UBYTE cStageBoxMIDIManager::GainCodeToValue(UWORD code)
{
    // The reverse of ValueToGainCode: 31844 gives (31844 - 18944) / 129 = 100. Only code 0 may
    // become value 0, so any other code below the line is raised to 1, and codes above it end at
    // 127.
    if (code == 0)
        return 0;
    const int v = (static_cast<int>(code) - 18944) / 129;
    return static_cast<UBYTE>(v < 1 ? 1 : (v > 127 ? 127 : v));
}

void cStageBoxMIDIManager::SetMIDIChannelNumber(UBYTE channel)
{
    if (channel > 15) {
        QZ_ERROR("MIDI Channel Out of range");
        channel = 0;
    }
    // Sets the working channel and the stored one together, so the choice survives a restart.
    SetMIDIChannel(channel);
    *mStoredChannel = channel;
}

// ---------------------------------------------------------------- net side

void cStageBoxMIDIManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_MIDI_CHANNEL:
        if (!message.RequireLength(1, GetObjectName()))
            return;
        SetMIDIChannelNumber(message.GetDataBufferUBYTE(0));
        // The channel actually in force is written back before the message is passed on: a request
        // for channel 20 reaches the linked objects as 0.
        message.SetDataBufferUBYTE(GetMIDIChannel(), 0);
        InformOtherObjects(message);
        break;
    case M_MIDI_MIX_SELECT:
        if (!message.RequireLength(2, GetObjectName()))
            return;
        MixSelectChanged(message);
        InformOtherObjects(message);
        break;
    case M_MIDI_TEMPO:
        break; // only sent
    case M_MIDI_SCENE:
        if (!message.RequireLength(2, GetObjectName()))
            return;
        // Sends the scene out as MIDI; the message is not passed on to the linked objects.
        CurrentSceneNumber(message.GetDataBufferUWORD(0));
        break;
    default:
        cMIDIManager::EntrypointMessage(message);
        break;
    }
}

void cStageBoxMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    // Only the tempo is answered here, with the last measured value and to the new object alone;
    // the base class answers for the other parameters.
    if (sourceMethod != M_MIDI_TEMPO) {
        cMIDIManager::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cQZNetMessage reply;
    reply.SetLength(2);
    reply.SetDataBufferUWORD(mLastTempo, 0);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = destinationMethod;
    SyscallSendMessage(reply);
}

void cStageBoxMIDIManager::ActionTick()
{
    cMIDIManager::ActionTick();
    // Applies what was parked since the last tick, so the mixers are changed from the tick and not
    // from the parsing of MIDI bytes.
    UpdateSettingsFromMIDI();
}

void cStageBoxMIDIManager::SendMIDI(const UBYTE* bytes, UWORD length)
{
    // Every message this class produces goes through here, and so takes both ways out: as
    // transmitted MIDI data and as an off-node message.
    TxMIDIData(bytes, length);
    SendOffNodeMessage(bytes, length);
}

// ---------------------------------------------------------------- reception

cStageBoxMIDIManager::sPendingStrip* cStageBoxMIDIManager::ResolveStrip(UBYTE strip, const eTarget* order, int count,
                                                                        eTarget* found)
{
    using namespace StageBoxMIDIManagerLocal;
    // Tries the targets in the given order and takes the first whose range holds the strip. Strip
    // 18 gives -14 as an input and is refused, then gives 2 as a DCA. The count must match the
    // length of the order array. A hit marks the tables as changed, so the caller is expected to
    // set a value in the returned entry; null means that no listed target has this strip.
    for (int i = 0; i < count; ++i) {
        int n = -1;
        sPendingStrip* table = nullptr;
        switch (order[i]) {
        case eTargetInput:
            n = strip - kInputOffset;
            table = n >= 0 && n < kInputs ? &mInputs[n] : nullptr;
            break;
        case eTargetMix:
            n = strip - kMixOffset;
            table = n >= 0 && n < kMixes ? &mMixesPending[n] : nullptr;
            break;
        case eTargetDCA:
            n = strip - kDCAOffset;
            table = n >= 0 && n < kDCAs ? &mDCAsPending[n] : nullptr;
            break;
        case eTargetFXSend:
            n = strip - kFXSendOffset;
            table = n >= 0 && n < kFXUnits ? &mFXSendsPending[n] : nullptr;
            break;
        case eTargetFXReturn:
            n = strip - kFXReturnOffset;
            table = n >= 0 && n < kFXUnits ? &mFXReturnsPending[n] : nullptr;
            break;
        default:
            break;
        }
        if (table) {
            if (found)
                *found = order[i];
            // The strip is about to hold a pending value: the next tick
            // looks through the tables.
            mAnyPending = true;
            return table;
        }
    }
    return nullptr;
}

bool cStageBoxMIDIManager::ProcessNoteOn(UBYTE key, UBYTE velocity)
{
    if (velocity == 0)
        return false; // a note off sent as velocity 0 does not unmute
    static const eTarget order[] = {eTargetInput, eTargetMix, eTargetDCA, eTargetFXSend, eTargetFXReturn};
    sPendingStrip* strip = ResolveStrip(key, order, 5);
    if (!strip)
        return false;
    // The upper half of the velocity range mutes and the lower half unmutes, which fits the 127
    // and 63 that SendNote emits.
    strip->mMute.Set(velocity >= 64 ? 1 : 0);
    return true;
}

bool cStageBoxMIDIManager::ProcessControlChange(UBYTE controller, UBYTE value, bool fromNetwork)
{
    using namespace StageBoxMIDIManagerLocal;
    // Strip and parameter arrive in separate messages before the value. Each source has its own
    // register, so a selection from the network cannot redirect a value that comes from the device
    // port.
    sNRPNRegister& reg = fromNetwork ? mNetRegister : mDeviceRegister;
    switch (controller) {
    case 0:
        // Controller 0 chooses the bank for the next program change. An unusable bank is refused
        // and the previous one stays; the bank is shared by both sources.
        if (value > 3)
            return false;
        mBank = value;
        return true;
    case 99:
        reg.mStrip = value;
        return true;
    case 98:
        reg.mParameter = value;
        return true;
    case 6:
        // The coarse value acts at once on the strip and parameter chosen before it. Both stay
        // selected, so a fader movement can send further values without repeating them.
        return NewParameterValueMSB(value, reg.mParameter, reg.mStrip);
    case 38:
        // The fine part of a value is not used; the result only tells whether the selected
        // parameter is one of those handled here.
        return reg.mParameter == kParamLevel || reg.mParameter == kParamMain || reg.mParameter == kParamMicPre ||
               reg.mParameter == kParamDCA || (reg.mParameter >= kParamSendFirst && reg.mParameter <= kParamSendLast);
    default:
        return false;
    }
}

bool cStageBoxMIDIManager::NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE strip)
{
    using namespace StageBoxMIDIManagerLocal;
    // Each parameter lists the targets that have such a setting; a strip outside them is refused.
    // The value is only parked here, and ApplyPendingStrips converts it.
    if (parameter == kParamLevel) {
        static const eTarget order[] = {eTargetInput, eTargetMix, eTargetDCA, eTargetFXReturn, eTargetFXSend};
        sPendingStrip* target = ResolveStrip(strip, order, 5);
        if (!target)
            return false;
        target->mGain.Set(value);
        return true;
    }
    if (parameter == kParamMain) {
        // DCAs and FX sends are left out, as ApplyPendingStrips has no main switch to set for
        // them.
        static const eTarget order[] = {eTargetInput, eTargetMix, eTargetFXReturn};
        sPendingStrip* target = ResolveStrip(strip, order, 3);
        if (!target)
            return false;
        target->mMain.Set(value >= 64 ? 1 : 0);
        return true;
    }
    if (parameter == kParamMicPre) {
        // Passed on as MIDI instead of being parked, and still reported as false.
        ForwardMicPreMessage(strip, value);
        return false;
    }
    if (parameter == kParamDCA) {
        // One byte carries both the group and the action: 66 assigns DCA 2, and 2 removes the
        // strip from it. The group number is checked before it is used as an index.
        const bool assigned = value >= 64;
        const int dca = assigned ? value - 64 : value;
        if (dca >= kDCAs)
            return false;
        static const eTarget order[] = {eTargetInput, eTargetMix, eTargetFXReturn, eTargetFXSend};
        sPendingStrip* target = ResolveStrip(strip, order, 4);
        if (!target)
            return false;
        target->mDCA[dca].Set(assigned ? 1 : 0);
        return true;
    }
    // The parameter number selects the destination bus, counted from 0x20: parameter 0x25 sets the
    // send to bus 5.
    if (parameter >= kParamSendFirst && parameter <= kParamSendLast) {
        static const eTarget order[] = {eTargetInput, eTargetMix, eTargetFXReturn};
        sPendingStrip* target = ResolveStrip(strip, order, 3);
        if (!target)
            return false;
        target->mSend[parameter - kParamSendFirst].Set(value);
        return true;
    }
    return false;
}

void cStageBoxMIDIManager::ForwardMicPreMessage(UBYTE strip, UBYTE value)
{
    // The rack has no remote preamps of its own: the surface's port applies it.
    SendNRPN(strip, StageBoxMIDIManagerLocal::kParamMicPre, value);
}

bool cStageBoxMIDIManager::ProcessPolyphonicKeyPressure(UBYTE key, UBYTE pressure)
{
    sChannelStripKey resolved;
    // The key is resolved before the pressure is looked at, so an unknown key leaves the selection
    // unchanged even with pressure 0.
    if (!UBYTEToChannelStripKey(key, resolved))
        return true;
    // Pressure 0 ends a selection. The first main channel takes over if the configuration has one,
    // otherwise nothing is selected.
    if (pressure == 0) {
        const sMixerConfigurationSettings* config = Configuration();
        if (config && config->GetNumberOfMainMixChannels() > 0)
            resolved = sChannelStripKey(eMainChannelStrip, 0);
        else
            resolved = sChannelStripKey();
    }
    // Only noted here and announced by the next tick, so several selections between two ticks lead
    // to one message with the last of them.
    if (resolved != mSelection)
        mSelectionChanged = true;
    mSelection = resolved;
    return true;
}

bool cStageBoxMIDIManager::ProcessProgramChange(UBYTE program)
{
    // Bank and program form one scene number: bank 2 with program 44 is scene 300. The bank comes
    // from controller 0 or from the last scene reported by CurrentSceneNumber.
    const UWORD scene = static_cast<UWORD>(mBank * 128 + program);
    if (scene >= kNumberOfScenes)
        return false; // only user scenes can be recalled from MIDI
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(scene, 0);
    mOutMessage.mMethod = M_MIDI_SCENE;
    // With no connection or destination given, the message is not meant for one receiver;
    // InformOtherObjects delivers it to the linked ones.
    mOutMessage.mConnectionId = INVALID_CONNECTION;
    mOutMessage.mDestination = INVALID_HANDLE;
    mOutMessage.mSource = mHandle;
    InformOtherObjects(mOutMessage);
    return true;
}

bool cStageBoxMIDIManager::SystemRealtime(UBYTE status)
{
    // 0xF8 is the MIDI timing clock. It is measured here, and the result is false for this status
    // like for the others.
    if (status == 0xF8)
        MidiTimingClock();
    return false;
}

void cStageBoxMIDIManager::MidiTimingClock()
{
    // The constructor sets mNow to wall clock time in milliseconds, which can jump when the system
    // time is set; the test for an earlier time below covers that.
    const qint64 now = mNow();
    if (mClockFill > 0) {
        // The newest stamp lies just before the write position. Adding kClockRing keeps the index
        // from going negative when the write position is 0.
        const qint64 last = mClockStamps[(mClockWrite + kClockRing - 1) % kClockRing];
        if (now == last)
            return; // a burst of clocks within one millisecond carries no tempo
        if (now - last > kClockPauseMs || now < last) {
            // The clock stopped (or time went back): measure afresh.
            mClockFill = 0;
            mClockCount = 0;
        }
    }
    // Still collecting: no tempo is reported until kClockRing - 1 stamps are present, so a new
    // start or a pause delays the first result.
    if (mClockCount < kClockRing - 1) {
        mClockStamps[mClockWrite] = now;
        mClockWrite = (mClockWrite + 1) % kClockRing;
        ++mClockFill;
        ++mClockCount;
        return;
    }
    // Goes back from the write position by the number of stamps held, wrapping around the ring.
    const int oldest = (mClockWrite + kClockRing - mClockFill) % kClockRing;
    const qint64 elapsed = now - mClockStamps[oldest];
    // The first time, the fill grows to the full ring. After that one stamp is given up for each
    // new one, so the fill stays at kClockRing.
    if (mClockCount == kClockRing - 1)
        mClockCount = kClockRing;
    else
        --mClockFill; // drop the oldest
    mClockStamps[mClockWrite] = now;
    mClockWrite = (mClockWrite + 1) % kClockRing;
    ++mClockFill;
    if (elapsed <= 0)
        return;
    // The elapsed time is taken as one beat: 500 ms gives 60000 / 500 = 120 BPM. The added 0.5
    // rounds to the nearest whole number in the cast below.
    const double tempo = 60000.0 / static_cast<double>(elapsed) + 0.5;
    mLastTempo = static_cast<UWORD>(tempo > 65535.0 ? 65535.0 : tempo);
    // The tempo takes two ways: directly to the global tap tempo if there is an audio core, and as
    // a message to the linked objects in either case.
    if (mAudioCore)
        mAudioCore->SetGlobalBPMFromMIDI(mLastTempo);
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(mLastTempo, 0);
    mOutMessage.mMethod = M_MIDI_TEMPO;
    mOutMessage.mConnectionId = INVALID_CONNECTION;
    mOutMessage.mDestination = INVALID_HANDLE;
    mOutMessage.mSource = mHandle;
    InformOtherObjects(mOutMessage);
}

void cStageBoxMIDIManager::CurrentSceneNumber(UWORD scene)
{
    if (scene >= kNumberOfScenes)
        return; // no scene, or not one MIDI can name
    // Scene 300 goes out as bank 2 and program 44. Storing the bank also means that a later
    // program change without a bank select refers to the bank of the current scene.
    mBank = static_cast<UBYTE>(scene / 128);
    const UBYTE channel = GetMIDIChannel();
    const UBYTE bank[3] = {static_cast<UBYTE>(0xB0 | channel), 0x00, mBank};
    SendMIDI(bank, 3);
    // The bank select has to go first, because a receiver applies it to the program change that
    // follows.
    const UBYTE program[2] = {static_cast<UBYTE>(0xC0 | channel), static_cast<UBYTE>(scene % 128)};
    SendMIDI(program, 2);
}

// ---------------------------------------------------------------- applying

void cStageBoxMIDIManager::UpdateSettingsFromMIDI()
{
    ApplyPendingStrips();
    if (mSelectionChanged) {
        // Cleared before sending, so a selection made while the message is delivered is kept for
        // the next tick.
        mSelectionChanged = false;
        SendMixSelectMessage(mSelection);
    }
}

void cStageBoxMIDIManager::ApplyPendingStrips()
{
    // Nothing came in since the last tick: the tables are not walked.
    if (!mAnyPending)
        return;
    // Cleared before the walk, so a strip resolved while the mixers are being called raises it
    // again for the next tick.
    mAnyPending = false;
    for (int i = 0; i < kInputs; ++i) {
        sPendingStrip& s = mInputs[i];
        const UBYTE input = static_cast<UBYTE>(i);
        // Take() stands left of the mixer test here and below, so it runs even without a mixer. A
        // parked value is then used up rather than kept for later.
        if (s.mMute.Take() && mInputMixer)
            mInputMixer->MIDISetMainMute(input, s.mMute.mValue != 0);
        if (s.mGain.Take() && mInputMixer)
            mInputMixer->MIDISetMainGain(input, ValueToGainCode(s.mGain.mValue));
        for (int d = 0; d < kDCAs; ++d)
            if (s.mDCA[d].Take() && mInputMixer)
                mInputMixer->MIDISetDCAGroupAssign(static_cast<UBYTE>(d), input, s.mDCA[d].mValue != 0);
        if (s.mMain.Take() && mInputMixer)
            mInputMixer->MIDISetMainOnSwitch(input, s.mMain.mValue != 0);
        for (int m = 0; m < kMixes; ++m)
            if (s.mSend[m].Take() && mInputMixer)
                mInputMixer->MIDISetAuxGain(input, static_cast<UBYTE>(m), ValueToGainCode(s.mSend[m].mValue));
    }
    for (int i = 0; i < kMixes; ++i) {
        sPendingStrip& s = mMixesPending[i];
        const UBYTE mix = static_cast<UBYTE>(i);
        if (s.mMute.Take() && mMixMixer)
            mMixMixer->MIDISetMixMute(mix, s.mMute.mValue != 0);
        if (s.mGain.Take() && mMixMixer)
            mMixMixer->MIDISetMixGain(mix, ValueToGainCode(s.mGain.mValue));
        for (int d = 0; d < kDCAs; ++d)
            if (s.mDCA[d].Take() && mMixMixer)
                mMixMixer->MIDISetDCAGroupAssign(static_cast<UBYTE>(d), mix, s.mDCA[d].mValue != 0);
        if (s.mMain.Take() && mMixMixer)
            mMixMixer->MIDISetMainOnSwitch(mix, s.mMain.mValue != 0);
        for (int m = 0; m < kMixes; ++m)
            if (s.mSend[m].Take() && mMixMixer)
                mMixMixer->MIDISetAuxGain(mix, static_cast<UBYTE>(m), ValueToGainCode(s.mSend[m].mValue));
    }
    // A DCA strip has only a mute and a gain to apply.
    for (int i = 0; i < kDCAs; ++i) {
        sPendingStrip& s = mDCAsPending[i];
        if (s.mMute.Take() && mDCA)
            mDCA->MIDISetDCAGroupMute(static_cast<UBYTE>(i), s.mMute.mValue != 0);
        if (s.mGain.Take() && mDCA)
            mDCA->MIDISetDCAGroupGain(static_cast<UBYTE>(i), ValueToGainCode(s.mGain.mValue));
    }
    for (int x = 0; x < kFXUnits; ++x) {
        sPendingStrip& r = mFXReturnsPending[x];
        // The FX return mixer is addressed by every second input: unit 3 is input 6.
        // GetMixChannelNumber doubles the number in the same way.
        const UBYTE input = static_cast<UBYTE>(2 * x);
        if (r.mMute.Take() && mFXReturnMixer)
            mFXReturnMixer->MIDISetMainMute(input, r.mMute.mValue != 0);
        if (r.mGain.Take() && mFXReturnMixer)
            mFXReturnMixer->MIDISetMainGain(input, ValueToGainCode(r.mGain.mValue));
        for (int d = 0; d < kDCAs; ++d)
            if (r.mDCA[d].Take() && mFXReturnMixer)
                mFXReturnMixer->MIDISetDCAGroupAssign(static_cast<UBYTE>(d), input, r.mDCA[d].mValue != 0);
        if (r.mMain.Take() && mFXReturnMixer)
            mFXReturnMixer->MIDISetMainOnSwitch(input, r.mMain.mValue != 0);
        for (int m = 0; m < kMixes; ++m)
            if (r.mSend[m].Take() && mFXReturnMixer)
                mFXReturnMixer->MIDISetAuxGain(input, static_cast<UBYTE>(m), ValueToGainCode(r.mSend[m].mValue));

        // The sends share the loop with the returns because both have one entry per FX unit, but
        // they are addressed by the unit number itself.
        sPendingStrip& s = mFXSendsPending[x];
        const UBYTE send = static_cast<UBYTE>(x);
        if (s.mMute.Take() && mFXSendMixer)
            mFXSendMixer->MIDISetMainMute(send, s.mMute.mValue != 0);
        if (s.mGain.Take() && mFXSendMixer)
            mFXSendMixer->MIDISetMainGain(send, ValueToGainCode(s.mGain.mValue));
        for (int d = 0; d < kDCAs; ++d)
            if (s.mDCA[d].Take() && mFXSendMixer)
                mFXSendMixer->MIDISetDCAGroupAssign(static_cast<UBYTE>(d), send, s.mDCA[d].mValue != 0);
    }
}

// ---------------------------------------------------------------- selection

bool cStageBoxMIDIManager::UBYTEToChannelStripKey(UBYTE strip, sChannelStripKey& key) const
{
    using namespace StageBoxMIDIManagerLocal;
    const sMixerConfigurationSettings* config = Configuration();
    // Without a configuration both counts are 0, so no FX send can be resolved.
    const int mono = config ? config->mNumberOfMonoFXSends : 0;
    const int stereo = config ? config->mNumberOfStereoFXSends : 0;
    if (strip <= 15) {
        // Mono sends come first and stereo sends follow. With 2 mono and 4 stereo sends, strip 1
        // is mono send 1 and strip 3 is stereo send 1. A strip past the last send is refused.
        if (strip < mono)
            key = sChannelStripKey(eMonoFXSendChannelStrip, strip);
        else if (strip < mono + stereo)
            key = sChannelStripKey(eStereoFXSendChannelStrip, static_cast<UBYTE>(strip - mono));
        else
            return false;
        return true;
    }
    if (strip <= 23) {
        key = sChannelStripKey(eFXReturnChannelStrip, static_cast<UBYTE>(strip - kFXReturnOffset));
        return true;
    }
    if (strip <= 47) {
        key = sChannelStripKey(eDCAChannelStrip, static_cast<UBYTE>(strip - kDCAOffset));
        return true;
    }
    const int input = strip - kInputOffset;
    if (input >= 0 && input < kInputs) {
        key = sChannelStripKey(eInputChannelStrip, static_cast<UBYTE>(input));
        return true;
    }
    const int mix = strip - kMixOffset;
    // What kind of bus a mix number stands for depends on the configuration, so mixes cannot be
    // resolved without one. A number not in use comes back as eNoChannelStrip and is refused.
    if (config && mix >= 0 && mix < kMixes) {
        key = config->GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        return key.mType != eNoChannelStrip;
    }
    return false;
}

bool cStageBoxMIDIManager::ChannelStripKeyToUBYTE(sChannelStripKey key, UBYTE& strip) const
{
    using namespace StageBoxMIDIManagerLocal;
    const sMixerConfigurationSettings* config = Configuration();
    const int mono = config ? config->mNumberOfMonoFXSends : 0;
    const int stereo = config ? config->mNumberOfStereoFXSends : 0;
    int value = -1;
    switch (key.mType) {
    case eInputChannelStrip:
        value = key.mNumber + kInputOffset;
        break;
    case eMonoFXSendChannelStrip:
        // A send the configuration does not contain is refused, as its number would otherwise fall
        // on the strip of a stereo send.
        if (key.mNumber >= mono) {
            QZ_ERROR("Mono FX Send Channel %d does not exist", key.mNumber);
            return false;
        }
        value = key.mNumber;
        break;
    case eStereoFXSendChannelStrip:
        if (key.mNumber >= stereo) {
            QZ_ERROR("Stereo FX Send Channel %d does not exist", key.mNumber);
            return false;
        }
        // Stereo sends are numbered after the mono ones: with 2 mono sends, stereo send 1 gets
        // strip 3.
        value = mono + key.mNumber;
        break;
    case eFXReturnChannelStrip:
        value = key.mNumber + kFXReturnOffset;
        break;
    case eDCAChannelStrip:
        value = key.mNumber + kDCAOffset;
        break;
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMainChannelStrip:
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        // Checked before the mix number is asked for, so only existing buses get a strip byte.
        if (!config || !config->DoesMixChannelExist(key)) {
            QZ_ERROR("Mix Channel Type %d Number %d does not exist", key.mType, key.mNumber);
            return false;
        }
        value = kMixOffset + config->GetNumberOfMixChannel(key);
        break;
    default:
        return false;
    }
    // A MIDI data byte ends at 127: input 96 would need 128 and is refused. The output argument is
    // written only on success.
    if (value < 0 || value > 127)
        return false; // no strip byte for this channel
    strip = static_cast<UBYTE>(value);
    return true;
}

UBYTE cStageBoxMIDIManager::GetMixChannelNumber(sChannelStripKey key) const
{
    // Buses and FX sends are numbered by bus and matrices by mix channel, both taken from the
    // configuration. Without one, the channel's own number is used.
    const sMixerConfigurationSettings* config = Configuration();
    switch (key.mType) {
    case eMonoGroupChannelStrip:
    case eStereoGroupChannelStrip:
    case eMonoAuxChannelStrip:
    case eStereoAuxChannelStrip:
    case eMonoFXSendChannelStrip:
    case eStereoFXSendChannelStrip:
    case eMainChannelStrip:
        return config ? config->GetBusNumberForMix(key) : key.mNumber;
    case eMonoMatrixChannelStrip:
    case eStereoMatrixChannelStrip:
        return config ? config->GetNumberOfMixChannel(key) : key.mNumber;
    case eFXReturnChannelStrip:
        return static_cast<UBYTE>(key.mNumber * 2);
    default:
        return key.mNumber;
    }
}

void cStageBoxMIDIManager::SendMixSelectMessage(sChannelStripKey key)
{
    // The payload is type, number and mix channel number. For FX return 3 the last two bytes are 3
    // and 6.
    mOutMessage.SetLength(3);
    mOutMessage.SetDataBufferUBYTE(static_cast<UBYTE>(key.mType), 0);
    mOutMessage.SetDataBufferUBYTE(key.mNumber, 1);
    mOutMessage.SetDataBufferUBYTE(GetMixChannelNumber(key), 2);
    mOutMessage.mMethod = M_MIDI_MIX_SELECT;
    mOutMessage.mConnectionId = INVALID_CONNECTION;
    mOutMessage.mDestination = INVALID_HANDLE;
    mOutMessage.mSource = mHandle;
    InformOtherObjects(mOutMessage);
}

void cStageBoxMIDIManager::MixSelectChanged(const cQZNetMessage& message)
{
    const UBYTE type = message.GetDataBufferUBYTE(0);
    const UBYTE number = message.GetDataBufferUBYTE(1);
    // Stored without raising mSelectionChanged, so the tick does not announce a selection that
    // came from the network. A later key pressure for the same channel then counts as no change.
    mSelection = sChannelStripKey(static_cast<eChannelStripType>(type), number);
    const UBYTE channel = GetMIDIChannel();
    // Key 0 with pressure 0 tells the MIDI side that nothing is selected.
    if (type == eNoChannelStrip) {
        const UBYTE none[3] = {static_cast<UBYTE>(0xA0 | channel), 0, 0};
        SendMIDI(none, 3);
        return;
    }
    if (type > eDCAChannelStrip)
        return;
    UBYTE strip = 0;
    // A channel without a strip byte cannot be named in MIDI, so nothing is sent for it.
    if (!ChannelStripKeyToUBYTE(mSelection, strip))
        return;
    const UBYTE bytes[3] = {static_cast<UBYTE>(0xA0 | channel), strip, 1};
    SendMIDI(bytes, 3);
}

// ---------------------------------------------------------------- SysEx

bool cStageBoxMIDIManager::ResolveSysexStrip(UBYTE strip, sChannelStripKey& key) const
{
    using namespace StageBoxMIDIManagerLocal;
    // Tests the same offsets as ResolveStrip, but yields a channel key instead of a table entry.
    // Only the mix range needs the configuration; the other ranges resolve without it.
    const int input = strip - kInputOffset;
    if (input >= 0 && input < kInputs) {
        key = sChannelStripKey(eInputChannelStrip, static_cast<UBYTE>(input));
        return true;
    }
    const int mix = strip - kMixOffset;
    if (mix >= 0 && mix < kMixes) {
        const sMixerConfigurationSettings* config = Configuration();
        if (!config)
            return false;
        key = config->GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mix));
        return key.mType != eNoChannelStrip;
    }
    const int dca = strip - kDCAOffset;
    if (dca >= 0 && dca < kDCAs) {
        key = sChannelStripKey(eDCAChannelStrip, static_cast<UBYTE>(dca));
        return true;
    }
    const int fxReturn = strip - kFXReturnOffset;
    if (fxReturn >= 0 && fxReturn < kFXUnits) {
        key = sChannelStripKey(eFXReturnChannelStrip, static_cast<UBYTE>(fxReturn));
        return true;
    }
    // Reached after the other ranges have been ruled out. The strip byte is the send number
    // itself, as the offset of the FX sends is 0.
    if (strip < kFXUnits) {
        key = sChannelStripKey(eMonoFXSendChannelStrip, strip);
        return true;
    }
    return false;
}

void cStageBoxMIDIManager::SendSysexReply(UBYTE command, UBYTE strip, const UBYTE* data, UWORD length)
{
    // 11 header bytes, at most 15 data bytes and the closing 0xF7 make 27, which is exactly the
    // size of the buffer. The limit in the loop and this size must change together.
    UBYTE bytes[StageBoxMIDIManagerLocal::kSysexHeader + 16];
    UWORD n = 0;
    bytes[n++] = 0xF0;
    for (UBYTE id : kSysexId)
        bytes[n++] = id;
    bytes[n++] = 0x01;
    bytes[n++] = 0x00;
    bytes[n++] = GetMIDIChannel();
    bytes[n++] = command;
    bytes[n++] = strip;
    for (UWORD i = 0; i < length && i < 15; ++i)
        bytes[n++] = data[i];
    bytes[n++] = 0xF7;
    SendMIDI(bytes, n);
}

bool cStageBoxMIDIManager::ProcessSysex()
{
    using namespace StageBoxMIDIManagerLocal;
    const UBYTE* sysex = GetSysexBuffer();
    const UWORD length = GetSysexLength();
    // The shortest message has 12 bytes: the 11 of the header and the closing 0xF7. This test has
    // to come first, since the fixed positions read below rely on that length.
    if (length < kSysexHeader + 1 || sysex[0] != 0xF0 || sysex[length - 1] != 0xF7)
        return false;
    // Messages with other id bytes or for another MIDI channel are left alone. The two version
    // bytes at positions 6 and 7 are not compared.
    if (memcmp(sysex + 1, kSysexId, sizeof(kSysexId)) != 0 || sysex[8] != GetMIDIChannel())
        return false;
    const UBYTE command = sysex[9];
    const UBYTE strip = sysex[10];
    const UBYTE* data = sysex + kSysexHeader;
    // A colour command of 13 bytes leaves 13 - 11 - 1 = 1 data byte.
    const int dataLength = length - kSysexHeader - 1; // without the 0xF7
    sChannelStripKey key;
    switch (command) {
    case kSysexGetName: {
        if (!mAudioCore || !ResolveSysexStrip(strip, key))
            return false;
        const char* name = mAudioCore->GetChannelName(key.mType, key.mNumber);
        if (!name)
            return false;
        // The reply always carries 8 name bytes; a shorter name is followed by zeros.
        UBYTE reply[kNameLength] = {};
        for (int i = 0; i < kNameLength && name[i]; ++i)
            reply[i] = static_cast<UBYTE>(name[i]);
        SendSysexReply(kSysexNameReply, strip, reply, kNameLength);
        return true;
    }
    case kSysexSetName: {
        if (!mAudioCore || !ResolveSysexStrip(strip, key))
            return false;
        char name[kNameLength + 1] = {};
        // Longer names are cut to 8 bytes, and a message without data gives an empty name, which
        // IsValidString fills with spaces.
        const int count = dataLength < kNameLength ? (dataLength > 0 ? dataLength : 0) : kNameLength;
        memcpy(name, data, static_cast<size_t>(count));
        name[count] = '\0';
        // A name with a forbidden character is dropped and the old one stays, but the command
        // still counts as handled.
        if (!IsValidString(name))
            return true;
        mAudioCore->SetChannelName(key.mType, key.mNumber, name);
        return true;
    }
    case kSysexGetColour: {
        if (!mAudioCore || !ResolveSysexStrip(strip, key))
            return false;
        const UBYTE colour = mAudioCore->GetChannelColour(key.mType, key.mNumber);
        SendSysexReply(kSysexColourReply, strip, &colour, 1);
        return true;
    }
    case kSysexSetColour:
        // The data length is tested as well, because otherwise data[0] would be the closing 0xF7.
        if (!mAudioCore || dataLength < 1 || !ResolveSysexStrip(strip, key))
            return false;
        mAudioCore->SetChannelColour(key.mType, key.mNumber, data[0]);
        return true;
    case kSysexGetPad:
    case kSysexGetPhantom: {
        if (strip > 64)
            return false;
        // The answer is a constant 0; no pad or phantom state is read for it.
        const UBYTE state = 0;
        SendSysexReply(command == kSysexGetPad ? kSysexPadReply : kSysexPhantomReply, strip, &state, 1);
        return true;
    }
    default:
        return false;
    }
}

bool cStageBoxMIDIManager::IsValidString(char* name)
{
    using namespace StageBoxMIDIManagerLocal;
    // Works on the caller's buffer, which needs room for 9 characters: a short name is filled with
    // spaces to 8 and terminated, even if the check then fails. The name AB becomes AB and six
    // spaces.
    const size_t length = strnlen(name, kNameLength);
    for (size_t i = length; i < static_cast<size_t>(kNameLength); ++i)
        name[i] = ' ';
    name[kNameLength] = '\0';
    for (int i = 0; i < kNameLength; ++i) {
        const char c = name[i];
        // strchr also finds the terminating zero of its string, so a zero character is excluded
        // before the call.
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
                           (c != '\0' && strchr(kValidMarks, c) != nullptr);
        if (!valid) {
            QZ_ERROR("Error in MIDI string: String contains invalid character '%c'", c);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- the mixers' changes as MIDI

void cStageBoxMIDIManager::SendNote(UBYTE strip, bool on)
{
    // Two notes under one status byte: the first carries the state and the second, with velocity
    // 0, releases the key. Muting input 0 on channel 0 sends 90 20 7F 20 00. ProcessNoteOn ignores
    // velocity 0, so the release does not undo the state.
    const UBYTE bytes[5] = {static_cast<UBYTE>(0x90 | GetMIDIChannel()), strip, static_cast<UBYTE>(on ? 127 : 63),
                            strip, 0};
    SendMIDI(bytes, 5);
}

void cStageBoxMIDIManager::SendNRPN(UBYTE strip, UBYTE parameter, UBYTE value)
{
    // Three controllers under one status byte: 99 selects the strip, 98 the parameter and 6 sets
    // the value, in the order ProcessControlChange expects. Level 100 for input 4 on channel 0 is
    // B0 63 24 62 17 06 64.
    const UBYTE bytes[7] = {static_cast<UBYTE>(0xB0 | GetMIDIChannel()), 0x63, strip, 0x62, parameter, 0x06, value};
    SendMIDI(bytes, 7);
}

namespace StageBoxMIDIManagerLocal {
// The strip byte of channel n of a kind, or -1 when it has none.
inline int StripByte(int offset, int n) { return offset + n <= 127 ? offset + n : -1; }
} // namespace StageBoxMIDIManagerLocal

// Declares strip in the calling method and leaves that method when the channel has no strip byte,
// so it can stand only once per method and only in one returning void. The first argument must be
// the name of an offset constant in StageBoxMIDIManagerLocal.
#define STAGEBOX_MIDI_STRIP(offset, n)                                                                                 \
    const int strip = StageBoxMIDIManagerLocal::StripByte(StageBoxMIDIManagerLocal::offset, n);                       \
    if (strip < 0)                                                                                                     \
        return;

void cStageBoxMIDIManager::SendInputMute(UBYTE input, bool mute)
{
    // For the mute methods the strip is the channel number plus the offset of its kind: input 4 is
    // sent as note 36.
    STAGEBOX_MIDI_STRIP(kInputOffset, input)
    SendNote(static_cast<UBYTE>(strip), mute);
}
void cStageBoxMIDIManager::SendMixMute(UBYTE bus, bool mute)
{
    STAGEBOX_MIDI_STRIP(kMixOffset, bus)
    SendNote(static_cast<UBYTE>(strip), mute);
}
void cStageBoxMIDIManager::SendDCAMute(UBYTE dca, bool mute)
{
    STAGEBOX_MIDI_STRIP(kDCAOffset, dca)
    SendNote(static_cast<UBYTE>(strip), mute);
}
void cStageBoxMIDIManager::SendFXSendMute(UBYTE send, bool mute)
{
    STAGEBOX_MIDI_STRIP(kFXSendOffset, send)
    SendNote(static_cast<UBYTE>(strip), mute);
}
void cStageBoxMIDIManager::SendFXReturnMute(UBYTE fx, bool mute)
{
    STAGEBOX_MIDI_STRIP(kFXReturnOffset, fx)
    SendNote(static_cast<UBYTE>(strip), mute);
}

void cStageBoxMIDIManager::SendInputMainGain(UBYTE input, UWORD code)
{
    // The mixer's new gain replaces a MIDI value still waiting for the tick; without clearing it,
    // the next tick would set the older value again. The index test is needed because a valid
    // strip byte does not prove that the table has such an entry. The other gain, main switch and
    // send methods follow the same pattern.
    STAGEBOX_MIDI_STRIP(kInputOffset, input)
    if (input < kInputs)
        mInputs[input].mGain.mPending = false;
    // The 16-bit code is reduced to 7 bits, so neighbouring codes can give the same MIDI value:
    // 31844 and 31900 are both sent as 100.
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamLevel, GainCodeToValue(code));
}
void cStageBoxMIDIManager::SendMixMainGain(UBYTE bus, UWORD code)
{
    STAGEBOX_MIDI_STRIP(kMixOffset, bus)
    if (bus < kMixes)
        mMixesPending[bus].mGain.mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamLevel, GainCodeToValue(code));
}
void cStageBoxMIDIManager::SendDCAGain(UBYTE dca, UWORD code)
{
    STAGEBOX_MIDI_STRIP(kDCAOffset, dca)
    if (dca < kDCAs)
        mDCAsPending[dca].mGain.mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamLevel, GainCodeToValue(code));
}
void cStageBoxMIDIManager::SendFXSendGain(UBYTE send, UWORD code)
{
    STAGEBOX_MIDI_STRIP(kFXSendOffset, send)
    if (send < kFXUnits)
        mFXSendsPending[send].mGain.mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamLevel, GainCodeToValue(code));
}
void cStageBoxMIDIManager::SendFXReturnGain(UBYTE fx, UWORD code)
{
    // The parked entry is found by the FX unit number, not by the doubled input number used
    // towards the mixer.
    STAGEBOX_MIDI_STRIP(kFXReturnOffset, fx)
    if (fx < kFXUnits)
        mFXReturnsPending[fx].mGain.mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamLevel, GainCodeToValue(code));
}

void cStageBoxMIDIManager::SendInputMainOn(UBYTE input, bool on)
{
    STAGEBOX_MIDI_STRIP(kInputOffset, input)
    if (input < kInputs)
        mInputs[input].mMain.mPending = false;
    // 127 and 0 lie on either side of the threshold of 64 that NewParameterValueMSB uses for the
    // main switch.
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamMain, on ? 127 : 0);
}
void cStageBoxMIDIManager::SendMixMainOn(UBYTE bus, bool on)
{
    STAGEBOX_MIDI_STRIP(kMixOffset, bus)
    if (bus < kMixes)
        mMixesPending[bus].mMain.mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamMain, on ? 127 : 0);
}
void cStageBoxMIDIManager::SendFXReturnMainOn(UBYTE fx, bool on)
{
    STAGEBOX_MIDI_STRIP(kFXReturnOffset, fx)
    if (fx < kFXUnits)
        mFXReturnsPending[fx].mMain.mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamMain, on ? 127 : 0);
}

void cStageBoxMIDIManager::SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool assigned)
{
    // Packs group and action into one value, the counterpart of the kParamDCA case in
    // NewParameterValueMSB: DCA 2 is sent as 66 when assigned and as 2 when removed. The mask
    // keeps the group number clear of the 64 that marks an assignment.
    STAGEBOX_MIDI_STRIP(kInputOffset, input)
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamDCA,
             static_cast<UBYTE>((dca & 0x1F) + (assigned ? 64 : 0)));
}
void cStageBoxMIDIManager::SendMixDCAGroupAssign(UBYTE bus, UBYTE dca, bool assigned)
{
    STAGEBOX_MIDI_STRIP(kMixOffset, bus)
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamDCA,
             static_cast<UBYTE>((dca & 0x1F) + (assigned ? 64 : 0)));
}
void cStageBoxMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned)
{
    STAGEBOX_MIDI_STRIP(kFXSendOffset, send)
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamDCA,
             static_cast<UBYTE>((dca & 0x1F) + (assigned ? 64 : 0)));
}
void cStageBoxMIDIManager::SendFXReturnDCAGroupAssign(UBYTE fx, UBYTE dca, bool assigned)
{
    STAGEBOX_MIDI_STRIP(kFXReturnOffset, fx)
    SendNRPN(static_cast<UBYTE>(strip), StageBoxMIDIManagerLocal::kParamDCA,
             static_cast<UBYTE>((dca & 0x1F) + (assigned ? 64 : 0)));
}

void cStageBoxMIDIManager::SendInputSendGain(UBYTE input, UBYTE bus, UWORD code)
{
    // The strip byte names the source and the parameter names the bus: the send from input 4 to
    // bus 5 uses strip 36 and parameter 0x25. Both indexes are tested before the parked value is
    // cleared.
    STAGEBOX_MIDI_STRIP(kInputOffset, input)
    if (input < kInputs && bus < kMixes)
        mInputs[input].mSend[bus].mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), static_cast<UBYTE>(StageBoxMIDIManagerLocal::kParamSendFirst + (bus & 0x3F)),
             GainCodeToValue(code));
}
void cStageBoxMIDIManager::SendMixSendGain(UBYTE source, UBYTE destination, UWORD code)
{
    // Source and destination are both mixes here: the source gives the strip byte, the destination
    // the parameter number.
    STAGEBOX_MIDI_STRIP(kMixOffset, source)
    if (source < kMixes && destination < kMixes)
        mMixesPending[source].mSend[destination].mPending = false;
    SendNRPN(static_cast<UBYTE>(strip),
             static_cast<UBYTE>(StageBoxMIDIManagerLocal::kParamSendFirst + (destination & 0x3F)),
             GainCodeToValue(code));
}
void cStageBoxMIDIManager::SendFXReturnSendGain(UBYTE fx, UBYTE bus, UWORD code)
{
    // FX unit 3 uses strip 11, and only the parked value for this one bus is dropped; values for
    // its other buses still wait for the tick.
    STAGEBOX_MIDI_STRIP(kFXReturnOffset, fx)
    if (fx < kFXUnits && bus < kMixes)
        mFXReturnsPending[fx].mSend[bus].mPending = false;
    SendNRPN(static_cast<UBYTE>(strip), static_cast<UBYTE>(StageBoxMIDIManagerLocal::kParamSendFirst + (bus & 0x3F)),
             GainCodeToValue(code));
}

#undef STAGEBOX_MIDI_STRIP
