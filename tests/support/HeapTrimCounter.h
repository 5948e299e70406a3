#pragma once
// Counts the process's heap trims instead of doing them, on a clock the test
// moves by hand, for as long as it lives. A trim asked for before it was made
// runs (uncounted) first, and the clock starts past any gap.
#include "Common/Qt/HeapTrimmer.h"

#include <QThread>

class cHeapTrimCounter
{
public:
    cHeapTrimCounter()
    {
        cHeapTrimmer* trimmer = cHeapTrimmer::Instance();
        trimmer->SetClock([this] { return mNow; });
        trimmer->TrimIfDue();
        trimmer->SetTrimFunction([this] {
            ++mTrims;
            mThread = QThread::currentThread();
        });
    }
    ~cHeapTrimCounter()
    {
        cHeapTrimmer::Instance()->SetTrimFunction(nullptr);
        cHeapTrimmer::Instance()->SetClock(nullptr);
    }
    cHeapTrimCounter(const cHeapTrimCounter&) = delete;
    cHeapTrimCounter& operator=(const cHeapTrimCounter&) = delete;

    // Moves the clock past the gap since the last trim.
    void PastTheGap() { mNow += cHeapTrimmer::kMinGapMs; }

    qint64 mNow = 1000000;
    int mTrims = 0;
    QThread* mThread = nullptr;
};
