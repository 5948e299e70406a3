// The connection table's own client and server, with the fault proxy between
// them: delays, jitter, datagram loss and partitions. The keep-alive periods
// are 50 ms, not 1 s, with the same counts (a warning after 5 steps, the loss
// after 30), so a partition of a given number of periods takes a twentieth
// of its time on a unit.
#include "NetworkConnectionFixture.h"

#include "support/FaultProxy.h"
#include "support/ProbeNetObject.h"

#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kFaultPeriodMs = 50;

class FaultProxyTest : public NetworkConnectionTest
{
protected:
    void SetUp() override
    {
        NetworkConnectionTest::SetUp();
        StartServer();
        mProxy = std::make_unique<cFaultProxy>(mServer->serverPort(), 7);
        ASSERT_NE(mProxy->Port(), 0);
        mTable->SetOutgoingPort(mProxy->Port());
        mTable->InitialiseLostComms(kFaultPeriodMs, kFaultPeriodMs);
        QObject::connect(mTable, &cNetworkConnection::UnitLowTTLWarning, mTable,
                         [this](UWORD id, bool low) { mLow.push_back({id, low}); });
        QObject::connect(mTable, &cNetworkConnection::LostComms, mTable,
                         [this](UWORD id, std::string) { mLost.push_back(id); });
    }
    void DestroyObjects() override
    {
        mProxy.reset();
        NetworkConnectionTest::DestroyObjects();
    }

    // The client (1) connected through the proxy, its server side (2) with
    // both UDP ports known.
    void Connect()
    {
        ASSERT_EQ(NetworkFindConnection("127.0.0.1"), 1);
        ASSERT_TRUE(WaitUntil([&] { return Thread(2) && Thread(2)->GetLocalUDPPort() != 0; }));
        ASSERT_TRUE(WaitUntil([&] { return mProxy->DatagramsRelayed() > 4; }, 10000)) << "no keep-alives relayed";
    }
    // `count` stream messages from the server side, in order at the probe.
    void ExpectStreamInOrder(int count)
    {
        mProbe->ClearReceived();
        for (int i = 0; i < count; ++i)
            SendNetworkMessage(TestMessage(2, mProbe->GetHandle(), PARAMETER_BASE, {UBYTE(i >> 8), UBYTE(i)}));
        ASSERT_TRUE(WaitForProbe(size_t(count), 20000));
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(mProbe->Received()[i].mConnectionId, 1);
            ASSERT_EQ(mProbe->Received()[i].GetDataBufferUWORD(0), UWORD(i)) << "message " << i;
        }
    }
    bool Warned(UWORD id, bool low) const
    {
        return std::count(mLow.begin(), mLow.end(), std::make_pair(id, low)) > 0;
    }
    void Idle(int periods) { WaitUntil([] { return false; }, periods * kFaultPeriodMs); }

    std::unique_ptr<cFaultProxy> mProxy;
    std::vector<std::pair<UWORD, bool>> mLow;
    std::vector<UWORD> mLost;
};

// Delay with jitter and a lossy datagram channel: the stream arrives whole
// and in order, datagrams flow though some are lost, and the keep-alives
// never run low.
TEST_F(FaultProxyTest, DelayJitterAndDatagramLossKeepTheLinkQuiet)
{
    cFaultProxy::sSettings settings;
    settings.delayMs = 10;
    settings.jitterMs = 5;
    settings.datagramLoss = 0.05;
    mProxy->SetSettings(settings);
    Connect();
    ExpectStreamInOrder(300);
    mProbe->ClearReceived();
    for (int i = 0; i < 200; ++i)
        SendNetworkDatagramMessage(TestMessage(1, mProbe->GetHandle(), PARAMETER_BASE + 1, {UBYTE(i)}));
    Idle(15);
    Pump();
    const size_t arrived = mProbe->ReceivedWithMethod(PARAMETER_BASE + 1).size();
    EXPECT_GT(arrived, 150u);
    EXPECT_LT(arrived, 200u) << "a twentieth of them lost";
    EXPECT_GT(mProxy->DatagramsDropped(), 0);
    EXPECT_TRUE(mLow.empty());
    EXPECT_TRUE(mLost.empty());
    EXPECT_EQ(NetworkGetNumberOfConnections(), 2);
}

