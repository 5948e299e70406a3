/*
 * Questions a stagebox step by step, checks that its type and firmware fit, then links to the
 * rack's parameters and keeps local copies of what they report. Replies enter through
 * EntrypointMessage and drive StateMachine, whose table names the next state and the action that
 * stores the answer and sends the next request; ActionTick repeats requests that stay unanswered.
 * A boot status of zero delays completion: the audio core must be reported created, then the links
 * are made, and the first mixer configuration to arrive ends the enquiry. The application is told
 * of completion, failure and later changes.
 */
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/ApplicationStageboxInterface.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>

namespace StageBoxDiscoveryLocal {
// The state is entered before the action runs, so an action may still replace it.
struct sTransition {
    UBYTE mNext;
    UBYTE mAction;
};
// The table also uses the even numbers 6 to 14, which have no name here. They stand in the FAIL
// column and do nothing: the state stays and ActionTick asks again later.
enum eAction : UBYTE {
    eActionNone = 0,
    eActionError = 1,
    eActionFindIdentity = 2,
    eActionStoreIdAskUnitType = 3,
    eActionAskUnitType = 4,
    eActionStoreUnitTypeAndCheck = 5,
    eActionStoreVersionAskName = 7,
    eActionStoreNameAskNetwork = 9,
    eActionStoreNetworkAskDSP = 11,
    eActionStoreDSPAskBootStatus = 13,
    eActionStoreBootStatusFinish = 15,
};
// [state][event]: OK reply, FAIL reply, retry timer.
constexpr sTransition kTransitions[cStageBoxDiscoveryObjectBase::eNumberOfStates][3] = {
    {{2, 3}, {1, 0}, {0, 1}},  {{1, 1}, {1, 1}, {0, 2}},  {{3, 5}, {2, 4}, {2, 1}},
    {{4, 7}, {3, 6}, {3, 1}},  {{5, 9}, {4, 8}, {4, 1}},  {{6, 11}, {5, 10}, {5, 1}},
    {{7, 13}, {6, 12}, {6, 1}}, {{8, 15}, {7, 14}, {7, 1}}, {{8, 1}, {8, 1}, {8, 1}},
};
// The first two are the start of a run of numbers, one per mix, to which the mix index is added
// when linking.
constexpr UWORD kChannelMapperTalkback = 4123;
constexpr UWORD kChannelMapperSigGen = 4192;
constexpr UWORD kIdentityMixerConfiguration = 4098;
constexpr UWORD kIdentityInputConfiguration = 4099;
constexpr UWORD kIdentityAudioCoreCreated = 4100;
} // namespace StageBoxDiscoveryLocal

// The first request goes out from here, which is why the retry count starts at 1. With a limit of
// 3 and no answer at all, the identity is asked for three times, at ticks 0, 125 and 250, and
// given up at tick 375.
cStageBoxDiscoveryObjectBase::cStageBoxDiscoveryObjectBase(const char* name, const char* host,
                                                           cApplicationStageboxInterface* application,
                                                           bool createChannelSelector, ULONG retryLimit)
    : cDiscoveryObjectBase(name, host, kIdentityName, kNumberOfParameters, true), mState(eFindingIdentity),
      mApplication(application), mRetryCountdown(kRetryTicks), mRetryCount(1), mConnectionCancelled(false),
      mFirmwareVersionOk(false), mTalkBackAssign{}, mSigGenAssign{}, mInitialEnquiryPending(true),
      mCreateChannelSelector(createChannelSelector), mChannelSelectorInstance(0), mSkipSceneCheck(false),
      mRetryLimit(retryLimit), mReplyWaitTicks(0)
{
    mDSPVersion[0] = '\0';
    FindNolbaBoxIdentification();
}

cStageBoxDiscoveryObjectBase::~cStageBoxDiscoveryObjectBase() = default;

// The state is closed before the application is called, so a tick that follows finds nothing left
// to do.
void cStageBoxDiscoveryObjectBase::GiveUp()
{
    mState = eDone;
    if (mApplication)
        mApplication->StageBoxConnectionTimeout();
}

