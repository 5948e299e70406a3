#pragma once
// The touch screen's one way to the scenes. It owns the proxies of the mix
// rack's and the surface's scene managers (the forms read headers and send
// header edits through them), talks to the surface's "Scene Manager
// Intermediate" (current and go scene, cue list and cue-list files, store,
// copy, paste, Go) and turns its reports into Qt signals, shows the short
// notices of scene operations and answers the surface's scene-update key.
//
// Reports arrive on the message thread; the forms read on the GUI thread. The
// indexes, the cue-list flag and the cue list are kept under one lock so that
// a form never sees a current index of one report with a go index of another.
// The cue-file list and everything shown is only touched in the queued slots.
#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KRX/KRXCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QZNet/Core/SeekObject.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class cStageBoxSceneManagerIntermediateData;
class cSurfaceSceneManagerIntermediateData;
class cStageBoxSceneSafesOrRecallFilter;
class cSurfaceSceneSafesOrRecallFilter;

// What the surface's scene-update key needs from the rest of the interface:
// the scene preference that disables the surface's controls, the current
// user's right to store scenes, the two notices that refuse the key, and the
// scene-update pull-out it opens or closes. The holder provides it.
class cSceneUpdateKeyServices
{
public:
    virtual bool SurfaceControlsDisabled() = 0;
    virtual void ShowControlBlocked() = 0;
    virtual bool CurrentUserMayStoreScenes() = 0;
    virtual void ShowPermissionBlocked() = 0;
    virtual void ToggleSceneUpdatePullOut() = 0;

protected:
    ~cSceneUpdateKeyServices() = default;
};

