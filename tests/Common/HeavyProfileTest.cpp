/*
 * Checks a profiler at three levels: the text form of a duration, the shared instance, and a
 * single entry that gathers timings. The entry tests hand End a time computed from the start the
 * entry recorded, so durations are exact and no test has to sleep. An entry tracks its starts per
 * thread, which is why one test brings in a second thread. The tests that use the shared instance
 * delete it before they end, so none is left over for the next test.
 */
#include "support/QZTestFixture.h"

#include "Common/Qt/HeavyProfile.h"

#include <QDateTime>
#include <QThread>

#include <atomic>
#include <limits>
#include <thread>

class HeavyProfileTest : public cTraceTest {};

TEST_F(HeavyProfileTest, ConvertLongTimeToString)
{
    struct sCase {
        long mMilliseconds;
        const char* mText;
    };
    // Units that come to zero are left out, except milliseconds, which are printed even when zero:
    // 604800000 gives weeks and "0ms" with nothing between. Unit names stay plural for a count of
    // one. The largest case, 1483506007, still fits a 32-bit long.
    const sCase cases[] = {
        {90061001L, "1days 1hours 1min 1sec 1ms"},
        {999L, "999ms"},
        {0L, "0ms"},
        {604800000L, "1weeks 0ms"},
        {1000L, "1sec 0ms"},
        {60000L + 59999L, "1min 59sec 999ms"},
        {2L * 604800000L + 3L * 86400000L + 4L * 3600000L + 5L * 60000L + 6L * 1000L + 7L,
         "2weeks 3days 4hours 5min 6sec 7ms"},
        {3600000L + 5L, "1hours 5ms"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(ConvertLongTimeToString(c.mMilliseconds).toStdString(), c.mText) << c.mMilliseconds;
}

TEST_F(HeavyProfileTest, SingletonIsCreatedOnceAndCanBeDeleted)
{
    cHeavyProfile* first = cHeavyProfile::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cHeavyProfile::Instance(), first);

    // Many threads asking at once all get the same one.
    cHeavyProfile::DeleteInstance();
    // The instance was deleted just above, so these threads compete to create it rather than find
    // it ready.
    std::atomic<cHeavyProfile*> seen[8];
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = cHeavyProfile::Instance(); });
    for (auto& thread : threads)
        thread.join();
    for (auto& slot : seen)
        EXPECT_EQ(slot.load(), seen[0].load());
    cHeavyProfile::DeleteInstance();
    cHeavyProfile::DeleteInstance(); // deleting none is harmless
}

TEST_F(HeavyProfileTest, FrontOperationsAreSwitchedOff)
{
    cHeavyProfile* profile = cHeavyProfile::Instance();
    profile->Start("Section");
    profile->End("Section");
    profile->Print("Section");
    profile->Reset("Section");
    profile->RegisterCurrentThread("Main");
    profile->RegisterThread(QThread::currentThread(), "Main");
    // The registrations above had no effect: the thread stays unknown and its description empty.
    EXPECT_FALSE(profile->IsThreadRegistered(QThread::currentThread()));
    EXPECT_FALSE(profile->IsCurrentThreadRegistered());
    EXPECT_TRUE(profile->GetThreadDescription(QThread::currentThread()).isEmpty());
    EXPECT_TRUE(profile->GetCurrentThreadDescription().isEmpty());
    cHeavyProfile::DeleteInstance();
}

