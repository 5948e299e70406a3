#include "KRX/Surface/Core/ContinuousControllerWithDeltaAndInformWatch.h"

#include "QZNet/Core/QZNetMethods.h"

cContinuousControllerWithDeltaAndInformWatch::cContinuousControllerWithDeltaAndInformWatch(
    const char* name, cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver, kNumberOfParameters), mWatchCount(0)
{
}

cContinuousControllerWithDeltaAndInformWatch::~cContinuousControllerWithDeltaAndInformWatch()
{
    Unregister();
}

void cContinuousControllerWithDeltaAndInformWatch::ActionTick()
{
    cContinuousControllerWithDelta::ActionTick();

    const UWORD watchers = UWORD(GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE) +
                                 GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_DELTA));
    const bool wasWatched = mWatchCount != 0;
    mWatchCount = watchers;
    // Only a change between none and some is news; a second subscriber leaves the flag at 1.
    if ((watchers != 0) == wasWatched)
        return;
    // Informed on the control's own behalf, so no subscriber is skipped.
    mSystemMessage.mConnectionId = INVALID_CONNECTION;
    mSystemMessage.mDestination = INVALID_HANDLE;
    mSystemMessage.mMethod = M_CONTINUOUS_CONTROLLER_WATCHED;
    mSystemMessage.SetLength(1);
    mSystemMessage.SetDataBufferUBYTE(watchers != 0 ? 1 : 0, 0);
    InformOtherObjects(mSystemMessage);
}