class cSceneManagerIntermediateClient : public QObject,
                                        public cSeekObject,
                                        public cSceneManagerIntermediateDataParent
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Scene Manager Intermediate Client";
    static constexpr const char* kIntermediateName = "Scene Manager Intermediate";
    static constexpr const char* kStageBoxProxyName = "Client StageBox Scene Manager Intermediate Data";
    static constexpr const char* kStageBoxManagerName = "StageBox Scene Manager";
    static constexpr const char* kSurfaceProxyName = "Client Surface Scene Manager Intermediate Data";
    static constexpr const char* kSurfaceManagerName = "Surface Scene Manager";
    static constexpr UWORD kNumberOfParameters = 35;
    static constexpr int kCueFileNameBytes = 20;
    static constexpr UWORD kCueFileFieldLength = kCueFileNameBytes + 1;
    static constexpr int kNoticeMsec = 2000;

    enum eRequest : UWORD {
        M_UNDO = 256,
        M_COPY = 257,
        M_PASTE = 258,
        M_DELETE = 259,
        M_GO = 260,
        M_STORE_ALL = 261,
        M_RECALL_CURRENT_SETTINGS = 262,
        M_SET_CURRENT_INDEX = 263,
        M_SET_GO_INDEX = 264,
        M_SET_INDEXES = 265,
        M_SELECT_CUE_LIST = 266,
        M_SET_CUE_LIST = 267,
        M_LIST_CUE_FILES = 268,
        M_OPEN_CUE_LIST = 269,
        M_SAVE_CUE_LIST = 270,
        M_DELETE_CUE_LIST = 271,
    };
    enum eReport : UWORD {
        P_RECALLED = 4096,
        P_INDEXES = 4097,
        P_CUE_LIST_SELECTED = 4098,
        P_CUE_LIST = 4099,
        P_GO_DONE = 4100,
        P_STORED = 4101,
        P_COPIED = 4102,
        P_PASTED = 4103,
        P_LIST_FULL = 4104,
        P_CUE_FILES_CLEARED = 4105,
        P_CUE_FILE_ADDED = 4106,
        P_CUE_FILE_DELETED = 4107,
        P_CUE_FILE_LOADED = 4108,
        P_CUE_FILE_DIRTY = 4109,
        P_UPDATE_KEY = 4111,
        P_CONFIRM_RECALL = 4120,
        P_RECALL_ANSWER = 4121,
        P_CONFIRM_STORE = 4122,
        P_STORE_ANSWER = 4123,
        P_CONFIRM_NEW = 4124,
        P_NEW_ANSWER = 4125,
        P_WAITING_FOR_CONFIRMATION = 4126,
    };

    explicit cSceneManagerIntermediateClient(cSceneUpdateKeyServices* updateKeyServices = nullptr);
    ~cSceneManagerIntermediateClient() override;

    // Starts the find of the surface's intermediary and queues the links
    // from its reports to this client (and the one the other way).
    void CreateAssignments();

    // cSeekObject
    void EntrypointMessage(cQZNetMessage& message) override;
    void FoundObject(const char* path, UWORD connection, UWORD handle) override;

    // cSceneManagerIntermediateDataParent: the proxies' reports, message thread.
    void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) override;
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override;
    void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) override;
    void SceneStored(eSceneDataTarget target, UWORD scene) override;
    void SceneReceived(eSceneDataTarget target) override;
    void GetSceneFailed(eSceneDataTarget target) override;
    void SceneSet(eSceneDataTarget target) override;
    void SetSceneFailed(eSceneDataTarget target) override;
    void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void GotAllHeaders(eSceneDataTarget target) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) override;
    UWORD GetCurrentSceneNumber() override;

    // Requests to the intermediary; dropped while it has not been found.
    void UndoRecall();
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void DeleteScene(UWORD scene);
    void PerformGo();
    void SceneStoreAll(UWORD scene);
    void StoreCurrentSettings();
    void RecallCurrentSettings();
    void SetCurrentSceneIndex(UWORD index);
    void SetGoSceneIndex(UWORD index);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go);
    void SetCueListSelected(bool selected);
    void SetCuelist(const UWORD* list);
    void OpenCuelist(QString name);
    void SaveCuelist(QString name);
    void DeleteCuelist(QString name);
    void SurfaceSceneRecallConfirmationReply(bool confirmed);
    void SurfaceSceneStoreConfirmationReply(bool confirmed, UWORD scene);
    void SurfaceNewSceneConfirmationReply(bool confirmed, UWORD scene);
    // Told to the intermediary through the link, not addressed.
    void InformWaitingForSceneEditConfirmation(bool waiting);

    // Readers for the forms (GUI thread).
    UWORD SceneIndexToNumber(UWORD index) const;
    UWORD GetLastSceneRecalled() const { return mSurfaceLastRecalledScene.load(); }
    UWORD GetCurrentSceneIndex() const;
    UWORD GetGoSceneIndex() const;
    bool GetUseCueList() const;
    QList<UWORD> GetCuelist() const;
    QList<QString> GetCueFileList() const { return mCueFileList; }
    QString GetLoadedCueFileName() const { return mLoadedCueFileName; }
    bool GetLoadedCueFileDirty() const { return mLoadedCueFileDirty; }
    bool CuelistExists(QString name) const { return mCueFileList.contains(name); }
    bool IsIntermediaryFound() const;
    cStageBoxSceneManagerIntermediateData* GetStageBoxIntermediateData() const { return mStageBoxIntermediateData; }
    cSurfaceSceneManagerIntermediateData* GetSurfaceIntermediateData() const { return mSurfaceIntermediateData; }

    // Updates a range of scenes in both managers; refused, silently, when a
    // scene of the range is locked on the mix rack.
    void UpdateScenes(UWORD first, UWORD last, const cStageBoxSceneSafesOrRecallFilter& stageBoxFilter,
                      const cSurfaceSceneSafesOrRecallFilter& surfaceFilter);
    void PostGetSceneRecallFilters(UWORD scene);

    void SetUpdateKeyServices(cSceneUpdateKeyServices* services) { mUpdateKeyServices = services; }

