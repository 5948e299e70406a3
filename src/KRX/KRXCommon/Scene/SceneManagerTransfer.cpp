// The members of cSceneManager that move whole scenes: uploads in stages, the
// loopback test, and the synchronisation with a linked remote manager.
#include "KRX/KRXCommon/Scene/SceneManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Scene/SceneData.h"
#include "KRX/KRXCommon/Scene/SceneHeader.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <cstdio>

namespace SceneManagerTransferStage {
// The values are compared with mUploadStage; every stage from 3 up has no name here and carries a
// piece of the scene data.
constexpr UBYTE kHeader = 0;
constexpr UBYTE kFilters = 1;
constexpr UBYTE kLength = 2;
} // namespace SceneManagerTransferStage

// Arms the stage counter for a new transfer. A start that comes while another upload is under way
// begins again at the header stage.
void cSceneManager::SceneUploadStart(UWORD scene)
{
    mUploadSceneNumber = scene;
    mUploadStage = SceneManagerTransferStage::kHeader;
    mUploadPosition = 0;
    mReceiving = true;
    mTransferIdleTicks = 0;
    if (scene == SceneNumbers::kCurrentSettings)
        UpdatemScene(SceneNumbers::kCurrentSettings);
}

// The messages carry no stage number, so their order of arrival alone decides how each is read:
// header, filters, length, then data until the announced length is reached. A true result means
// the stage was accepted; a failed save at the end shows only in the reply.
bool cSceneManager::SceneUpload(cQZNetMessage& message)
{
    const UWORD replyConnection = message.mConnectionId;
    const UWORD replyHandle = message.mSource;
    if (!mReceiving) {
        QZ_ERROR("Scene upload stage without an upload in progress");
        SendReply(M_REPLY_FAIL, replyConnection, replyHandle);
        return false;
    }
    mTransferIdleTicks = 0;
    const bool currentSettings = mUploadSceneNumber == SceneNumbers::kCurrentSettings;
    cSceneData& data = currentSettings ? mWorkingData : mUploadData;
    const UBYTE stage = mUploadStage;
    // The count stops at 255. A long scene may need more data messages than a UBYTE can count, and
    // a wrap to 0 would read a data piece as a header.
    if (mUploadStage < 0xFF)
        ++mUploadStage;
    switch (stage) {
    case SceneManagerTransferStage::kHeader: {
        cSceneHeader& header = currentSettings ? mWorkingHeader : mUploadHeader;
        if (!header.UnpackQZNetMessage(message)) {
            RefuseUpload(replyConnection, replyHandle);
            return false;
        }
        // When the uploaded scene is the one being worked on, its header is taken over here, while
        // the data waits for FinishUpload.
        if (!currentSettings && mUploadSceneNumber == mWorkingSceneNumber)
            mWorkingHeader = mUploadHeader;
        mUploadPosition = 0;
        return true;
    }
    // Current settings take no filters, but the message still uses up its stage so that the length
    // is read from the right one.
    case SceneManagerTransferStage::kFilters:
        if (!currentSettings)
            ExtractSceneRecallFilters(message);
        return true;
    case SceneManagerTransferStage::kLength: {
        if (!message.RequireLength(4, mObjectName)) {
            RefuseUpload(replyConnection, replyHandle);
            return false;
        }
        const ULONG length = message.GetDataBufferULONG(0);
        // Checked before SetLength; a length equal to the capacity is still accepted.
        if (length > cSceneData::kCapacity) {
            QZ_ERROR("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %u", mUploadSceneNumber, length);
            RefuseUpload(replyConnection, replyHandle);
            return false;
        }
        data.SetLength(length);
        mUploadPosition = 0;
        // An empty scene has no data stage to follow, so nothing else would end the upload.
        if (length == 0)
            FinishUpload(replyConnection, replyHandle);
        return true;
    }
    default:
        if (!data.UnpackQZNetMessage(message, mUploadPosition)) {
            RefuseUpload(replyConnection, replyHandle);
            return false;
        }
        // Unpacking moves mUploadPosition on. With a length of 2500, pieces that leave it at 1000,
        // 2000 and 2500 are stages 3, 4 and 5, and the third one finishes the upload.
        if (mUploadPosition == data.GetLength())
            FinishUpload(replyConnection, replyHandle);
        return true;
    }
}