// A partition of ten periods (the warning comes, the loss does not): both
// sides warn and withdraw, the connection stays, and what the stream took in
// meanwhile arrives afterwards in order.
TEST_F(FaultProxyTest, APartitionShorterThanTheTimeToLiveIsRiddenOut)
{
    Connect();
    mProxy->Partition(10 * kFaultPeriodMs);
    ExpectStreamInOrder(50);
    ASSERT_TRUE(WaitUntil([&] { return Warned(1, true) && Warned(2, true); }, 10000));
    ASSERT_TRUE(WaitUntil([&] { return Warned(1, false) && Warned(2, false); }, 10000));
    Idle(35);
    EXPECT_TRUE(mLost.empty());
    EXPECT_EQ(NetworkGetNumberOfConnections(), 2);
    ExpectStreamInOrder(20);
}

// A partition longer than the time to live: each side reports the loss once
// its thirty periods have passed, not before, with memory flat meanwhile;
// once the link heals a new connection is made without a restart.
TEST_F(FaultProxyTest, APartitionLongerThanTheTimeToLiveLosesTheLinkAndAReconnectWorks)
{
    // The link stays cut until both sides have reported the loss: each side
    // counts its periods by its own timer, which on loaded cores under the
    // sanitizers fires late, and a side that had not counted down by the
    // time a fixed-length partition healed saw the other's close instead of
    // its own loss.
    constexpr int kUntilHealedMs = 3600 * 1000;
    Connect();
    const long residentBefore = ResidentBytes();
    QElapsedTimer partition;
    partition.start();
    mProxy->Partition(kUntilHealedMs);
    ASSERT_TRUE(WaitUntil([&] { return mLost.size() >= 2; }, 60000));
    const qint64 lostAfter = partition.elapsed();
    EXPECT_GE(lostAfter, 28 * kFaultPeriodMs) << "lost before the time to live ran out";
    EXPECT_EQ(std::count(mLost.begin(), mLost.end(), UWORD(1)), 1);
    EXPECT_EQ(std::count(mLost.begin(), mLost.end(), UWORD(2)), 1);
    ASSERT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }, 10000));
    EXPECT_LT(ResidentBytes() - residentBefore, 16L << 20);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Communication lost to unit - 127.0.0.1"), 2);

    // Healed: a new connection through the same proxy.
    mProxy->Partition(0);
    mLost.clear();
    mLow.clear();
    Connect();
    ExpectStreamInOrder(20);
    Idle(10);
    EXPECT_TRUE(mLost.empty());
    // The warnings still raised from the lost connection are withdrawn; none
    // is raised.
    EXPECT_FALSE(Warned(1, true));
    EXPECT_FALSE(Warned(2, true));
}


// Plain sockets on both sides of the proxy, to send exactly the frames a
// unit may send.
struct sFaultProxyRawSide {
    static sockaddr_in Loopback(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static quint16 PortOf(int fd)
    {
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }
    static int Bound(int type)
    {
        const int fd = ::socket(AF_INET, type, 0);
        const sockaddr_in any = Loopback(0);
        ::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof(any));
        return fd;
    }
    static bool Readable(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 5000) == 1;
    }
    // `count` bytes of the stream, or fewer when 5 s pass without more.
    static std::string Read(int fd, size_t count)
    {
        std::string bytes;
        char buffer[256];
        while (bytes.size() < count && Readable(fd)) {
            const ssize_t n = ::recv(fd, buffer, std::min(sizeof(buffer), count - bytes.size()), 0);
            if (n <= 0)
                break;
            bytes.append(buffer, size_t(n));
        }
        return bytes;
    }
    static std::string Hello(int kind, quint16 port)
    {
        return std::string{char(0xE0), 0, 4, char(kind), 1, char(port >> 8), char(port & 0xFF), char(0xE7)};
    }
    static quint16 HelloPort(const std::string& hello)
    {
        return quint16((static_cast<unsigned char>(hello[5]) << 8) | static_cast<unsigned char>(hello[6]));
    }
};

