#pragma once
// The engine of scene storage and recall on one unit: stores the status of
// objects into a working scene, recalls scenes by sending each stored status
// back, keeps the undo scene and the recall queue, edits headers, and moves
// whole scenes to and from clients and a linked manager on another unit. One
// table-driven state machine keeps store, recall and synchronisation apart.
// A derived manager decides which objects a scene holds and owns the buffers.
#include "KRX/KRXCommon/Scene/CrossFadeTime.h"
#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "QZNet/Core/SeekObject.h"

#include <deque>
#include <string>

class cSceneData;
class cSceneHeader;
class cSceneStorageManagerBase;


enum eSceneManagerMethod : UWORD {
    M_SCENE_ADD_OBJECT = 256,
    M_SCENE_REMOVE_OBJECTS = 257,
    M_SCENE_STORE = 258,
    M_SCENE_DELETE = 259,
    M_SCENE_GET_HEADER = 260,
    M_SCENE_DOWNLOAD = 261,
    M_SCENE_UPLOAD_START = 262,
    M_SCENE_UPLOAD = 263,
    M_SCENE_COPY = 264,
    M_SCENE_PASTE = 265,
    M_SCENE_REMOVE_EMBEDDED_RECALL = 266,
    M_SCENE_SET_NAME = 267,
    M_SCENE_SET_DESCRIPTION = 268,
    M_SCENE_SET_LOCKED = 269,
    M_SCENE_SET_CROSS_FADE_TIME = 270,
    M_SCENE_GET_RECALL_FILTERS = 271,
    M_SCENE_SET_RECALL_FILTERS = 272,
    M_SCENE_UNDO = 273,
    M_SCENE_UPDATE_SCENES = 274,
    M_SCENE_LOOPBACK_TEST = 275,
    M_SCENE_PRE_RECALL_CONTINUE = 276,
    M_SCENE_FORGET_PREVIOUS = 277,
    M_SCENE_RECALL = 4096,
    M_SCENE_EMBEDDED_RECALL = 4098,
    M_SCENE_RECALL_COMPLETE = 4099,
    M_SCENE_HEADER_CHANGED = 4100,
    M_SCENE_LAST_RECALLED = 4101,
    M_SCENE_LAST_EMBEDDED_RECALLED = 4102,
    M_SCENE_ADD_OBJECT_QUEUE_SIZE = 4103,
};

struct sAddObjectToSceneInfo
{
    UWORD mRequesterHandle = 0xFFFF;
    UWORD mRequesterConnection = 0xFFFF;
    UWORD mScene = SceneNumbers::kNone;
    char mName[64] = {};
    bool mUpdate = false;
    // Queued by a full store (or an undo or current-settings collection).
    bool mFullStore = false;

    void SetName(const char* name);
};

class cSceneManager : public cSeekObject
{
public:
    static constexpr int kNumberOfParameters = 8;
    // Ticks without a word from the other side before a transfer is given up.
    static constexpr int kTransferTimeoutTicks = 500;
    // Ticks an object is given to answer a status request before the store goes on without it.
    static constexpr int kStatusTimeoutTicks = 250;
    static constexpr const char* kEmbeddedSceneRecall = "Embedded Scene Recall";

    enum eState { IDLE = 0, SEEKING_OBJECT = 1, GETTING_STATUS = 2, PRE_RECALL = 3, RECALLING = 4, SYNCING = 5,
                  IDLE_REMOTE_CLEARED = 6 };
    enum eEvent { EVENT_FAIL = 0, EVENT_OK = 1, EVENT_ADD_OBJECT = 2, EVENT_REMOVE_OBJECTS = 3, EVENT_RECALL = 4,
                  EVENT_NEXT = 5, EVENT_SYNC = 6 };
    enum eSyncDirection { eSyncSend = 0, eSyncFetch = 1 };

