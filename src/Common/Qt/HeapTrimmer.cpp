#include "Common/Qt/HeapTrimmer.h"

#include <QCoreApplication>
#include <QThread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapTrimmerLocal {

void TrimHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace HeapTrimmerLocal

using namespace HeapTrimmerLocal;

cHeapTrimmer::cHeapTrimmer() : mTimer(this), mTrim(&TrimHeap)
{
    mSteady.start();
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &cHeapTrimmer::TrimIfDue);
}

cHeapTrimmer* cHeapTrimmer::Instance()
{
    // Made once and never deleted: a request may come while the program
    // ends, and the trimmer holds nothing but its timer.
    // It lives on the application's thread whichever thread asks first.
    static cHeapTrimmer* const instance = [] {
        auto* made = new cHeapTrimmer();
        if (QCoreApplication* app = QCoreApplication::instance())
            made->moveToThread(app->thread());
        return made;
    }();
    return instance;
}

void cHeapTrimmer::Request()
{
    cHeapTrimmer* trimmer = Instance();
    if (QThread::currentThread() == trimmer->thread())
        trimmer->Ask();
    else
        QMetaObject::invokeMethod(trimmer, [trimmer] { trimmer->Ask(); }, Qt::QueuedConnection);
}

void cHeapTrimmer::HoldForStart()
{
    cHeapTrimmer* trimmer = Instance();
    trimmer->mHeld = true;
    trimmer->mHeldUntil = trimmer->Now() + kStartHoldMs;
    // A trim already due waits for the hold's end.
    if (trimmer->mPending)
        trimmer->mTimer.start(kStartHoldMs);
}

void cHeapTrimmer::ReleaseStartHold()
{
    cHeapTrimmer* trimmer = Instance();
    if (!trimmer->mHeld)
        return;
    trimmer->mHeld = false;
    if (trimmer->mPending)
        trimmer->ArmForGap();
}

void cHeapTrimmer::Ask()
{
    if (mPending)
        return;
    mPending = true;
    if (mHeld)
        mTimer.start(int(qMax<qint64>(0, mHeldUntil - Now())));
    else
        ArmForGap();
}

void cHeapTrimmer::ArmForGap()
{
    const qint64 waited = Now() - mLastTrim;
    mTimer.start(!mTrimmedOnce || waited >= kMinGapMs ? 0 : int(kMinGapMs - waited));
}

void cHeapTrimmer::TrimIfDue()
{
    if (!mPending)
        return;
    const qint64 now = Now();
    if (mHeld && now < mHeldUntil) {
        mTimer.start(int(mHeldUntil - now));
        return;
    }
    mHeld = false;
    if (mTrimmedOnce && now - mLastTrim < kMinGapMs) {
        mTimer.start(int(kMinGapMs - (now - mLastTrim)));
        return;
    }
    mTimer.stop();
    mPending = false;
    mTrim();
    mTrimmedOnce = true;
    mLastTrim = now;
    ++mTrims;
}

void cHeapTrimmer::SetTrimFunction(std::function<void()> trim) { mTrim = trim ? std::move(trim) : &TrimHeap; }

void cHeapTrimmer::SetClock(std::function<qint64()> clock)
{
    // A new clock has no last trim and no hold on it.
    mClock = std::move(clock);
    mTrimmedOnce = false;
    mHeld = false;
}

qint64 cHeapTrimmer::Now() const { return mClock ? mClock() : mSteady.elapsed(); }
