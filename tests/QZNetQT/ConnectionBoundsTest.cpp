// What a flooding, silent or broken peer can make a connection hold, and the
// orderings at set-up and close-down that used to lose replies or hold senders.
#include "NetworkConnectionFixture.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/TCPConnection.h"
#include "QZNet/QT/UDPConnection.h"

#include <QDir>

#include <algorithm>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nConnectionBoundsTest {
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
// Resident memory that one MB of heap may take: a sanitizer adds its shadow.
constexpr long kResidentPerMB = 8 * 1024 * 1024;
#else
constexpr long kResidentPerMB = 1024 * 1024;
#endif

// Answers every parameter message with 60,000 bytes to its sender.
class cBulkReplier : public cNetObject
{
public:
    static constexpr UWORD kReplyLength = 60000;
    explicit cBulkReplier(const char* name) : cNetObject(name, 1, false, false) {}
    ~cBulkReplier() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod != PARAMETER_BASE) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mSystemMessage.mConnectionId = message.mConnectionId;
        mSystemMessage.mDestination = message.mSource;
        mSystemMessage.mMethod = PARAMETER_BASE + 1;
        mSystemMessage.SetLength(kReplyLength);
        std::fill(mSystemMessage.GetDataBuffer(), mSystemMessage.GetDataBuffer() + kReplyLength, UBYTE(0xA5));
        SendSystemMessage();
        ++mReplies;
    }
    int mReplies = 0;
};

// Tells one change of a parameter of the largest size to every link it has.
class cBurstInformer : public cNetObject
{
public:
    static constexpr UWORD kLength = 65535;
    explicit cBurstInformer(const char* name) : cNetObject(name, 1, false, false) {}
    ~cBurstInformer() override { Unregister(); }
    void LinkTo(UWORD connectionId, UWORD handle)
    {
        cQZNetMessage link;
        link.SetLength(LINK_PAYLOAD_LENGTH);
        link.SetDataBufferUWORD(connectionId, 0);
        link.SetDataBufferUWORD(handle, 2);
        link.SetDataBufferUWORD(PARAMETER_BASE, 4);
        link.SetDataBufferUWORD(PARAMETER_BASE, 6);
        link.SetDataBufferUBYTE(0, 8);
        link.SetDataBufferUBYTE(0, 9);
        AddObjectToInformList(&link);
    }
    void Burst()
    {
        cQZNetMessage change;
        change.mConnectionId = 0xFFFF;
        change.mSource = 0xFFFF;
        change.mMethod = PARAMETER_BASE;
        change.SetLength(kLength);
        std::fill(change.GetDataBuffer(), change.GetDataBuffer() + kLength, UBYTE(0x3C));
        InformOtherObjects(change);
    }
};

// The connections' clock for one test: it stands still until advanced, and the
// steady clock is back when the test ends.
class cTestClock
{
public:
    cTestClock()
    {
        sNow = 1000000;
        cTCPConnection::SetClock(&Now);
    }
    ~cTestClock() { cTCPConnection::SetClock(nullptr); }
    void Advance(qint64 milliseconds) { sNow += milliseconds; }

private:
    static qint64 Now() { return sNow.load(); }
    static inline std::atomic<qint64> sNow{0};
};

// The descriptor of this process's UDP socket bound to port, -1 when none.
int UdpDescriptorOfPort(quint16 port)
{
    const std::vector<int> found = SocketsOnLocalPort(SOCK_DGRAM, port);
    return found.empty() ? -1 : found.front();
}

// A client beside the closed ones asks the bulk replier once; what came back
// to it by the time its whole reply did, or by the wait's end.
QByteArray ReplyToClient(QTcpSocket& client, const QByteArray& request, const std::function<void()>& pump)
{
    client.write(request);
    QByteArray reply;
    WaitUntil([&] {
        pump();
        reply += client.readAll();
        return reply.size() >= cBulkReplier::kReplyLength + 12;
    });
    return reply;
}
} // namespace nConnectionBoundsTest

// A peer floods its connection with the largest frames while nothing is
// delivered. Past the cap its connection is closed with an error; the
// process holds no more than the cap and a margin; a connection beside it goes
// on working.
TEST_F(NetworkConnectionTest, AFloodOfTheLargestFramesIsCutOffAtTheReceiveCap)
{
    using namespace nConnectionBoundsTest;
    StartServer();
    QTcpSocket good;
    good.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
    ASSERT_TRUE(WaitUntil([&] { return Thread(1) && Thread(1)->GetHostName() == "127.0.0.1"; }));

    const long cap = long(gRegistryRouter->GetReceivedBytesCap());
    ExpectError("Connection 2 holds more than " + std::to_string(cap) +
                " bytes of received messages waiting for delivery, closed without goodbye");
    // 2,000 frames of 65,535 data bytes, about four times the cap, to a handle
    // without an object: nothing keeps them once they are delivered.
    const QByteArray frame =
        cTCPConnection::PackageMessage(TestMessage(0, 0xF000, PARAMETER_BASE, std::vector<UBYTE>(65535, 0x5A)));
    constexpr int kFrames = 2000;
    ASSERT_GT(long(kFrames) * frame.size(), 3 * cap);

    const long before = ResidentBytes();
    ASSERT_GT(before, 0);
    const int fd = ConnectLoopbackSocket(mServer->serverPort());
    ASSERT_GE(fd, 0);
    std::atomic<int> sent{0};
    std::atomic<bool> done{false};
    std::thread flood([&] {
        for (int i = 0; i < kFrames && SendAllBytes(fd, frame); ++i)
            ++sent;
        done = true;
    });
    long peak = before;
    const bool finished = WaitUntil([&] {
        peak = std::max(peak, ResidentBytes());
        return done.load();
    }, 60000);
    flood.join();
    ::close(fd);
    ASSERT_TRUE(finished);
    EXPECT_LT(sent.load(), kFrames) << "the flooding connection was closed";
    EXPECT_LE(long(gRegistryRouter->GetQueuedBytesOfConnection(2)), cap);
    // The margin covers the pieces being read and the heap's own slack, which
    // after earlier tests in the same process measured up to 31 MB; without
    // the cap all 131 MB would be held.
    EXPECT_LT(peak - before, (cap / (1024 * 1024) + 48) * kResidentPerMB)
        << "resident memory grew by " << (peak - before) / (1024 * 1024) << " MB";

    ASSERT_TRUE(WaitUntil([&] { return Thread(2) == nullptr; }));
    ASSERT_NE(Thread(1), nullptr);
    Pump();
    EXPECT_EQ(gRegistryRouter->GetQueuedBytesOfConnection(2), 0u);
    good.write(cTCPConnection::PackageMessage(TestMessage(0, mProbe->GetHandle(), PARAMETER_BASE, {1})));
    ASSERT_TRUE(WaitForProbe(1));
    EXPECT_EQ(mProbe->Received()[0].mConnectionId, 1);
}

