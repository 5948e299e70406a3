/*
 * Keeps the connection threads in slots numbered id minus one and takes each through the same
 * life: reserve an id, create the thread, enter it in its slot, use it for lookups and sends, then
 * empty the slot, retire the thread and delete it. Requests to remove a single connection go
 * through the queued CallDisconnectAtIndex signal to DisconnectAtIndex, so they run on the table's
 * own thread whoever asks. The recursive mLock guards the slots, id flags, count and keep-alive
 * controllers, and is released before waiting for a thread to end. 0xFFFF means that no connection
 * was found or made.
 */
#include "QZNet/QT/NetworkConnection.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/ConnectionThread.h"
#include "QZNet/QT/LostComms.h"

#include <QTimer>

#include <unistd.h>

namespace {
// Read without the creation lock by Instance() on any thread.
std::atomic<cNetworkConnection*> sInstance{nullptr};
// While this is false, Instance() returns null even if a table exists; Current() and Existing() do
// not look at it.
std::atomic<bool> sInstanceAllowed{true};
std::atomic<cNetworkConnection*> sTable{nullptr};

// A function-local static is built on first use, so the lock is ready even for a call made during
// static initialisation. It is not recursive.
std::mutex& CreationLock()
{
    static std::mutex lock;
    return lock;
}

// Waiting for a connection thread to end: the goodbye alone may take 30 s.
constexpr unsigned long kNetworkConnectionThreadEndWaitMs = 40000;

// Rejects both 0, this process, and 0xFFFF, the failure value, so callers may pass the result of a
// failed lookup straight on.
bool ValidId(UWORD id) { return id >= 1 && id <= cNetworkConnection::kMaxConnections; }
} // namespace

// Qt can only copy the arguments of a queued signal if their types are registered. The static
// makes the registration run once, also when several threads arrive together.
void RegisterNetworkMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<UWORD>("UWORD");
        qRegisterMetaType<UBYTE>("UBYTE");
        qRegisterMetaType<std::string>("std::string");
        qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
        return true;
    }();
    (void)done;
}

// Changes only the pointer behind Current() and NetworkGetNumberOfConnections(); the singleton
// that Instance() returns is held separately.
void SetNetworkConnection(cNetworkConnection* table) { sTable.store(table); }

UBYTE NetworkGetNumberOfConnections()
{
    // Read once, so that the null test and the call use the same pointer even if DeleteInstance
    // clears it in between.
    cNetworkConnection* table = sTable.load();
    return table ? table->GetNumberOfConnections() : 0;
}

void NetworkShutdown() { cNetworkConnection::DeleteInstance(); }

// ---------------------------------------------------------------------------
// Singleton

std::atomic<quint16> cNetworkConnection::sDefaultOutgoingPort{cNetworkConnection::kDefaultTCPPort};

cNetworkConnection::cNetworkConnection()
{
    // Must come before signals are queued, since CallDisconnectAtIndex carries a UWORD. That
    // signal is connected to the table itself as queued: emitting it from another thread, or in
    // the middle of a method, only posts the removal to the table's event loop.
    RegisterNetworkMetaTypes();
    connect(this, &cNetworkConnection::CallDisconnectAtIndex, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::QueuedConnection);
}

cNetworkConnection::~cNetworkConnection()
{
    // Leaves a layer alone that is not this table, such as a new table created after
    // DeleteInstance has released the creation lock.
    if (GetNetworkLayer() == this)
        SetNetworkLayer(nullptr);
}

cNetworkConnection* cNetworkConnection::Instance()
{
    if (!sInstanceAllowed.load()) {
        QZ_ERROR("Network Connection access after destruction");
        return nullptr;
    }
    if (cNetworkConnection* table = sInstance.load())
        return table;
    std::unique_lock<std::mutex> lock(CreationLock());
    // Tested again under the lock, because another thread may have created the table while this
    // one waited.
    if (!sInstance.load()) {
        cNetworkConnection* table = new cNetworkConnection();
        SetNetworkConnection(table);
        SetNetworkLayer(table);
        // Stored last: a thread that takes the path without the lock then finds the table already
        // set as current table and network layer.
        sInstance.store(table);
    }
    return sInstance.load();
}

