#pragma once
// A continuous controller with delta that also tells whether anything listens
// to it: parameter 0x1005 is informed 1 on the first tick after the value or
// the delta gains its first subscriber, and 0 on the first tick after the last
// one has gone. A processing rotary uses it to light only when it does something.
#include "QZNet/Core/ContinuousControllerWithDelta.h"

class cContinuousControllerWithDeltaAndInformWatch : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD M_CONTINUOUS_CONTROLLER_WATCHED = 0x1005; // one UBYTE, 0 or 1
    static constexpr UWORD kNumberOfParameters = 6;

    cContinuousControllerWithDeltaAndInformWatch(const char* name, cContinuousControllerWithDeltaDriver* driver);
    ~cContinuousControllerWithDeltaAndInformWatch() override;

    void ActionTick() override;

    // Subscribers of the value and the delta together at the last tick.
    UWORD GetWatchCount() const { return mWatchCount; }

private:
    UWORD mWatchCount;
};
