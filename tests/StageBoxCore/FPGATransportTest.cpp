/*
 * Tests the transport that queues FPGA writes in one ring buffer per processor and drains them in
 * USB transactions. SetDSPCommand checks an entry, hands it to the recording sink and queues it;
 * SendAtomicTransaction later takes the oldest entries out. The sink therefore shows what was
 * queued, even if an entry is dropped before it is sent. Program loads bypass the buffers, and a
 * command batch keeps other threads' entries out until it closes.
 */
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/StageBox/Core/USBDriverFDSP.h"

#include "support/QZTestFixture.h"
#include "support/ResidentPages.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

class FPGATransportTest : public cTraceTest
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

// The sizes are slots, one more than a buffer can hold at once. The lengths are program words, and
// both arrays are indexed by processor number.
TEST_F(FPGATransportTest, SixBuffersOfTheStatedSizes)
{
    cUSBDriverFDSP transport(&mManager);
    ASSERT_EQ(mManager.GetDriverCount(), 1);
    EXPECT_EQ(mManager.GetDriverId(0), 16);
    const UWORD sizes[6] = {32768, 32768, 16384, 512, 512, 512};
    const UWORD lengths[6] = {1024, 512, 512, 512, 1536, 64};
    for (int p = 0; p < 6; ++p) {
        auto* buffer = transport.GetCommandBuffer(eFPGAProcessors(p));
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->GetNumberOfEntries(), sizes[p]);
        EXPECT_EQ(buffer->GetProcessor(), p);
        EXPECT_FALSE(buffer->BufferNotEmpty());
        EXPECT_EQ(cUSBDriverFDSP::ProgramLength(eFPGAProcessors(p)), lengths[p]);
    }
    EXPECT_EQ(transport.GetCommandBuffer(eFPGAProcessors(6)), nullptr);
    EXPECT_FALSE(transport.USBSetup());
}

// The mixer's, input and mix processors' buffers (2.6 MB) start empty with
// every entry zero, and cost resident memory only where entries are written.
TEST_F(FPGATransportTest, UnwrittenEntriesReadZeroAndCostNoResidentMemory)
{
    cUSBDriverFDSP transport(&mManager);
    for (eFPGAProcessors p : {eFPGAMixer, eFPGAInputProcessor, eFPGAMixProcessor}) {
        SCOPED_TRACE(int(p));
        auto* buffer = transport.GetCommandBuffer(p);
        // Taken while the buffer is fresh, when the oldest position is the start of the storage.
        // After a drain this would point further in, and the range below would run past the end.
        const auto* entries = &buffer->GetQueued(0);
        const auto resident = [&] { return ResidentPagesIn(entries, entries + buffer->GetNumberOfEntries()); };
        const auto [before, pages] = resident();
        // Allows for a partly covered page at either end of the range.
        ASSERT_GE(pages, size_t(buffer->GetNumberOfEntries()) * sizeof(cUSBDriverFDSP::cFDSPCommandBuffer::sEntry) / 4096 - 2);
        // Fewer than one page in twenty may be resident. This is measured before the reads below,
        // which could themselves bring a page in.
        EXPECT_LT(before * 20, pages) << before << " of " << pages << " pages resident before any entry was written";
        EXPECT_EQ(buffer->GetOutFDSPCommandAddress(), 0);
        EXPECT_EQ(buffer->GetOutFDSPCommandNumSequentialDataWrites(), 0);
        for (UBYTE i = 0; i < cUSBDriverFDSP::kMaxSequentialWrites; ++i)
            EXPECT_EQ(buffer->GetOutFDSPCommandData(i), 0u);
        // A thousand entries bring their own pages in, and about no more.
        const ULONG word = 7;
        for (int i = 0; i < 1000; ++i)
            transport.SetDSPCommand(p, UWORD(i), &word, 1);
        const size_t written = resident().first;
        // Rounded down, so it serves as a lower bound; the upper bound adds two pages for the
        // ends.
        const size_t entryPages = 1000 * sizeof(cUSBDriverFDSP::cFDSPCommandBuffer::sEntry) / 4096;
        EXPECT_GE(written, entryPages);
        EXPECT_LE(written, before + entryPages + 2);
        EXPECT_EQ(buffer->GetQueued(999).mAddress, 999);
        // Just one word was passed, so the rest of the entry must still be zero.
        EXPECT_EQ(buffer->GetQueued(999).mData[1], 0u);
    }
}

