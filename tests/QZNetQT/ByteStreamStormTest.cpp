// The handshake's payloads in a storm of malformed TCP bytes: HELLO and
// HELLO ACK cut short, flipped, with other versions, between message frames
// and noise, the stream cut into reads anywhere. The ports a connection
// learns must not depend on where the reads were cut, and each must come
// from a whole payload of the current version.
#include "NetworkTestSupport.h"
#include "support/ByteStreams.h"

#include "QZNet/QT/TCPConnection.h"
#include "QZNet/QT/UDPConnection.h"
#include "QZNet/QT/UnitFinder.h"

#include <QUdpSocket>

#include <vector>

namespace {

using tStream = cByteStreams::tStream;

constexpr unsigned kStreamSeed = 0x4E110;

tStream Bytes(const QByteArray& bytes) { return tStream(bytes.begin(), bytes.end()); }

// HELLO and HELLO ACK payloads, good and not, each in its frame, and a message frame.
std::vector<tStream> Frames()
{
    const std::vector<QByteArray> payloads{
        QByteArray("\x01\x03\xC3\x50", 4), QByteArray("\x02\x03\x12\x34", 4), QByteArray("\x01\x03\x00\x00", 4),
        QByteArray("\x02\x03\xFF\xFF", 4), QByteArray("\x01\x02\xC3\x50", 4), QByteArray("\x02\x04\x12\x34", 4),
        QByteArray("\x01\x03\xAB\xCD\xEF", 5), QByteArray("\x02\x03\x00\x07", 4), QByteArray("\x01\x03", 2),
        QByteArray("\x02", 1), QByteArray(),
    };
    std::vector<tStream> frames;
    for (const QByteArray& payload : payloads)
        frames.push_back(Bytes(UtilFrame(payload)));
    frames.push_back(Bytes(cTCPConnection::PackageMessage(TestMessage(1, 2, 0x1000, {1, 3, 0xC3, 0x50}))));
    return frames;
}

struct sLearned {
    std::vector<quint16> mHellos;
    std::vector<quint16> mAcks;
    bool operator==(const sLearned& other) const { return mHellos == other.mHellos && mAcks == other.mAcks; }
};

class ByteStreamStormTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        AllowError("Connection hello of");
        AllowError("CONNECTION HELLO received with version");
        AllowError("Invalid Util Data Packet");
        AllowError("Invalid QZNetMessage Data Packet");
    }

    // The reads through a fresh connection's deframer; the ports it learned.
    static sLearned Through(const cByteStreams::tReads& reads)
    {
        cTCPConnection tcp(nullptr, 4);
        sLearned learned;
        QObject::connect(&tcp, &cTCPConnection::HelloReceived, [&](quint16 port) { learned.mHellos.push_back(port); });
        QObject::connect(&tcp, &cTCPConnection::HelloAckReceived,
                         [&](quint16 port) { learned.mAcks.push_back(port); });
        for (const tStream& read : reads)
            tcp.MessageReceived(read.data(), ULONG(read.size()));
        return learned;
    }

    void ExpectSameWhereverCut(const tStream& stream, const cByteStreams::tReads& reads)
    {
        EXPECT_EQ(Through(reads), Through({stream})) << stream.size() << " bytes in " << reads.size() << " reads";
    }
};

TEST_F(ByteStreamStormTest, TheFramesCutAtEveryByteGiveTheSamePortsAsWhole)
{
    tStream all;
    for (const tStream& frame : Frames())
        all.insert(all.end(), frame.begin(), frame.end());
    const sLearned whole = Through({all});
    // Only whole payloads of version 3, four bytes or more.
    EXPECT_EQ(whole.mHellos, (std::vector<quint16>{50000, 0, 0xABCD}));
    EXPECT_EQ(whole.mAcks, (std::vector<quint16>{0x1234, 0xFFFF, 7}));
    for (const cByteStreams::tReads& reads : cByteStreams::CutsInTwo(all))
        ExpectSameWhereverCut(all, reads);
    // A frame cut short anywhere, then the good ones: what follows still decodes.
    for (const tStream& frame : Frames())
        for (const tStream& prefix : cByteStreams::Prefixes(frame)) {
            tStream stream = prefix;
            stream.insert(stream.end(), all.begin(), all.end());
            const sLearned learned = Through({stream});
            EXPECT_LE(learned.mHellos.size(), whole.mHellos.size() + 1);
            ExpectSameWhereverCut(stream, {prefix, all});
        }
}

TEST_F(ByteStreamStormTest, SeededMalformedStreamsGiveTheSamePortsWhereverCut)
{
    cByteStreams streams(kStreamSeed);
    for (int round = 0; round < 4000; ++round) {
        const tStream stream = streams.Mix(Frames(), 30);
        ExpectSameWhereverCut(stream, streams.Split(stream, 1 + streams.Below(12)));
        const sLearned learned = Through({stream});
        EXPECT_LE(learned.mHellos.size() + learned.mAcks.size(), stream.size() / 8);
    }
}


