/*
 * Times each press against the one before: presses at 1000, 1500 and 1900 ms give false, 500 and
 * 400, the first leaving the caller's interval untouched.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXTapTimer.h"

#include "KRX/KRXCommon/FX/FXClock.h"

cFXTapTimer::cFXTapTimer(const cFXClock* clock) : mClock(clock ? clock : &cFXClock::Steady()) {}

void cFXTapTimer::SetClock(const cFXClock* clock) { mClock = clock ? clock : &cFXClock::Steady(); }

bool cFXTapTimer::Press(int64_t& intervalMs)
{
    const int64_t now = mClock->NowMs();
    if (!mArmed) {
        mLastPressMs = now;
        mArmed = true;
        return false;
    }
    intervalMs = now - mLastPressMs;
    mLastPressMs = now;
    return true;
}
