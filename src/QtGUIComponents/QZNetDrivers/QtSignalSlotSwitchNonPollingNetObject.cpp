/*
 * Carries switch values between a driver and its network links. Outgoing values wait in a queue
 * under a mutex, and a mark requests the tick that empties it in order. Incoming values go to the
 * driver and on to the links, while a newly linked object is answered with the driver's present
 * value.
 */
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingNetObject.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingDriver.h"

cQtSignalSlotSwitchNonPollingNetObject::cQtSignalSlotSwitchNonPollingNetObject(
    const char* name, cQtSignalSlotSwitchNonPollingDriver& driver)
    // Ticked only when values wait in the queue.
    : cNetObject(name, 2, sTickedWhenMarked()), mDriver(driver)
{
}

// Unregistering in this destructor's body happens while the queue and its mutex still exist.
cQtSignalSlotSwitchNonPollingNetObject::~cQtSignalSlotSwitchNonPollingNetObject() { Unregister(); }

void cQtSignalSlotSwitchNonPollingNetObject::AddValueToOutgoingQueue(UBYTE value)
{
    {
        QMutexLocker lock(&mQueueMutex);
        mOutgoing.push_back(value);
    }
    // Marked after the push: a tick running between an earlier mark and the push would find the
    // queue empty, and the value would wait for a later mark.
    MarkForTick();
}

void cQtSignalSlotSwitchNonPollingNetObject::ActionTick()
{
    QMutexLocker lock(&mQueueMutex);
    while (!mOutgoing.empty()) {
        cQZNetMessage message;
        message.mMethod = kSwitchMethod;
        message.SetLength(1);
        message.SetDataBufferUBYTE(mOutgoing.front(), 0);
        mOutgoing.pop_front();
        InformOtherObjects(message);
    }
}

void cQtSignalSlotSwitchNonPollingNetObject::EntrypointMessage(cQZNetMessage& message)
{
    if (message.mMethod != kSwitchMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(1, GetObjectName()))
        return;
    mDriver.SetValue(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cQtSignalSlotSwitchNonPollingNetObject::UpdateNewObject(UWORD connectionId, UWORD handle,
                                                             UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kSwitchMethod) {
        QZ_ERROR("Method undefined at this level");
        return;
    }
    // Addressed to the new object alone, with the driver's latest value: if 1 and then 0 still
    // wait in the queue, it is told 0.
    cQZNetMessage message;
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    message.SetLength(1);
    message.SetDataBufferUBYTE(mDriver.GetValue(), 0);
    SyscallSendMessage(message);
}
