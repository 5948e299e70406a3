/*
 * Keeps the two byte strings of a custom MIDI key and converts them to and from network messages
 * and BBSRAM records. Both forms store each string as a length byte followed by its bytes, press
 * before release, so the release string can be found only once the press string has been read. The
 * constructor and both readers enforce the same length limit, which lets the writers put a length
 * into one byte unchecked.
 */
#include "KRX/KRXCommon/SoftSettings/CustomMIDISoftSetting.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/QZNetMessage.h"

cCustomMIDISoftSetting::cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release,
                                               eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionCustomMIDI, colour)
{
    if (press.size() > kMaxStringLength) {
        QZ_ERROR("Press length %d greater max allowed MIDI string length", static_cast<int>(press.size()));
        return;
    }
    // Stored before the release string is tested, so a release string that is too long does not
    // cost the press string.
    mPress = press;
    if (release.size() > kMaxStringLength) {
        QZ_ERROR("Release length %d greater max allowed MIDI string length", static_cast<int>(release.size()));
        return;
    }
    mRelease = release;
}

// The size varies with the content: base, version and two length bytes make 6. A press of 3 bytes
// and a release of 2 give 11.
UWORD cCustomMIDISoftSetting::GetSizeofData() const { return static_cast<UWORD>(6 + mPress.size() + mRelease.size()); }

UWORD cCustomMIDISoftSetting::GetSizeofRecord() const
{
    // Two base bytes, the marker and two length bytes make 5, so the same 3 and 2 byte strings
    // need 10.
    return static_cast<UWORD>(5 + mPress.size() + mRelease.size());
}

cSoftSetting* cCustomMIDISoftSetting::CreateNewCopy() const
{
    return new cCustomMIDISoftSetting(mPress, mRelease, mLEDColour);
}

void cCustomMIDISoftSetting::PackMessage(cQZNetMessage& message, UWORD& position) const
{
    PackBaseAndVersion(message, position, 1);
    PutUBYTE(message, position, static_cast<UBYTE>(mPress.size()));
    for (UBYTE byte : mPress)
        PutUBYTE(message, position, byte);
    PutUBYTE(message, position, static_cast<UBYTE>(mRelease.size()));
    for (UBYTE byte : mRelease)
        PutUBYTE(message, position, byte);
}

cSoftSetting::eReadResult cCustomMIDISoftSetting::TakeString(const cQZNetMessage& message, UWORD& position,
                                                             std::vector<UBYTE>& bytes)
{
    UBYTE length = 0;
    if (!TakeUBYTE(message, position, length))
        return eReadTruncated;
    // A length of 15 passes and 16 stops the read. This is reported as stopped, not truncated,
    // because the message may well hold that many bytes.
    if (length > kMaxStringLength) {
        QZ_ERROR("Length %d greater max allowed MIDI string length", length);
        return eReadStopped;
    }
    // The sum is computed as int, so it cannot wrap at 16 bits. With position 8 and length 3 a
    // message of 11 bytes is just long enough.
    if (position + length > message.GetLength()) {
        QZ_ERROR("Soft setting message too short: length %d, needed %d", message.GetLength(), position + length);
        return eReadTruncated;
    }
    bytes.assign(message.GetDataBuffer() + position, message.GetDataBuffer() + position + length);
    position = static_cast<UWORD>(position + length);
    return eReadComplete;
}

cSoftSetting::eReadResult cCustomMIDISoftSetting::UnpackMessage(cQZNetMessage& message, UWORD& position)
{
    eReadResult result = UnpackBaseDataMessage(message, position);
    if (result == eReadComplete) {
        UBYTE version = 0;
        if (!TakeUBYTE(message, position, version)) {
            result = eReadTruncated;
        } else if (version != 1) {
            QZ_ERROR("Invalid Version: %d", version);
            result = eReadStopped;
        } else {
            // Cleared only once the version is accepted, so an earlier failure keeps the old
            // strings. If the press string then fails, both stay empty; if the release string
            // fails, the new press string remains.
            mPress.clear();
            mRelease.clear();
            result = TakeString(message, position, mPress);
            if (result == eReadComplete)
                result = TakeString(message, position, mRelease);
        }
    }
    // Runs after failed reads too, since the base data may already have been replaced.
    CheckFunction(eSoftFunctionCustomMIDI);
    return result;
}

void cCustomMIDISoftSetting::WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const
{
    if (!WriteBaseDataToBBSRAM(record, position, size))
        return;
    record[position++] = kRecordMarker;
    record[position++] = static_cast<UBYTE>(mPress.size());
    for (UBYTE byte : mPress)
        record[position++] = byte;
    record[position++] = static_cast<UBYTE>(mRelease.size());
    for (UBYTE byte : mRelease)
        record[position++] = byte;
}

bool cCustomMIDISoftSetting::TakeRecordString(const UBYTE* record, UWORD& position, size_t end,
                                              std::vector<UBYTE>& bytes)
{
    if (static_cast<size_t>(position) + 1 > end) {
        QZ_ERROR("Custom MIDI record runs past its slot");
        return false;
    }
    // The test above made sure that this length byte lies inside the slot; the string itself needs
    // its own test once the length is known.
    const UBYTE length = record[position++];
    if (length > kMaxStringLength) {
        QZ_ERROR("Length %d greater max allowed MIDI string length", length);
        return false;
    }
    if (static_cast<size_t>(position) + length > end) {
        QZ_ERROR("Custom MIDI record runs past its slot");
        return false;
    }
    bytes.assign(record + position, record + position + length);
    position = static_cast<UWORD>(position + length);
    return true;
}

bool cCustomMIDISoftSetting::ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size)
{
    // Taken before the base read moves position, because size counts from the start of the record.
    // A start of 20 and a size of 32 give an end of 52.
    const size_t end = position + size;
    if (!ReadBaseDataFromBBSRAM(record, position, size))
        return false;
    bool complete = false;
    if (static_cast<size_t>(position) + 1 > end) {
        QZ_ERROR("Custom MIDI record runs past its slot");
    } else {
        ++position; // the marker
        // The release string is tried only if the press string was read, as position would
        // otherwise not be at its length byte.
        complete = TakeRecordString(record, position, end, mPress) && TakeRecordString(record, position, end, mRelease);
    }
    CheckFunction(eSoftFunctionCustomMIDI);
    return complete;
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(&other);
    return midi && cSoftSetting::operator==(other) && mPress == midi->mPress && mRelease == midi->mRelease;
}