void cNetworkConnection::RegisterAsNetworkInitialiser()
{
    // Nothing is created here. The table is made when the callback runs, and belongs to the thread
    // it runs on, which is then the one that carries out queued removals.
    SetNetworkInitialiser([] { Instance(); });
}

cNetworkConnection* cNetworkConnection::Current() { return sTable.load(); }

cNetworkConnection* cNetworkConnection::Existing() { return sInstance.load(); }

// Independent of DeleteInstance, which leaves the flag as it is: while it is true, a call to
// Instance() after a deletion makes a new table.
void cNetworkConnection::AllowInstanceOf(bool allow) { sInstanceAllowed.store(allow); }

// Works from the outside in: the plain functions and the network layer lose the table first, then
// the keep-alive threads end, then the connection threads, and only then is sInstance cleared. The
// creation lock is held through all the waits, but an Instance() call made meanwhile still finds
// sInstance set and returns without needing it. A second call finds no table and does nothing.
void cNetworkConnection::DeleteInstance()
{
    std::unique_lock<std::mutex> lock(CreationLock());
    cNetworkConnection* table = sInstance.load();
    if (!table)
        return;
    SetNetworkConnection(nullptr);
    if (GetNetworkLayer() == table)
        SetNetworkLayer(nullptr);
    // Nothing may reach the table from the keep-alive threads once it goes.
    table->UninitialiseLostComms();
    // The threads' destructors still find the table through Existing(), so
    // that the router learns of every connection that ends here.
    table->StopAllThreads();
    sInstance.store(nullptr);
    lock.unlock();
    delete table;
}

void cNetworkConnection::Uninitialise() { StopAllThreads(); }

// Asks all threads in the slots to quit before waiting for the first, so that they wind down side
// by side: three threads that need 30 s each are gone after about 30 s, not 90.
void cNetworkConnection::StopAllThreads()
{
    cConnectionThreadBase* threads[kMaxConnections];
    QList<cConnectionThreadBase*> retired;
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        for (int i = 0; i < kMaxConnections; ++i) {
            threads[i] = mThreads[i];
            mThreads[i] = nullptr;
            if (threads[i])
                threads[i]->quit();
        }
        // Taking over the list makes this method the one that deletes these threads; a
        // DeleteRetired call still pending no longer finds its thread there and returns.
        retired = mRetired;
        mRetired.clear();
    }
    // The table lock is not held while threads end and unregister: their
    // destructors take the router's object lock.
    for (cConnectionThreadBase* thread : retired) {
        thread->quit();
        // A QThread must not be deleted while it runs, so one that outlasts the wait is logged and
        // left alone.
        if (thread->wait(kNetworkConnectionThreadEndWaitMs))
            delete thread;
        else
            QZ_ERROR("Connection thread %d did not end", int(thread->GetConnectionID()));
    }
    for (cConnectionThreadBase* thread : threads) {
        if (!thread)
            continue;
        if (thread->wait(kNetworkConnectionThreadEndWaitMs))
            delete thread;
        else
            QZ_ERROR("Connection thread %d did not end", int(thread->GetConnectionID()));
    }
}

// A second call keeps the existing controllers and ignores the new periods. Connections already in
// the table are not registered with new controllers here, so supervision of a connection needs
// this call to come first.
void cNetworkConnection::InitialiseLostComms(int sendPeriodMs, int agePeriodMs)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (!mSender)
        mSender = new cLostCommsSenderController(sendPeriodMs);
    if (!mReceiver) {
        mReceiver = new cLostCommsReceiverController(agePeriodMs);
        connect(mReceiver, &cLostCommsReceiverController::UnitLowTTLWarning, this,
                &cNetworkConnection::UnitLowTTLWarning);
    }
}

// The pointers are cleared under the lock before the controllers are deleted, so methods that test
// them under the same lock skip them from then on. A repeated call deletes null, which does
// nothing.
void cNetworkConnection::UninitialiseLostComms()
{
    cLostCommsSenderController* sender;
    cLostCommsReceiverController* receiver;
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        sender = mSender;
        receiver = mReceiver;
        mSender = nullptr;
        mReceiver = nullptr;
    }
    // Their threads call into the table, so they are ended without its lock.
    delete receiver;
    delete sender;
}

