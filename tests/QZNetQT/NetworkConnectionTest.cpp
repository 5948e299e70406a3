#include "NetworkConnectionFixture.h"

#include "support/ProbeNetObject.h"

#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/QT/ConnectionThread.h"
#include "QZNet/QT/LostComms.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/QZNetTCPServer.h"
#include "QZNet/QT/TCPConnection.h"
#include "QZNet/QT/UDPConnection.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TEST_F(NetworkConnectionTest, IdsAreHandedOutLowestFirstAndTheSeventyFirstIsRefused)
{
    std::vector<int> counts;
    QObject::connect(mTable, &cNetworkConnection::NumberOfConnectionsChanged, [&](UBYTE n) { counts.push_back(n); });
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 1);
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 2);
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 3);
    mTable->ReleaseConnectionID(2);
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 2);
    for (UWORD id = 4; id <= 70; ++id)
        ASSERT_EQ(mTable->AcquireNextAvaiableConnectionID(), id);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 70);

    ExpectError("All availible connections are in use");
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 0xFFFF);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 70);
    ASSERT_EQ(counts.size(), 72u); // 70 acquisitions, one release and its reacquisition
    EXPECT_EQ(counts.back(), 70);
    for (UWORD id = 1; id <= 70; ++id)
        mTable->ReleaseConnectionID(id);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 0);
    // An id released again, or never handed out, leaves the count alone.
    const size_t signalled = counts.size();
    mTable->ReleaseConnectionID(5);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 0);
    EXPECT_EQ(counts.size(), signalled);

    // Messages for ids without a connection go nowhere.
    for (UWORD id : {UWORD(0), UWORD(1), UWORD(71), UWORD(0xFFFF)})
        SendNetworkMessage(TestMessage(id, 1, PARAMETER_BASE, {1}));
}

// An empty util payload has no first byte to tell its kind: it is dropped,
// without reading the byte the buffer happens to hold.
TEST_F(NetworkConnectionTest, AnEmptyUtilPayloadIsDroppedAndAnUnknownOneReported)
{
    const UBYTE unknown = 7;
    mTable->UtilityMessageReceived(&unknown, 0, 1);
    EXPECT_EQ(ErrorCount("Unknown Util Message"), 0);
    ExpectError("Unknown Util Message Received Byte[0] 7");
    mTable->UtilityMessageReceived(&unknown, 1, 1);
    EXPECT_EQ(ErrorCount("Unknown Util Message"), 1);
}

