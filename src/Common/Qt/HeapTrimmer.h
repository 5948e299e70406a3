#pragma once
// Hands the heap's free pages back to the system once the program has let a
// lot of memory go: after its start, and whenever a page is hidden and its
// drawing or pictures are released. The allocator keeps what is freed in the
// gaps between live blocks resident; after a walk through the pages that was
// tens of megabytes, more after each walk. A trim on request would run once
// per hidden widget: the requests of one pass of the event loop become one
// trim when the loop is next idle, and trims follow each other no more often
// than kMinGapMs, a later request waiting for the rest of the gap. A trim
// takes a few milliseconds. One instance, living on the thread that first
// the application runs on; requests from other threads are passed to it.
//
// While a start is under way a trim is held: it shrank the heaps the start's
// threads had just grown and stalled them for the trim's length, and the
// start asks for a trim of its own once it is done. A hold lasts until it is
// released or for kStartHoldMs at most, and a request made meanwhile is
// trimmed once it ends.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class cHeapTrimmer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMinGapMs = 500;
    static constexpr int kStartHoldMs = 10000;

    // The process's trimmer, made on the first call.
    static cHeapTrimmer* Instance();
    // Asks for a trim when the event loop is next idle; any thread.
    static void Request();
    // Holds trims while a start is under way, for kStartHoldMs at most; the
    // trimmer's thread only. Release ends the hold; releasing none is harmless.
    static void HoldForStart();
    static void ReleaseStartHold();

    // Trims now if one is asked for and the gap since the last has passed,
    // else waits for the rest of the gap. The timer calls it.
    void TrimIfDue();
    bool IsPending() const { return mPending; }
    bool IsHeld() const { return mHeld; }
    int TrimCount() const { return mTrims; }

    // For the tests: what a trim does (null: the heap's trim), and the
    // clock, in milliseconds, the gap is measured on (null: a steady one).
    void SetTrimFunction(std::function<void()> trim);
    void SetClock(std::function<qint64()> clock);

private:
    cHeapTrimmer();
    void Ask();
    void ArmForGap();
    qint64 Now() const;

    QTimer mTimer;
    QElapsedTimer mSteady;
    std::function<void()> mTrim;
    std::function<qint64()> mClock;
    bool mPending = false;
    bool mTrimmedOnce = false;
    bool mHeld = false;
    qint64 mHeldUntil = 0;
    qint64 mLastTrim = 0;
    int mTrims = 0;
};
