#pragma once
// "Show File Manager": the surface's net object for shows. Keeps the lists of
// the show archives of the factory, user, USB and internal locations, answers
// its clients' requests (list, store, recall, delete, rename, copy, free
// space), runs the store and recall of a show through the area archivers,
// reports their progress, follows the USB drive and keeps the current show's
// name in step with the mix rack's "Last Show Recalled Manager".
//
// A store writes "Version.dat" and every area into the temporary show folder
// on the syscall thread, then packs the folder on the thread the manager
// lives on (a queued signal) and hands the end back as request 264. A recall
// unpacks the show there, sends the show's mixer configuration to the rack
// with the show-recall flag and restores its input configuration; the other
// areas are restored once the rack has reported both.
//
// One store or recall runs at a time; every wait (for the rack's reports,
// for an area) has a bound, after which the area is left out.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXCommon/Storage/ArchiveProgressListener.h"
#include "KRX/Surface/Core/ShowManagement/ShowAreaArchivers.h"
#include "QZNet/Core/NetObject.h"

#include <QDir>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class cInputConfigurationArchiverRestorer;
class cMixConfigurationArchiverRestorer;
class cShow;
class cShowApplicationInterface;
class cShowSurfaceInterface;

class cShowFileManager : public QObject, public cNetObject, public cArchiveProgressListener
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Show File Manager";
    static constexpr UWORD kNumberOfParameters = 9;
    static constexpr const char* kVersionFileName = "Version.dat";
    static constexpr const char* kTempShowFolderName = "Show";
    static constexpr UBYTE kCurrentShowVersion = 6;
    static constexpr UBYTE kOldestShowVersion = 2;
    static constexpr UWORD kShowCompleteLength = 18;
    static constexpr qint64 kMinimumFreeBytes = 104857599;
    // 30 s for the rack to report both configurations, 5 min for an area.
    static constexpr int kConfigurationWaitTicks = 1500;
    static constexpr int kAreaWaitTicks = 15000;

    enum eRequest : UWORD {
        M_SYNC = 256,
        M_STORE = 257,
        M_RECALL = 258,
        M_DELETE = 259,
        M_RENAME = 260,
        M_COPY = 261,
        M_FREE_SPACE = 262,
        M_STORE_RESULT = 263,
        M_ARCHIVE_COMPLETE = 264,
        M_RECALL_RESULT = 265,
        M_DELETE_RESULT = 266,
        M_RENAME_RESULT = 267,
        M_COPY_RESULT = 268,
        M_FREE_SPACE_RESULT = 269,
    };
    enum eParameter : UWORD {
        M_LOCATION_CLEARED = 0x1000,
        M_SHOW_ADDED = 0x1001,
        M_SHOW_REMOVED = 0x1002,
        M_SHOW_STORED = 0x1003,
        M_SHOW_COMPLETE = 0x1004,
        M_LAST_SHOW_NAME = 0x1005,
        M_USB_CHANGED = 0x1006,
        M_STORE_PROGRESS = 0x1007,
        M_RECALL_PROGRESS = 0x1008,
    };
    enum eShowArchiveRequestResult : UBYTE {
        eArchiveAccepted = 0,
        eArchiveNameExists = 1,
        eArchiveCannotWriteVersion = 2,
        eArchiveBadLocation = 3,
    };
    enum eShowRecallRequestResult : UBYTE {
        eRecallAccepted = 0,
        eRecallExtractionFailed = 1,
        eRecallNoVersionFile = 2,
        eRecallInvalidVersion = 3,
        eRecallNoSuchShow = 4,
        eRecallOldVersion = 5,
    };
    enum eShowArchiveCompleteResult : UBYTE { eArchiveWritten = 0, eArchiveFailed = 1 };
    enum eShowDeleteResult : UBYTE { eDeleted = 0, eDeleteFileError = 1, eDeleteNoSuchShow = 2 };
    enum eShowReNameResult : UBYTE { eRenamed = 0, eRenameNameExists = 1, eRenameFileError = 2, eRenameNoSuchShow = 3 };
    enum eShowCopyResult : UBYTE { eCopied = 0, eCopyNameExists = 1, eCopyFileError = 2, eCopyNoSuchShow = 3 };

    cShowFileManager(cShowApplicationInterface* application, cShowSurfaceInterface* surface);
    // With the areas after the two configurations given by the caller.
    cShowFileManager(cShowApplicationInterface* application, cShowSurfaceInterface* surface,
                     tShowArchiverList areaArchivers);
    ~cShowFileManager() override;

    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId) override;
    void ProgressUpdate(qint64 done, qint64 total) override;
    void Finished() override;

    // The mix rack's configuration reports, passed on by the surface.
    void NewMixerConfiguration(bool fromShowRecall);
    void NewInputConfiguration();

    const std::vector<std::unique_ptr<cShow>>* GetShowsList(eShowLocation location) const;
    cShow* GetShow(const sShowKey& key);
    bool CheckShowIsUnique(const sShowKey& key) const;
    void RemoveShowsByLocation(eShowLocation location);
    void BuildFileListForLocation(const QString& folder, eShowLocation location);
    bool HasEnoughFreeDiskSpaceForShowArchive() const;
    // `result` 0 reports the show complete; any other value reports it failed.
    void SendShowCompleteMessage(bool inform, UWORD connectionId, UWORD handle, const QString& name,
                                 UBYTE result = 0);

    static UBYTE CurrentShowVersion() { return kCurrentShowVersion; }
    static bool IsValidShowVersion(UBYTE version);
    static bool IsCurrentShowVersion(UBYTE version) { return version == kCurrentShowVersion; }
    // Whether a name may become a show file's name: not empty, no folder
    // separator, no dot, no control character.
    static bool IsStorableShowName(const QString& name);
    static QString TempShowFolderPath();
    static void RemoveTempDirectory();

    const QString& GetCurrentShowName() const { return mCurrentShowName; }
    UWORD GetTotalArchiveSteps() const { return mTotalArchiveSteps; }
    UWORD GetTotalRestoreSteps() const { return mTotalRestoreSteps; }
    bool IsStoring() const { return mStoring; }
    bool IsPacking() const { return mPacking; }
    bool IsRecallInProgress() const { return mRecallInProgress; }
    bool IsRestoringRemainingAreas() const { return mRestoringRemainingAreas; }
    UBYTE GetRecallVersion() const { return mRecallVersion; }