cLostCommsReceiverController* cNetworkConnection::GetLostCommsReceiver()
{
    // The lock covers only reading the pointer; the receiver itself lives until
    // UninitialiseLostComms.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mReceiver;
}

// ---------------------------------------------------------------------------
// Ids

UWORD cNetworkConnection::AcquireNextAvaiableConnectionID()
{
    // Hands out the lowest free id: with 1 and 3 in use the next is 2. The flag is separate from
    // the slot because the id is reserved before its thread exists.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (int i = 0; i < kMaxConnections; ++i) {
        if (!mInUse[i]) {
            mInUse[i] = 1;
            ++mCount;
            // Emitted with the lock held; a directly connected slot may still call back into the
            // table because the mutex is recursive.
            emit NumberOfConnectionsChanged(mCount);
            return UWORD(i + 1);
        }
    }
    QZ_ERROR("All availible connections are in use");
    return 0xFFFF;
}

void cNetworkConnection::ReleaseConnectionID(UWORD id)
{
    if (!ValidId(id))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    // Makes a second release harmless. Without it the count would drop twice, and from 0 the UBYTE
    // would wrap to 255.
    if (!mInUse[id - 1])
        return;
    mInUse[id - 1] = 0;
    --mCount;
    emit NumberOfConnectionsChanged(mCount);
}

void cNetworkConnection::UnregisterConnection(UWORD id)
{
    // The router hears of the end before the id becomes free, so a new connection cannot receive
    // the id while the router still ties it to the old one.
    if (gRegistryRouter) {
        cSyscallPollLocker pollLock;
        gRegistryRouter->ConnectionTerminated(id);
    }
    ReleaseConnectionID(id);
}

// Takes a slot index, not an id: id 1 goes to slot 0. A null thread empties the slot, and the
// previous occupant is not deleted.
void cNetworkConnection::SetConnectionThreadAtIndex(cConnectionThreadBase* thread, UWORD index)
{
    if (index >= kMaxConnections)
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    mThreads[index] = thread;
    // Only now may the thread read: what it posts may be answered at once.
    if (thread)
        thread->EnteredInTable();
}

UBYTE cNetworkConnection::GetNumberOfConnections()
{
    // Counts reserved ids, not filled slots, so a connection still being attempted is included.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mCount;
}

// ---------------------------------------------------------------------------
// Opening connections

cClientConnectionThread* cNetworkConnection::StartClientThread(UWORD id, const std::string& host)
{
    // Creates the thread but does not start it: the caller does so after its own connects, so no
    // report can come before its slot is connected. The port is read now, so a later
    // SetOutgoingPort affects only later connections.
    cClientConnectionThread* thread = new cClientConnectionThread(id, host, GetOutgoingPort());
    connect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    return thread;
}

void cNetworkConnection::ReleaseFailedClient(cClientConnectionThread* thread, UWORD id)
{
    disconnect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    // The id is released below, ahead of the thread's deletion. The destructor must not release it
    // again, as it may belong to another connection by then.
    thread->SetUnregisterOnDestruction(false);
    thread->SetRegisterUDPWithLostComms(false);
    // Reported before the id is free, so that it cannot end the supervision of the id's next
    // holder.
    ReportClosedToLostComms(id);
    ReleaseConnectionID(id);
    RetireThread(thread);
}