// A client asks for large replies and never reads them. Past the hard cap its
// connection is closed at once; over the soft cap it is closed once it has
// stayed over it for the soft cap's time. The process never holds every
// reply, and a client beside it is still answered.
class NeverReadingClientTest : public NetworkConnectionTest
{
protected:
    // `later`: clock milliseconds after the replies until the close; 0 for at once.
    void ExpectClosed(int requests, qint64 cap, const std::string& reason, qint64 later)
    {
        using namespace nConnectionBoundsTest;
        cTestClock clock;
        StartServer();
        cBulkReplier replier("Bulk Replier");
        const int silent = ConnectLoopbackSocket(mServer->serverPort(), 4096);
        ASSERT_GE(silent, 0);
        ASSERT_TRUE(WaitUntil([&] { return Thread(1) && Thread(1)->GetHostName() == "127.0.0.1"; }));
        QTcpSocket good;
        good.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
        ASSERT_TRUE(WaitUntil([&] { return Thread(2) && Thread(2)->GetHostName() == "127.0.0.1"; }));

        ExpectError("Connection 1 holds more than " + std::to_string(cap) + reason);
        const QByteArray request =
            cTCPConnection::PackageMessage(TestMessage(0, replier.GetHandle(), PARAMETER_BASE, {}));
        QByteArray all;
        for (int i = 0; i < requests; ++i)
            all += request;
        const long before = ResidentBytes();
        // Closing at the hard cap may cut the requests short.
        SendAllBytes(silent, all);
        long peak = before;
        // Every request answered, or the connection closed.
        ASSERT_TRUE(WaitUntil([&] {
            Pump();
            peak = std::max(peak, ResidentBytes());
            return replier.mReplies == requests || Thread(1) == nullptr;
        }, 60000));
        if (later) {
            // One more request just before the time is up is still answered;
            // one more at the time closes the connection.
            ASSERT_NE(Thread(1), nullptr) << "not closed before its time";
            clock.Advance(later - 1);
            ASSERT_TRUE(SendAllBytes(silent, request));
            ASSERT_TRUE(WaitUntil([&] {
                Pump();
                return replier.mReplies == requests + 1;
            }));
            EXPECT_NE(Thread(1), nullptr) << "not closed before its time";
            clock.Advance(1);
            ASSERT_TRUE(SendAllBytes(silent, request));
        }
        ASSERT_TRUE(WaitUntil([&] {
            Pump();
            return Thread(1) == nullptr;
        }, 30000));
        Pump();
        EXPECT_LT(peak - before, (cap / (1024 * 1024) + 16) * kResidentPerMB)
            << "resident memory grew by " << (peak - before) / (1024 * 1024) << " MB";
        ::close(silent);

        const QByteArray reply = ReplyToClient(good, request, [&] { Pump(); });
        cFrameCollector collector;
        collector.MessageReceived(reinterpret_cast<const UBYTE*>(reply.constData()), ULONG(reply.size()));
        ASSERT_EQ(collector.mMessages.size(), 1u);
        EXPECT_EQ(collector.mMessages[0].GetLength(), cBulkReplier::kReplyLength);
    }
};

// 6,000 replies of 60,000 bytes: 360 MB if they were all kept.
TEST_F(NeverReadingClientTest, IsClosedAtOnceAtTheHardCap)
{
    ExpectClosed(6000, cTCPConnection::kHardUnsentBytes, " unsent bytes, closed without goodbye", 0);
}

// 250 replies: 15 MB, past the soft cap only (by more than the system's
// buffers take), for as long as it takes.
TEST_F(NeverReadingClientTest, IsClosedOnceOverTheSoftCapForItsTime)
{
    ExpectClosed(250, cTCPConnection::kSoftUnsentBytes, " unsent bytes for 10 s, closed without goodbye",
                 cTCPConnection::kSoftUnsentMs);
}

// The budget of unsent bytes across connections for one test; the normal one
// is back when the test ends.
class cUnsentBudgetForTest
{
public:
    explicit cUnsentBudgetForTest(qint64 bytes) { cTCPConnection::SetUnsentBytesBudget(bytes); }
    ~cUnsentBudgetForTest() { cTCPConnection::SetUnsentBytesBudget(0); }
};

