#pragma once
// Driver of a continuous control that also reports relative movement (an
// endless rotary): its object sends the movement as deltas besides the value.
#include "QZNet/Core/ContinuousControllerDriver.h"

class cContinuousControllerWithDeltaDriver : public cContinuousControllerDriver
{
public:
    // Creates a cContinuousControllerWithDelta of that name when a name is given and createObject is set.
    cContinuousControllerWithDeltaDriver(const char* name, UWORD lowerLimit, UWORD upperLimit, bool levelType,
                                         bool createObject);
    ~cContinuousControllerWithDeltaDriver() override;

    // Movement since the last read.
    virtual SWORD ReadControllerDelta() = 0;
    virtual void WriteControllerDelta(SWORD delta) = 0;

    // Sends at most every second tick, with the movement of two ticks.
    void UseSlowDeltaGeneration();
};
