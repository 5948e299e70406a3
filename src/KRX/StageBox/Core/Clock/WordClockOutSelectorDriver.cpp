#include "KRX/StageBox/Core/Clock/WordClockOutSelectorDriver.h"

#include "Common/Qt/DebugTrace.h"

cWordClockOutSelectorDriver::cWordClockOutSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager), mSelector(nullptr), mPending(false), mConfigByte(7)
{
    mSelector = new cWordClockOutSelector(storage, this);
    AddDriver(kDriverId, kKickPeriod);
}

cWordClockOutSelectorDriver::~cWordClockOutSelectorDriver()
{
    RemoveDriver();
    delete mSelector;
}

void cWordClockOutSelectorDriver::SetWordClkOutConfigByte(eWordClockOut value)
{
    switch (value) {
    case eWordClockOutOff: mConfigByte = 7; break;
    case eWordClockOut44k1: mConfigByte = 2; break;
    case eWordClockOut48k: mConfigByte = 1; break;
    case eWordClockOut96kInternal: mConfigByte = 0; break;
    default:
        QZ_ERROR("Unhandled eWordClockOut");
        mConfigByte = 7;
        break;
    }
    mPending = true;
}

bool cWordClockOutSelectorDriver::USBSetup()
{
    if (!mPending)
        return false;
    mPending = false;
    return true;
}
