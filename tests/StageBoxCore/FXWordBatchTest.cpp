#include "FXTestSupport.h"

#include <string>
#include <vector>

namespace {

using FXWordBatchTest = cFXTest;

} // namespace

// A tick's words are gathered in nested batches and sent in bursts: whatever
// the batch sizes, every word must reach the core once, in the order written;
// a read sends what was gathered first, and a word to an address beyond the
// core is logged and skipped in its place.
TEST_F(FXWordBatchTest, NestedBatchesKeepEveryWordInOrder)
{
    MakeUnit(0);
    cFXManagerDriver* driver = mDrivers[0];
    mSink.Clear();
    std::vector<tWord> expected;
    ULONG n = 0;
    auto write = [&](int count, bool x) {
        for (int i = 0; i < count; ++i, ++n) {
            const ULONG address = 100 + n % 3000;
            if (x)
                driver->WriteX(address, n);
            else
                driver->WriteY(address, n);
            expected.emplace_back(address | (x ? X : Y), n);
        }
    };
    auto group = [&](int count) {
        driver->BeginWordBatch();
        write(count, n % 2 == 0);
        driver->EndWordBatch();
    };
    driver->BeginWordBatch();
    write(250, false);
    // Groups across the batch's end, one longer than the batch, and words between groups.
    group(20);
    group(300);
    write(7, true);
    group(3);
    // A read sends the words before it and queues its own request.
    driver->ReadX(40);
    expected.emplace_back(40 | RX, 0);
    group(240);
    const ULONG addresses[6] = {2817, 2818, 2819, 2820, 2821, 2816};
    const ULONG words[6] = {1, 2, 3, 4, 5, 6};
    driver->WriteXWords(addresses, words, 6);
    for (int i = 0; i < 6; ++i)
        expected.emplace_back(addresses[i] | X, words[i]);
    ExpectError("YMem - Address out-of-range, 10000");
    driver->WriteY(0x10000, 99);
    // The refused word sent what was gathered: 253 words leave room for 3, so
    // the first mailbox burst does not fit, the second fits, and the third
    // holds an address beyond the core.
    write(253, true);
    for (int burst = 0; burst < 3; ++burst) {
        ULONG more[6] = {2817, 2818, 2819, 2820, 2821, 2816};
        if (burst == 2)
            more[3] = 0x10000;
        const ULONG data[6] = {n, n + 1, n + 2, n + 3, n + 4, n + 5};
        driver->WriteXWords(more, data, 6);
        for (int i = 0; i < 6; ++i)
            if (more[i] < 0x10000)
                expected.emplace_back(more[i] | X, data[i]);
        n += 6;
    }
    ExpectError("XMem - Address out-of-range, 10000");
    group(30);
    EXPECT_TRUE(Words(0).size() < expected.size()) << "the outer batch still holds words";
    driver->EndWordBatch();
    EXPECT_EQ(Words(0), expected);

    // Without a batch each word goes out at once.
    mSink.Clear();
    driver->WriteY(5, 6);
    EXPECT_EQ(Words(0), (std::vector<tWord>{{5 | Y, 6}}));
    // An unmatched end is ignored.
    driver->EndWordBatch();
    driver->WriteX(7, 8);
    EXPECT_EQ(Words(0), (std::vector<tWord>{{5 | Y, 6}, {7 | X, 8}}));
}

// A long block noted as a run, and a mailbox burst of prepared pairs, queued
// in one step must reach the core exactly as the same writes one by one:
// inside a batch with room, inside one too full to take them whole, with an
// address beyond the core (logged and skipped in its place) and outside any
// batch. A unit without a core sends nothing.
TEST_F(FXWordBatchTest, RunsAndPreparedPairsQueueAsTheirWritesOneByOne)
{
    MakeUnit(0);
    MakeUnit(1, false);
    AllowError("Mem - Address out-of-range, 10000");
    const struct {
        bool mBatched;
        int mBefore; // words gathered before the run
        bool mRefused;
    } cases[] = {{true, 0, false},  {true, 200, false}, {true, 180, false},
                 {true, 10, true},  {false, 0, false},  {false, 0, true}};
    const ULONG mailbox[6] = {2817, 2818, 2819, 2820, 2821, 2816};
    const ULONG data[6] = {11, 12, 13, 14, 15, 16};
    const int kRun = 74;
    int caseNumber = 0;
    for (const auto& c : cases) {
        cFXManagerDriver::sWordRun run;
        for (int i = 0; i < kRun; ++i) {
            const ULONG address = c.mRefused && i == 40 ? 0x10000 : 300 + ULONG(i * 7 % 97);
            if (i % 5 == 0)
                run.X(address, 0x1000 + ULONG(i));
            else
                run.Y(address, 0x1000 + ULONG(i));
        }
        auto write = [&](cFXManagerDriver* driver, bool asRun) {
            if (c.mBatched)
                driver->BeginWordBatch();
            for (int k = 0; k < c.mBefore; ++k)
                driver->WriteY(2000 + ULONG(k), ULONG(k));
            if (asRun) {
                driver->WriteRun(run);
            } else {
                for (int i = 0; i < run.mCount; ++i) {
                    if (run.mY[i])
                        driver->WriteY(run.mAddress[i], 0x1000 + ULONG(i));
                    else
                        driver->WriteX(run.mAddress[i], 0x1000 + ULONG(i));
                }
            }
            if (asRun) {
                sDSPCommandPair pairs[6];
                for (int i = 0; i < 6; ++i)
                    pairs[i] = {mailbox[i] | X, data[i]};
                driver->WriteXPairs(pairs, 6);
            } else {
                driver->WriteXWords(mailbox, data, 6);
            }
            driver->WriteX(9, 9);
            if (c.mBatched)
                driver->EndWordBatch();
        };
        const std::string where = "case " + std::to_string(caseNumber++);
        const std::string refused = "Mem - Address out-of-range, 10000";
        mSink.Clear();
        const int errorsBefore = ErrorCount(refused);
        write(mDrivers[0], false);
        const std::vector<tWord> oneByOne = Words(0);
        const int errorsOneByOne = ErrorCount(refused) - errorsBefore;
        ASSERT_EQ(oneByOne.size(), size_t(c.mBefore + kRun + 6 + 1 - (c.mRefused ? 1 : 0))) << where;
        EXPECT_EQ(errorsOneByOne, c.mRefused ? 1 : 0) << where;
        mSink.Clear();
        write(mDrivers[0], true);
        EXPECT_EQ(Words(0), oneByOne) << where;
        EXPECT_EQ(ErrorCount(refused) - errorsBefore, 2 * errorsOneByOne) << where;

        mSink.Clear();
        write(mDrivers[1], true);
        EXPECT_TRUE(Words(0).empty()) << where;
    }
}
