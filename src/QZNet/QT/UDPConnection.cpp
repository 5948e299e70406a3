#include "QZNet/QT/UDPConnection.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"

#include <QThread>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
std::atomic<cUDPConnection::tSendFault> gUdpSendFault{nullptr};
}

// One recvmmsg's worth of datagrams. Each has room for the largest datagram,
// so that none is cut short; the room is allocated uninitialised, and only
// the pages that datagrams are read into ever take memory.
struct cUDPConnection::sReceiveBatch {
    std::unique_ptr<char[]> mBytes{new char[size_t(kBatchDatagrams) * kMaxDatagram]};
    mmsghdr mHeaders[kBatchDatagrams];
    iovec mVectors[kBatchDatagrams];
    sockaddr_in mSenders[kBatchDatagrams];

    char* Bytes(int i) { return mBytes.get() + size_t(i) * kMaxDatagram; }
    // The kernel writes the sender's length, the flags and the length read
    // into each header: they are set afresh before every call.
    void Prepare()
    {
        memset(mHeaders, 0, sizeof(mHeaders));
        for (int i = 0; i < kBatchDatagrams; ++i) {
            mVectors[i].iov_base = Bytes(i);
            mVectors[i].iov_len = kMaxDatagram;
            mHeaders[i].msg_hdr.msg_iov = &mVectors[i];
            mHeaders[i].msg_hdr.msg_iovlen = 1;
            mHeaders[i].msg_hdr.msg_name = &mSenders[i];
            mHeaders[i].msg_hdr.msg_namelen = sizeof(sockaddr_in);
        }
    }
};

void cUDPConnection::SetSendFault(tSendFault fault) { gUdpSendFault.store(fault); }