TEST_F(NetworkConnectionTest, ConnectionToTheServerAgreesUdpAndCarriesMessagesBothWays)
{
    StartServer();
    mTable->InitialiseLostComms(50, 50);
    std::vector<UWORD> disconnected;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&](UWORD id, std::string, bool, QAbstractSocket::SocketError) { disconnected.push_back(id); });

    const UWORD client = NetworkFindConnection("127.0.0.1");
    ASSERT_EQ(client, 1);
    // The accepting side takes the next id once the server loop runs.
    ASSERT_TRUE(WaitUntil([&] { return Thread(2) && Thread(2)->GetLocalUDPPort() != 0; }));
    EXPECT_EQ(NetworkFindConnection("127.0.0.1"), 1) << "an existing connection is reused";
    EXPECT_EQ(mTable->GetConnectionIDFromHostName("127.0.0.1"), 1);
    EXPECT_EQ(mTable->GetConnectionIDFromHostName("127.0.0.10"), 0xFFFF);
    EXPECT_EQ(mTable->GetHostStringFromConnectionID(2), "127.0.0.1 - Server Side");
    EXPECT_EQ(NetworkGetHostNameFromConnId(1), QByteArray("127.0.0.1"));
    EXPECT_EQ(mTable->GetRemoteAddressFromHostName("127.0.0.1"), QHostAddress(QHostAddress::LocalHost));

    // A link request carries the id of the connection it arrived on, in its
    // header and as its subscriber's connection.
    const UWORD probe = mProbe->GetHandle();
    SendNetworkMessage(TestMessage(client, probe, M_OBJECT_ADD_TO_INFORM_LIST,
                                   {0x99, 0x99, 0, 7, 0x10, 0x00, 0x10, 0x01, 0, 0}));
    ASSERT_TRUE(WaitForProbe(1));
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 2);
    EXPECT_EQ(mProbe->Received()[0].GetDataBufferUWORD(0), 2);
    EXPECT_EQ(mProbe->Received()[0].GetDataBufferUWORD(2), 7);
    EXPECT_EQ(mProbe->Received()[0].mSource, 0x0042);

    // The other way, and a stream of frames arrives whole and in order.
    for (UBYTE i = 0; i < 50; ++i)
        SendNetworkMessage(TestMessage(2, probe, PARAMETER_BASE, {i, 0xF7, 0xE0}));
    ASSERT_TRUE(WaitForProbe(51));
    for (UBYTE i = 0; i < 50; ++i) {
        EXPECT_EQ(mProbe->Received()[1 + i].mConnectionId, 1);
        EXPECT_EQ(cProbeNetObject::Bytes(mProbe->Received()[1 + i]), std::vector<UBYTE>({i, 0xF7, 0xE0}));
    }

    // Datagrams flow once both sides know the other's UDP port.
    mProbe->ClearReceived();
    ASSERT_TRUE(WaitUntil([&] {
        SendNetworkDatagramMessage(TestMessage(client, probe, M_OBJECT_REMOVE_FROM_INFORM_LIST,
                                               {0x55, 0x55, 0, 1, 0x10, 0x00, 0x10, 0x01, 0, 0}));
        Pump();
        return !mProbe->Received().empty();
    }));
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 2);
    EXPECT_EQ(mProbe->Received()[0].GetDataBufferUWORD(0), 2);

    // A datagram too long for one UDP packet is refused; the channel lives on.
    ExpectError("does not fit one UDP datagram");
    SendNetworkDatagramMessage(TestMessage(client, probe, PARAMETER_BASE, std::vector<UBYTE>(65500, 1)));
    mProbe->ClearReceived();
    ASSERT_TRUE(WaitUntil([&] {
        SendNetworkDatagramMessage(TestMessage(client, probe, PARAMETER_BASE + 1, {4}));
        Pump();
        return !mProbe->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
    }));
    EXPECT_TRUE(mProbe->ReceivedWithMethod(PARAMETER_BASE).empty());

    // Keep-alives flow both ways: nothing is lost while they do.
    int lost = 0;
    // The loss is signalled on the keep-alive thread: with the table as
    // context the count is kept on this thread.
    QObject::connect(mTable, &cNetworkConnection::LostComms, mTable, [&](UWORD, std::string) { ++lost; });
    WaitUntil([] { return false; }, 400);
    EXPECT_EQ(lost, 0);

    // A local disconnect says goodbye; the peer answers and removes its side.
    mTable->DisconnectConnectionID(client);
    ASSERT_TRUE(WaitUntil([&] { return NetworkGetNumberOfConnections() == 0; }, 10000));
    ASSERT_EQ(disconnected.size(), 2u);
    EXPECT_EQ(disconnected[0], 1);
    EXPECT_EQ(disconnected[1], 2);
    EXPECT_EQ(Thread(1), nullptr);
    EXPECT_EQ(Thread(2), nullptr);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Connection made to 127.0.0.1 (QZNet)"), 1);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Connection made from 127.0.0.1 - Server Side (QZNet)"), 1);
}

// A unit on another address of this machine (127.0.0.2 here; on a network a
// host with several addresses): each side takes in only datagrams from the
// address its TCP connection goes to, so each must send them from the address
// its own side of that connection uses.
TEST_F(NetworkConnectionTest, DatagramsFlowBothWaysWithAUnitOnAnotherAddressOfThisMachine)
{
    mServer = new cQZNetTCPServer(nullptr, 0, QHostAddress("127.0.0.2"));
    ASSERT_TRUE(mServer->isListening());
    mTable->SetOutgoingPort(mServer->serverPort());
    const UWORD client = NetworkFindConnection("127.0.0.2");
    ASSERT_EQ(client, 1);
    ASSERT_TRUE(WaitUntil([&] { return Thread(2) && Thread(2)->GetLocalUDPPort() != 0; }));
    EXPECT_EQ(mTable->GetHostNameFromConnectionID(2), "127.0.0.1");

    const UWORD probe = mProbe->GetHandle();
    // Each side's datagram carries its connection's id; one sent before the
    // other side knew the port is lost, so they are sent until one arrives.
    for (const UWORD from : {client, UWORD(2)}) {
        const cQZNetMessage* arrived = nullptr;
        ASSERT_TRUE(WaitUntil([&] {
            SendNetworkDatagramMessage(TestMessage(from, probe, PARAMETER_BASE, {UBYTE(from)}));
            Pump();
            for (const cQZNetMessage& m : mProbe->Received())
                if (cProbeNetObject::Bytes(m) == std::vector<UBYTE>{UBYTE(from)})
                    arrived = &m;
            return arrived != nullptr;
        })) << "no datagram arrived from connection " << from;
        EXPECT_EQ(arrived->mConnectionId, from == client ? 2 : client);
    }

    mTable->DisconnectConnectionID(client);
    ASSERT_TRUE(WaitUntil([&] { return NetworkGetNumberOfConnections() == 0; }, 10000));
}