    cSceneManager(const char* name, cSceneStorageManagerBase* storage, cSceneHeader& workingHeader,
                  cSceneData& workingData, cSceneHeader& uploadHeader, cSceneData& uploadData, UWORD cacheSize);
    ~cSceneManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    virtual void AddAllObjectsToSceneQueue(sAddObjectToSceneInfo& entry) = 0;
    virtual void SetRecallFilters() = 0;
    virtual void UpdatemScene(UWORD scene) = 0;
    virtual bool SavemScene() = 0;
    virtual void ResetmScene() = 0;
    virtual void CopymSceneToUndoScene() = 0;
    virtual bool SavemUploadScene(UWORD scene) = 0;
    virtual bool DoPreRecallWork() { return false; }
    virtual void ContinuePreRecallWork() {}
    virtual void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) = 0;
    virtual void RemoveEmbeddedSceneRecall(cQZNetMessage&) {}
    virtual void SceneDownload(cQZNetMessage& message) = 0;
    virtual void SendCurrentSettings() = 0;
    virtual bool SceneSetName(UWORD scene, std::string& name) = 0;
    virtual bool SceneSetDescription(UWORD scene, std::string& description) = 0;
    virtual void SceneSetLocked(UWORD scene, bool locked) = 0;
    virtual void SceneSetCrossFadeTime(UWORD scene, UWORD time) = 0;
    virtual void CopyScene(cQZNetMessage& message) = 0;
    virtual void PasteScene(cQZNetMessage& message) = 0;
    virtual void ExtractSceneRecallFilters(cQZNetMessage& message) = 0;
    // The finished upload is the scene the working buffer holds: the working
    // buffer takes it whole.
    virtual void CopyUploadSceneToWorkingScene() = 0;

    // Public operations.
    void CheckSyncQ();
    void InformOthersSceneHeaderChanged(UWORD scene);
    void AddObjectToScene(sAddObjectToSceneInfo& entry, bool update);
    void AddAllObjectsToScene(UWORD scene);
    void SendReply(UWORD method, UWORD connectionId, UWORD handle);
    void SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header);
    void SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data);
    static void RemoveAllButPreserveEmbeddedSceneRecalls(cSceneData& data);
    static void RemoveEmbeddedSceneRecalls(cSceneHeader& header, cSceneData& data);
    static bool RemoveEmbeddedSceneRecall(UWORD index, cSceneData& data);
    void ProcessEvent(eEvent event, cQZNetMessage* message);
    void InformOthersSceneNumber(UWORD method, UWORD scene);
    void SendSceneRecallComplete();
    void CheckRecallAndSyncQ();
    void SceneDelete(UWORD scene);
    void InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count);
    void SceneRecall(UWORD scene);

    // Transfer and synchronisation.
    void SetRemoteSceneManager(const char* path, bool localIsMaster);
    void AddSceneToSyncQueue(UWORD scene, eSyncDirection direction);
    void StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle);
    void SyncScenes(cQZNetMessage* message);
    void RequestSceneFromRemoteSceneManager(UWORD scene);
    void SceneUploadStart(UWORD scene);
    // Processes one upload stage; false when the stage was refused.
    bool SceneUpload(cQZNetMessage& message);
    void SceneHeaderChanged(cQZNetMessage& message);
    void SceneUploadDownloadLoopbackTest();

    // State, for the derived managers and for tests.
    int GetState() const { return mState; }
    // No store, recall or synchronisation under way: a remote partner can be given.
    bool IsIdle() const { return mState == IDLE || mState == IDLE_REMOTE_CLEARED; }
    UWORD GetWorkingSceneNumber() const { return mWorkingSceneNumber; }
    bool IsDirty() const { return mDirty; }
    bool IsStoringAll() const { return mStoringAll; }
    bool IsReceiving() const { return mReceiving; }
    bool IsRemoteLinked() const { return mRemoteLinked; }
    UWORD GetLastRecalledScene() const { return mLastRecalledScene; }
    UWORD GetPreviousRecalledScene() const { return mPreviousRecalledScene; }
    size_t GetAddObjectQueueSize() const { return mAddObjectQueue.size(); }
    size_t GetRecallQueueSize() const { return mRecallQueue.size(); }
    size_t GetSyncQueueSize() const { return mSyncQueue.size(); }