// Blocks the caller until the attempt succeeds, fails or times out. It does not look for an
// existing connection to the host; NetworkFindConnection does that first.
UWORD cNetworkConnection::OutgoingRemoteConnection(const std::string& host)
{
    QZ_EVENT("Outgoing Remote Connection %s", host.c_str());
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == 0xFFFF)
        return 0xFFFF;
    cClientConnectionThread* thread = StartClientThread(id, host);
    thread->start(QThread::InheritPriority);
    // The thread gives up by itself after its connect time-out; the margin
    // only guards against a thread that never reports.
    thread->WaitForAttemptFinished(cClientConnectionThread::kConnectTimeoutMs + 5000);
    // Both are asked because the wait may also have run out with the attempt still going on, which
    // counts as a failure.
    if (thread->IsSocketConnected() && !thread->IsSocketAttemptingConnection()) {
        SetConnectionThreadAtIndex(thread, UWORD(id - 1));
        // A connection that failed before it was entered would otherwise never
        // be removed.
        if (thread->WasDisconnectReported())
            emit CallDisconnectAtIndex(UWORD(id - 1));
        return id;
    }
    thread->quit();
    ReleaseFailedClient(thread, id);
    return 0xFFFF;
}

// Returns at once, with null if no id is free. The outcome arrives in
// ClientThreadFinishedAttemptingConnectionSlot, which enters the thread in its slot or retires it;
// after a failure the returned pointer is therefore valid only until the table's event loop
// deletes the thread.
cClientConnectionThread* cNetworkConnection::NonBlockingOutgoingRemoteConnection(const std::string& host)
{
    QZ_EVENT("Outgoing Remote Connection %s", host.c_str());
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == 0xFFFF)
        return nullptr;
    cClientConnectionThread* thread = StartClientThread(id, host);
    connect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
            &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    return thread;
}

void cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot()
{
    // sender() is only set when a signal invoked the slot, so a direct call ends here.
    cClientConnectionThread* thread = qobject_cast<cClientConnectionThread*>(sender());
    if (!thread) {
        QZ_ERROR("Client Thread finished attempting connection NULL sender");
        return;
    }
    // The thread may report more than once; the first report decides.
    if (!disconnect(thread, &cClientConnectionThread::FinishedAttemptingConnection, this,
                    &cNetworkConnection::ClientThreadFinishedAttemptingConnectionSlot))
        return;
    const UWORD id = thread->GetConnectionID();
    if (thread->IsSocketConnected()) {
        SetConnectionThreadAtIndex(thread, UWORD(id - 1));
        if (thread->WasDisconnectReported())
            emit CallDisconnectAtIndex(UWORD(id - 1));
    } else {
        // Unlike in ReleaseFailedClient the id stays reserved here, until the thread's destructor
        // releases it.
        disconnect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
                   &cNetworkConnection::ConnectionThreadHasDisconnected);
        thread->quit();
        RetireThread(thread);
    }
}

void cNetworkConnection::IncomingRemoteConnection(qintptr socketDescriptor)
{
    QZ_EVENT("Incoming Remote Connection");
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == 0xFFFF) {
        // Nobody would ever read or close it.
        ::close(int(socketDescriptor));
        return;
    }
    cServerConnectionThread* thread = new cServerConnectionThread(id, socketDescriptor);
    // Connected before the thread is entered, since entry lets it read and it may report a loss
    // from then on.
    connect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    SetConnectionThreadAtIndex(thread, UWORD(id - 1));
}

// ---------------------------------------------------------------------------
// Lookup

UWORD cNetworkConnection::GetConnectionIDFromHostName(const std::string& host)
{
    // Compares exactly, including case, and returns the lowest matching id: with the host in slots
    // 2 and 5 the result is 3. A connection still being attempted has no slot yet and is not
    // found.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (int i = 0; i < kMaxConnections; ++i) {
        if (mThreads[i] && mThreads[i]->GetHostName() == host)
            return UWORD(i + 1);
    }
    return 0xFFFF;
}

QHostAddress cNetworkConnection::GetRemoteAddressFromHostName(const std::string& host)
{
    // Search and read share one lock, so the thread cannot be removed between them. Without a
    // match the returned address is null.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (int i = 0; i < kMaxConnections; ++i) {
        if (mThreads[i] && mThreads[i]->GetHostName() == host)
            return mThreads[i]->GetRemoteAddress();
    }
    return QHostAddress();
}

std::string cNetworkConnection::GetHostNameFromConnectionID(UWORD id)
{
    // An invalid id and an empty slot both give an empty string.
    if (!ValidId(id))
        return std::string();
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mThreads[id - 1] ? mThreads[id - 1]->GetHostName() : std::string();
}