TEST_F(NetworkConnectionTest, UnreachableOrUnknownHostsGiveNoConnection)
{
    // Nothing listens on the port of a closed server.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    mTable->SetOutgoingPort(closed.serverPort());
    closed.close();
    EXPECT_EQ(NetworkFindConnection("127.0.0.1"), 0xFFFF);
    // Three dots but no address, and no unit finder to ask.
    EXPECT_EQ(NetworkFindConnection("not.an.address.x"), 0xFFFF);
    EXPECT_EQ(NetworkFindConnection("Stage 1"), 0xFFFF);
    EXPECT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }));
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 1) << "failed attempts free their ids";
    mTable->ReleaseConnectionID(1);
}

// A peer written here: checks the client's HELLO byte for byte, answers it,
// then falls silent so that the keep-alive supervision gives up.
TEST_F(NetworkConnectionTest, RawPeerSeesHelloAndKeepAlivesAndSilenceLosesTheConnection)
{
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
    mTable->SetOutgoingPort(peer.serverPort());
    mTable->InitialiseLostComms(20, 20);
    std::vector<std::pair<UWORD, bool>> low;
    std::vector<std::pair<UWORD, std::string>> lost;
    QObject::connect(mTable, &cNetworkConnection::UnitLowTTLWarning, [&](UWORD id, bool l) { low.push_back({id, l}); });
    // Signalled on the keep-alive thread; recorded on this one.
    QObject::connect(mTable, &cNetworkConnection::LostComms, mTable,
                     [&](UWORD id, std::string h) { lost.push_back({id, h}); });

    ASSERT_EQ(NetworkFindConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitUntil([&] { return peer.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> socket(peer.nextPendingConnection());
    ASSERT_TRUE(WaitUntil([&] { return socket->bytesAvailable() >= 8; }));
    const QByteArray hello = socket->read(8);
    const UWORD clientPort = Thread(1)->GetLocalUDPPort();
    EXPECT_EQ(hello, UtilFrame(QByteArray("\x01\x03", 2) + char(clientPort >> 8) + char(clientPort & 0xFF)));

    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = udp.localPort();
    socket->write(UtilFrame(QByteArray("\x02\x03", 2) + char(port >> 8) + char(port & 0xFF)));

    // Keep-alives arrive as E0 00 01 03 E7.
    ASSERT_TRUE(WaitUntil([&] { return udp.hasPendingDatagrams(); }));
    QByteArray keepAlive(int(udp.pendingDatagramSize()), 0);
    udp.readDatagram(keepAlive.data(), keepAlive.size());
    EXPECT_EQ(keepAlive, QByteArray("\xE0\x00\x01\x03\xE7", 5));

    // Only the agreed address and port are listened to.
    const QByteArray frame = cTCPConnection::PackageMessage(
        TestMessage(0x1234, mProbe->GetHandle(), M_OBJECT_REMOVE_FROM_INFORM_LIST, {0, 9, 0, 1, 0x10, 0, 0x10, 0, 0, 0}));
    stranger.writeDatagram(frame, QHostAddress::LocalHost, clientPort);
    udp.writeDatagram(frame, QHostAddress::LocalHost, clientPort);
    ASSERT_TRUE(WaitForProbe(1));
    WaitUntil([] { return false; }, 100);
    Pump();
    ASSERT_EQ(mProbe->Received().size(), 1u);
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 1);
    EXPECT_EQ(mProbe->Received()[0].GetDataBufferUWORD(0), 1);

    // A util payload other than a keep-alive is reported.
    ExpectError("Unknown Util Message Received Byte[0] 7");
    udp.writeDatagram(UtilFrame(QByteArray("\x07", 1)), QHostAddress::LocalHost, clientPort);

    // Silence: the warning after 5 steps, the loss after 30.
    ASSERT_TRUE(WaitUntil([&] { return lost.size() == 1; }, 5000));
    ASSERT_GE(low.size(), 1u);
    EXPECT_EQ(low[0].first, 1);
    EXPECT_TRUE(low[0].second);
    EXPECT_EQ(lost[0].first, 1);
    EXPECT_EQ(lost[0].second, "127.0.0.1");
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Communication lost to unit - 127.0.0.1"), 1);
    ASSERT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }));
    // A lost connection is closed without a goodbye.
    ASSERT_TRUE(WaitUntil([&] {
        return socket->state() != QAbstractSocket::ConnectedState || socket->bytesAvailable() > 0;
    }));
    EXPECT_FALSE(socket->readAll().contains("BYE"));
}

