/*
 * Moves three kinds of key setting between objects, network messages and memory record slots. A
 * message holds the base or channel part, then a version byte, then the setting's own fields, and
 * the reader takes them in that same order; the record has the same fields without that version
 * byte. In the combination setting the function code decides whether a scene number follows, so it
 * has to be known before the tail is sized, written or read. The size getters must agree with the
 * bytes written, because messages are sized from them.
 */
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"

#include "KTS-Standards/ValueEncodings.h"

namespace PAFLSoftSettings {
// Both versions are accepted on reading, but packing writes only version 2. A version 1 message is
// one byte shorter, as it ends after the PAFL number.
constexpr UBYTE kVersionWithoutFollow = 1;
constexpr UBYTE kVersion = 2;

// The PAFL number and, from version 2, the follow-surface flag.
cSoftSetting::eReadResult TakePAFL(const cQZNetMessage& message, UWORD& position, UBYTE version,
                                   UBYTE& paflNumber, bool& followSurface,
                                   bool (*take)(const cQZNetMessage&, UWORD&, UBYTE&))
{
    // The three callers pass &TakeUBYTE as take, so these bytes get the same length check as the
    // others, and position moves only when a byte was really there.
    if (!take(message, position, paflNumber))
        return cSoftSetting::eReadTruncated;
    // Cleared before the version test so that a version 1 message gives a definite false and not
    // the value the object held before. A version 2 message cut off before the flag also leaves
    // false, with the new PAFL number already stored.
    followSurface = false;
    if (version == kVersionWithoutFollow)
        return cSoftSetting::eReadComplete;
    UBYTE follow = 0;
    if (!take(message, position, follow))
        return cSoftSetting::eReadTruncated;
    followSurface = UBYTEToBool(follow);
    return cSoftSetting::eReadComplete;
}
} // namespace PAFLSoftSettings

// ---- cPAFLSoftSetting

cPAFLSoftSetting::cPAFLSoftSetting(const sChannelStripKey& channel, eRGBLEDColours colour, UBYTE paflNumber,
                                   bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionPAFL, channel, colour), mPAFLNumber(paflNumber),
      mFollowSurface(followSurface)
{
}

// 6 bytes of channel part plus version, PAFL number and flag: 6 + 3 = 9. A byte added to
// PackMessage without raising this would run past the message length, and PutUBYTE would drop it.
UWORD cPAFLSoftSetting::GetSizeofData() const { return 9; }
// 4 bytes of channel part plus PAFL number and flag, with no version byte: 4 + 2 = 6.
UWORD cPAFLSoftSetting::GetSizeofRecord() const { return 6; }

cSoftSetting* cPAFLSoftSetting::CreateNewCopy() const
{
    // Goes through the constructor, so the copy carries eSoftFunctionPAFL. Nothing here keeps the
    // pointer; the new object is the caller's to delete.
    return new cPAFLSoftSetting(mChannel, mLEDColour, mPAFLNumber, mFollowSurface);
}

void cPAFLSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    cChannelBasedSoftSetting::PackMessage(message, position);
    // Written ahead of the fields because UnpackMessage chooses their layout by it.
    PutUBYTE(message, position, PAFLSoftSettings::kVersion);
    PutUBYTE(message, position, mPAFLNumber);
    PutUBYTE(message, position, BoolToUBYTE(mFollowSurface));
}

cSoftSetting::eReadResult cPAFLSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    eReadResult result = cChannelBasedSoftSetting::UnpackMessage(message, position);
    UBYTE version = 0;
    // Taken only after a complete channel part, since otherwise position would not stand on the
    // version byte. A version of 3, for example, gives eReadStopped and leaves the PAFL number and
    // flag as they were.
    if (result == eReadComplete)
        result = TakeVersion(message, position, version, PAFLSoftSettings::kVersion,
                             PAFLSoftSettings::kVersionWithoutFollow);
    if (result != eReadComplete)
        return result;
    return PAFLSoftSettings::TakePAFL(message, position, version, mPAFLNumber, mFollowSurface, &TakeUBYTE);
}

void cPAFLSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // The channel part returns no result, so a position that has not moved is the sign that it
    // wrote no record. Going on regardless would put these two bytes at the very start of the
    // slot.
    const UWORD start = position;
    cChannelBasedSoftSetting::WriteToBBSRAM(record, position, size);
    if (position == start)
        return;
    record[position++] = mPAFLNumber;
    record[position++] = BoolToUBYTE(mFollowSurface);
}

