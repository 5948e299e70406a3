#pragma once
// A continuous controller that also sends the driver's relative movement
// (method 0x1004) on every tick, or in slow mode every second tick.
#include "QZNet/Core/ContinuousController.h"

class cContinuousControllerWithDeltaDriver;

class cContinuousControllerWithDelta : public cContinuousController
{
public:
    cContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver);
    ~cContinuousControllerWithDelta() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;

    void SetSlowDeltaGeneration(bool slow) { mSlowDeltaGeneration = slow; }
    bool GetSlowDeltaGeneration() const { return mSlowDeltaGeneration; }

protected:
    // For controls that add parameters after the five of this one.
    cContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver,
                                   UWORD numberOfParameters);

private:
    void InformObjectsOfDelta(SWORD delta);

    cContinuousControllerWithDeltaDriver* mDeltaDriver;
    bool mSlowDeltaGeneration;
    SWORD mHeldDelta;
    bool mDeltaHeld;
};
