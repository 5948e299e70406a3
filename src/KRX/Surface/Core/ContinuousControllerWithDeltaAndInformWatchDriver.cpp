/*
 * Makes the base driver's object the kind that reports its listeners, and hands it back under its
 * own type.
 */
#include "KRX/Surface/Core/ContinuousControllerWithDeltaAndInformWatchDriver.h"

#include "KRX/Surface/Core/ContinuousControllerWithDeltaAndInformWatch.h"

cContinuousControllerWithDeltaAndInformWatchDriver::cContinuousControllerWithDeltaAndInformWatchDriver(
    const char* name, UWORD lowerLimit, UWORD upperLimit, bool levelType)
    : cContinuousControllerWithDeltaDriver(name, lowerLimit, upperLimit, levelType, false)
{
    // Should this throw, the base parts already built are destroyed as the exception leaves.
    mAudioObject = new cContinuousControllerWithDeltaAndInformWatch(name, this);
}

cContinuousControllerWithDeltaAndInformWatchDriver::~cContinuousControllerWithDeltaAndInformWatchDriver()
{
    DestroyAudioObject();
}

cContinuousControllerWithDeltaAndInformWatch* cContinuousControllerWithDeltaAndInformWatchDriver::GetWatchController()
    const
{
    // The cast is not checked at run time; it relies on the constructor having put exactly this
    // type in mAudioObject, so a derived driver must not store another kind there.
    return static_cast<cContinuousControllerWithDeltaAndInformWatch*>(mAudioObject);
}
