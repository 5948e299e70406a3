/*
 * Follows command pairs through cUSBDriverDSP, mostly as queued by a cDSPM5637x core. Core calls
 * combine memory space and address into a command and put it in the ring of their core.
 * CheckDSPCommandBuffers then builds a frame from the front of both rings, and
 * ExtractDSPCommandBuffer finishes that frame, removing the sent pairs and storing the data a read
 * brought back. The two calls therefore belong together, in that order. A recorder attached to the
 * USB manager sees the pairs as they are queued, independently of what the rings keep.
 */
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"

#include "support/QZTestFixture.h"

#include <string>
#include <vector>

namespace {

using sPair = cUSBDriverDSP::sDSPCommand;

// Copies the frame out of the transport, so a test can compare it as a vector or change bytes in
// it.
std::vector<UBYTE> Frame(const cUSBDriverDSP& transport)
{
    return std::vector<UBYTE>(transport.GetLastFrame(), transport.GetLastFrame() + cUSBDriverDSP::kFrameLength);
}

// Tests create their transports as locals, so these are gone before mManager, whose driver table
// they leave on destruction.
class DSPTransportTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mManager.SetWriteRecorder(&mSink);
    }

    cUSBManager mManager{"Rack"};
    cUSBRecordingSink mSink;
};

} // namespace

TEST_F(DSPTransportTest, RegistersWithIdSixteen)
{
    cUSBDriverDSP transport(&mManager, 98);
    ASSERT_EQ(mManager.GetDriverCount(), 1);
    EXPECT_EQ(mManager.GetDriverId(0), 16);
    EXPECT_EQ(mManager.GetDriver(0), &transport);
    EXPECT_FALSE(transport.USBSetup());
}

// Each command is the memory space ORed with the address: Y address 300 is 0x12C and gives
// 0x10012C. Reads queue a pair with zero data and return at once with the last data received,
// which is 0 here because no reply has arrived.
TEST_F(DSPTransportTest, CoreWritesAndReadsBecomeCommandPairs)
{
    cUSBDriverDSP transport(&mManager, 97);
    cDSPM5637x core(&transport, 1);
    core.WriteULONGXMem(0x1234, 0xAA);
    core.WriteULONGYMem(300, 0x555555);
    core.WriteULONGPMem(0xFFFF, 0xBB);
    EXPECT_EQ(core.ReadULONGXMem(0x10), 0u);
    EXPECT_EQ(core.ReadULONGYMem(0x20), 0u);
    EXPECT_EQ(core.ReadULONGPMem(0x30), 0u);

    const std::vector<sPair> expected = {{0x501234, 0xAA},  {0x10012C, 0x555555}, {0x18FFFF, 0xBB},
                                         {0x700010, 0},     {0x300020, 0},        {0x380030, 0}};
    EXPECT_EQ(transport.GetQueued(1), expected);
    EXPECT_EQ(transport.GetQueuedCount(0), 0);

    const auto recorded = mSink.DSPWrites(97, 1);
    ASSERT_EQ(recorded.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorded[i].mCommand, expected[i].mCommand);
        EXPECT_EQ(recorded[i].mData, expected[i].mData);
    }
}

// 0xFFFF is the last valid address. A refused write is logged with its address in hex and queues
// nothing.
TEST_F(DSPTransportTest, OutOfRangeAddressesAreRefused)
{
    cUSBDriverDSP transport(&mManager, 97);
    cDSPM5637x core(&transport, 0);
    ExpectError("XMem - Address out-of-range, 10000");
    ExpectError("YMem - Address out-of-range, 12345");
    ExpectError("PMem - Address out-of-range, FFFFFFFF");
    core.WriteULONGXMem(0x10000, 1);
    core.WriteULONGYMem(0x12345, 1);
    core.WriteULONGPMem(0xFFFFFFFF, 1);
    EXPECT_EQ(transport.GetQueuedCount(0), 0);
    // Clears the log so that the count of 2 at the end covers the table load alone.
    VerifyAndClearErrors();

    const ULONG table[4] = {1, 2, 3, 4};
    ExpectError("XMem - Address out-of-range, 10000");
    ExpectError("XMem - Address out-of-range, 10001");
    // The load goes on past the end word by word: 1 and 2 land at 0xFFFE and 0xFFFF, while 3 and 4
    // each log an error.
    core.LoadXMemConst(table, 0xFFFE, 4);
    EXPECT_EQ(transport.GetQueued(0), (std::vector<sPair>{{0x50FFFE, 1}, {0x50FFFF, 2}}));
    EXPECT_EQ(ErrorCount("XMem - Address out-of-range"), 2);
}

