/*
 * Adds relative movement to a continuous controller. Each tick reads the driver's delta, sends it
 * to the subscribers when there is something to send, and then runs the base tick for the value
 * and touched state. A delta arriving from the network is written to the driver and passed on to
 * the subscribers, while other methods go to the base class.
 */
#include "QZNet/Core/ContinuousControllerWithDelta.h"

#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"
#include "QZNet/Core/QZNetMethods.h"

cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char* name,
                                                               cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver, 5)
{
}

cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char* name,
                                                               cContinuousControllerWithDeltaDriver* driver,
                                                               UWORD numberOfParameters)
    : cContinuousController(name, driver, numberOfParameters), mDeltaDriver(driver), mSlowDeltaGeneration(false),
      mHeldDelta(0), mDeltaHeld(false)
{
}

cContinuousControllerWithDelta::~cContinuousControllerWithDelta()
{
    Unregister();
}

void cContinuousControllerWithDelta::InformObjectsOfDelta(SWORD delta)
{
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_CONTINUOUS_CONTROLLER_DELTA;
    mSystemMessage.SetLength(2);
    mSystemMessage.SetDataBufferSWORD(delta, 0);
    InformOtherObjects(mSystemMessage);
}

void cContinuousControllerWithDelta::ActionTick()
{
    if (mDeltaDriver) {
        const SWORD delta = mDeltaDriver->ReadControllerDelta();
        if (!mSlowDeltaGeneration) {
            if (delta != 0)
                InformObjectsOfDelta(delta);
        } else if (!mDeltaHeld) {
            // In slow mode the first non-zero delta opens a pair and the next tick closes it,
            // whatever it reads: 3 then 4 sends 7, 3 then 0 sends 3, and 3 then -3 sends nothing.
            if (delta != 0) {
                mHeldDelta = delta;
                mDeltaHeld = true;
            }
        } else {
            // Two ticks' movement in one message; summed wide so it cannot wrap.
            int sum = int(mHeldDelta) + int(delta);
            // The sum is limited to what a SWORD holds: 30000 and 10000 go out as 32767, and the
            // movement beyond that is dropped.
            if (sum > 0x7FFF)
                sum = 0x7FFF;
            if (sum < -0x8000)
                sum = -0x8000;
            mHeldDelta = 0;
            mDeltaHeld = false;
            if (sum != 0)
                InformObjectsOfDelta(SWORD(sum));
        }
    }
    cContinuousController::ActionTick();
}

void cContinuousControllerWithDelta::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != M_CONTINUOUS_CONTROLLER_DELTA) {
        cContinuousController::EntrypointMessage(message);
        return;
    }
    // A message that fails the length check is neither written to the driver nor passed on.
    if (!message.RequireLength(2, mObjectName))
        return;
    if (mDeltaDriver)
        mDeltaDriver->WriteControllerDelta(message.GetDataBufferSWORD(0));
    InformOtherObjects(message);
}
