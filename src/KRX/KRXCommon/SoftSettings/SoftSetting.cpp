/*
 * Holds what the key settings have in common: function and colour, their message and record forms,
 * and the checked byte access that derived classes build on. To send, the message length is set
 * from GetSizeofData and the virtual PackMessage then fills it; to read, the base part comes
 * first, then the derived version and fields. One position value runs through all these calls and
 * moves past each item that was handled. Errors are logged, and readers also report them through
 * their result.
 */
#include "KRX/KRXCommon/SoftSettings/SoftSetting.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

#include <cstring>

cSoftSetting::cSoftSetting(eSoftFunction function, eRGBLEDColours colour) : mFunction(function), mLEDColour(colour)
{
}

cSoftSetting::~cSoftSetting() = default;

// Function, base version and colour. The record below leaves out the version, hence 2.
UWORD cSoftSetting::GetSizeofData() const { return 3; }

UWORD cSoftSetting::GetSizeofRecord() const { return 2; }

void cSoftSetting::SetLengthAndPackMessage(cQZNetMessage& message) const
{
    // The length must be set before packing, because PutUBYTE and PutUWORD refuse to write beyond
    // it.
    message.SetLength(GetSizeofData());
    UWORD position = 0;
    PackMessage(message, position);
}

bool cSoftSetting::operator==(const cSoftSetting& other) const
{
    return mFunction == other.mFunction && mLEDColour == other.mLEDColour;
}

void cSoftSetting::PackBaseDataMessage(cQZNetMessage& message, UWORD& position) const
{
    PutUBYTE(message, position, static_cast<UBYTE>(mFunction));
    PutUBYTE(message, position, kBaseVersion);
    PutUBYTE(message, position, static_cast<UBYTE>(mLEDColour));
}

cSoftSetting::eReadResult cSoftSetting::UnpackBaseDataMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE function = 0;
    if (!TakeUBYTE(message, position, function))
        return eReadTruncated;
    // Stored before the version is checked, so a message that is then stopped or truncated has
    // already changed mFunction.
    mFunction = static_cast<eSoftFunction>(function);
    UBYTE version = 0;
    const eReadResult result = TakeVersion(message, position, version, kBaseVersion);
    if (result != eReadComplete)
        return result;
    UBYTE colour = 0;
    if (!TakeUBYTE(message, position, colour))
        return eReadTruncated;
    mLEDColour = static_cast<eRGBLEDColours>(colour);
    return eReadComplete;
}

bool cSoftSetting::WriteBaseDataToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    if (GetSizeofData() > size)
        QZ_ERROR("GetSizeofData = %d,  Size = %d", GetSizeofData(), static_cast<int>(size));
    // Clears the whole slot and not just the record, so no bytes of a longer earlier record
    // remain. It also runs when the record turns out not to fit, which leaves the slot all zero,
    // reading as eSoftFunctionUnused.
    std::memset(record + position, 0, size);
    // This is the check that decides. A 9-byte record in a slot of 8 is refused with position
    // unmoved, which callers use to tell that nothing was written.
    if (GetSizeofRecord() > size) {
        QZ_ERROR("Soft setting record of %d bytes does not fit a slot of %d", GetSizeofRecord(),
                 static_cast<int>(size));
        return false;
    }
    record[position++] = static_cast<UBYTE>(mFunction);
    record[position++] = static_cast<UBYTE>(mLEDColour);
    return true;
}

bool cSoftSetting::ReadBaseDataFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (GetSizeofData() > size)
        QZ_ERROR("GetSizeofData = %d,  Size = %d", GetSizeofData(), static_cast<int>(size));
    // The function and colour bytes must exist before they are read; the full record length can be
    // tested only afterwards.
    if (size < 2) {
        QZ_ERROR("Soft setting record slot of %d bytes is too small", static_cast<int>(size));
        return false;
    }
    mFunction = static_cast<eSoftFunction>(record[position++]);
    mLEDColour = static_cast<eRGBLEDColours>(record[position++]);
    // Read after the function, which decides the length of some records.
    if (GetSizeofRecord() > size) {
        QZ_ERROR("Soft setting record of %d bytes does not fit a slot of %d", GetSizeofRecord(),
                 static_cast<int>(size));
        return false;
    }
    return true;
}