// Eight peers ask for about 9 MB of replies each and never read: each alone is
// under its own caps, together far past the budget. What the connections
// hold never passes the budget, the process grows by no more than the budget
// and its own, those holding most are closed, and a reading client beside
// them is answered.
TEST_F(NetworkConnectionTest, EightNeverReadingPeersStayWithinTheBudgetOfUnsentBytes)
{
    using namespace nConnectionBoundsTest;
    cTestClock clock;
    constexpr qint64 kBudget = 16 * 1024 * 1024;
    cUnsentBudgetForTest budget(kBudget);
    StartServer();
    cBulkReplier replier("Bulk Replier");
    constexpr int kPeers = 8;
    constexpr int kRequests = 150;
    int silent[kPeers];
    for (int i = 0; i < kPeers; ++i) {
        silent[i] = ConnectLoopbackSocket(mServer->serverPort(), 4096);
        ASSERT_GE(silent[i], 0);
        const UWORD id = UWORD(i + 1);
        ASSERT_TRUE(WaitUntil([&] { return Thread(id) && Thread(id)->GetHostName() == "127.0.0.1"; }));
    }
    QTcpSocket good;
    good.connectToHost(QHostAddress::LocalHost, mServer->serverPort());
    ASSERT_TRUE(WaitUntil([&] { return Thread(kPeers + 1) && Thread(kPeers + 1)->GetHostName() == "127.0.0.1"; }));

    ExpectError(" when all together would pass their budget of " + std::to_string(kBudget) +
                " bytes, closed without goodbye");
    const QByteArray request = cTCPConnection::PackageMessage(TestMessage(0, replier.GetHandle(), PARAMETER_BASE, {}));
    QByteArray requests;
    for (int i = 0; i < kRequests; ++i)
        requests += request;
    const long before = ResidentBytes();
    long peakResident = before;
    qint64 peakHeld = 0;
    auto sample = [&] {
        peakResident = std::max(peakResident, ResidentBytes());
        peakHeld = std::max(peakHeld, cTCPConnection::GetTotalUnsentBytes());
    };
    for (int i = 0; i < kPeers; ++i) {
        ASSERT_TRUE(SendAllBytes(silent[i], requests));
        ASSERT_TRUE(WaitUntil([&] {
            Pump();
            sample();
            return replier.mReplies == (i + 1) * kRequests;
        }, 30000)) << "peer " << i + 1;
    }
    // Every connection closed for the budget is gone.
    int closed = 0;
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        sample();
        closed = 0;
        for (int i = 0; i < kPeers; ++i)
            closed += Thread(UWORD(i + 1)) == nullptr;
        return closed > 0 && closed == ErrorCount("would pass their budget");
    }));
    EXPECT_LE(peakHeld, kBudget);
    // Resident memory, more loosely: a frame handed to a connection's thread
    // is copied into its socket's buffer before the first copy goes, and a
    // closed connection's bytes go once its own thread has closed it.
    EXPECT_LT(peakResident - before, (2 * kBudget / (1024 * 1024) + 24) * kResidentPerMB)
        << "resident memory grew by " << (peakResident - before) / (1024 * 1024) << " MB";
    // Each peer is left more than 4 MB by the system's buffers: at most three
    // fit into the budget, and the budget is filled before anyone is closed.
    EXPECT_GE(closed, kPeers - 3);
    EXPECT_LT(closed, kPeers) << "only as many closed as the budget needs";
    qint64 heldByOpen = 0;
    for (int i = 0; i < kPeers; ++i)
        if (cConnectionThreadBase* thread = Thread(UWORD(i + 1)))
            heldByOpen += thread->GetUnsentBytes();
    EXPECT_LE(heldByOpen, kBudget);
    // The rest go with their peers, as their keep-alives would end them,
    // before the connections' clock is the steady one again.
    for (int i = 0; i < kPeers; ++i) {
        ::close(silent[i]);
        mTable->LostCommsForConnectionID(UWORD(i + 1));
    }
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        for (int i = 0; i < kPeers; ++i)
            if (Thread(UWORD(i + 1)))
                return false;
        return true;
    }));

    EXPECT_GE(ReplyToClient(good, request, [&] { Pump(); }).size(), cBulkReplier::kReplyLength + 12);
    EXPECT_NE(Thread(kPeers + 1), nullptr) << "the reading client stays connected";
}

// Past the budget, a peer that stopped reading is closed before a reader that
// holds more: the reader took bytes within the reading window, the silent
// peer nothing since it began to hold some.
TEST_F(NetworkConnectionTest, PastTheBudgetAStalledPeerIsClosedBeforeAReaderHoldingMore)
{
    using namespace nConnectionBoundsTest;
    cTestClock clock;
    cUnsentBudgetForTest budget(512 * 1024 * 1024);
    StartServer();
    cBulkReplier replier("Bulk Replier");
    const int reader = ConnectLoopbackSocket(mServer->serverPort(), 4096);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(WaitUntil([&] { return Thread(1) && Thread(1)->GetHostName() == "127.0.0.1"; }));
    const int stalled = ConnectLoopbackSocket(mServer->serverPort(), 4096);
    ASSERT_GE(stalled, 0);
    ASSERT_TRUE(WaitUntil([&] { return Thread(2) && Thread(2)->GetHostName() == "127.0.0.1"; }));

    const QByteArray request = cTCPConnection::PackageMessage(TestMessage(0, replier.GetHandle(), PARAMETER_BASE, {}));
    auto ask = [&](int fd, int count) {
        QByteArray all;
        for (int i = 0; i < count; ++i)
            all += request;
        const int expected = replier.mReplies + count;
        return SendAllBytes(fd, all) && WaitUntil([&] {
            Pump();
            return replier.mReplies == expected;
        }, 30000);
    };
    // 18 MB and 6 MB of replies: each holds what the system's buffers (4 MB
    // at most) do not take.
    ASSERT_TRUE(ask(reader, 300));
    ASSERT_TRUE(ask(stalled, 100));
    ASSERT_GT(Thread(2)->GetUnsentBytes(), 1 << 20);

    // The reader reads again after a reading window in which nobody did.
    clock.Advance(cTCPConnection::kReadingWindowMs);
    const qint64 held = Thread(1)->GetUnsentBytes();
    // It takes 1 MiB, no more: drained to the end, a slow machine would let
    // its connection hand over every byte it held before the comparison.
    std::vector<char> buffer(1 << 16);
    qint64 taken = 0;
    ASSERT_TRUE(WaitUntil([&] {
        while (taken < (1 << 20)) {
            const ssize_t got = ::recv(reader, buffer.data(), std::min<qint64>(buffer.size(), (1 << 20) - taken), MSG_DONTWAIT);
            if (got <= 0)
                break;
            taken += got;
        }
        return Thread(1)->GetUnsentBytes() < held;
    }, 30000));
    ASSERT_GT(Thread(1)->GetUnsentBytes(), Thread(2)->GetUnsentBytes()) << "the reader holds more";

    // Room for 1 MiB more: the silent peer's next 9 MB pass it.
    cTCPConnection::SetUnsentBytesBudget(cTCPConnection::GetTotalUnsentBytes() + (1 << 20));
    ExpectError("Connection 2 holds the most unsent bytes (");
    ExpectError(" of the connections whose peers are not reading when all together would pass their budget of " +
                std::to_string(cTCPConnection::GetUnsentBytesBudget()) + " bytes, closed without goodbye");
    QByteArray more;
    for (int i = 0; i < 150; ++i)
        more += request;
    ASSERT_TRUE(SendAllBytes(stalled, more));
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        return Thread(2) == nullptr;
    }, 30000));
    EXPECT_NE(Thread(1), nullptr) << "the reader is kept";
    EXPECT_EQ(ErrorCount("closed without goodbye"), 1);
    EXPECT_LE(cTCPConnection::GetTotalUnsentBytes(), cTCPConnection::GetUnsentBytesBudget());
    ::close(stalled);
    ::close(reader);
    // As its keep-alives would end it, before the connections' clock is the
    // steady one again.
    mTable->LostCommsForConnectionID(1);
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        return Thread(1) == nullptr;
    }));
}

