/*
 * Stores the status of objects in scenes and sends it back to them on recall. Messages enter at
 * EntrypointMessage; those that depend on the current state become events, for which kFSM gives
 * the next state and an action. A store takes objects from a queue, seeks each by name, asks for
 * its status and appends the answer; a recall walks the stored records and seeks their objects.
 * Both use the one working header and body, so work that arrives meanwhile is queued or refused.
 * ActionTick ends waits that last too long.
 */
#include "KRX/KRXCommon/Scene/SceneManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneData.h"
#include "KRX/KRXCommon/Scene/SceneHeader.h"
#include "KRX/KRXCommon/Scene/SceneStorageManagerBase.h"
#include "KRX/KRXCommon/Scene/SceneText.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>
#include <cstring>

namespace SceneManagerTable {
// One cell of kFSM: the state entered before the action runs, and the case of RunAction to run. A
// single stored object goes like this: NEXT in state 0 runs action 12, which starts a seek and
// sets the seeking state itself; OK in state 1 gives {2, 2}, which asks for the status; OK in
// state 2 gives {0, 4}, which appends it and drains the queue.
struct sTransition {
    int mNextState;
    int mAction;
};
// Rows: states 0 to 6; columns: events FAIL, OK, ADD_OBJECT, REMOVE_OBJECTS,
// RECALL, NEXT, SYNC. Action 14 drops a store whose object refused its status.
const sTransition kFSM[7][7] = {
    {{0, 1}, {0, 1}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}},
    {{0, 10}, {2, 2}, {1, 3}, {1, 1}, {1, 1}, {1, 0}, {1, 1}},
    {{0, 14}, {0, 4}, {2, 3}, {2, 1}, {2, 1}, {2, 0}, {2, 1}},
    {{3, 11}, {3, 9}, {3, 1}, {3, 1}, {3, 1}, {4, 8}, {3, 1}},
    {{4, 11}, {4, 9}, {4, 1}, {4, 1}, {4, 1}, {0, 6}, {4, 1}},
    {{0, 1}, {5, 13}, {5, 3}, {5, 5}, {5, 1}, {0, 12}, {5, 13}},
    {{0, 1}, {6, 0}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}},
};
constexpr int kLastAction = 14;
} // namespace SceneManagerTable

void sAddObjectToSceneInfo::SetName(const char* name)
{
    // A null name becomes an empty one, and a name longer than the buffer is cut with its
    // terminating zero kept.
    std::snprintf(mName, sizeof(mName), "%s", name ? name : "");
}

cSceneManager::cSceneManager(const char* name, cSceneStorageManagerBase* storage, cSceneHeader& workingHeader,
                             cSceneData& workingData, cSceneHeader& uploadHeader, cSceneData& uploadData,
                             UWORD cacheSize)
    : cSeekObject(name, kNumberOfParameters, true, cacheSize), mStorage(storage), mWorkingHeader(workingHeader),
      mWorkingData(workingData), mUploadHeader(uploadHeader), mUploadData(uploadData)
{
    gCrossFadeTimeInFrames = 0;
}

cSceneManager::~cSceneManager()
{
    Unregister();
    mAddObjectQueue.clear();
    mRecallQueue.clear();
    mSyncQueue.clear();
}

std::string cSceneManager::MessageText(const cQZNetMessage& message, int offset, size_t maxBytes)
{
    if (offset >= message.GetLength())
        return std::string();
    // The bytes left in the message bound the read, so a text sent without a zero cannot run on:
    // offset 2 in a 10-byte message allows 8 bytes.
    return SceneText::Read(reinterpret_cast<const char*>(message.GetDataBuffer()) + offset,
                           static_cast<size_t>(message.GetLength() - offset), maxBytes);
}

// Addresses and sends mSystemMessage, which the Send methods share. The caller must set its length
// and payload just before, as they go out as they stand.
void cSceneManager::SendTo(UWORD connectionId, UWORD handle, UWORD method)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = method;
    SendSystemMessage();
}

void cSceneManager::SendReply(UWORD method, UWORD connectionId, UWORD handle)
{
    // 0xFFFF stands for no receiver. The store requester fields are set to it when a store ends,
    // so a later reply addressed through them stops here.
    if (connectionId == 0xFFFF || handle == 0xFFFF)
        return;
    mSystemMessage.SetLength(0);
    SendTo(connectionId, handle, method);
}

void cSceneManager::SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header)
{
    header.CreateQZNetMessage(mSystemMessage);
    SendTo(connectionId, handle, method);
}

// Sends the body as one message with its length, then as many pieces as it takes. The loop ends
// because CreateQZNetMessage moves position forward; an empty body sends the length message alone.
void cSceneManager::SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data)
{
    data.CreateLengthMessage(mSystemMessage);
    SendTo(connectionId, handle, method);
    ULONG position = 0;
    while (position < data.GetLength()) {
        data.CreateQZNetMessage(mSystemMessage, position);
        SendTo(connectionId, handle, method);
    }
}

