#pragma once
// Reading the values of the mixers' parameter messages, which come from peers:
// each checks the length first and refuses (logged) what it cannot take.
#include "Common/Qt/QZTypes.h"

class cQZNetMessage;

namespace MixerMessages {
// One byte, 0 or 1.
bool ReadSwitch(const cQZNetMessage& message, const char* receiver, bool& value);
// A UWORD gain code.
bool ReadGainCode(const cQZNetMessage& message, const char* receiver, UWORD& code);
// A UWORD position 0 to 74.
bool ReadPosition(const cQZNetMessage& message, const char* receiver, UBYTE& position);
// One byte, an LCR mode 0 to 2.
bool ReadLCRMode(const cQZNetMessage& message, const char* receiver, UBYTE& mode);
// A switch byte already read: 0 or 1, else logged.
bool IsSwitch(UBYTE value);
// A position already read: 0 to 74, else logged.
bool IsPosition(int value);
} // namespace MixerMessages
