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
    Connect();
    const long residentBefore = ResidentBytes();
    QElapsedTimer partition;
    partition.start();
    mProxy->Partition(60 * kFaultPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return mLost.size() >= 2; }, 20000));
    const qint64 lostAfter = partition.elapsed();
    EXPECT_GE(lostAfter, 28 * kFaultPeriodMs) << "lost before the time to live ran out";
    EXPECT_EQ(std::count(mLost.begin(), mLost.end(), UWORD(1)), 1);
    EXPECT_EQ(std::count(mLost.begin(), mLost.end(), UWORD(2)), 1);
    ASSERT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }, 10000));
    EXPECT_LT(ResidentBytes() - residentBefore, 16L << 20);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Communication lost to unit - 127.0.0.1"), 2);

    // Healed: a new connection through the same proxy.
    WaitUntil([&] { return partition.elapsed() > 60 * kFaultPeriodMs; }, 10000);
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

} // namespace