void cSceneManager::InformOthersSceneNumber(UWORD method, UWORD scene)
{
    // A message of its own is used for notices, so filling it in does not overwrite a payload
    // being prepared in mSystemMessage.
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = mHandle;
    mInformMessage.mMethod = method;
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(scene, 0);
    InformOtherObjects(mInformMessage);
}

void cSceneManager::SendSceneRecallComplete()
{
    InformOthersSceneNumber(M_SCENE_RECALL_COMPLETE, mWorkingSceneNumber);
}

void cSceneManager::InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = mHandle;
    mInformMessage.mMethod = M_SCENE_ADD_OBJECT_QUEUE_SIZE;
    mInformMessage.SetLength(4);
    mInformMessage.SetDataBufferULONG(count, 0);
    InformOtherObjects(mInformMessage);
}

void cSceneManager::InformOthersSceneHeaderChanged(UWORD scene)
{
    // These two numbers are working copies and not scenes of the user's list, so their changes are
    // neither announced nor synchronised.
    if (scene == SceneNumbers::kUndo || scene == SceneNumbers::kCurrentSettings)
        return;
    InformOthersSceneNumber(M_SCENE_HEADER_CHANGED, scene);
    // A header that changes during a sync is not queued again; otherwise a sync could keep feeding
    // its own queue.
    if (mRemoteLinked && mState != SYNCING)
        AddSceneToSyncQueue(scene, eSyncSend);
}

void cSceneManager::ReadSceneHeader(UWORD scene, cSceneHeader& header)
{
    // The working copy may hold changes that are not saved yet, so for the scene in the buffer it
    // takes precedence over storage.
    if (scene == mWorkingSceneNumber)
        header = mWorkingHeader;
    else
        mStorage->LoadSceneHeader(scene, header);
}

void cSceneManager::CheckSyncQ()
{
    if (!IsIdle()) {
        QZ_ERROR("Checking Sync Q from non idle state");
        return;
    }
    if (!mSyncQueue.empty())
        ProcessEvent(EVENT_SYNC, nullptr);
}

void cSceneManager::CheckRecallAndSyncQ()
{
    CheckRecallQ();
    // CheckRecallQ may just have started a recall, so the state is tested again; a waiting recall
    // thus goes before a waiting sync.
    if (IsIdle() && !mSyncQueue.empty())
        ProcessEvent(EVENT_SYNC, nullptr);
}

// ---------------------------------------------------------------- messages

void cSceneManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_REPLY_OK:
        // The order of these tests decides who gets the answer: a running loopback test first,
        // then a pending seek, then the state machine. An answer meant for a seek would otherwise
        // count as an object's status.
        if (mLoopbackTestRunning) {
            SceneUpload(message);
        } else if (IsSeekPending()) {
            cSeekObject::EntrypointMessage(message);
        } else if (mState == GETTING_STATUS &&
                   (message.mSource != mFoundHandle || message.mConnectionId != mFoundConnection)) {
            // Only the object asked may answer: a late answer of another is not its status.
            QZ_ERROR("%s - reply from handle %d while waiting for %s", mObjectName, message.mSource,
                     mAddObjectQueue.empty() ? "" : mAddObjectQueue.front().mName);
        } else {
            // An accepted answer shows that the other side is alive, so the transfer timeout in
            // ActionTick starts again from zero.
            mTransferIdleTicks = 0;
            ProcessEvent(EVENT_OK, &message);
        }
        return;
    case M_REPLY_FAIL:
        if (IsSeekPending())
            cSeekObject::EntrypointMessage(message);
        else
            ProcessEvent(EVENT_FAIL, &message);
        return;
    case M_SCENE_ADD_OBJECT:
        // Two bytes of scene number and at least one byte of name.
        if (message.RequireLength(3, mObjectName))
            ProcessEvent(EVENT_ADD_OBJECT, &message);
        return;
    case M_SCENE_REMOVE_OBJECTS:
        if (message.RequireLength(3, mObjectName))
            ProcessEvent(EVENT_REMOVE_OBJECTS, &message);
        return;
    case M_SCENE_STORE:
        if (!message.RequireLength(2, mObjectName))
            return;
        // There is one pair of requester fields for a store, and they are filled in below.
        // Accepting a second store now would send the first one's answer to the wrong object.
        if (!IsIdle()) {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        mStoreRequesterConnection = message.mConnectionId;
        mStoreRequesterHandle = message.mSource;
        AddAllObjectsToScene(message.GetDataBufferUWORD(0));
        return;
    case M_SCENE_DELETE:
    case M_SCENE_SET_NAME:
    case M_SCENE_SET_DESCRIPTION:
    case M_SCENE_SET_LOCKED:
    case M_SCENE_SET_CROSS_FADE_TIME:
        HeaderEdit(message);
        return;
    case M_SCENE_GET_HEADER: {
        if (!message.RequireLength(2, mObjectName))
            return;
        cSceneHeader header;
        ReadSceneHeader(message.GetDataBufferUWORD(0), header);
        SendSceneHeader(message.mConnectionId, message.mSource, M_REPLY_OK, header);
        return;
    }
    case M_SCENE_DOWNLOAD:
        if (message.RequireLength(2, mObjectName))
            SceneDownload(message);
        return;
    case M_SCENE_UPLOAD_START:
        if (!message.RequireLength(2, mObjectName))
            return;
        // The current-settings upload goes straight into the working buffer,
        // which a store or recall in progress is using.
        if (message.GetDataBufferUWORD(0) == SceneNumbers::kCurrentSettings && !IsIdle()) {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        SceneUploadStart(message.GetDataBufferUWORD(0));
        return;
    case M_SCENE_UPLOAD:
        SceneUpload(message);
        return;
    case M_SCENE_COPY:
        if (message.RequireLength(2, mObjectName))
            CopyScene(message);
        return;
    case M_SCENE_PASTE:
        if (message.RequireLength(2, mObjectName))
            PasteScene(message);
        return;
    case M_SCENE_REMOVE_EMBEDDED_RECALL:
        if (message.RequireLength(4, mObjectName))
            RemoveEmbeddedSceneRecall(message);
        return;
    case M_SCENE_UNDO:
        Undo();
        return;
    case M_SCENE_LOOPBACK_TEST:
        SceneUploadDownloadLoopbackTest();
        return;
    case M_SCENE_FORGET_PREVIOUS:
        mPreviousRecalledScene = SceneNumbers::kNone;
        return;
    case M_SCENE_RECALL:
        if (message.RequireLength(2, mObjectName))
            Recall(message, false);
        return;
    case M_SCENE_EMBEDDED_RECALL:
        if (message.RequireLength(2, mObjectName))
            Recall(message, true);
        return;
    case M_SCENE_RECALL_COMPLETE:
        InformOtherObjects(message);
        return;
    case M_SCENE_HEADER_CHANGED:
        if (message.RequireLength(2, mObjectName))
            SceneHeaderChanged(message);
        return;
    case M_SCENE_LAST_RECALLED:
        if (!message.RequireLength(2, mObjectName))
            return;
        mLastRecalledScene = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

// Gives an object that has just linked up the current value at once, sent under the method it
// listens with. Recall and last-recalled listeners both get mLastRecalledScene; sources not
// handled here go to the base class.
void cSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    UWORD value;
    switch (sourceMethod) {
    case M_SCENE_RECALL:
    case M_SCENE_LAST_RECALLED: value = mLastRecalledScene; break;
    case M_SCENE_LAST_EMBEDDED_RECALLED: value = mEmbeddedRecallScene; break;
    default: cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(value, 0);
    SendTo(connectionId, handle, destinationMethod);
}

// Reports the queue length and watches for waits without an answer. A queue seen to be filled is
// reported on that tick, and later changes at most once in ten ticks: with 5 entries reported and
// 2 left ten ticks later, 2 is sent. The drop to zero is reported the same way, after which the
// next filling is again reported at once.
void cSceneManager::ActionTick()
{
    const ULONG size = static_cast<ULONG>(mAddObjectQueue.size());
    if (mReportedQueueSize != 0) {
        if (++mTickCount >= 10) {
            mTickCount = 0;
            if (size != mReportedQueueSize) {
                InformObjectsOfNumberOfObjectsInAddObjectQueue(size);
                mReportedQueueSize = size;
            }
        }
    } else if (size != 0) {
        InformObjectsOfNumberOfObjectsInAddObjectQueue(size);
        mReportedQueueSize = size;
        mTickCount = 0;
    }

    // An object that never answers would hold the queue, and the recalls and syncs waiting behind
    // it, for ever.
    if (mState == GETTING_STATUS) {
        if (++mStatusWaitTicks >= kStatusTimeoutTicks)
            StatusTimedOut();
    } else {
        mStatusWaitTicks = 0;
    }

    if (mState == SYNCING || mReceiving) {
        if (++mTransferIdleTicks >= kTransferTimeoutTicks)
            TransferTimedOut();
    } else {
        mTransferIdleTicks = 0;
    }
}

// Receives the result of a seek, whether for the remote scene manager or for an object of a store
// or recall. For an object, success becomes OK and anything else FAIL, so the current state
// decides what the result means.
void cSceneManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (mSeekingRemote) {
        mSeekingRemote = false;
        StoreRemoteSceneManagerHandle(connectionId, handle);
        return;
    }
    // Cleared before the event, because the event may start the next seek, which sets it again.
    mSeekingObject = false;
    if (handle != 0xFFFF && connectionId != 0xFFFF && name && name[0]) {
        // Kept before the event runs: its action sends to this handle, and EntrypointMessage
        // compares the source of the status answer with both values.
        mFoundConnection = connectionId;
        mFoundHandle = handle;
        ProcessEvent(EVENT_OK, nullptr);
    } else {
        ProcessEvent(EVENT_FAIL, nullptr);
    }
}

// ---------------------------------------------------------------- state machine

void cSceneManager::ProcessEvent(eEvent event, cQZNetMessage* message)
{
    if (event < EVENT_FAIL || event > EVENT_SYNC) {
        QZ_ERROR("Unknown Scene Manager Event");
        return;
    }
    const int oldState = mState;
    const SceneManagerTable::sTransition& entry = SceneManagerTable::kFSM[oldState][event];
    // The new state is set before the action runs, since actions raise further events that must be
    // looked up in the new row, and some, such as action 12, then set mState themselves.
    mState = entry.mNextState;
    RunAction(entry.mAction, oldState, event, message);
}

// By now mState holds the state entered, so oldState is what tells where the event was refused.
void cSceneManager::ErrorAction(int oldState, eEvent event)
{
    QZ_ERROR("cSceneManager Error - Cannot do this operation, mState: %d, Event:  %d, OldmState: %d", mState, event,
             oldState);
    SendReply(M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
}

void cSceneManager::RunAction(int action, int oldState, eEvent event, cQZNetMessage* message)
{
    switch (action) {
    case 0: break;
    case 1: ErrorAction(oldState, event); break;
    case 2: RequestHeadObject(); break;
    case 3:
        if (message)
            QueueObjectFromMessage(*message);
        break;
    case 4:
        // The OK of a found object comes without a message, so a missing one is skipped here; the
        // head still leaves the queue.
        if (message)
            AddStatusToScene(*message);
        DropHeadAndDrain();
        break;
    case 5:
        if (message) {
            RemoveObjectsFromMessage(*message);
            SendReply(M_REPLY_OK, message->mConnectionId, message->mSource);
        }
        break;
    case 6: CheckRecallAndSyncQ(); break;
    case 7:
        // When the preparation is finished at once, NEXT moves on to the records. Otherwise the
        // state stays, and the results of its seeks reach ContinuePreRecallWork through
        // GoOnWithRecall.
        mPreRecallBusy = DoPreRecallWork();
        if (!mPreRecallBusy)
            ProcessEvent(EVENT_NEXT, nullptr);
        break;
    case 8: SeekRecallRecord(); break;
    case 9: SetObjectStatus(); break;
    case 10: HeadObjectNotFound(); break;
    case 11: SkipRecallRecord(); break;
    case 12: CheckAddObjectsLinkedList(); break;
    case 13: SyncScenes(message); break;
    case 14: StoreFailed(); break;
    default:
        // Changing kLastAction stops the build here, as a reminder to extend this switch along
        // with the table.
        static_assert(SceneManagerTable::kLastAction == 14, "actions");
        QZ_ERROR("Unknown Scene Manager Action");
        break;
    }
}

// ---------------------------------------------------------------- store

void cSceneManager::AddAllObjectsToScene(UWORD scene)
{
    UpdatemScene(scene);
    if (mWorkingHeader.mLocked) {
        SendReply(M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
        mStoreRequesterConnection = mStoreRequesterHandle = 0xFFFF;
        return;
    }
    mStoringAll = true;
    RemoveAllButPreserveEmbeddedSceneRecalls(mWorkingData);
    // Set even before an object has answered, so that the emptied body is saved although no object
    // may be found.
    mDirty = true;
    sAddObjectToSceneInfo entry;
    entry.mRequesterConnection = mStoreRequesterConnection;
    entry.mRequesterHandle = mStoreRequesterHandle;
    entry.mScene = scene;
    entry.mFullStore = true;
    const size_t before = mAddObjectQueue.size();
    AddAllObjectsToSceneQueue(entry);
    // Marks what was just queued, from the old end of the queue on. CheckAddObjectsLinkedList
    // finds the end of the store by this mark, and StoreFailed uses it to pick out the entries to
    // drop.
    for (size_t i = before; i < mAddObjectQueue.size(); ++i)
        mAddObjectQueue[i].mFullStore = true;
    ProcessEvent(EVENT_NEXT, nullptr);
}

void cSceneManager::AddObjectToScene(sAddObjectToSceneInfo& entry, bool update)
{
    entry.mUpdate = update;
    mAddObjectQueue.push_back(entry);
    // When busy the entry simply waits, since the work in progress drains the queue as it ends. A
    // NEXT sent now would run an action of the wrong state.
    if (IsIdle())
        ProcessEvent(EVENT_NEXT, nullptr);
}

void cSceneManager::QueueObjectFromMessage(cQZNetMessage& message)
{
    sAddObjectToSceneInfo entry;
    entry.mRequesterConnection = message.mConnectionId;
    entry.mRequesterHandle = message.mSource;
    entry.mScene = message.GetDataBufferUWORD(0);
    // The name follows the two-byte scene number and is cut to 63 bytes.
    entry.SetName(MessageText(message, 2, 63).c_str());
    cSceneHeader header;
    ReadSceneHeader(entry.mScene, header);
    // Refused before queueing, so a locked scene or an empty name costs no seek and gets its
    // answer now.
    if (header.mLocked || entry.mName[0] == '\0') {
        SendReply(M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
        return;
    }
    AddObjectToScene(entry, false);
}

bool cSceneManager::FullStoreEntryQueued() const
{
    for (const auto& entry : mAddObjectQueue)
        if (entry.mFullStore)
            return true;
    return false;
}

// Goes on with the queue: seeks the object at its head, or, when the queue or a full store is
// done, saves the working buffer, answers the store and becomes idle. It runs after each head is
// dropped and on NEXT in the idle state, so it is the place where a store ends.
void cSceneManager::CheckAddObjectsLinkedList()
{
    // A full store ends with its own last object: entries queued behind it for
    // another scene must not take the working buffer while it still holds the
    // store (the scene to save, the undo state, the current settings to send).
    const bool storeDone = mStoringAll && !FullStoreEntryQueued();
    if (!mAddObjectQueue.empty() && !storeDone) {
        const sAddObjectToSceneInfo& head = mAddObjectQueue.front();
        UpdatemScene(head.mScene);
        // State and flag are set before the seek, so that a result delivered from within
        // SeekObject already finds the seeking state.
        mState = SEEKING_OBJECT;
        mSeekingObject = true;
        SeekObject(head.mName);
        return;
    }
    // Both are copied first, as the saving below may change the scene number and the store flag is
    // cleared before the last use.
    const bool storeEnded = mStoringAll;
    const UWORD scene = mWorkingSceneNumber;
    bool saved = true;
    if (mDirty) {
        // Neither of the two special numbers is saved by SavemScene: current settings are sent on,
        // and the undo state is copied to its own buffer.
        if (scene == SceneNumbers::kCurrentSettings) {
            SendCurrentSettings();
            mDirty = false;
        } else if (scene == SceneNumbers::kUndo) {
            CopymSceneToUndoScene();
            mDirty = false;
        } else {
            saved = SavemScene();
            mDirty = false;
            // The file kept is the old scene, or none: headers and fetches
            // must read it, not the copy the disk refused.
            if (!saved)
                mWorkingSceneNumber = SceneNumbers::kNone;
        }
    }
    if (storeEnded) {
        mStoringAll = false;
        if (scene != SceneNumbers::kUndo && scene != SceneNumbers::kCurrentSettings) {
            // The store is answered once its file is safely written.
            SendReply(saved ? M_REPLY_OK : M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
            InformOthersSceneHeaderChanged(scene);
        }
        mStoreRequesterConnection = mStoreRequesterHandle = 0xFFFF;
    }
    // Entries can be left here only behind a finished store. Its flag is now cleared, so the call
    // below takes the seeking branch and does not come back to this point.
    if (!mAddObjectQueue.empty()) {
        // The entries queued behind the store.
        CheckAddObjectsLinkedList();
        return;
    }
    // Idle must be set before the queues are looked at, since SceneRecall would otherwise put the
    // waiting recall back into its queue.
    mState = IDLE;
    CheckRecallAndSyncQ();
}

// Asks the object just found for its status with an empty message; the answer arrives as OK and
// runs AddStatusToScene. An update entry first sends the object its stored record instead, and
// that answer takes the same way.
void cSceneManager::RequestHeadObject()
{
    if (mAddObjectQueue.empty())
        return;
    if (mAddObjectQueue.front().mUpdate) {
        UpdateObjectStatus();
        return;
    }
    mSystemMessage.SetLength(0);
    SendTo(LOCAL_CONNECTION, mFoundHandle, M_ALL_GET_CURRENT_STORE);
}

void cSceneManager::UpdateObjectStatus()
{
    const sAddObjectToSceneInfo& head = mAddObjectQueue.front();
    // The record has to come from the entry's own scene, so the buffer is switched if it holds
    // another.
    if (head.mScene != mWorkingSceneNumber)
        UpdatemScene(head.mScene);
    sSceneRecord record;
    if (!mWorkingData.FindRecord(head.mName, record)) {
        QZ_ERROR("Partial Scene Update Failed for Object %s", head.mName);
        // Nothing was asked of the object, so no answer will come: go on as
        // for an object that is not there.
        mState = IDLE;
        HeadObjectNotFound();
        return;
    }
    mSystemMessage.SetData(record.mStatus, record.mStatusLength);
    SendTo(LOCAL_CONNECTION, mFoundHandle, M_ALL_UPDATE_CURRENT_STORE);
}

// Appends the answer of the object at the head to the working body and brings the header up to
// date. The head stays in the queue; DropHeadAndDrain removes it afterwards, whether or not the
// record fitted.
void cSceneManager::AddStatusToScene(const cQZNetMessage& reply)
{
    if (mAddObjectQueue.empty())
        return;
    // A copy, so that the entry stays valid whatever the calls below do to the queue.
    const sAddObjectToSceneInfo entry = mAddObjectQueue.front();
    const bool embedded = std::strcmp(entry.mName, kEmbeddedSceneRecall) == 0;
    // A single add replaces the object's old record. In a full store the old records are already
    // gone, and embedded recalls may occur several times under the same name, so they are added
    // without removing the others.
    if (!mStoringAll && !embedded)
        RemoveObjectFromScene(entry.mName);
    // Name, its zero and the status, used for the log: a 5-letter name with 10 status bytes counts
    // 16.
    const ULONG recordLength = static_cast<ULONG>(std::strlen(entry.mName)) + 1 + reply.GetLength();
    const cSceneData::eAppendResult result =
        mWorkingData.AppendRecord(entry.mName, reply.GetDataBuffer(), reply.GetLength());
    const bool partOfStore = mStoringAll && entry.mRequesterConnection == mStoreRequesterConnection &&
                             entry.mRequesterHandle == mStoreRequesterHandle;
    if (result != cSceneData::eAppended) {
        if (result == cSceneData::eTooLongForRecord)
            QZ_ERROR("Scene record too long for Object %s: %u bytes", entry.mName, recordLength);
        else if (result == cSceneData::eBodyFull)
            QZ_ERROR("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %u", mWorkingSceneNumber,
                     mWorkingData.GetLength() + recordLength + 2);
        // A single add is answered, so its sender does not wait for ever.
        if (!partOfStore)
            SendReply(M_REPLY_FAIL, entry.mRequesterConnection, entry.mRequesterHandle);
        return;
    }
    mDirty = true;
    bool changed = false;
    if (mWorkingHeader.mName.empty()) {
        // Scene numbers count from 0 but are shown from 1, so scene 0 is named "Scene 1".
        mWorkingHeader.mName = "Scene " + std::to_string(static_cast<int>(mWorkingSceneNumber) + 1);
        changed = true;
    } else if (!mWorkingHeader.mHasData) {
        changed = true;
    }
    mWorkingHeader.mHasData = true;
    if (embedded) {
        if (!mWorkingHeader.mHasEmbeddedRecalls)
            changed = true;
        mWorkingHeader.mHasEmbeddedRecalls = true;
    }
    // A full store is answered and announced once, at its end, and not for each object.
    if (partOfStore)
        return;
    if (changed)
        InformOthersSceneHeaderChanged(mWorkingSceneNumber);
    SendReply(M_REPLY_OK, entry.mRequesterConnection, entry.mRequesterHandle);
}

void cSceneManager::DropHeadAndDrain()
{
    if (!mAddObjectQueue.empty())
        mAddObjectQueue.pop_front();
    CheckAddObjectsLinkedList();
}

// Gives up on the object at the head and goes on with the next. A missing object does not end a
// full store and is just logged, while a single add gets a failure reply, because its sender waits
// for that one answer.
void cSceneManager::HeadObjectNotFound()
{
    if (!mAddObjectQueue.empty()) {
        const sAddObjectToSceneInfo& head = mAddObjectQueue.front();
        if (mStoringAll && head.mFullStore)
            QZ_ERROR("Object could not be found - %s", head.mName);
        else
            SendReply(M_REPLY_FAIL, head.mRequesterConnection, head.mRequesterHandle);
    }
    DropHeadAndDrain();
}

void cSceneManager::StatusTimedOut()
{
    mStatusWaitTicks = 0;
    QZ_ERROR("%s - no status from %s", mObjectName, mAddObjectQueue.empty() ? "" : mAddObjectQueue.front().mName);
    // No event brought us here, so the table has not changed the state; it is set by hand as a
    // failed seek would leave it.
    mState = IDLE;
    HeadObjectNotFound();
}

// Runs when an object refuses to give its status. Unlike an object that is not found, this ends a
// full store as a whole; for a single add only that entry fails.
void cSceneManager::StoreFailed()
{
    QZ_ERROR("cSceneManager Error - Cannot do this operation, mState: %d, Event:  %d, OldmState: %d", mState,
             EVENT_FAIL, GETTING_STATUS);
    if (!mAddObjectQueue.empty() && mAddObjectQueue.front().mFullStore && mStoringAll) {
        // The whole store is dropped: its remaining objects leave the queue and
        // the working buffer goes back to what is stored.
        SendReply(M_REPLY_FAIL, mStoreRequesterConnection, mStoreRequesterHandle);
        // Single adds queued around the store are kept in their order and are carried on with
        // below.
        std::deque<sAddObjectToSceneInfo> rest;
        for (const auto& entry : mAddObjectQueue)
            if (!entry.mFullStore)
                rest.push_back(entry);
        mAddObjectQueue.swap(rest);
        mStoringAll = false;
        // Without this the half-filled body would be saved over the scene. Setting the number to
        // none then keeps later header reads from taking the buffer for that scene.
        mDirty = false;
        mWorkingSceneNumber = SceneNumbers::kNone;
        mStoreRequesterConnection = mStoreRequesterHandle = 0xFFFF;
        CheckAddObjectsLinkedList();
        return;
    }
    if (!mAddObjectQueue.empty()) {
        const sAddObjectToSceneInfo& head = mAddObjectQueue.front();
        SendReply(M_REPLY_FAIL, head.mRequesterConnection, head.mRequesterHandle);
    }
    DropHeadAndDrain();
}

// ---------------------------------------------------------------- removal

void cSceneManager::RemoveObjectsFromMessage(cQZNetMessage& message)
{
    int offset = 0;
    const int length = message.GetLength();
    while (offset + 2 < length) {
        const UWORD scene = message.GetDataBufferUWORD(offset);
        const std::string name = MessageText(message, offset + 2, 63);
        const void* zero = std::memchr(message.GetDataBuffer() + offset + 2, 0, static_cast<size_t>(length - offset - 2));
        // The step follows the zero and not the length of the name read, which is cut to 63 bytes.
        // A last name without a zero ends the loop.
        offset = zero ? static_cast<int>(static_cast<const UBYTE*>(zero) - message.GetDataBuffer()) + 1 : length;
        // RemoveObjectFromScene works on the buffer, so the scene must be loaded first.
        UpdatemScene(scene);
        RemoveObjectFromScene(name.c_str());
    }
}

// Removes the records of this name from the working body; a name that is not there changes
// nothing. A scene left without records is deleted from storage, not kept as an empty one.
void cSceneManager::RemoveObjectFromScene(const char* name)
{
    if (mWorkingData.RemoveRecords(name) == 0)
        return;
    // Saved when the buffer next changes scene, like any other change.
    mDirty = true;
    if (mWorkingData.GetLength() == 0) {
        // Taken before the reset, so the delete and the notice name the right scene whatever the
        // reset does to the number.
        const UWORD scene = mWorkingSceneNumber;
        ResetmScene();
        mDirty = false;
        mStorage->DeleteScene(scene);
        InformOthersSceneHeaderChanged(scene);
    }
}

// A full store asks the objects for their status, but embedded recalls belong to the scene itself
// and would be lost if the whole body were cleared.
void cSceneManager::RemoveAllButPreserveEmbeddedSceneRecalls(cSceneData& data)
{
    data.KeepOnlyRecords(kEmbeddedSceneRecall);
}

void cSceneManager::RemoveEmbeddedSceneRecalls(cSceneHeader& header, cSceneData& data)
{
    data.RemoveRecords(kEmbeddedSceneRecall);
    header.mHasEmbeddedRecalls = false;
}

// Tells whether embedded recalls are left afterwards, not whether one was removed: it returns
// false for an index that does not exist and also when the last one has gone.
bool cSceneManager::RemoveEmbeddedSceneRecall(UWORD index, cSceneData& data)
{
    if (!data.RemoveNthRecord(kEmbeddedSceneRecall, index)) {
        QZ_ERROR("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = %d",
                 static_cast<int>(index) - data.CountRecords(kEmbeddedSceneRecall));
        return false;
    }
    return data.CountRecords(kEmbeddedSceneRecall) > 0;
}

// ---------------------------------------------------------------- recall

void cSceneManager::Recall(cQZNetMessage& message, bool embedded)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (embedded) {
        mEmbeddedRecallScene = scene;
        InformOthersSceneNumber(M_SCENE_LAST_EMBEDDED_RECALLED, scene);
        SceneRecall(scene);
        InformOtherObjects(message);
        return;
    }
    mRecallReportDue = true;
    if (scene != SceneNumbers::kCurrentSettings) {
        // Stores the present state for undo before the recall changes it. While that store waits
        // for its objects the manager is busy, so SceneRecall below queues the scene, and
        // CheckRecallQ starts it when the store ends.
        if (IsIdle())
            AddAllObjectsToScene(SceneNumbers::kUndo);
        // The old value must be saved before it is replaced: after recalling 3 and then 7, the
        // previous scene is 3, and Undo reports 3 as last recalled.
        mPreviousRecalledScene = mLastRecalledScene;
        mLastRecalledScene = scene;
        InformOthersSceneNumber(M_SCENE_LAST_RECALLED, scene);
    }
    SceneRecall(scene);
    InformOtherObjects(message);
}

void cSceneManager::Undo()
{
    SceneRecall(SceneNumbers::kUndo);
    mLastRecalledScene = mPreviousRecalledScene;
    InformOthersSceneNumber(M_SCENE_LAST_RECALLED, mLastRecalledScene);
}

// Starts a recall when idle and otherwise queues it. The scene is loaded into the working buffer,
// which the walk over its records then reads until the end.
void cSceneManager::SceneRecall(UWORD scene)
{
    if (!IsIdle()) {
        mRecallQueue.push_back(scene);
        return;
    }
    if (scene != SceneNumbers::kCurrentSettings)
        QZ_EVENT("Scene Recall: %d", static_cast<int>(scene) + 1);
    UpdatemScene(scene);
    if (mWorkingData.GetLength() == 0) {
        // Reported here and now: the report a recall left due must not come
        // again when a later store ends.
        mRecallReportDue = false;
        SendSceneRecallComplete();
        return;
    }
    SetRecallFilters();
    // The walk starts from this position as soon as the event runs, so it must be reset first.
    mRecallPosition = 0;
    // A time of 256 gives 50 frames and 384 gives 75. The product is taken in ULONG because 65535
    // * 50 does not fit in 16 bits; the largest result, 12799, does.
    gCrossFadeTimeInFrames = static_cast<UWORD>((static_cast<ULONG>(mWorkingHeader.mCrossFadeTime) * 50) / 256);
    ProcessEvent(EVENT_RECALL, nullptr);
}

void cSceneManager::CheckRecallQ()
{
    if (!mRecallQueue.empty()) {
        const UWORD scene = mRecallQueue.front();
        mRecallQueue.pop_front();
        SceneRecall(scene);
        return;
    }
    // Reached with an empty queue, so a recall that had to wait behind its undo store is not
    // reported when that store ends but after its own records.
    if (mRecallReportDue) {
        mRecallReportDue = false;
        SendSceneRecallComplete();
    }
}

// Seeks the object of the record at mRecallPosition; the result comes back through FoundObject. At
// the end of the body, NEXT finishes the recall instead.
void cSceneManager::SeekRecallRecord()
{
    sSceneRecord record;
    if (mRecallPosition >= mWorkingData.GetLength()) {
        ProcessEvent(EVENT_NEXT, nullptr);
        return;
    }
    if (!mWorkingData.RecordAt(mRecallPosition, record)) {
        QZ_ERROR("Damaged scene record at %u in scene %d", mRecallPosition, mWorkingSceneNumber);
        // Without a readable record the start of the next one is unknown, so the walk ends here;
        // the records before it have already been sent.
        mRecallPosition = mWorkingData.GetLength();
        ProcessEvent(EVENT_NEXT, nullptr);
        return;
    }
    // Copied into a member, so that the name outlives this call and its local record while the
    // seek goes on.
    std::snprintf(mSoughtObjectName, sizeof(mSoughtObjectName), "%s", record.mName);
    mSeekingObject = true;
    SeekObject(mSoughtObjectName);
}

// Sends the stored status to the object just found, then steps to the next record without waiting
// for an answer. The position has not moved since the seek, so the record read here is the one
// whose object was sought.
void cSceneManager::SetObjectStatus()
{
    sSceneRecord record;
    if (mWorkingData.RecordAt(mRecallPosition, record)) {
        mSystemMessage.SetData(record.mStatus, record.mStatusLength);
        // Current settings use the plain method; stored scenes use the one that respects an
        // object's safe setting.
        SendTo(LOCAL_CONNECTION, mFoundHandle,
               mWorkingSceneNumber == SceneNumbers::kCurrentSettings ? M_ALL_SET_CURRENT_STORE
                                                                       : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
        mRecallPosition = record.NextOffset();
    } else {
        mRecallPosition = mWorkingData.GetLength();
    }
    GoOnWithRecall();
}

void cSceneManager::SkipRecallRecord()
{
    sSceneRecord record;
    // An object that is not found costs just its own record. One that cannot be read moves the
    // position to the end, which finishes the recall.
    mRecallPosition = mWorkingData.RecordAt(mRecallPosition, record) ? record.NextOffset() : mWorkingData.GetLength();
    GoOnWithRecall();
}

// Hands control back to whoever started the seek. While the preparation is busy, that is
// ContinuePreRecallWork; otherwise the next record is sought, so a recall advances by one seek
// result at a time.
void cSceneManager::GoOnWithRecall()
{
    if (mPreRecallBusy) {
        ContinuePreRecallWork();
        return;
    }
    if (mState != RECALLING)
        return;
    SeekRecallRecord();
}

// ---------------------------------------------------------------- header edits

void cSceneManager::HeaderEdit(cQZNetMessage& message)
{
    // Every edit starts with a two-byte scene number; the lock adds one byte and the cross-fade
    // time two.
    if (!message.RequireLength(message.mMethod == M_SCENE_SET_CROSS_FADE_TIME ? 4 : message.mMethod == M_SCENE_SET_LOCKED ? 3 : 2,
                               mObjectName))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    cSceneHeader header;
    const UWORD connection = message.mConnectionId;
    const UWORD source = message.mSource;
    switch (message.mMethod) {
    case M_SCENE_DELETE:
        ReadSceneHeader(scene, header);
        if (header.mLocked) {
            SendReply(M_REPLY_FAIL, connection, source);
            return;
        }
        SendReply(M_REPLY_OK, connection, source);
        SceneDelete(scene);
        break;
    case M_SCENE_SET_NAME:
    case M_SCENE_SET_DESCRIPTION: {
        const bool isName = message.mMethod == M_SCENE_SET_NAME;
        std::string text = MessageText(message, 2, isName ? cSceneHeader::kMaxNameLength
                                                          : cSceneHeader::kMaxDescriptionLength);
        ReadSceneHeader(scene, header);
        if (header.mLocked) {
            SendReply(M_REPLY_FAIL, connection, source);
            return;
        }
        const bool saved = isName ? SceneSetName(scene, text) : SceneSetDescription(scene, text);
        SendReply(saved ? M_REPLY_OK : M_REPLY_FAIL, connection, source);
        InformOthersSceneHeaderChanged(scene);
        break;
    }
    case M_SCENE_SET_LOCKED:
        // Any value other than zero locks the scene.
        SceneSetLocked(scene, message.GetDataBufferUBYTE(2) != 0);
        InformOthersSceneHeaderChanged(scene);
        break;
    case M_SCENE_SET_CROSS_FADE_TIME:
        SceneSetCrossFadeTime(scene, message.GetDataBufferUWORD(2));
        InformOthersSceneHeaderChanged(scene);
        break;
    default: return;
    }
    // The notices above may have queued this scene for the remote side. Refused edits return
    // earlier, as they have queued nothing.
    CheckSyncQ();
}

void cSceneManager::SceneDelete(UWORD scene)
{
    // If the buffer holds this scene, its unsaved changes must go as well; left marked as dirty,
    // they would be written later and bring the deleted scene back.
    if (scene == mWorkingSceneNumber) {
        ResetmScene();
        mDirty = false;
    }
    mStorage->DeleteScene(scene);
    InformOthersSceneHeaderChanged(scene);
}