// An entry can be read back until OutFDSPCommandSent gives up its slot. The input processor's
// entry is recorded although nothing has been sent.
TEST_F(FPGATransportTest, EntriesKeepAddressWordsAndCount)
{
    cUSBDriverFDSP transport(&mManager);
    const ULONG six[6] = {1, 2, 3, 4, 5, 6};
    transport.SetDSPCommand(eFPGAMixer, 0x1234, six, 6);
    transport.SetDSPCommand(eFPGAInputProcessor, 0xE001, six + 2, 1);

    auto* mixer = transport.GetCommandBuffer(eFPGAMixer);
    ASSERT_TRUE(mixer->BufferNotEmpty());
    EXPECT_EQ(mixer->GetOutFDSPCommandAddress(), 0x1234);
    EXPECT_EQ(mixer->GetOutFDSPCommandNumSequentialDataWrites(), 6);
    for (UBYTE i = 0; i < 6; ++i)
        EXPECT_EQ(mixer->GetOutFDSPCommandData(i), ULONG(i + 1));
    mixer->OutFDSPCommandSent();
    EXPECT_FALSE(mixer->BufferNotEmpty());

    const auto input = mSink.FDSPWrites(eFPGAInputProcessor);
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].mAddress, 0xE001);
    EXPECT_EQ(input[0].mData, std::vector<ULONG>{3});
}

// An entry carries one to six words. A bad processor or count is logged and reaches neither the
// buffer nor the sink.
TEST_F(FPGATransportTest, BadEntriesAreRefused)
{
    cUSBDriverFDSP transport(&mManager);
    const ULONG words[7] = {};
    ExpectError("Unhandled FPGAProcessor = 6");
    transport.SetDSPCommand(eFPGAProcessors(6), 0, words, 1);
    ExpectError("sequential write count 7 out of range");
    transport.SetDSPCommand(eFPGAMixer, 0, words, 7);
    ExpectError("sequential write count 0 out of range");
    transport.SetDSPCommand(eFPGAMixer, 0, words, 0);
    EXPECT_FALSE(transport.GetCommandBuffer(eFPGAMixer)->BufferNotEmpty());
    EXPECT_TRUE(mSink.FDSPWrites().empty());
}

// A single word costs 6 bytes, and filling stops once the total passes 482: 80 entries make 480,
// so the 81st still goes in and gives 486. The remaining 19 make 114.
TEST_F(FPGATransportTest, OneHundredSingleWordsDrainIn81And19)
{
    cUSBDriverFDSP transport(&mManager);
    for (ULONG i = 0; i < 100; ++i)
        transport.SetDSPCommand(eFPGAMixProcessor, UWORD(i), &i, 1);
    transport.SendAtomicTransaction(eFPGAMixProcessor);
    EXPECT_EQ(transport.GetCommandBuffer(eFPGAMixProcessor)->GetQueuedCount(), 19);
    transport.SendAtomicTransaction(eFPGAMixProcessor);
    EXPECT_FALSE(transport.GetCommandBuffer(eFPGAMixProcessor)->BufferNotEmpty());
    // Sending from an empty buffer records no transaction, so the count below stays at two.
    transport.SendAtomicTransaction(eFPGAMixProcessor);

    const auto transactions = mSink.Transactions();
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_EQ(transactions[0].mEntries, 81);
    EXPECT_EQ(transactions[0].mBytes, 486);
    EXPECT_EQ(transactions[1].mEntries, 19);
    EXPECT_EQ(transactions[1].mBytes, 114);
}