// The server's HELLO ACK agrees the channel once: a second one, with another
// port, must not send the connection's datagrams elsewhere.
TEST_F(NetworkConnectionTest, ASecondHelloAckIsRefusedAndTheAgreedPortKeepsTheDatagrams)
{
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
    mTable->SetOutgoingPort(peer.serverPort());
    mTable->InitialiseLostComms(20, 1000);
    ASSERT_EQ(NetworkFindConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitUntil([&] { return peer.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> socket(peer.nextPendingConnection());
    ASSERT_TRUE(WaitUntil([&] { return socket->bytesAvailable() >= 8; }));
    socket->read(8);

    QUdpSocket agreed;
    ASSERT_TRUE(agreed.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const auto ack = [](quint16 port) { return UtilFrame(QByteArray("\x02\x03", 2) + char(port >> 8) + char(port & 0xFF)); };
    socket->write(ack(agreed.localPort()));
    ASSERT_TRUE(WaitUntil([&] { return agreed.hasPendingDatagrams(); }));

    ExpectError("Second connection hello acknowledgement on connection 1 ignored");
    socket->write(ack(other.localPort()));
    ASSERT_TRUE(WaitUntil([&] { return ErrorCount("Second connection hello acknowledgement") == 1; }));
    // Keep-alives sent after the refusal still reach the agreed port only.
    const auto drain = [](QUdpSocket& udp) {
        int count = 0;
        while (udp.hasPendingDatagrams()) {
            QByteArray datagram(int(udp.pendingDatagramSize()), 0);
            udp.readDatagram(datagram.data(), datagram.size());
            ++count;
        }
        return count;
    };
    drain(agreed);
    int received = 0;
    ASSERT_TRUE(WaitUntil([&] { return (received += drain(agreed)) >= 2; }));
    EXPECT_EQ(drain(other), 0);
}

TEST_F(NetworkConnectionTest, ServerServesAPeerOfAnotherVersionOverTcpAndAnswersGoodbye)
{
    StartServer();
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
    ASSERT_TRUE(WaitUntil([&] { return raw.state() == QAbstractSocket::ConnectedState && Thread(1); }));
    ASSERT_TRUE(WaitUntil([&] { return Thread(1)->GetHostName() == "127.0.0.1"; }));

    // Version 2: traced, no answer, no UDP channel; messages still flow.
    raw.write(UtilFrame(QByteArray("\x01\x02\xC3\x50", 4)));
    // Too short to hold a port: the port's low byte would be read past the payload.
    ExpectError("Connection hello of 2 bytes is too short");
    ExpectError("Connection hello of 3 bytes is too short");
    raw.write(UtilFrame(QByteArray("\x01\x03", 2)));
    raw.write(UtilFrame(QByteArray("\x01\x03\xC3", 3)));
    raw.write(UtilFrame(QByteArray("BYEX", 4))); // not a goodbye
    for (const char* nearly : {"XYE", "BXE", "BYX"}) // nor these
        raw.write(UtilFrame(QByteArray(nearly, 3)));
    raw.write(cTCPConnection::PackageMessage(TestMessage(0x7777, mProbe->GetHandle(), PARAMETER_BASE, {1, 2})));
    ASSERT_TRUE(WaitForProbe(1));
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 1);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent,
                             "Connection attmepted from unit using protocol version 2, no UDP connection established"),
              1);
    ASSERT_NE(Thread(1), nullptr) << "no payload before the goodbye ended the connection";
    EXPECT_EQ(Thread(1)->GetLocalUDPPort(), 0);
    EXPECT_EQ(raw.bytesAvailable(), 0);

    // Goodbye is answered with goodbye and the connection is removed.
    raw.write(cTCPConnection::GetByeMessage());
    ASSERT_TRUE(WaitUntil([&] { return raw.bytesAvailable() >= 7; }));
    EXPECT_EQ(raw.read(7), QByteArray("\xE0\x00\x03" "BYE" "\xE7", 7));
    EXPECT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }));
}

TEST_F(NetworkConnectionTest, HelloIsAnsweredWithTheServersUdpPort)
{
    StartServer();
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QTcpSocket raw;
    const QByteArray ack = HelloFromRawClient(raw, udp);
    ASSERT_EQ(ack.size(), 8);
    const UWORD serverPort = Thread(1)->GetLocalUDPPort();
    ASSERT_NE(serverPort, 0);
    EXPECT_EQ(ack, UtilFrame(QByteArray("\x02\x03", 2) + char(serverPort >> 8) + char(serverPort & 0xFF)));

    // A second hello is refused: the channel agreed first stays the only one.
    ExpectError("Second connection hello on connection 1 ignored");
    raw.write(UtilFrame(QByteArray("\x01\x03\x00\x09", 4)));
    ASSERT_TRUE(WaitUntil([&] { return ErrorCount("Second connection hello") == 1; }));
    EXPECT_EQ(Thread(1)->GetLocalUDPPort(), serverPort);
    EXPECT_EQ(raw.bytesAvailable(), 0) << "no second hello ack";

    // A datagram message frame split over two datagrams is delivered once.
    const QByteArray frame = cTCPConnection::PackageMessage(TestMessage(5, mProbe->GetHandle(), PARAMETER_BASE, {3}));
    udp.writeDatagram(frame.left(5), QHostAddress::LocalHost, serverPort);
    udp.writeDatagram(frame.mid(5), QHostAddress::LocalHost, serverPort);
    ASSERT_TRUE(WaitForProbe(1));
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 1);
}

