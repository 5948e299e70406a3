#include "QZNet/QT/ActionTickDriver.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <chrono>

cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : cNetObject("Action Tick Driver", 0, true, false), mParent(parent)
{
    mTickMessage.mConnectionId = LOCAL_CONNECTION;
    mTickMessage.mDestination = REGISTRY_HANDLE;
    mTickMessage.mSource = INVALID_HANDLE;
    mTickMessage.mMethod = M_REG_TICK;
    mTickMessage.SetLength(0);
    setObjectName("ActionTickThread");
    mOutstanding.store(1);
    SyscallSendMessage(mTickMessage);
}

cActionTickDriver::~cActionTickDriver()
{
    {
        std::lock_guard<std::mutex> guard(mSleepLock);
        mStopping.store(true);
    }
    mSleep.notify_all();
    wait();
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    // The tick thread runs above the dispatch thread so that ticks keep their pace.
    start(QThread::HighPriority);
}

void cActionTickDriver::run()
{
    using tClock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(kTickPeriodMs);
    auto next = tClock::now() + period;
    std::unique_lock<std::mutex> lock(mSleepLock);
    while (!mStopping.load()) {
        // Bounded by the period: a stop wakes it at once.
        if (mSleep.wait_until(lock, next, [this] { return mStopping.load(); }))
            break;
        lock.unlock();
        TimerHandler();
        lock.lock();
        // The ticks keep to their 20 ms from the start; ticks a late wake-up
        // missed are not made up at once, the next one waits its period.
        next += period;
        const auto now = tClock::now();
        if (next <= now)
            next = now + period;
    }
}

void cActionTickDriver::ActionTick()
{
    mOutstanding.fetch_sub(1);
}

void cActionTickDriver::TickMe()
{
    TimerHandler();
}

void cActionTickDriver::TimerHandler()
{
    if (mStopping.load())
        return;
    if (mParent)
        mParent->TickEvent();
    if (!SyscallGetStartTicks())
        return;
    const UWORD queued = static_cast<UWORD>(SyscallGetNumberOfMessagesInBuffer());
    if (mOutstanding.load() <= kMaxOutstandingTicks && queued < kQueuedMessageLimit) {
        mOutstanding.fetch_add(1);
        SyscallSendMessage(mTickMessage);
    }
}
