/*
 * Packs parameter values into network messages and hands them on. The inform path fills a buffer
 * the caller supplies and passes it to the object's own InformOtherObjects, while the send path
 * builds a message sized to its payload and gives it to the system call. The one-byte and two-byte
 * helpers only lay out the value, then go through Inform or Send.
 */
#include "KRX/Surface/Core/Strips/StripMessaging.h"

#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

namespace StripMessaging {

void Inform(cNetObject& object, cQZNetMessage& buffer, UWORD method, const UBYTE* data, UWORD length)
{
    buffer.mConnectionId = 0xFFFF;
    buffer.mDestination = 0xFFFF;
    buffer.mSource = object.GetHandle();
    buffer.mMethod = method;
    buffer.SetData(data, length);
    object.InformOtherObjects(buffer);
}

void InformUBYTE(cNetObject& object, cQZNetMessage& buffer, UWORD method, UBYTE value)
{
    Inform(object, buffer, method, &value, 1);
}

void InformUWORD(cNetObject& object, cQZNetMessage& buffer, UWORD method, UWORD value)
{
    // High byte first whatever the host's byte order: 0x1234 goes out as 0x12, 0x34.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value & 0xFF)};
    Inform(object, buffer, method, bytes, 2);
}

void Send(cNetObject& object, UWORD connection, UWORD handle, UWORD method, const UBYTE* data, UWORD length)
{
    cQZNetMessage message(length);
    // With no payload `data` may be null, which memcpy must not be given.
    if (length)
        std::memcpy(message.GetDataBuffer(), data, length);
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = object.GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void SendUBYTE(cNetObject& object, UWORD connection, UWORD handle, UWORD method, UBYTE value)
{
    Send(object, connection, handle, method, &value, 1);
}

void SendUWORD(cNetObject& object, UWORD connection, UWORD handle, UWORD method, UWORD value)
{
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value & 0xFF)};
    Send(object, connection, handle, method, bytes, 2);
}

} // namespace StripMessaging
