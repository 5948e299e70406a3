#pragma once
// The gain-reduction meter of one strip: six LEDs lit by how far the reduction
// the bank sends lies below their thresholds.
#include "QZNet/Core/MeterDisplayDriverBase.h"

class cStripLEDDriver;

class cChannelGRMeterDisplay : public cMeterDisplayDriverBase
{
public:
    // Thresholds in 1/256 dB: -1, -3, -5, -8, -16 and -20 dB.
    static constexpr SWORD METER_LOOKUP[8] = {-256, -768, -1280, -2048, -4096, -5120, 0, 0};
    static constexpr int kNumberOfLEDs = 6;

    // `name` is "Control Surface GR Meter %02d" of the surface strip + 1.
    cChannelGRMeterDisplay(const char* name, cStripLEDDriver* ledDriver, UBYTE surfaceStrip);

    void NewMeterValueLog(SWORD level, SWORD peak) override;
    static UBYTE LitLEDs(SWORD reduction);

private:
    cStripLEDDriver* mLEDDriver;
    UBYTE mStrip;
};
