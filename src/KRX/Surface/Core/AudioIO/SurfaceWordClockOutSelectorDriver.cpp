/*
 * Turns a word-clock setting that arrives as a net message into the board's config byte and marks
 * it pending until the next USBSetup call; the sync object receives, the driver converts and
 * stores.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceWordClockOutSelectorDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace SurfaceWordClockOutSelector {
// Indexed by the wordClockOut value, so the order of the entries matters: 1 gives 2 and 3 gives 0.
constexpr UBYTE kConfigBytes[] = {7, 2, 1, 0};
} // namespace SurfaceWordClockOutSelector

cSurfaceWordClockOutSync::cSurfaceWordClockOutSync(cSurfaceWordClockOutSelectorDriver* driver,
                                                   const char* rackPrefix)
    : cNetObject(kName, 1, false, false), mDriver(driver),
      mSourceName(std::string(rackPrefix ? rackPrefix : "") + "Word Clock Out")
{
    CreateAssignments();
}

cSurfaceWordClockOutSync::~cSurfaceWordClockOutSync()
{
    Unregister();
}

void cSurfaceWordClockOutSync::CreateAssignments()
{
    CreateAssignmentsUtility(mSourceName.c_str(), kWordClockOut, kName, kWordClockOut, false, 0, 1);
}

void cSurfaceWordClockOutSync::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kWordClockOut) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(1, mObjectName) && mDriver)
        mDriver->SetWordClkOutConfigByte(message.GetDataBufferUBYTE(0));
}

cSurfaceWordClockOutSelectorDriver::cSurfaceWordClockOutSelectorDriver(cUSBManager* manager, const char* rackPrefix)
    : cUSBDriverBase(manager), mConfigPending(false), mConfigByte(kOffByte), mSync(nullptr)
{
    mSync = new cSurfaceWordClockOutSync(this, rackPrefix);
    AddDriver(kDriverId, kKickPeriod);
}

cSurfaceWordClockOutSelectorDriver::~cSurfaceWordClockOutSelectorDriver()
{
    // Taken off the manager first, the reverse of the constructor, which registers only once the
    // sync object exists.
    RemoveDriver();
    delete mSync;
}

UBYTE cSurfaceWordClockOutSelectorDriver::ConfigByte(UBYTE wordClockOut)
{
    // Keeps a value from reading past the table: 4 is logged and yields the off byte.
    if (wordClockOut >= sizeof(SurfaceWordClockOutSelector::kConfigBytes)) {
        QZ_ERROR("Unhandled eWordClockOut");
        return kOffByte;
    }
    return SurfaceWordClockOutSelector::kConfigBytes[wordClockOut];
}

void cSurfaceWordClockOutSelectorDriver::SetWordClkOutConfigByte(UBYTE wordClockOut)
{
    mConfigByte = ConfigByte(wordClockOut);
    // Raised for every call, even when the byte is unchanged or came from the fallback.
    mConfigPending = true;
}

bool cSurfaceWordClockOutSelectorDriver::USBSetup()
{
    if (!mConfigPending)
        return false;
    // Each pending change is reported once; two changes between calls give a single true, and
    // mConfigByte holds the later one.
    mConfigPending = false;
    return true;
}
