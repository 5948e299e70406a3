#include "QZNet/QT/ConnectionThread.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/TCPConnection.h"
#include "QZNet/QT/UDPConnection.h"
#include "QZNet/QT/UnitFinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <unistd.h>

namespace {
// How long the destruction of a thread object waits for its thread to end;
// the goodbye alone may take 30 s.
constexpr unsigned long kConnectionThreadEndWaitMs = 40000;

std::string DottedAddress(const QHostAddress& address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return (ok ? QHostAddress(v4).toString() : address.toString()).toStdString();
}
} // namespace

// ---------------------------------------------------------------------------
// cConnectionThreadBase

cConnectionThreadBase::cConnectionThreadBase(UWORD id, const std::string& hostName)
    : QThread(nullptr), mConnectionId(id), mHostName(hostName)
{
    RegisterNetworkMetaTypes();
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
    connect(this, &cConnectionThreadBase::CallDisconnectedSignal, this,
            &cConnectionThreadBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

cConnectionThreadBase::~cConnectionThreadBase()
{
    if (mUnregisterOnDestruction.load()) {
        // Existing(), not Current(): while the table is being deleted the
        // plain functions no longer see it, but the router must still learn
        // that this connection has ended.
        if (cNetworkConnection* table = cNetworkConnection::Existing())
            table->UnregisterConnection(mConnectionId);
    }
}

void cConnectionThreadBase::AboutToCloseConnection(qint64 milliseconds)
{
    if (milliseconds < 0)
        return;
    QElapsedTimer timer;
    timer.start();
    while (mClosing.load() && timer.elapsed() < milliseconds)
        QThread::msleep(10);
}

std::string cConnectionThreadBase::GetHostName() const
{
    std::lock_guard<std::mutex> lock(mHostNameLock);
    return mHostName;
}

void cConnectionThreadBase::SetHostName(const std::string& host)
{
    std::lock_guard<std::mutex> lock(mHostNameLock);
    mHostName = host;
}

std::string cConnectionThreadBase::GetHostDescription() const { return GetHostName(); }

void cConnectionThreadBase::RecordSocketError(int error)
{
    mSocketError.store(error);
    mSocketErrorReported.store(true);
}

void cConnectionThreadBase::SetSocket(QTcpSocket* socket)
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    mSocket = socket;
}

QHostAddress cConnectionThreadBase::GetRemoteAddress() const
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    return mSocket && mTCP ? mPeerAddressOfSocket : QHostAddress();
}

bool cConnectionThreadBase::GetRemoteAddress(QHostAddress& out)
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    if (!mTCP || !mSocket) {
        QZ_ERROR("TCP Connection must exist before GetRemoteAddress");
        return false;
    }
    out = mPeerAddressOfSocket;
    return true;
}

qint64 cConnectionThreadBase::GetUnsentBytes() const
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    return mTCP ? mTCP->GetUnsentBytes() : 0;
}

void cConnectionThreadBase::SendNetworkMessage(const cQZNetMessage& message)
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    if (mTCP)
        mTCP->SendMessage(message);
}

void cConnectionThreadBase::SendNetworkDatagramMessage(const cQZNetMessage& message)
{
    std::lock_guard<std::mutex> lock(mUDPLock);
    if (mUDP)
        mUDP->SendMessage(message);
}

void cConnectionThreadBase::SendNetworkDatagramMessage(const UBYTE* bytes, UWORD length)
{
    std::lock_guard<std::mutex> lock(mUDPLock);
    if (mUDP)
        mUDP->SendMessage(bytes, length);
}

void cConnectionThreadBase::EnteredInTable()
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    mEnteredInTable = true;
    if (mTCP)
        mTCP->ReleaseReceiving();
}

bool cConnectionThreadBase::IsEnteredInTable() const
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    return mEnteredInTable;
}

bool cConnectionThreadBase::RunOnConnectionThread(const std::function<void()>& fn, int timeoutMs)
{
    struct sDone {
        std::mutex mLock;
        std::condition_variable mRan;
        bool mDone = false;
    };
    auto done = std::make_shared<sDone>();
    {
        std::lock_guard<std::mutex> lock(mTCPLock);
        if (!mTCP)
            return false;
        // Posted to the TCP connection, which lives on the connection thread:
        // dropped, and the wait below runs out, if it is destroyed first.
        QMetaObject::invokeMethod(mTCP, [fn, done] {
            fn();
            std::lock_guard<std::mutex> doneLock(done->mLock);
            done->mDone = true;
            done->mRan.notify_all();
        }, Qt::QueuedConnection);
    }
    std::unique_lock<std::mutex> lock(done->mLock);
    return done->mRan.wait_for(lock, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0),
                               [&] { return done->mDone; });
}

void cConnectionThreadBase::InitTCPConnection(cTCPConnection* tcp)
{
    std::lock_guard<std::mutex> lock(mTCPLock);
    // Called on the connection thread, the only one that may use the socket.
    mPeerAddressOfSocket = mSocket ? mSocket->peerAddress() : QHostAddress();
    mTCP = tcp;
    connect(tcp, &cTCPConnection::TCPConnectionDisconnected, this, &cConnectionThreadBase::CallDisconnectedSlot,
            Qt::QueuedConnection);
    if (mEnteredInTable)
        tcp->ReleaseReceiving();
}

