#pragma once
// Fills an object's own message with one parameter's value, addressed from no
// sender, so that informing with it reaches every linked object.
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/QZNetMethods.h"

namespace OwnMessage {

inline cQZNetMessage& Value(cQZNetMessage& message, UWORD method, const UBYTE* data, UWORD length)
{
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = method;
    message.SetData(data, length);
    return message;
}

inline cQZNetMessage& Byte(cQZNetMessage& message, UWORD method, UBYTE value)
{
    return Value(message, method, &value, 1);
}

inline cQZNetMessage& Word(cQZNetMessage& message, UWORD method, UWORD value)
{
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    return Value(message, method, bytes, 2);
}

// The answer to a newly linked object: one byte to its connection, handle and method.
inline cQZNetMessage& ReplyByte(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mMethod = method;
    message.SetData(&value, 1);
    return message;
}

inline cQZNetMessage& ReplyWord(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    ReplyByte(message, connectionId, handle, method, 0);
    message.SetData(bytes, 2);
    return message;
}

} // namespace OwnMessage
