/*
 * Puts off a piece of work while the system builder is busy, without blocking the calling thread.
 * Request either runs the work at once or notes the start time and starts the timer, whose ticks
 * call Look until the builder is idle or the bound has passed. WaitUntilIdle is the blocking
 * counterpart and shares just the busy test.
 */
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <chrono>

cBuilderIdleWait::cBuilderIdleWait(std::function<void()> work, QObject* parent)
    : QObject(parent), mWork(std::move(work)), mClock([] {
          return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count());
      }),
      mBusy(&cBuilderIdleWait::BuilderBusy)
{
    mTimer = new QTimer(this);
    mTimer->setInterval(kLookPeriodMs);
    connect(mTimer, &QTimer::timeout, this, &cBuilderIdleWait::Look);
}

cBuilderIdleWait::~cBuilderIdleWait() = default;

bool cBuilderIdleWait::BuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder;
    return builder && builder->IsBusy();
}

bool cBuilderIdleWait::WaitUntilIdle(int boundMs)
{
    QElapsedTimer waited;
    waited.start();
    // The busy test comes before the time test, so an idle builder gives true even with a bound of
    // 0.
    while (BuilderBusy()) {
        if (waited.elapsed() >= boundMs) {
            QZ_ERROR("System builder still busy after %d ms: going on without its links", boundMs);
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

void cBuilderIdleWait::Request()
{
    if (mWaiting)
        return;
    if (!mBusy()) {
        Run();
        return;
    }
    mWaiting = true;
    mStarted = mClock();
    if (mTimedLooks)
        mTimer->start();
}

void cBuilderIdleWait::SetTimedLooks(bool on)
{
    mTimedLooks = on;
    if (!on)
        mTimer->stop();
    else if (mWaiting)
        mTimer->start();
}

void cBuilderIdleWait::Look()
{
    if (!mWaiting)
        return;
    if (mBusy()) {
        if (mClock() - mStarted < kBoundMs)
            return;
        QZ_ERROR("System builder still busy after %d ms: going on without its links", kBoundMs);
    }
    // The waiting state is cleared before the work runs, so work that calls Request again starts a
    // new wait instead of joining this finished one.
    mTimer->stop();
    mWaiting = false;
    Run();
}

void cBuilderIdleWait::Run()
{
    if (mWork)
        mWork();
}
