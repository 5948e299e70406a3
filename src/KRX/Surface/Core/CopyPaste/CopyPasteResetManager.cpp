/*
 * Carries out copy, paste and reset requests by turning each into a queue of commands, one per net
 * object, and working through them one at a time. A request is checked by AcceptRequest and
 * queued; ProcessCommand starts the front command, usually by seeking its object by name, and
 * ProcessEvent takes the outcome through a state table to the next action. The front command stays
 * queued until its step is over, since the actions read it. A copy leaves the statuses in mStore,
 * one slot per data type, and a later paste sends them out again. ActionTick drops a step that
 * gets no answer.
 */
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetHelpers.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace CopyPasteResetManagerDetail {
// The states are 0 idle, 1, 3 and 4 seeking the object to read, set or reset, 2 awaiting a status,
// and 5 and 6 beginning and ending a copy. mAction is a case number in ProcessEvent. A success in
// state 1 gives {2, 2}: go to state 2 and ask for the status.
struct sFSMEntry {
    UBYTE mNextState;
    UBYTE mAction;
};
// [state][event]; event 0 success, 1 failure.
constexpr sFSMEntry kFSM[7][2] = {
    {{0, 0}, {0, 0}},  {{2, 2}, {0, 1}}, {{0, 4}, {0, 3}}, {{0, 5}, {0, 6}},
    {{0, 7}, {0, 8}},  {{0, 9}, {0, 1}}, {{0, 10}, {0, 1}},
};
constexpr UWORD kZeroDecibels = 0x8000;
// These states depend on an answer from elsewhere and so can time out; 5 and 6 finish within the
// call that enters them.
bool IsWaitingState(UBYTE state) { return state >= 1 && state <= 4; }
} // namespace CopyPasteResetManagerDetail

cCopyPasteResetManager::cCopyPasteResetManager(cCopyPasteResetHelpers* helpers,
                                               cSurfaceApplicationServices* application)
    : cSeekObject(kObjectName, kNumberOfParameters, true, 0), mHelpers(helpers), mApplication(application)
{
}

cCopyPasteResetManager::~cCopyPasteResetManager() { Unregister(); }

// Finds and status requests are both answered by M_REPLY_OK or M_REPLY_FAIL, so the source tells
// them apart.
bool cCopyPasteResetManager::IsFindAnswer(const cQZNetMessage& message) const
{
    return message.mSource == REGISTRY_HANDLE && (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL);
}

void cCopyPasteResetManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_COPY: CopyMessage(message); return;
    case M_PASTE: PasteMessage(message); return;
    case M_RESET: ResetMessage(message); return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (IsFindAnswer(message)) {
            // Answers to finds given up by a time-out or a reset are not
            // taken for the step now outstanding.
            if (mStaleFinds > 0) {
                // One answer is dropped for each abandoned find: with a count of 1 the first
                // answer is discarded and the second goes to the present step.
                --mStaleFinds;
                return;
            }
            if (mState == 1 || mState == 3 || mState == 4)
                cSeekObject::EntrypointMessage(message);
            return;
        }
        // A status reply counts only from the object asked, while asked.
        if (mState == 2 && message.mConnectionId == mFoundConnection && message.mSource == mFoundHandle)
            ProcessEvent(message.mMethod == M_REPLY_OK ? 0 : 1, &message);
        return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

// A connection of 0xFFFF means the object was not found. Both values are kept because the send
// methods address the object by them and a status reply is matched against them.
void cCopyPasteResetManager::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mFoundConnection = connectionId;
    mFoundHandle = handle;
    ProcessEvent(connectionId == 0xFFFF ? 1 : 0, nullptr);
}

void cCopyPasteResetManager::ActionTick()
{
    if (!CopyPasteResetManagerDetail::IsWaitingState(mState) || mCommands.empty())
        return;
    // The count restarts when a find begins and again when a status is asked for, so each of the
    // two waits has the full time.
    if (++mWaitTicks < kTimeOutTicks)
        return;
    QZ_ERROR("Copy paste reset step timed out: %s", mCommands.front().mObjectName);
    // In state 2 the find has already been answered, so there is no late answer to skip.
    if (mState != 2 && mSeekPending) {
        mSeekPending = false;
        ++mStaleFinds;
    }
    mState = 0;
    // Only the command that timed out is dropped. A copy goes on to its end with that data type's
    // slot left empty, as the copy's beginning had cleared it.
    ProcessNextCommand();
}

