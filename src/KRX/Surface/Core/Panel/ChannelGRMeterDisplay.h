#pragma once
// The six-LED gain-reduction meter of a strip; it follows the value at once.
#include "QZNet/Core/MeterDisplayDriverBase.h"

class cSwitchLEDUSBDriver;

class cChannelGRMeterDisplay : public cMeterDisplayDriverBase
{
public:
    cChannelGRMeterDisplay(const char* name, cSwitchLEDUSBDriver* board, UBYTE strip);
    ~cChannelGRMeterDisplay() override;

    void NewMeterValueLog(SWORD value, SWORD peak) override;

    // LEDs for a gain reduction in 1/256 dB (0 or below): 0 to 6.
    static UBYTE LEDsForGainReduction(SWORD value);

private:
    cSwitchLEDUSBDriver* mBoard;
    UBYTE mStrip;
};
