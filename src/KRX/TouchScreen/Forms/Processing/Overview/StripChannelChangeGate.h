#pragma once
// Paces the channel changes of a Bank page strip. A change relinks the strip
// at once; the next change must not queue its link commands on top of the
// previous ones, so it waits until the system builder reports idle, or until
// a bound has passed (logged), without ever blocking the GUI thread. Changes
// that arrive while waiting collapse into the last one.
#include <QObject>

#include <functional>

class cChannel;
class QTimer;

class cStripChannelChangeGate : public QObject
{
    Q_OBJECT
public:
    // Applies a channel; false when it was the one already shown.
    using tApply = std::function<bool(cChannel*)>;
    using tClock = std::function<qint64()>;
    static constexpr qint64 kBuilderWaitBoundMs = 2000;
    static constexpr int kPollIntervalMs = 1;

    cStripChannelChangeGate(tApply apply, QObject* parent);

    // Applies at once when nothing is awaited; otherwise keeps the channel
    // as the one to apply when the builder is idle.
    void Request(cChannel* channel);
    // Looks at the builder once: applies the kept channel when it is idle or
    // the bound has passed. The poll timer calls it; tests call it by hand.
    void Poll();
    bool IsWaiting() const { return mWaiting; }
    bool HasPending() const { return mHasPending; }
    // A test's clock: the test then polls by hand, and the real-time poll
    // timer stays off so it can never apply a change between the test's steps.
    void SetClock(tClock clock)
    {
        mClock = std::move(clock);
        mPolledByHand = true;
    }

private:
    void Apply(cChannel* channel);

    tApply mApply;
    tClock mClock;
    bool mPolledByHand = false;
    QTimer* mPollTimer;
    bool mFirst = true;
    bool mWaiting = false;
    bool mHasPending = false;
    cChannel* mPending = nullptr;
    qint64 mDeadline = 0;
};