// The message holds target, channel type and channel number, one byte each. On true, target and
// key are filled in and the request may be queued.
bool cCopyPasteResetManager::AcceptRequest(const cQZNetMessage& message, UBYTE task, UBYTE& target,
                                           sChannelStripKey& key)
{
    if (!message.RequireLength(3, mObjectName))
        return false;
    target = message.GetDataBufferUBYTE(0);
    key = sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2));
    const bool reset = task == eCPRTaskReset;
    const bool accepted = reset ? CopyPasteResetRules::IsResetAccepted(target, key.mType)
                                : CopyPasteResetRules::IsCopyOrPasteAccepted(target, key.mType);
    if (!accepted) {
        // 1, 3 and 5: copy, paste and reset refused.
        SendStatusMessage(UBYTE(2 * task - 1));
        return false;
    }
    // The metering repeater serves every channel: no channel to check.
    const bool checkChannel = !(reset && target == eCPRTargetMeteringBallistics);
    // A missing channel is only logged; unlike a refused target, it sends no status.
    if (checkChannel && !mHelpers->ChannelExists(key)) {
        QZ_ERROR("Requested channel does not exist. Type: %d Number: %d", key.mType, key.mNumber);
        return false;
    }
    // The key can change here, so callers must use it and not the bytes of the message.
    key = CopyPasteResetRules::AdjustChannel(*mHelpers, key);
    return true;
}

void cCopyPasteResetManager::CopyMessage(const cQZNetMessage& message)
{
    UBYTE target;
    sChannelStripKey key;
    if (!AcceptRequest(message, eCPRTaskCopy, target, key))
        return;
    // The store is cleared by a queued command and not at once, so a paste queued earlier still
    // finds the old data when its turn comes.
    AddCommand(eBeginCopy, target, key);
    // Only the left side is read, even for a stereo channel.
    AddCommandsForTarget(target, key, eGetStatus, false, CopyPasteResetRules::GetDataTypesForTarget(target, key));
    AddCommand(eEndCopy, target, key);
    AddCommand(eCopyComplete, target, key);
    // Noted when the copy is queued, not when it ends. A paste that arrives meanwhile is judged
    // against this copy, and its commands wait behind it in the queue.
    mCopiedTarget = target;
    mCopiedKey = key;
    StartProcessingCommands();
}

void cCopyPasteResetManager::PasteMessage(const cQZNetMessage& message)
{
    UBYTE target;
    sChannelStripKey key;
    if (!AcceptRequest(message, eCPRTaskPaste, target, key))
        return;
    tCopyPasteResetDataTypes list =
        CopyPasteResetRules::GetPasteableDataTypes(*mHelpers, target, key, mCopiedTarget, mCopiedKey);
    // Tested before permissions are applied: the refusal means that nothing copied fits this
    // channel. A list emptied by the next step still ends in a completion report.
    if (list.empty()) {
        SendStatusMessage(eCPRStatusPasteRefused);
        return;
    }
    CopyPasteResetRules::RemoveUnpermittedDataTypesFromList(mApplication, list, key);
    AddCommandsForTarget(target, key, eSetStatus, true, list);
    AddCommand(ePasteComplete, target, key);
    StartProcessingCommands();
}

void cCopyPasteResetManager::ResetMessage(const cQZNetMessage& message)
{
    UBYTE target;
    sChannelStripKey key;
    if (!AcceptRequest(message, eCPRTaskReset, target, key))
        return;
    // A reset needs no earlier copy, so the list comes from the target and channel alone.
    tCopyPasteResetDataTypes list = CopyPasteResetRules::GetDataTypesForTarget(target, key);
    CopyPasteResetRules::RemoveUnpermittedDataTypesFromList(mApplication, list, key);
    AddCommandsForTarget(target, key, eResetStatus, true, list);
    AddCommand(eResetComplete, target, key);
    StartProcessingCommands();
}

void cCopyPasteResetManager::AddCommand(eCommandType type, UBYTE target, const sChannelStripKey& key)
{
    sCopyPasteResetCommand command;
    command.mCommandType = type;
    command.mTarget = target;
    command.mKey = key;
    mCommands.push_back(command);
}

void cCopyPasteResetManager::AddCommandsForTarget(UBYTE target, const sChannelStripKey& key, eCommandType type,
                                                  bool rightSides, const tCopyPasteResetDataTypes& list)
{
    for (eCopyPasteResetDataType dataType : list) {
        sCopyPasteResetCommand command;
        command.mCommandType = type;
        command.mTarget = target;
        command.mDataType = dataType;
        command.mKey = key;
        // A data type without an object is skipped, and the rest of the list still goes ahead.
        if (!mHelpers->GetDataNetObjectName(dataType, key, false, command.mObjectName)) {
            QZ_ERROR("Could not get object name for target");
            continue;
        }
        mCommands.push_back(command);
        // Of the data types, preamp and trim are the two that get a second command for the right
        // side. It is left out when both sides give the same name, so one object is not written
        // twice.
        if (rightSides && (dataType == eCPRDataPreamp || dataType == eCPRDataTrim) && mHelpers->ChannelIsStereo(key)) {
            sCopyPasteResetCommand right = command;
            if (mHelpers->GetDataNetObjectName(dataType, key, true, right.mObjectName) &&
                std::strcmp(right.mObjectName, command.mObjectName) != 0)
                mCommands.push_back(right);
        }
    }
}

