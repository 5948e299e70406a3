// The heap's trims: the requests of one pass of the event loop become one
// trim once the loop is idle, trims keep their gap, a request from another
// thread is trimmed on the trimmer's, a start's hold keeps trims back until
// it is released or lapses, and a trim hands freed memory back.
#include "support/HeapTrimCounter.h"
#include "support/QZTestFixture.h"

#include "Common/Qt/HeapTrimmer.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

class HeapTrimmerTest : public ::testing::Test
{
protected:
    static void Idle()
    {
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
    }

    cHeapTrimmer* const mTrimmer = cHeapTrimmer::Instance();
    cHeapTrimCounter mCounter;
    qint64& mNow = mCounter.mNow;
    int& mTrims = mCounter.mTrims;
};

TEST_F(HeapTrimmerTest, RequestsOfOnePassBecomeOneTrimOnceTheLoopIsIdle)
{
    for (int request = 0; request < 20; ++request)
        cHeapTrimmer::Request();
    EXPECT_TRUE(mTrimmer->IsPending());
    EXPECT_EQ(mTrims, 0) << "a request trimmed at once instead of when the loop is idle";
    Idle();
    EXPECT_EQ(mTrims, 1);
    EXPECT_FALSE(mTrimmer->IsPending());
    // Nothing asked, nothing trimmed.
    mNow += cHeapTrimmer::kMinGapMs;
    Idle();
    mTrimmer->TrimIfDue();
    EXPECT_EQ(mTrims, 1);
}

TEST_F(HeapTrimmerTest, ATrimWaitsForTheGapSinceTheLast)
{
    cHeapTrimmer::Request();
    Idle();
    ASSERT_EQ(mTrims, 1);
    // Asked again at once, at the gap's middle and just before its end.
    mNow += 1;
    cHeapTrimmer::Request();
    Idle();
    EXPECT_EQ(mTrims, 1) << "two trims closer than the gap";
    EXPECT_TRUE(mTrimmer->IsPending()) << "a request within the gap was lost";
    for (const qint64 step : {qint64(cHeapTrimmer::kMinGapMs / 2), qint64(cHeapTrimmer::kMinGapMs / 2 - 2)}) {
        mNow += step;
        mTrimmer->TrimIfDue();
        EXPECT_EQ(mTrims, 1) << "at " << step;
    }
    mNow += 1;
    mTrimmer->TrimIfDue();
    EXPECT_EQ(mTrims, 2);
    EXPECT_FALSE(mTrimmer->IsPending());
    // Past the gap a request trims at the next idle pass again.
    mNow += cHeapTrimmer::kMinGapMs;
    cHeapTrimmer::Request();
    Idle();
    EXPECT_EQ(mTrims, 3);
}

TEST_F(HeapTrimmerTest, ARequestFromAnotherThreadIsTrimmedOnTheTrimmersThread)
{
    std::unique_ptr<QThread> worker(QThread::create([] { cHeapTrimmer::Request(); }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    EXPECT_EQ(mTrims, 0);
    Idle();
    EXPECT_EQ(mTrims, 1);
    EXPECT_EQ(mCounter.mThread, QCoreApplication::instance()->thread());
}

TEST_F(HeapTrimmerTest, AStartHoldsTrimsUntilReleased)
{
    // One asked before the hold and one during it: one trim, at the release.
    cHeapTrimmer::Request();
    cHeapTrimmer::HoldForStart();
    EXPECT_TRUE(mTrimmer->IsHeld());
    Idle();
    cHeapTrimmer::Request();
    mNow += cHeapTrimmer::kMinGapMs;
    Idle();
    mTrimmer->TrimIfDue();
    EXPECT_EQ(mTrims, 0) << "trimmed while a start was under way";
    EXPECT_TRUE(mTrimmer->IsPending());
    cHeapTrimmer::ReleaseStartHold();
    EXPECT_FALSE(mTrimmer->IsHeld());
    Idle();
    EXPECT_EQ(mTrims, 1);
    EXPECT_FALSE(mTrimmer->IsPending());
    // Released with nothing asked: nothing trimmed; a second release is harmless.
    cHeapTrimmer::HoldForStart();
    cHeapTrimmer::ReleaseStartHold();
    cHeapTrimmer::ReleaseStartHold();
    mNow += cHeapTrimmer::kMinGapMs;
    Idle();
    EXPECT_EQ(mTrims, 1);
    // Released within the gap since the last trim, the trim still keeps it.
    mNow += cHeapTrimmer::kMinGapMs;
    cHeapTrimmer::Request();
    Idle();
    ASSERT_EQ(mTrims, 2);
    cHeapTrimmer::HoldForStart();
    cHeapTrimmer::Request();
    mNow += 1;
    cHeapTrimmer::ReleaseStartHold();
    Idle();
    EXPECT_EQ(mTrims, 2) << "the release broke the gap";
    mNow += cHeapTrimmer::kMinGapMs;
    mTrimmer->TrimIfDue();
    EXPECT_EQ(mTrims, 3);
}

TEST_F(HeapTrimmerTest, AStartsHoldLapsesAtItsBound)
{
    const qint64 held = mNow;
    cHeapTrimmer::HoldForStart();
    cHeapTrimmer::Request();
    for (const qint64 at : {qint64(0), qint64(cHeapTrimmer::kStartHoldMs / 2), qint64(cHeapTrimmer::kStartHoldMs - 1)}) {
        mNow = held + at;
        mTrimmer->TrimIfDue();
        EXPECT_EQ(mTrims, 0) << "at " << at;
    }
    mNow = held + cHeapTrimmer::kStartHoldMs;
    mTrimmer->TrimIfDue();
    EXPECT_EQ(mTrims, 1) << "a hold never released kept the heap untrimmed";
    EXPECT_FALSE(mTrimmer->IsHeld());
    EXPECT_FALSE(mTrimmer->IsPending());
    // A trim asked after the lapse is not held.
    mNow += cHeapTrimmer::kMinGapMs;
    cHeapTrimmer::Request();
    Idle();
    EXPECT_EQ(mTrims, 2);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
qint64 ResidentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Small blocks freed below one still held stay resident in the heap until a
// trim hands their pages back.
TEST_F(HeapTrimmerTest, TheHeapsTrimHandsFreedBlocksBack)
{
    mTrimmer->SetTrimFunction(nullptr);
    constexpr size_t kBlocks = 64 * 1024;
    constexpr size_t kBlockBytes = 1024;
    std::vector<char*> blocks(kBlocks);
    for (char*& block : blocks) {
        block = new char[kBlockBytes];
        std::fill(block, block + kBlockBytes, char(1));
    }
    // The last one keeps the heap's top from shrinking on its own.
    for (size_t i = 0; i + 1 < kBlocks; ++i)
        delete[] blocks[i];
    const qint64 freed = ResidentBytes();
    cHeapTrimmer::Request();
    Idle();
    const qint64 trimmed = ResidentBytes();
    delete[] blocks.back();
    ASSERT_GT(freed, 0);
    EXPECT_LT(trimmed, freed - qint64(kBlocks * kBlockBytes / 2)) << "resident bytes before " << freed;
}
#endif

} // namespace
