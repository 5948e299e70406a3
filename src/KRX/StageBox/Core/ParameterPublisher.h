#pragma once
// The two ways an engine object sends one of its own values: to every linked
// object of a parameter (no sender is skipped), or to one newly linked object.
// Each object passes its own message, which these fill.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/QZNetMessage.h"

namespace ParameterPublisher {

// Fills the message with a value addressed to every subscriber: no
// connection matches the invalid id, so nobody is skipped as the sender.
void FillForAll(cQZNetMessage& message, UWORD method, const UBYTE* data, UWORD length);

// Informs every subscriber of `method` of the value, through the object's own
// InformOtherObjects (which a derived class may narrow).
template <class tObject>
void Publish(tObject& object, cQZNetMessage& message, UWORD method, const UBYTE* data, UWORD length)
{
    FillForAll(message, method, data, length);
    object.InformOtherObjects(message);
}
template <class tObject>
void PublishUBYTE(tObject& object, cQZNetMessage& message, UWORD method, UBYTE value)
{
    Publish(object, message, method, &value, 1);
}
template <class tObject>
void PublishUWORD(tObject& object, cQZNetMessage& message, UWORD method, UWORD value)
{
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    Publish(object, message, method, bytes, 2);
}

// Sends the value to one object (a sync answer).
void Send(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, const UBYTE* data,
          UWORD length);
void SendUBYTE(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
void SendUWORD(cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UWORD value);

} // namespace ParameterPublisher