// Discovery replies of every shape: empty, a lone zero, noise, a name cut by
// a zero, the largest datagram, the same name from another address. Each
// reply is a unit named by its text up to the first zero; an empty datagram
// is a reply like any other and must not hold up the ones behind it.
TEST_F(ByteStreamStormTest, DiscoveryRepliesOfEveryShapeAreUnitsNamedByTheirText)
{
    // A period long enough that nothing ages during the test.
    cUnitFinder finder("KRX Find", nullptr, QHostAddress::LocalHost, 9, 60000);
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress("127.0.0.2"), 0));
    QUdpSocket unit;
    ASSERT_TRUE(unit.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The list holds the units in the order found.
    const auto found = [&finder] { return finder.GetFoundUnits(); };

    cByteStreams streams(kStreamSeed + 1);
    std::vector<QByteArray> replies{QByteArray(), QByteArray(1, '\0'), QByteArray("Stage\0Box", 9),
                                    QByteArray(cUDPConnection::kMaxDatagram, 'x')};
    for (int i = 0; i < 40; ++i) {
        const tStream noise = streams.Noise(streams.Below(600));
        replies.emplace_back(reinterpret_cast<const char*>(noise.data()), int(noise.size()));
    }
    // Each twice, the second time behind an empty datagram; a few at a
    // time, so that the loopback's receive buffer never overflows.
    QStringList expected;
    for (const QByteArray& reply : replies) {
        const int zero = reply.indexOf('\0');
        const QString name = QString::fromLatin1(zero < 0 ? reply : reply.left(zero));
        if (!expected.contains(name))
            expected.append(name);
        for (int copy = 0; copy < 2; ++copy) {
            if (copy == 1)
                ASSERT_EQ(unit.writeDatagram(QByteArray(), QHostAddress::LocalHost, finder.GetLocalPort()), 0);
            ASSERT_EQ(unit.writeDatagram(reply, QHostAddress::LocalHost, finder.GetLocalPort()), reply.size());
        }
        ASSERT_TRUE(WaitUntil([&] { return found().size() == expected.size(); }, 5000))
            << found().size() << " units for " << expected.size() << " names";
    }
    // The same name from another address is another unit.
    other.writeDatagram(QByteArray("Stage\0", 6), QHostAddress::LocalHost, finder.GetLocalPort());
    ASSERT_TRUE(WaitUntil([&] { return found().size() == expected.size() + 1; }, 5000));
    WaitUntil([] { return false; }, 50);
    const QList<sUnit> units = found();
    ASSERT_EQ(units.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(units[i].mUnitName, expected[i]);
        EXPECT_EQ(units[i].mHostAddress, QHostAddress(QHostAddress::LocalHost));
    }
    EXPECT_EQ(units.back().mUnitName, "Stage");
    EXPECT_EQ(units.back().mHostAddress, QHostAddress("127.0.0.2"));
    EXPECT_EQ(finder.GetHostAddressByUnitName("Stage"), QHostAddress(QHostAddress::LocalHost))
        << "the unit found first keeps its name";
}

// A responder asked with every shape of datagram answers only its own find
// string, and the empty datagram ahead of it holds nothing up.
TEST_F(ByteStreamStormTest, AResponderAnswersItsFindStringBehindDatagramsOfEveryShape)
{
    cFindMe responder("KRX Find", "Rack", nullptr, 0);
    QUdpSocket asker;
    ASSERT_TRUE(asker.bind(QHostAddress(QHostAddress::LocalHost), 0));
    cByteStreams streams(kStreamSeed + 2);
    const QByteArray find("KRX Find");
    std::vector<QByteArray> asks{QByteArray(), QByteArray(1, '\0'), find.left(7), find + 'x',
                                 QByteArray(cUDPConnection::kMaxDatagram, 'K')};
    for (const tStream& prefix : cByteStreams::Prefixes(tStream(find.begin(), find.end())))
        asks.emplace_back(reinterpret_cast<const char*>(prefix.data()), int(prefix.size()));
    for (int i = 0; i < 30; ++i) {
        const tStream flipped = streams.Flipped(tStream(find.begin(), find.end()), 1);
        asks.emplace_back(reinterpret_cast<const char*>(flipped.data()), int(flipped.size()));
    }
    int answers = 0;
    for (const QByteArray& ask : asks) {
        asker.writeDatagram(ask, QHostAddress::LocalHost, responder.GetLocalPort());
        answers += ask.left(ask.indexOf('\0') < 0 ? ask.size() : ask.indexOf('\0')) == find ? 1 : 0;
    }
    asker.writeDatagram(find, QHostAddress::LocalHost, responder.GetLocalPort());
    ++answers;
    int replies = 0;
    ASSERT_TRUE(WaitUntil([&] {
        while (asker.hasPendingDatagrams()) {
            QByteArray reply(int(asker.pendingDatagramSize()), 0);
            asker.readDatagram(reply.data(), reply.size());
            EXPECT_EQ(reply, QByteArray("Rack\0", 5));
            ++replies;
        }
        return replies >= answers;
    }, 5000)) << replies << " of " << answers << " answers";
    WaitUntil([] { return false; }, 50);
    EXPECT_FALSE(asker.hasPendingDatagrams());
}


} // namespace
