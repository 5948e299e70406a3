// The handshake's payloads in a storm of malformed TCP bytes: HELLO and
// HELLO ACK cut short, flipped, with other versions, between message frames
// and noise, the stream cut into reads anywhere. The ports a connection
// learns must not depend on where the reads were cut, and each must come
// from a whole payload of the current version.
#include "NetworkTestSupport.h"
#include "support/ByteStreams.h"

#include "QZNet/QT/TCPConnection.h"

#include <vector>

namespace {

using tStream = cByteStreams::tStream;

constexpr unsigned kSeed = 0x4E110;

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
    cByteStreams streams(kSeed);
    for (int round = 0; round < 400; ++round) {
        const tStream stream = streams.Mix(Frames(), 30);
        ExpectSameWhereverCut(stream, streams.Split(stream, 1 + streams.Below(12)));
        const sLearned learned = Through({stream});
        EXPECT_LE(learned.mHellos.size() + learned.mAcks.size(), stream.size() / 8);
    }
}

} // namespace
