#include "Common/Qt/RecursiveLock.h"

void cRecursiveLock::WaitAndTake()
{
    std::unique_lock<std::mutex> sleep(mSleepLock);
    // Whoever takes the lock here leaves it marked waited-for, since other
    // sleepers may remain: its release then wakes the next.
    while (mState.exchange(kWaitedFor, std::memory_order_acquire) != kFree)
        mWake.wait_for(sleep, kWakeCheck);
}

void cRecursiveLock::WakeOne()
{
    // Taking the sleepers' lock waits for a waiter between its mark and its
    // sleep, so the notice below finds it asleep.
    { std::lock_guard<std::mutex> sleep(mSleepLock); }
    mWake.notify_one();
}