// One change told to every one of the 4,096 links a parameter of the largest
// size can have, all on one connection: about 268 MB at once, far past the
// soft cap. A client that reads as fast as it can gets every one of them and
// stays connected.
TEST_F(NetworkConnectionTest, AReadingClientGetsAWholeBurstPastTheSoftCap)
{
    using namespace nConnectionBoundsTest;
    cTestClock clock;
    StartServer();
    // Each receive may wait up to a minute: on a loaded machine the burst can
    // pause for seconds while it is made; the whole read is bounded below.
    const int reader = ConnectLoopbackSocket(mServer->serverPort(), 0, 60000);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(WaitUntil([&] { return Thread(1) && Thread(1)->GetHostName() == "127.0.0.1"; }));

    cBurstInformer informer("Burst Informer");
    for (UWORD link = 0; link < cNetObject::kMaxInformListLength; ++link)
        informer.LinkTo(1, UWORD(0x100 + link));
    ASSERT_EQ(informer.GetNumberOfInformListItems(PARAMETER_BASE), cNetObject::kMaxInformListLength);
    const long frameBytes =
        cTCPConnection::PackageMessage(TestMessage(1, 0x100, PARAMETER_BASE, std::vector<UBYTE>(cBurstInformer::kLength)))
            .size();
    // Each link is acknowledged to the client before the burst.
    const long ackBytes = cTCPConnection::PackageMessage(TestMessage(1, 0x100, M_OBJECT_ADD_TO_DELETE_LIST, {})).size();
    const long expected = long(cNetObject::kMaxInformListLength) * (ackBytes + frameBytes);
    ASSERT_GT(expected, 60 * cTCPConnection::kSoftUnsentBytes);

    std::atomic<long> received{0};
    std::atomic<bool> done{false};
    std::thread read([&] {
        std::vector<char> buffer(1 << 20);
        while (received.load() < expected) {
            const ssize_t n = ::recv(reader, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            received += n;
        }
        done = true;
    });
    informer.Burst();
    const bool finished = WaitUntil([&] { return done.load(); }, 120000);
    read.join();
    ASSERT_TRUE(finished);
    EXPECT_EQ(received.load(), expected);
    Pump();
    EXPECT_NE(Thread(1), nullptr) << "the reading client stays connected";
    ::close(reader);
}

// The same cap holds for what arrives as datagrams: the channel stops
// reading and the whole connection is closed, saying goodbye over TCP.
TEST_F(NetworkConnectionTest, DatagramsPastTheReceiveCapCloseTheConnection)
{
    StartServer();
    // Room for three small messages; the router's cap is a setting for this.
    gRegistryRouter->SetReceivedBytesCap(3 * cRegistryRouter::QueuedFootprint(1));
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QTcpSocket raw;
    ASSERT_EQ(HelloFromRawClient(raw, udp).size(), 8);
    const UWORD serverPort = Thread(1)->GetLocalUDPPort();
    ASSERT_NE(serverPort, 0);

    ExpectError("Connection 1 holds more than " + std::to_string(3 * cRegistryRouter::QueuedFootprint(1)) +
                " bytes of received messages waiting for delivery, datagram channel closed");
    for (UBYTE i = 0; i < 10; ++i)
        udp.writeDatagram(cTCPConnection::PackageMessage(TestMessage(0, mProbe->GetHandle(), PARAMETER_BASE, {i})),
                          QHostAddress::LocalHost, serverPort);
    QByteArray fromServer;
    ASSERT_TRUE(WaitUntil([&] {
        fromServer += raw.readAll();
        return NetworkGetNumberOfConnections() == 0;
    }));
    EXPECT_EQ(gRegistryRouter->GetQueuedBytesOfConnection(1), 3 * cRegistryRouter::QueuedFootprint(1));
    WaitUntil([&] {
        fromServer += raw.readAll();
        return fromServer.contains("BYE");
    });
    EXPECT_TRUE(fromServer.contains("BYE"));
    Pump();
    ASSERT_EQ(mProbe->Received().size(), 3u) << "what fitted under the cap is delivered";
    EXPECT_EQ(cProbeNetObject::Bytes(mProbe->Received()[2]), std::vector<UBYTE>({2}));
}

// The race at set-up, made to happen every time: the peer's find request has
// arrived at a connected client thread that the table has not entered yet, and
// the thread has had every chance to read it. Delivery then runs before the
// entry. The request must not have been read, so that its reply, sent once
// the connection is entered, is not dropped for want of one.
TEST_F(NetworkConnectionTest, AConnectionIsReadOnlyOnceTheTableHasEnteredIt)
{
    quint16 port = 0;
    const int listener = ListenLoopbackSocket(port);
    ASSERT_GE(listener, 0);
    mTable->SetOutgoingPort(port);
    const std::string name = "Network Probe";
    std::vector<UBYTE> path(name.begin(), name.end());
    path.push_back(0);
    const QByteArray find = cTCPConnection::PackageMessage(TestMessage(0, REGISTRY_HANDLE, M_REG_FIND_OBJECT, path));

    std::mutex lock;
    QByteArray fromClient;
    std::atomic<bool> requestSent{false};
    std::atomic<bool> stop{false};
    std::thread peer([&] {
        const int fd = AcceptWithin(listener, 5000);
        if (fd < 0)
            return;
        requestSent = SendAllBytes(fd, find);
        timeval slice{0, 20000};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof(slice));
        char buffer[4096];
        for (int round = 0; round < 500 && !stop.load(); ++round) {
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n == 0)
                break;
            if (n > 0) {
                std::lock_guard<std::mutex> guard(lock);
                fromClient.append(buffer, int(n));
            }
        }
        ::close(fd);
    });

    cClientConnectionThread* thread = mTable->NonBlockingOutgoingRemoteConnection("127.0.0.1");
    ASSERT_NE(thread, nullptr);
    // No events of this thread are processed: the table cannot enter it yet.
    bool barrier = false;
    for (int i = 0; i < 500 && !barrier; ++i) {
        if (thread->IsSocketConnected() && requestSent.load())
            barrier = thread->RunOnConnectionThread([] {}, 1000);
        if (!barrier)
            QThread::msleep(10);
    }
    ASSERT_TRUE(barrier);
    // Each round the connection thread goes through its posted events and
    // then its sockets: after three, the arrived request had its turn.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(thread->RunOnConnectionThread([] {}, 1000));
    EXPECT_FALSE(thread->IsEnteredInTable());
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0) << "read before the table knew the connection";
    gRegistryRouter->SyscallPoll();

    auto replies = [&] {
        std::lock_guard<std::mutex> guard(lock);
        cFrameCollector collector;
        collector.MessageReceived(reinterpret_cast<const UBYTE*>(fromClient.constData()), ULONG(fromClient.size()));
        return collector.mMessages;
    };
    const bool answered = WaitUntil([&] {
        Pump();
        return !replies().empty();
    });
    stop = true;
    peer.join();
    ::close(listener);
    ASSERT_TRUE(answered) << "the reply to the first request was dropped";
    EXPECT_TRUE(thread->IsEnteredInTable());
    const std::vector<cQZNetMessage> got = replies();
    EXPECT_EQ(got[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(got[0].mDestination, 0x0042);
    EXPECT_EQ(got[0].GetDataBufferUWORD(0), mProbe->GetHandle());
    EXPECT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }));
}

