/*
 * Mirrors the factory, user and USB libraries of a manager object, and stores objects into them or
 * recalls objects from them. Messages from the manager change the mirror directly, while local
 * changes also queue a transmit task that ActionTick sends later. Stores and recalls wait in
 * mCommandQueue and run one at a time: find the object, then either request its status and keep
 * the reply, or send it the stored block. The first find is spent on the manager itself. The
 * lists, queues and state are guarded by mMutex, which nested calls take again, so it has to be
 * recursive.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/LibraryManagerClient.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QMutexLocker>

#include <cstdio>
#include <cstring>

namespace LibraryClientLocal {
// The state machine: per state and event, the next state and the action.
struct sTransition {
    int mNextState;
    int mAction;
};
enum eAction { eNothing = 0, eFindFailed = 1, eSendGetStatus = 2, eStoreStatus = 3, eGetStatusFailed = 4,
               eSendSetStatus = 5, eSetStatusFailed = 6 };
// Rows are states and columns are events, OK first and failed second. A store uses two rows: the
// find leads to eStoreAwaitingStatus with a status request, and the reply leads to eIdle with
// eStoreStatus. A recall uses one, because its block is sent as soon as the object is found. The
// row order has to match the values of the state enum, since ProcessEvent indexes the table with
// mState.
constexpr sTransition kTable[5][2] = {
    {{cLibraryManagerClient::eStoreAwaitingStatus, eSendGetStatus}, {cLibraryManagerClient::eIdle, eFindFailed}},
    {{cLibraryManagerClient::eIdle, eStoreStatus}, {cLibraryManagerClient::eIdle, eGetStatusFailed}},
    {{cLibraryManagerClient::eIdle, eSendSetStatus}, {cLibraryManagerClient::eIdle, eSetStatusFailed}},
    {{cLibraryManagerClient::eIdle, eNothing}, {cLibraryManagerClient::eIdle, eNothing}},
    {{cLibraryManagerClient::eIdle, eNothing}, {cLibraryManagerClient::eIdle, eNothing}},
};

struct sLink {
    UWORD mParameter;
    bool mTwoWay;
};
// The two cleared parameters are only received here. The other six are also sent by the delete,
// add and update tasks, so their links run both ways.
constexpr sLink kLinks[] = {
    {cLibraryManagerClient::P_USER_CLEARED, false}, {cLibraryManagerClient::P_USB_CLEARED, false},
    {cLibraryManagerClient::P_USER_DELETE, true},   {cLibraryManagerClient::P_USER_LIBRARY, true},
    {cLibraryManagerClient::P_USER_UPDATE, true},   {cLibraryManagerClient::P_USB_DELETE, true},
    {cLibraryManagerClient::P_USB_LIBRARY, true},   {cLibraryManagerClient::P_USB_UPDATE, true},
};

QByteArray Name8(const sLibraryKey& key) { return key.mName.toLocal8Bit(); }

// A name field of the delete and update messages: whole characters within
// 18 bytes, zero-filled to 19.
void WriteNameField(UBYTE* field, const QString& name)
{
    const QByteArray bytes = StoredNameRules::WireBytesCut(name, cLibraryData::kMessageNameBytes);
    // The field is cleared first because mSystemMessage is reused: without this a short name would
    // be followed by bytes of an earlier message. "Kick" takes 4 bytes and leaves 15 zeros; a name
    // of the full 18 bytes still leaves one zero as its end.
    std::memset(field, 0, cLibraryManagerClient::kNameField);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}
} // namespace LibraryClientLocal

cLibraryManagerClient::cLibraryManagerClient()
    : QObject(nullptr), cSeekObject(kObjectName, kNumberOfParameters, true, 0)
{
    // Queued connections can carry LibraryChangedSignal only if its argument type is registered.
    // This is done before CreateAssignments sets up the links whose messages lead to that signal.
    qRegisterMetaType<eLibraryLocation>("eLibraryLocation");
    CreateAssignments();
}

cLibraryManagerClient::~cLibraryManagerClient()
{
    // Unregister comes first, while the lists and the queue used by the message handlers still
    // exist. Transmit tasks still waiting at this point are dropped unsent.
    Unregister();
    qDeleteAll(mCommandQueue);
    qDeleteAll(mFactoryLibraries);
    qDeleteAll(mUserLibraries);
    qDeleteAll(mUSBLibraries);
}

void cLibraryManagerClient::CreateAssignments()
{
    snprintf(mManagerPath, sizeof(mManagerPath), "%s%s", UnitPrefixes::Surface(), kManagerName);
    for (const LibraryClientLocal::sLink& link : LibraryClientLocal::kLinks)
        CreateAssignmentsUtility(mManagerPath, link.mParameter, cSeekObject::GetObjectName(), link.mParameter,
                                 link.mTwoWay, 0, 0);
    // This is the find that FoundObject recognises by mFirstFind. The links are made before it, so
    // they are in place when the manager is asked for its libraries.
    SeekObject(mManagerPath);
}

// ---- The mirror --------------------------------------------------------

QList<cLibraryData*>* cLibraryManagerClient::ListOf(int location)
{
    switch (location) {
    case eLibraryLocationFactory: return &mFactoryLibraries;
    case eLibraryLocationUser: return &mUserLibraries;
    case eLibraryLocationUSB: return &mUSBLibraries;
    default: return nullptr;
    }
}

const QList<cLibraryData*>* cLibraryManagerClient::ListOf(int location) const
{
    // The cast lets const readers share the one switch above; the result becomes const again on
    // return.
    return const_cast<cLibraryManagerClient*>(this)->ListOf(location);
}

// Returns -1 both for a key that is not in its list and for a location that has no list. It takes
// no lock itself: the caller holds mMutex, and the index is good only until the list changes or
// the lock is released.
int cLibraryManagerClient::IndexOf(const sLibraryKey& key) const
{
    const QList<cLibraryData*>* list = ListOf(key.mLocation);
    if (!list)
        return -1;
    for (int i = 0; i < list->size(); ++i)
        if (list->at(i)->GetKey() == key)
            return i;
    return -1;
}

void cLibraryManagerClient::LogNotFound(const sLibraryKey& key) const
{
    QZ_ERROR("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", LibraryClientLocal::Name8(key).constData(),
             int(key.mLocation), key.GetTypeAlias().toLocal8Bit().constData());
}

void cLibraryManagerClient::LogNotUnique(const sLibraryKey& key) const
{
    QZ_ERROR("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", LibraryClientLocal::Name8(key).constData(),
             int(key.mLocation), key.GetTypeAlias().toLocal8Bit().constData());
}

bool cLibraryManagerClient::CheckLibraryIsUnique(sLibraryKey key) const
{
    QMutexLocker lock(&mMutex);
    // A location without a list counts as not unique. Callers rely on this: after a true result
    // they use ListOf without testing it for null.
    return ListOf(key.mLocation) && IndexOf(key) < 0;
}

// On true the mirror owns the library and will delete it. On false, for a null pointer, a
// duplicate key or an unknown location, ownership stays with the caller, which has to delete it.
// No signal is emitted and no task is queued here; both are left to the caller.
bool cLibraryManagerClient::AddLibrary(cLibraryData* library)
{
    if (!library)
        return false;
    QMutexLocker lock(&mMutex);
    if (!CheckLibraryIsUnique(library->GetKey()))
        return false;
    ListOf(library->GetKey().mLocation)->append(library);
    return true;
}

QList<cLibraryData*>* cLibraryManagerClient::GetLibrariesList(eLibraryLocation location) { return ListOf(location); }

// Runs when the manager reports a location as cleared, so nothing is queued for sending back. The
// signal is emitted even if the list was already empty.
void cLibraryManagerClient::RemoveLibrariesByLocation(eLibraryLocation location)
{
    QMutexLocker lock(&mMutex);
    QList<cLibraryData*>* list = ListOf(location);
    if (!list)
        return;
    qDeleteAll(*list);
    list->clear();
    emit LibraryChangedSignal(location);
}

// The result still belongs to the mirror, and another thread may delete the library once the lock
// is free. The methods here that use the pointer therefore take mMutex before calling and keep it
// until they are done with it.
cLibraryData* cLibraryManagerClient::GetLibraryData(sLibraryKey key) const
{
    QMutexLocker lock(&mMutex);
    const int index = IndexOf(key);
    return index < 0 ? nullptr : ListOf(key.mLocation)->at(index);
}

// Keys are appended to what the caller's list already holds. An unknown location adds nothing.
void cLibraryManagerClient::GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location) const
{
    QMutexLocker lock(&mMutex);
    if (const QList<cLibraryData*>* list = ListOf(location))
        for (const cLibraryData* library : *list)
            keys.append(library->GetKey());
}

void cLibraryManagerClient::GetLibraries(QList<sLibraryKey>& keys, eLibraryLocation location,
                                         eLibraryType type) const
{
    QMutexLocker lock(&mMutex);
    if (const QList<cLibraryData*>* list = ListOf(location))
        for (const cLibraryData* library : *list)
            if (library->GetKey().mType == type)
                keys.append(library->GetKey());
}

// Returns a copy made under the lock, so the caller can use it after the library has changed or
// gone. A missing library is logged and gives an empty list.
QList<QList<UBYTE> > cLibraryManagerClient::GetCopyOfLibraryDataList(sLibraryKey key) const
{
    QMutexLocker lock(&mMutex);
    const cLibraryData* library = GetLibraryData(key);
    if (!library) {
        LogNotFound(key);
        return {};
    }
    return library->GetAllLibraryData();
}

// Deletes on local request: the mirror changes at once, and the manager is told at a later
// ActionTick. The overload that takes a message changes the mirror only.
void cLibraryManagerClient::DeleteLibrary(sLibraryKey key)
{
    QMutexLocker lock(&mMutex);
    const int index = IndexOf(key);
    if (index < 0) {
        LogNotFound(key);
        return;
    }
    delete ListOf(key.mLocation)->takeAt(index);
    QueueTask(sTransmitTask(eTaskDelete, key));
    emit LibraryChangedSignal(key.mLocation);
}

bool cLibraryManagerClient::GetLocalLibraryMemoryFree() const
{
    // Locked although only a size is read: the message thread may be
    // changing the list, and a QList is not safe to read while it changes.
    QMutexLocker lock(&mMutex);
    // Only user libraries count towards the limit. With kMaxUserLibraries entries the answer is
    // already false, because one more would exceed it.
    return mUserLibraries.size() < kMaxUserLibraries;
}

cLibraryManagerClient::eLibraryCopyResult cLibraryManagerClient::CopyLibrary(sLibraryKey key,
                                                                             eLibraryLocation location)
{
    QMutexLocker lock(&mMutex);
    const cLibraryData* source = GetLibraryData(key);
    if (!source) {
        LogNotFound(key);
        return eSourceNotFound;
    }
    const sLibraryKey target(key.mName, location, key.mType);
    // Also true for a location without a list, so eAlreadyExists covers that case too and
    // ListOf(location) below is not null.
    if (!CheckLibraryIsUnique(target))
        return eAlreadyExists;
    auto* copy = new cLibraryData(target);
    // The copy gets its own key and data, so later changes to the source do not reach it.
    QList<QList<UBYTE> > data = source->GetAllLibraryData();
    copy->AddAllLibraryData(data);
    ListOf(location)->append(copy);
    QueueTask(sTransmitTask(eTaskAdd, target));
    emit LibraryChangedSignal(location);
    return eCopied;
}

UBYTE cLibraryManagerClient::ReNameLibrary(sLibraryKey key, QString newName)
{
    QMutexLocker lock(&mMutex);
    cLibraryData* library = GetLibraryData(key);
    if (!library)
        return eSourceNotFound;
    const sLibraryKey renamed(newName, key.mLocation, key.mType);
    // Renaming a library to the name it already has ends here as well, because the search finds
    // the library itself.
    if (!CheckLibraryIsUnique(renamed))
        return eAlreadyExists;
    library->UpdateKey(newName, key.mLocation);
    // The task carries both keys: the manager still knows the library by the old one, while the
    // mirror already uses the new one.
    QueueTask(sTransmitTask(key, renamed));
    emit LibraryChangedSignal(key.mLocation);
    return eCopied;
}

// ---- Store and recall --------------------------------------------------

void cLibraryManagerClient::CreateLibrary(sLibraryKey key, QList<QString> objectNames)
{
    // These may start a find: the object network's lock comes first, in the
    // order the message thread takes the two, so neither waits on the other.
    cSyscallPollLocker poll;
    QMutexLocker lock(&mMutex);
    // The library enters the mirror without data. It has to be there before the first reply,
    // because StoreStatus looks it up by key to put each block in place.
    auto* library = new cLibraryData(key);
    if (!AddLibrary(library)) {
        LogNotUnique(key);
        delete library;
        return;
    }
    AddObjects(key, objectNames);
}

void cLibraryManagerClient::UpdateLibrary(sLibraryKey key, QList<QString> objectNames)
{
    // These may start a find: the object network's lock comes first, in the
    // order the message thread takes the two, so neither waits on the other.
    cSyscallPollLocker poll;
    QMutexLocker lock(&mMutex);
    cLibraryData* library = GetLibraryData(key);
    if (!library) {
        LogNotFound(key);
        return;
    }
    // The old blocks are dropped at once, and new ones arrive one by one as the queued stores
    // complete. A recall requested in between finds its block empty and does nothing.
    library->ResetData();
    AddObjects(library->GetKey(), objectNames);
}

// Names and objects are paired by position, so both lists must have the same size; otherwise
// nothing is queued. An empty name skips its object: the names "A", "" and "C" queue stores for
// objects 0 and 2, and block 1 is not fetched.
void cLibraryManagerClient::AddObjects(const sLibraryKey& key, const QList<QString>& objectNames)
{
    QMutexLocker lock(&mMutex);
    const QList<eLibraryObject> objects = key.GetLibraryObjects();
    if (objectNames.size() != objects.size()) {
        QZ_ERROR("Unexpected data sizes, %d != %d", int(objectNames.size()), int(objects.size()));
        return;
    }
    for (UBYTE index = 0; index < objects.size(); ++index)
        if (!objectNames.at(index).isEmpty())
            Enqueue(new sLibraryStoreCommand(key, objects.at(index), objectNames.at(index)));
}

void cLibraryManagerClient::RecallObjectFromLibrary(sLibraryKey key, eLibraryObject object, QString objectName)
{
    // These may start a find: the object network's lock comes first, in the
    // order the message thread takes the two, so neither waits on the other.
    cSyscallPollLocker poll;
    QMutexLocker lock(&mMutex);
    const cLibraryData* library = GetLibraryData(key);
    if (!library) {
        LogNotFound(key);
        return;
    }
    // An object whose index lies beyond the stored blocks, or whose block is empty, is passed over
    // without a log entry. SendSetStatus tests the block again, since the library can change while
    // the command waits.
    const UBYTE index = key.GetLibraryObjectIndex(object);
    if (index >= library->GetDataSize() || library->GetAllLibraryData().at(index).isEmpty())
        return;
    Enqueue(new sLibraryRecallCommand(key, object, objectName));
}

// Takes ownership of the command; the caller holds mMutex. The head of the queue is the command in
// progress, so a find is started only if the queue was empty. Otherwise ProcessNextCommand starts
// this one when its turn comes. With a store running, a newly queued recall leaves mState
// untouched.
void cLibraryManagerClient::Enqueue(sLibraryCommand* command)
{
    const bool wasEmpty = mCommandQueue.isEmpty();
    mCommandQueue.append(command);
    if (!wasEmpty)
        return;
    mState = dynamic_cast<sLibraryRecallCommand*>(command) ? eRecallFinding : eStoreFinding;
    StartFind();
}

void cLibraryManagerClient::StartFind()
{
    // A path holds at most 127 characters.
    const QByteArray path = mCommandQueue.first()->mObjectName.left(kPathSize - 1).toLocal8Bit();
    SeekObject(path.constData());
}

// Ends the command in progress and starts the next. The head is deleted here, so an action must
// not use its command pointer after this call. The state is set before the find starts, because
// FoundObject's event is looked up by that state.
void cLibraryManagerClient::ProcessNextCommand()
{
    QMutexLocker lock(&mMutex);
    if (!mCommandQueue.isEmpty())
        delete mCommandQueue.takeFirst();
    if (mCommandQueue.isEmpty()) {
        mState = eIdle;
        return;
    }
    mState = dynamic_cast<sLibraryRecallCommand*>(mCommandQueue.first()) ? eRecallFinding : eStoreFinding;
    StartFind();
}

int cLibraryManagerClient::GetState() const
{
    QMutexLocker lock(&mMutex);
    return mState;
}

int cLibraryManagerClient::GetQueuedCommandCount() const
{
    QMutexLocker lock(&mMutex);
    // The command in progress is counted too, as it stays at the head until it is finished.
    return mCommandQueue.size();
}

void cLibraryManagerClient::ProcessEvent(eEvent event, cQZNetMessage* message)
{
    QMutexLocker lock(&mMutex);
    // Keeps both indexes inside the table. A state or event outside it is ignored and leaves
    // mState as it was.
    if (mState < eStoreFinding || mState > eIdle || (event != eEventOK && event != eEventFailed))
        return;
    const LibraryClientLocal::sTransition& transition = LibraryClientLocal::kTable[mState][event];
    // The new state is set before the action runs. Most actions end in ProcessNextCommand, which
    // may already set the state for the next command; assigning afterwards would put it back to
    // eIdle and that command's find result would be ignored.
    mState = transition.mNextState;
    RunAction(transition.mAction, message);
}

void cLibraryManagerClient::RunAction(int action, cQZNetMessage* message)
{
    using namespace LibraryClientLocal;
    switch (action) {
    case eNothing: return;
    case eFindFailed:
        QZ_ERROR("Could Not Find Object Handle in Library Manager");
        ProcessNextCommand();
        return;
    case eSendGetStatus: SendGetStatus(); return;
    case eStoreStatus:
        if (message)
            StoreStatus(*message);
        return;
    case eGetStatusFailed: GetStatusFailed(); return;
    case eSendSetStatus: SendSetStatus(); return;
    case eSetStatusFailed: SetStatusFailed(); return;
    default: QZ_ERROR("Unhandled Action in Library Manager"); return;
    }
}

void cLibraryManagerClient::SendGetStatus()
{
    // While this flag is set, EntrypointMessage gives the next OK or fail reply to the state
    // machine and not to the base class. It is raised before the request leaves and lowered by
    // StoreStatus or GetStatusFailed.
    mAwaitingStatus = true;
    SendBytes(mFoundConnection, mFoundHandle, M_ALL_GET_CURRENT_STORE, nullptr, 0);
}

void cLibraryManagerClient::StoreStatus(const cQZNetMessage& message)
{
    mAwaitingStatus = false;
    QList<UBYTE> bytes;
    bytes.reserve(message.GetLength());
    for (UWORD i = 0; i < message.GetLength(); ++i)
        bytes.append(message.GetDataBufferUBYTE(i));
    // The reply itself does not say which library it is for; the head of the queue does. This
    // works because one command runs at a time and stays at the head until its reply has been
    // handled.
    const sLibraryCommand* head = mCommandQueue.isEmpty() ? nullptr : mCommandQueue.first();
    cLibraryData* library = head ? GetLibraryData(head->mKey) : nullptr;
    if (library) {
        // Read before the block is added, as adding it may change the answer. The signal below is
        // emitted only if the data was not yet set, so a block added to a library already set
        // raises none.
        const bool wasSet = library->IsDataSet();
        library->AddLibraryData(bytes, head->mObject);
        // The manager always holds what has been stored so far: a library
        // overwritten on the drive too, or the drive's file keeps the old
        // values while the screen shows the new ones.
        const eLibraryLocation location = library->GetKey().mLocation;
        if (location == eLibraryLocationUser || location == eLibraryLocationUSB)
            QueueTask(sTransmitTask(eTaskAdd, library->GetKey()));
        if (!wasSet)
            emit LibraryChangedSignal(library->GetKey().mLocation);
    } else if (head) {
        LogNotFound(head->mKey);
    }
    ProcessNextCommand();
}

void cLibraryManagerClient::GetStatusFailed()
{
    mAwaitingStatus = false;
    if (mCommandQueue.isEmpty())
        return;
    const sLibraryCommand* head = mCommandQueue.first();
    // The name is copied out for the log lines.
    const QByteArray objectName = head->mObjectName.toLocal8Bit();
    QZ_ERROR("Object Could not be Found by Library Manager %s during GetStatus", objectName.constData());
    // Only the mirror loses the library: the manager was sent what had been
    // stored before, and keeps it.
    const int index = IndexOf(head->mKey);
    if (index >= 0) {
        delete ListOf(head->mKey.mLocation)->takeAt(index);
        emit LibraryChangedSignal(head->mKey.mLocation);
    } else {
        QZ_ERROR("Error removing Library for unfound object from List %s ", objectName.constData());
        LogNotFound(head->mKey);
    }
    // Other stores queued for the same library stay in the queue. They still run, and a status
    // that arrives for them finds no library and is only logged.
    ProcessNextCommand();
}

void cLibraryManagerClient::SendSetStatus()
{
    if (mCommandQueue.isEmpty())
        return;
    const sLibraryCommand* head = mCommandQueue.first();
    const QList<QList<UBYTE> > data = GetCopyOfLibraryDataList(head->mKey);
    // The library may have been deleted or reset while the object was being found. A deleted one
    // gives an empty list, so even index 0 is out of range; a reset one can give an empty block.
    // Both are logged and nothing is sent.
    const UBYTE index = head->GetLibraryDataIndex();
    if (index >= data.size()) {
        QZ_ERROR("Library Data Index does not exist in library!");
    } else if (data.at(index).isEmpty()) {
        QZ_ERROR("Library Data does not exist in library!");
    } else {
        const QList<UBYTE>& block = data.at(index);
        cQZNetMessage message(UWORD(block.size()));
        for (int i = 0; i < block.size(); ++i)
            message.SetDataBufferUBYTE(block.at(i), i);
        message.mConnectionId = mFoundConnection;
        message.mDestination = mFoundHandle;
        message.mSource = cSeekObject::GetHandle();
        message.mMethod = M_ALL_SET_CURRENT_STORE;
        SyscallSendMessage(message);
    }
    // Reached on the error paths too, so that a block that cannot be sent does not hold up the
    // queue. The reply to the set message is not waited for.
    ProcessNextCommand();
}

void cLibraryManagerClient::SetStatusFailed()
{
    if (!mCommandQueue.isEmpty())
        QZ_ERROR("Object Could not be Found by Library Manager %s during SetStatus",
                 mCommandQueue.first()->mObjectName.toLocal8Bit().constData());
    ProcessNextCommand();
}

// ---- The object network's side -----------------------------------------

void cLibraryManagerClient::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    (void)path;
    QMutexLocker lock(&mMutex);
    // The first result belongs to the manager, not to a queued command, so it bypasses the state
    // machine. If the manager was not found, mManagerFound is not set and none of the three
    // library requests is sent.
    if (mFirstFind) {
        mFirstFind = false;
        if (connectionId != INVALID_CONNECTION) {
            mManagerFound.store(true);
            for (UWORD request : {M_SEND_FACTORY, M_SEND_USER, M_SEND_USB})
                SendBytes(connectionId, handle, request, nullptr, 0);
        }
        // A store or recall asked for while the manager was being found could
        // not start its own find: start it now rather than wait for ever.
        if (!mCommandQueue.isEmpty() && (mState == eStoreFinding || mState == eRecallFinding) && !IsSeekPending())
            StartFind();
        return;
    }
    // Kept for the action that follows: SendGetStatus and SendSetStatus address the object through
    // these two members. They have to be set before ProcessEvent, which runs the action at once.
    mFoundConnection = connectionId;
    mFoundHandle = handle;
    ProcessEvent(connectionId == INVALID_CONNECTION ? eEventFailed : eEventOK, nullptr);
}

void cLibraryManagerClient::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK:
    case M_REPLY_FAIL: {
        // OK and fail replies also belong to the finds of the base class, and mAwaitingStatus
        // tells the two apart. The break leaves this block and releases the lock, so the base
        // class handler is called without mMutex held by this method.
        QMutexLocker lock(&mMutex);
        if (mAwaitingStatus) {
            ProcessEvent(message.mMethod == M_REPLY_OK ? eEventOK : eEventFailed, &message);
            return;
        }
        break;
    }
    case M_FACTORY_LIBRARY:
    case P_USER_LIBRARY:
    case P_USB_LIBRARY: AddLibrary(static_cast<const cQZNetMessage&>(message)); return;
    case P_USER_CLEARED: RemoveLibrariesByLocation(eLibraryLocationUser); return;
    case P_USB_CLEARED: RemoveLibrariesByLocation(eLibraryLocationUSB); return;
    case P_USER_DELETE:
    case P_USB_DELETE: DeleteLibrary(static_cast<const cQZNetMessage&>(message)); return;
    case P_USER_UPDATE:
    case P_USB_UPDATE: UpdateLibrary(static_cast<const cQZNetMessage&>(message)); return;
    default: break;
    }
    cSeekObject::EntrypointMessage(message);
}

// Reads name, location and type at the given offsets and sets key only if all three are valid. The
// offsets are not checked against the message, so the caller must have required a sufficient
// length first.
bool cLibraryManagerClient::ReadKey(const cQZNetMessage& message, int nameOffset, int locationOffset, int typeOffset,
                                    sLibraryKey& key) const
{
    QString name;
    const char* field = reinterpret_cast<const char*>(message.GetDataBuffer()) + nameOffset;
    if (!StoredNameRules::ReadWireText(field, kNameField, name)) {
        QZ_ERROR("%s: library name of message %d not ended within %d bytes", cSeekObject::GetObjectName(),
                 int(message.mMethod), kNameField);
        return false;
    }
    eLibraryLocation location = eLibraryLocationInvalid;
    if (!sLibraryKey::LocationFromByte(message.GetDataBufferUBYTE(locationOffset), location))
        return false;
    const int type = message.GetDataBufferUBYTE(typeOffset);
    if (type <= eLibraryTypeInvalid || type >= eLibraryTypeCount) {
        QZ_ERROR("%s: unknown library type %d in message %d", cSeekObject::GetObjectName(), type,
                 int(message.mMethod));
        return false;
    }
    key = sLibraryKey(name, location, eLibraryType(type));
    return true;
}

// Byte layout: name in 0 to 18, location 19, type 20, number of objects 21. After the header, each
// object is a two-byte length followed by that many bytes. The whole message is read before the
// mirror is touched, so a message that ends too early changes nothing.
void cLibraryManagerClient::AddLibrary(const cQZNetMessage& message)
{
    sLibraryKey key;
    if (!message.RequireLength(cLibraryData::kMessageHeaderLength, cSeekObject::GetObjectName()) ||
        !ReadKey(message, 0, 19, 20, key))
        return;
    const int count = message.GetDataBufferUBYTE(21);
    if (count != key.GetLibraryObjects().size()) {
        QZ_ERROR("%s: library message holds %d objects, its type %d", cSeekObject::GetObjectName(), count,
                 int(key.GetLibraryObjects().size()));
        return;
    }
    QList<QList<UBYTE> > data;
    int offset = cLibraryData::kMessageHeaderLength;
    for (int i = 0; i < count; ++i) {
        if (offset + 2 > message.GetLength()) {
            QZ_ERROR("%s: library message ends inside its object %d", cSeekObject::GetObjectName(), i);
            return;
        }
        // With offset 30 and a length of 5, the data is in bytes 32 to 36 and the next object
        // starts at 37. A length of 0 is accepted and gives an empty block.
        const int length = message.GetDataBufferUWORD(offset);
        offset += 2;
        if (offset + length > message.GetLength()) {
            QZ_ERROR("%s: library message ends inside its object %d", cSeekObject::GetObjectName(), i);
            return;
        }
        QList<UBYTE> bytes;
        bytes.reserve(length);
        for (int b = 0; b < length; ++b)
            bytes.append(message.GetDataBufferUBYTE(offset + b));
        offset += length;
        data.append(bytes);
    }
    QMutexLocker lock(&mMutex);
    // A library already in the mirror keeps its entry and takes the new data, so a repeated
    // message does not create a duplicate.
    if (cLibraryData* existing = GetLibraryData(key)) {
        existing->AddAllLibraryData(data);
        emit LibraryChangedSignal(key.mLocation);
        return;
    }
    auto* library = new cLibraryData(key);
    library->AddAllLibraryData(data);
    if (!AddLibrary(library)) {
        LogNotUnique(key);
        delete library;
        return;
    }
    emit LibraryChangedSignal(key.mLocation);
}

void cLibraryManagerClient::DeleteLibrary(const cQZNetMessage& message)
{
    sLibraryKey key;
    if (!message.RequireLength(kDeleteMessageLength, cSeekObject::GetObjectName()) || !ReadKey(message, 0, 19, 20, key))
        return;
    QMutexLocker lock(&mMutex);
    const int index = IndexOf(key);
    // A key that is not in the mirror is no error here and is not logged, unlike in the local
    // delete.
    if (index < 0)
        return;
    delete ListOf(key.mLocation)->takeAt(index);
    emit LibraryChangedSignal(key.mLocation);
}

// Byte layout: old name in 0 to 18, old location 19, type 20, new name 21 to 39, new location 40.
// The type is sent once, so both keys are read with type offset 20: an update can change name and
// location but not type.
void cLibraryManagerClient::UpdateLibrary(const cQZNetMessage& message)
{
    sLibraryKey oldKey;
    sLibraryKey newKey;
    if (!message.RequireLength(kUpdateMessageLength, cSeekObject::GetObjectName()) ||
        !ReadKey(message, 0, 19, 20, oldKey) || !ReadKey(message, 21, 40, 20, newKey))
        return;
    QMutexLocker lock(&mMutex);
    const int index = IndexOf(oldKey);
    if (index < 0) {
        LogNotFound(oldKey);
        return;
    }
    if (!CheckLibraryIsUnique(newKey)) {
        LogNotUnique(newKey);
        return;
    }
    // The entry is taken out and appended again, since the new key may belong to another list. It
    // therefore moves to the end even if the location stays the same. Both locations are signalled
    // if they differ.
    cLibraryData* library = ListOf(oldKey.mLocation)->takeAt(index);
    library->UpdateKey(newKey.mName, newKey.mLocation);
    ListOf(newKey.mLocation)->append(library);
    emit LibraryChangedSignal(oldKey.mLocation);
    if (newKey.mLocation != oldKey.mLocation)
        emit LibraryChangedSignal(newKey.mLocation);
}

// ---- Sending the changes -----------------------------------------------

void cLibraryManagerClient::QueueTask(const sTransmitTask& task)
{
    QMutexLocker lock(&mMutex);
    mTransmitTasks.append(task);
    mTransmitPending.store(true);
}

void cLibraryManagerClient::ActionTick()
{
    // The atomic flag lets a tick with nothing to send return without taking the lock.
    if (!mTransmitPending.load())
        return;
    QMutexLocker lock(&mMutex);
    // Flag and list are changed under the same lock as in QueueTask, so a task added by another
    // thread either goes out in this loop or raises the flag again for the next tick. Tasks leave
    // in the order they were queued.
    mTransmitPending.store(false);
    while (!mTransmitTasks.isEmpty())
        SendTask(mTransmitTasks.takeFirst());
}

void cLibraryManagerClient::SendTask(const sTransmitTask& task)
{
    switch (task.mTask) {
    case eTaskDelete: SendDeleteTask(task.mKey); return;
    case eTaskAdd: SendAddTask(task.mKey); return;
    case eTaskUpdate: SendUpdateTask(task.mKey, task.mNewKey); return;
    case eTaskNone: return;
    }
}

// Sends whatever mSystemMessage holds, so the caller must have filled it first. That one message
// is shared by the three kinds of task; they run under the lock held by ActionTick and cannot
// overwrite each other.
void cLibraryManagerClient::InformFromSystemMessage(UWORD method)
{
    // Addressed to no one, so that no subscriber is taken for the sender.
    mSystemMessage.mConnectionId = 0xFFFF;
    mSystemMessage.mDestination = 0xFFFF;
    mSystemMessage.mSource = cSeekObject::GetHandle();
    mSystemMessage.mMethod = method;
    InformOtherObjects(mSystemMessage);
}

void cLibraryManagerClient::SendDeleteTask(const sLibraryKey& key)
{
    if (key.mLocation != eLibraryLocationUser && key.mLocation != eLibraryLocationUSB) {
        QZ_ERROR("Invalid lovation for delete: %d", int(key.mLocation));
        return;
    }
    // The length is set before the buffer is fetched and written. The bytes follow the layout that
    // DeleteLibrary reads: name in 0 to 18, then location and type.
    mSystemMessage.SetLength(kDeleteMessageLength);
    UBYTE* data = mSystemMessage.GetDataBuffer();
    LibraryClientLocal::WriteNameField(data, key.mName);
    data[19] = UBYTE(key.mLocation);
    data[20] = UBYTE(key.mType);
    InformFromSystemMessage(key.mLocation == eLibraryLocationUSB ? P_USB_DELETE : P_USER_DELETE);
}

void cLibraryManagerClient::SendAddTask(const sLibraryKey& key)
{
    const cLibraryData* library = GetLibraryData(key);
    if (!library)
        return;
    UWORD method;
    switch (key.mLocation) {
    case eLibraryLocationFactory: method = M_FACTORY_LIBRARY; break;
    case eLibraryLocationUser: method = P_USER_LIBRARY; break;
    case eLibraryLocationUSB: method = P_USB_LIBRARY; break;
    default: QZ_ERROR("Unhandled Location: %d", int(key.mLocation)); return;
    }
    // If the library cannot be put into the message, nothing is sent.
    if (library->PutLibraryInMessage(mSystemMessage, method))
        InformFromSystemMessage(method);
}

void cLibraryManagerClient::SendUpdateTask(const sLibraryKey& oldKey, const sLibraryKey& newKey)
{
    if (oldKey.mLocation == eLibraryLocationFactory) {
        QZ_ERROR("Cannot rename factory libraries");
        return;
    }
    if (oldKey.mLocation != eLibraryLocationUser && oldKey.mLocation != eLibraryLocationUSB) {
        QZ_ERROR("Unhandled Location: %d", int(oldKey.mLocation));
        return;
    }
    mSystemMessage.SetLength(kUpdateMessageLength);
    UBYTE* data = mSystemMessage.GetDataBuffer();
    LibraryClientLocal::WriteNameField(data, oldKey.mName);
    data[19] = UBYTE(oldKey.mLocation);
    data[20] = UBYTE(oldKey.mType);
    LibraryClientLocal::WriteNameField(data + 21, newKey.mName);
    data[40] = UBYTE(newKey.mLocation);
    // The old location picks the parameter, since the library is still listed there on the
    // receiving side. The type stands only at byte 20, where UpdateLibrary reads it for both keys.
    InformFromSystemMessage(oldKey.mLocation == eLibraryLocationUSB ? P_USB_UPDATE : P_USER_UPDATE);
}
