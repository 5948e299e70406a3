#pragma once
// The threads that serve the object network's connections: one thread per
// connection, owning the connection's TCP socket, its framed TCP connection
// and its UDP channel. A client thread opens a connection to another unit; a
// server thread serves one the TCP server accepted. The thread objects
// themselves live on the main thread, where the connection table removes them.
#include "Common/Qt/QZTypes.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

class QTcpSocket;
class cQZNetMessage;
class cTCPConnection;
class cUDPConnection;

class cConnectionThreadBase : public QThread
{
    Q_OBJECT
public:
    cConnectionThreadBase(UWORD id, const std::string& hostName);
    ~cConnectionThreadBase() override;

    virtual void SetHostIsLegacy() {}
    virtual void AboutToCloseConnection(qint64 milliseconds);
    virtual std::string GetHostDescription() const;

    UWORD GetConnectionID() const { return mConnectionId; }
    std::string GetHostName() const;
    bool GetHasLostComms() const { return mHasLostComms.load(); }
    void SetHasLostComms(bool lost) { mHasLostComms.store(lost); }
    UWORD GetUDPSenderPort() const { return mUDPSenderPort.load(); }
    void SetUDPSenderPort(UWORD port) { mUDPSenderPort.store(port); }
    UWORD GetRemoteConnectionID() const { return mRemoteConnectionId.load(); }
    void SetRemoteConnectionID(UWORD id) { mRemoteConnectionId.store(id); }
    bool WasSocketErrorReported() const { return mSocketErrorReported.load(); }
    int GetSocketError() const { return mSocketError.load(); }
    bool WasDisconnectReported() const { return mDisconnectReported.load(); }
    // What the TCP connection holds that its peer has not taken yet; 0 while
    // there is none.
    qint64 GetUnsentBytes() const;

    QHostAddress GetRemoteAddress() const;
    bool GetRemoteAddress(QHostAddress& out);

    void SendNetworkMessage(const cQZNetMessage& message);
    void SendNetworkDatagramMessage(const cQZNetMessage& message);
    void SendNetworkDatagramMessage(const UBYTE* bytes, UWORD length);

    // The table has entered this thread in its slot: from now on the
    // connection is read (before, an answer to what arrived would find no
    // connection to go back on and be dropped). Any thread.
    void EnteredInTable();
    bool IsEnteredInTable() const;
    // Runs fn on the connection thread and waits up to timeoutMs for it to
    // have run there; false when there is no TCP connection or time ran out.
    // Lets tests order what the connection thread does against their own steps.
    bool RunOnConnectionThread(const std::function<void()>& fn, int timeoutMs);

    void InitTCPConnection(cTCPConnection* tcp);
    void DestroyTCPConnection(bool abort);
    void InitUDPConnection(cUDPConnection* udp);
    void DestroyUDPConnection(bool abort);

    // For the table: a failed attempt must neither release the id (the table
    // does) nor start keep-alives.
    void SetUnregisterOnDestruction(bool unregister) { mUnregisterOnDestruction.store(unregister); }
    void SetRegisterUDPWithLostComms(bool reg) { mRegisterUDPWithLostComms.store(reg); }
    bool GetRegisterUDPWithLostComms() const { return mRegisterUDPWithLostComms.load(); }
    // The local port of the UDP channel, 0 while there is none.
    UWORD GetLocalUDPPort();

signals:
    void ConnectionThreadDisconnected(UWORD ConnectionID);
    void CallDisconnectedSignal();

public slots:
    void CallDisconnectedSlot();

protected:
    void SetHostName(const std::string& host);
    void RecordSocketError(int error);
    // The socket, for the host description and the remote address; set and
    // cleared by the derived run functions under the TCP lock.
    void SetSocket(QTcpSocket* socket);

    // QThread::wait() orders everything run() did before what follows it, but
    // through Qt's own primitives, which the thread sanitizer cannot see. The
    // run functions hold a cRunEnd for their whole length and the destructors
    // call AfterRunEnded() once the thread has ended, so that the same order
    // is shown through a lock it does see.
    struct cRunEnd {
        explicit cRunEnd(cConnectionThreadBase& thread) : mThread(thread) {}
        ~cRunEnd() { std::lock_guard<std::mutex> lock(mThread.mRunEndLock); }
        cConnectionThreadBase& mThread;
    };
    void AfterRunEnded() { std::lock_guard<std::mutex> lock(mRunEndLock); }

    // The locks are the standard library's, not Qt's: Qt's mutexes live in
    // the uninstrumented Qt library, so the thread sanitizer cannot see them
    // and would report every guarded access as a race, hiding the real ones.
    const UWORD mConnectionId;
    mutable std::mutex mHostNameLock;
    std::string mHostName;
    std::atomic<bool> mHasLostComms{false};
    std::atomic<bool> mDisconnectReported{false};
    std::atomic<UWORD> mUDPSenderPort{0};
    std::atomic<UWORD> mRemoteConnectionId{0};
    mutable std::mutex mTCPLock;
    std::mutex mUDPLock;
    cTCPConnection* mTCP = nullptr;
    // Guarded by the TCP lock, so that a connection made after the entry is
    // released at once and one made before is released by the entry.
    bool mEnteredInTable = false;
    cUDPConnection* mUDP = nullptr;
    QTcpSocket* mSocket = nullptr;
    // The peer's address, taken on the connection thread when the TCP
    // connection is set up: the socket itself may only be used there.
    QHostAddress mPeerAddressOfSocket;
    std::atomic<bool> mUnregisterOnDestruction{true};
    std::atomic<bool> mRegisterUDPWithLostComms{true};
    std::atomic<bool> mClosing{false};
    std::atomic<bool> mSocketErrorReported{false};
    std::atomic<int> mSocketError{-1};
    std::mutex mRunEndLock;
};

class cClientConnectionThread : public cConnectionThreadBase
{
    Q_OBJECT
public:
    // How long an attempt may take before it is given up.
    static constexpr int kConnectTimeoutMs = 10000;

    cClientConnectionThread(UWORD id, const std::string& hostName, quint16 port = 51321);
    ~cClientConnectionThread() override;

    bool IsSocketAttemptingConnection() const { return mAttemptingConnection.load(); }
    bool IsSocketConnected() const { return mSocketConnected.load(); }
    void SetFinishedAttemptingConnection();
    bool ResolveHostName(QHostAddress& out);
    // Waits until the attempt is over or timeoutMs passed; true when it is over.
    bool WaitForAttemptFinished(int timeoutMs);

signals:
    void FinishedAttemptingConnection();

public slots:
    void TCPSocketConnected();
    void TCPSocketError(QAbstractSocket::SocketError error);
    void RemoteUDPPortReceived(quint16 UDPPort);

protected:
    void run() override;

private:
    quint16 mPort;
    QTcpSocket* mClientSocket = nullptr;
    std::atomic<bool> mAttemptingConnection{true};
    std::atomic<bool> mSocketConnected{false};
    // Set on this thread by the first HELLO ACK.
    bool mHelloAckReceived = false;
    std::mutex mAttemptLock;
    std::condition_variable mAttemptDone;
};

class cServerConnectionThread : public cConnectionThreadBase
{
    Q_OBJECT
public:
    cServerConnectionThread(UWORD id, qintptr socketDescriptor);
    ~cServerConnectionThread() override;

    std::string GetHostDescription() const override;

public slots:
    void RemoteUDPPortReceived(quint16 UDPPort);
    void TCPSocketError(QAbstractSocket::SocketError error);

protected:
    void run() override;

private:
    qintptr mSocketDescriptor;
    std::string mPeerAddress;
};
