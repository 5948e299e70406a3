#pragma once
// The timing of one tap button of a delay screen: the first press arms it,
// every further press gives the time since the press before. Intervals are
// read from a monotonic clock, not from the press's wall-clock time stamp,
// so a change of the system time between two touches never makes a delay of
// it; tests hand in a clock they set by hand. GUI thread only.
#include <cstdint>

class cFXClock;

class cFXTapTimer
{
public:
    // Without a clock the steady clock is read.
    explicit cFXTapTimer(const cFXClock* clock = nullptr);

    void SetClock(const cFXClock* clock);
    // False for a press that only arms the button; otherwise the milliseconds
    // since the press before. The button stays armed either way.
    bool Press(int64_t& intervalMs);
    // The next press only arms again.
    void Disarm() { mArmed = false; }
    bool IsArmed() const { return mArmed; }

private:
    const cFXClock* mClock;
    bool mArmed = false;
    int64_t mLastPressMs = 0;
};
