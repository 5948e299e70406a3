#pragma once
// The process-wide table of the object network's connections to other units.
// It hands out connection ids 1 to 70 (0 is this process), owns one connection
// thread per id, finds connections by host name and opens one when a message
// must reach a host that is not connected yet, routes outgoing messages, takes
// in the keep-alives and removes connections on request, on loss of
// communication or when the peer goes away. Removal always runs on the thread
// that created the table (the GUI thread in the editor).
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/QT/NetworkMetaTypes.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <atomic>
#include <mutex>
#include <string>

class cConnectionThreadBase;
class cClientConnectionThread;
class cLostCommsReceiverController;
class cLostCommsSenderController;
class cQZNetMessage;

// Registers the types that travel in the network layer's queued signals.
void RegisterNetworkMetaTypes();

class cNetworkConnection : public QObject, public cNetworkLayerInterface
{
    Q_OBJECT
public:
    static constexpr int kMaxConnections = MAX_CONNECTION;
    static constexpr quint16 kDefaultTCPPort = 51321;

    static cNetworkConnection* Instance();
    // The table the plain functions use, without creating one; none from
    // the start of DeleteInstance on.
    static cNetworkConnection* Current();
    // The singleton while it exists, also during DeleteInstance; never creates.
    static cNetworkConnection* Existing();
    static void AllowInstanceOf(bool allow);
    static void DeleteInstance();
    // Makes InitialiseSyscall create the table (through NetworkInitialise).
    static void RegisterAsNetworkInitialiser();

    // Quits, waits for and deletes every connection thread; keeps the table.
    void Uninitialise();
    // Creates the keep-alive sender and receiver; the periods are the
    // keep-alive send period and the aging step (1000 ms each normally).
    void InitialiseLostComms(int sendPeriodMs = 1000, int agePeriodMs = 1000);
    void UninitialiseLostComms();
    cLostCommsReceiverController* GetLostCommsReceiver();

    // TCP port that outgoing connections connect to (51321 normally).
    void SetOutgoingPort(quint16 port) { mOutgoingPort.store(port); }
    // The port every table made from now on starts with (51321 normally):
    // a process that always talks to units on another port sets it once.
    static void SetDefaultOutgoingPort(quint16 port) { sDefaultOutgoingPort.store(port); }
    quint16 GetOutgoingPort() const { return mOutgoingPort.load(); }

    UWORD AcquireNextAvaiableConnectionID();
    void ReleaseConnectionID(UWORD id);
    void UnregisterConnection(UWORD id);
    void SetConnectionThreadAtIndex(cConnectionThreadBase* thread, UWORD index);
    UBYTE GetNumberOfConnections();

    UWORD OutgoingRemoteConnection(const std::string& host);
    cClientConnectionThread* NonBlockingOutgoingRemoteConnection(const std::string& host);
    void IncomingRemoteConnection(qintptr socketDescriptor);

    UWORD GetConnectionIDFromHostName(const std::string& host);
    QHostAddress GetRemoteAddressFromHostName(const std::string& host);
    std::string GetHostNameFromConnectionID(UWORD id);
    std::string GetHostStringFromConnectionID(UWORD id);
    // The thread in a slot. Only for the table's own thread: another thread
    // may see it removed and deleted at any moment.
    cConnectionThreadBase* GetConnectionThreadFromConnectionID(UWORD id);

    void SendNetworkMessage(const cQZNetMessage& message) override;
    void SendNetworkDatagramMessage(const cQZNetMessage& message) override;
    void SendNetworkDatagramMessage(const UBYTE* bytes, UWORD length, UWORD id);

    void RegisterConnectionWithLostComms(UWORD id);
    void UtilityMessageReceived(const UBYTE* bytes, int length, UWORD id);
    void LostCommsForConnectionID(UWORD id);

    void DisconnectFromHost(const std::string& host);
    void DisconnectConnectionID(UWORD id);
    void SetHostIsLegacy(const std::string& host);

    // cNetworkLayerInterface
    void NetworkInitialise() override {}
    UWORD NetworkFindConnection(const char* host) override;
    QByteArray NetworkGetHostNameFromConnId(UWORD connectionId) override;

signals:
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    void CallDisconnectAtIndex(UWORD Index);

public slots:
    void DisconnectAtIndex(UWORD Index);
    void ConnectionThreadHasDisconnected(UWORD ConnectionID);
    void ClientThreadFinishedAttemptingConnectionSlot();

private:
    cNetworkConnection();
    ~cNetworkConnection() override;

    cClientConnectionThread* StartClientThread(UWORD id, const std::string& host);
    void ReleaseFailedClient(cClientConnectionThread* thread, UWORD id);
    void ReportClosedToLostComms(UWORD id);
    void StopAllThreads();
    // Ends a removed thread and deletes it later on the table's thread.
    void RetireThread(cConnectionThreadBase* thread);
    void DeleteRetired(cConnectionThreadBase* thread);

    // Guards the slots, the in-use flags, the count and the keep-alive
    // controllers. Sends hold it while they use a slot's thread, so that a
    // thread is never used after removal has cleared its slot. A standard
    // mutex, so that the thread sanitizer sees it.
    std::recursive_mutex mLock;
    cConnectionThreadBase* mThreads[kMaxConnections] = {};
    UBYTE mInUse[kMaxConnections] = {};
    UBYTE mCount = 0;
    cLostCommsSenderController* mSender = nullptr;
    cLostCommsReceiverController* mReceiver = nullptr;
    static std::atomic<quint16> sDefaultOutgoingPort;
    std::atomic<quint16> mOutgoingPort{sDefaultOutgoingPort.load()};
    // Removed threads waiting to be deleted.
    QList<cConnectionThreadBase*> mRetired;
};

void SetNetworkConnection(cNetworkConnection* table);
UBYTE NetworkGetNumberOfConnections();
// Ends the table: quits and deletes every connection and the table itself.
void NetworkShutdown();
