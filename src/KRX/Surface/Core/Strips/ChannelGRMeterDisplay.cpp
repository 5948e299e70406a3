/*
 * Turns a gain-reduction level into a count of lit LEDs and passes it to the strip's LED driver,
 * if there is one.
 */
#include "KRX/Surface/Core/Strips/ChannelGRMeterDisplay.h"

#include "KRX/Surface/Core/Strips/StripPanelDrivers.h"

constexpr SWORD cChannelGRMeterDisplay::METER_LOOKUP[8];

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char* name, cStripLEDDriver* ledDriver, UBYTE surfaceStrip)
    : cMeterDisplayDriverBase(name, 0x7FFF, SWORD(-32767), false, 0), mLEDDriver(ledDriver), mStrip(surfaceStrip)
{
}

UBYTE cChannelGRMeterDisplay::LitLEDs(SWORD reduction)
{
    // The comparison is strict: -256 lights none, -1300 lights three. The table's last two zeros
    // are not read.
    UBYTE count = 0;
    for (int i = 0; i < kNumberOfLEDs; ++i)
        if (reduction < METER_LOOKUP[i])
            ++count;
    return count;
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD level, SWORD)
{
    if (mLEDDriver)
        mLEDDriver->SetGRMeterLEDs(mStrip, LitLEDs(level));
}