// While a step is under way the queue reaches the new commands by itself; starting here would run
// the front command a second time.
void cCopyPasteResetManager::StartProcessingCommands()
{
    if (mState == 0)
        ProcessCommand();
}

// The state and the count are set before the seek, so that the answer is judged in the new state
// however soon it comes.
void cCopyPasteResetManager::StartFind(UBYTE state)
{
    mState = state;
    mWaitTicks = 0;
    SeekObject(mCommands.front().mObjectName);
}

// Starts the front command. Completion reports need no answer, so the loop sends them one after
// another; the other known types return and let ProcessEvent carry the queue on.
void cCopyPasteResetManager::ProcessCommand()
{
    while (!mCommands.empty()) {
        const sCopyPasteResetCommand& head = mCommands.front();
        switch (head.mCommandType) {
        case eGetStatus: StartFind(1); return;
        case eSetStatus: StartFind(3); return;
        case eResetStatus: StartFind(4); return;
        case eBeginCopy:
            // Nothing is awaited, so success is raised at once. That call removes this command and
            // works on through the queue, hence the return.
            mState = 5;
            ProcessEvent(0, nullptr);
            return;
        case eEndCopy:
            mState = 6;
            ProcessEvent(0, nullptr);
            return;
        case eCopyComplete:
        case ePasteComplete:
        case eResetComplete:
            // The sum relies on the completion commands and the tasks being listed in the same
            // order: copy, paste, reset. The report must go out before the pop, because head
            // refers to the front command.
            SendStatusCompleteMessage(UBYTE(head.mCommandType - eCopyComplete + eCPRTaskCopy), head);
            mCommands.pop_front();
            continue;
        default: QZ_ERROR("Unknown command type: %d", head.mCommandType); return;
        }
    }
    mState = 0;
}

void cCopyPasteResetManager::ProcessNextCommand()
{
    if (!mCommands.empty())
        mCommands.pop_front();
    ProcessCommand();
}

// Event 0 is success and 1 failure. With an empty queue the event is ignored, since the actions
// read the front command.
void cCopyPasteResetManager::ProcessEvent(int event, const cQZNetMessage* message)
{
    if (mState >= 7 || event < 0 || event > 1 || mCommands.empty())
        return;
    const auto entry = CopyPasteResetManagerDetail::kFSM[mState][event];
    // Set before the action runs, as the action may start the next command, which sets a state of
    // its own.
    mState = entry.mNextState;
    const sCopyPasteResetCommand& head = mCommands.front();
    switch (entry.mAction) {
    case 0: break;
    case 1: QZ_ERROR("Failed to find object: %s", head.mObjectName); break;
    case 2:
        // The step is only half done: the command stays in front while the status is awaited, with
        // a fresh count, so this case returns without moving on.
        mWaitTicks = 0;
        SendGetStatus(head);
        return;
    case 3: QZ_ERROR("Failed to find object for get status: %s", head.mObjectName); break;
    case 4:
        if (message)
            StoreStatus(*message);
        break;
    // A set, like a reset, is not confirmed: the next command starts as soon as this message is
    // sent.
    case 5: SendSetStatus(head); break;
    case 6: QZ_ERROR("Failed to find object for set status: %s", head.mObjectName); break;
    case 7: SendResetStatus(head); break;
    case 8: QZ_ERROR("Failed to find object for reset status: %s", head.mObjectName); break;
    case 9: ClearCopyState(); break;
    case 10: break;
    default: QZ_ERROR("Unknown action: %d", entry.mAction); return;
    }
    // Failures come here too, so one missing object does not stop the rest of the queue.
    ProcessNextCommand();
}

// The first byte is the version and the rest the body: a reply of 5 bytes gives a version and 4
// bytes of body. An empty reply leaves the slot present but bare, which SendSetStatus will not
// send.
void cCopyPasteResetManager::StoreStatus(const cQZNetMessage& message)
{
    sStoredStatus& slot = mStore[mCommands.front().mDataType % eCPRNumberOfDataTypes];
    slot = sStoredStatus();
    slot.mPresent = true;
    if (message.GetLength() == 0)
        return;
    slot.mVersion = message.GetDataBufferUBYTE(0);
    slot.mBody.assign(message.GetDataBuffer() + 1, message.GetDataBuffer() + message.GetLength());
}

