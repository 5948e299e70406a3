#include "QZNet/QT/TCPConnection.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
const UBYTE kBye[3] = {'B', 'Y', 'E'};

qint64 TCPConnectionSteadyClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::atomic<cTCPConnection::tClock> gTCPConnectionClock{&TCPConnectionSteadyClock};

// Every connection, for the budget across them; their unsent bytes are read
// under this lock, and a connection leaves the list before it is destroyed.
struct sTCPConnectionBudgetList {
    std::mutex mLock;
    std::vector<cTCPConnection*> mConnections;
    qint64 mBudget = cTCPConnection::kUnsentBytesBudget;
};

sTCPConnectionBudgetList& TCPConnectionBudgetList()
{
    static sTCPConnectionBudgetList list;
    return list;
}
} // namespace

void cTCPConnection::SetClock(tClock clock) { gTCPConnectionClock.store(clock ? clock : &TCPConnectionSteadyClock); }

qint64 cTCPConnection::Now() { return gTCPConnectionClock.load()(); }

void cTCPConnection::SetUnsentBytesBudget(qint64 bytes)
{
    sTCPConnectionBudgetList& list = TCPConnectionBudgetList();
    std::lock_guard<std::mutex> lock(list.mLock);
    list.mBudget = bytes > 0 ? bytes : kUnsentBytesBudget;
}

qint64 cTCPConnection::GetUnsentBytesBudget()
{
    sTCPConnectionBudgetList& list = TCPConnectionBudgetList();
    std::lock_guard<std::mutex> lock(list.mLock);
    return list.mBudget;
}

qint64 cTCPConnection::GetTotalUnsentBytes()
{
    sTCPConnectionBudgetList& list = TCPConnectionBudgetList();
    std::lock_guard<std::mutex> lock(list.mLock);
    qint64 total = 0;
    for (const cTCPConnection* connection : list.mConnections) {
        if (!connection->mOverflowed.load())
            total += connection->mUnsentBytes.load();
    }
    return total;
}

