/*
 * Packs messages and util payloads into byte frames with a cConnectionBase and feeds byte streams
 * back through its parser, checking the bytes laid out, the frames decoded and the errors logged.
 * A recording subclass overrides the receive callbacks and keeps a copy of what the parser hands
 * over, so a test packs or hand-writes bytes, feeds them and then compares the recorded list.
 * Parser state lives in the connection object, so a frame may span several feeds, and tests
 * wanting a clean start make a new object. The last test passes decoded messages on to the router
 * instead and looks at what a probe object receives after Pump().
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "QZNet/Core/ConnectionBase.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"

#include <vector>

namespace {

typedef std::vector<UBYTE> tBytes;

// One decoded frame. For a util frame the four header fields are recorded as 0; mBytes holds the
// payload alone, without start byte, lengths or end byte.
struct sFrame
{
    bool mUtil;
    UWORD mConn, mDest, mSrc, mMethod;
    tBytes mBytes;
};

class cRecorder : public cConnectionBase
{
public:
    void SendMessage(const cQZNetMessage&) override {}
    void SendMessage(const UBYTE*, UWORD) override {}
    void QZNetMessageReceived(cQZNetMessage& m) override
    {
        // The bytes are copied out, so the record does not depend on the message's buffer after
        // the callback returns. With no data the range is empty and so is mBytes.
        mFrames.push_back({false, m.mConnectionId, m.mDestination, m.mSource, m.mMethod,
                           tBytes(m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength())});
    }
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    // Util payloads are recorded here and not in UtilMessageReceived, so a util frame adds one
    // entry to mFrames.
    void CheckDisconnectMessage(UBYTE* bytes, UWORD length) override
    {
        mFrames.push_back({true, 0, 0, 0, 0, tBytes(bytes, bytes + length)});
    }
    void Feed(const tBytes& bytes) { MessageReceived(bytes.data(), ULONG(bytes.size())); }
    std::vector<sFrame> mFrames;
};

// The length is narrowed to 16 bits, so data must not exceed 65,535 bytes.
cQZNetMessage Message(UWORD conn, UWORD dest, UWORD src, UWORD method, const tBytes& data)
{
    cQZNetMessage m;
    m.mConnectionId = conn;
    m.mDestination = dest;
    m.mSource = src;
    m.mMethod = method;
    m.SetData(data.data(), UWORD(data.size()));
    return m;
}

// Copies the frame out of the connection's buffer, which the next PackageMessage on the same
// object writes again. A refused message has length 0 and gives an empty vector.
tBytes Pack(cConnectionBase& c, const cQZNetMessage& m)
{
    const UWORD n = c.PackageMessage(m);
    return tBytes(c.GetFrameBuffer(), c.GetFrameBuffer() + n);
}

// Start byte F0, then big-endian words: connection 0, destination 0x0012, source 0x0034, method
// 0x1005, data length 2; then the two data bytes and end byte F7, 14 bytes in all.
const tBytes kExample = {0xF0, 0x00, 0x00, 0x00, 0x12, 0x00, 0x34, 0x10, 0x05, 0x00, 0x02, 0xAA, 0xBB, 0xF7};

} // namespace

class FramingTest : public cTraceTest {};

TEST_F(FramingTest, MessageAndUtilFramesAreLaidOutByteForByte)
{
    cRecorder c;
    EXPECT_EQ(Pack(c, Message(0, 0x0012, 0x0034, 0x1005, {0xAA, 0xBB})), kExample);

    const tBytes empty = Pack(c, Message(0x0102, 0x0304, 0x0506, 0x0708, {}));
    EXPECT_EQ(empty, tBytes({0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x00, 0xF7}));

    const UBYTE keepAlive = 0x03;
    const UWORD n = c.PackageUtilMessage(&keepAlive, 1);
    EXPECT_EQ(tBytes(c.GetUtilFrameBuffer(), c.GetUtilFrameBuffer() + n), tBytes({0xE0, 0x00, 0x01, 0x03, 0xE7}));

    // A frame buffer grown for a long message keeps working for a short one.
    const tBytes big(1000, 0x5A);
    // 1,000 data bytes plus 12 of framing: start byte, five 16-bit words and end byte.
    EXPECT_EQ(Pack(c, Message(1, 2, 3, 4, big)).size(), 1012u);
    EXPECT_EQ(Pack(c, Message(0, 0x0012, 0x0034, 0x1005, {0xAA, 0xBB})), kExample);
}

TEST_F(FramingTest, DecodesFramesInOrderWhateverTheChunking)
{
    cRecorder packer;
    tBytes stream = {0x00, 0x13, 0xF7, 0xE7}; // garbage before the first frame
    // The payload contains the start and end bytes of both frame kinds, so decoding passes only if
    // the length field, not a delimiter value, decides where the data ends.
    const tBytes data = {0xF7, 0xE0, 0xF0, 0xE7, 0x00};
    tBytes first = Pack(packer, Message(9, 0x0012, 0x0034, 0x1005, data));
    stream.insert(stream.end(), first.begin(), first.end());
    stream.insert(stream.end(), {0xE0, 0x00, 0x00, 0xE7});             // empty util payload
    stream.insert(stream.end(), {0xE0, 0x00, 0x03, 'B', 'Y', 'E', 0xE7}); // util payload
    tBytes second = Pack(packer, Message(1, 2, 3, 4, {}));
    stream.insert(stream.end(), second.begin(), second.end());

    // Every split point, and byte by byte: the same four frames each time.
    for (size_t cut = 0; cut <= stream.size() + 1; ++cut) {
        // A new recorder for each cut, so no parser state carries over. Cuts 0 and stream.size()
        // also feed an empty chunk; the one value past them selects the byte-by-byte run.
        cRecorder c;
        if (cut <= stream.size()) {
            c.Feed(tBytes(stream.begin(), stream.begin() + long(cut)));
            c.Feed(tBytes(stream.begin() + long(cut), stream.end()));
        } else {
            for (UBYTE b : stream)
                c.Feed({b});
        }
        ASSERT_EQ(c.mFrames.size(), 4u) << "cut " << cut;
        EXPECT_FALSE(c.mFrames[0].mUtil);
        EXPECT_EQ(c.mFrames[0].mConn, 9);
        EXPECT_EQ(c.mFrames[0].mDest, 0x0012);
        EXPECT_EQ(c.mFrames[0].mSrc, 0x0034);
        EXPECT_EQ(c.mFrames[0].mMethod, 0x1005);
        EXPECT_EQ(c.mFrames[0].mBytes, data);
        EXPECT_TRUE(c.mFrames[1].mUtil);
        EXPECT_TRUE(c.mFrames[1].mBytes.empty());
        EXPECT_EQ(c.mFrames[2].mBytes, tBytes({'B', 'Y', 'E'}));
        EXPECT_FALSE(c.mFrames[3].mUtil);
        EXPECT_EQ(c.mFrames[3].mMethod, 4);
        EXPECT_TRUE(c.mFrames[3].mBytes.empty());
    }
}

TEST_F(FramingTest, WrongEndByteDropsTheFrameAndResynchronisesOnThatByte)
{
    ExpectError("ERROR - Invalid QZNetMessage Data Packet! - No message delimiter mConnectionId = 7");
    cRecorder c;
    c.SetConnectionId(7);
    tBytes broken = kExample;
    broken.back() = 0xF0; // the end byte is the start of the next frame
    // The example without its F0, since the wrong end byte already in the stream serves as that
    // start byte. Were it swallowed with the broken frame, the second frame would be lost.
    tBytes rest(kExample.begin() + 1, kExample.end());
    broken.insert(broken.end(), rest.begin(), rest.end());
    c.Feed(broken);
    ASSERT_EQ(c.mFrames.size(), 1u);
    EXPECT_EQ(c.mFrames[0].mBytes, tBytes({0xAA, 0xBB}));
    EXPECT_EQ(ErrorCount("No message delimiter mConnectionId"), 1);
}

TEST_F(FramingTest, WrongUtilEndByteIsReportedAndDropped)
{
    ExpectError("ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = 65535");
    cRecorder c;
    // The second E0 stands where E7 was due and also starts the next frame, 00 01 03 E7, so one
    // payload is still decoded. No connection id was set, hence 65535 in the message.
    c.Feed({0xE0, 0x00, 0x01, 0x03, 0xE0, 0x00, 0x01, 0x03, 0xE7});
    ASSERT_EQ(c.mFrames.size(), 1u);
    EXPECT_TRUE(c.mFrames[0].mUtil);
    EXPECT_EQ(c.mFrames[0].mBytes, tBytes({0x03}));
}

TEST_F(FramingTest, LongPayloadsGrowTheBuffersAndTooLongMessagesAreRefused)
{
    cRecorder c;
    tBytes util = {0xE0, 0x01, 0x00};
    util.insert(util.end(), 256, 0x42);
    util.push_back(0xE7);
    // A one-byte payload goes first, so the 256-byte one (length 01 00) arrives at a parser that
    // has already handled a shorter one.
    c.Feed({0xE0, 0x00, 0x01, 0x01, 0xE7});
    c.Feed(util);
    ASSERT_EQ(c.mFrames.size(), 2u);
    EXPECT_EQ(c.mFrames[1].mBytes, tBytes(256, 0x42));

    ExpectError("too long for a frame");
    cQZNetMessage huge = Message(1, 2, 3, 4, tBytes(cConnectionBase::kMaxPackedDataLength + 1, 0));
    EXPECT_EQ(c.PackageMessage(huge), 0);
    cQZNetMessage largest = Message(1, 2, 3, 4, tBytes(cConnectionBase::kMaxPackedDataLength, 0));
    // The largest packed frame is exactly 65,535 bytes, the most a UWORD return can report, which
    // leaves 65,523 for data after the 12 of framing. One byte more returns 0.
    EXPECT_EQ(c.PackageMessage(largest), 0xFFFF);
}

TEST_F(FramingTest, LargestMessageFrameIsDecodedWhole)
{
    // 65,535 data bytes: the frame's byte count passes 16 bits.
    tBytes frame = {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0xFF, 0xFF};
    for (int i = 0; i < 0xFFFF; ++i)
        frame.push_back(UBYTE(i * 7));
    frame.push_back(0xF7);
    cRecorder c;
    c.Feed(tBytes(frame.begin(), frame.begin() + 30000));
    c.Feed(tBytes(frame.begin() + 30000, frame.end()));
    ASSERT_EQ(c.mFrames.size(), 1u);
    ASSERT_EQ(c.mFrames[0].mBytes.size(), 0xFFFFu);
    EXPECT_EQ(c.mFrames[0].mBytes, tBytes(frame.begin() + 11, frame.end() - 1));
    // After the end byte the parser is looking for a start byte again, not waiting for more data.
    EXPECT_TRUE(c.IsHunting());
}

namespace {

// A deframer that hands what it decodes to the router as a connection does,
// as having arrived over connection `id`.
class cPoster : public cRecorder
{
public:
    explicit cPoster(UWORD id) : mId(id) {}
    void QZNetMessageReceived(cQZNetMessage& m) override { PostReceivedMessage(m, mId); }

private:
    UWORD mId;
};

} // namespace

class FramingDeliveryTest : public cQZNetTest {};

// A link request from a peer names, in its first word, the connection it came
// over as the subscriber's, whatever the peer wrote there. One too short to
// hold that word is refused: writing it would go past the message's data.
TEST_F(FramingDeliveryTest, LinkRequestsNameTheirConnectionAndTooShortOnesAreRefused)
{
    cProbeNetObject probe("Framing Probe", 0, false);
    const UWORD handle = probe.GetHandle();
    // The first word, 0x0009, is the connection the peer claims; the frame header claims 9 as
    // well. Delivery over connection 4 must turn both into 4 and leave the other bytes alone.
    const tBytes link = {0x00, 0x09, 0x00, 0x21, 0x10, 0x02, 0x10, 0x01, 0x01, 0x00};
    for (UWORD method : {M_OBJECT_ADD_TO_INFORM_LIST, M_OBJECT_REMOVE_FROM_INFORM_LIST}) {
        cPoster c(4);
        cRecorder packer;
        c.Feed(Pack(packer, Message(9, handle, 0x21, method, link)));
        Pump();
        ASSERT_EQ(probe.Received().size(), 1u) << method;
        EXPECT_EQ(probe.Received()[0].mConnectionId, 4);
        tBytes expected = link;
        expected[1] = 0x04;
        EXPECT_EQ(cProbeNetObject::Bytes(probe.Received()[0]), expected) << method;
        // The probe is shared by both methods, so it is emptied for the next round's count of one.
        probe.ClearReceived();
    }

    ExpectError("Message too short");
    // Zero and one data bytes are the two lengths that cannot hold the 16-bit word; each must log
    // one error, giving the count of 2 below.
    for (const tBytes& shortLink : {tBytes{}, tBytes{0x00}}) {
        // A fresh deframer: its message has no buffer before the first data.
        cPoster c(4);
        cRecorder packer;
        c.Feed(Pack(packer, Message(9, handle, 0x21, M_OBJECT_ADD_TO_INFORM_LIST, shortLink)));
        Pump();
        EXPECT_TRUE(probe.Received().empty()) << shortLink.size() << " data bytes";
    }
    EXPECT_EQ(ErrorCount("Message too short"), 2);
}