void cStageBoxDiscoveryObjectBase::ActionTick()
{
    // After a refused identity the unit is left alone for a full countdown before the timer event
    // asks again. A cancelled connection is noticed here on the next tick; while a reply is
    // awaited it is noticed only when the wait runs out.
    if (mState == eIdentityNotFound) {
        if (mRetryCount >= mRetryLimit || mConnectionCancelled) {
            GiveUp();
            return;
        }
        if (--mRetryCountdown == 0) {
            mRetryCountdown = kRetryTicks;
            StateMachine(eEventTimer, nullptr);
            ++mRetryCount;
        }
        return;
    }
    // Once the boot status is stored this timer no longer runs; the wait for the audio core that
    // may follow is not limited by it.
    if (mState == eDone)
        return;
    // Waiting for a reply: a unit that stops answering is asked again every
    // 125 ticks and given up at the retry limit, never waited on for ever.
    if (++mReplyWaitTicks < kRetryTicks)
        return;
    mReplyWaitTicks = 0;
    if (mRetryCount >= mRetryLimit || mConnectionCancelled) {
        QZ_ERROR("%s: no reply in enquiry state %u, giving up", mObjectName, static_cast<unsigned>(mState));
        GiveUp();
        return;
    }
    // StateMachine clears the wait ticks on every event but not this count, so the limit covers
    // the repeats of all states together and not each question separately.
    ++mRetryCount;
    // The request is sent directly and the state stays. The timer event would not do: in the table
    // it repeats a request only for an identity not found and is an error in every other state.
    switch (mState) {
    case eFindingIdentity: FindNolbaBoxIdentification(); break;
    case eAskingUnitType: FindUnitType(); break;
    case eAskingVersion: FindVersionString(); break;
    case eAskingUnitName: FindUnitName(); break;
    case eAskingNetworkSettings: FindNetworkSettings(); break;
    case eAskingDSPVersion: FindDSPVersion(); break;
    case eAskingBootStatus: FindBootStatus(); break;
    default: break;
    }
}

void cStageBoxDiscoveryObjectBase::StateMachine(eEvent event, cQZNetMessage* message)
{
    // Both numbers index the table, so they are tested before the lookup.
    if (mState >= eNumberOfStates || event > eEventTimer) {
        QZ_ERROR("%s: state %u or event %u out of range", mObjectName, static_cast<unsigned>(mState),
                 static_cast<unsigned>(event));
        return;
    }
    const ULONG previous = mState;
    const StageBoxDiscoveryLocal::sTransition& transition = StageBoxDiscoveryLocal::kTransitions[mState][event];
    // The new state must be set before DoAction, because a failed firmware check or GiveUp sets
    // eDone inside it and would otherwise be overwritten. As an example, an OK reply in row 2
    // finds {3, 5}: state 3 is entered, then action 5 stores the unit type and checks the
    // firmware.
    mState = transition.mNext;
    mReplyWaitTicks = 0;
    if (!DoAction(transition.mAction, message)) {
        // A reply too short for its answer counts as a refusal.
        mState = previous;
        // The FAIL event is replayed from the state that asked. This goes only one level deep, as
        // no action in the FAIL column stores anything: none of them returns false or touches the
        // null message.
        StateMachine(eEventReplyFail, nullptr);
    }
}