cTCPConnection::cTCPConnection(QTcpSocket* socket, UWORD id, bool holdReceiving)
    : mSocket(socket), mReceiving(!holdReceiving)
{
    mConnectionId = id;
    const qintptr descriptor = socket ? socket->socketDescriptor() : -1;
    mDescriptor = descriptor >= 0 ? ::dup(int(descriptor)) : -1;
    if (socket) {
        connect(socket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
        connect(socket, &QTcpSocket::bytesWritten, this, &cTCPConnection::SocketBytesWritten);
    }
    connect(this, &cTCPConnection::Send, this, &cTCPConnection::Transmit);
    mLastTakenAt.store(Now());
    sTCPConnectionBudgetList& list = TCPConnectionBudgetList();
    std::lock_guard<std::mutex> lock(list.mLock);
    list.mConnections.push_back(this);
}

cTCPConnection::~cTCPConnection()
{
    {
        sTCPConnectionBudgetList& list = TCPConnectionBudgetList();
        std::lock_guard<std::mutex> lock(list.mLock);
        list.mConnections.erase(std::remove(list.mConnections.begin(), list.mConnections.end(), this),
                                list.mConnections.end());
    }
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    CloseDescriptor();
}

QByteArray cTCPConnection::PackageMessage(const cQZNetMessage& message)
{
    QByteArray frame(int(message.GetLength()) + kMessageFrameOverhead, Qt::Uninitialized);
    WriteMessageFrame(message, reinterpret_cast<UBYTE*>(frame.data()));
    return frame;
}

QByteArray cTCPConnection::PackageMessage(const UBYTE* bytes, UWORD length)
{
    QByteArray frame(int(length) + kUtilFrameOverhead, Qt::Uninitialized);
    WriteUtilFrame(bytes, length, reinterpret_cast<UBYTE*>(frame.data()));
    return frame;
}

QByteArray cTCPConnection::GetByeMessage() { return PackageMessage(kBye, 3); }

void cTCPConnection::SendMessage(const cQZNetMessage& message)
{
    if (mGoodbyeSent.load())
        return;
    SendFrame(PackageMessage(message));
}

void cTCPConnection::SendMessage(const UBYTE* bytes, UWORD length)
{
    if (mGoodbyeSent.load())
        return;
    SendFrame(PackageMessage(bytes, length));
}

void cTCPConnection::SetTestHooks(std::function<void()> beforeSendLock, std::function<void()> goodbyeWaitStarts)
{
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    mBeforeSendLockHook = std::move(beforeSendLock);
    mGoodbyeWaitHook = std::move(goodbyeWaitStarts);
}

void cTCPConnection::SendFrame(const QByteArray& frame)
{
    if (mBeforeSendLockHook)
        mBeforeSendLockHook();
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    // Tested under the lock under which closing sets it: a sender either ends
    // its frame before closing begins or leaves here at once. Closing waits
    // for its goodbye without the lock, so no sender (holding the table's
    // lock) ever waits behind it.
    if (mDisconnectStarted.load() || mGoodbyeSent.load() || mOverflowed.load() || mDescriptor < 0)
        return;
    int offset = 0;
    if (!mSendThroughSocket) {
        while (offset < frame.size()) {
            // Never blocks: the callers hold the table's and the thread's locks.
            const ssize_t n = ::send(mDescriptor, frame.constData() + offset, size_t(frame.size() - offset),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                offset += int(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            // The connection is failing; the rest of this frame is lost and
            // the connection thread learns of the failure from its socket.
            return;
        }
        if (offset == frame.size())
            return;
    }
    const qint64 rest = frame.size() - offset;
    const qint64 unsent = mUnsentBytes.load() + rest;
    if (unsent > kHardUnsentBytes) {
        CloseForOverflow("unsent bytes", kHardUnsentBytes);
        return;
    }
    if (SoftCapHeldTooLong(unsent)) {
        CloseForOverflow("unsent bytes for 10 s", kSoftUnsentBytes);
        return;
    }
    // The socket is full: the rest, and every frame after it until the
    // socket's buffer has drained, goes through the connection thread.
    if (!mSendThroughSocket && mUnsentBytes.load() == 0)
        mLastTakenAt.store(Now());
    mSendThroughSocket = true;
    // On the connection thread Send reaches Transmit directly, so frames that
    // other threads handed over earlier must reach the socket first.
    if (QThread::currentThread() == thread()) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (mDisconnectStarted.load() || mOverflowed.load())
            return;
    }
    if (!ReserveWithinBudget(rest))
        return;
    ++mQueuedFrames;
    emit Send(offset ? frame.mid(offset) : frame);
}

bool cTCPConnection::IsPeerReading(qint64 now) const { return now - mLastTakenAt.load() < kReadingWindowMs; }

bool cTCPConnection::ReserveWithinBudget(qint64 bytes)
{
    struct sClosed {
        int mId;
        qint64 mHeld;
        bool mReading;
    };
    std::vector<sClosed> closed;
    bool fits = false;
    qint64 budget = 0;
    {
        sTCPConnectionBudgetList& list = TCPConnectionBudgetList();
        std::lock_guard<std::mutex> lock(list.mLock);
        budget = list.mBudget;
        const qint64 now = Now();
        for (;;) {
            qint64 total = bytes;
            for (const cTCPConnection* connection : list.mConnections) {
                if (!connection->mOverflowed.load())
                    total += connection->mUnsentBytes.load();
            }
            if (total <= budget) {
                // Counted under the list's lock, so that two senders never
                // both fit into the same room.
                mUnsentBytes += bytes;
                fits = true;
                break;
            }
            // Peers that stopped reading go before readers; among them the
            // one holding most. This connection is weighed with what it
            // would hold, so it is always among them.
            cTCPConnection* victim = this;
            qint64 victimHeld = mUnsentBytes.load() + bytes;
            bool victimReading = IsPeerReading(now);
            for (cTCPConnection* connection : list.mConnections) {
                if (connection == this || connection->mOverflowed.load())
                    continue;
                const qint64 held = connection->mUnsentBytes.load();
                const bool reading = connection->IsPeerReading(now);
                if (held > 0 && ((victimReading && !reading) || (victimReading == reading && held > victimHeld))) {
                    victim = connection;
                    victimHeld = held;
                    victimReading = reading;
                }
            }
            if (victim->StartClosingWithoutGoodbye())
                closed.push_back({int(victim->mConnectionId), victimHeld, victimReading});
            if (victim == this)
                break;
        }
    }
    // Logged without the list's lock: the event log may itself send.
    for (const sClosed& c : closed) {
        QZ_ERROR("Connection %d holds the most unsent bytes (%lld) of the connections%s when all together "
                 "would pass their budget of %lld bytes, closed without goodbye",
                 c.mId, static_cast<long long>(c.mHeld), c.mReading ? "" : " whose peers are not reading",
                 static_cast<long long>(budget));
    }
    return fits;
}

void cTCPConnection::WriteThroughSocket(const QByteArray& bytes, bool counted)
{
    if (!counted)
        mUnsentBytes += bytes.size();
    qint64 written = -1;
    if (!mDisconnected.load() && mSocket && mSocket->state() == QAbstractSocket::ConnectedState) {
        // QTcpSocket keeps what the system cannot take yet and writes it as
        // the socket drains, reporting each piece through bytesWritten.
        written = mSocket->write(bytes);
    }
    if (written < bytes.size())
        mUnsentBytes -= bytes.size() - (written > 0 ? written : 0);
}

void cTCPConnection::Transmit(QByteArray TxData)
{
    WriteThroughSocket(TxData, true);
    --mQueuedFrames;
    LeaveSocketPathWhenDrained();
}

void cTCPConnection::SocketBytesWritten(qint64 bytes)
{
    mUnsentBytes -= bytes;
    if (bytes > 0)
        mLastTakenAt.store(Now());
    LeaveSocketPathWhenDrained();
}

void cTCPConnection::LeaveSocketPathWhenDrained()
{
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    // A peer that took enough to come under the soft cap is reading: its
    // time over the cap starts again from nothing.
    if (mUnsentBytes.load() <= kSoftUnsentBytes)
        mOverSoftCapSince = -1;
    if (mSendThroughSocket && mQueuedFrames.load() == 0 && (!mSocket || mSocket->bytesToWrite() == 0))
        mSendThroughSocket = false;
}

bool cTCPConnection::SoftCapHeldTooLong(qint64 unsent)
{
    if (unsent <= kSoftUnsentBytes) {
        mOverSoftCapSince = -1;
        return false;
    }
    const qint64 now = Now();
    if (mOverSoftCapSince < 0) {
        mOverSoftCapSince = now;
        if (!mSoftCapCheckArmed) {
            mSoftCapCheckArmed = true;
            QCoreApplication::postEvent(this, new QEvent(SoftCapEventType()));
        }
        return false;
    }
    return now - mOverSoftCapSince >= kSoftUnsentMs;
}

void cTCPConnection::CheckSoftCap()
{
    qint64 wait = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mSendLock);
        if (mUnsentBytes.load() <= kSoftUnsentBytes)
            mOverSoftCapSince = -1;
        if (mOverSoftCapSince < 0 || mDisconnectStarted.load() || mOverflowed.load()) {
            mSoftCapCheckArmed = false;
            return;
        }
        wait = mOverSoftCapSince + kSoftUnsentMs - Now();
        if (wait <= 0) {
            mSoftCapCheckArmed = false;
            CloseForOverflow("unsent bytes for 10 s", kSoftUnsentBytes);
            return;
        }
    }
    QTimer::singleShot(int(std::min<qint64>(wait, kSoftUnsentMs)), this, [this] { CheckSoftCap(); });
}

