/*
 * Holds the strip, level range and send destination of a key and converts them to and from network
 * messages and BBSRAM records. The three classes form a chain: each pack, unpack, write or read
 * method handles its parent's part first and then its own fields, so the bytes lie in order of
 * inheritance. In a message each class puts a version byte before its fields; in the record these
 * classes add none. Within a class the pack and unpack order, the write and read order and the two
 * sizes must change together.
 */
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"

#include "Common/Qt/DebugTrace.h"

namespace ChannelBasedSoftSettings {
constexpr UBYTE kFirstMuteGroup = 24;
constexpr UBYTE kLastMuteGroup = 31;
// The retired strip type that older peers still send for a main.
constexpr UBYTE kRetiredMainStripType = 9;
} // namespace ChannelBasedSoftSettings

cChannelBasedSoftSetting::cChannelBasedSoftSetting(eSoftFunction function, const sChannelStripKey& channel,
                                                   eRGBLEDColours colour)
    : cSoftSetting(function, colour), mChannel(channel)
{
    // The strip type is tested before the number, so one bad key logs one message: DCA 23 fails
    // the second test, a strip of another type stops at the first. The test runs on construction
    // only; UnpackMessage and ReadFromBBSRAM replace mChannel without it.
    if (function == eSoftFunctionMuteGroup || function == eSoftFunctionMuteGroupOn) {
        if (channel.mType != eDCAChannelStrip)
            QZ_ERROR("Cannot create mute group soft setting on a non-DCA Channel type");
        else if (channel.mNumber < ChannelBasedSoftSettings::kFirstMuteGroup ||
                 channel.mNumber > ChannelBasedSoftSettings::kLastMuteGroup)
            QZ_ERROR("Cannot create mute group soft setting on a non-mute group channel");
    }
}

// Four bytes for base and version, then one each for strip type and number.
UWORD cChannelBasedSoftSetting::GetSizeofData() const { return 6; }
// Two base bytes plus type and number, with no version byte.
UWORD cChannelBasedSoftSetting::GetSizeofRecord() const { return 4; }

cSoftSetting* cChannelBasedSoftSetting::CreateNewCopy() const
{
    return new cChannelBasedSoftSetting(mFunction, mChannel, mLEDColour);
}

void cChannelBasedSoftSetting::PutStripKey(cQZNetMessage& message, UWORD& position, const sChannelStripKey& key)
{
    PutUBYTE(message, position, static_cast<UBYTE>(key.mType));
    PutUBYTE(message, position, key.mNumber);
}

cSoftSetting::eReadResult cChannelBasedSoftSetting::TakeStripKey(const cQZNetMessage& message, UWORD& position,
                                                                 sChannelStripKey& key)
{
    // Both bytes go into locals first, so a truncated message leaves key as it was.
    UBYTE type = 0;
    UBYTE number = 0;
    if (!TakeUBYTE(message, position, type) || !TakeUBYTE(message, position, number))
        return eReadTruncated;
    // Mapped before the key is built, so a main strip from an older peer compares equal to a
    // current one with the same number.
    if (type == ChannelBasedSoftSettings::kRetiredMainStripType)
        type = eMainChannelStrip;
    key = sChannelStripKey(static_cast<eChannelStripType>(type), number);
    return eReadComplete;
}

void cChannelBasedSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
    PutStripKey(message, position, mChannel);
}

cSoftSetting::eReadResult cChannelBasedSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    // A result other than complete is handed on at once, and mChannel keeps its old value.
    const eReadResult result = UnpackBaseAndVersion(message, position, version, 1);
    if (result != eReadComplete)
        return result;
    return TakeStripKey(message, position, mChannel);
}

void cChannelBasedSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    if (!WriteBaseDataToBBSRAM(record, position, size))
        return;
    record[position++] = static_cast<UBYTE>(mChannel.mType);
    record[position++] = mChannel.mNumber;
}

bool cChannelBasedSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    // Type then number, as WriteToBBSRAM stores them. Position ends right behind them, where a
    // derived class goes on reading.
    mChannel.mType = static_cast<eChannelStripType>(record[position++]);
    mChannel.mNumber = record[position++];
    return true;
}

bool cChannelBasedSoftSetting::operator==(const cSoftSetting& other) const
{
    // A setting of an unrelated class casts to null and compares unequal before its fields are
    // touched.
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&other);
    return channel && cSoftSetting::operator==(other) && mChannel == channel->mChannel;
}

cLevelSoftSetting::cLevelSoftSetting(eSoftFunction function, const sChannelStripKey& channel, UWORD minimum,
                                     UWORD maximum, eRGBLEDColours colour)
    : cChannelBasedSoftSetting(function, channel, colour), mMinimumLevel(minimum), mMaximumLevel(maximum)
{
}