// Lookups by host name are exact, and a host that is not connected is named
// in the error of a disconnect or legacy request. The connection is entered
// by hand, never started: nothing is sent to 10.0.0.50.
TEST_F(NetworkConnectionTest, HostNameLookupsAreExactAndAnUnknownHostIsReported)
{
    const UWORD id = mTable->AcquireNextAvaiableConnectionID();
    ASSERT_EQ(id, 1);
    auto* thread = new cClientConnectionThread(id, "10.0.0.50");
    QObject::connect(thread, &cConnectionThreadBase::ConnectionThreadDisconnected, mTable,
                     &cNetworkConnection::ConnectionThreadHasDisconnected);
    mTable->SetConnectionThreadAtIndex(thread, UWORD(id - 1));

    EXPECT_EQ(mTable->GetConnectionIDFromHostName("10.0.0.50"), id);
    for (const char* other : {"10.0.0.5", "10.0.0.500", "10.0.0.5 ", "", "10.0.0.050"}) {
        EXPECT_EQ(mTable->GetConnectionIDFromHostName(other), 0xFFFF) << other;
        EXPECT_TRUE(mTable->GetRemoteAddressFromHostName(other).isNull()) << other;
    }
    EXPECT_EQ(NetworkFindConnection("10.0.0.50"), id) << "an existing connection is found, none opened";

    std::vector<std::pair<UWORD, std::string>> disconnected;
    QObject::connect(mTable, &cNetworkConnection::ConnectionDisconnected,
                     [&](UWORD i, std::string host, bool, QAbstractSocket::SocketError) {
                         disconnected.push_back({i, host});
                     });
    ExpectError("Cannot find connection for host: 10.0.0.5");
    mTable->DisconnectFromHost("10.0.0.5");
    mTable->SetHostIsLegacy("10.0.0.5");
    EXPECT_EQ(ErrorCount("Cannot find connection for host: 10.0.0.5"), 2);
    WaitUntil([] { return false; }, 50);
    EXPECT_TRUE(disconnected.empty());
    EXPECT_EQ(Thread(id), thread);

    mTable->DisconnectFromHost("10.0.0.50");
    ASSERT_TRUE(WaitUntil([] { return NetworkGetNumberOfConnections() == 0; }));
    ASSERT_EQ(disconnected.size(), 1u);
    EXPECT_EQ(disconnected[0], std::make_pair(id, std::string("10.0.0.50")));
    EXPECT_EQ(Thread(id), nullptr);
}

class UDPConnectionTest : public cQZNetTest {};

