#pragma once
// "Scene Manager Intermediate": the surface's one object for scenes as the
// operator sees them. It drives the rack's and the surface's scene managers
// together through their two client proxies (a recall asked of the surface's
// manager is carried out by both), tracks the current scene and the scene the
// next Go recalls, by number or through the cue list, serves the scene keys
// with the user's permissions and the scene preferences, keeps the cue list
// with its files, and keeps the cue lists alike with a peer intermediary.
//
// Names of the objects on its own unit (itself, its proxies, the preferences
// and the scene select relay) take a name prefix, empty on a console; tests
// use it to run two intermediaries in one process. The prefix and the cue
// list folder are fixed at construction.
#include "KRX/KRXCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/Surface/Core/Scenes/CueListFile.h"
#include "KRX/Surface/Core/ShowManagement/CueListShowInterface.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiveIntermediateInterface.h"
#include "KRX/Surface/Core/ShowManagement/ShowRecallSceneInterface.h"
#include "QZNet/Core/SeekObject.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

class cNonVolatileStorageManager;
class cSceneArchiverRestorerInterface;
class cSceneManagerIntermediateHost;
class cStageBoxSceneManagerIntermediateData;
class cSurfaceSceneManagerIntermediateData;

class cSceneManagerIntermediate : public cSeekObject,
                                  public cSceneManagerIntermediateDataParent,
                                  public cShowRecallSceneInterface,
                                  public cCueListShowInterface,
                                  public cSceneArchiveIntermediateInterface
{
public:
    static constexpr int kNumberOfParameters = 35;
    static constexpr const char* kObjectName = "Scene Manager Intermediate";
    enum eMethod : UWORD {
        M_UNDO = 256,
        M_COPY = 257,
        M_PASTE = 258,
        M_DELETE = 259,
        M_GO = 260,
        M_STORE = 261,
        M_RECALL_CURRENT_SETTINGS = 262,
        M_SET_CURRENT_INDEX = 263,
        M_SET_GO_INDEX = 264,
        M_SET_INDEXES = 265,
        M_SELECT_CUE_LIST = 266,
        M_SET_CUE_LIST = 267,
        M_LIST_CUE_FILES = 268,
        M_LOAD_CUE_LIST = 269,
        M_SAVE_CUE_LIST = 270,
        M_DELETE_CUE_LIST = 271,
        M_DOWNLOAD_CUE_LIST = 272,
        M_UPLOAD_CUE_LIST = 273,
    };
    enum eParameter : UWORD {
        P_RECALLED = 0x1000,
        P_INDEXES = 0x1001,
        P_CUE_LIST_SELECTED = 0x1002,
        P_CUE_LIST = 0x1003,
        P_GO_DONE = 0x1004,
        P_STORED = 0x1005,
        P_COPIED = 0x1006,
        P_PASTED = 0x1007,
        P_NO_FREE_SCENE = 0x1008,
        P_CUE_FILES_CLEARED = 0x1009,
        P_CUE_FILE_NAME = 0x100A,
        P_CUE_FILE_DELETED = 0x100B,
        P_LOADED_CUE_LIST_NAME = 0x100C,
        P_CUE_LIST_DIRTY = 0x100D,
        P_CUE_FILE_STATUS = 0x100E,
        P_UPDATE_KEY = 0x100F,
        P_GO_KEY = 0x1010,
        P_NEXT_KEY = 0x1011,
        P_PREVIOUS_KEY = 0x1012,
        P_RESET_KEY = 0x1013,
        P_STORE_KEY = 0x1014,
        P_NEW_KEY = 0x1015,
        P_GO_AND_NEXT_KEY = 0x1016,
        P_GO_NO_NEXT_KEY = 0x1017,
        P_CONFIRM_RECALL = 0x1018,
        P_RECALL_ANSWER = 0x1019,
        P_CONFIRM_STORE = 0x101A,
        P_STORE_ANSWER = 0x101B,
        P_CONFIRM_NEW = 0x101C,
        P_NEW_ANSWER = 0x101D,
        P_WAITING_FOR_CONFIRMATION = 0x101E,
        P_AUTO_UPDATE_STATE = 0x101F,
        P_PREF_AUTO_UPDATE = 0x1020,
        P_PREF_AUTO_INCREMENT = 0x1021,
        P_PREF_MOVE_WITH_EMBEDDED = 0x1022,
    };
    enum eCueFileAction { eCueFileAdded = 0, eCueFileChanged = 1, eCueFileDeleted = 2, eCueFileLoaded = 3 };
    enum eSyncDirection { eSyncUpload = 0, eSyncDownload = 1 };

    cSceneManagerIntermediate(cNonVolatileStorageManager& storage, cSceneManagerIntermediateHost* host,
                              const QString& namePrefix = QString(), const QString& cueListFolder = QString());
    ~cSceneManagerIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // The proxies' reports.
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

    // Scene operations on both scene managers.
    void SceneStoreAll(UWORD scene);
    void Recall(UWORD scene);
    void DeleteScene(UWORD scene);
    void UndoRecall();
    void Copy(UWORD scene);
    void Paste(UWORD scene);
    void PerformGo(bool explicitNext, bool andNext);
    bool GetSceneExistsWithData(UWORD scene) const;
    void StoreCurrentSettings();
    void RecallCurrentSettings() override;
    // A show is being recalled: neither unit's last recalled or undo scene stands.
    void ShowRecalled() override;
    void PostGetStageBoxScene(UWORD scene) override;
    void PostGetSurfaceScene(UWORD scene) override;
    void SetSceneArchiverRestorer(cSceneArchiverRestorerInterface* archiver) override
    {
        mSceneArchiverRestorer = archiver;
    }

    // Indexes.
    UWORD GetCurrentSceneIndex() const { return mCurrentSceneIndex; }
    UWORD GetGoSceneIndex() const { return mGoSceneIndex; }
    UWORD SceneIndexToNumber(UWORD index) const;
    void SetCurrentSceneIndex(UWORD index, bool force);
    void SetGoSceneIndex(UWORD index, bool force);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force);
    void IncrementGoSceneIndex();
    void DecrementGoSceneIndex();

    // Keys (a message with the key's state; only a press acts).
    void GoSwitchPressed(bool pressed, bool resetActive, bool explicitNext, bool andNext);
    void NextSwitchPressed(bool pressed);
    void PreviousSwitchPressed(bool pressed);
    void StoreAllSwitchPressed(bool pressed);
    void NewSwitchPressed(bool pressed);
    void SendAutoUpdateLEDMessage();
    void RequestSceneRecallConfirmation(bool explicitNext, bool andNext);
    void RequestSceneStroreAllConfirmation(UWORD scene);
    void RequestNewSceneConfirmation(UWORD scene);

    // Cue lists.
    void SetCueListSelected(bool selected);
    bool IsCueListSelected() const { return mCueListSelected; }
    const UWORD* GetCueList() const { return mCueList; }
    const QStringList& GetCueFileList() const { return mCueFileList; }
    void ReadCuelistFile(const QString& fileName, UWORD* list);
    void WriteCuelistFile(const QString& fileName, const UWORD* list);
    void SetCueListData(const cQZNetMessage& message, const QString& fileName, UWORD* list, UWORD offset);
    static void PutCueListInMessage(cQZNetMessage& message, const UWORD* list, UWORD offset);
    void CueListChanged();
    void BuildCueFileList();
    void ReSyncCueFileList();
    void LoadCuelistFile(const QString& name);
    void SaveCuelistFile(const QString& name);
    void DeleteCuelistFile(const QString& name);
    void CueListFileStatusChanged(eCueFileAction action, const QString& name);
    void InformOtherObjectsOfCueFileListStatusChanged(eCueFileAction action, const QString& name);
    void CuelistFilesRestored(const char* name, bool dirty) override;
    void LastCuelistFileNameChanged(bool dirty);
    // The battery-backed name of the last loaded or saved list and its dirty flag.
    const char* GetLoadedCueListName() const override { return mLoadedCueListName; }
    bool IsCueListDirty() const override { return *mCueListDirty != 0; }
    QString GetCueListFolder() const { return mCueListFolder; }

    // The peer intermediary.
    void SetRemoteSceneManagerIntermediate(const char* path, bool localLeads);
    void AddCueListToSyncQueue(const QString& name, eSyncDirection direction);
    void SyncRemoteCueFileLists(cQZNetMessage* answer);
    bool IsRemoteFound() const { return mRemoteFound; }
    bool IsSyncing() const { return mSyncing; }
    size_t GetSyncQueueSize() const { return mSyncQueue.size(); }

    cStageBoxSceneManagerIntermediateData* GetStageBoxData() const override { return mStageBoxData.get(); }
    cSurfaceSceneManagerIntermediateData* GetSurfaceData() const override { return mSurfaceData.get(); }