void cCopyPasteResetManager::SendGetStatus(const sCopyPasteResetCommand& command)
{
    const UBYTE channel[2] = {UBYTE(command.mKey.mType), command.mKey.mNumber};
    // The one mix assignments object serves every channel, so it has to be told which is meant;
    // other objects are asked without data.
    const bool mix = command.mDataType == eCPRDataMixAssignments;
    SendBytes(mFoundConnection, mFoundHandle, M_ALL_GET_CURRENT_STORE, channel, mix ? 2 : 0);
}

// Sends the version, then for mix assignments the type and number of the channel pasted to, then
// the stored body.
void cCopyPasteResetManager::SendSetStatus(const sCopyPasteResetCommand& command)
{
    const sStoredStatus& slot = mStore[command.mDataType % eCPRNumberOfDataTypes];
    if (!slot.mPresent || (slot.mVersion == 0 && slot.mBody.empty())) {
        QZ_ERROR("Trying to set status with no data");
        return;
    }
    std::vector<UBYTE> data;
    data.reserve(slot.mBody.size() + 3);
    data.push_back(slot.mVersion);
    if (command.mDataType == eCPRDataMixAssignments) {
        data.push_back(UBYTE(command.mKey.mType));
        data.push_back(command.mKey.mNumber);
    }
    data.insert(data.end(), slot.mBody.begin(), slot.mBody.end());
    // The length is sent as a UWORD, so a larger size would be cut by the cast.
    if (data.size() > 0xFFFF) {
        QZ_ERROR("Stored status too long for %s", command.mObjectName);
        return;
    }
    SendBytes(mFoundConnection, mFoundHandle, M_ALL_SET_CURRENT_STORE, data.data(), UWORD(data.size()));
}

void cCopyPasteResetManager::SendResetStatus(const sCopyPasteResetCommand& command)
{
    const UBYTE type = command.mDataType;
    UWORD bandParameter = 0;
    // A band gain is reset by writing that one parameter, leaving the rest of the EQ object alone.
    // The LF gain is 0x1006 and each later type adds one. Zero means that the type is not a band
    // gain.
    if (type >= eCPRDataPEQLFGain && type <= eCPRDataPEQHFGain)
        bandParameter = UWORD(0x1006 + type - eCPRDataPEQLFGain);
    else if (type >= eCPRDataFXPEQLFGain && type <= eCPRDataFXPEQHFGain)
        bandParameter = UWORD(0x1006 + type - eCPRDataFXPEQLFGain);
    if (bandParameter) {
        // High byte first: 0x80, then 0x00.
        const UBYTE gain[2] = {UBYTE(CopyPasteResetManagerDetail::kZeroDecibels >> 8),
                               UBYTE(CopyPasteResetManagerDetail::kZeroDecibels & 0xFF)};
        SendBytes(mFoundConnection, mFoundHandle, bandParameter, gain, 2);
        return;
    }
    // As with reading, only the mix assignments object needs to be told the channel.
    const UBYTE channel[2] = {UBYTE(command.mKey.mType), command.mKey.mNumber};
    SendBytes(mFoundConnection, mFoundHandle, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, channel,
              type == eCPRDataMixAssignments ? 2 : 0);
}

void cCopyPasteResetManager::SendStatusCompleteMessage(UBYTE task, const sCopyPasteResetCommand& command)
{
    const UBYTE report[4] = {task, command.mTarget, UBYTE(command.mKey.mType), command.mKey.mNumber};
    InformBytes(M_COMPLETE, report, 4);
}

void cCopyPasteResetManager::SendStatusMessage(UBYTE status) { InformBytes(M_STATUS, &status, 1); }

void cCopyPasteResetManager::ClearCopyState()
{
    // Clears mPresent as well, so a data type not read again counts as having no data.
    for (sStoredStatus& slot : mStore)
        slot = sStoredStatus();
}

void cCopyPasteResetManager::ResetStateMachine()
{
    // A find still outstanding will be answered; that answer belongs to no step.
    if (CopyPasteResetManagerDetail::IsWaitingState(mState) && mState != 2 && mSeekPending) {
        mSeekPending = false;
        ++mStaleFinds;
    }
    // Requests still queued are dropped without a completion report.
    mCommands.clear();
    ClearCopyState();
    mCopiedTarget = 0;
    mCopiedKey = sChannelStripKey();
    // mStaleFinds is deliberately left out of this clearing: answers to abandoned finds may still
    // come and must be counted off.
    mState = 0;
    mWaitTicks = 0;
}