void cTCPConnection::CloseForOverflow(const char* what, qint64 cap)
{
    if (!StartClosingWithoutGoodbye())
        return;
    QZ_ERROR("Connection %d holds more than %lld %s, closed without goodbye", int(mConnectionId),
             static_cast<long long>(cap), what);
}

bool cTCPConnection::StartClosingWithoutGoodbye()
{
    if (mOverflowed.exchange(true))
        return false;
    // The socket may only be closed on its own thread; the event is dropped
    // if the connection is destroyed first, which closes it anyway.
    QCoreApplication::postEvent(this, new QEvent(CloseEventType()));
    return true;
}

void cTCPConnection::ReleaseReceiving()
{
    if (mReceiving.exchange(true))
        return;
    // What arrived while held waits in the socket, which will not announce it again.
    QCoreApplication::postEvent(this, new QEvent(ReceiveEventType()));
}

// Events of their own, not meta-calls: the sends flush the posted meta-calls
// (the handed-over frames) in the middle of a send, where neither a read nor a
// close may run.
QEvent::Type cTCPConnection::ReceiveEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type cTCPConnection::CloseEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type cTCPConnection::SoftCapEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool cTCPConnection::event(QEvent* e)
{
    if (e->type() == ReceiveEventType()) {
        Receive();
        return true;
    }
    if (e->type() == CloseEventType()) {
        TCPDisconnect(true);
        return true;
    }
    if (e->type() == SoftCapEventType()) {
        CheckSoftCap();
        return true;
    }
    return QObject::event(e);
}