// Returns false only when an answer could not be stored. Each storing case does so before it sends
// the next request, so a refused answer has asked for nothing further.
bool cStageBoxDiscoveryObjectBase::DoAction(UBYTE action, cQZNetMessage* message)
{
    using namespace StageBoxDiscoveryLocal;
    switch (action) {
    case eActionNone: break;
    case eActionError: QZ_ERROR("ACTION_ERROR"); break;
    case eActionFindIdentity: FindNolbaBoxIdentification(); break;
    case eActionAskUnitType:
        // A unit that refuses every time must not be asked without end.
        if (mRetryCount >= mRetryLimit) {
            QZ_ERROR("%s: the unit type was refused %u times, giving up", mObjectName, static_cast<unsigned>(mRetryCount));
            GiveUp();
            return true;
        }
        // A refusal is answered with a new request at once, without waiting for a tick, so the
        // tries are used up as fast as the unit refuses.
        ++mRetryCount;
        FindUnitType();
        break;
    case eActionStoreIdAskUnitType:
        if (!StoreNolbaBoxId(message))
            return false;
        FindUnitType();
        break;
    case eActionStoreUnitTypeAndCheck:
        if (!StoreUnitType(message))
            return false;
        CheckFirmwareVersion();
        break;
    case eActionStoreVersionAskName:
        if (!StoreVersionString(message))
            return false;
        FindUnitName();
        break;
    case eActionStoreNameAskNetwork:
        if (!StoreUnitName(message))
            return false;
        FindNetworkSettings();
        break;
    case eActionStoreNetworkAskDSP:
        if (!StoreNetworkSettings(message))
            return false;
        FindDSPVersion();
        break;
    case eActionStoreDSPAskBootStatus:
        if (!StoreDSPVersion(message))
            return false;
        FindBootStatus();
        break;
    case eActionStoreBootStatusFinish:
        if (!StoreBootStatus(message))
            return false;
        // A nonzero status completes the enquiry without making any links. With zero, only the
        // link that reports the audio core is made, and completion has to wait for the mixer
        // configuration.
        if (mBootStatus != 0)
            InitialEnquiryComplete();
        else
            CreateAssignmentsAfterStoreBootStatus();
        break;
    default:
        // The unnamed even actions of the table end here in silence; only a number beyond the
        // table's highest is logged.
        if (action > 15)
            QZ_ERROR("Unhandle action in Nolba identification object, %d", action);
        break;
    }
    return true;
}

// The table has already moved on to the version state when this runs. Both refusals therefore set
// eDone themselves, or ActionTick would go on asking a unit that was turned down.
void cStageBoxDiscoveryObjectBase::CheckFirmwareVersion()
{
    if (!UnitTypes::IsMixRack(mUnitType)) {
        QZ_ERROR("%s: unit type '%s' is not a mix rack", mObjectName, mUnitTypeString);
        mState = eDone;
        if (mApplication)
            mApplication->StageBoxUnitTypeInvalid();
        return;
    }
    // Accepts 1.3 with patch 0, or 1.3 with the letter X and any patch: 1.3.0 passes, 1.3.2 passes
    // only with the X, and 1.4.0 fails.
    const bool compatible =
        mVersionMajor == 1 && mVersionMinor == 3 && ((mVersionHasLetter && mVersionLetter == 'X') || mVersionPatch == 0);
    if (!compatible) {
        QZ_ERROR("%s: mix rack version %u.%u is not compatible ('%s')", mObjectName, mVersionMajor, mVersionMinor,
                 mUnitTypeString);
        mState = eDone;
        if (mApplication)
            mApplication->StageBoxVersionMissmatch();
        return;
    }
    mFirmwareVersionOk = true;
    FindVersionString();
}

void cStageBoxDiscoveryObjectBase::FindDSPVersion()
{
    SendIdentityRequest(M_REQUEST_DSP_VERSION);
}

// Takes the text up to its first zero or the length limit, whichever comes first, and adds its own
// terminator; the array therefore needs one byte more than kDSPVersionLength. An empty message
// gives an empty version and is no failure.
bool cStageBoxDiscoveryObjectBase::StoreDSPVersion(cQZNetMessage* message)
{
    const int length = std::min<int>(message->GetLength(), kDSPVersionLength);
    int i = 0;
    for (; i < length && message->GetDataBufferUBYTE(i) != 0; ++i)
        mDSPVersion[i] = static_cast<char>(message->GetDataBufferUBYTE(i));
    mDSPVersion[i] = '\0';
    return true;
}