// Ends a complete upload. Clearing mReceiving also tells SyncScenes that the fetched scene is
// done; during a synchronisation no reply is sent.
void cSceneManager::FinishUpload(UWORD replyConnection, UWORD replyHandle)
{
    const UWORD scene = mUploadSceneNumber;
    bool saved = true;
    // Current settings were unpacked straight into the working buffers, so there is no upload
    // buffer to save.
    if (scene == SceneNumbers::kCurrentSettings) {
        mDirty = false;
    } else {
        saved = SavemUploadScene(scene);
        if (scene == mWorkingSceneNumber) {
            CopyUploadSceneToWorkingScene();
            mDirty = false;
        }
    }
    InformOthersSceneHeaderChanged(scene);
    // The loopback test's stages come from this manager itself: nobody to answer.
    if (mState != SYNCING && !mLoopbackTestRunning)
        SendReply(saved ? M_REPLY_OK : M_REPLY_FAIL, replyConnection, replyHandle);
    mLoopbackTestRunning = false;
    mReceiving = false;
    mUploadStage = 0;
}

void cSceneManager::RefuseUpload(UWORD replyConnection, UWORD replyHandle)
{
    if (mState != SYNCING)
        SendReply(M_REPLY_FAIL, replyConnection, replyHandle);
    // The stages wrote directly into the working data, which may now hold only part of a scene.
    if (mUploadSceneNumber == SceneNumbers::kCurrentSettings)
        mWorkingData.Reset();
    mUploadData.Reset();
    mUploadSceneNumber = SceneNumbers::kNone;
    mUploadStage = 0;
    mUploadPosition = 0;
    mReceiving = false;
    mLoopbackTestRunning = false;
}

// Asks this manager for its own scene 0 and receives it as scene 501, outside the user's range of
// 0 to 499. The start goes ahead of the download because a stage that finds mReceiving false is
// refused.
void cSceneManager::SceneUploadDownloadLoopbackTest()
{
    mLoopbackTestRunning = true;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(SceneNumbers::kLoopbackTest, 0);
    SendTo(LOCAL_CONNECTION, mHandle, M_SCENE_UPLOAD_START);
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(0, 0);
    SendTo(LOCAL_CONNECTION, mHandle, M_SCENE_DOWNLOAD);
}

// A path links a remote manager and needs an idle state; null unlinks it and is also accepted in
// the middle of a synchronisation, though not during a store or recall.
void cSceneManager::SetRemoteSceneManager(const char* path, bool localIsMaster)
{
    if (path) {
        if (!IsIdle()) {
            QZ_ERROR("%s - Not Idle %d", mObjectName, mState);
            return;
        }
        std::snprintf(mRemotePath, sizeof(mRemotePath), "%s", path);
        // All 500 scenes are queued before the remote is found; the master side sends them, the
        // other side fetches them. Nothing moves until StoreRemoteSceneManagerHandle raises
        // EVENT_SYNC.
        for (UWORD scene = 0; scene < SceneNumbers::kNumberOfScenes; ++scene)
            mSyncQueue.push_back({scene, localIsMaster ? eSyncSend : eSyncFetch});
        mSeekingRemote = true;
        SeekObject(mRemotePath);
        return;
    }
    if (!IsIdle() && mState != SYNCING) {
        QZ_ERROR("%s - Not Idle %d", mObjectName, mState);
        return;
    }
    mState = IDLE_REMOTE_CLEARED;
    mRemotePath[0] = '\0';
    mRemoteConnection = mRemoteHandle = 0xFFFF;
    mSyncQueue.clear();
    mRemoteLinked = false;
    mSeekingRemote = false;
    mAwaitingUploadAnswer = false;
    if (mReceiving)
        RefuseUpload(0xFFFF, 0xFFFF);
}

// Only appends, without looking for duplicates or starting the transfer; SceneHeaderChanged calls
// CheckSyncQ afterwards for that.
void cSceneManager::AddSceneToSyncQueue(UWORD scene, eSyncDirection direction)
{
    mSyncQueue.push_back({scene, direction});
}

