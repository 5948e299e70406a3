#pragma once
// One 21-LED meter of the panel: the strip meters and the three main meters.
// The scale is shifted by 18 dB so that the 0 dB LED lights just above -18 dB
// of the metering value; no peak LED is shown above -3 dB.
#include "QZNet/Core/MeterDisplayDriverBase.h"

class cSwitchLEDUSBDriver;

class cSurfaceMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    static constexpr int kThresholds = 21;
    // In 1/256 dB: -40, -30, -20, -18 ... +9, +12 dB.
    static const SWORD METER_LOOKUP[kThresholds];
    static constexpr SWORD kAttackStep = 0x7FFF;
    static constexpr SWORD kDecayStep = -384;
    static constexpr UBYTE kHoldTime = 20;
    static constexpr SWORD kScaleShift = 4608;
    static constexpr SWORD kHighestPeakShown = -768;

    // Starts with no LED lit.
    cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* board, UBYTE meter);
    ~cSurfaceMeterDisplayDriver() override;

    void NewMeterValueLog(SWORD value, SWORD peak) override;

    // How many thresholds lie strictly below the gain: 0 to 21.
    static UBYTE GetNumberOfLEDsforGain(SWORD gain);

private:
    cSwitchLEDUSBDriver* mBoard;
    UBYTE mMeter;
};