// A send that fails for another reason than a full buffer loses that datagram
// only: the channel stays open and reads on, the failure is logged once for a
// run of failed sends, and once sends go out again the next failure is logged
// again. A shut socket stands for a link that went down and came back.
TEST_F(UDPConnectionTest, ASendErrorLosesOnlyThatDatagramAndTheChannelGoesOn)
{
    using namespace nConnectionBoundsTest;
    cProbeNetObject probe("UDP Probe");
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    cUDPConnection channel(5, QHostAddress(QHostAddress::LocalHost));
    channel.SetRemotePortNumber(peer.localPort(), false);
    const UWORD local = channel.GetLocalPortNumber();
    ASSERT_NE(local, 0);
    const auto readOne = [&] {
        if (!WaitUntil([&] { return peer.hasPendingDatagrams(); }, 5000))
            return QByteArray();
        QByteArray datagram(int(peer.pendingDatagramSize()), 0);
        peer.readDatagram(datagram.data(), datagram.size());
        return datagram;
    };

    channel.SendMessage(TestMessage(5, 9, PARAMETER_BASE, {1, 2}));
    EXPECT_EQ(readOne().size(), 14);

    // Shut for writing underneath the channel: every send fails with EPIPE.
    const int fd = UdpDescriptorOfPort(local);
    ASSERT_GE(fd, 0);
    ::shutdown(fd, SHUT_WR);
    ExpectError("Datagram send to 127.0.0.1 failed on connection 5 (Broken pipe)");
    const UBYTE keepAlive = 3;
    for (int i = 0; i < 3; ++i) {
        channel.SendMessage(TestMessage(5, 9, PARAMETER_BASE, {3}));
        channel.SendMessage(&keepAlive, 1);
    }
    EXPECT_FALSE(channel.IsClosed());
    EXPECT_EQ(channel.GetFailedSendsInARow(), 6);
    EXPECT_EQ(ErrorCount("Datagram send to 127.0.0.1 failed"), 1) << "a run of failures is logged once";

    // Reading goes on meanwhile.
    peer.writeDatagram(cTCPConnection::PackageMessage(TestMessage(0, probe.GetHandle(), PARAMETER_BASE, {5})),
                       QHostAddress::LocalHost, local);
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        return !probe.Received().empty();
    }, 5000));
    EXPECT_EQ(probe.Received()[0].mConnectionId, 5);

    EXPECT_FALSE(peer.hasPendingDatagrams()) << "a failed send reaches nothing";
}

// A datagram channel on the loopback, its peer and a stranger beside it, and
// the probe their messages are addressed to; what the peer sent, in order.
class UDPChannelReadTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mProbe = std::make_unique<cProbeNetObject>("UDP Read Probe");
        ASSERT_TRUE(mPeer.bind(QHostAddress(QHostAddress::LocalHost), 0));
        ASSERT_TRUE(mStranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        mChannel = std::make_unique<cUDPConnection>(kId, QHostAddress(QHostAddress::LocalHost));
        mChannel->SetRemotePortNumber(mPeer.localPort(), false);
    }
    void DestroyObjects() override
    {
        mChannel.reset();
        mProbe.reset();
    }
    void Send(QUdpSocket& from, UWORD method, const std::vector<UBYTE>& data)
    {
        from.writeDatagram(cTCPConnection::PackageMessage(TestMessage(0, mProbe->GetHandle(), method, data)),
                           QHostAddress::LocalHost, mChannel->GetLocalPortNumber());
        if (&from == &mPeer)
            mSent.push_back({method, data});
    }
    void SendStranger() { Send(mStranger, PARAMETER_BASE, {9, 9, 9}); }
    bool AllArrived()
    {
        return WaitUntil([&] {
            Pump();
            return mProbe->Received().size() >= mSent.size();
        }, 5000);
    }
    // Exactly what the peer sent arrived, whole and in order.
    void ExpectSentArrived()
    {
        WaitUntil([] { return false; }, 50);
        Pump();
        ASSERT_EQ(mProbe->Received().size(), mSent.size());
        for (size_t i = 0; i < mSent.size(); ++i) {
            EXPECT_EQ(mProbe->Received()[i].mMethod, mSent[i].first) << i;
            EXPECT_EQ(cProbeNetObject::Bytes(mProbe->Received()[i]), mSent[i].second) << i;
            EXPECT_EQ(mProbe->Received()[i].mConnectionId, kId);
        }
    }

    static constexpr UWORD kId = 7;
    std::unique_ptr<cProbeNetObject> mProbe;
    QUdpSocket mPeer;
    QUdpSocket mStranger;
    std::unique_ptr<cUDPConnection> mChannel;
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> mSent;
};

// Datagrams of every size are read through the one receive buffer: each
// arrives whole and alone, a short one after a long one carrying none of the
// long one's bytes, and one from another port of the peer's is dropped.
TEST_F(UDPChannelReadTest, DatagramsOfAnySizeArriveWholeAndInOrder)
{
    for (int length : {256, 3, 1200, 0, 64}) {
        std::vector<UBYTE> data(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i)
            data[size_t(i)] = UBYTE(length + 7 * i);
        Send(mPeer, UWORD(PARAMETER_BASE + length), data);
        if (length == 3)
            SendStranger();
    }
    ASSERT_TRUE(AllArrived());
    ExpectSentArrived();
}

