#pragma once
// The datagram channel beside a connection's TCP connection: each datagram
// carries one frame. It carries the messages marked as datagrams and the
// keep-alives. Nothing is sent before the peer's port is known, and only
// datagrams from the peer's address and port are taken in. A send that fails
// (a pulled cable, an interface going down, a firewall rule) loses that
// datagram only: the channel stays open, the failure is logged once and the
// next send tries again, so keep-alives resume as soon as the link heals.
#include "QZNet/Core/ConnectionBase.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>

class QUdpSocket;

class cUDPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    // Largest payload of one IPv4 UDP datagram.
    static constexpr int kMaxDatagram = 65507;
    // After the first datagram of a burst, the rest are read this many to a
    // system call, and at most kReadBatches such calls before the event loop
    // runs again (it calls back at once while datagrams wait).
    static constexpr int kBatchDatagrams = 16;
    static constexpr int kReadBatches = 4;

    // Bound to `local`, the address its TCP connection uses on this side:
    // the peer takes in only datagrams from the address it is connected to,
    // which on a host with several addresses need not be the one the system
    // would choose to send from.
    cUDPConnection(UWORD id, const QHostAddress& peer, const QHostAddress& local = QHostAddress(QHostAddress::AnyIPv4));
    ~cUDPConnection() override;

    UWORD GetLocalPortNumber() const { return mLocalPort; }
    UWORD GetRemotePortNumber() const { return mRemotePort.load(); }
    void SetRemotePortNumber(UWORD port, bool registerWithLostComms);
    bool IsClosed() const { return mChannelClosed.load(); }

    void SendMessage(const cQZNetMessage& message) override;
    void SendMessage(const UBYTE* bytes, UWORD length) override;
    void QZNetMessageReceived(cQZNetMessage& message) override;
    void UtilMessageReceived(UBYTE* bytes, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* bytes, UWORD length) override;
    virtual void LegacyHook() {}

    void UDPDisconnect(bool abort);

    // Test seam: while set, every datagram send asks it first, and a non-zero
    // errno it returns fails that send as the system call would have, without
    // anything reaching the socket. Null in the program.
    using tSendFault = int (*)(UWORD connectionId);
    static void SetSendFault(tSendFault fault);

    // Sends that failed since the last one that went out.
    int GetFailedSendsInARow() const { return mFailedSends.load(); }

public slots:
    void ReadPendingDatagrams();

private:
    struct sReceiveBatch;
    // Reads what is left of a burst in batches straight from the descriptor.
    void ReadDatagramBatches();
    // Hands a datagram read from `address`:`port` on, if it is the peer's.
    void DatagramRead(quint32 address, quint16 port, const char* bytes, ULONG length);
    void ReportReadError(const char* what);
    void SendDatagram(const UBYTE* bytes, UWORD length);
    void SendFailed(int error);
    void SocketErrorOccurred();
    void CloseSocket();

    QUdpSocket* mSocket;
    UWORD mLocalPort = 0;
    QHostAddress mPeer;
    quint32 mPeerAddress;
    std::atomic<UWORD> mRemotePort{0};
    // Standard, so that the thread sanitizer sees it.
    std::recursive_mutex mSendLock;
    std::atomic<bool> mChannelClosed{false};
    bool mSocketClosed = false;
    // Under the send lock; atomic for the getter.
    std::atomic<int> mFailedSends{0};
    // Socket errors reported by Qt in a row, on the connection thread.
    int mSocketErrors = 0;
    // What each datagram is read into, and its sender, on the connection thread.
    QByteArray mReceiveBuffer;
    QHostAddress mSender;
    // The batch's buffers, made at the first burst; on the connection thread.
    std::unique_ptr<sReceiveBatch> mBatch;
};
