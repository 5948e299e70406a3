#pragma once
// One TCP connection of the object network: framed messages and util payloads
// over a socket that lives on its connection thread. Frames may be sent from
// any thread: they are written straight to the socket under the send lock, and
// only when the socket cannot take them at once does the rest go through the
// connection thread's QTcpSocket, in order, until it has drained.
#include "QZNet/Core/ConnectionBase.h"

#include <QByteArray>
#include <QObject>
#include <atomic>
#include <mutex>

class QTcpSocket;

class cTCPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    static constexpr UBYTE kHello = 0x01;
    static constexpr UBYTE kHelloAck = 0x02;
    static constexpr UBYTE kProtocolVersion = 3;
    static constexpr int kGoodbyeWaitMs = 30000;
    static constexpr int kReadPiece = 256;

    cTCPConnection(QTcpSocket* socket, UWORD id);
    ~cTCPConnection() override;

    static QByteArray PackageMessage(const cQZNetMessage& message);
    static QByteArray PackageMessage(const UBYTE* bytes, UWORD length);
    static QByteArray GetByeMessage();

    void SendMessage(const cQZNetMessage& message) override;
    void SendMessage(const UBYTE* bytes, UWORD length) override;
    void SendHello(UWORD udpPort);
    void SendHelloAck(UWORD udpPort);

    void QZNetMessageReceived(cQZNetMessage& message) override;
    void UtilMessageReceived(UBYTE* bytes, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* bytes, UWORD length) override;

    void TCPDisconnect(bool abort);

    bool IsDisconnected() const { return mDisconnected.load(); }
    bool WasGoodbyeSent() const { return mGoodbyeSent.load(); }
    bool WasGoodbyeReceived() const { return mGoodbyeReceived.load(); }

signals:
    void Send(QByteArray TxData);
    void TCPConnectionDisconnected();
    void HelloReceived(quint16 RemoteUDPPort);
    void HelloAckReceived(quint16 RemoteUDPPort);

public slots:
    void Transmit(QByteArray TxData);
    void Receive();

private slots:
    void SocketBytesWritten();

private:
    // Writes a whole frame, from any thread, keeping the order of frames.
    void SendFrame(const QByteArray& frame);
    void CloseDescriptor();

    QTcpSocket* mSocket;
    // Our own descriptor of the socket, so that a send from another thread
    // never writes to a descriptor number the socket has closed and reused.
    int mDescriptor = -1;
    // Recursive: a goodbye waits for its bytes under it, and the socket may
    // report bytes written meanwhile. Standard, so the thread sanitizer sees it.
    std::recursive_mutex mSendLock;
    // While set, frames go through the socket's own buffer on the connection
    // thread; mQueuedFrames counts those not yet handed to it.
    bool mSendThroughSocket = false;
    std::atomic<int> mQueuedFrames{0};

    std::atomic<bool> mDisconnectStarted{false};
    std::atomic<bool> mDisconnected{false};
    std::atomic<bool> mGoodbyeSent{false};
    std::atomic<bool> mGoodbyeReceived{false};
};
