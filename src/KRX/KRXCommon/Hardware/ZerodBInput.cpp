/*
 * Answers for five constant parameters, with FixedValue as the single place that turns a method
 * number into bytes. A write that already matches the constant ends quietly, and a differing one
 * makes EntrypointMessage inform the linked objects of the constant. UpdateNewObject sends the
 * same bytes straight to one newly linked object. No value is stored, so there is no state to keep
 * in step.
 */
#include "KRX/KRXCommon/Hardware/ZerodBInput.h"

#include "QZNet/Core/QZNetMethods.h"

#include <cstring>

namespace {
struct sFixed {
    UWORD mValue;
    // Bytes in message form. FixedValue treats 2 as a word and anything else as one byte, and its
    // callers provide two bytes.
    UWORD mLength;
};
// The fixed value and message length of parameters 4096 to 4100.
const sFixed kFixed[cZerodBInput::kParameters] = {{0x9400, 2}, {0, 1}, {1, 1}, {0x8000, 2}, {0, 2}};
} // namespace

cZerodBInput::cZerodBInput(const char* name) : cNetObject(name, kParameters, false, false)
{
}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}

bool cZerodBInput::FixedValue(UWORD method, UBYTE* bytes, UWORD& length)
{
    // This range check keeps the table index within 0 to 4.
    if (method < kFirstParameter || method >= kFirstParameter + kParameters)
        return false;
    const sFixed& fixed = kFixed[method - kFirstParameter];
    length = fixed.mLength;
    if (length == 2) {
        // High byte first: 0x9400 goes out as 0x94, 0x00.
        bytes[0] = UBYTE(fixed.mValue >> 8);
        bytes[1] = UBYTE(fixed.mValue);
    } else {
        bytes[0] = UBYTE(fixed.mValue);
    }
    return true;
}

void cZerodBInput::EntrypointMessage(cQZNetMessage& message)
{
    UBYTE fixed[2];
    UWORD length = 0;
    if (!FixedValue(message.mMethod, fixed, length)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.RequireLength(length, mObjectName))
        return;
    if (std::memcmp(message.GetDataBuffer(), fixed, length) == 0)
        return;
    // Nothing changes this input: tell everyone, the sender too, what it still is.
    cQZNetMessage reply(message);
    reply.mConnectionId = INVALID_CONNECTION;
    reply.mDestination = INVALID_HANDLE;
    reply.SetData(fixed, length);
    InformOtherObjects(reply);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    UBYTE fixed[2];
    UWORD length = 0;
    // Other source methods get no reply here.
    if (!FixedValue(sourceMethod, fixed, length))
        return;
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    mSystemMessage.SetData(fixed, length);
    SendSystemMessage();
}
