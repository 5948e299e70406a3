#pragma once
// What the strips need of the surface's panel drivers: the LCD displays (one
// per four strips) and the switch and LED driver. The drivers implement these;
// tests record the calls.
#include "KRX/Surface/Core/Panel/LCDTypes.h"
#include "KRX/Surface/Core/Strips/StripTypes.h"

// One LCD display of four strips; `position` is 0 to 3.
class cStripDisplayDriver
{
public:
    virtual ~cStripDisplayDriver() = default;
    virtual void SetText(UBYTE position, eLCDRect rect, const char* text, UBYTE x, UBYTE y) = 0;
    virtual void SetIcon(UBYTE position, eLCDIcon icon, bool on) = 0;
    virtual void SetDCA(UBYTE position, bool on) = 0;
    virtual void EyebrowOff(UBYTE position) = 0;
    virtual void ShowGain(UBYTE position, UBYTE segments) = 0;
    virtual void ShowTrim(UBYTE position, UBYTE segments) = 0;
    virtual void ShowPan(UBYTE position, UBYTE segments) = 0;
    virtual void ShowLev(UBYTE position, UBYTE segments) = 0;
    virtual void ShowGeneric(UBYTE position, UBYTE segments) = 0;
};

// The lamps of a strip that the switch and LED driver lights directly;
// `surfaceStrip` counts from 0 across the whole surface.
class cStripLEDDriver
{
public:
    virtual ~cStripLEDDriver() = default;
    virtual void SetLCDisplayColour(UBYTE surfaceStrip, eLCDBacklightColours colour) = 0;
    virtual void SetChannelPeakLED(UBYTE surfaceStrip, bool on) = 0;
    // 0 to 6 lit gain-reduction LEDs.
    virtual void SetGRMeterLEDs(UBYTE surfaceStrip, UBYTE count) = 0;
};
