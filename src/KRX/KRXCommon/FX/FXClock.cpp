/*
 * Reads std::chrono::steady_clock in whole milliseconds and shares one clock, built on first use.
 */
#include "KRX/KRXCommon/FX/FXClock.h"

#include <chrono>

int64_t cFXClock::NowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const cFXClock& cFXClock::Steady()
{
    static const cFXClock clock;
    return clock;
}
