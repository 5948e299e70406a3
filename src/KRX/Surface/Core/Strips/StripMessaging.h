#pragma once
// How the strip objects put values on their parameters: informing every
// subscriber on their own behalf (connection and destination 0xFFFF, so none
// is skipped) or answering one newly linked object.
#include "Common/Qt/QZTypes.h"

class cNetObject;
class cQZNetMessage;

namespace StripMessaging {
// Informs `method` of `object` with the bytes, using `buffer` as the message.
void Inform(cNetObject& object, cQZNetMessage& buffer, UWORD method, const UBYTE* data, UWORD length);
void InformUBYTE(cNetObject& object, cQZNetMessage& buffer, UWORD method, UBYTE value);
void InformUWORD(cNetObject& object, cQZNetMessage& buffer, UWORD method, UWORD value);
// Sends the bytes from `object` to (connection, handle, method).
void Send(cNetObject& object, UWORD connection, UWORD handle, UWORD method, const UBYTE* data, UWORD length);
void SendUBYTE(cNetObject& object, UWORD connection, UWORD handle, UWORD method, UBYTE value);
void SendUWORD(cNetObject& object, UWORD connection, UWORD handle, UWORD method, UWORD value);
} // namespace StripMessaging
