#pragma once
// Runs a piece of GUI work once the system builder has made the links queued
// before it: at once when the builder is idle, otherwise when a later look
// finds it idle, or, should it stay busy, after a bound (logged), so the GUI
// thread never blocks on it. The clock can be replaced for tests.
#include <QObject>

#include <functional>

class QTimer;

class cBuilderIdleWait : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBoundMs = 2000;
    static constexpr int kLookPeriodMs = 5;
    using tClock = std::function<qint64()>; // milliseconds, monotonic
    using tBusy = std::function<bool()>;

    cBuilderIdleWait(std::function<void()> work, QObject* parent);
    ~cBuilderIdleWait() override;

    // Asks for the work; a request while one waits joins it.
    void Request();
    bool IsWaiting() const { return mWaiting; }

    // Test seams: the clock and what tells the builder busy.
    void SetClock(tClock clock) { mClock = std::move(clock); }
    void SetBusyTest(tBusy busy) { mBusy = std::move(busy); }
    // Off, nothing but Look() goes on with a waiting request: no timer on real
    // time can look in between, so a test decides when the builder is seen.
    void SetTimedLooks(bool on);
    static bool BuilderBusy();
    // For what cannot be put off (a destructor): waits in 1 ms sleeps while the
    // builder is busy, at most `boundMs`; false, logged, when the bound ended it.
    static bool WaitUntilIdle(int boundMs = kBoundMs);

public slots:
    // One look at the builder: runs the work when it is idle or the bound has passed.
    void Look();

private:
    void Run();

    std::function<void()> mWork;
    tClock mClock;
    tBusy mBusy;
    QTimer* mTimer = nullptr;
    qint64 mStarted = 0;
    bool mWaiting = false;
    bool mTimedLooks = true;
};
