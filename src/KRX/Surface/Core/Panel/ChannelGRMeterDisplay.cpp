/*
 * Converts a gain reduction into a number of lit LEDs and passes it to the board for this strip;
 * the peak is ignored.
 */
#include "KRX/Surface/Core/Panel/ChannelGRMeterDisplay.h"

#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"

namespace ChannelGRMeterDisplayLocal {
// The lowest reduction that still lights n LEDs, for n = 1 to 6.
constexpr SWORD kSteps[6] = {-256, -768, -1280, -2048, -4096, -5120};
} // namespace ChannelGRMeterDisplayLocal

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char* name, cSwitchLEDUSBDriver* board, UBYTE strip)
    : cMeterDisplayDriverBase(name, 0x7FFF, -32767, false, 0), mBoard(board), mStrip(strip)
{
}

cChannelGRMeterDisplay::~cChannelGRMeterDisplay() { DestroyAudioObject(); }

UBYTE cChannelGRMeterDisplay::LEDsForGainReduction(SWORD value)
{
    UBYTE lit = 0;
    // The comparison is strict: -256 lights none, -257 lights one, and -1500 lights three, being
    // below -1280 but not below -2048.
    while (lit < 6 && value < ChannelGRMeterDisplayLocal::kSteps[lit])
        ++lit;
    return lit;
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD value, SWORD)
{
    if (mBoard)
        mBoard->SetGRMeterLEDs(mStrip, LEDsForGainReduction(value));
}