void cConnectionThreadBase::DestroyTCPConnection(bool abort)
{
    cTCPConnection* tcp;
    {
        // A send in progress ends before the connection is taken away; later
        // ones find none, so no sender waits while the goodbye is awaited.
        std::lock_guard<std::mutex> lock(mTCPLock);
        tcp = mTCP;
        mTCP = nullptr;
    }
    if (!tcp)
        return;
    tcp->TCPDisconnect(abort);
    delete tcp;
}

void cConnectionThreadBase::InitUDPConnection(cUDPConnection* udp)
{
    std::lock_guard<std::mutex> lock(mUDPLock);
    mUDP = udp;
}

void cConnectionThreadBase::DestroyUDPConnection(bool abort)
{
    std::lock_guard<std::mutex> lock(mUDPLock);
    if (!mUDP)
        return;
    mUDP->UDPDisconnect(abort);
    delete mUDP;
    mUDP = nullptr;
}

UWORD cConnectionThreadBase::GetLocalUDPPort()
{
    std::lock_guard<std::mutex> lock(mUDPLock);
    return mUDP ? mUDP->GetLocalPortNumber() : 0;
}

void cConnectionThreadBase::CallDisconnectedSlot()
{
    if (mDisconnectReported.exchange(true))
        return;
    emit ConnectionThreadDisconnected(mConnectionId);
}

// ---------------------------------------------------------------------------
// cClientConnectionThread

cClientConnectionThread::cClientConnectionThread(UWORD id, const std::string& hostName, quint16 port)
    : cConnectionThreadBase(id, hostName), mPort(port)
{
}

cClientConnectionThread::~cClientConnectionThread()
{
    quit();
    if (!wait(kConnectionThreadEndWaitMs))
        QZ_ERROR("Connection thread %d did not end", int(mConnectionId));
    AfterRunEnded();
}

void cClientConnectionThread::SetFinishedAttemptingConnection()
{
    {
        std::lock_guard<std::mutex> lock(mAttemptLock);
        // An attempt ends once: a socket error and the end of run both get
        // here, and a second report would reach the table's queued slot after
        // it has let go of this thread.
        if (!mAttemptingConnection.exchange(false))
            return;
        mAttemptDone.notify_all();
    }
    emit FinishedAttemptingConnection();
}

bool cClientConnectionThread::WaitForAttemptFinished(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mAttemptLock);
    return mAttemptDone.wait_for(lock, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0),
                                 [this] { return !mAttemptingConnection.load(); });
}

bool cClientConnectionThread::ResolveHostName(QHostAddress& out)
{
    const std::string host = GetHostName();
    const QString text = QString::fromStdString(host);
    QHostAddress address;
    if (text.count('.') == 3 && address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol) {
        out = address;
        return true;
    }
    if (!gMultiUnitFinder)
        return false;
    // The finder copies its list under its own lock; the GUI thread may be
    // changing it meanwhile.
    const QList<sUnit> units = gMultiUnitFinder->GetFoundUnits();
    for (const sUnit& unit : units) {
        if (unit.mUnitName == text) {
            out = QHostAddress(unit.mHostAddress.toIPv4Address());
            return true;
        }
    }
    return false;
}

void cClientConnectionThread::run()
{
    const cRunEnd runEnd(*this);
    setPriority(QThread::LowPriority);
    QTcpSocket socket;
    mClientSocket = &socket;
    SetSocket(&socket);
    connect(&socket, &QTcpSocket::connected, this, &cClientConnectionThread::TCPSocketConnected,
            Qt::DirectConnection);
    connect(&socket, &QAbstractSocket::errorOccurred, this,
            &cClientConnectionThread::TCPSocketError, Qt::DirectConnection);

    QHostAddress address;
    if (ResolveHostName(address)) {
        // A host that never answers must not hold the caller for the
        // system's own connect time-out, which can be minutes.
        QTimer::singleShot(kConnectTimeoutMs, &socket, [this, &socket] {
            if (!mSocketConnected.load() && !mSocketErrorReported.load()) {
                socket.abort();
                TCPSocketError(QAbstractSocket::SocketTimeoutError);
            }
        });
        socket.connectToHost(address, mPort, QIODevice::ReadWrite);
        exec();
    }

    SetFinishedAttemptingConnection();
    DestroyTCPConnection(GetHasLostComms());
    DestroyUDPConnection(GetHasLostComms());
    disconnect(&socket, nullptr, this, nullptr);
    SetSocket(nullptr);
    mClientSocket = nullptr;
    if (mSocketConnected.load())
        QZ_EVENT("%s Disconnected (QZNet)", GetHostDescription().c_str());
}

