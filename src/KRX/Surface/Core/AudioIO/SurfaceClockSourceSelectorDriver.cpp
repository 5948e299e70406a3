/*
 * Takes the rack's clock source through a linked net object, converts it to the board's sync byte
 * and polls the board for its lock state. USBSetup reports a new byte first and otherwise sends a
 * lock query when kicked; USBReturn stores the answer, which GetPLLLocked later evaluates.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceClockSourceSelectorDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

namespace SurfaceClockSourceSelector {
// Sources at the rack give 0: the surface then takes its clock from the rack.
constexpr UBYTE kConfigBytes[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 3, 4};
constexpr UBYTE kLockQuery[] = {0x00, 0x03, 0x0E};
} // namespace SurfaceClockSourceSelector

// A null prefix counts as empty, leaving the plain source name.
cSurfaceClockSourceSync::cSurfaceClockSourceSync(cSurfaceClockSourceSelectorDriver* driver, const char* rackPrefix)
    : cNetObject(kName, 1, false, false), mDriver(driver),
      mSourceName(std::string(rackPrefix ? rackPrefix : "") + "Audio Clock Source")
{
    CreateAssignments();
}

cSurfaceClockSourceSync::~cSurfaceClockSourceSync()
{
    Unregister();
}

void cSurfaceClockSourceSync::CreateAssignments()
{
    // Links the source object's kClockSource to the same method here, so its values arrive in
    // EntrypointMessage.
    CreateAssignmentsUtility(mSourceName.c_str(), kClockSource, kName, kClockSource, false, 0, 1);
}

void cSurfaceClockSourceSync::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kClockSource) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.RequireLength(1, mObjectName) && mDriver)
        mDriver->SetClkConfigByte(message.GetDataBufferUBYTE(0));
}

// Starts at 1, so the switch reads as locked until something is written to it.
cSurfacePLLStatusDriver::cSurfacePLLStatusDriver(cSurfaceClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver(kName), mClockDriver(clockDriver), mValue(1)
{
}

cSurfacePLLStatusDriver::~cSurfacePLLStatusDriver()
{
    DestroyAudioObject();
}

void cSurfacePLLStatusDriver::WriteSwitch(UBYTE value)
{
    QZ_ERROR("PLL Locked should be read only");
    mValue = value;
}

cSurfaceClockSourceSelectorDriver::cSurfaceClockSourceSelectorDriver(cUSBManager* manager, const char* rackPrefix)
    : cUSBDriverBase(manager), mConfigPending(false), mAwaitingLockReply(false), mConfigByte(0), mLockReply(0),
      mSync(nullptr), mPLLStatus(nullptr)
{
    mSync = new cSurfaceClockSourceSync(this, rackPrefix);
    mPLLStatus = new cSurfacePLLStatusDriver(this);
    AddDriver(kDriverId, kKickPeriod);
}

cSurfaceClockSourceSelectorDriver::~cSurfaceClockSourceSelectorDriver()
{
    RemoveDriver();
    delete mSync;
    delete mPLLStatus;
}

// Sources 0 to 8 give 0 and source 11 gives 5. A source of 14 or more is logged and also gives 0,
// the byte that means the rack's clock.
UBYTE cSurfaceClockSourceSelectorDriver::ConfigByte(UBYTE clockSource)
{
    if (clockSource >= sizeof(SurfaceClockSourceSelector::kConfigBytes)) {
        QZ_ERROR("Unhandled eSurfaceSyncSource");
        return 0;
    }
    return SurfaceClockSourceSelector::kConfigBytes[clockSource];
}

void cSurfaceClockSourceSelectorDriver::SetClkConfigByte(UBYTE clockSource)
{
    mConfigByte = ConfigByte(clockSource);
    mConfigPending = true;
}

void cSurfaceClockSourceSelectorDriver::WriteLockQuery()
{
    if (!WriteFrame(kDriverId, SurfaceClockSourceSelector::kLockQuery, sizeof(SurfaceClockSourceSelector::kLockQuery)))
        QZ_ERROR("Error Tx File");
}

bool cSurfaceClockSourceSelectorDriver::USBSetup()
{
    // A new byte goes ahead of the lock query. mKick is left untouched here, so a waiting query
    // goes out on a later call.
    if (mConfigPending) {
        mConfigPending = false;
        return true;
    }
    if (!mKick)
        return false;
    mKick = false;
    // Marks the next return as the answer to this query; without it USBReturn would discard the
    // reply.
    mAwaitingLockReply = true;
    WriteLockQuery();
    return true;
}

void cSurfaceClockSourceSelectorDriver::USBReturn()
{
    if (!mAwaitingLockReply)
        return;
    mAwaitingLockReply = false;
    UBYTE reply = 0;
    // A failed read keeps the previous reply, so the last known lock state stands.
    if (ReadFrame(kDriverId, &reply, 1))
        mLockReply = reply;
}

// Judges the last stored reply without asking the board, and also copies the result to a port pin,
// so calling it has a side effect. Before any reply the result is false.
bool cSurfaceClockSourceSelectorDriver::GetPLLLocked()
{
    const bool locked = mLockReply == kLockedReply;
    if (mUSBManager)
        mUSBManager->USBSetPortPin(kLockPortPin, locked);
    return locked;
}

void cSurfaceClockSourceSelectorDriver::GetPLLLockedMessage()
{
    WriteLockQuery();
}