protected:
    struct sSyncEntry {
        UWORD mScene;
        eSyncDirection mDirection;
    };

    // Sends a message built in mSystemMessage.
    void SendTo(UWORD connectionId, UWORD handle, UWORD method);
    // The header of a scene: the working header, or the stored one.
    void ReadSceneHeader(UWORD scene, cSceneHeader& header);
    // A text field of a received message, bounded by its data length.
    static std::string MessageText(const cQZNetMessage& message, int offset, size_t maxBytes);

    cSceneStorageManagerBase* mStorage;
    cSceneHeader& mWorkingHeader;
    cSceneData& mWorkingData;
    cSceneHeader& mUploadHeader;
    cSceneData& mUploadData;

    int mState = IDLE;
    UWORD mStoreRequesterConnection = 0xFFFF;
    UWORD mStoreRequesterHandle = 0xFFFF;
    std::deque<sAddObjectToSceneInfo> mAddObjectQueue;
    UWORD mWorkingSceneNumber = SceneNumbers::kNone;
    bool mDirty = false;
    bool mPreRecallBusy = false;
    bool mStoringAll = false;
    bool mSeekingObject = false;
    UWORD mFoundConnection = 0xFFFF;
    UWORD mFoundHandle = 0xFFFF;
    ULONG mRecallPosition = 0;
    char mSoughtObjectName[64] = {};
    std::deque<UWORD> mRecallQueue;
    bool mRecallReportDue = false;
    UWORD mLastRecalledScene = SceneNumbers::kNone;
    UWORD mEmbeddedRecallScene = SceneNumbers::kNone;
    UWORD mPreviousRecalledScene = SceneNumbers::kNone;
    ULONG mReportedQueueSize = 0;
    UBYTE mTickCount = 0;

    // Transfer.
    UWORD mUploadSceneNumber = SceneNumbers::kNone;
    UBYTE mUploadStage = 0;
    ULONG mUploadPosition = 0;
    bool mLoopbackTestRunning = false;
    bool mReceiving = false;
    bool mSeekingRemote = false;
    bool mRemoteLinked = false;
    bool mAwaitingUploadAnswer = false;
    char mRemotePath[cSeekObject::kPathSize] = {};
    UWORD mRemoteConnection = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    std::deque<sSyncEntry> mSyncQueue;
    int mTransferIdleTicks = 0;
    int mStatusWaitTicks = 0;

private:
    void RunAction(int action, int oldState, eEvent event, cQZNetMessage* message);
    void ErrorAction(int oldState, eEvent event);
    void CheckAddObjectsLinkedList();
    bool FullStoreEntryQueued() const;
    void CheckRecallQ();
    void QueueObjectFromMessage(cQZNetMessage& message);
    void RemoveObjectsFromMessage(cQZNetMessage& message);
    void RemoveObjectFromScene(const char* name);
    void RequestHeadObject();
    void UpdateObjectStatus();
    void AddStatusToScene(const cQZNetMessage& reply);
    void DropHeadAndDrain();
    void HeadObjectNotFound();
    void StoreFailed();
    void SeekRecallRecord();
    void SetObjectStatus();
    void SkipRecallRecord();
    void GoOnWithRecall();
    void Recall(cQZNetMessage& message, bool embedded);
    void Undo();
    void HeaderEdit(cQZNetMessage& message);
    void FinishUpload(UWORD replyConnection, UWORD replyHandle);
    void RefuseUpload(UWORD replyConnection, UWORD replyHandle);
    void TransferTimedOut();
    void StatusTimedOut();
};