// True means that a valid configuration differing from the stored one was taken over. False covers
// a short message, an invalid configuration and an unchanged one alike.
bool cStageBoxDiscoveryObjectBase::StoreMixerConfiguration(cQZNetMessage* message)
{
    const UWORD length = sMixerConfigurationSettings::GetQZNetMessageLength();
    if (!message->RequireLength(static_cast<UWORD>(length + 1), mObjectName))
        return false;
    sMixerConfigurationSettings received;
    received.UnpackQZNetMessage(*message, 0);
    // The flag travels in the byte behind the settings. It is kept before the comparison, so it is
    // up to date even when the configuration itself is the same.
    mSkipSceneCheck = message->GetDataBufferUBYTE(length) != 0;
    if (!received.IsValid()) {
        QZ_ERROR("%s: the mix rack sent an invalid mixer configuration", mObjectName);
        return false;
    }
    if (received == mMixerConfiguration)
        return false;
    mMixerConfiguration = received;
    return true;
}

// Unlike the mixer configuration this is not compared with the old one: each message that is long
// enough counts as new.
bool cStageBoxDiscoveryObjectBase::StoreInputStereoConfiguration(cQZNetMessage* message)
{
    if (!message->RequireLength(sInputConfigurationSettings::GetQZNetMessageLength(), mObjectName))
        return false;
    mInputConfiguration.UnpackQZNetMessage(*message, 0);
    return true;
}

// Packs the same layout that StoreMixerConfiguration reads, settings first and the flag behind
// them. The local copy is not changed here; it follows when the rack reports the configuration.
void cStageBoxDiscoveryObjectBase::SendMixerConfigurationSetMessage(const sMixerConfigurationSettings* settings,
                                                                    bool skipSceneCheck)
{
    const UWORD length = sMixerConfigurationSettings::GetQZNetMessageLength();
    cQZNetMessage message(static_cast<UWORD>(length + 1));
    settings->PackQZNetMessage(message, 0);
    message.SetDataBufferUBYTE(skipSceneCheck ? 1 : 0, length);
    SendIdentityRequest(M_SET_MIXER_CONFIGURATION, message.GetDataBuffer(), message.GetLength());
}

void cStageBoxDiscoveryObjectBase::SendInputConfigurationSetMessage(const sInputConfigurationSettings* settings)
{
    cQZNetMessage message(sInputConfigurationSettings::GetQZNetMessageLength());
    settings->PackQZNetMessage(message, 0);
    SendIdentityRequest(M_SET_INPUT_CONFIGURATION, message.GetDataBuffer(), message.GetLength());
}

void cStageBoxDiscoveryObjectBase::NewMixerConfiguration(bool changed)
{
    if (mApplication)
        mApplication->NewMixerConfiguration(mSkipSceneCheck, changed);
}

void cStageBoxDiscoveryObjectBase::NewInputConfiguration()
{
    if (mApplication)
        mApplication->NewInputConfiguration();
}

// Clearing the flag before the call means that configurations arriving from then on are passed to
// the application as news.
void cStageBoxDiscoveryObjectBase::InitialEnquiryComplete()
{
    // The enquiry completes once, whichever way it gets there.
    mInitialEnquiryPending = false;
    if (mApplication)
        mApplication->StageBoxInitialEnquiryComplete();
}

namespace StageBoxDiscoveryLocal {
// The message object is shared by all callers and reused, so every header field is set anew each
// time. The method number alone tells the receivers which mix is meant.
void InformFlag(cStageBoxDiscoveryObjectBase& object, cQZNetMessage& message, UWORD method, bool on)
{
    message.SetLength(1);
    message.SetDataBufferUBYTE(on ? 1 : 0, 0);
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = object.GetHandle();
    message.mMethod = method;
    object.InformOtherObjects(message);
}
} // namespace StageBoxDiscoveryLocal

// Stores the value and informs the linked objects even when it is the same as before; an index
// beyond the mixes is ignored.
void cStageBoxDiscoveryObjectBase::SetTalkBackAssign(UBYTE index, bool on)
{
    if (index >= kMixChannels)
        return;
    mTalkBackAssign[index] = on;
    StageBoxDiscoveryLocal::InformFlag(*this, mInformMessage, static_cast<UWORD>(M_TALKBACK_ASSIGN + index), on);
}