TEST_F(NetworkConnectionTest, IncomingConnectionWithoutAFreeIdIsClosed)
{
    StartServer();
    for (int i = 0; i < 70; ++i)
        mTable->AcquireNextAvaiableConnectionID();
    ExpectError("All availible connections are in use");
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
    EXPECT_TRUE(WaitUntil([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
    for (UWORD id = 1; id <= 70; ++id)
        mTable->ReleaseConnectionID(id);
}

TEST_F(NetworkConnectionTest, TableCanBeDeletedAndForbidden)
{
    StartServer();
    ASSERT_EQ(NetworkFindConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitUntil([&] { return Thread(2) != nullptr; }));
    delete mServer;
    mServer = nullptr;
    cNetworkConnection::DeleteInstance();
    EXPECT_EQ(GetNetworkLayer(), nullptr);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 0);
    cNetworkConnection::AllowInstanceOf(false);
    ExpectError("Network Connection access after destruction");
    EXPECT_EQ(cNetworkConnection::Instance(), nullptr);
    cNetworkConnection::AllowInstanceOf(true);
}

TEST_F(NetworkConnectionTest, ReceiverWarnsRecoversAndLosesOnItsOwnClock)
{
    ExpectError("Lost Comms Receiver Unit Already in Use, ConnectionId 5");
    cLostCommsReceiverController receiver(10);
    std::vector<std::pair<UWORD, bool>> low;
    QObject::connect(&receiver, &cLostCommsReceiverController::UnitLowTTLWarning,
                     [&](UWORD id, bool l) { low.push_back({id, l}); });
    receiver.NewUDPConnection(5);
    receiver.NewUDPConnection(5);
    receiver.ReceivedMessage(9); // never registered: ignored
    ASSERT_TRUE(WaitUntil([&] { return low.size() == 1; }));
    EXPECT_TRUE(low[0].second);
    // A keep-alive after the warning withdraws it at the next step.
    receiver.ReceivedMessage(5);
    ASSERT_TRUE(WaitUntil([&] { return low.size() == 2; }));
    EXPECT_FALSE(low[1].second);
    EXPECT_EQ(low[1].first, 5);

    // Without the report flag the loss is not written to the event log.
    receiver.SetReportLostComms(5, false);
    EXPECT_FALSE(receiver.GetReportLostComms(5));
    ASSERT_TRUE(WaitUntil([&] { return low.size() == 3; }));
    WaitUntil([] { return false; }, 400);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Communication lost to unit"), 0);
    EXPECT_EQ(low.size(), 3u);
}

class LostCommsReceiverTest : public cQZNetTest {};

// The receiver's count, one aging step at a time: a silent connection is
// warned about at its fifth step and lost at its thirtieth, a keep-alive
// refills the count and the step after it withdraws the warning, and a
// keep-alive for a connection that is not supervised starts nothing.
TEST_F(LostCommsReceiverTest, WarnsAtTheFifthSilentStepAndLosesAtTheThirtieth)
{
    cLostCommsReceiverWorker worker;
    std::vector<std::pair<UWORD, bool>> low;
    QObject::connect(&worker, &cLostCommsReceiverWorker::UnitLowTTLWarning,
                     [&](UWORD id, bool l) { low.push_back({id, l}); });
    const auto losses = [&] { return Logger().Count(cTestEventLogger::eEvent, "Communication lost to unit - "); };
    worker.NewUDPConnectionSlot(5);
    EXPECT_EQ(worker.GetTimeToLive(5), 30);
    worker.ReceivedMessageSlot(9);
    EXPECT_EQ(worker.GetTimeToLive(9), 0) << "a keep-alive does not start supervision";

    for (int step = 1; step <= 4; ++step)
        worker.AgeTTL();
    EXPECT_TRUE(low.empty());
    worker.AgeTTL();
    EXPECT_EQ(worker.GetTimeToLive(5), 25);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0], std::make_pair(UWORD(5), true));

    worker.ReceivedMessageSlot(5);
    EXPECT_EQ(worker.GetTimeToLive(5), 30);
    worker.AgeTTL();
    ASSERT_EQ(low.size(), 2u);
    EXPECT_EQ(low[1], std::make_pair(UWORD(5), false));

    // Silent from here on: 28 more steps leave one to go.
    for (int step = 2; step <= 29; ++step)
        worker.AgeTTL();
    EXPECT_EQ(worker.GetTimeToLive(5), 1);
    EXPECT_EQ(losses(), 0);
    ASSERT_EQ(low.size(), 3u);
    EXPECT_EQ(low[2], std::make_pair(UWORD(5), true));
    worker.AgeTTL();
    EXPECT_EQ(worker.GetTimeToLive(5), 0);
    EXPECT_EQ(losses(), 1);
    worker.AgeTTL();
    EXPECT_EQ(losses(), 1) << "a loss is reported once";
    EXPECT_EQ(low.size(), 3u);
}