std::string cNetworkConnection::GetHostStringFromConnectionID(UWORD id)
{
    if (!ValidId(id))
        return std::string();
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mThreads[id - 1] ? mThreads[id - 1]->GetHostDescription() : std::string();
}

cConnectionThreadBase* cNetworkConnection::GetConnectionThreadFromConnectionID(UWORD id)
{
    if (!ValidId(id))
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    return mThreads[id - 1];
}

// ---------------------------------------------------------------------------
// Sending: the thread is used under the table lock, so removal, which clears
// the slot under the same lock, cannot delete it under a send.

void cNetworkConnection::SendNetworkMessage(const cQZNetMessage& message)
{
    // A message for this process, an id out of range or an empty slot is dropped without a log
    // entry or a result to the caller.
    if (!ValidId(message.mConnectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (cConnectionThreadBase* thread = mThreads[message.mConnectionId - 1])
        thread->SendNetworkMessage(message);
}

void cNetworkConnection::SendNetworkDatagramMessage(const cQZNetMessage& message)
{
    if (!ValidId(message.mConnectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (cConnectionThreadBase* thread = mThreads[message.mConnectionId - 1])
        thread->SendNetworkDatagramMessage(message);
}

void cNetworkConnection::SendNetworkDatagramMessage(const UBYTE* bytes, UWORD length, UWORD id)
{
    if (!ValidId(id))
        return;
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (cConnectionThreadBase* thread = mThreads[id - 1])
        thread->SendNetworkDatagramMessage(bytes, length);
}

// ---------------------------------------------------------------------------
// Keep-alive and loss

void cNetworkConnection::RegisterConnectionWithLostComms(UWORD id)
{
    // Either controller may be absent, before InitialiseLostComms or during shutdown; the
    // connection then works without that half of the supervision.
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (mSender)
        mSender->NewUDPConnection(id);
    if (mReceiver)
        mReceiver->NewUDPConnection(id);
}

void cNetworkConnection::ReportClosedToLostComms(UWORD id)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    if (mReceiver)
        mReceiver->ConnectionClosed(id);
    if (mSender)
        mSender->ConnectionClosed(id);
}

void cNetworkConnection::UtilityMessageReceived(const UBYTE* bytes, int length, UWORD id)
{
    if (!bytes || length <= 0)
        return;
    // The first byte is the message type, and 3 is the value of kKeepAliveByte that the sender
    // worker holds. Further bytes are ignored.
    if (bytes[0] == 3) {
        // Held during the call so that UninitialiseLostComms cannot clear and delete the receiver
        // in the middle of it.
        std::lock_guard<std::recursive_mutex> lock(mLock);
        if (mReceiver)
            mReceiver->ReceivedMessage(id);
        return;
    }
    QZ_ERROR("Unknown Util Message Received Byte[0] %d", int(bytes[0]));
}

void cNetworkConnection::LostCommsForConnectionID(UWORD id)
{
    if (!ValidId(id))
        return;
    std::string host;
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        cConnectionThreadBase* thread = mThreads[id - 1];
        if (!thread)
            return;
        thread->SetHasLostComms(true);
        // Copied under the lock, because the thread may already be removed when the signals below
        // go out. They are emitted after the lock is released, so directly connected slots do not
        // run under it.
        host = thread->GetHostName();
    }
    emit LostComms(id, host);
    emit CallDisconnectAtIndex(UWORD(id - 1));
}

// ---------------------------------------------------------------------------
// Disconnecting

void cNetworkConnection::DisconnectFromHost(const std::string& host)
{
    // Only the lowest matching id is disconnected if the host has several. The removal is queued
    // and may not have happened when this returns.
    const UWORD id = GetConnectionIDFromHostName(host);
    if (id == 0xFFFF) {
        QZ_ERROR("Cannot find connection for host: %s", host.c_str());
        return;
    }
    emit CallDisconnectAtIndex(UWORD(id - 1));
}

void cNetworkConnection::DisconnectConnectionID(UWORD id)
{
    // The pointer is only tested, never followed, so it does not matter if the slot is emptied
    // meanwhile; DisconnectAtIndex looks it up again.
    if (GetConnectionThreadFromConnectionID(id))
        emit CallDisconnectAtIndex(UWORD(id - 1));
}

void cNetworkConnection::SetHostIsLegacy(const std::string& host)
{
    std::lock_guard<std::recursive_mutex> lock(mLock);
    for (int i = 0; i < kMaxConnections; ++i) {
        if (mThreads[i] && mThreads[i]->GetHostName() == host) {
            mThreads[i]->SetHostIsLegacy();
            return;
        }
    }
    QZ_ERROR("Cannot find connection for host: %s", host.c_str());
}

void cNetworkConnection::ConnectionThreadHasDisconnected(UWORD ConnectionID)
{
    // A report that comes before the thread is in its slot finds nothing and is ignored. The
    // methods that open outgoing connections make up for this by testing WasDisconnectReported()
    // after entering the thread.
    cConnectionThreadBase* thread = GetConnectionThreadFromConnectionID(ConnectionID);
    if (!thread)
        return;
    disconnect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    emit CallDisconnectAtIndex(UWORD(ConnectionID - 1));
}

// The one place where a single connection leaves the table. A loss report and a closed socket may
// both queue a request for the same slot; the first empties it and the next finds no thread and
// stops.
void cNetworkConnection::DisconnectAtIndex(UWORD Index)
{
    if (Index >= kMaxConnections)
        return;
    const UWORD id = UWORD(Index + 1);
    ReportClosedToLostComms(id);
    cConnectionThreadBase* thread = GetConnectionThreadFromConnectionID(id);
    if (!thread)
        return;
    // Emitted while the thread is still in its slot and without the lock, so a directly connected
    // slot can still look up the connection.
    emit ConnectionDisconnected(id, thread->GetHostName(), thread->WasSocketErrorReported(),
                                QAbstractSocket::SocketError(thread->GetSocketError()));
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        // A slot of the signal above or StopAllThreads may have taken the thread out meanwhile.
        // Only the one who empties the slot goes on to retire the thread, which prevents a double
        // deletion.
        if (mThreads[Index] != thread)
            return;
        mThreads[Index] = nullptr;
    }
    // The slot is already empty, so the table's send methods no longer reach the thread while it
    // says goodbye.
    thread->AboutToCloseConnection(1000);
    thread->quit();
    RetireThread(thread);
}

// Does not stop the thread: callers call quit() first, since DeleteRetired only waits for the end.
void cNetworkConnection::RetireThread(cConnectionThreadBase* thread)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        mRetired.append(thread);
    }
    // Deleted from the table's event loop once its thread has ended; its
    // destructor then tells the router and releases the id.
    QTimer::singleShot(0, this, [this, thread] { DeleteRetired(thread); });
}

void cNetworkConnection::DeleteRetired(cConnectionThreadBase* thread)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mLock);
        // Whoever takes the thread off the list deletes it. The pointer is only compared here, so
        // it may belong to a thread that StopAllThreads has already deleted.
        if (!mRetired.removeOne(thread))
            return;
    }
    // Holds up the table's event loop until the thread has ended, for 40 s at most.
    if (!thread->wait(kNetworkConnectionThreadEndWaitMs)) {
        QZ_ERROR("Connection thread %d did not end", int(thread->GetConnectionID()));
        return;
    }
    delete thread;
}

// ---------------------------------------------------------------------------
// Network layer

UWORD cNetworkConnection::NetworkFindConnection(const char* host)
{
    if (!host)
        return 0xFFFF;
    const UWORD id = GetConnectionIDFromHostName(host);
    // A host in slot 4 gives 5 at once; an unknown host is connected first, which blocks the
    // caller as OutgoingRemoteConnection does.
    return id != 0xFFFF ? id : OutgoingRemoteConnection(host);
}

QByteArray cNetworkConnection::NetworkGetHostNameFromConnId(UWORD connectionId)
{
    // An unknown id gives an empty array.
    return QByteArray::fromStdString(GetHostNameFromConnectionID(connectionId));
}
