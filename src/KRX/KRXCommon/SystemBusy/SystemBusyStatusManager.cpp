/*
 * Gathers busy reports into one entry per connection and publishes a combined status. Reports,
 * hold-off requests, the tick and lost connections change the entries or the hold-off, and
 * UpdateBusyAndNotify then recomputes the flag and sends the block. A device of 0 marks an entry
 * as unused throughout.
 */
#include "KRX/KRXCommon/SystemBusy/SystemBusyStatusManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"

cSystemBusyStatusManager::cSystemBusyStatusManager() : cNetObject("System Busy Status Manager", 3, true, false) {}

cSystemBusyStatusManager::~cSystemBusyStatusManager() { Unregister(); }

void cSystemBusyStatusManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_BUILDER_BUSY:
        if (message.RequireLength(2, GetObjectName()))
            SystemBuilderBusyUpdated(message);
        break;
    case M_BUSY_STATUS:
        InformOtherObjects(message); // a connected unit's status relayed to local clients
        break;
    case M_BUSY_HOLD_OFF: {
        if (!message.RequireLength(2, GetObjectName()))
            return;
        const UWORD ticks = message.GetDataBufferUWORD(0);
        // A request can only lengthen the hold-off: with 50 ticks left, 20 is ignored and 80 takes
        // over.
        if (ticks > mHoldOff) {
            mHoldOff = ticks;
            UpdateBusyAndNotify();
        }
        break;
    }
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSystemBusyStatusManager::SystemBuilderBusyUpdated(const cQZNetMessage& message)
{
    // The low byte of the connection id picks the entry, and the range check below keeps it inside
    // the arrays.
    const UBYTE connection = static_cast<UBYTE>(message.mConnectionId & 0xFF);
    if (connection >= kEntries) {
        QZ_ERROR("Busy report from connection %d out of range", message.mConnectionId);
        return;
    }
    mBusy[connection] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mDevice[connection] = message.GetDataBufferUBYTE(1);
    UpdateBusyAndNotify();
}

std::vector<UBYTE> cSystemBusyStatusManager::BuildStatusBlock() const
{
    // Byte 0 counts the listed entries and byte 1 is the system flag; three bytes follow per
    // entry: connection, busy, device. With connection 0 idle on device 8 and connection 2 busy on
    // device 3, the block is 2, 1, 0, 0, 8, 2, 1, 3.
    std::vector<UBYTE> block{0, static_cast<UBYTE>(mSystemBusy ? 1 : 0)};
    for (int c = 0; c < kEntries; ++c) {
        if (mDevice[c] == 0)
            continue;
        ++block[0];
        block.push_back(static_cast<UBYTE>(c));
        block.push_back(static_cast<UBYTE>(mBusy[c] ? 1 : 0));
        block.push_back(static_cast<UBYTE>(mDevice[c] & 0xFF));
    }
    return block;
}

void cSystemBusyStatusManager::UpdateBusyAndNotify()
{
    bool busy = mHoldOff > 0;
    for (int c = 0; c < kEntries && !busy; ++c)
        busy = mDevice[c] != 0 && mBusy[c];
    // Stored before the block is built, because BuildStatusBlock reads the member.
    mSystemBusy = busy;
    const std::vector<UBYTE> block = BuildStatusBlock();
    cQZNetMessage message;
    message.SetData(block.data(), static_cast<UWORD>(block.size()));
    message.mMethod = M_BUSY_STATUS;
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    InformOtherObjects(message);
}

void cSystemBusyStatusManager::ActionTick()
{
    // Counting down is silent; clients hear of it only when the hold-off reaches zero, which is
    // when the system may stop being busy.
    if (mHoldOff > 0 && --mHoldOff == 0)
        UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    UnsetConnectionId(connectionId);
}

void cSystemBusyStatusManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId >= kEntries || !mBusy[connectionId])
        return; // an idle entry stays listed until its connection id is reused
    // Without this, a unit lost while busy would keep the whole system busy. Clearing the device
    // also takes it off the list.
    mBusy[connectionId] = false;
    mDevice[connectionId] = 0;
    UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::SendTo(UWORD connectionId, UWORD handle, UWORD method, const std::vector<UBYTE>& data)
{
    cQZNetMessage reply;
    reply.SetData(data.data(), static_cast<UWORD>(data.size()));
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = method;
    SyscallSendMessage(reply);
}

void cSystemBusyStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    // The hold-off goes out high byte first: 300 ticks become 1 and 44.
    if (sourceMethod == M_BUSY_HOLD_OFF)
        SendTo(connectionId, handle, destinationMethod,
               {static_cast<UBYTE>(mHoldOff >> 8), static_cast<UBYTE>(mHoldOff & 0xFF)});
    else if (sourceMethod == M_BUSY_STATUS)
        SendTo(connectionId, handle, destinationMethod, BuildStatusBlock());
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
