#pragma once
// One TCP connection of the object network: framed messages and util payloads
// over a socket that lives on its connection thread. Frames may be sent from
// any thread: they are written straight to the socket under the send lock, and
// only when the socket cannot take them at once does the rest go through the
// connection thread's QTcpSocket, in order, until it has drained. A peer that
// stops reading, or floods this process faster than it delivers, gets its
// connection closed without a goodbye once a cap is passed. What waits for a
// peer has two caps: passing the hard one closes at once; the soft one only
// when it stays passed for a while, so that a reader can take a burst (one
// change told to thousands of its links) that it reads as fast as it can.
// Across all connections what waits for peers has a budget: a send that would
// pass it first closes other connections, those whose peers stopped reading
// before those still reading and the one holding most first, until it fits.
#include "QZNet/Core/ConnectionBase.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <atomic>
#include <functional>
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
    // Bytes a connection may hold that the peer has not taken yet; a peer
    // that stops reading cannot make this process hold more. Room for the
    // largest burst one change can make: a parameter of the largest size told
    // to every one of its 4,096 links on one connection, 256 MiB, which the
    // dispatch thread hands over far faster than a peer can read it.
    static constexpr qint64 kHardUnsentBytes = 320 * 1024 * 1024;
    // Bytes a connection may hold for at most kSoftUnsentMs on end.
    static constexpr qint64 kSoftUnsentBytes = 4 * 1024 * 1024;
    static constexpr qint64 kSoftUnsentMs = 10000;
    // Bytes all connections together may hold for their peers: up to 70
    // connections, each allowed the hard cap, would hold far more than the
    // machine has. Above the hard cap, so that one reader of the largest
    // burst is never closed by the budget alone.
    static constexpr qint64 kUnsentBytesBudget = 512 * 1024 * 1024;
    // A connection whose peer took none of its unsent bytes for this long
    // counts as not reading.
    static constexpr qint64 kReadingWindowMs = 1000;
    // Sets the budget (kUnsentBytesBudget normally); 0 or less puts the
    // normal one back.
    static void SetUnsentBytesBudget(qint64 bytes);
    static qint64 GetUnsentBytesBudget();
    // What the connections still open hold for their peers together; those
    // closed for holding too much are not counted, their bytes are dropped.
    static qint64 GetTotalUnsentBytes();
    // Milliseconds of a steady clock, for the soft cap; tests put their own
    // in its place, and none restores the steady clock. Set it while no
    // connection sends.
    using tClock = qint64 (*)();
    static void SetClock(tClock clock);

    // With holdReceiving, nothing is read until ReleaseReceiving: the
    // connection threads read only once the connection table knows the
    // connection, so that the answer to a first request finds its way back.
    cTCPConnection(QTcpSocket* socket, UWORD id, bool holdReceiving = false);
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

    // Any thread; what arrived meanwhile is read on the connection's thread.
    void ReleaseReceiving();
    bool IsReceivingReleased() const { return mReceiving.load(); }
    // Bytes handed to the socket's own buffer that it has not written yet.
    qint64 GetUnsentBytes() const { return mUnsentBytes.load(); }
    // Set once a cap was passed; the connection then closes without a goodbye.
    bool WasClosedForOverflow() const { return mOverflowed.load(); }

    // Seams for tests that order a sender against the start of closing: the
    // first runs in a sender before it takes the send lock, the second when
    // closing starts to wait for its goodbye to leave. Set them before any
    // other thread sends.
    void SetTestHooks(std::function<void()> beforeSendLock, std::function<void()> goodbyeWaitStarts);
    void SetGoodbyeWaitMs(int milliseconds) { mGoodbyeWaitMs = milliseconds; }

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

protected:
    bool event(QEvent* e) override;

private slots:
    void SocketBytesWritten(qint64 bytes);

private:
    // Writes a whole frame, from any thread, keeping the order of frames.
    void SendFrame(const QByteArray& frame);
    void CloseDescriptor();
    // Back to direct sends once everything handed to the socket has left.
    void LeaveSocketPathWhenDrained();
    // Hands bytes to the socket's buffer on the connection thread, counting
    // them as unsent until the socket reports them written.
    void WriteThroughSocket(const QByteArray& bytes, bool counted);
    // Logs why, drops everything from now on and closes the connection
    // without a goodbye on its own thread; once only.
    void CloseForOverflow(const char* what, qint64 cap);
    // Drops everything from now on and closes on its own thread; false when
    // it was closed already.
    bool StartClosingWithoutGoodbye();
    // Under the send lock: counts `bytes` more as unsent once all connections
    // together hold no more than the budget with them, closing others first;
    // false when this connection is the one to close.
    bool ReserveWithinBudget(qint64 bytes);
    bool IsPeerReading(qint64 now) const;
    // Under the send lock, with the unsent bytes a send would leave: starts
    // or ends the time over the soft cap; true once it has lasted too long.
    bool SoftCapHeldTooLong(qint64 unsent);
    // On the connection thread: closes a connection still over the soft cap
    // for too long, or looks again later, so that a peer that never reads is
    // closed even when nothing more is sent to it.
    void CheckSoftCap();
    static qint64 Now();
    static QEvent::Type ReceiveEventType();
    static QEvent::Type CloseEventType();
    static QEvent::Type SoftCapEventType();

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
    // Bytes handed to the connection thread or the socket's buffer and not
    // yet written to the system.
    std::atomic<qint64> mUnsentBytes{0};
    // When the peer last took unsent bytes, or the connection began to hold
    // some: whether the peer is reading, for the budget.
    std::atomic<qint64> mLastTakenAt{0};
    // When the unsent bytes last passed the soft cap, -1 while under it;
    // under the send lock.
    qint64 mOverSoftCapSince = -1;
    // Set while a look at the soft cap is pending on the connection thread,
    // so that there is only ever one; under the send lock.
    bool mSoftCapCheckArmed = false;
    std::atomic<bool> mReceiving{true};
    std::atomic<bool> mOverflowed{false};
    int mGoodbyeWaitMs = kGoodbyeWaitMs;
    std::function<void()> mBeforeSendLockHook;
    std::function<void()> mGoodbyeWaitHook;

    std::atomic<bool> mDisconnectStarted{false};
    std::atomic<bool> mDisconnected{false};
    std::atomic<bool> mGoodbyeSent{false};
    std::atomic<bool> mGoodbyeReceived{false};
};