// Deleting the table ends every connection, and the router still learns of
// each: a subscriber that came over a connection leaves the inform lists.
TEST_F(NetworkConnectionTest, DeletingTheTableTellsTheRouterOfEveryEndedConnection)
{
    StartServer();
    cProbeNetObject subscriber("Network Subscriber Probe", 2, true);
    ASSERT_EQ(NetworkFindConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitUntil([&] { return Thread(2) != nullptr; }));
    const UWORD handle = subscriber.GetHandle();
    SendNetworkMessage(TestMessage(1, handle, M_OBJECT_ADD_TO_INFORM_LIST,
                                   {0, 0, UBYTE(handle >> 8), UBYTE(handle), 0x10, 0x01, 0x10, 0x00, 0, 0}));
    // The subscription arrives over connection 2; its delete-list entry goes
    // back and arrives over connection 1.
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        return !subscriber.ReceivedWithMethod(M_OBJECT_ADD_TO_DELETE_LIST).empty();
    }));
    EXPECT_EQ(subscriber.ReceivedWithMethod(M_OBJECT_ADD_TO_INFORM_LIST)[0].mConnectionId, 2);
    EXPECT_EQ(subscriber.ReceivedWithMethod(M_OBJECT_ADD_TO_DELETE_LIST)[0].mConnectionId, 1);
    EXPECT_EQ(subscriber.GetNumberOfInformListItems(PARAMETER_BASE), 1);

    std::vector<int> counts;
    QObject::connect(mTable, &cNetworkConnection::NumberOfConnectionsChanged, [&](UBYTE n) { counts.push_back(n); });
    delete mServer;
    mServer = nullptr;
    cNetworkConnection::DeleteInstance();
    EXPECT_EQ(subscriber.GetNumberOfInformListItems(PARAMETER_BASE), 0)
        << "a subscriber on an ended connection must not be informed over a later one with its id";
    EXPECT_EQ(counts, std::vector<int>({1, 0}));
}

// An attempt of the non-blocking kind that fails hands its id back, once,
// without an error.
TEST_F(NetworkConnectionTest, FailedNonBlockingAttemptReleasesItsIdQuietly)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    mTable->SetOutgoingPort(closed.serverPort());
    closed.close();
    std::vector<int> counts;
    QObject::connect(mTable, &cNetworkConnection::NumberOfConnectionsChanged, [&](UBYTE n) { counts.push_back(n); });
    cClientConnectionThread* thread = mTable->NonBlockingOutgoingRemoteConnection("127.0.0.1");
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->GetConnectionID(), 1);
    ASSERT_TRUE(WaitUntil([&] { return counts.size() == 2; }));
    // Whatever else the ending thread reports arrives meanwhile.
    WaitUntil([] { return false; }, 200);
    EXPECT_EQ(counts, std::vector<int>({1, 0}));
    EXPECT_EQ(Thread(1), nullptr);
    EXPECT_EQ(ErrorCount("NULL sender"), 0);
}

class TCPConnectionHelloTest : public cTraceTest {};

// The handshake's payloads, decoded from the stream: protocol version 3 and
// the UDP port high byte first. An ack of another version is refused, so the
// connecting side never learns a port to send datagrams to.
TEST_F(TCPConnectionHelloTest, HelloAndAckCarryVersion3AndThePortAndAnotherVersionsAckIsRefused)
{
    cTCPConnection tcp(nullptr, 4);
    std::vector<quint16> hellos, acks;
    QObject::connect(&tcp, &cTCPConnection::HelloReceived, [&](quint16 port) { hellos.push_back(port); });
    QObject::connect(&tcp, &cTCPConnection::HelloAckReceived, [&](quint16 port) { acks.push_back(port); });
    const auto feed = [&](const QByteArray& payload) {
        const QByteArray frame = UtilFrame(payload);
        tcp.MessageReceived(reinterpret_cast<const UBYTE*>(frame.constData()), ULONG(frame.size()));
    };
    feed(QByteArray("\x01\x03\xC3\x50", 4));
    feed(QByteArray("\x02\x03\x12\x34", 4));
    EXPECT_EQ(hellos, std::vector<quint16>({50000}));
    EXPECT_EQ(acks, std::vector<quint16>({0x1234}));

    ExpectError("CONNECTION HELLO received with version: 2 should be 3");
    feed(QByteArray("\x02\x02\x12\x34", 4));
    EXPECT_EQ(acks.size(), 1u);
    EXPECT_EQ(hellos.size(), 1u);
}

class TCPConnectionOrderTest : public cSocketPairTest {};

