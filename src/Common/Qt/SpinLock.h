#pragma once
// A lock for critical sections of a few dozen instructions that several threads
// enter at a high rate. A waiter spins briefly, then yields the processor on
// every further try, so it never burns a core while the holder is descheduled
// and never pays for a sleep and a wake-up when the holder is about to leave.
#include <atomic>
#include <thread>

class cSpinLock
{
public:
    void lock()
    {
        for (int spins = 0;; ++spins) {
            if (!mLocked.exchange(true, std::memory_order_acquire))
                return;
            while (mLocked.load(std::memory_order_relaxed)) {
                if (spins < kSpinsBeforeYield) {
                    ++spins;
                    Relax();
                } else {
                    std::this_thread::yield();
                }
            }
        }
    }
    bool try_lock() { return !mLocked.exchange(true, std::memory_order_acquire); }
    void unlock() { mLocked.store(false, std::memory_order_release); }

private:
    static void Relax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        __asm__ __volatile__("yield");
#endif
    }

    static constexpr int kSpinsBeforeYield = 64;
    std::atomic<bool> mLocked{false};
};
