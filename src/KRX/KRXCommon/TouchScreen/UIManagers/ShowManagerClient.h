#pragma once
// The touch screen's view of the shows the surface's "Show File Manager"
// keeps: the show lists of the four locations, each sorted by name without
// regard to case, and the user's requests (store, recall, delete, rename,
// copy), queued on the caller's thread and sent in order on the next tick.
// The manager's answers and progress reports become Qt signals, emitted on
// the message thread; receivers connect them queued.
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "QZNet/Core/SeekObject.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class cShowManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Show Manager Client";
    static constexpr const char* kManagerName = "Show File Manager";
    static constexpr UWORD kNumberOfParameters = 9;

    enum eRequest : UWORD {
        M_LIST_SHOWS = 256,
        M_STORE = 257,
        M_RECALL = 258,
        M_DELETE = 259,
        M_RENAME = 260,
        M_COPY = 261,
        M_FREE_SPACE = 262,
    };
    enum eReport : UWORD {
        M_STORE_RESULT = 263,
        M_RECALL_RESULT = 265,
        M_DELETE_RESULT = 266,
        M_RENAME_RESULT = 267,
        M_COPY_RESULT = 268,
        M_FREE_SPACE_RESULT = 269,
        P_LOCATION_CLEARED = 0x1000,
        P_SHOW_ADDED = 0x1001,
        P_SHOW_REMOVED = 0x1002,
        P_SHOW_STORED = 0x1003,
        P_RECALL_COMPLETE = 0x1004,
        P_STORE_PROGRESS = 0x1007,
        P_RECALL_PROGRESS = 0x1008,
    };
    enum eTransmitTask { eDelete = 0, eAdd = 1, eRename = 2, eCopy = 3, eRecall = 4, eNone = 5 };
    // The show file manager's answers to a request whose show name it cannot
    // take: what this client answers itself for a name a key cannot carry.
    enum eNameRefusal : UBYTE {
        kStoreNameRefused = 3,  // the store's "bad location"
        kRecallNameRefused = 4, // no such show
        kDeleteNameRefused = 2, // no such show
        kRenameNameRefused = 2, // the new name is no file name
        kCopyNameRefused = 3,   // no such show
    };

    struct sTransmitTask {
        sTransmitTask() = default;
        sTransmitTask(eTransmitTask task, const sShowKey& key, bool flag) : mTask(task), mKey(key), mFlag(flag) {}
        sTransmitTask(const sShowKey& key, const QString& newName) : mTask(eRename), mKey(key), mNewName(newName) {}
        eTransmitTask mTask = eNone;
        sShowKey mKey;
        QString mNewName;
        bool mFlag = false;
    };

    cShowManagerClient();
    ~cShowManagerClient() override;

    void CreateAssignments();

    // cSeekObject
    void ActionTick() override;
    void EntrypointMessage(cQZNetMessage& message) override;
    void FoundObject(const char* path, UWORD connection, UWORD handle) override;

    // For the forms (GUI thread).
    void GetShows(QList<sShowKey>& shows, eShowLocation location) const;
    void RemoveShowsByLocation(eShowLocation location);
    void CreateShow(sShowKey key) { Queue(sTransmitTask(eAdd, key, false)); }
    void RecallShow(sShowKey key, bool flag) { Queue(sTransmitTask(eRecall, key, flag)); }
    void DeleteShow(sShowKey key) { Queue(sTransmitTask(eDelete, key, false)); }
    void RenameShow(sShowKey key, QString newName) { Queue(sTransmitTask(key, newName)); }
    void CopyShow(sShowKey key) { Queue(sTransmitTask(eCopy, key, false)); }
    // Sent at once from the caller's thread, with a message of its own.
    void SendDiskSpaceQuery();

    QString GetLastRecalledShowName() const;
    bool IsManagerFound() const;
    const char* GetManagerPath() const { return mManagerPath; }

signals:
    void ShowsChanged(eShowLocation ShowLocation);
    void ShowArchived(UBYTE Result);
    void ShowRecalled(QString ShowName);
    void ShowRecallComplete(UBYTE Result);
    void ShowArchiveResultRecieved(UBYTE Result);
    void ShowRecallResultRecieved(UBYTE Result);
    void ShowDeleteResultRecieved(UBYTE Result);
    void ShowRenameResultRecieved(UBYTE Result);
    void ShowCopyResultRecieved(UBYTE Result);
    void QueryShowSpaceResponseReceived(bool EnoughSpace);
    void ArchiveProgressUpdated(UBYTE Progress);
    void RestoreProgressUpdated(UBYTE Progress);

private:
    // One location's shows, sorted by lower-case name, with the lower-case
    // names kept beside them so a report costs one lower-casing, not one per
    // comparison.
    struct sShowList {
        QList<sShowKey> mKeys;
        QList<QString> mLowerNames;
    };

    void Queue(const sTransmitTask& task);
    void SendTask(const sTransmitTask& task);
    // Answers a request that could not be sent, as the manager would have.
    void RefuseTask(const sTransmitTask& task);
    void AddShow(const cQZNetMessage& message);
    void RemoveShow(const cQZNetMessage& message);
    void RecallComplete(const cQZNetMessage& message);
    // The result byte of a report, or false (logged) for an empty report.
    bool ReadByte(const cQZNetMessage& message, UBYTE& value) const;
    sShowList* ListOf(int location);
    const sShowList* ListOf(int location) const;

    sShowList mFactoryShows;
    sShowList mUserShows;
    sShowList mUSBShows;
    sShowList mInternalShows;
    mutable QMutex mShowListMutex{QMutex::Recursive};
    // Connection id (high half) and handle (low half) of the manager.
    std::atomic<ULONG> mFoundAddress;
    mutable QMutex mNameMutex;
    QString mLastRecalledShowName;
    QMutex mTransmitMutex{QMutex::Recursive};
    std::atomic<bool> mTransmitPending{false};
    QList<sTransmitTask> mTransmitTasks;
    char mManagerPath[kPathSize] = {};
};
