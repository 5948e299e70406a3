/*
 * Turns a metering value and its peak into an LED count and a peak LED number for one meter of the
 * board. Both are shifted, then counted against the ascending METER_LOOKUP table.
 */
#include "KRX/Surface/Core/Panel/SurfaceMeterDisplayDriver.h"

#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"

const SWORD cSurfaceMeterDisplayDriver::METER_LOOKUP[kThresholds] = {
    -10240, -7680, -5120, -4608, -4096, -3584, -3072, -2688, -2304, -1920, -1536,
    -1152,  -768,  -384,  0,     384,   768,   1152,  1536,  2304,  3072};

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver* board, UBYTE meter)
    : cMeterDisplayDriverBase(name, kAttackStep, kDecayStep, false, kHoldTime), mBoard(board), mMeter(meter)
{
    if (mBoard)
        mBoard->SetMeterLEDs(mMeter, 0, 0);
}

cSurfaceMeterDisplayDriver::~cSurfaceMeterDisplayDriver() { DestroyAudioObject(); }

UBYTE cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(SWORD gain)
{
    UBYTE count = 0;
    // Strictly below: a value of -4608 shifts to 0 and lights 14 LEDs, while -4607 shifts to 1 and
    // lights 15.
    while (count < kThresholds && METER_LOOKUP[count] < gain)
        ++count;
    return count;
}

void cSurfaceMeterDisplayDriver::NewMeterValueLog(SWORD value, SWORD peak)
{
    // Shifted in a wider type: the loudest values would wrap a 16-bit sum.
    const auto shifted = [](SWORD v) {
        const int s = int(v) + kScaleShift;
        return static_cast<SWORD>(s > 32767 ? 32767 : s);
    };
    const UBYTE lit = GetNumberOfLEDsforGain(shifted(value));
    // Peak LED 0 matches no LED, so the board shows none.
    const UBYTE peakLED = peak <= kHighestPeakShown ? GetNumberOfLEDsforGain(shifted(peak)) : 0;
    if (mBoard)
        mBoard->SetMeterLEDs(mMeter, lit, peakLED);
}