// A burst is read in batches: one call takes at most its bound and leaves the
// rest to the next turn of the event loop, which calls back while datagrams
// wait. Every datagram of the peer's arrives whole and in order, long ones
// beside short ones in a batch carrying none of each other's bytes, a
// stranger's are dropped, and a burst after it is read as well.
TEST_F(UDPChannelReadTest, ABurstIsReadInBoundedBatchesWholeAndInOrder)
{
    const auto burst = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const size_t length = i == 30 || i == 31 ? 20000u : size_t(i * 37 % 300);
            std::vector<UBYTE> data(length);
            for (size_t k = 0; k < length; ++k)
                data[k] = UBYTE(mSent.size() + 13 * k);
            Send(mPeer, UWORD(PARAMETER_BASE + mSent.size()), data);
            if (i % 10 == 3)
                SendStranger();
        }
    };
    const int bound = 1 + cUDPConnection::kBatchDatagrams * cUDPConnection::kReadBatches;
    burst(bound + 20);

    // The router alone: Pump would run the event loop, which reads on.
    mChannel->ReadPendingDatagrams();
    gRegistryRouter->SyscallPoll();
    EXPECT_LT(mProbe->Received().size(), mSent.size()) << "one call reads at most its bound";
    EXPECT_GT(mProbe->Received().size(), size_t(cUDPConnection::kBatchDatagrams)) << "the burst is read in batches";
    ASSERT_TRUE(AllArrived());
    burst(5);
    ASSERT_TRUE(AllArrived()) << "a later burst is read too";
    ExpectSentArrived();
}

// A datagram is the peer's only when both its address and its port are the
// peer's: another host that happens to send from the peer's port is dropped.
TEST_F(UDPChannelReadTest, ADatagramFromThePeersPortOnAnotherAddressIsDropped)
{
    QUdpSocket impostor;
    ASSERT_TRUE(impostor.bind(QHostAddress("127.0.0.2"), mPeer.localPort()));
    Send(mPeer, PARAMETER_BASE, {1});
    Send(impostor, PARAMETER_BASE + 1, {2});
    Send(mPeer, PARAMETER_BASE + 2, {3});
    ASSERT_TRUE(AllArrived());
    ExpectSentArrived();
}

// Until the handshake has told the channel the peer's port there is nowhere
// to send to: messages and util payloads are dropped without a send (and
// without a failed one); from then on they go out.
TEST_F(UDPConnectionTest, NothingIsSentBeforeThePeersPortIsKnown)
{
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    cUDPConnection channel(5, QHostAddress(QHostAddress::LocalHost));
    const UBYTE keepAlive = 3;
    channel.SendMessage(TestMessage(5, 9, PARAMETER_BASE, {1, 2}));
    channel.SendMessage(&keepAlive, 1);
    EXPECT_EQ(channel.GetFailedSendsInARow(), 0);

    channel.SetRemotePortNumber(peer.localPort(), false);
    channel.SendMessage(&keepAlive, 1);
    ASSERT_TRUE(WaitUntil([&] { return peer.hasPendingDatagrams(); }, 5000));
    QByteArray datagram(int(peer.pendingDatagramSize()), 0);
    peer.readDatagram(datagram.data(), datagram.size());
    EXPECT_EQ(datagram, QByteArray("\xE0\x00\x01\x03\xE7", 5));
    WaitUntil([] { return false; }, 50);
    EXPECT_FALSE(peer.hasPendingDatagrams()) << "what was sent before the port was known went nowhere";
}

// A link that fails and comes back, through the seam: sends go out again at
// once, and the next run of failures is logged again.
TEST_F(UDPConnectionTest, SendsGoOutAgainOnceTheLinkIsBack)
{
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    cUDPConnection channel(6, QHostAddress(QHostAddress::LocalHost));
    channel.SetRemotePortNumber(peer.localPort(), false);
    const UBYTE keepAlive = 3;
    ExpectError("Datagram send to 127.0.0.1 failed on connection 6 (Network is unreachable)");
    for (int run = 0; run < 2; ++run) {
        cUDPConnection::SetSendFault([](UWORD) { return ENETUNREACH; });
        for (int i = 0; i < 4; ++i)
            channel.SendMessage(&keepAlive, 1);
        cUDPConnection::SetSendFault(nullptr);
        EXPECT_EQ(channel.GetFailedSendsInARow(), 4);
        EXPECT_FALSE(channel.IsClosed());
        channel.SendMessage(&keepAlive, 1);
        EXPECT_EQ(channel.GetFailedSendsInARow(), 0);
        ASSERT_TRUE(WaitUntil([&] { return peer.hasPendingDatagrams(); }, 5000));
        QByteArray datagram(int(peer.pendingDatagramSize()), 0);
        peer.readDatagram(datagram.data(), datagram.size());
        EXPECT_EQ(datagram, QByteArray("\xE0\x00\x01\x03\xE7", 5));
        EXPECT_FALSE(peer.hasPendingDatagrams()) << "only the send after the failures reached the peer";
        EXPECT_EQ(ErrorCount("Datagram send to 127.0.0.1 failed"), run + 1);
    }
}

// A sender that was called just before the connection began to close must
// not wait for the goodbye, which can take up to 30 s when the peer does not
// read (and the sender holds the connection table's lock meanwhile). The
// sender is held at the door until closing waits for its goodbye, then let go.
class TCPConnectionClosingTest : public cSocketPairTest {};