void cSoftSetting::PutUBYTE(cQZNetMessage& message, UWORD& position, UBYTE value)
{
    // A value that does not fit is dropped and position stays put. The function returns nothing,
    // so the log is the only sign of it.
    if (position + 1 > message.GetLength()) {
        QZ_ERROR("Soft setting packed past the message length %d at %d", message.GetLength(), position);
        return;
    }
    message.SetDataBufferUBYTE(value, position);
    position = static_cast<UWORD>(position + 1);
}

void cSoftSetting::PutUWORD(cQZNetMessage& message, UWORD& position, UWORD value)
{
    // Both bytes must fit: with length 6 the last position allowed is 4. Half a value is never
    // written.
    if (position + 2 > message.GetLength()) {
        QZ_ERROR("Soft setting packed past the message length %d at %d", message.GetLength(), position);
        return;
    }
    message.SetDataBufferUWORD(value, position);
    position = static_cast<UWORD>(position + 2);
}

bool cSoftSetting::TakeUBYTE(const cQZNetMessage& message, UWORD& position, UBYTE& value)
{
    // On failure value and position stay as they were, so callers can read straight into a member
    // without losing its old content.
    if (position + 1 > message.GetLength()) {
        QZ_ERROR("Soft setting message too short: length %d, needed %d", message.GetLength(), position + 1);
        return false;
    }
    value = message.GetDataBufferUBYTE(position);
    position = static_cast<UWORD>(position + 1);
    return true;
}

bool cSoftSetting::TakeUWORD(const cQZNetMessage& message, UWORD& position, UWORD& value)
{
    if (position + 2 > message.GetLength()) {
        QZ_ERROR("Soft setting message too short: length %d, needed %d", message.GetLength(), position + 2);
        return false;
    }
    value = message.GetDataBufferUWORD(position);
    position = static_cast<UWORD>(position + 2);
    return true;
}

cSoftSetting::eReadResult cSoftSetting::TakeVersion(const cQZNetMessage& message, UWORD& position, UBYTE& version,
                                                    UBYTE accepted, UBYTE alsoAccepted)
{
    if (!TakeUBYTE(message, position, version))
        return eReadTruncated;
    // Zero for alsoAccepted means there is no second version. With 2 and 1 accepted, version 3
    // ends in eReadStopped, with position already past the version byte.
    if (version == accepted || (alsoAccepted != 0 && version == alsoAccepted))
        return eReadComplete;
    QZ_ERROR("Version number mismatch, Version  = %d", version);
    return eReadStopped;
}

void cSoftSetting::PackBaseAndVersion(cQZNetMessage& message, UWORD& position, UBYTE version) const
{
    PackBaseDataMessage(message, position);
    PutUBYTE(message, position, version);
}

cSoftSetting::eReadResult cSoftSetting::UnpackBaseAndVersion(cQZNetMessage& message, UWORD& position,
                                                             UBYTE& version, UBYTE accepted, UBYTE alsoAccepted)
{
    // Two versions are checked in turn: the base part's own, then the derived setting's, which is
    // handed back so the caller can choose a layout.
    const eReadResult result = UnpackBaseDataMessage(message, position);
    if (result != eReadComplete)
        return result;
    return TakeVersion(message, position, version, accepted, alsoAccepted);
}

void cSoftSetting::PutRecordUWORD(UBYTE* record, UWORD& position, UWORD value)
{
    // Low byte first, whatever the processor's byte order: scene 300 is 0x012C and is stored as 2C
    // 01. There is no bounds check, so the slot size must have been tested before.
    record[position++] = static_cast<UBYTE>(value);
    record[position++] = static_cast<UBYTE>(value >> 8);
}

UWORD cSoftSetting::TakeRecordUWORD(const UBYTE* record, UWORD& position)
{
    // Reverses PutRecordUWORD: 2C 01 gives 0x2C | 0x0100 = 300.
    const UWORD value = static_cast<UWORD>(record[position] | (record[position + 1] << 8));
    position = static_cast<UWORD>(position + 2);
    return value;
}

void cSoftSetting::CheckFunction(eSoftFunction expected) const
{
    // Reports only; mFunction keeps the unexpected code.
    if (mFunction != expected)
        QZ_ERROR("mFunction = %d", static_cast<int>(mFunction));
}