// Frames written from other threads fill the socket, so the rest waits for
// the connection thread; a frame sent on the connection thread itself must
// still leave after them, and every byte must arrive as sent.
TEST_F(TCPConnectionOrderTest, FramesLeaveInSendingOrderWhenTheSocketIsFull)
{
    ConnectPair(65536);
    QTcpSocket& client = mClient;
    std::unique_ptr<QTcpSocket>& peer = mPeer;

    constexpr int kFrames = 100;
    constexpr int kSize = 8000;
    auto data = [](int i) {
        std::vector<UBYTE> bytes(kSize);
        for (int k = 0; k < kSize; ++k)
            bytes[k] = UBYTE(i * 31 + k);
        return bytes;
    };
    {
        cTCPConnection tcp(&client, 1);
        // Nothing reads on this thread while the worker sends: the socket fills.
        std::thread worker([&] {
            for (int i = 0; i < kFrames; ++i)
                tcp.SendMessage(TestMessage(1, 2, UWORD(PARAMETER_BASE + i), data(i)));
        });
        worker.join();
        tcp.SendMessage(TestMessage(1, 2, 0x7777, {0xF7}));

        const int expected = kFrames * (kSize + 12) + 13;
        QByteArray bytes;
        ASSERT_TRUE(WaitUntil([&] {
            bytes += peer->readAll();
            return bytes.size() >= expected;
        }, 10000)) << bytes.size() << " of " << expected << " bytes arrived";
        EXPECT_EQ(bytes.size(), expected);
        cFrameCollector collector;
        collector.MessageReceived(reinterpret_cast<const UBYTE*>(bytes.constData()), ULONG(bytes.size()));
        ASSERT_EQ(collector.mMessages.size(), size_t(kFrames + 1));
        for (int i = 0; i < kFrames; ++i) {
            ASSERT_EQ(collector.mMessages[i].mMethod, UWORD(PARAMETER_BASE + i)) << "frame " << i;
            ASSERT_EQ(cProbeNetObject::Bytes(collector.mMessages[i]), data(i)) << "frame " << i;
        }
        EXPECT_EQ(collector.mMessages[kFrames].mMethod, 0x7777);
        EXPECT_TRUE(collector.IsHunting());
    }
}

TEST_F(NetworkConnectionTest, SenderRefusesASecondRegistrationOfAnId)
{
    ExpectError("Lost Comms Sender already active, ConnectionId 6");
    cLostCommsSenderController sender(10);
    sender.NewUDPConnection(6);
    sender.NewUDPConnection(6);
    EXPECT_TRUE(WaitUntil([&] { return ErrorCount("Lost Comms Sender already active") == 1; }));
    // Closed, the id may be registered again without complaint.
    sender.ConnectionClosed(6);
    sender.NewUDPConnection(6);
    WaitUntil([] { return false; }, 50);
    EXPECT_EQ(ErrorCount("Lost Comms Sender already active"), 1);
}

TEST_F(NetworkConnectionTest, StartingTheFrameworkCreatesTheTableOnceRegistered)
{
    cNetworkConnection::DeleteInstance();
    ASSERT_EQ(GetNetworkLayer(), nullptr);
    // Without a registered initialiser the framework's start creates nothing.
    NetworkInitialise();
    EXPECT_EQ(GetNetworkLayer(), nullptr);

    cNetworkConnection::RegisterAsNetworkInitialiser();
    NetworkInitialise();
    ASSERT_NE(cNetworkConnection::Existing(), nullptr);
    EXPECT_EQ(GetNetworkLayer(), cNetworkConnection::Existing());
    mTable = cNetworkConnection::Existing();
    SetNetworkInitialiser(nullptr);
}

namespace {
std::atomic<bool> gNetworkTestSendsFail{false};
// Failed sends on connections 1 and 2.
std::atomic<int> gNetworkTestFailedSends[2] = {{0}, {0}};
int NetworkTestSendFault(UWORD id)
{
    if (!gNetworkTestSendsFail.load())
        return 0;
    if (id == 1 || id == 2)
        ++gNetworkTestFailedSends[id - 1];
    return EPERM;
}
} // namespace

