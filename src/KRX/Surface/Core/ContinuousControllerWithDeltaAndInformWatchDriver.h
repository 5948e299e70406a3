#pragma once
// Driver of a processing rotary whose object reports whether anything listens
// to it (cContinuousControllerWithDeltaAndInformWatch). The reading and writing
// of the encoder hardware belong to the derived board driver.
#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"

class cContinuousControllerWithDeltaAndInformWatch;

class cContinuousControllerWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cContinuousControllerWithDeltaAndInformWatchDriver(const char* name, UWORD lowerLimit, UWORD upperLimit,
                                                       bool levelType);
    ~cContinuousControllerWithDeltaAndInformWatchDriver() override;

    cContinuousControllerWithDeltaAndInformWatch* GetWatchController() const;
};