signals:
    void StartShowCompression();

public slots:
    void CompressNewShow();

private:
    void InitalizeShowFileLists();
    void CreateAssignments();
    std::vector<std::unique_ptr<cShow>>* ListOf(eShowLocation location);
    void BuildFileListForLocation(const QString& folder, eShowLocation location, QSet<QString>& searched);
    QString LocationFolder(eShowLocation location) const;
    bool IsUSBPresent() const;
    // Whether the drive's shows folder, followed through its links, stays on the drive.
    bool IsUSBShowFolderOnTheDrive() const;
    bool IsBusy() const { return mStoring || mPacking || mRecallInProgress; }

    void Sync(UWORD connectionId, UWORD handle);
    void StoreRequest(const cQZNetMessage& message);
    UBYTE ArchiveShow(const sShowKey& key);
    void CheckArchiveComplete();
    void ActionArchiveComplete(const cQZNetMessage& message);
    void RecallRequest(const cQZNetMessage& message);
    UBYTE RecallShow(cShow* show, bool force);
    void CallRestorers(UBYTE version);
    void CallRemainingRestorers();
    void CheckRestoreComplete();
    void DeleteRequest(const cQZNetMessage& message);
    void RenameRequest(const cQZNetMessage& message);
    void CopyRequest(const cQZNetMessage& message);
    void USBHotplugChanged();
    void ReSyncUSB();
    void ShowCompleteReceived(cQZNetMessage& message);
    void LastShowNameReceived(const cQZNetMessage& message);
    // The show-complete message of `name` with `result`, in `message`.
    static void FillShowComplete(cQZNetMessage& message, const QString& name, UBYTE result);

    // The request's key, when the request holds its whole layout and a
    // well-formed name; otherwise logged, answered with the refusal and false.
    bool ReadRequestKey(const cQZNetMessage& message, UWORD length, UWORD replyMethod, UBYTE refusal, sShowKey& key);
    static void LogShowError(const char* text, const sShowKey& key);
    void Reply(const cQZNetMessage& request, UWORD method, UBYTE result);
    void SendKey(UWORD connectionId, UWORD handle, UWORD method, const sShowKey& key);
    void InformKey(UWORD method, const sShowKey& key);
    void InformByte(UWORD method, UBYTE value);

    cShowApplicationInterface* mApplication;
    cShowSurfaceInterface* mSurface;
    std::unique_ptr<cMixConfigurationArchiverRestorer> mMixConfigurationArchiver;
    std::unique_ptr<cInputConfigurationArchiverRestorer> mInputConfigurationArchiver;
    tShowArchiverList mArchivers;
    std::vector<std::unique_ptr<cShow>> mFactoryShows;
    std::vector<std::unique_ptr<cShow>> mUserShows;
    std::vector<std::unique_ptr<cShow>> mUSBShows;
    std::vector<std::unique_ptr<cShow>> mInternalShows;
    QString mCurrentShowName;
    // Connection and handle of each requester that asked for the lists and
    // was told the current show name then.
    std::vector<std::pair<UWORD, UWORD>> mSynchronisedClients;
    sShowKey mShowKey;
    UWORD mTotalArchiveSteps;
    UWORD mTotalRestoreSteps;
    UBYTE mArchiveProgress;
    // Written by the packing thread, read by the tick.
    std::atomic<UBYTE> mCompressionProgress;
    std::atomic<bool> mArchiveProgressReporting;
    UBYTE mRestoreProgress;
    bool mStoring;
    bool mPacking;
    bool mRecallInProgress;
    bool mAwaitingConfigurations;
    bool mRestoringRemainingAreas;
    bool mMixerConfigurationIn;
    bool mInputConfigurationIn;
    UBYTE mRecallVersion;
    int mWaitTicks;
};
