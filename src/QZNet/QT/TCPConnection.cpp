#include "QZNet/QT/TCPConnection.h"

#include "Common/Qt/DebugTrace.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const UBYTE kBye[3] = {'B', 'Y', 'E'};
}

cTCPConnection::cTCPConnection(QTcpSocket* socket, UWORD id) : mSocket(socket)
{
    mConnectionId = id;
    const qintptr descriptor = socket ? socket->socketDescriptor() : -1;
    mDescriptor = descriptor >= 0 ? ::dup(int(descriptor)) : -1;
    if (socket) {
        connect(socket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
        connect(socket, &QTcpSocket::bytesWritten, this, &cTCPConnection::SocketBytesWritten);
    }
    connect(this, &cTCPConnection::Send, this, &cTCPConnection::Transmit);
}

cTCPConnection::~cTCPConnection()
{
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

void cTCPConnection::SendFrame(const QByteArray& frame)
{
    // Once closing has begun nothing more can go before the goodbye, and the
    // goodbye holds the send lock while it waits to be written: a sender,
    // which holds the table's lock, must not wait behind it.
    if (mDisconnectStarted.load())
        return;
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    if (mGoodbyeSent.load() || mDescriptor < 0)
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
        // The socket is full: the rest, and every frame after it until the
        // socket's buffer has drained, goes through the connection thread.
        mSendThroughSocket = true;
    }
    // On the connection thread Send reaches Transmit directly, so frames that
    // other threads handed over earlier must reach the socket first.
    if (QThread::currentThread() == thread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    ++mQueuedFrames;
    emit Send(offset ? frame.mid(offset) : frame);
}

void cTCPConnection::Transmit(QByteArray TxData)
{
    if (!mDisconnected.load() && mSocket && mSocket->state() == QAbstractSocket::ConnectedState) {
        // QTcpSocket keeps what the system cannot take yet and writes it as
        // the socket drains.
        mSocket->write(TxData);
    }
    --mQueuedFrames;
    SocketBytesWritten();
}

void cTCPConnection::SocketBytesWritten()
{
    std::lock_guard<std::recursive_mutex> lock(mSendLock);
    if (mSendThroughSocket && mQueuedFrames.load() == 0 && (!mSocket || mSocket->bytesToWrite() == 0))
        mSendThroughSocket = false;
}

void cTCPConnection::Receive()
{
    if (mGoodbyeReceived.load() || !mSocket)
        return;
    UBYTE piece[kReadPiece];
    for (;;) {
        if (mGoodbyeReceived.load())
            return;
        const qint64 n = mSocket->read(reinterpret_cast<char*>(piece), kReadPiece);
        if (n <= 0)
            return;
        MessageReceived(piece, ULONG(n));
    }
}

void cTCPConnection::QZNetMessageReceived(cQZNetMessage& message)
{
    PostReceivedMessage(message, mConnectionId);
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
    if (mDisconnectStarted.exchange(true))
        return;
    if (abort) {
        std::lock_guard<std::recursive_mutex> lock(mSendLock);
        CloseDescriptor();
        if (mSocket && mSocket->isOpen())
            mSocket->abort();
    } else {
        // Frames handed to the connection thread but not yet written go
        // first, then the goodbye, all in order through the socket.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        std::lock_guard<std::recursive_mutex> lock(mSendLock);
        if (mSocket && mSocket->state() == QAbstractSocket::ConnectedState) {
            const QByteArray bye = GetByeMessage();
            if (mSendThroughSocket || mDescriptor < 0) {
                mSocket->write(bye);
            } else {
                int offset = 0;
                while (offset < bye.size()) {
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
                    mSocket->write(bye.mid(offset));
            }
            if (mSocket->bytesToWrite() > 0)
                mSocket->waitForBytesWritten(kGoodbyeWaitMs);
        }
        mGoodbyeSent.store(true);
        CloseDescriptor();
    }
    mDisconnected.store(true);
    emit TCPConnectionDisconnected();
}
