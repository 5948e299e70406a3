#pragma once
// The client-side proxy of one scene manager. It finds the manager, links to
// its informing parameters, keeps all 500 scene headers cached (fetched one at
// a time), and sends every scene request, one awaited answer at a time: the
// manager's replies carry no request identifier, so the proxy's state alone
// tells what a reply answers. Every request the manager answers is therefore
// awaited, and every wait is bounded by the tick.
//
// Owners may call from another thread (the interface's): every public
// operation and cache reader holds the message-poll lock, which the dispatch
// thread holds while it delivers, so the proxy's state is only ever touched by
// one thread at a time.
#include "KRX/KRXCommon/Scene/SceneHeader.h"
#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QZNet/Core/SeekObject.h"
#include "QZNet/Core/Syscall.h"

#include <QString>

#include <string>

class cSceneData;

class cSceneManagerIntermediateData : public cSeekObject
{
public:
    enum eState {
        STATE_IDLE = 0,
        STATE_GETTING_SCENE = 1,
        STATE_GETTING_SCENE_HEADER = 2,
        STATE_GETTING_SCENE_RECALL_FILTER = 3,
        STATE_STORING_SCENE = 4,
        STATE_SETTING_SCENE_AND_DATA = 5,
        // The one answer of a rename, a new description or a delete.
        STATE_EDITING_SCENE = 6,
        // A scene range update: its refusal, if any, then the answer of the
        // header request sent after it.
        STATE_UPDATING_SCENES = 7,
    };
    static constexpr int kNumberOfParameters = 6;
    enum eParameter : UWORD {
        P_HEADER_CHANGED = 0x1000,
        P_RECALL_COMPLETE = 0x1001,
        P_CROSS_FADE_TIME = 0x1002,
        P_LAST_RECALLED = 0x1003,
        P_LAST_EMBEDDED_RECALLED = 0x1004,
        P_ADD_OBJECT_QUEUE_SIZE = 0x1005,
    };
    // Ticks an awaited answer is given before the proxy stops waiting (10 s).
    static constexpr int kAnswerTimeoutTicks = 500;
    // Ticks between finds while the manager cannot be found (1 s).
    static constexpr int kFindRetryTicks = 50;

    cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, eSceneDataTarget target,
                                  const char* objectName, const char* unitPrefix, const char* sceneManagerName);
    ~cSceneManagerIntermediateData() override;

    static const char* StateToString(int state);

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceParameterMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    virtual void GotSceneRecallFilter(const cQZNetMessage& message) = 0;
    virtual void ExtractSceneHeader(cQZNetMessage& message) = 0;
    virtual void ExtractSceneFilter(cQZNetMessage& message) = 0;
    virtual void ExtractSceneDataLength(cQZNetMessage& message) = 0;
    virtual void ExtractSceneData(cQZNetMessage& message) = 0;
    virtual void UpdateCrossfadeTime(UWORD scene) { (void)scene; }
    virtual void QueueCurrentSceneCrossfadeTime(cQZNetMessage& message) { (void)message; }

    // Requests.
    void GetSceneHeaders();
    void PostGetScene(UWORD scene);
    void PostGetRecallFilter(UWORD scene);
    void SceneStoreAll(UWORD scene);
    void Recall(UWORD scene);
    void SetSceneName(UWORD scene, const QString& name);
    void SetSceneDescription(UWORD scene, QString text);
    void ToggleLock(UWORD scene);
    void DeleteScene(UWORD scene);
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void UndoRecall();
    void ResetUndoSceneNumber();
    void ResetLastSceneRecalled();
    void SendSceneHeader(cSceneHeader& header);
    void SendSceneData(cSceneData& data, UWORD scene);

    // Cache readers.
    QString GetSceneName(UWORD scene) const;
    QString GetSceneDescription(UWORD scene) const;
    bool GetSceneExistsWithData(UWORD scene) const;
    bool GetSceneLocked(UWORD scene) const;
    bool GetSceneHasFilters(UWORD scene) const;
    bool GetSceneHasEmbeddedRecalls(UWORD scene) const;
    UWORD GetCrossFadeTime(UWORD scene) const;

    // State, for owners and tests.
    int GetState() const;
    bool IsFound() const;
    UWORD GetLastRecalledScene() const;
    bool IsHeaderMarked(UWORD scene) const;
    eSceneDataTarget GetTarget() const { return mTarget; }
    const char* GetSceneManagerName() const { return mSceneManagerName.c_str(); }

    void FindSceneManager();
    void CreateAssignments();

