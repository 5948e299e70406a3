/*
 * Announces the builder's busy state to the objects linked to it. Entering or leaving busy runs
 * the base builder's step and then sends a two-byte report, and a newly linked object is sent the
 * same report directly.
 */
#include "KRX/KRXCommon/SystemBusy/SystemBuilderVorda.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstdio>

cSystemBuilderVorda::cSystemBuilderVorda(eSystemBusyDevice device, cConnectionTerminatedBehaviourDelegate* delegate)
    : cSystemBuilder("Vorda System Builder", 1, false, 40, cConnectionTerminatedBehaviourDelegate::eSearchAgain,
                     delegate),
      mDevice(device)
{
}

cSystemBuilderVorda::~cSystemBuilderVorda() { Unregister(); }

void cSystemBuilderVorda::FillReport(cQZNetMessage& message) const
{
    // Byte 0 is the busy flag and byte 1 the device. The status manager reads them at these
    // offsets, so both ends must change together.
    message.SetLength(2);
    message.SetDataBufferUBYTE(IsBusy() ? 1 : 0, 0);
    message.SetDataBufferUBYTE(mDevice, 1);
}

void cSystemBuilderVorda::SendBusyStateMessage()
{
    cQZNetMessage message;
    FillReport(message);
    message.mMethod = M_BUSY_REPORT;
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    InformOtherObjects(message);
}

void cSystemBuilderVorda::EnterBusy()
{
    // The base call comes first because the report reads IsBusy, which must already reflect the
    // new state. ExitBusy keeps the same order.
    cSystemBuilder::EnterBusy();
    SendBusyStateMessage();
}

void cSystemBuilderVorda::ExitBusy()
{
    cSystemBuilder::ExitBusy();
    SendBusyStateMessage();
}

void cSystemBuilderVorda::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    cSystemBuilder::ConnectionTerminated(connectionId);
}

void cSystemBuilderVorda::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod != M_BUSY_REPORT) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cQZNetMessage reply;
    FillReport(reply);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = mHandle;
    reply.mMethod = destinationMethod;
    SyscallSendMessage(reply);
}

void cSystemBuilderVorda::CreateAssignments(const char* prefix, UBYTE remove)
{
    char destination[sParameterLinkingCommand::kPathSize];
    const int length = snprintf(destination, sizeof(destination), "%sSystem Busy Status Manager", prefix ? prefix : "");
    // snprintf returns the length the full text needs, so a result equal to the buffer size
    // already means truncation. A shortened path would name a different object, so no link is
    // made.
    if (length < 0 || length >= static_cast<int>(sizeof(destination))) {
        QZ_ERROR("Busy status link prefix too long: \"%s\"", prefix);
        return;
    }
    AddLinkCommandToList(
        CreateLinkingCommand(GetObjectName(), M_BUSY_REPORT, destination, M_BUSY_REPORT, false, remove, 255), false);
}