TEST_F(HeavyProfileTest, EntryKeepsDurationStatistics)
{
    cHeavyProfile::cHeavyProfileEntry entry;
    // The shortest starts at the largest value so that the first duration measured replaces it.
    EXPECT_EQ(entry.GetShortest(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(entry.GetLongest(), 0);
    EXPECT_EQ(entry.GetTotal(), 0);

    QThread* self = QThread::currentThread();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // Start returns true when no other thread is inside the entry.
    EXPECT_TRUE(entry.Start());
    const qint64 started = entry.GetStartTimeOfThread(self);
    EXPECT_GE(started, before);
    EXPECT_LE(started, QDateTime::currentMSecsSinceEpoch());
    EXPECT_EQ(entry.GetThreadsInsideCount(), 1);
    entry.End(long(started + 40));
    EXPECT_EQ(entry.GetThreadsInsideCount(), 0);
    // -1 stands for a thread that is not inside.
    EXPECT_EQ(entry.GetStartTimeOfThread(self), -1);

    EXPECT_TRUE(entry.Start());
    entry.End(long(entry.GetStartTimeOfThread(self) + 10));
    EXPECT_TRUE(entry.Start());
    entry.End(long(entry.GetStartTimeOfThread(self) + 25));

    // The durations were 40, 10 and 25, so the total is 75. Starts count completed pairs too,
    // unlike the threads inside.
    EXPECT_EQ(entry.GetStarts(), 3);
    EXPECT_EQ(entry.GetStartsOfThread(self), 3);
    EXPECT_EQ(entry.GetOverlappingStarts(), 0);
    EXPECT_EQ(entry.GetShortest(), 10);
    EXPECT_EQ(entry.GetLongest(), 40);
    EXPECT_EQ(entry.GetTotal(), 75);
    entry.Print();
}

TEST_F(HeavyProfileTest, EndWithoutStartLogsAndChangesNothing)
{
    cHeavyProfile::cHeavyProfileEntry entry;
    ExpectError("End called before start");
    entry.End(long(QDateTime::currentMSecsSinceEpoch()));
    EXPECT_EQ(ErrorCount("End called before start"), 1);
    EXPECT_EQ(entry.GetTotal(), 0);
    EXPECT_EQ(entry.GetLongest(), 0);
    EXPECT_EQ(entry.GetShortest(), std::numeric_limits<qint64>::max());

    // A second End after a completed pair is also refused.
    entry.Start();
    entry.End(long(entry.GetStartTimeOfThread(QThread::currentThread()) + 5));
    entry.End(long(QDateTime::currentMSecsSinceEpoch() + 100));
    // The count runs on from the first refusal. The total stays 5: had the second End been
    // measured from the old start, it would have added 100 or more.
    EXPECT_EQ(ErrorCount("End called before start"), 2);
    EXPECT_EQ(entry.GetTotal(), 5);
}

TEST_F(HeavyProfileTest, TwoThreadsInsideCountOneOverlapAndEachEndsItsOwn)
{
    cHeavyProfile::cHeavyProfileEntry entry;
    ASSERT_TRUE(entry.Start());
    QThread* self = QThread::currentThread();
    const qint64 mainStart = entry.GetStartTimeOfThread(self);

    // Starts as true so that the check below passes only if Start really returned false on the
    // other thread.
    bool otherAlone = true;
    qint64 otherStart = -1;
    QThread* otherThread = nullptr;
    std::thread other([&] {
        // Qt gives a thread it did not start a QThread object of its own, so the entry can tell
        // the two apart.
        otherThread = QThread::currentThread();
        otherAlone = entry.Start();
        otherStart = entry.GetStartTimeOfThread(otherThread);
        entry.End(long(otherStart + 7));
    });
    // The join makes the plain variables written by the other thread readable here.
    other.join();

    EXPECT_FALSE(otherAlone);
    EXPECT_EQ(entry.GetOverlappingStarts(), 1);
    EXPECT_EQ(entry.GetStarts(), 2);
    EXPECT_EQ(entry.GetStartsOfThread(self), 1);
    // The other thread's End removed only itself.
    EXPECT_EQ(entry.GetThreadsInsideCount(), 1);
    EXPECT_EQ(entry.GetStartTimeOfThread(self), mainStart);
    entry.End(long(mainStart + 30));
    EXPECT_EQ(entry.GetThreadsInsideCount(), 0);
    EXPECT_EQ(entry.GetShortest(), 7);
    EXPECT_EQ(entry.GetLongest(), 30);
    // Time spent inside together counts for both threads: 7 + 30.
    EXPECT_EQ(entry.GetTotal(), 37);

    // Alone again: not an overlap.
    EXPECT_TRUE(entry.Start());
    EXPECT_EQ(entry.GetOverlappingStarts(), 1);
    entry.End(long(entry.GetStartTimeOfThread(self)));
    // Ending at the very start time is a valid duration of zero and becomes the new shortest.
    EXPECT_EQ(entry.GetShortest(), 0);
}