private:
    struct sSyncItem {
        QString mName;
        eSyncDirection mDirection;
    };

    // Messages.
    void KeyMessage(cQZNetMessage& message);
    bool HandleSceneClientMethod(cQZNetMessage& message);
    bool HandleCueListMethod(cQZNetMessage& message);
    bool IsPeerAnswer(const cQZNetMessage& message) const;
    // A cue-list name from a 21-byte field at the offset; empty when the field
    // is missing, and refused (logged, empty) when it could leave the folder.
    QString CueListNameFromMessage(const cQZNetMessage& message, int offset) const;

    // Gates and steps.
    bool KeyGate(bool pressed) const;
    bool HasPermission(eUserPermissions permission);
    bool ControlsDisabled();
    bool ConfirmationOn();
    bool IsTargetValid(eSceneDataTarget target) const;
    bool BothManagersFound() const;
    void AutoUpdateStep();
    void PerformGoInternal();
    void StoreNewScene(UWORD scene);
    // The first position after (or before) the Go index whose scene exists.
    void MoveGoSceneIndex(int step);
    std::vector<UWORD> SceneNumberToIndexes(UWORD scene) const;

    // Announcements and current-value payloads.
    void Announce(UWORD method, const std::vector<UBYTE>& data);
    void Announce(UWORD method, UWORD word);
    void AnnounceIndexes();
    bool Payload(UWORD parameter, std::vector<UBYTE>& data) const;
    static std::vector<UBYTE> NameField(const QString& name, int size = CueListFile::kNameField);
    void StoreLoadedCueListName(const QString& name);
    void SetCueListDirty(bool dirty);

    // Peer.
    void SendToPeer(UWORD method, const std::vector<UBYTE>& data);
    void ReplyTo(UWORD connectionId, UWORD handle, UWORD method, const std::vector<UBYTE>& data);
    void SyncCueFileList(UWORD connectionId, UWORD handle);
    void DownloadCueListFile(cQZNetMessage& message);
    void UploadCueListFile(cQZNetMessage& message);
    void RemoteAddCueFileToList(cQZNetMessage& message);
    void RemoteCueListFileStatusChanged(cQZNetMessage& message);
    QString CueFilePath(const QString& name) const;

    cSceneManagerIntermediateHost* mHost;
    QString mNamePrefix;
    QString mCueListFolder;
    std::unique_ptr<cStageBoxSceneManagerIntermediateData> mStageBoxData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;
    cSceneArchiverRestorerInterface* mSceneArchiverRestorer = nullptr;

    // Cue list.
    UWORD mCueList[CueListFile::kEntries];
    bool mCueListSelected = false;
    QStringList mCueFileList;
    UWORD* mHeadGuard;
    char* mLoadedCueListName;
    UBYTE* mCueListDirty;
    UWORD* mTailGuard;

    // Scene state.
    UWORD mCurrentSceneIndex = 0;
    UWORD mGoSceneIndex = 0;
    UWORD mUndoCurrentSceneIndex = 0;
    UWORD mUndoGoSceneIndex = 0;
    bool mGoPending = false;
    bool mGoExplicitNext = false;
    bool mGoAndNext = false;
    bool mSavedGoExplicitNext = false;
    bool mSavedGoAndNext = false;
    bool mWaitingForConfirmation = false;
    bool mStageBoxRecallPending = false;
    bool mSurfaceRecallPending = false;
    bool mStageBoxStorePending = false;
    bool mSurfaceStorePending = false;
    ULONG mStageBoxAddingObjects = 0;
    ULONG mSurfaceAddingObjects = 0;
    bool mAddingObjectsBusy = false;
    bool mResetSwitchActive = false;
    bool mAutoUpdate = false;
    bool mAutoIncrement = false;
    bool mMoveCurrentWithEmbedded = false;

    // Peer.
    char mRemoteName[cSeekObject::kPathSize] = {};
    UWORD mRemoteConnection = 0xFFFF;
    UWORD mRemoteHandle = 0xFFFF;
    bool mSeekingRemote = false;
    bool mRemoteFound = false;
    bool mLocalLeads = false;
    bool mSyncing = false;
    bool mLoadAfterDownload = false;
    std::deque<sSyncItem> mSyncQueue;
};