bool cPAFLSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    // The channel part has to be read first, as it brings position to the PAFL number.
    if (!cChannelBasedSoftSetting::ReadFromBBSRAM(record, position, size))
        return false;
    mPAFLNumber = record[position++];
    mFollowSurface = record[position++] != 0;
    return true;
}

bool cPAFLSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(&other);
    // The cast gives null for a setting of another class, which ends the test at false before a
    // field is read.
    return pafl && pafl->mFunction == eSoftFunctionPAFL && mChannel == pafl->mChannel &&
           mPAFLNumber == pafl->mPAFLNumber && mFollowSurface == pafl->mFollowSurface;
}

// ---- cPAFLComboSoftSetting

cPAFLComboSoftSetting::cPAFLComboSoftSetting(const sChannelStripKey& channel, ePAFLComboType comboType,
                                             eRGBLEDColours colour, UBYTE paflNumber, bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionSelMixPAFL, channel, colour), mComboType(comboType),
      mSceneNumber(kNoScene), mPAFLNumber(paflNumber), mFollowSurface(followSurface)
{
}

// Function 18 makes HasScene true, so the message and record carry the two scene bytes even when
// sceneNumber is kNoScene.
cPAFLComboSoftSetting::cPAFLComboSoftSetting(const sChannelStripKey& channel, ePAFLComboType comboType,
                                             UWORD sceneNumber, eRGBLEDColours colour, UBYTE paflNumber,
                                             bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionSelMixPAFLScene, channel, colour), mComboType(comboType),
      mSceneNumber(sceneNumber), mPAFLNumber(paflNumber), mFollowSurface(followSurface)
{
}

// 6 bytes of channel part plus version, combination type, PAFL number and flag make 10; the scene
// number adds 2 for 12. The answer follows mFunction and changes with it.
UWORD cPAFLComboSoftSetting::GetSizeofData() const { return HasScene() ? 12 : 10; }
// 4 bytes of channel part plus type, PAFL number and flag make 7, or 9 with the scene number.
UWORD cPAFLComboSoftSetting::GetSizeofRecord() const { return HasScene() ? 9 : 7; }

cSoftSetting* cPAFLComboSoftSetting::CreateNewCopy() const
{
    if (!HasScene()) {
        // This constructor sets the scene to kNoScene, so the source's number is put back by hand.
        // An object made with a scene and later read as function 6 still holds its old number, and
        // without this line the copy would not compare equal to it.
        auto* copy = new cPAFLComboSoftSetting(mChannel, mComboType, mLEDColour, mPAFLNumber, mFollowSurface);
        copy->mSceneNumber = mSceneNumber;
        return copy;
    }
    return new cPAFLComboSoftSetting(mChannel, mComboType, mSceneNumber, mLEDColour, mPAFLNumber, mFollowSurface);
}

void cPAFLComboSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    cChannelBasedSoftSetting::PackMessage(message, position);
    PutUBYTE(message, position, PAFLSoftSettings::kVersion);
    // The type goes before the PAFL number and flag so that those two stay adjacent, as TakePAFL
    // expects. The optional scene number comes last, where leaving it out shifts no other field.
    PutUBYTE(message, position, static_cast<UBYTE>(mComboType));
    PutUBYTE(message, position, mPAFLNumber);
    PutUBYTE(message, position, BoolToUBYTE(mFollowSurface));
    if (HasScene())
        PutUWORD(message, position, mSceneNumber);
}

cSoftSetting::eReadResult cPAFLComboSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    eReadResult result = cChannelBasedSoftSetting::UnpackMessage(message, position);
    UBYTE version = 0;
    if (result == eReadComplete)
        result = TakeVersion(message, position, version, PAFLSoftSettings::kVersion,
                             PAFLSoftSettings::kVersionWithoutFollow);
    if (result != eReadComplete)
        return result;
    UBYTE comboType = 0;
    if (!TakeUBYTE(message, position, comboType))
        return eReadTruncated;
    mComboType = static_cast<ePAFLComboType>(comboType);
    result = PAFLSoftSettings::TakePAFL(message, position, version, mPAFLNumber, mFollowSurface, &TakeUBYTE);
    // Without a scene the message ends here, and mSceneNumber keeps the value it had before the
    // read.
    if (result != eReadComplete || !HasScene())
        return result;
    return TakeUWORD(message, position, mSceneNumber) ? eReadComplete : eReadTruncated;
}

void cPAFLComboSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    const UWORD start = position;
    cChannelBasedSoftSetting::WriteToBBSRAM(record, position, size);
    // As in cPAFLSoftSetting, an unmoved position means that no channel part was written.
    if (position == start)
        return;
    record[position++] = static_cast<UBYTE>(mComboType);
    record[position++] = mPAFLNumber;
    record[position++] = BoolToUBYTE(mFollowSurface);
    if (HasScene())
        PutRecordUWORD(record, position, mSceneNumber);
}

bool cPAFLComboSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!cChannelBasedSoftSetting::ReadFromBBSRAM(record, position, size))
        return false;
    mComboType = static_cast<ePAFLComboType>(record[position++]);
    mPAFLNumber = record[position++];
    mFollowSurface = record[position++] != 0;
    // Tests mFunction as it stands after the channel part has been read, so this must stay behind
    // that call. When it is false, mSceneNumber is left alone.
    if (HasScene())
        mSceneNumber = TakeRecordUWORD(record, position);
    return true;
}

bool cPAFLComboSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(&other);
    if (!combo || (combo->mFunction != eSoftFunctionSelMixPAFL && combo->mFunction != eSoftFunctionSelMixPAFLScene))
        return false;
    // The scene number counts for both functions: a function 18 key holding kNoScene equals a
    // function 6 key with the same channel, type, PAFL number and flag.
    return mChannel == combo->mChannel && mComboType == combo->mComboType && mSceneNumber == combo->mSceneNumber &&
           mPAFLNumber == combo->mPAFLNumber && mFollowSurface == combo->mFollowSurface;
}

// ---- cPAFLClearSoftSetting

cPAFLClearSoftSetting::cPAFLClearSoftSetting(UBYTE paflNumber, bool followSurface, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionPAFLClear, colour), mPAFLNumber(paflNumber), mFollowSurface(followSurface)
{
}

// 3 base bytes plus version, PAFL number and flag: 3 + 3 = 6. The record on the next line has 2
// base bytes and the same two fields, 4 in all.
UWORD cPAFLClearSoftSetting::GetSizeofData() const { return 6; }
UWORD cPAFLClearSoftSetting::GetSizeofRecord() const { return 4; }

cSoftSetting* cPAFLClearSoftSetting::CreateNewCopy() const
{
    return new cPAFLClearSoftSetting(mPAFLNumber, mFollowSurface, mLEDColour);
}

void cPAFLClearSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, PAFLSoftSettings::kVersion);
    PutUBYTE(message, position, mPAFLNumber);
    PutUBYTE(message, position, BoolToUBYTE(mFollowSurface));
}

cSoftSetting::eReadResult cPAFLClearSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    eReadResult result = UnpackBaseAndVersion(message, position, version, PAFLSoftSettings::kVersion,
                                              PAFLSoftSettings::kVersionWithoutFollow);
    if (result == eReadComplete)
        result = PAFLSoftSettings::TakePAFL(message, position, version, mPAFLNumber, mFollowSurface, &TakeUBYTE);
    // Reached after a failed read as well. It only logs a function other than PAFL Clear; the
    // result returned is still that of the read.
    CheckFunction(eSoftFunctionPAFLClear);
    return result;
}

void cPAFLClearSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // On false the slot is too small for the 4-byte record and position has not moved, so nothing
    // may be added.
    if (!WriteBaseDataToBBSRAM(record, position, size))
        return;
    record[position++] = mPAFLNumber;
    record[position++] = BoolToUBYTE(mFollowSurface);
}

bool cPAFLClearSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    mPAFLNumber = record[position++];
    mFollowSurface = record[position++] != 0;
    CheckFunction(eSoftFunctionPAFLClear);
    return true;
}

bool cPAFLClearSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&other);
    // The base comparison is included here, so unlike in the two channel settings above the colour
    // counts.
    return clear && cSoftSetting::operator==(other) && mPAFLNumber == clear->mPAFLNumber &&
           mFollowSurface == clear->mFollowSurface;
}
