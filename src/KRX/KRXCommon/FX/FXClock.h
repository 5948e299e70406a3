#pragma once
// The monotonic millisecond clock the FX units and the tap keys measure on. A unit
// muted for a program load must open again after its 200 ms whatever happens
// to the wall clock, so the default reads std::chrono::steady_clock; tests set
// the time by hand.
#include "Common/Qt/QZTypes.h"

#include <cstdint>

class cFXClock
{
public:
    virtual ~cFXClock() = default;
    // Milliseconds since an arbitrary start; never goes back.
    virtual int64_t NowMs() const;

    // The steady clock shared by every unit that is given no clock of its own.
    static const cFXClock& Steady();
};
