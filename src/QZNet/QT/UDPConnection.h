#pragma once
// The datagram channel beside a connection's TCP connection: each datagram
// carries one frame. It carries the messages marked as datagrams and the
// keep-alives. Nothing is sent before the peer's port is known, and only
// datagrams from the peer's address and port are taken in.
#include "QZNet/Core/ConnectionBase.h"

#include <QHostAddress>
#include <QObject>
#include <atomic>
#include <mutex>

class QUdpSocket;

class cUDPConnection : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    // Largest payload of one IPv4 UDP datagram.
    static constexpr int kMaxDatagram = 65507;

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

public slots:
    void ReadPendingDatagrams();

private:
    void SendDatagram(const UBYTE* bytes, UWORD length);
    void CloseSocket();

    QUdpSocket* mSocket;
    UWORD mLocalPort = 0;
    QHostAddress mPeer;
    std::atomic<UWORD> mRemotePort{0};
    // Standard, so that the thread sanitizer sees it.
    std::recursive_mutex mSendLock;
    std::atomic<bool> mChannelClosed{false};
    bool mSocketClosed = false;
};