cUDPConnection::cUDPConnection(UWORD id, const QHostAddress& peer, const QHostAddress& local)
    : mPeer(peer), mPeerAddress(peer.toIPv4Address())
{
    mConnectionId = id;
    mSocket = new QUdpSocket(this);
    bool ok = false;
    const quint32 v4 = local.toIPv4Address(&ok);
    mSocket->bind(ok ? QHostAddress(v4) : QHostAddress(QHostAddress::AnyIPv4), 0);
    mLocalPort = mSocket->localPort();
    connect(mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    connect(mSocket, &QUdpSocket::errorOccurred, this, &cUDPConnection::SocketErrorOccurred);
}

cUDPConnection::~cUDPConnection()
{
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    mChannelClosed.store(true);
}

void cUDPConnection::SetRemotePortNumber(UWORD port, bool registerWithLostComms)
{
    mRemotePort.store(port);
    if (registerWithLostComms) {
        if (cNetworkConnection* table = cNetworkConnection::Current())
            table->RegisterConnectionWithLostComms(mConnectionId);
    }
}

void cUDPConnection::SendMessage(const cQZNetMessage& message)
{
    if (mChannelClosed.load() || mRemotePort.load() == 0)
        return;
    if (int(message.GetLength()) + kMessageFrameOverhead > kMaxDatagram) {
        QZ_ERROR("Datagram message of %d data bytes does not fit one UDP datagram, not sent, mConnectionId = %d",
                 int(message.GetLength()), mConnectionId);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    const UWORD length = PackageMessage(message);
    if (length)
        SendDatagram(GetFrameBuffer(), length);
}

void cUDPConnection::SendMessage(const UBYTE* bytes, UWORD length)
{
    if (mChannelClosed.load() || mRemotePort.load() == 0)
        return;
    if (int(length) + kUtilFrameOverhead > kMaxDatagram) {
        QZ_ERROR("Datagram util payload of %d bytes does not fit one UDP datagram, not sent, mConnectionId = %d",
                 int(length), mConnectionId);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    const UWORD frameLength = PackageUtilMessage(bytes, length);
    if (frameLength)
        SendDatagram(GetUtilFrameBuffer(), frameLength);
}

void cUDPConnection::SendDatagram(const UBYTE* bytes, UWORD length)
{
    // Called under the send lock, which UDPDisconnect also takes: the socket's
    // descriptor cannot be closed, or reused, while it is written here.
    if (mChannelClosed.load())
        return;
    const qintptr descriptor = mSocket->socketDescriptor();
    if (descriptor < 0)
        return;
    sockaddr_in to;
    memset(&to, 0, sizeof(to));
    to.sin_family = AF_INET;
    to.sin_port = htons(mRemotePort.load());
    to.sin_addr.s_addr = htonl(mPeer.toIPv4Address());
    ssize_t n = -1;
    const tSendFault fault = gUdpSendFault.load();
    const int injected = fault ? fault(mConnectionId) : 0;
    if (injected != 0) {
        errno = injected;
    } else {
        do {
            n = ::sendto(int(descriptor), bytes, length, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof(to));
        } while (n < 0 && errno == EINTR);
    }
    if (n >= 0) {
        const int failed = mFailedSends.exchange(0);
        if (failed > 0)
            QZ_TRACE("Datagrams to %s go out again on connection %d after %d failed sends",
                     mPeer.toString().toLocal8Bit().constData(), int(mConnectionId), failed);
        return;
    }
    // A full send buffer loses this datagram like the network might.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)
        return;
    SendFailed(errno);
}

void cUDPConnection::SendFailed(int error)
{
    // Any other failure loses this datagram too, and only it: a link that
    // went down (ENETUNREACH, EPERM from a firewall, ENETDOWN) comes back, and
    // the channel must be there when it does. The keep-alive supervision on
    // both sides ends the connection if it never comes back.
    if (mFailedSends.fetch_add(1) == 0)
        QZ_ERROR("Datagram send to %s failed on connection %d (%s): the datagram is lost, the channel stays open",
                 mPeer.toString().toLocal8Bit().constData(), int(mConnectionId), strerror(error));
}

void cUDPConnection::SocketErrorOccurred()
{
    // Qt reports an error on a read (an ICMP error queued on the socket, a
    // failed receive): the socket itself stays usable, and reading goes on.
    // Logged once until a datagram is read again.
    ReportReadError(mSocket->errorString().toLocal8Bit().constData());
}

void cUDPConnection::CloseSocket()
{
    // The socket belongs to the connection thread; a send failure on another
    // thread has it closed there.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { CloseSocket(); }, Qt::QueuedConnection);
        return;
    }
    if (mSocketClosed)
        return;
    mSocketClosed = true;
    disconnect(mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    if (mSocket->isOpen())
        mSocket->close();
}

void cUDPConnection::ReadPendingDatagrams()
{
    // A unit sends its meter blocks as datagrams, over a thousand a second,
    // a cycle's blocks together. The first of a burst is read through the
    // socket, which has Qt watch the descriptor again (after one notice it
    // waits for the socket to be read); the rest in batches, a system call
    // for many datagrams instead of two for each.
    if (mReceiveBuffer.size() < kMaxDatagram)
        mReceiveBuffer.resize(kMaxDatagram);
    if (mChannelClosed.load() || !mSocket->hasPendingDatagrams())
        return;
    quint16 senderPort = 0;
    const qint64 n = mSocket->readDatagram(mReceiveBuffer.data(), mReceiveBuffer.size(), &mSender, &senderPort);
    if (n < 0)
        return;
    DatagramRead(mSender.toIPv4Address(), senderPort, mReceiveBuffer.constData(), ULONG(n));
    ReadDatagramBatches();
}

void cUDPConnection::ReadDatagramBatches()
{
    if (!mBatch)
        mBatch = std::make_unique<sReceiveBatch>();
    for (int round = 0; round < kReadBatches && !mChannelClosed.load(); ++round) {
        // Closed only on this thread (CloseSocket), never while it reads.
        const qintptr descriptor = mSocket->socketDescriptor();
        if (descriptor < 0)
            return;
        mBatch->Prepare();
        int got = -1;
        do {
            got = ::recvmmsg(int(descriptor), mBatch->mHeaders, kBatchDatagrams, MSG_DONTWAIT, nullptr);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                ReportReadError(strerror(errno));
            return;
        }
        for (int i = 0; i < got && !mChannelClosed.load(); ++i) {
            const msghdr& header = mBatch->mHeaders[i].msg_hdr;
            const sockaddr_in& sender = mBatch->mSenders[i];
            if (header.msg_namelen != sizeof(sockaddr_in) || sender.sin_family != AF_INET)
                continue;
            if (header.msg_flags & MSG_TRUNC) {
                ReportReadError("datagram cut short");
                continue;
            }
            DatagramRead(ntohl(sender.sin_addr.s_addr), ntohs(sender.sin_port), mBatch->Bytes(i),
                         ULONG(mBatch->mHeaders[i].msg_len));
        }
        if (got < kBatchDatagrams)
            return; // none left
    }
}

void cUDPConnection::DatagramRead(quint32 address, quint16 port, const char* bytes, ULONG length)
{
    const UWORD remotePort = mRemotePort.load();
    if (remotePort == 0 || port != remotePort || address != mPeerAddress)
        return;
    mSocketErrors = 0;
    MessageReceived(reinterpret_cast<const UBYTE*>(bytes), length);
}

void cUDPConnection::ReportReadError(const char* what)
{
    if (mSocketErrors++ == 0)
        QZ_ERROR("Datagram channel of connection %d: %s; reading goes on", int(mConnectionId), what);
}

void cUDPConnection::QZNetMessageReceived(cQZNetMessage& message)
{
    if (mChannelClosed.load() || PostReceivedMessage(message, mConnectionId))
        return;
    // The peer sends faster than this process delivers: stop reading it and
    // have the whole connection closed on the table's thread.
    QZ_ERROR("Connection %d holds more than %u bytes of received messages waiting for delivery, datagram "
             "channel closed",
             int(mConnectionId), gRegistryRouter ? unsigned(gRegistryRouter->GetReceivedBytesCap()) : 0u);
    mChannelClosed.store(true);
    CloseSocket();
    if (cNetworkConnection* table = cNetworkConnection::Current())
        table->DisconnectConnectionID(mConnectionId);
}

void cUDPConnection::CheckDisconnectMessage(UBYTE* bytes, UWORD length)
{
    UtilMessageReceived(bytes, length);
}

void cUDPConnection::UtilMessageReceived(UBYTE* bytes, UWORD length)
{
    if (cNetworkConnection* table = cNetworkConnection::Current())
        table->UtilityMessageReceived(bytes, length, mConnectionId);
}

void cUDPConnection::UDPDisconnect(bool abort)
{
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    mChannelClosed.store(true);
    CloseSocket();
}
