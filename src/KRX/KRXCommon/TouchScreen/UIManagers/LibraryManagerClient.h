#pragma once
// The touch screen's copy of the processing libraries at the factory, user
// and USB locations, and the engine that stores and recalls them. A store
// reads the status block of each engine object the library covers, one find
// and one get-status at a time; a recall writes a stored block into a named
// engine object. Changes of the mirror are queued as transmit tasks and sent
// to the surface's "Library File Manager" on the next tick; the manager's own
// changes arrive through two-way links and keep the mirror in step.
//
// One recursive lock guards the mirror, the command queue, the state and the
// transmit tasks; LibraryChangedSignal is emitted with it held, so receivers
// connect it queued.
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "QZNet/Core/SeekObject.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class cLibraryManagerClient : public QObject, private cSeekObject
{
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "Library Manager Client";
    static constexpr const char* kManagerName = "Library File Manager";
    static constexpr UWORD kNumberOfParameters = 10;
    static constexpr int kMaxUserLibraries = 250;
    static constexpr int kNameField = cLibraryData::kMessageNameBytes + 1;
    static constexpr UWORD kDeleteMessageLength = 21;
    static constexpr UWORD kUpdateMessageLength = 41;

    enum eMethod : UWORD {
        M_SEND_FACTORY = 0x100,
        M_SEND_USER = 0x101,
        M_SEND_USB = 0x102,
        M_FACTORY_LIBRARY = 0x103,
        P_USER_CLEARED = 0x1000,
        P_USER_DELETE = 0x1001,
        P_USER_LIBRARY = 0x1002,
        P_USER_UPDATE = 0x1003,
        P_USB_CLEARED = 0x1005,
        P_USB_DELETE = 0x1006,
        P_USB_LIBRARY = 0x1007,
        P_USB_UPDATE = 0x1008,
    };
    enum eState { eStoreFinding = 0, eStoreAwaitingStatus = 1, eRecallFinding = 2, eUnused = 3, eIdle = 4 };
    enum eEvent { eEventOK = 0, eEventFailed = 1 };
    enum eLibraryCopyResult { eCopied = 0, eAlreadyExists = 1, eSourceNotFound = 2 };
    enum eTransmitTask { eTaskDelete = 0, eTaskAdd = 1, eTaskUpdate = 2, eTaskNone = 3 };

    struct sLibraryCommand {
        sLibraryCommand(const sLibraryKey& key, eLibraryObject object, const QString& objectName)
            : mKey(key), mObject(object), mObjectName(objectName)
        {
        }
        virtual ~sLibraryCommand() = default;
        UBYTE GetLibraryDataIndex() const { return mKey.GetLibraryObjectIndex(mObject); }
        sLibraryKey mKey;
        eLibraryObject mObject;
        QString mObjectName;
    };
    struct sLibraryStoreCommand : sLibraryCommand {
        using sLibraryCommand::sLibraryCommand;
    };
    struct sLibraryRecallCommand : sLibraryCommand {
        using sLibraryCommand::sLibraryCommand;
    };
    struct sTransmitTask {
        sTransmitTask() = default;
        sTransmitTask(eTransmitTask task, const sLibraryKey& key) : mTask(task), mKey(key) {}
        sTransmitTask(const sLibraryKey& oldKey, const sLibraryKey& newKey)
            : mTask(eTaskUpdate), mKey(oldKey), mNewKey(newKey)
        {
        }
        eTransmitTask mTask = eTaskNone;
        sLibraryKey mKey;
        sLibraryKey mNewKey;
    };

    cLibraryManagerClient();
    ~cLibraryManagerClient() override;

    // For the library forms (GUI thread).
    bool AddLibrary(cLibraryData* library);
    bool CheckLibraryIsUnique(sLibraryKey key) const;
    // The location's list itself: for readers that hold no reference across
    // a change; null for a location without a list.
    QList<cLibraryData*>* GetLibrariesList(eLibraryLocation location);
    void RemoveLibrariesByLocation(eLibraryLocation location);
    cLibraryData* GetLibraryData(sLibraryKey key) const;
    void GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location) const;
    void GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location, eLibraryType type) const;
    QList<QList<UBYTE> > GetCopyOfLibraryDataList(sLibraryKey key) const;
    void DeleteLibrary(sLibraryKey key);
    void CreateLibrary(sLibraryKey key, QList<QString> objectNames);
    void UpdateLibrary(sLibraryKey key, QList<QString> objectNames);
    void RecallObjectFromLibrary(sLibraryKey key, eLibraryObject object, QString objectName);
    eLibraryCopyResult CopyLibrary(sLibraryKey key, eLibraryLocation location);
    UBYTE ReNameLibrary(sLibraryKey key, QString newName);
    bool GetLocalLibraryMemoryFree() const;

    int GetState() const;
    int GetQueuedCommandCount() const;
    bool IsManagerFound() const { return mManagerFound.load(); }
    UWORD GetHandle() const { return cSeekObject::GetHandle(); }
    const char* GetObjectName() const { return cSeekObject::GetObjectName(); }

    // The object network's side (message thread).
    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void ProcessEvent(eEvent event, cQZNetMessage* message);

signals:
    void LibraryChangedSignal(eLibraryLocation LibraryLocation);

private:
    void CreateAssignments();
    void AddObjects(const sLibraryKey& key, const QList<QString>& objectNames);
    void Enqueue(sLibraryCommand* command);
    void StartFind();
    void ProcessNextCommand();
    void RunAction(int action, cQZNetMessage* message);
    void SendGetStatus();
    void StoreStatus(const cQZNetMessage& message);
    void GetStatusFailed();
    void SendSetStatus();
    void SetStatusFailed();

    QList<cLibraryData*>* ListOf(int location);
    const QList<cLibraryData*>* ListOf(int location) const;
    int IndexOf(const sLibraryKey& key) const;
    void LogNotFound(const sLibraryKey& key) const;
    void LogNotUnique(const sLibraryKey& key) const;
    void QueueTask(const sTransmitTask& task);

    // Incoming messages of the manager.
    bool ReadKey(const cQZNetMessage& message, int nameOffset, int locationOffset, int typeOffset,
                 sLibraryKey& key) const;
    void AddLibrary(const cQZNetMessage& message);
    void DeleteLibrary(const cQZNetMessage& message);
    void UpdateLibrary(const cQZNetMessage& message);

    // Sending the tasks (tick).
    void SendTask(const sTransmitTask& task);
    void SendDeleteTask(const sLibraryKey& key);
    void SendAddTask(const sLibraryKey& key);
    void SendUpdateTask(const sLibraryKey& oldKey, const sLibraryKey& newKey);
    void InformFromSystemMessage(UWORD method);

    QList<cLibraryData*> mFactoryLibraries;
    QList<cLibraryData*> mUserLibraries;
    QList<cLibraryData*> mUSBLibraries;
    QList<sLibraryCommand*> mCommandQueue;
    bool mFirstFind = true;
    UWORD mFoundHandle = 0xFFFF;
    UWORD mFoundConnection = 0xFFFF;
    int mState = eIdle;
    bool mAwaitingStatus = false;
    mutable QMutex mMutex{QMutex::Recursive};
    std::atomic<bool> mTransmitPending{false};
    QList<sTransmitTask> mTransmitTasks;
    std::atomic<bool> mManagerFound{false};
    char mManagerPath[kPathSize] = {};
};