TEST_F(DSPTransportTest, ConstantTablesLoadToConsecutiveAddresses)
{
    cUSBDriverDSP transport(&mManager, 99);
    cDSPM5637x core(&transport, 0);
    const ULONG table[3] = {7, 8, 9};
    core.LoadYMemConst(table, 11, 3);
    core.LoadPMemConst(table, 0, 2);
    EXPECT_EQ(transport.GetQueued(0),
              (std::vector<sPair>{{0x10000B, 7}, {0x10000C, 8}, {0x10000D, 9}, {0x180000, 7}, {0x180001, 8}}));
}

// The 150 words must arrive as one unbroken sequence, from 0x180800 with data 1000 to 0x180895
// with data 1149, however the load is split up.
TEST_F(DSPTransportTest, BurstsKeepTheirOrderAcrossBurstBoundariesAndSkipBadAddresses)
{
    cUSBDriverDSP transport(&mManager, 99);
    cDSPM5637x core(&transport, 1);
    std::vector<ULONG> table(150);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = ULONG(1000 + i);
    core.LoadPMemConst(table.data(), 2048, UWORD(table.size()));
    const auto queued = transport.GetQueued(1);
    ASSERT_EQ(queued.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(queued[i], (sPair{ULONG(0x180000 | (2048 + i)), table[i]})) << i;
    EXPECT_EQ(mSink.DSPWrites(99, 1).size(), table.size());

    // The addresses descend and have a bad one in the middle. Dropping it must take its word 6
    // along, so that 7 still goes to 2816 (0xB00), and the given order must not be sorted.
    const ULONG addresses[3] = {2817, 0x10000, 2816};
    const ULONG words[3] = {5, 6, 7};
    ExpectError("XMem - Address out-of-range, 10000");
    core.WriteXMemWords(addresses, words, 3);
    const auto after = transport.GetQueued(1);
    ASSERT_EQ(after.size(), table.size() + 2);
    EXPECT_EQ(after[table.size()], (sPair{0x500B01, 5}));
    EXPECT_EQ(after[table.size() + 1], (sPair{0x500B00, 7}));
}

// The two pairs of core 1 need two frames, since a frame has one slot per core. Bytes 10 to 17
// hold core 0's command and data, bytes 18 to 25 those of core 1, low byte first: 0x123456 is sent
// as 56 34 12 00. Core 0's slot stays zero because its ring is empty.
TEST_F(DSPTransportTest, WriteThenReadMakeTwoFramesAndTheReplyFeedsTheCore)
{
    cUSBDriverDSP transport(&mManager, 98);
    transport.SetDSPCommand(0x100005, 0x123456, 1);
    transport.SetDSPCommand(0x300007, 0, 1);

    ASSERT_TRUE(transport.CheckDSPCommandBuffers());
    EXPECT_EQ(Frame(transport), (std::vector<UBYTE>{0x00, 0x1A, 0x02, 0x00, 0x00, 0x00, 0x10, 98, 0x41, 0x00,
                                                    0, 0, 0, 0, 0, 0, 0, 0,
                                                    0x05, 0x00, 0x10, 0x00, 0x56, 0x34, 0x12, 0x00}));
    // A frame holding nothing but writes is finished without a reply buffer.
    EXPECT_FALSE(transport.IsReplyExpected());
    transport.ExtractDSPCommandBuffer();
    EXPECT_EQ(transport.GetQueuedCount(1), 1);

    ASSERT_TRUE(transport.CheckDSPCommandBuffers());
    EXPECT_EQ(Frame(transport), (std::vector<UBYTE>{0x00, 0x1A, 0x02, 0x00, 0x00, 0x00, 0x10, 98, 0x40, 0x00,
                                                    0, 0, 0, 0, 0, 0, 0, 0,
                                                    0x07, 0x00, 0x30, 0x00, 0, 0, 0, 0}));
    EXPECT_TRUE(transport.IsReplyExpected());
    // Four reply bytes per core, low byte first. Core 0 had no read in this frame, so its 0x11
    // bytes must be ignored and its data must stay 0.
    const UBYTE reply[8] = {0x11, 0x11, 0x11, 0x11, 0x78, 0x56, 0x34, 0x12};
    transport.ExtractDSPCommandBuffer(reply);
    EXPECT_EQ(transport.GetDSPData(1), 0x12345678u);
    EXPECT_EQ(transport.GetDSPData(0), 0u);
    // There is no core 2; asking for its data gives 0.
    EXPECT_EQ(transport.GetDSPData(2), 0u);
    EXPECT_EQ(transport.GetQueuedCount(1), 0);

    // Both rings empty: no frame.
    const size_t frames = mSink.Frames().size();
    EXPECT_FALSE(transport.CheckDSPCommandBuffers());
    EXPECT_EQ(mSink.Frames().size(), frames);
    EXPECT_EQ(frames, 2u);
}

// Core 0's pair and the first pair of core 1 travel together, with commands at bytes 10 and 18 and
// data at bytes 14 and 22. Core 1's second pair waits for the next frame.
TEST_F(DSPTransportTest, BothCoresShareAFrame)
{
    cUSBDriverDSP transport(&mManager, 100);
    transport.SetDSPCommand(0x500001, 0xA, 0);
    transport.SetDSPCommand(0x500002, 0xB, 1);
    transport.SetDSPCommand(0x500003, 0xC, 1);
    ASSERT_TRUE(transport.CheckDSPCommandBuffers());
    const auto frame = Frame(transport);
    EXPECT_EQ(frame[10], 0x01);
    EXPECT_EQ(frame[14], 0x0A);
    EXPECT_EQ(frame[18], 0x02);
    EXPECT_EQ(frame[22], 0x0B);
    transport.ExtractDSPCommandBuffer();
    EXPECT_EQ(transport.GetQueued(0).size(), 0u);
    EXPECT_EQ(transport.GetQueued(1), (std::vector<sPair>{{0x500003, 0xC}}));
}

// A ring holds at most kRingEntries - 1 pairs. Queueing kRingEntries + 5 therefore pushes out the
// six oldest, data 0 to 5, and leaves 6 at the front.
TEST_F(DSPTransportTest, AFullRingKeepsTheNewestPairsWithoutLogging)
{
    cUSBDriverDSP transport(&mManager, 97);
    const int total = cUSBDriverDSP::kRingEntries + 5;
    for (int i = 0; i < total; ++i)
        transport.SetDSPCommand(0x100000 + (i & 0xFFFF), ULONG(i), 0);
    EXPECT_EQ(transport.GetQueuedCount(0), cUSBDriverDSP::kRingEntries - 1);
    EXPECT_EQ(transport.GetDroppedCount(0), 6u);
    const auto queued = transport.GetQueued(0);
    EXPECT_EQ(queued.front().mData, 6u);
    EXPECT_EQ(queued.back().mData, ULONG(total - 1));
    // The recorder still saw every pair.
    EXPECT_EQ(mSink.DSPWrites().size(), size_t(total));
}

// Without a recorder a burst is copied into the ring whole: the ring, the
// dropped count and the frames that follow must be those of the same pairs
// queued one by one, wherever the ring's indices stand and however full it is.
TEST_F(DSPTransportTest, AnUnrecordedBurstLeavesTheRingAsPairByPairQueueing)
{
    const int n = cUSBDriverDSP::kRingEntries;
    // The cases cover an empty ring, a ring already full (n - 1 pairs), bursts that run over the
    // end of the array, and bursts larger than the ring. In {n - 30, n - 40, 64} ten pairs remain
    // and the write position is 30 entries before the end, so the 64 new pairs wrap. In {10, 0, 2
    // * n + 3} the burst would fill the ring more than twice.
    const struct {
        int mFill;    // pairs queued before, the first a read sent in a frame
        int mDrained; // of which sent and answered before the burst
        int mBurst;
    } cases[] = {{0, 0, 1},           {5, 0, 64},         {n - 70, 0, 64},     {n - 1, 0, 3},
                 {n - 30, n - 40, 64}, {n - 2, n - 3, 64}, {200, 150, n - 1},   {200, 150, n},
                 {10, 0, 2 * n + 3},   {n - 5, 0, n + 7},  {n - 10, n - 10, 40}};
    // A separate manager without a recorder is needed here, because the fixture's manager has one
    // attached and would not take the whole-copy path.
    cUSBManager quiet("Quiet Rack");
    int caseNumber = 0;
    for (const auto& c : cases) {
        cUSBDriverDSP single(&quiet, 97);
        cUSBDriverDSP burst(&quiet, 98);
        // Both transports get the same history before the burst, so a later difference can come
        // only from how the burst was queued.
        for (cUSBDriverDSP* transport : {&single, &burst}) {
            for (int i = 0; i < c.mFill; ++i)
                transport->SetDSPCommand(i == 0 ? 0x700000 : 0x100000 + ULONG(i), ULONG(i), 0);
            for (int i = 0; i < c.mDrained; ++i) {
                transport->CheckDSPCommandBuffers();
                const UBYTE reply[8] = {1, 2, 3, 4, 0, 0, 0, 0};
                transport->ExtractDSPCommandBuffer(reply);
            }
            // A read in flight, which a full ring gives up.
            transport->CheckDSPCommandBuffers();
        }
        std::vector<sPair> pairs;
        for (int i = 0; i < c.mBurst; ++i)
            pairs.push_back({0x500000 + ULONG(i % 0x10000), 0x1000000 + ULONG(i)});
        for (const sPair& pair : pairs)
            single.SetDSPCommand(pair.mCommand, pair.mData, 0);
        burst.SetDSPCommands(pairs.data(), int(pairs.size()), 0);

        const std::string where = "case " + std::to_string(caseNumber++);
        EXPECT_EQ(burst.GetQueued(0), single.GetQueued(0)) << where;
        EXPECT_EQ(burst.GetDroppedCount(0), single.GetDroppedCount(0)) << where;
        EXPECT_EQ(burst.GetQueued(1).size(), 0u) << where;
        // Equal contents do not prove equal internal state. Sending three more frames also
        // compares the read position and whether a reply is still expected after the read in
        // flight was overrun.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(burst.CheckDSPCommandBuffers(), single.CheckDSPCommandBuffers()) << where;
            EXPECT_EQ(burst.IsReplyExpected(), single.IsReplyExpected()) << where;
            std::vector<UBYTE> a = Frame(burst);
            std::vector<UBYTE> b = Frame(single);
            a[7] = b[7] = 0; // the device numbers differ
            EXPECT_EQ(a, b) << where << " frame " << frame;
            const UBYTE reply[8] = {5, 6, 7, 8, 0, 0, 0, 0};
            burst.ExtractDSPCommandBuffer(reply);
            single.ExtractDSPCommandBuffer(reply);
        }
    }
    // The cases reach a full ring.
    EXPECT_GT(cUSBDriverDSP::kRingEntries, 64);
}

// The inner scope destroys both transports while mManager is still alive, b before a, and the
// count must drop back to 0.
TEST_F(DSPTransportTest, TransportLeavesTheManagerWhenDeleted)
{
    {
        cUSBDriverDSP a(&mManager, 97);
        cUSBDriverDSP b(&mManager, 98);
        EXPECT_EQ(mManager.GetDriverCount(), 2);
    }
    EXPECT_EQ(mManager.GetDriverCount(), 0);
}