TEST_F(TCPConnectionClosingTest, ASenderDoesNotWaitForAGoodbyeBegunBeforeItsLock)
{
    ConnectPair(8192);
    QTcpSocket& client = mClient;
    cTCPConnection tcp(&client, 1);
    constexpr int kGoodbyeWaitMs = 2000;
    tcp.SetGoodbyeWaitMs(kGoodbyeWaitMs);
    // The peer never reads: fill the socket until frames wait in its buffer,
    // so that the goodbye will have to be waited for.
    for (int i = 0; i < 1000 && client.bytesToWrite() == 0; ++i)
        tcp.SendMessage(TestMessage(1, 2, PARAMETER_BASE, std::vector<UBYTE>(8000, 1)));
    ASSERT_GT(client.bytesToWrite(), 0);
    ASSERT_GT(tcp.GetUnsentBytes(), 0);

    std::mutex lock;
    std::condition_variable changed;
    bool atDoor = false;
    bool letGo = false;
    std::atomic<int> order{0};
    int senderDone = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 letGoAt = 0;
    std::atomic<qint64> senderReturnedAt{0};
    std::thread::id senderId;
    tcp.SetTestHooks(
        [&] {
            std::unique_lock<std::mutex> guard(lock);
            if (std::this_thread::get_id() != senderId)
                return;
            atDoor = true;
            changed.notify_all();
            changed.wait_for(guard, std::chrono::seconds(10), [&] { return letGo; });
        },
        [&] {
            std::lock_guard<std::mutex> guard(lock);
            letGoAt = clock.elapsed();
            letGo = true;
            changed.notify_all();
        });
    std::thread sender;
    {
        std::unique_lock<std::mutex> guard(lock);
        sender = std::thread([&] {
            tcp.SendMessage(TestMessage(1, 2, PARAMETER_BASE, {9}));
            senderReturnedAt = clock.elapsed();
            senderDone = ++order;
        });
        senderId = sender.get_id();
    }
    {
        std::unique_lock<std::mutex> guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(5), [&] { return atDoor; }));
    }
    tcp.TCPDisconnect(false);
    const int closingDone = ++order;
    sender.join();
    EXPECT_TRUE(letGo) << "closing did not wait for its goodbye";
    EXPECT_LT(senderDone, closingDone) << "the sender waited for the goodbye";
    // Let go when the wait began, the sender returns at once, not at its end.
    EXPECT_LT(senderReturnedAt.load() - letGoAt, kGoodbyeWaitMs / 2);
    EXPECT_TRUE(tcp.WasGoodbyeSent());
    EXPECT_TRUE(tcp.IsDisconnected());
}

// One level up: a connection thread that destroys its TCP connection while
// the goodbye is awaited must not hold a sender (who holds the table's lock)
// on the thread's TCP lock. The sender runs, and must have returned, while
// closing waits.
TEST_F(TCPConnectionClosingTest, ASenderThroughTheThreadDoesNotWaitWhileItsConnectionCloses)
{
    ConnectPair(8192);
    cClientConnectionThread thread(5, "127.0.0.1"); // never started: only its TCP connection is used
    auto* tcp = new cTCPConnection(&mClient, 5);
    thread.InitTCPConnection(tcp);
    tcp->SetGoodbyeWaitMs(1000);
    for (int i = 0; i < 1000 && mClient.bytesToWrite() == 0; ++i)
        thread.SendNetworkMessage(TestMessage(5, 2, PARAMETER_BASE, std::vector<UBYTE>(8000, 1)));
    ASSERT_GT(mClient.bytesToWrite(), 0);

    struct sSenderState {
        std::mutex mLock;
        std::condition_variable mChanged;
        bool mDone = false;
    };
    auto state = std::make_shared<sSenderState>();
    bool hookRan = false;
    bool senderReturnedDuringWait = false;
    std::thread sender;
    tcp->SetTestHooks(nullptr, [&] {
        hookRan = true;
        sender = std::thread([&thread, state] {
            thread.SendNetworkMessage(TestMessage(5, 2, PARAMETER_BASE, {9}));
            std::lock_guard<std::mutex> guard(state->mLock);
            state->mDone = true;
            state->mChanged.notify_all();
        });
        std::unique_lock<std::mutex> guard(state->mLock);
        senderReturnedDuringWait =
            state->mChanged.wait_for(guard, std::chrono::milliseconds(500), [&] { return state->mDone; });
    });
    thread.DestroyTCPConnection(false);
    // A sender stuck on the lock gets it once closing is over.
    if (sender.joinable())
        sender.join();
    EXPECT_TRUE(hookRan) << "closing did not wait for its goodbye";
    EXPECT_TRUE(senderReturnedDuringWait) << "the sender waited on the thread's lock while the goodbye was awaited";
}

// The soft cap on one connection, with the test thread as its thread: a peer
// that reads back under the cap between two bursts starts its time afresh; one
// that then stops reading is closed once its time is up, with nothing more
// sent to it.
class TCPConnectionSoftCapTest : public cSocketPairTest {};

TEST_F(TCPConnectionSoftCapTest, ABurstReadInTimeIsKeptAndAStalledReaderClosed)
{
    nConnectionBoundsTest::cTestClock clock;
    ConnectPair(1 << 20);
    cTCPConnection tcp(&mClient, 1);
    const cQZNetMessage frame = TestMessage(1, 2, PARAMETER_BASE, std::vector<UBYTE>(60000, 1));
    // Past the soft cap by more than the system's buffers can still take.
    auto burst = [&] {
        while (tcp.GetUnsentBytes() <= cTCPConnection::kSoftUnsentBytes + (8 << 20) && !tcp.WasClosedForOverflow())
            tcp.SendMessage(frame);
    };
    qint64 read = 0;
    auto readAll = [&] {
        return WaitUntil([&] {
            read += mPeer->readAll().size();
            return tcp.GetUnsentBytes() == 0 && mPeer->bytesAvailable() == 0;
        }, 30000);
    };

    burst();
    clock.Advance(cTCPConnection::kSoftUnsentMs - 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tcp.WasClosedForOverflow());
    ASSERT_TRUE(readAll());

    burst();
    clock.Advance(cTCPConnection::kSoftUnsentMs - 1);
    tcp.SendMessage(frame);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tcp.WasClosedForOverflow()) << "over the cap for less than its time since the peer read";

    ExpectError("Connection 1 holds more than " + std::to_string(cTCPConnection::kSoftUnsentBytes) +
                " unsent bytes for 10 s, closed without goodbye");
    clock.Advance(1);
    ASSERT_TRUE(WaitUntil([&] { return tcp.IsDisconnected(); }));
    EXPECT_TRUE(tcp.WasClosedForOverflow());
    EXPECT_GT(read, cTCPConnection::kSoftUnsentBytes) << "the first burst was read whole";
}
