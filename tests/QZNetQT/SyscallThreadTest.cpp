#include "support/HeapRoom.h"
#include "support/QZTestFixture.h"

#include "Common/Qt/ThreadHeapReserve.h"

#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/ActionTickDriver.h"
#include "QZNet/QT/SyscallThread.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Counts deliveries and ticks; read from the test thread while the dispatch thread writes.
class cCounter : public cNetObject
{
public:
    cCounter(const char* name, bool scanned) : cNetObject(name, 1, scanned, false) {}
    ~cCounter() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod == 0x1000)
            mDelivered.fetch_add(1);
        else
            cNetObject::EntrypointMessage(message);
    }
    void ActionTick() override { mTicks.fetch_add(1); }
    std::atomic<int> mDelivered{0};
    std::atomic<int> mTicks{0};
};

class cParent : public cActionTickParent
{
public:
    void TickEvent() override { mEvents.fetch_add(1); }
    std::atomic<int> mEvents{0};
};

// Reads, on the dispatch thread, how much of that thread's heap is open past
// a block it allocates there.
class cHeapRoomProbe : public cNetObject
{
public:
    cHeapRoomProbe() : cNetObject("Heap Room Probe", 1, false, false) {}
    ~cHeapRoomProbe() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod != 0x1000) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        void* block = std::calloc(1, 64);
        mRoom.store(OpenHeapRoomAfter(block));
        std::free(block);
        mRead.store(true);
    }
    std::atomic<std::size_t> mRoom{0};
    std::atomic<bool> mRead{false};
};

template <typename Predicate> bool WaitFor(Predicate predicate, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Post(UWORD destination, UWORD method = 0x1000)
{
    cQZNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = destination;
    message.mMethod = method;
    SyscallSendMessage(message);
}

} // namespace

class SyscallThreadTest : public cQZNetTest
{
protected:
    bool CreateSystemBuilder() const override { return false; }
};

TEST_F(SyscallThreadTest, TheDispatchThreadDeliversEveryPostWithoutLosingAWakeUp)
{
    cCounter counter("Counter", false);
    {
        cSyscallThread thread;
        EXPECT_NE(gSyscallWaitCondition.load(), nullptr);
        thread.StartSyscall();
        thread.StartSyscall(); // a second start does nothing
        EXPECT_TRUE(thread.IsRunning());

        // Posts one at a time, some right after the thread found the queue empty.
        const int posts = 20000;
        for (int i = 0; i < posts; ++i) {
            Post(counter.GetHandle());
            if (i % 1000 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(WaitFor([&] { return counter.mDelivered.load() == posts; }, 10000))
            << "delivered " << counter.mDelivered.load();

        // Posts from several threads at once.
        std::vector<std::thread> posters;
        for (int t = 0; t < 4; ++t)
            posters.emplace_back([&] {
                for (int i = 0; i < 2500; ++i)
                    Post(counter.GetHandle());
            });
        for (std::thread& poster : posters)
            poster.join();
        EXPECT_TRUE(WaitFor([&] { return counter.mDelivered.load() == posts + 10000; }, 10000));
        thread.QuitSyscallAndWait();
        EXPECT_FALSE(thread.IsRunning());
    }
    EXPECT_EQ(gSyscallWaitCondition.load(), nullptr);
    gRegistryRouter->SetSyscallPollCanRun(true);
}

TEST_F(SyscallThreadTest, TheDispatchThreadOpensItsHeapBeforeItsFirstDelivery)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocator gives threads no heaps of their own to open";
#endif
    cHeapRoomProbe probe;
    {
        cSyscallThread thread;
        thread.StartSyscall();
        Post(probe.GetHandle());
        ASSERT_TRUE(WaitFor([&] { return probe.mRead.load(); }, 10000));
        thread.QuitSyscallAndWait();
    }
    gRegistryRouter->SetSyscallPollCanRun(true);
    // Opened a page at a time it would hold a few pages past the block.
    EXPECT_GE(probe.mRoom.load(), ThreadHeapReserve::kDispatchThreadBytes / 2);
}

TEST_F(SyscallThreadTest, APostWakesTheSleepingDispatchThreadAtOnce)
{
    // The idle wait has a 1 s bound; a post to a sleeping thread must not rely on
    // it. Each post is made as soon as the thread has flagged that it sleeps, so a
    // missed wake-up would hold the message for about a second.
    cCounter counter("Counter", false);
    {
        cSyscallThread thread;
        thread.StartSyscall();
        for (int i = 1; i <= 10; ++i) {
            ASSERT_TRUE(WaitFor([] { return gSyscallThreadSleeping.load(); }, 5000)) << "never slept";
            const auto posted = std::chrono::steady_clock::now();
            Post(counter.GetHandle());
            ASSERT_TRUE(WaitFor([&] { return counter.mDelivered.load() == i; }, 5000));
            const auto waitedMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - posted);
            EXPECT_LT(waitedMs.count(), 500) << "post " << i;
        }
        thread.QuitSyscallAndWait();
    }
    gRegistryRouter->SetSyscallPollCanRun(true);
}

