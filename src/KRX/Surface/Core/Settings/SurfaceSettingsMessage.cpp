/*
 * Sets a message's addressing fields, overwriting what the caller's message held there, and passes
 * it on: InformAll through the object's links, SendTo to one handle on one connection.
 */
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"

#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

namespace SurfaceSettingsMessage {

void InformAll(cNetObject& object, cQZNetMessage& message, UWORD method)
{
    // No link matches an invalid connection, so nobody is skipped as sender.
    message.mConnectionId = INVALID_CONNECTION;
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    object.InformOtherObjects(message);
}

void SendTo(const cNetObject& object, cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    // Names the object as sender, where InformAll leaves the source invalid.
    message.mSource = object.GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

} // namespace SurfaceSettingsMessage
