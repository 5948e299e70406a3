/*
 * Holds the three fields of a tap tempo key and carries them through the message and record forms.
 * Both forms put the global flag, the FX unit and the side in that order after the base data, so
 * writers, readers and the two sizes must change together.
 */
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"

#include "KTS-Standards/ValueEncodings.h"

cTapTempoSoftSetting::cTapTempoSoftSetting(bool global, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionTapTempo, colour), mGlobal(global), mFXUnit(fxUnit), mLeftSide(leftSide)
{
}

// Four bytes of base data and version, as for an unassigned key, plus three one-byte fields.
UWORD cTapTempoSoftSetting::GetSizeofData() const { return 7; }
// Two base bytes plus the same three fields; the record has no version bytes.
UWORD cTapTempoSoftSetting::GetSizeofRecord() const { return 5; }

cSoftSetting* cTapTempoSoftSetting::CreateNewCopy() const
{
    return new cTapTempoSoftSetting(mGlobal, mFXUnit, mLeftSide, mLEDColour);
}

void cTapTempoSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
    PutUBYTE(message, position, BoolToUBYTE(mGlobal));
    PutUBYTE(message, position, mFXUnit);
    PutUBYTE(message, position, BoolToUBYTE(mLeftSide));
}

cSoftSetting::eReadResult cTapTempoSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    eReadResult result = UnpackBaseAndVersion(message, position, version, 1);
    // The fields are read into locals and stored only when all three are there, so a message that
    // ends after the unit leaves the old values in place.
    if (result == eReadComplete) {
        UBYTE global = 0;
        UBYTE unit = 0;
        UBYTE left = 0;
        if (TakeUBYTE(message, position, global) && TakeUBYTE(message, position, unit) &&
            TakeUBYTE(message, position, left)) {
            mGlobal = UBYTEToBool(global);
            mFXUnit = unit;
            mLeftSide = UBYTEToBool(left);
        } else {
            result = eReadTruncated;
        }
    }
    // Runs after a stopped or truncated read too; it only logs and does not alter the result.
    CheckFunction(eSoftFunctionTapTempo);
    return result;
}

void cTapTempoSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // When the record does not fit the slot, returning here keeps the three writes below from
    // running past it.
    if (!WriteBaseDataToBBSRAM(record, position, size))
        return;
    record[position++] = BoolToUBYTE(mGlobal);
    record[position++] = mFXUnit;
    record[position++] = BoolToUBYTE(mLeftSide);
}

bool cTapTempoSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    mGlobal = record[position++] != 0;
    mFXUnit = record[position++];
    mLeftSide = record[position++] != 0;
    CheckFunction(eSoftFunctionTapTempo);
    return true;
}

bool cTapTempoSoftSetting::operator==(const cSoftSetting& other) const
{
    // The cast gives null for a setting of another class, which then compares as unequal.
    const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&other);
    return tap && cSoftSetting::operator==(other) && mGlobal == tap->mGlobal && mFXUnit == tap->mFXUnit &&
           mLeftSide == tap->mLeftSide;
}
