#pragma once
// What the surface's patch mirror asks of an expander status manager: whether
// an expander device is connected and which card sits in one of its slots. The
// surface's and the rack's expander status managers answer it.
#include "Common/Qt/QZTypes.h"

class cPatchExpanderStatus
{
public:
    virtual ~cPatchExpanderStatus() = default;

    virtual bool IsDeviceConnected(UBYTE device) const = 0;
    // Card slot 0 to 3 of the device.
    virtual bool IsAnalogueInputCard(UBYTE device, UBYTE card) const = 0;
    virtual bool IsDigitalInputCard(UBYTE device, UBYTE card) const = 0;
};