void cStageBoxDiscoveryObjectBase::SetSigGenAssign(UBYTE index, bool on)
{
    if (index >= kMixChannels)
        return;
    mSigGenAssign[index] = on;
    StageBoxDiscoveryLocal::InformFlag(*this, mInformMessage, static_cast<UWORD>(M_SIGGEN_ASSIGN + index), on);
}

// Clears the local copies only and informs nobody, unlike the two setters above.
void cStageBoxDiscoveryObjectBase::ClearMixAssignments()
{
    std::fill(std::begin(mTalkBackAssign), std::end(mTalkBackAssign), false);
    std::fill(std::begin(mSigGenAssign), std::end(mSigGenAssign), false);
}

// Counterpart of SetTalkBackAssign for a value that comes in by message: it is stored but not sent
// on, so it is not echoed over the link, which works both ways.
void cStageBoxDiscoveryObjectBase::StoreTalkBackAssignSettings(cQZNetMessage& message)
{
    const int index = message.mMethod - M_TALKBACK_ASSIGN;
    if (index < 0 || index >= kMixChannels || !message.RequireLength(1, mObjectName))
        return;
    mTalkBackAssign[index] = UBYTEToBool(message.GetDataBufferUBYTE(0));
}

void cStageBoxDiscoveryObjectBase::StoreSigGenAssignSettings(cQZNetMessage& message)
{
    // The subtraction is kept in an int, so a method below the base gives a negative index and is
    // caught.
    const int index = message.mMethod - M_SIGGEN_ASSIGN;
    if (index < 0 || index >= kMixChannels || !message.RequireLength(1, mObjectName))
        return;
    mSigGenAssign[index] = UBYTEToBool(message.GetDataBufferUBYTE(0));
}

// The number stays 0 until the rack's channel selector manager reports one, so 0 may also mean
// that none has arrived yet.
UBYTE cStageBoxDiscoveryObjectBase::GetChannelSelectorInstanceNumber() const
{
    if (!mCreateChannelSelector)
        QZ_ERROR("Getting instance nummber without asking for a chann el selector to be created");
    return mChannelSelectorInstance;
}

void cStageBoxDiscoveryObjectBase::SendSyncFSMessage()
{
    // Without an identity connection the request is dropped, not kept for later.
    if (mIdentityConnection != INVALID_CONNECTION)
        SendIdentityRequest(M_SYNC_FILE_SYSTEMS);
}

void cStageBoxDiscoveryObjectBase::LoadVirtualCorvexDevice(UBYTE type)
{
    if (mIdentityConnection != INVALID_CONNECTION)
        SendIdentityRequest(M_LOAD_VIRTUAL_CORVEX_DEVICE, &type, 1);
}

UBYTE cStageBoxDiscoveryObjectBase::GetNumberOfInputSockets() const
{
    switch (mUnitType) {
    case eUnitTypePalvikStagebox:
    case eUnitTypeSaldrinStagebox: return 32;
    case eUnitTypeQuorsenStagebox:
    case eUnitTypeTovrikStagebox: return 48;
    // Any other unit type, unknown ones included, counts as having 64.
    default: return 64;
    }
}

UBYTE cStageBoxDiscoveryObjectBase::GetNumberOfOutputSockets() const
{
    // Half the inputs: 32 give 16, 48 give 24 and 64 give 32.
    return static_cast<UBYTE>(GetNumberOfInputSockets() / 2);
}

// Links a parameter of a rack object to one of this object, whose number is the method that
// EntrypointMessage then receives. With bidirectional set, changes made here reach the rack too.
void cStageBoxDiscoveryObjectBase::LinkFromRack(const char* objectName, UWORD sourceParameter,
                                                UWORD destinationParameter, bool bidirectional)
{
    char source[sParameterLinkingCommand::kPathSize];
    snprintf(source, sizeof(source), "%s%s", mHostPrefix, objectName);
    CreateAssignmentsUtility(source, sourceParameter, mObjectName, destinationParameter, bidirectional, 0, 1);
}

// The remaining links have to wait until this parameter reports a nonzero value.
void cStageBoxDiscoveryObjectBase::CreateAssignmentsAfterStoreBootStatus()
{
    LinkFromRack(kIdentityName, StageBoxDiscoveryLocal::kIdentityAudioCoreCreated, M_AUDIO_CORE_CREATED, false);
}