void cTCPConnection::Receive()
{
    if (!mReceiving.load() || mGoodbyeReceived.load() || mOverflowed.load() || !mSocket)
        return;
    UBYTE piece[kReadPiece];
    for (;;) {
        if (mGoodbyeReceived.load() || mOverflowed.load())
            return;
        const qint64 n = mSocket->read(reinterpret_cast<char*>(piece), kReadPiece);
        if (n <= 0)
            return;
        MessageReceived(piece, ULONG(n));
    }
}

void cTCPConnection::QZNetMessageReceived(cQZNetMessage& message)
{
    if (mOverflowed.load())
        return;
    if (!PostReceivedMessage(message, mConnectionId))
        CloseForOverflow("bytes of received messages waiting for delivery",
                         gRegistryRouter ? gRegistryRouter->GetReceivedBytesCap() : 0);
}

void cTCPConnection::CheckDisconnectMessage(UBYTE* bytes, UWORD length)
{
    if (length == 3 && bytes[0] == 'B' && bytes[1] == 'Y' && bytes[2] == 'E') {
        mGoodbyeReceived.store(true);
        if (!mGoodbyeSent.load())
            TCPDisconnect(false);
        return;
    }
    UtilMessageReceived(bytes, length);
}

void cTCPConnection::UtilMessageReceived(UBYTE* bytes, UWORD length)
{
    if (length == 0 || (bytes[0] != kHello && bytes[0] != kHelloAck))
        return;
    if (length < 4) {
        QZ_ERROR("Connection hello of %d bytes is too short, mConnectionId = %d", int(length), mConnectionId);
        return;
    }
    const UBYTE version = bytes[1];
    const quint16 port = quint16((bytes[2] << 8) | bytes[3]);
    if (bytes[0] == kHello) {
        if (version == kProtocolVersion)
            emit HelloReceived(port);
        else
            QZ_EVENT("Connection attmepted from unit using protocol version %d, no UDP connection established",
                     int(version));
    } else {
        if (version == kProtocolVersion)
            emit HelloAckReceived(port);
        else
            QZ_ERROR("CONNECTION HELLO received with version: %d should be %d", int(version),
                     int(kProtocolVersion));
    }
}

void cTCPConnection::SendHello(UWORD udpPort)
{
    const UBYTE hello[4] = {kHello, kProtocolVersion, UBYTE(udpPort >> 8), UBYTE(udpPort)};
    SendMessage(hello, 4);
}

void cTCPConnection::SendHelloAck(UWORD udpPort)
{
    const UBYTE ack[4] = {kHelloAck, kProtocolVersion, UBYTE(udpPort >> 8), UBYTE(udpPort)};
    SendMessage(ack, 4);
}

void cTCPConnection::CloseDescriptor()
{
    if (mDescriptor >= 0) {
        ::close(mDescriptor);
        mDescriptor = -1;
    }
}

void cTCPConnection::TCPDisconnect(bool abort)
{
    {
        // Set under the send lock: see SendFrame.
        std::lock_guard<std::recursive_mutex> lock(mSendLock);
        if (mDisconnectStarted.exchange(true))
            return;
    }
    if (abort) {
        std::lock_guard<std::recursive_mutex> lock(mSendLock);
        CloseDescriptor();
        if (mSocket && mSocket->isOpen())
            mSocket->abort();
    } else {
        // Frames handed to the connection thread but not yet written go
        // first, then the goodbye, all in order through the socket.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        bool wait = false;
        {
            std::lock_guard<std::recursive_mutex> lock(mSendLock);
            if (mSocket && mSocket->state() == QAbstractSocket::ConnectedState) {
                const QByteArray bye = GetByeMessage();
                int offset = 0;
                while (!mSendThroughSocket && mDescriptor >= 0 && offset < bye.size()) {
                    const ssize_t n = ::send(mDescriptor, bye.constData() + offset, size_t(bye.size() - offset),
                                             MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (n > 0)
                        offset += int(n);
                    else if (n < 0 && errno == EINTR)
                        continue;
                    else
                        break;
                }
                if (offset < bye.size())
                    WriteThroughSocket(offset ? bye.mid(offset) : bye, false);
                wait = mSocket->bytesToWrite() > 0;
            }
        }
        // The wait, up to 30 s when the peer does not read, is made without
        // the send lock: senders see that closing has begun and leave.
        if (wait) {
            if (mGoodbyeWaitHook)
                mGoodbyeWaitHook();
            mSocket->waitForBytesWritten(mGoodbyeWaitMs);
        }
        std::lock_guard<std::recursive_mutex> lock(mSendLock);
        mGoodbyeSent.store(true);
        CloseDescriptor();
    }
    mDisconnected.store(true);
    emit TCPConnectionDisconnected();
}
