/*
 * Builds a continuous control driver around a controller that also sends deltas, and can switch
 * that controller to its slow mode.
 */
#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ContinuousControllerWithDelta.h"

cContinuousControllerWithDeltaDriver::cContinuousControllerWithDeltaDriver(const char* name, UWORD lowerLimit,
                                                                           UWORD upperLimit, bool levelType,
                                                                           bool createObject)
    : cContinuousControllerDriver(name, lowerLimit, upperLimit, levelType, false)
{
    // The base constructor was told not to create an object: a plain cContinuousController would
    // send no deltas, and the cast in UseSlowDeltaGeneration relies on the type created here.
    if (name && createObject)
        mAudioObject = new cContinuousControllerWithDelta(name, this);
}

cContinuousControllerWithDeltaDriver::~cContinuousControllerWithDeltaDriver()
{
    DestroyAudioObject();
}

void cContinuousControllerWithDeltaDriver::UseSlowDeltaGeneration()
{
    if (!mAudioObject) {
        QZ_ERROR("Audio object not created!");
        return;
    }
    static_cast<cContinuousControllerWithDelta*>(mAudioObject)->SetSlowDeltaGeneration(true);
}
