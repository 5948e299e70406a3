/*
 * Requests and reports take separate paths here. A request is queued under mTransmitMutex, and
 * ActionTick drains the queue through SendTask, which writes the key into mSystemMessage and
 * addresses it to the manager; the disk space query alone skips the queue. Reports arrive in
 * EntrypointMessage, which changes the lists under mShowListMutex or reads a result byte, then
 * emits a signal. Both paths depend on FoundObject, which records the manager's address and asks
 * it for its shows.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ShowClientLocal {
// Packed the same way as mFoundAddress, so one atomic load and one comparison tell whether there
// is a manager.
constexpr ULONG kNotFound = (ULONG(INVALID_CONNECTION) << 16) | INVALID_HANDLE;
// The manager's parameters this client follows, in the order they are linked.
constexpr UWORD kLinkedParameters[] = {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1007, 0x1008};

} // namespace ShowClientLocal

cShowManagerClient::cShowManagerClient()
    : QObject(nullptr), cSeekObject(kObjectName, kNumberOfParameters, true, 0),
      mFoundAddress(ShowClientLocal::kNotFound)
{
    // Queued connections copy their arguments through the meta-type system, which must know these
    // types by the names used in the signals.
    qRegisterMetaType<eShowLocation>("eShowLocation");
    qRegisterMetaType<UBYTE>("UBYTE");
    CreateAssignments();
}

cShowManagerClient::~cShowManagerClient()
{
    // Done in the destructor's body, while the lists, mutexes and queue that the message handlers
    // use still exist.
    Unregister();
}

void cShowManagerClient::CreateAssignments()
{
    // The path has to be complete first, because both the links and the seek below use it.
    snprintf(mManagerPath, sizeof(mManagerPath), "%s%s", UnitPrefixes::Surface(), kManagerName);
    for (UWORD parameter : ShowClientLocal::kLinkedParameters)
        CreateAssignmentsUtility(mManagerPath, parameter, GetObjectName(), parameter, false, 0, 0);
    SeekObject(mManagerPath);
}

bool cShowManagerClient::IsManagerFound() const
{
    return mFoundAddress.load() != ShowClientLocal::kNotFound;
}

void cShowManagerClient::FoundObject(const char* path, UWORD connection, UWORD handle)
{
    (void)path;
    // One invalid half is enough to count as lost. Storing the whole kNotFound value matters,
    // since a half-valid pair would compare as found.
    if (connection == INVALID_CONNECTION || handle == INVALID_HANDLE) {
        mFoundAddress.store(ShowClientLocal::kNotFound);
        return;
    }
    // Connection 2 and handle 5 give 0x00020005. Widening before the shift keeps a connection of
    // 0x8000 or more from overflowing a signed int.
    mFoundAddress.store((ULONG(connection) << 16) | handle);
    SendBytes(connection, handle, M_LIST_SHOWS, nullptr, 0);
}

// ---- Lists -------------------------------------------------------------

cShowManagerClient::sShowList* cShowManagerClient::ListOf(int location)
{
    // The location can come straight from a message byte, so an unknown value gives null and
    // callers ignore the request. The pointer leads into shared data: hold mShowListMutex for as
    // long as it is used.
    switch (location) {
    case eShowLocationFactory: return &mFactoryShows;
    case eShowLocationUser: return &mUserShows;
    case eShowLocationUSB: return &mUSBShows;
    case eShowLocationInternal: return &mInternalShows;
    default: return nullptr;
    }
}

const cShowManagerClient::sShowList* cShowManagerClient::ListOf(int location) const
{
    // The cast is sound because the other overload only picks an address and changes nothing.
    return const_cast<cShowManagerClient*>(this)->ListOf(location);
}

void cShowManagerClient::GetShows(QList<sShowKey>& shows, eShowLocation location) const
{
    QMutexLocker lock(&mShowListMutex);
    // Appends without clearing, so a caller can gather several locations into one list. An unknown
    // location leaves the list as it was.
    if (const sShowList* list = ListOf(location))
        shows.append(list->mKeys);
}

void cShowManagerClient::RemoveShowsByLocation(eShowLocation location)
{
    QMutexLocker lock(&mShowListMutex);
    sShowList* list = ListOf(location);
    if (!list)
        return;
    list->mKeys.clear();
    list->mLowerNames.clear();
    // Emitted with the mutex still held. The mutex is recursive, so a directly connected receiver
    // may call GetShows from here on the same thread.
    emit ShowsChanged(location);
}

void cShowManagerClient::AddShow(const cQZNetMessage& message)
{
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    QMutexLocker lock(&mShowListMutex);
    sShowList* list = ListOf(key.mLocation);
    if (!list)
        return;
    // Names equal but for case sort together: the equal key, if any, lies
    // among them; a new one goes after them, as an append and sort would put it.
    const QString lower = key.mName.toLower();
    // With the lower-case names a, b, b, c and a new show "B", first is index 1 and last is index
    // 3. Only keys 1 and 2 are compared, and a new key goes in at 3.
    const auto first = std::lower_bound(list->mLowerNames.cbegin(), list->mLowerNames.cend(), lower);
    const auto last = std::upper_bound(first, list->mLowerNames.cend(), lower);
    const int end = int(last - list->mLowerNames.cbegin());
    for (int i = int(first - list->mLowerNames.cbegin()); i < end; ++i)
        if (list->mKeys.at(i) == key)
            return;
    // Both lists take the same index, because entry i of one must describe entry i of the other. A
    // key already present has returned above, without a signal.
    list->mKeys.insert(end, key);
    list->mLowerNames.insert(end, lower);
    emit ShowsChanged(key.mLocation);
}

void cShowManagerClient::RemoveShow(const cQZNetMessage& message)
{
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    QMutexLocker lock(&mShowListMutex);
    sShowList* list = ListOf(key.mLocation);
    if (!list)
        return;
    // Runs backwards so that a removal does not shift the entries still to be looked at.
    for (int i = list->mKeys.size() - 1; i >= 0; --i)
        if (list->mKeys.at(i) == key) {
            list->mKeys.removeAt(i);
            list->mLowerNames.removeAt(i);
        }
    // Emitted for a known location even when no key matched.
    emit ShowsChanged(key.mLocation);
}

// ---- Reports -----------------------------------------------------------

bool cShowManagerClient::ReadByte(const cQZNetMessage& message, UBYTE& value) const
{
    if (!message.RequireLength(1, GetObjectName()))
        return false;
    value = message.GetDataBufferUBYTE(0);
    return true;
}

void cShowManagerClient::RecallComplete(const cQZNetMessage& message)
{
    // Byte 0 is the result and the name starts at byte 1, so the shortest report is a result and
    // the terminator of an empty name.
    if (!message.RequireLength(2, GetObjectName()))
        return;
    if (!message.HasStringAt(1)) {
        QZ_ERROR("%s: recall report holds no terminated show name", GetObjectName());
        return;
    }
    const QString name = QString::fromUtf8(message.GetDataBufferString(1));
    {
        // The lock ends before the signals because mNameMutex is not recursive: a directly
        // connected receiver calling GetLastRecalledShowName would otherwise deadlock. The name is
        // stored first so that such a receiver reads the new one.
        QMutexLocker lock(&mNameMutex);
        mLastRecalledShowName = name;
    }
    emit ShowRecalled(name);
    emit ShowRecallComplete(message.GetDataBufferUBYTE(0));
}

QString cShowManagerClient::GetLastRecalledShowName() const
{
    QMutexLocker lock(&mNameMutex);
    return mLastRecalledShowName;
}

void cShowManagerClient::EntrypointMessage(cQZNetMessage& message)
{
    UBYTE value = 0;
    switch (message.mMethod) {
    case M_STORE_RESULT:
        if (ReadByte(message, value))
            emit ShowArchiveResultRecieved(value);
        return;
    case M_RECALL_RESULT:
        if (ReadByte(message, value))
            emit ShowRecallResultRecieved(value);
        return;
    case M_DELETE_RESULT:
        if (ReadByte(message, value))
            emit ShowDeleteResultRecieved(value);
        return;
    case M_RENAME_RESULT:
        if (ReadByte(message, value))
            emit ShowRenameResultRecieved(value);
        return;
    case M_COPY_RESULT:
        if (ReadByte(message, value))
            emit ShowCopyResultRecieved(value);
        return;
    case M_FREE_SPACE_RESULT:
        if (ReadByte(message, value))
            emit QueryShowSpaceResponseReceived(value != 0);
        return;
    case P_LOCATION_CLEARED:
        // The byte is cast unchecked; ListOf turns away a value that is no location, and nothing
        // is cleared or emitted.
        if (ReadByte(message, value))
            RemoveShowsByLocation(eShowLocation(value));
        return;
    case P_SHOW_ADDED:
        AddShow(message);
        return;
    case P_SHOW_REMOVED:
        RemoveShow(message);
        return;
    case P_SHOW_STORED:
        if (ReadByte(message, value))
            emit ShowArchived(value);
        return;
    case P_RECALL_COMPLETE:
        RecallComplete(message);
        return;
    case P_STORE_PROGRESS:
        if (ReadByte(message, value))
            emit ArchiveProgressUpdated(value);
        return;
    case P_RECALL_PROGRESS:
        if (ReadByte(message, value))
            emit RestoreProgressUpdated(value);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

// ---- Requests ----------------------------------------------------------

void cShowManagerClient::Queue(const sTransmitTask& task)
{
    QMutexLocker lock(&mTransmitMutex);
    mTransmitTasks.append(task);
    // Set after the append and under the same mutex, so a tick that sees the flag also finds the
    // task.
    mTransmitPending.store(true);
}

void cShowManagerClient::ActionTick()
{
    // Lets an idle tick return without taking the mutex.
    if (!mTransmitPending.load())
        return;
    QMutexLocker lock(&mTransmitMutex);
    // Cleared before draining. A task queued from another thread waits for the mutex and sets the
    // flag again afterwards, so it goes out on a later tick.
    mTransmitPending.store(false);
    while (!mTransmitTasks.isEmpty())
        SendTask(mTransmitTasks.takeFirst());
}

void cShowManagerClient::SendTask(const sTransmitTask& task)
{
    const ULONG address = mFoundAddress.load();
    if (address == ShowClientLocal::kNotFound)
        return;
    // Stays false when the key refuses its name and also for eNone; RefuseTask answers the first
    // and emits nothing for the second.
    bool written = false;
    switch (task.mTask) {
    case eDelete: written = task.mKey.PutShowKeyInMessage(mSystemMessage, M_DELETE); break;
    case eAdd: written = task.mKey.PutShowKeyInMessage(mSystemMessage, M_STORE); break;
    case eCopy: written = task.mKey.PutShowKeyInMessage(mSystemMessage, M_COPY); break;
    case eRecall: written = task.mKey.PutShowKeyInMessage(mSystemMessage, M_RECALL, task.mFlag); break;
    case eRename: {
        // The new name travels in 16 bytes: cut at a whole character.
        const QString newName = QString::fromUtf8(StoredNameRules::WireBytesCut(task.mNewName, sShowKey::kNameBytes));
        written = task.mKey.PutShowKeyInMessage(mSystemMessage, M_RENAME, newName);
        break;
    }
    case eNone: break;
    }
    if (!written) {
        RefuseTask(task);
        return;
    }
    // Undoes the packing in FoundObject: 0x00020005 gives connection 2 and, from the low 16 bits,
    // destination 5.
    mSystemMessage.mConnectionId = UWORD(address >> 16);
    mSystemMessage.mDestination = UWORD(address);
    mSystemMessage.mSource = mHandle;
    SendSystemMessage();
}

// A name the key cannot carry (too long, a folder separator, a space at
// either end) never reaches the manager, so no answer would come and the page
// that waits for one would wait until its time-out. The refusal is answered
// here at once, with the code the manager gives such a name.
void cShowManagerClient::RefuseTask(const sTransmitTask& task)
{
    // Uses the signals that carry the manager's own answers, so receivers need no second path: a
    // refused recall arrives as ShowRecallResultRecieved with 4.
    switch (task.mTask) {
    case eDelete: emit ShowDeleteResultRecieved(kDeleteNameRefused); return;
    case eAdd: emit ShowArchiveResultRecieved(kStoreNameRefused); return;
    case eCopy: emit ShowCopyResultRecieved(kCopyNameRefused); return;
    case eRecall: emit ShowRecallResultRecieved(kRecallNameRefused); return;
    case eRename: emit ShowRenameResultRecieved(kRenameNameRefused); return;
    case eNone: return;
    }
}

void cShowManagerClient::SendDiskSpaceQuery()
{
    // Loaded once, so both halves belong to the same manager even if FoundObject stores another
    // address meanwhile.
    const ULONG address = mFoundAddress.load();
    if (address == ShowClientLocal::kNotFound)
        return;
    // A local message, because mSystemMessage belongs to the tick, which may be filling it on
    // another thread.
    cQZNetMessage message;
    message.mConnectionId = UWORD(address >> 16);
    message.mDestination = UWORD(address);
    message.mSource = GetHandle();
    message.mMethod = M_FREE_SPACE;
    cSyscallPollLocker lock;
    SyscallSendMessage(message);
}