// Either side may send message frames before its HELLO (the connection is
// usable as soon as it is made, and the other side answers at once): the
// proxy still finds the HELLO and its ACK behind them and relays the
// datagrams. Were the ports left as they were, the datagrams would pass the
// proxy by, and neither its losses nor its partitions would reach them.
TEST(FaultProxyFramingTest, MessageFramesBeforeTheHellosStillHaveTheDatagramsRelayed)
{
    using tRaw = sFaultProxyRawSide;
    const int listener = tRaw::Bound(SOCK_STREAM);
    ASSERT_EQ(::listen(listener, 4), 0);
    cFaultProxy proxy(tRaw::PortOf(listener), 3);
    ASSERT_NE(proxy.Port(), 0);
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in to = tRaw::Loopback(proxy.Port());
    ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&to), sizeof(to)), 0);
    ASSERT_TRUE(tRaw::Readable(listener));
    const int server = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(server, 0);
    const int clientUdp = tRaw::Bound(SOCK_DGRAM);
    const int serverUdp = tRaw::Bound(SOCK_DGRAM);

    const std::string message{char(0xF0), 0, 1, 0, 2, 0, 3, 0, 4, 0, 2, 'a', 'b', char(0xF7)};
    // The client's HELLO comes in two sends, the first cut inside it.
    const std::string up = message + tRaw::Hello(1, tRaw::PortOf(clientUdp));
    ASSERT_EQ(::send(client, up.data(), 17, 0), 17);
    ASSERT_EQ(::send(client, up.data() + 17, up.size() - 17, 0), ssize_t(up.size() - 17));
    const std::string atServer = tRaw::Read(server, up.size());
    ASSERT_EQ(atServer.size(), up.size());
    EXPECT_EQ(atServer.substr(0, message.size()), message);
    EXPECT_EQ(atServer.substr(message.size(), 5), up.substr(message.size(), 5));
    const quint16 serverRelay = tRaw::HelloPort(atServer.substr(message.size()));
    EXPECT_NE(serverRelay, tRaw::PortOf(clientUdp)) << "the client's HELLO reached the server unchanged";

    const std::string down = message + message + tRaw::Hello(2, tRaw::PortOf(serverUdp));
    ASSERT_EQ(::send(server, down.data(), down.size(), 0), ssize_t(down.size()));
    const std::string atClient = tRaw::Read(client, down.size());
    ASSERT_EQ(atClient.size(), down.size());
    EXPECT_EQ(atClient.substr(0, 2 * message.size()), message + message);
    const quint16 clientRelay = tRaw::HelloPort(atClient.substr(2 * message.size()));
    EXPECT_NE(clientRelay, tRaw::PortOf(serverUdp)) << "the server's HELLO ACK reached the client unchanged";

    // Each side's datagram reaches the other from the relay it was told of.
    auto relayed = [](int from, quint16 toPort, int at, quint16 fromPort, char byte) {
        const sockaddr_in target = tRaw::Loopback(toPort);
        ::sendto(from, &byte, 1, 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
        if (!tRaw::Readable(at))
            return false;
        char got = 0;
        sockaddr_in sender{};
        socklen_t length = sizeof(sender);
        return ::recvfrom(at, &got, 1, 0, reinterpret_cast<sockaddr*>(&sender), &length) == 1 && got == byte &&
               ntohs(sender.sin_port) == fromPort;
    };
    EXPECT_TRUE(relayed(clientUdp, clientRelay, serverUdp, serverRelay, 'x'));
    EXPECT_TRUE(relayed(serverUdp, serverRelay, clientUdp, clientRelay, 'y'));
    for (int fd : {client, server, listener, clientUdp, serverUdp})
        ::close(fd);
}

} // namespace
