/*
 * Fills a caller's message with one value and its address. The Send functions also hand it to the
 * system at once, while FillForAll leaves sending to its caller.
 */
#include "KRX/StageBox/Core/ParameterPublisher.h"

#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

namespace ParameterPublisher {

void FillForAll(cQZNetMessage& message, UWORD method, const UBYTE* data, UWORD length)
{
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = method;
    message.SetData(data, length);
}

void Send(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, const UBYTE* data,
          UWORD length)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mMethod = method;
    message.SetData(data, length);
    SyscallSendMessage(message);
}

void SendUBYTE(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    Send(message, connectionId, handle, method, &value, 1);
}

void SendUWORD(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    // High byte first, whatever the processor's own byte order: 0x1234 goes out as 0x12, 0x34.
    // PublishUWORD in the header uses the same order.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    Send(message, connectionId, handle, method, bytes, 2);
}

} // namespace ParameterPublisher
