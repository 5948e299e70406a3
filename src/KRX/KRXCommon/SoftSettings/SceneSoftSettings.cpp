/*
 * Implements three key settings that differ only in the one value they add to the base's function
 * and colour: a scene number, a go flag or a selection mode. Messages are packed and read as base
 * part, version 1, then that value; records hold the base part and the value with no version. The
 * base helpers do the size and version checks, and a value is touched only after they succeed.
 * After a message read, or a record read that succeeded, the function code is compared with the
 * one the class stands for, and a mismatch is logged.
 */
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"

// ---- cSceneRecallSoftSetting

cSceneRecallSoftSetting::cSceneRecallSoftSetting(UWORD sceneNumber, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneRecall, colour), mSceneNumber(sceneNumber)
{
    // Valid numbers are 0 to 499. A larger one is reported but kept, so the object can hold it.
    if (sceneNumber >= kNumberOfScenes)
        QZ_ERROR("Scene exceeds maximum");
}

// 3 base bytes, 1 version byte and a 2-byte scene number make 6; the record has 2 base bytes and
// the scene number, 4 in all.
UWORD cSceneRecallSoftSetting::GetSizeofData() const { return 6; }
UWORD cSceneRecallSoftSetting::GetSizeofRecord() const { return 4; }

cSoftSetting* cSceneRecallSoftSetting::CreateNewCopy() const
{
    // Copying runs the constructor's range check again, so a setting that holds scene 500 or above
    // is logged once more for each copy.
    return new cSceneRecallSoftSetting(mSceneNumber, mLEDColour);
}

void cSceneRecallSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
    PutUWORD(message, position, mSceneNumber);
}

cSoftSetting::eReadResult cSceneRecallSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    eReadResult result = UnpackBaseAndVersion(message, position, version, 1);
    // The scene number is read only if the base part and version were complete. If its two bytes
    // are not both there, mSceneNumber keeps its old value and the result becomes eReadTruncated.
    if (result == eReadComplete && !TakeUWORD(message, position, mSceneNumber))
        result = eReadTruncated;
    // Logs a wrong function code without changing the result, so a caller cannot learn of a
    // mismatch from the return value.
    CheckFunction(eSoftFunctionSceneRecall);
    return result;
}

void cSceneRecallSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    // On false the slot has no room for the record, and position is still at its start.
    if (WriteBaseDataToBBSRAM(record, position, size))
        PutRecordUWORD(record, position, mSceneNumber);
}

bool cSceneRecallSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    // The size check in the base reader covers these two bytes, because it tests the slot against
    // the full 4-byte record.
    mSceneNumber = TakeRecordUWORD(record, position);
    CheckFunction(eSoftFunctionSceneRecall);
    return true;
}

bool cSceneRecallSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(&other);
    // The base comparison covers function and colour, so two keys for the same scene with
    // different colours are not equal.
    return recall && cSoftSetting::operator==(other) && mSceneNumber == recall->mSceneNumber;
}

// ---- cSceneGoSoftSetting

cSceneGoSoftSetting::cSceneGoSoftSetting(bool go, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneGo, colour), mGo(go)
{
}

// 3 base bytes, version and flag make 5; the record needs 2 base bytes and the flag, 3 in all.
UWORD cSceneGoSoftSetting::GetSizeofData() const { return 5; }
UWORD cSceneGoSoftSetting::GetSizeofRecord() const { return 3; }

cSoftSetting* cSceneGoSoftSetting::CreateNewCopy() const { return new cSceneGoSoftSetting(mGo, mLEDColour); }

void cSceneGoSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
    PutUBYTE(message, position, BoolToUBYTE(mGo));
}

cSoftSetting::eReadResult cSceneGoSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    eReadResult result = UnpackBaseAndVersion(message, position, version, 1);
    UBYTE go = 0;
    if (result == eReadComplete) {
        // Read into a local first, so a message that ends before the flag leaves mGo unchanged.
        if (TakeUBYTE(message, position, go))
            mGo = go != 0;
        else
            result = eReadTruncated;
    }
    CheckFunction(eSoftFunctionSceneGo);
    return result;
}

void cSceneGoSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    if (WriteBaseDataToBBSRAM(record, position, size))
        record[position++] = BoolToUBYTE(mGo);
}

bool cSceneGoSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    // Any nonzero byte counts as true, the same rule as in UnpackMessage.
    mGo = record[position++] != 0;
    CheckFunction(eSoftFunctionSceneGo);
    return true;
}

bool cSceneGoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(&other);
    return go && cSoftSetting::operator==(other) && mGo == go->mGo;
}

// ---- cSceneSelectSoftSetting

cSceneSelectSoftSetting::cSceneSelectSoftSetting(eSceneSelectMode mode, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneSelect, colour), mSelectMode(mode)
{
}

// The same layout as the go setting, with the mode in place of the flag: 5 bytes in a message and
// 3 in a record.
UWORD cSceneSelectSoftSetting::GetSizeofData() const { return 5; }
UWORD cSceneSelectSoftSetting::GetSizeofRecord() const { return 3; }

cSoftSetting* cSceneSelectSoftSetting::CreateNewCopy() const
{
    return new cSceneSelectSoftSetting(mSelectMode, mLEDColour);
}

void cSceneSelectSoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
    PutUBYTE(message, position, static_cast<UBYTE>(mSelectMode));
}

cSoftSetting::eReadResult cSceneSelectSoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    UBYTE version = 0;
    eReadResult result = UnpackBaseAndVersion(message, position, version, 1);
    UBYTE mode = 0;
    if (result == eReadComplete) {
        // The byte is cast as it comes, so a value without an enumerator, such as 2, is kept and
        // packed again as 2.
        if (TakeUBYTE(message, position, mode))
            mSelectMode = static_cast<eSceneSelectMode>(mode);
        else
            result = eReadTruncated;
    }
    CheckFunction(eSoftFunctionSceneSelect);
    return result;
}

void cSceneSelectSoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    if (WriteBaseDataToBBSRAM(record, position, size))
        record[position++] = static_cast<UBYTE>(mSelectMode);
}

bool cSceneSelectSoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    // Relies on the base reader having checked the slot for all 3 bytes and left position on the
    // third.
    mSelectMode = static_cast<eSceneSelectMode>(record[position++]);
    CheckFunction(eSoftFunctionSceneSelect);
    return true;
}

bool cSceneSelectSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* select = dynamic_cast<const cSceneSelectSoftSetting*>(&other);
    return select && cSoftSetting::operator==(other) && mSelectMode == select->mSelectMode;
}
