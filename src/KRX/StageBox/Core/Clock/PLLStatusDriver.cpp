#include "KRX/StageBox/Core/Clock/PLLStatusDriver.h"

cPLLStatusDriver::cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver("PLL Locked Source"), mClockDriver(clockDriver), mValue(1)
{
}

cPLLStatusDriver::~cPLLStatusDriver()
{
    DestroyAudioObject();
}
