#include "KRX/Surface/Core/AudioIO/SurfaceWordClockOutSelectorDriver.h"

#include "Common/Qt/DebugTrace.h"

namespace SurfaceWordClockOutSelector {
constexpr UBYTE kConfigBytes[] = {7, 2, 1, 0};
} // namespace SurfaceWordClockOutSelector

cSurfaceWordClockOutSync::cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver* driver,
                                                   const char* rackPrefix)
    : cSurfaceRackSettingSync(kName, rackPrefix, "Word Clock Out"), mDriver(driver)
{
}

void cSurfaceWordClockOutSync::Apply(UBYTE wordClockOut)
{
    if (mDriver)
        mDriver->SetWordClkOutConfigByte(wordClockOut);
}

cSurfaceWordClockOutSelectorDriver::cSurfaceWordClockOutSelectorDriver(cUSBManager* manager, const char* rackPrefix)
    : cUSBDriverBase(manager), mConfigPending(false), mConfigByte(kOffByte), mSync(nullptr)
{
    mSync = new cSurfaceWordClockOutSync(this, rackPrefix);
    AddDriver(kDriverId, kKickPeriod);
}

cSurfaceWordClockOutSelectorDriver::~cSurfaceWordClockOutSelectorDriver()
{
    RemoveDriver();
    delete mSync;
}

UBYTE cSurfaceWordClockOutSelectorDriver::ConfigByte(UBYTE wordClockOut)
{
    if (wordClockOut >= sizeof(SurfaceWordClockOutSelector::kConfigBytes)) {
        QZ_ERROR("Unhandled eWordClockOut");
        return kOffByte;
    }
    return SurfaceWordClockOutSelector::kConfigBytes[wordClockOut];
}

void cSurfaceWordClockOutSelectorDriver::SetWordClkOutConfigByte(UBYTE wordClockOut)
{
    mConfigByte = ConfigByte(wordClockOut);
    mConfigPending = true;
}

bool cSurfaceWordClockOutSelectorDriver::USBSetup()
{
    if (!mConfigPending)
        return false;
    mConfigPending = false;
    return true;
}