// Runs for every nonzero report of the audio core, not just the first.
void cStageBoxDiscoveryObjectBase::CreateAssignmentsAfterAudioCoreCreated()
{
    using namespace StageBoxDiscoveryLocal;
    if (mCreateChannelSelector)
        LinkFromRack("Channel Selector Manager", PARAMETER_BASE, M_CHANNEL_SELECTOR_INSTANCE, false);
    LinkFromRack(kIdentityName, kIdentityInputConfiguration, M_INPUT_CONFIGURATION, false);
    // The first message over this link ends a pending enquiry.
    LinkFromRack(kIdentityName, kIdentityMixerConfiguration, M_MIXER_CONFIGURATION, false);
    // Each mix has its own pair of parameters: i = 1 links 4124 to M_TALKBACK_ASSIGN + 1.
    for (int i = 0; i < kMixChannels; ++i)
        LinkFromRack("Channel Mapper", static_cast<UWORD>(kChannelMapperTalkback + i),
                     static_cast<UWORD>(M_TALKBACK_ASSIGN + i), true);
    for (int i = 0; i < kMixChannels; ++i)
        LinkFromRack("Channel Mapper", static_cast<UWORD>(kChannelMapperSigGen + i),
                     static_cast<UWORD>(M_SIGGEN_ASSIGN + i), true);
    LinkFromRack("MIDI Manager", PARAMETER_BASE, M_MIDI_CHANNEL, true);
}

void cStageBoxDiscoveryObjectBase::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // A reply is not matched to its request; the current state alone decides how it is read.
    if (method == M_REPLY_OK || method == M_REPLY_FAIL) {
        StateMachine(method == M_REPLY_OK ? eEventReplyOK : eEventReplyFail, &message);
        return;
    }
    if (method == M_MIXER_CONFIGURATION) {
        // The length is tested here as well because StoreMixerConfiguration also returns false for
        // an unchanged configuration. Without this test a short message would pass for one and
        // could end the enquiry.
        if (!message.RequireLength(static_cast<UWORD>(sMixerConfigurationSettings::GetQZNetMessageLength() + 1),
                                   mObjectName))
            return;
        const bool changed = StoreMixerConfiguration(&message);
        // The first configuration only completes the enquiry, whether it changed anything or not;
        // the assignments are left as they are.
        if (mInitialEnquiryPending) {
            InitialEnquiryComplete();
        } else {
            // The rack's channel mapper drops every talkback and signal
            // generator assignment on a new configuration without reporting
            // each mix; forget our copies too, before the application hears of
            // it, or a show stored next brings back mixes nobody assigned.
            if (changed)
                ClearMixAssignments();
            NewMixerConfiguration(changed);
        }
        return;
    }
    if (method == M_INPUT_CONFIGURATION) {
        // While the enquiry is pending the settings are stored without a call; the application
        // hears of completion instead.
        if (StoreInputStereoConfiguration(&message) && !mInitialEnquiryPending)
            NewInputConfiguration();
        return;
    }
    if (method == M_AUDIO_CORE_CREATED) {
        // A zero says that the core does not exist yet; the links wait for a later message.
        if (message.RequireLength(1, mObjectName) && message.GetDataBufferUBYTE(0) != 0)
            CreateAssignmentsAfterAudioCoreCreated();
        return;
    }
    if (method >= M_TALKBACK_ASSIGN && method < M_TALKBACK_ASSIGN + kMixChannels) {
        StoreTalkBackAssignSettings(message);
        return;
    }
    if (method >= M_SIGGEN_ASSIGN && method < M_SIGGEN_ASSIGN + kMixChannels) {
        StoreSigGenAssignSettings(message);
        return;
    }
    if (method == M_CHANNEL_SELECTOR_INSTANCE) {
        if (message.RequireLength(1, mObjectName))
            mChannelSelectorInstance = message.GetDataBufferUBYTE(0);
        return;
    }
    cDiscoveryObjectBase::EntrypointMessage(message);
}
