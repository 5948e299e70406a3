#pragma once
// What an FX unit needs of the monitor manager: a program load clears the DSP
// memory that the monitor's FX listen taps read, so the unit asks the monitor
// to drop any listen selection that points at it. The monitor manager
// implements this; the unit holds it as this interface only.
#include "Common/Qt/QZTypes.h"

class cFXMonitorListenControl
{
public:
    // FX listen points are monitor source points 12 to 15.
    static constexpr UBYTE kFirstFXListenPoint = 12;
    static constexpr UBYTE kLastFXListenPoint = 15;

    virtual ~cFXMonitorListenControl() = default;
    // Drops `selection` (0 or 1) when it listens to `fxUnit` at `point`.
    virtual void ClearFXMonitorListen(UBYTE fxUnit, UBYTE point, UBYTE selection) = 0;
};