// Bytes follow the number of words, at 6 per word even within one entry: a biquad is 30 and a
// six-word row is 36. A transaction can thus end above 482 by part of its last entry.
TEST_F(FPGATransportTest, BiquadsAndClearedRowsCountByTheirWords)
{
    cUSBDriverFDSP transport(&mManager);
    const ULONG words[6] = {};
    for (int i = 0; i < 20; ++i)
        transport.SetDSPCommand(eFPGAInputProcessor, UWORD(5 * i), words, 5);
    for (int i = 0; i < 20; ++i)
        transport.SetDSPCommand(eFPGAMixer, UWORD(8 * i), words, 6);
    transport.SendAtomicTransaction(eFPGAInputProcessor);
    transport.SendAtomicTransaction(eFPGAMixer);
    const auto transactions = mSink.Transactions();
    ASSERT_EQ(transactions.size(), 2u);
    // 16 biquads make 480 bytes, the 17th passes 482.
    EXPECT_EQ(transactions[0].mEntries, 17);
    EXPECT_EQ(transactions[0].mBytes, 510);
    // 13 rows make 468, the 14th passes 482.
    EXPECT_EQ(transactions[1].mEntries, 14);
    EXPECT_EQ(transactions[1].mBytes, 504);
}

// The return value tells whether anything was sent. An entry waiting for processor 5 alone gives
// false and stays queued.
TEST_F(FPGATransportTest, CheckDrainsProcessorsZeroToFourOnly)
{
    cUSBDriverFDSP transport(&mManager);
    EXPECT_FALSE(transport.CheckDSPCommandBuffers());
    const ULONG one = 1;
    transport.SetDSPCommand(eFPGADelayUnitInit, 0, &one, 1);
    EXPECT_FALSE(transport.CheckDSPCommandBuffers());
    transport.SetDSPCommand(eFPGADelayUnit, 3, &one, 1);
    transport.SetDSPCommand(eFPGAMixer, 3, &one, 1);
    // One call serves both waiting processors, not just the first it finds.
    EXPECT_TRUE(transport.CheckDSPCommandBuffers());
    EXPECT_FALSE(transport.GetCommandBuffer(eFPGADelayUnit)->BufferNotEmpty());
    EXPECT_FALSE(transport.GetCommandBuffer(eFPGAMixer)->BufferNotEmpty());
    EXPECT_TRUE(transport.GetCommandBuffer(eFPGADelayUnitInit)->BufferNotEmpty());

    ExpectError("Unhandled command buffer, FPGAProcessor =  5");
    // Asking for processor 5 directly is refused with an error, and its entry is kept.
    transport.SendAtomicTransaction(eFPGADelayUnitInit);
    EXPECT_TRUE(transport.GetCommandBuffer(eFPGADelayUnitInit)->BufferNotEmpty());
}