// Both sides' datagram sends fail for longer than the warning takes (an
// interface down, a firewall dropping everything) and then work again: the
// keep-alives resume both ways on the next period, the warnings are withdrawn
// and the connection stays up; each side logs the failure once.
TEST_F(NetworkConnectionTest, KeepAlivesResumeBothWaysAfterSendsFailedForSomePeriods)
{
    StartServer();
    constexpr int kPeriodMs = 50;
    mTable->InitialiseLostComms(kPeriodMs, kPeriodMs);
    std::vector<std::pair<UWORD, bool>> low;
    int lost = 0;
    QObject::connect(mTable, &cNetworkConnection::UnitLowTTLWarning, mTable,
                     [&](UWORD id, bool l) { low.push_back({id, l}); });
    QObject::connect(mTable, &cNetworkConnection::LostComms, mTable, [&](UWORD, std::string) { ++lost; });
    ASSERT_EQ(NetworkFindConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitUntil([&] { return Thread(2) && Thread(2)->GetLocalUDPPort() != 0; }));
    const auto raised = [&](UWORD id, bool l) {
        return std::count(low.begin(), low.end(), std::make_pair(id, l)) > 0;
    };

    AllowError("Datagram send to 127.0.0.1 failed");
    cUDPConnection::SetSendFault(&NetworkTestSendFault);
    gNetworkTestSendsFail.store(true);
    // Both sides miss the other's keep-alives past the warning.
    ASSERT_TRUE(WaitUntil([&] { return raised(1, true) && raised(2, true); }, 10000));
    // The warning comes five periods after the last keep-alive taken in,
    // which may have been up to a period before the sends began to fail.
    EXPECT_GE(gNetworkTestFailedSends[0].load(), 3);
    EXPECT_GE(gNetworkTestFailedSends[1].load(), 3);
    gNetworkTestSendsFail.store(false);
    ASSERT_TRUE(WaitUntil([&] { return raised(1, false) && raised(2, false); }, 10000))
        << "keep-alives resumed both ways";
    cUDPConnection::SetSendFault(nullptr);

    // Past the time to live counted from the first failed send: still
    // connected, and datagrams flow.
    WaitUntil([] { return false; }, 31 * kPeriodMs);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 2);
    EXPECT_EQ(low.size(), 4u) << "one warning and one withdrawal per side";
    EXPECT_EQ(ErrorCount("Datagram send to 127.0.0.1 failed on connection 1 "), 1);
    EXPECT_EQ(ErrorCount("Datagram send to 127.0.0.1 failed on connection 2 "), 1);
    mProbe->ClearReceived();
    ASSERT_TRUE(WaitUntil([&] {
        SendNetworkDatagramMessage(TestMessage(2, mProbe->GetHandle(), PARAMETER_BASE, {7}));
        Pump();
        return !mProbe->Received().empty();
    }, 5000));
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 1);
}

namespace {
// Sockets of this process accepted on `port` that are still open: a
// connection the peer closed and this side never did stays half-closed.
int AcceptedSocketsOnPort(quint16 port)
{
    int open = 0;
    for (int fd : SocketsOnLocalPort(SOCK_STREAM, port)) {
        sockaddr_in remote{};
        socklen_t remoteLength = sizeof(remote);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteLength) == 0)
            ++open;
    }
    return open;
}
} // namespace

// Clients that go away without a goodbye (a closed socket, before or after
// HELLO, or one that only shuts its sending side): the serving side removes
// each connection, frees its id and closes its socket, every one of them.
TEST_F(NetworkConnectionTest, AClientThatClosesWithoutAGoodbyeIsRemovedAndItsSocketClosed)
{
    StartServer();
    mTable->InitialiseLostComms(1000, 1000);
    std::vector<UWORD> disconnected;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&](UWORD id, std::string, bool, QAbstractSocket::SocketError) { disconnected.push_back(id); });
    const quint16 port = mServer->serverPort();
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    enum class eEnd { eCloseAtOnce, eCloseAfterHello, eShutdownAfterHello };
    for (eEnd end : {eEnd::eCloseAtOnce, eEnd::eCloseAfterHello, eEnd::eShutdownAfterHello, eEnd::eCloseAtOnce}) {
        SCOPED_TRACE(int(end));
        disconnected.clear();
        const int fd = ConnectLoopbackSocket(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(WaitUntil([&] { return Thread(1) && Thread(1)->GetHostName() == "127.0.0.1"; }));
        if (end != eEnd::eCloseAtOnce) {
            const quint16 udpPort = udp.localPort();
            ASSERT_TRUE(SendAllBytes(fd, UtilFrame(QByteArray("\x01\x03", 2) + char(udpPort >> 8) + char(udpPort & 0xFF))));
            ASSERT_TRUE(WaitUntil([&] { return Thread(1) && Thread(1)->GetLocalUDPPort() != 0; }));
        }
        if (end == eEnd::eShutdownAfterHello)
            ::shutdown(fd, SHUT_WR);
        else
            ::close(fd);
        ASSERT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }, 10000)) << "the connection stays";
        EXPECT_EQ(disconnected, std::vector<UWORD>{1});
        ASSERT_TRUE(WaitUntil([&] { return AcceptedSocketsOnPort(port) == 0; }, 10000)) << "its socket stays open";
        if (end == eEnd::eShutdownAfterHello)
            ::close(fd);
    }
    EXPECT_EQ(mTable->AcquireNextAvaiableConnectionID(), 1) << "the ids are free again";
    mTable->ReleaseConnectionID(1);
}