TEST_F(SyscallThreadTest, PostsFromSeveralThreadsAtOnceWakeTheSleepingDispatchThreadAtOnce)
{
    // Only one of the posters that find the thread asleep wakes it; the others
    // see the flag cleared and count on that wake. Each round is let go as soon
    // as the thread has flagged that it sleeps, so a wake-up skipped by all of
    // them would hold the messages until the thread's 1 s bound.
    cCounter counter("Counter", false);
    {
        cSyscallThread thread;
        thread.StartSyscall();
        constexpr int kPosters = 3;
        for (int round = 1; round <= 10; ++round) {
            ASSERT_TRUE(WaitFor([] { return gSyscallThreadSleeping.load(); }, 5000)) << "never slept";
            std::atomic<bool> go{false};
            std::vector<std::thread> posters;
            for (int t = 0; t < kPosters; ++t)
                posters.emplace_back([&] {
                    while (!go.load())
                        std::this_thread::yield();
                    Post(counter.GetHandle());
                });
            const auto posted = std::chrono::steady_clock::now();
            go.store(true);
            for (std::thread& poster : posters)
                poster.join();
            ASSERT_TRUE(WaitFor([&] { return counter.mDelivered.load() == kPosters * round; }, 5000));
            const auto waitedMs =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - posted);
            EXPECT_LT(waitedMs.count(), 500) << "round " << round;
        }
        thread.QuitSyscallAndWait();
    }
    gRegistryRouter->SetSyscallPollCanRun(true);
}

TEST_F(SyscallThreadTest, TheTickDriverThrottlesItself)
{
    cParent parent;
    cActionTickDriver driver(&parent);
    cCounter counter("Counter", true);
    // The constructor posts the first tick at once.
    EXPECT_EQ(Queued(), 1);
    EXPECT_EQ(driver.GetOutstandingTicks(), 1);

    // Before ticks are enabled only the parent's tick event runs.
    driver.TickMe();
    EXPECT_EQ(parent.mEvents.load(), 1);
    EXPECT_EQ(Queued(), 1);

    SyscallSetStartTicks(true);
    driver.TickMe(); // one outstanding: one more may go
    EXPECT_EQ(driver.GetOutstandingTicks(), 2);
    driver.TickMe(); // two outstanding: none
    EXPECT_EQ(Queued(), 2);
    Pump();
    EXPECT_EQ(driver.GetOutstandingTicks(), 0);
    EXPECT_EQ(counter.mTicks.load(), 2);

    // No tick while 5,000 or more messages wait; one with 4,999.
    for (int i = 0; i < 5000; ++i)
        Post(counter.GetHandle());
    driver.TickMe();
    EXPECT_EQ(driver.GetOutstandingTicks(), 0);
    gRegistryRouter->SyscallPollSome(1);
    EXPECT_EQ(Queued(), 4999);
    driver.TickMe();
    EXPECT_EQ(driver.GetOutstandingTicks(), 1);
    EXPECT_EQ(Queued(), 5000);
    Pump();
    EXPECT_EQ(counter.mTicks.load(), 3);
    SyscallSetStartTicks(false);
}

TEST_F(SyscallThreadTest, RealThreadsTickAboutEvery20Ms)
{
    cParent parent;
    cCounter counter("Counter", true);
    {
        cSyscallThread thread;
        cActionTickDriver driver(&parent);
        SyscallSetStartTicks(true);
        thread.StartSyscall();
        driver.StartTimer();
        EXPECT_TRUE(WaitFor([&] { return counter.mTicks.load() >= 5; }, 5000));
        EXPECT_GE(parent.mEvents.load(), 4);
        EXPECT_LE(driver.GetOutstandingTicks(), 2);
        SyscallSetStartTicks(false);
        thread.QuitSyscallAndWait();
    }
    gRegistryRouter->SetSyscallPollCanRun(true);
}
