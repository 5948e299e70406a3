#pragma once
// The tick thread: every 20 ms it calls the application's tick event and, while
// ticks are enabled, posts a registry tick unless one is already pending or the
// queue is long. It only ever sleeps until its next tick: a plain timed wait,
// not an event loop, which costs a wake-up of the event dispatcher's polls and
// timer lists on every tick, at rest as busy.
#include "QZNet/Core/NetObject.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class cActionTickParent
{
public:
    virtual ~cActionTickParent() = default;
    virtual void TickEvent() = 0;
};

class cActionTickDriver : public QThread, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int kTickPeriodMs = 20;
    static constexpr int kMaxOutstandingTicks = 1;
    static constexpr int kQueuedMessageLimit = 5000;

    explicit cActionTickDriver(cActionTickParent* parent);
    ~cActionTickDriver() override;

    void StartTimer();
    void ActionTick() override;
    void TickMe();
    void TimerHandler();

    int GetOutstandingTicks() const { return mOutstanding.load(); }

protected:
    void run() override;

private:
    cQZNetMessage mTickMessage;
    cActionTickParent* mParent;
    std::atomic<int> mOutstanding{0};
    std::atomic<bool> mStopping{false};
    // The thread's sleep until its next tick, cut short when it is stopped.
    std::mutex mSleepLock;
    std::condition_variable mSleep;
};