signals:
    void SceneRecalledSignal(QString SceneName, UWORD SceneNumber);
    void SceneHeaderChanged(UWORD SceneNumber);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                             UWORD GoSceneNumber);
    void LastRecalledSceneNumberChanged(UWORD CurrentSceneIndex);
    void SelectedSceneListChanged(bool UseCueList);
    void GoPerformedSignal();
    void StageBoxSceneRecallFilterReceived(UWORD SceneNumber);
    void SurfaceSceneRecallFilterReceived(UWORD SceneNumber);
    void SceneCopying(UWORD SceneNumber);
    void ScenePasteing(UWORD SceneNumber);
    void SceneStoring(UWORD SceneNumber);
    void SceneListFull();
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    void SurfaceUpdateSwitchIsPressed();
    void SurfaceSceneRecallConfirmationRequest(UWORD SceneIndex);
    void SurfaceSceneStoreAllConfirmationRequest(UWORD SceneIndex);
    void SurfaceNewSceneConfirmationRequest(UWORD SceneIndex);
    void CuelistChanged();
    void CueFileListChanged();
    void LoadedCuelistDirtyChanged(bool NowDirty);
    void DisplaySceneAddingObjectsBusyStatus();
    void RemoveSceneAddingObjectsBusyStatus();
    void SceneAddingObjectsBusyStatusChanged(int NumberOfAddObjects);
    void ClearCueFileList();
    void AddCueFileName(QString FileName);
    void DeleteCueFileName(QString FileName);
    void CueFileNameLoading(QString FileName);
    void CueFileNowDirty(bool NowDirty);
    // A short notice for the holder's notification popup proxy.
    void TimedNotification(QString Text, int TimeMsec, int SingleInstancePopupID);

public slots:
    void SceneCopied(UWORD SceneNumber);
    void ScenePasted(UWORD SceneNumber);
    void SceneWasStored(UWORD SceneNumber);
    void SceneListWasFull();
    void SurfaceUpdateSwitch();
    void ClearingCueFileList();
    void AddingCueFileName(QString FileName);
    void DeleteingCueFileName(QString FileName);
    void CueFileNameLoaded(QString FileName);
    void CueFileNowDirtyChanged(bool NowDirty);

private:
    // Sends a request of `length` data bytes, already written into `message`.
    void SendRequest(cQZNetMessage& message, UWORD method);
    void SendWord(UWORD method, UWORD value);
    void SendFlagAndScene(UWORD method, bool flag, UWORD scene);
    void SendCueFileName(UWORD method, const QString& name);
    // The name of a cue-file field, or false (logged) when the report holds none.
    bool ReadCueFileName(const cQZNetMessage& message, QString& name) const;
    bool IsKnownTarget(eSceneDataTarget target) const;
    void CurrentAndGoSceneSet(const cQZNetMessage& message);
    void SceneRecalled(const cQZNetMessage& message);
    UWORD SceneIndexToNumberLocked(UWORD index) const;
    void ShowNotice(const QString& text);

    cStageBoxSceneManagerIntermediateData* mStageBoxIntermediateData = nullptr;
    cSurfaceSceneManagerIntermediateData* mSurfaceIntermediateData = nullptr;
    cSceneUpdateKeyServices* mUpdateKeyServices;
    // Connection id (high half) and handle (low half) of the intermediary:
    // one word, so the GUI thread never sends to half of an old address.
    std::atomic<ULONG> mFoundAddress;
    std::atomic<UWORD> mSurfaceLastRecalledScene{SceneNumbers::kNone};
    UWORD mStageBoxLastRecalledScene = SceneNumbers::kNone;

    mutable QMutex mSceneStateLock;
    UWORD mCurrentSceneIndex = 0;
    UWORD mGoSceneIndex = 0;
    bool mUseCueList = false;
    UWORD mCuelist[SceneNumbers::kNumberOfScenes];

    QString mLoadedCueFileName;
    bool mLoadedCueFileDirty = false;
    QList<QString> mCueFileList;
    bool mSurfaceCurrentSettingsRecalled = false;
    bool mStageBoxCurrentSettingsRecalled = false;
    ULONG mStageBoxAddingObjects = 0;
    ULONG mSurfaceAddingObjects = 0;
    char mIntermediaryPath[kPathSize] = {};
};
