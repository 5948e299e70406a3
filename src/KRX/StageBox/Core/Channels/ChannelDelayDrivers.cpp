#include "KRX/StageBox/Core/Channels/ChannelDelayDrivers.h"

#include "KRX/StageBox/Core/FPGADelayUnit.h"

cChannelDelayDriver::cChannelDelayDriver(const char* name, ULONG number, cFPGADelayUnit* unit, UBYTE line,
                                         cNonVolatileStorageManager& storage, bool forceDefaults, UWORD firstLine)
    : cDelayDriver(name, number, line, storage, forceDefaults), mUnit(unit), mLine(UWORD(firstLine + line))
{
}

void cChannelDelayDriver::SetDelay(UWORD amount)
{
    if (mUnit)
        mUnit->WriteDelayAmount(mLine, amount);
}