void cSceneManager::StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle)
{
    // Either value being 0xFFFF means the seek found no remote manager.
    if (connectionId == 0xFFFF || handle == 0xFFFF) {
        QZ_ERROR("Seek Remote Scene Manager Failed");
        // Nobody to send them to: a later link queues them afresh.
        mSyncQueue.clear();
        return;
    }
    mRemoteLinked = true;
    mRemoteConnection = connectionId;
    mRemoteHandle = handle;
    CreateAssignmentsUtility(mRemotePath, M_SCENE_HEADER_CHANGED, mObjectName, M_SCENE_HEADER_CHANGED, false, 0, 0);
    // Comes last because SyncScenes needs the link flag and the remote's address.
    ProcessEvent(EVENT_SYNC, nullptr);
}

void cSceneManager::SceneHeaderChanged(cQZNetMessage& message)
{
    // A manager that finishes an upload announces a header change as well, so a notice during a
    // synchronisation can be the echo of a scene just sent; queueing it would fetch that scene
    // back.
    if (mState == SYNCING || !mRemoteLinked)
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    // Only the head is compared: with 7 and 9 queued, a notice for 7 is dropped and one for 9 is
    // queued a second time.
    if (!mSyncQueue.empty() && mSyncQueue.front().mScene == scene)
        return;
    AddSceneToSyncQueue(scene, eSyncFetch);
    CheckSyncQ();
}

void cSceneManager::RequestSceneFromRemoteSceneManager(UWORD scene)
{
    // The receiving state must be set before the request goes out, or the first stage to come back
    // would be refused.
    SceneUploadStart(scene);
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferUWORD(scene, 0);
    SendTo(mRemoteConnection, mRemoteHandle, M_SCENE_DOWNLOAD);
}

// Works on the head of the queue. A null message means start the next transfer; otherwise the
// message is the remote's answer to a sent scene or a stage of a fetched one.
void cSceneManager::SyncScenes(cQZNetMessage* message)
{
    if (message && mAwaitingUploadAnswer) {
        // The remote's answer to the scene just sent: go on with the next.
        mAwaitingUploadAnswer = false;
        message = nullptr;
    }
    // An empty queue ends the synchronisation through EVENT_NEXT; a lost link ends it too and
    // drops what is left.
    if (mSyncQueue.empty() || !mRemoteLinked) {
        mSyncQueue.clear();
        ProcessEvent(EVENT_NEXT, nullptr);
        return;
    }
    const sSyncEntry entry = mSyncQueue.front();
    mTransferIdleTicks = 0;
    if (entry.mDirection == eSyncSend) {
        if (message)
            return;
        mSystemMessage.SetLength(2);
        mSystemMessage.SetDataBufferUWORD(entry.mScene, 0);
        SendTo(mRemoteConnection, mRemoteHandle, M_SCENE_UPLOAD_START);
        SendSceneToRemoteSceneManager(entry.mScene, mRemoteConnection, mRemoteHandle);
        // A sent entry leaves the queue at once, and mAwaitingUploadAnswer holds back the next one
        // until the remote answers. A fetched entry stays at the head until its last stage.
        mSyncQueue.pop_front();
        mAwaitingUploadAnswer = true;
        return;
    }
    if (!message) {
        // A repeated start must not restart a fetch that is already receiving.
        if (!mReceiving)
            RequestSceneFromRemoteSceneManager(entry.mScene);
        return;
    }
    SceneUpload(*message);
    // Both FinishUpload and RefuseUpload clear mReceiving, so a refused scene is dropped like a
    // finished one and the queue moves on.
    if (mReceiving)
        return;
    mSyncQueue.pop_front();
    ProcessEvent(EVENT_SYNC, nullptr);
}

void cSceneManager::TransferTimedOut()
{
    QZ_ERROR("%s - scene transfer timed out in state %d", mObjectName, mState);
    mTransferIdleTicks = 0;
    // Must run before mState changes: RefuseUpload sends no reply as long as it sees SYNCING.
    if (mReceiving)
        RefuseUpload(0xFFFF, 0xFFFF);
    if (mState == SYNCING) {
        // The whole queue is given up, not just the scene that stalled.
        mSyncQueue.clear();
        mAwaitingUploadAnswer = false;
        mState = IDLE;
        CheckRecallAndSyncQ();
    }
}
