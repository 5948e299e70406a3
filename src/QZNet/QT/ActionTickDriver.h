#pragma once
// The tick thread: every 20 ms it calls the application's tick event and, while
// ticks are enabled, posts a registry tick unless one is already pending or the
// queue is long.
#include "QZNet/Core/NetObject.h"

#include <QObject>
#include <QThread>

#include <atomic>

class cActionTickParent
{
public:
    virtual ~cActionTickParent() = default;
    virtual void TickEvent() = 0;
};

class cActionTickDriver;

class cActionTickObject : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickPeriodMs = 20;
    explicit cActionTickObject(cActionTickDriver* driver);
    ~cActionTickObject() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    cActionTickDriver* mDriver;
    int mTimerId;
};

class cActionTickDriver : public QThread, public cNetObject
{
    Q_OBJECT
public:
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
};
