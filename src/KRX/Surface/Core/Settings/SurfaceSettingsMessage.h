#pragma once
// The two ways the surface's settings managers send a message of their own:
// to every linked object of a parameter (nobody skipped as the sender), or to
// one newly linked object that asked for the current value.
#include "Common/Qt/QZTypes.h"

class cNetObject;
class cQZNetMessage;

namespace SurfaceSettingsMessage {

// Informs every subscriber of `method` with the message's data.
void InformAll(cNetObject& object, cQZNetMessage& message, UWORD method);

// Sends the message's data from `object` to one linked object.
void SendTo(const cNetObject& object, cQZNetMessage& message, UWORD connectionId, UWORD handle, UWORD method);

} // namespace SurfaceSettingsMessage