protected:
    void GetSceneHeader(UWORD scene);
    void GotSceneHeader(cQZNetMessage& message);
    void SceneHeaderDoesNotExist();
    void SceneHeaderChanged(cQZNetMessage& message);
    void SceneRecallComplete(cQZNetMessage& message);
    void UpdateLastSceneRecalled(cQZNetMessage& message);
    void UpdateLastEmbeddedSceneRecalled(cQZNetMessage& message);
    // Takes a reported last recalled scene; true when it changed.
    bool ChangeLastRecalled(const cQZNetMessage& message, UWORD& scene);
    void SceneGotInfo(cQZNetMessage& message);
    void SceneDoesNotExist();
    void AddingObjectBusyStatusChanged(cQZNetMessage& message);

    // The chain step: fetch the lowest marked header, or report all headers in
    // and go on with a range update that waited.
    void NextHeader();
    // Sends the oldest waiting range update while idle; none in the base.
    virtual void SendQueuedUpdate() {}
    void SetMark(UWORD scene, bool mark);
    // The chain step, only when a header is marked.
    void ResumeHeaderChain();
    // Logs "Expected state ..., actual state ..." unless the state is `expected`.
    bool CheckState(eState expected, bool withManagerName = true) const;
    // Starts awaiting an answer in `state`.
    void Await(eState state);
    // Ends a scene fetch (derived proxies call it when the body is in).
    void SceneFetchComplete();
    // Ends a scene fetch that cannot go on.
    void SceneFetchFailed();
    // Fills the member message's header towards the manager.
    void Address(UWORD method, UWORD length);
    void SendToManager();
    // A request whose data is one scene number.
    void SendScene(UWORD method, UWORD scene);
    void SendSceneText(UWORD method, UWORD scene, const QString& text);
    void SendSceneAndFlag(UWORD method, UWORD scene);
    void InformOwnParameter(UWORD method, UWORD value);
    template <class T, class F>
    T ReadCachedHeader(UWORD scene, T outside, F field) const
    {
        cSyscallPollLocker lock;
        return SceneNumbers::IsUserScene(scene) ? field(mHeaders[scene]) : outside;
    }

    eSceneDataTarget mTarget;
    cSceneManagerIntermediateDataParent* mParent;
    int mState = STATE_IDLE;
    UWORD mManagerConnection = 0xFFFF;
    UWORD mManagerHandle = 0xFFFF;
    bool mFound = false;
    UBYTE mSceneStage = 0;
    ULONG mReceivedBytes = 0;
    cSceneHeader mHeaders[SceneNumbers::kNumberOfScenes];
    bool mHeaderMarks[SceneNumbers::kNumberOfScenes];
    // How many marks are set, so that a chain step with none set costs nothing.
    UWORD mMarkedHeaders = 0;
    UWORD mRecallFilterScene = SceneNumbers::kNone;
    UWORD mHeaderBeingFetched = SceneNumbers::kNone;
    UWORD mSceneBeingStored = SceneNumbers::kNone;
    UWORD mLastRecalledScene = SceneNumbers::kNone;
    UWORD mUpdateFenceScene = SceneNumbers::kNone;
    std::string mUnitPrefix;
    std::string mSceneManagerName;
    cQZNetMessage mMessage;
    int mAnswerTicks = 0;
    int mFindRetryTicks = 0;
};