void cClientConnectionThread::TCPSocketConnected()
{
    if (mSocketErrorReported.load() || !mClientSocket)
        return;
    mSocketConnected.store(true);
    QZ_EVENT("Connection made to %s (QZNet)", GetHostDescription().c_str());
    mClientSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    cTCPConnection* tcp = new cTCPConnection(mClientSocket, mConnectionId, true);
    InitTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloAckReceived, this, &cClientConnectionThread::RemoteUDPPortReceived,
            Qt::DirectConnection);
    // The channel exists before the caller learns of the connection, so that
    // it never sees a connection without one.
    cUDPConnection* udp =
        new cUDPConnection(mConnectionId, mClientSocket->peerAddress(), mClientSocket->localAddress());
    InitUDPConnection(udp);
    SetFinishedAttemptingConnection();
    tcp->SendHello(udp->GetLocalPortNumber());
}

void cClientConnectionThread::TCPSocketError(QAbstractSocket::SocketError error)
{
    if (mSocketErrorReported.exchange(true)) {
        quit();
        return;
    }
    SetFinishedAttemptingConnection();
    if (mSocketConnected.load()) {
        RecordSocketError(int(error));
        emit CallDisconnectedSignal();
    }
    quit();
}

void cClientConnectionThread::RemoteUDPPortReceived(quint16 UDPPort)
{
    cUDPConnection* udp;
    {
        std::lock_guard<std::mutex> lock(mUDPLock);
        udp = mUDP;
    }
    // The channel is created and destroyed on this thread only.
    if (!udp)
        return;
    // The channel is agreed once: a repeated acknowledgement would send the
    // datagrams to another port and register the keep-alives twice.
    if (mHelloAckReceived) {
        QZ_ERROR("Second connection hello acknowledgement on connection %d ignored", int(mConnectionId));
        return;
    }
    mHelloAckReceived = true;
    udp->SetRemotePortNumber(UDPPort, GetRegisterUDPWithLostComms());
}

// ---------------------------------------------------------------------------
// cServerConnectionThread

cServerConnectionThread::cServerConnectionThread(UWORD id, qintptr socketDescriptor)
    : cConnectionThreadBase(id, "ServerSide"), mSocketDescriptor(socketDescriptor)
{
    start(QThread::NormalPriority);
}

cServerConnectionThread::~cServerConnectionThread()
{
    quit();
    if (!wait(kConnectionThreadEndWaitMs))
        QZ_ERROR("Connection thread %d did not end", int(mConnectionId));
    AfterRunEnded();
}

std::string cServerConnectionThread::GetHostDescription() const
{
    std::lock_guard<std::mutex> lock(mHostNameLock);
    return mPeerAddress + " - Server Side";
}

void cServerConnectionThread::run()
{
    const cRunEnd runEnd(*this);
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(mSocketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(int(mSocketDescriptor));
        RecordSocketError(int(socket.error()));
        emit CallDisconnectedSignal();
        return;
    }
    const std::string peer = DottedAddress(socket.peerAddress());
    {
        std::lock_guard<std::mutex> lock(mHostNameLock);
        mHostName = peer;
        mPeerAddress = peer;
    }
    SetSocket(&socket);
    // A client that closes, or only stops sending, without a goodbye ends the
    // connection here too: Qt closes its own descriptor, but the connection's
    // duplicate stays open (half-closed) until the connection is removed.
    connect(&socket, &QAbstractSocket::errorOccurred, this, &cServerConnectionThread::TCPSocketError,
            Qt::DirectConnection);
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QZ_EVENT("Connection made from %s (QZNet)", GetHostDescription().c_str());
    cTCPConnection* tcp = new cTCPConnection(&socket, mConnectionId, true);
    InitTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloReceived, this, &cServerConnectionThread::RemoteUDPPortReceived,
            Qt::DirectConnection);
    exec();

    DestroyTCPConnection(GetHasLostComms());
    DestroyUDPConnection(GetHasLostComms());
    disconnect(&socket, nullptr, this, nullptr);
    SetSocket(nullptr);
    QZ_EVENT("%s Disconnected (QZNet)", GetHostDescription().c_str());
}

void cServerConnectionThread::TCPSocketError(QAbstractSocket::SocketError error)
{
    // Reported once; the table removes the connection, which ends this
    // thread and closes the socket.
    if (WasSocketErrorReported())
        return;
    RecordSocketError(int(error));
    emit CallDisconnectedSignal();
}

void cServerConnectionThread::RemoteUDPPortReceived(quint16 UDPPort)
{
    QTcpSocket* socket;
    cTCPConnection* tcp;
    {
        std::lock_guard<std::mutex> lock(mTCPLock);
        socket = mSocket;
        tcp = mTCP;
    }
    if (!socket || !tcp)
        return;
    {
        std::lock_guard<std::mutex> lock(mUDPLock);
        if (mUDP) {
            QZ_ERROR("Second connection hello on connection %d ignored", int(mConnectionId));
            return;
        }
    }
    cUDPConnection* udp = new cUDPConnection(mConnectionId, socket->peerAddress(), socket->localAddress());
    InitUDPConnection(udp);
    udp->SetRemotePortNumber(UDPPort, GetRegisterUDPWithLostComms());
    tcp->SendHelloAck(udp->GetLocalPortNumber());
}