// The transaction count is the program length divided by 84, rounded up: 1024 words need 13, 512
// need 7, 1536 need 19 and 64 need 1.
TEST_F(FPGATransportTest, ProgramLoadsWalkInTransactionsOf84Words)
{
    cUSBDriverFDSP transport(&mManager);
    // As long as the longest program, because the loader gets a bare pointer and takes the length
    // from the processor.
    static const unsigned long long program[1536] = {1, 2, 3};
    transport.LoadDSPProgramCode(eFPGAMixer, program);
    transport.LoadDSPProgramCode(eFPGAInputProcessor, program);
    transport.LoadDSPProgramCode(eFPGADelayUnit, program);
    transport.LoadDSPProgramCode(eFPGADelayUnitInit, program);
    const auto loads = mSink.ProgramLoads();
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_EQ(loads[0].mWords.size(), 1024u);
    EXPECT_EQ(loads[0].mTransactions, 13);
    EXPECT_EQ(loads[1].mTransactions, 7);
    EXPECT_EQ(loads[2].mWords.size(), 1536u);
    EXPECT_EQ(loads[2].mTransactions, 19);
    EXPECT_EQ(loads[3].mTransactions, 1);
    EXPECT_EQ(loads[0].mWords[2], 3u);
    // Nothing is queued by a program load.
    EXPECT_TRUE(mSink.FDSPWrites().empty());

    ExpectError("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
    transport.LoadDSPProgramCode(eFPGAMixer, nullptr);
    ExpectError("Unhandled FPGAProcessor = 6");
    transport.LoadDSPProgramCode(eFPGAProcessors(6), program);
    EXPECT_EQ(mSink.ProgramLoads().size(), 4u);
}

// The mixer has its own call, so passing it here is refused just as the delay unit is.
TEST_F(FPGATransportTest, MicrocodeAcceptsTheAudioProcessorsOnly)
{
    cUSBDriverFDSP transport(&mManager);
    transport.WriteAudioProcessorMicroCode(eFPGAInputProcessor);
    transport.WriteAudioProcessorMicroCode(eFPGAMixProcessor);
    transport.WriteAudioProcessorMicroCode(eFPGADynamicsProcessor);
    transport.WriteMixerMicroCode();
    ExpectError("Unhandled Audio FPGAProcessor = 0");
    ExpectError("Unhandled Audio FPGAProcessor = 4");
    transport.WriteAudioProcessorMicroCode(eFPGAMixer);
    transport.WriteAudioProcessorMicroCode(eFPGADelayUnit);
}

// With 512 slots the buffer holds 511 entries, and a new entry pushes out the oldest. Of 600
// entries, 600 - 511 = 89 are dropped, so the oldest left has the value 89 and the newest 599.
TEST_F(FPGATransportTest, AFullBufferKeepsTheNewestEntriesWithoutLogging)
{
    cUSBDriverFDSP transport(&mManager);
    for (ULONG i = 0; i < 600; ++i)
        transport.SetDSPCommand(eFPGADelayUnit, UWORD(i % 192), &i, 1);
    auto* buffer = transport.GetCommandBuffer(eFPGADelayUnit);
    EXPECT_EQ(buffer->GetQueuedCount(), 511);
    EXPECT_EQ(buffer->GetDroppedCount(), 89u);
    EXPECT_EQ(buffer->GetOutFDSPCommandData(0), 89u);
    EXPECT_EQ(buffer->GetQueued(510).mData[0], 599u);
    // The sink got the entries as they were queued, so the dropped ones are counted here as well.
    EXPECT_EQ(mSink.FDSPWrites(eFPGADelayUnit).size(), 600u);

    // Giving up entries carries the oldest one past the buffer's end and round
    // to its start: the newest 511 stay, in order, and drain as 511.
    for (ULONG i = 600; i < 1200; ++i)
        transport.SetDSPCommand(eFPGADelayUnit, UWORD(i % 192), &i, 1);
    EXPECT_EQ(buffer->GetQueuedCount(), 511);
    // 1200 - 511 = 689, which is also the value of the oldest entry left.
    EXPECT_EQ(buffer->GetDroppedCount(), 689u);
    for (UWORD i = 0; i < 511; ++i)
        ASSERT_EQ(buffer->GetQueued(i).mData[0], 689u + i) << i;
    EXPECT_EQ(buffer->GetOutFDSPCommandData(0), 689u);
    int drained = 0;
    // Counts transactions, of which 511 single words need seven; the limit of 600 keeps a buffer
    // that fails to empty from hanging the test.
    while (buffer->BufferNotEmpty() && drained < 600) {
        transport.SendAtomicTransaction(eFPGADelayUnit);
        ++drained;
    }
    EXPECT_FALSE(buffer->BufferNotEmpty());
    EXPECT_EQ(buffer->GetQueuedCount(), 0);
}

// Runs the same calls on two transports, one of them inside a batch, and compares both the
// recorded writes and the buffers. The transports share one sink, so the first half of the record
// is the single run and the second half the batched one.
TEST_F(FPGATransportTest, ABatchQueuesAndRecordsExactlyAsSingleEntriesDo)
{
    cUSBDriverFDSP single(&mManager);
    cUSBDriverFDSP batched(&mManager);
    const ULONG six[6] = {11, 12, 13, 14, 15, 16};
    // The dynamics buffer holds 512: the entries wrap, a short one lands on a slot
    // a six-word one used, and the oldest are given up.
    auto queue = [&six](cUSBDriverFDSP& transport) {
        for (int i = 0; i < 520; ++i)
            transport.SetDSPCommand(eFPGADynamicsProcessor, UWORD(i), six, UBYTE(i < 512 ? 6 : 1 + i % 6));
        transport.SetDSPCommand(eFPGAMixer, 0x40, six + 3, 2);
    };
    queue(single);
    const auto singleWrites = mSink.FDSPWrites();
    {
        const cUSBDriverFDSP::cCommandBatch outer(&batched);
        // A second batch on the same thread must nest inside the first without blocking itself.
        const cUSBDriverFDSP::cCommandBatch inner(&batched);
        queue(batched);
        ExpectError("sequential write count 0 out of range");
        // A refused entry inside a batch must leave no trace, or the comparisons below would fail.
        batched.SetDSPCommand(eFPGAMixer, 0, six, 0);
    }
    const auto all = mSink.FDSPWrites();
    ASSERT_EQ(all.size(), 2 * singleWrites.size());
    EXPECT_TRUE(std::equal(singleWrites.begin(), singleWrites.end(), all.begin() + long(singleWrites.size())));

    for (eFPGAProcessors p : {eFPGADynamicsProcessor, eFPGAMixer}) {
        const auto* a = single.GetCommandBuffer(p);
        const auto* b = batched.GetCommandBuffer(p);
        ASSERT_EQ(a->GetQueuedCount(), b->GetQueuedCount());
        EXPECT_EQ(a->GetDroppedCount(), b->GetDroppedCount());
        for (UWORD i = 0; i < a->GetQueuedCount(); ++i) {
            const auto& x = a->GetQueued(i);
            const auto& y = b->GetQueued(i);
            EXPECT_EQ(x.mAddress, y.mAddress);
            EXPECT_EQ(x.mCount, y.mCount);
            // Compares the full six words, including those beyond the entry's count.
            EXPECT_TRUE(std::equal(x.mData, x.mData + 6, y.mData)) << "entry " << i;
        }
    }
    // 511 queued (entries 9 to 519): entry 516 is one word long.
    const auto& shortOne = batched.GetCommandBuffer(eFPGADynamicsProcessor)->GetQueued(516 - 9);
    EXPECT_EQ(shortOne.mAddress, 516);
    EXPECT_EQ(shortOne.mCount, 1);
    for (int w = shortOne.mCount; w < 6; ++w)
        EXPECT_EQ(shortOne.mData[w], 0u) << "word " << w << " of a short entry on a reused slot";
    EXPECT_EQ(batched.GetCommandBuffer(eFPGADynamicsProcessor)->GetDroppedCount(), 9u);
}

// A second thread tries to queue one entry while this thread holds a batch. That entry must come
// after the 2000 of the batch, wherever in the loop the attempt falls.
TEST_F(FPGATransportTest, AnotherThreadsEntryWaitsForAnOpenBatch)
{
    mManager.SetWriteRecorder(nullptr); // the recording sink is for one thread
    cUSBDriverFDSP transport(&mManager);
    const ULONG word = 7;
    std::atomic<bool> started{false};
    // Declared outside the block so that it can be joined after the batch closes; joining inside
    // would deadlock, with the thread waiting for the batch and the batch for the thread.
    std::thread other;
    {
        const cUSBDriverFDSP::cCommandBatch batch(&transport);
        other = std::thread([&] {
            started.store(true);
            transport.SetDSPCommand(eFPGAMixer, 0xFFFF, &word, 1);
        });
        // Makes sure the other thread is running before the batch starts to fill; otherwise it
        // might arrive after the batch had closed and prove nothing.
        while (!started.load())
            std::this_thread::yield();
        for (int i = 0; i < 2000; ++i)
            transport.SetDSPCommand(eFPGAMixer, UWORD(i), &word, 1);
    }
    other.join();
    const auto* buffer = transport.GetCommandBuffer(eFPGAMixer);
    ASSERT_EQ(buffer->GetQueuedCount(), 2001);
    for (UWORD i = 0; i < 2000; ++i)
        ASSERT_EQ(buffer->GetQueued(i).mAddress, i) << "the batch's entries stay together, in order";
    // 0xFFFF lies outside the batch's addresses 0 to 1999, so the other thread's entry can't be
    // mistaken for one of them.
    EXPECT_EQ(buffer->GetQueued(2000).mAddress, 0xFFFF);
}
