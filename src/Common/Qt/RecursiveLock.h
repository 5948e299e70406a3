#pragma once
// A recursive lock for sections that one thread enters at a high rate, one
// after another, and another thread only now and then. The thread holding it
// and its depth are kept beside the lock word, so that re-entry is a compare,
// a free lock is taken with one compare-exchange and given back with one
// exchange, all inline: a recursive pthread mutex pays two calls and its type
// dispatch on every hold, more than the sections it guards. While the process
// has one thread, as the C library's own mutex does, the word is taken and
// given back with plain stores: a locked instruction costs more than such a
// section, and no other thread exists to see the word (the library clears its
// flag before a second thread starts, and never sets it again). A thread that
// finds it held does not spin: it sleeps until the holder lets go, in sleeps
// of at most kWakeCheck after each of which it looks again, so that a wake-up
// it missed would cost it that long and never leave it waiting for good.
#include <sys/single_threaded.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class cRecursiveLock
{
public:
    static constexpr std::chrono::milliseconds kWakeCheck{5};

    cRecursiveLock() = default;

    void lock()
    {
        const std::thread::id self = std::this_thread::get_id();
        if (mOwner.load(std::memory_order_relaxed) == self) {
            ++mDepth;
            return;
        }
        if (__libc_single_threaded && mState.load(std::memory_order_relaxed) == kFree) {
            mState.store(kHeld, std::memory_order_relaxed);
        } else {
            int state = kFree;
            if (!mState.compare_exchange_strong(state, kHeld, std::memory_order_acquire, std::memory_order_relaxed))
                WaitAndTake();
        }
        Own(self);
    }

    bool try_lock()
    {
        const std::thread::id self = std::this_thread::get_id();
        if (mOwner.load(std::memory_order_relaxed) == self) {
            ++mDepth;
            return true;
        }
        int state = kFree;
        if (!mState.compare_exchange_strong(state, kHeld, std::memory_order_acquire, std::memory_order_relaxed))
            return false;
        Own(self);
        return true;
    }

    void unlock()
    {
        if (--mDepth != 0)
            return;
        mOwner.store(std::thread::id(), std::memory_order_relaxed);
        if (__libc_single_threaded)
            mState.store(kFree, std::memory_order_release); // nobody to wait for it
        else if (mState.exchange(kFree, std::memory_order_release) == kWaitedFor)
            WakeOne();
    }

    // True on the thread that holds the lock.
    bool HeldByThisThread() const { return mOwner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    friend class cRecursiveLockTest;

    // kWaitedFor: held, and a thread may be sleeping on it: its release wakes one.
    enum : int { kFree = 0, kHeld = 1, kWaitedFor = 2 };

    // The owner is stored after the lock word is taken and cleared before it is
    // given back, so only the holding thread ever finds its own id here.
    void Own(std::thread::id self)
    {
        mOwner.store(self, std::memory_order_relaxed);
        mDepth = 1;
    }
    void WaitAndTake();
    void WakeOne();

    std::atomic<int> mState{kFree};
    std::atomic<std::thread::id> mOwner{};
    int mDepth = 0; // touched only by the holder
    // The sleepers' side: a waiter marks the word waited-for and goes to sleep
    // under mSleepLock, so the release that reads the mark cannot wake before it sleeps.
    std::mutex mSleepLock;
    std::condition_variable mWake;

    cRecursiveLock(const cRecursiveLock&) = delete;
    cRecursiveLock& operator=(const cRecursiveLock&) = delete;
};
