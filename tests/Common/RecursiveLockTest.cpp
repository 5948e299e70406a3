// The recursive lock: its thread re-enters it and holds others off until the
// last release, contending threads never overlap inside it, a waiter sleeps
// until the release wakes it, and one whose wake-up is lost still takes it
// after its bounded sleep.
#include "support/QZTestFixture.h"

#include "Common/Qt/RecursiveLock.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

class cRecursiveLockTest : public cTraceTest
{
protected:
    static constexpr std::chrono::seconds kBound{10};

    // Runs work on a thread of its own; the future is ready when it returns.
    static std::future<void> Run(std::function<void()> work)
    {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> ready = done->get_future();
        std::thread([work, done] {
            work();
            done->set_value();
        }).detach();
        return ready;
    }

    static bool Finished(std::future<void>& ready)
    {
        return ready.wait_for(kBound) == std::future_status::ready;
    }

    // Waits until a thread has marked the lock waited-for and gone to sleep on it.
    static bool WaiterAsleep(cRecursiveLock& lock)
    {
        const auto end = std::chrono::steady_clock::now() + kBound;
        while (lock.mState.load() != cRecursiveLock::kWaitedFor) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::yield();
        }
        // The waiter marks the word and sleeps under this lock: once it is ours,
        // the waiter sleeps.
        std::lock_guard<std::mutex> sleeping(lock.mSleepLock);
        return true;
    }

    // The holder's last release with the sleeper's wake-up lost.
    static void ReleaseWithoutWaking(cRecursiveLock& lock)
    {
        ASSERT_EQ(lock.mDepth, 1);
        lock.mDepth = 0;
        lock.mOwner.store(std::thread::id());
        lock.mState.store(cRecursiveLock::kFree);
    }

    // A thread that takes the lock, notes it and gives it back.
    static std::future<void> StartWaiter(std::shared_ptr<cRecursiveLock> lock, std::shared_ptr<std::atomic<bool>> took)
    {
        return Run([lock, took] {
            lock->lock();
            took->store(true);
            lock->unlock();
        });
    }

    static bool TryOnAnotherThread(cRecursiveLock& lock)
    {
        bool taken = false;
        std::future<void> ready = Run([&lock, &taken] {
            taken = lock.try_lock();
            if (taken)
                lock.unlock();
        });
        EXPECT_TRUE(Finished(ready));
        return taken;
    }
};

TEST_F(cRecursiveLockTest, ItsThreadReentersAndOthersAreHeldOffUntilTheLastRelease)
{
    cRecursiveLock lock;
    EXPECT_FALSE(lock.HeldByThisThread());
    lock.lock();
    lock.lock();
    EXPECT_TRUE(lock.try_lock());
    EXPECT_TRUE(lock.HeldByThisThread());
    EXPECT_FALSE(TryOnAnotherThread(lock));
    lock.unlock();
    lock.unlock();
    EXPECT_TRUE(lock.HeldByThisThread());
    EXPECT_FALSE(TryOnAnotherThread(lock));
    lock.unlock();
    EXPECT_FALSE(lock.HeldByThisThread());
    EXPECT_TRUE(TryOnAnotherThread(lock));
    // Taken and given back by the other thread: free here again.
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST_F(cRecursiveLockTest, ContendingThreadsNeverOverlapInsideAndLoseNoUpdate)
{
    constexpr int kRounds = 20000;
    auto lock = std::make_shared<cRecursiveLock>();
    auto inside = std::make_shared<std::atomic<int>>(0);
    auto overlaps = std::make_shared<std::atomic<int>>(0);
    auto count = std::make_shared<long>(0); // only under the lock
    auto work = [lock, inside, overlaps, count] {
        for (int i = 0; i < kRounds; ++i) {
            std::lock_guard<cRecursiveLock> outer(*lock);
            std::lock_guard<cRecursiveLock> inner(*lock);
            if (inside->fetch_add(1) != 0)
                overlaps->fetch_add(1);
            ++*count;
            inside->fetch_sub(1);
        }
    };
    std::future<void> first = Run(work);
    std::future<void> second = Run(work);
    ASSERT_TRUE(Finished(first));
    ASSERT_TRUE(Finished(second));
    EXPECT_EQ(overlaps->load(), 0);
    std::lock_guard<cRecursiveLock> guard(*lock);
    EXPECT_EQ(*count, 2L * kRounds);
}

TEST_F(cRecursiveLockTest, AWaiterSleepsUntilTheReleaseWakesIt)
{
    auto lock = std::make_shared<cRecursiveLock>();
    auto took = std::make_shared<std::atomic<bool>>(false);
    lock->lock();
    std::future<void> waiter = StartWaiter(lock, took);
    ASSERT_TRUE(WaiterAsleep(*lock));
    EXPECT_FALSE(took->load());
    lock->unlock();
    ASSERT_TRUE(Finished(waiter));
    EXPECT_TRUE(took->load());
    EXPECT_TRUE(lock->try_lock());
    lock->unlock();
}

TEST_F(cRecursiveLockTest, AWaiterWhoseWakeUpIsLostTakesTheLockAfterItsBoundedSleep)
{
    auto lock = std::make_shared<cRecursiveLock>();
    auto took = std::make_shared<std::atomic<bool>>(false);
    lock->lock();
    std::future<void> waiter = StartWaiter(lock, took);
    ASSERT_TRUE(WaiterAsleep(*lock));
    ReleaseWithoutWaking(*lock);
    // Nobody wakes it: it looks again after at most kWakeCheck.
    ASSERT_TRUE(Finished(waiter));
    EXPECT_TRUE(took->load());
}