// The parent's 6 bytes, a version byte and two levels of 2 bytes: 6 + 1 + 4 = 11. The record
// leaves out the version: 4 + 4 = 8.
UWORD cLevelSoftSetting::GetSizeofData() const { return 11; }
UWORD cLevelSoftSetting::GetSizeofRecord() const { return 8; }

cSoftSetting* cLevelSoftSetting::CreateNewCopy() const
{
    return new cLevelSoftSetting(mFunction, mChannel, mMinimumLevel, mMaximumLevel, mLEDColour);
}

void cLevelSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    cChannelBasedSoftSetting::PackMessage(message, position);
    // This version covers the level part alone, separate from the one the parent has already
    // packed.
    PutUBYTE(message, position, 1);
    PutUWORD(message, position, mMinimumLevel);
    PutUWORD(message, position, mMaximumLevel);
}

cSoftSetting::eReadResult cLevelSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    // The parent's part is applied first, so an invalid version here leaves the new channel with
    // the old levels. Its result must be complete before the next byte can be read as the level
    // version.
    eReadResult result = cChannelBasedSoftSetting::UnpackMessage(message, position);
    UBYTE version = 0;
    if (result == eReadComplete)
        result = TakeVersion(message, position, version, 1);
    if (result != eReadComplete)
        return result;
    if (!TakeUWORD(message, position, mMinimumLevel) || !TakeUWORD(message, position, mMaximumLevel))
        return eReadTruncated;
    return eReadComplete;
}

void cLevelSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // The parent's write returns nothing, so an unmoved position is the sign that it wrote no
    // record. Adding the levels then would put them where the base data belongs.
    const UWORD start = position;
    cChannelBasedSoftSetting::WriteToBBSRAM(record, position, size);
    if (position == start)
        return;
    PutRecordUWORD(record, position, mMinimumLevel);
    PutRecordUWORD(record, position, mMaximumLevel);
}

bool cLevelSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!cChannelBasedSoftSetting::ReadFromBBSRAM(record, position, size))
        return false;
    mMinimumLevel = TakeRecordUWORD(record, position);
    mMaximumLevel = TakeRecordUWORD(record, position);
    return true;
}

bool cLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* level = dynamic_cast<const cLevelSoftSetting*>(&other);
    return level && cChannelBasedSoftSetting::operator==(other) && mMinimumLevel == level->mMinimumLevel &&
           mMaximumLevel == level->mMaximumLevel;
}

cSendLevelSoftSetting::cSendLevelSoftSetting(eSoftFunction function, const sChannelStripKey& source,
                                             const sChannelStripKey& destination, UWORD minimum, UWORD maximum,
                                             eRGBLEDColours colour)
    : cLevelSoftSetting(function, source, minimum, maximum, colour), mDestination(destination)
{
}

// The parent's 11 bytes plus a version, a strip type and a number make 14; the record grows by the
// last two only, from 8 to 10.
UWORD cSendLevelSoftSetting::GetSizeofData() const { return 14; }
UWORD cSendLevelSoftSetting::GetSizeofRecord() const { return 10; }

cSoftSetting* cSendLevelSoftSetting::CreateNewCopy() const
{
    return new cSendLevelSoftSetting(mFunction, mChannel, mDestination, mMinimumLevel, mMaximumLevel, mLEDColour);
}

// The whole message runs: base, version, source strip, version, minimum, maximum, version,
// destination strip.
void cSendLevelSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    cLevelSoftSetting::PackMessage(message, position);
    PutUBYTE(message, position, 1);
    PutStripKey(message, position, mDestination);
}

cSoftSetting::eReadResult cSendLevelSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    eReadResult result = cLevelSoftSetting::UnpackMessage(message, position);
    UBYTE version = 0;
    if (result == eReadComplete)
        result = TakeVersion(message, position, version, 1);
    if (result != eReadComplete)
        return result;
    return TakeStripKey(message, position, mDestination);
}

void cSendLevelSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // The same test as in the level class: no movement means no record, so no destination is
    // added.
    const UWORD start = position;
    cLevelSoftSetting::WriteToBBSRAM(record, position, size);
    if (position == start)
        return;
    record[position++] = static_cast<UBYTE>(mDestination.mType);
    record[position++] = mDestination.mNumber;
}

bool cSendLevelSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!cLevelSoftSetting::ReadFromBBSRAM(record, position, size))
        return false;
    // The destination takes the last two of the record's 10 bytes, behind the levels that the
    // parent has just read.
    mDestination.mType = static_cast<eChannelStripType>(record[position++]);
    mDestination.mNumber = record[position++];
    return true;
}

bool cSendLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&other);
    return send && cLevelSoftSetting::operator==(other) && mDestination == send->mDestination;
}
