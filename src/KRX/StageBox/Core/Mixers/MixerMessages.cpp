/*
 * Reads single values out of parameter messages and refuses bad ones. Each reader checks the
 * length before touching the data, and a false return means the output must not be used.
 */
#include "KRX/StageBox/Core/Mixers/MixerMessages.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/Mixers/PanLookup.h"
#include "QZNet/Core/QZNetMessage.h"

namespace MixerMessages {

// Stricter than a plain conversion to bool: 2 to 255 are logged and refused, not taken as true.
bool IsSwitch(UBYTE value)
{
    if (value <= 1)
        return true;
    QZ_ERROR("Bad conversion to boolean for UBYTE with value 0x%X", value);
    return false;
}

bool IsPosition(int value)
{
    if (value >= 0 && value <= cPanLookup::kMaxPosition)
        return true;
    QZ_ERROR("Value Out of Range = %d", value);
    return false;
}

bool ReadSwitch(const cQZNetMessage& message, const char* receiver, bool& value)
{
    if (!message.RequireLength(1, receiver))
        return false;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    if (!IsSwitch(byte))
        return false;
    value = byte != 0;
    return true;
}

bool ReadGainCode(const cQZNetMessage& message, const char* receiver, UWORD& code)
{
    if (!message.RequireLength(2, receiver))
        return false;
    code = message.GetDataBufferUWORD(0);
    return true;
}

bool ReadPosition(const cQZNetMessage& message, const char* receiver, UBYTE& position)
{
    if (!message.RequireLength(2, receiver))
        return false;
    const UWORD value = message.GetDataBufferUWORD(0);
    // Checked at full 16-bit width, before the narrowing could turn a large value into a small
    // position.
    if (!IsPosition(value))
        return false;
    position = UBYTE(value);
    return true;
}

bool ReadLCRMode(const cQZNetMessage& message, const char* receiver, UBYTE& mode)
{
    if (!message.RequireLength(1, receiver))
        return false;
    // Written before the check, so after a refusal `mode` holds the bad value, whereas the other
    // readers leave their output untouched.
    mode = message.GetDataBufferUBYTE(0);
    if (mode <= 2)
        return true;
    QZ_ERROR("Unknown LCR Mode = %d", mode);
    return false;
}

} // namespace MixerMessages
