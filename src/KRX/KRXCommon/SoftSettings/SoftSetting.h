#pragma once
// The stored assignment of one user-assignable key or key LED: its function,
// the colour its LED shows when lit and the function's own fields. Two byte
// forms, both exact because they travel between units and survive power cycles:
//   message form: a version byte per class level before that level's fields,
//                 words big-endian, at a running position in a message;
//   record form:  a 35-byte slot of the non-volatile image, no version bytes,
//                 words little-endian, the rest of the slot zero.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"

#include <cstddef>

class cQZNetMessage;

class cSoftSetting
{
public:
    // How far a message reader got. A reader that stops leaves the fields it did
    // not reach as they were and the position after the last byte it consumed.
    enum eReadResult {
        eReadComplete = 0,
        // A version or a length field it cannot read (logged).
        eReadStopped = 1,
        // The data ends inside the setting (logged).
        eReadTruncated = 2,
    };

    static constexpr size_t kRecordSize = 35;
    // The shortest message form (an unassigned key): no setting takes fewer bytes.
    static constexpr UWORD kMinimumMessageSize = 4;
    static constexpr UBYTE kBaseVersion = 1;

    cSoftSetting(eSoftFunction function, eRGBLEDColours colour);
    virtual ~cSoftSetting();

    virtual UWORD GetSizeofData() const;
    virtual cSoftSetting* CreateNewCopy() const = 0;
    // Sets the data length to GetSizeofData() and packs from position 0.
    void SetLengthAndPackMessage(cQZNetMessage& message) const;
    virtual void PackMessage(cQZNetMessage& message, UWORD& position) const = 0;
    virtual eReadResult UnpackMessage(cQZNetMessage& message, UWORD& position) = 0;
    virtual void WriteToBBSRAM(UBYTE* record, UWORD& position, size_t size) const = 0;
    // False when it stopped early (logged).
    virtual bool ReadFromBBSRAM(UBYTE* record, UWORD& position, size_t size) = 0;
    virtual bool operator==(const cSoftSetting& other) const;
    bool operator!=(const cSoftSetting& other) const { return !(*this == other); }

    // Length of the record form.
    virtual UWORD GetSizeofRecord() const;

    eSoftFunction GetFunction() const { return mFunction; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }

protected:
    void PackBaseDataMessage(cQZNetMessage& message, UWORD& position) const;
    eReadResult UnpackBaseDataMessage(cQZNetMessage& message, UWORD& position);
    // False when the record does not fit the slot; then nothing but the cleared slot is written.
    bool WriteBaseDataToBBSRAM(UBYTE* record, UWORD& position, size_t size) const;
    bool ReadBaseDataFromBBSRAM(UBYTE* record, UWORD& position, size_t size);

    // The message form's fields. Writers drop (logged) what lies past the data
    // length; readers log and give false when the data ends first.
    static void PutUBYTE(cQZNetMessage& message, UWORD& position, UBYTE value);
    static void PutUWORD(cQZNetMessage& message, UWORD& position, UWORD value);
    static bool TakeUBYTE(const cQZNetMessage& message, UWORD& position, UBYTE& value);
    static bool TakeUWORD(const cQZNetMessage& message, UWORD& position, UWORD& value);
    // Reads a level's version byte: complete when it is one of the two accepted
    // versions (second 0 for none), else logs the mismatch and stops.
    static eReadResult TakeVersion(const cQZNetMessage& message, UWORD& position, UBYTE& version,
                                   UBYTE accepted, UBYTE alsoAccepted = 0);

    // The base bytes followed by the level's own version byte, for the classes
    // that derive straight from the base.
    void PackBaseAndVersion(cQZNetMessage& message, UWORD& position, UBYTE version) const;
    eReadResult UnpackBaseAndVersion(cQZNetMessage& message, UWORD& position, UBYTE& version, UBYTE accepted,
                                     UBYTE alsoAccepted = 0);

    // The record form's words, in the machine's order (little-endian).
    static void PutRecordUWORD(UBYTE* record, UWORD& position, UWORD value);
    static UWORD TakeRecordUWORD(const UBYTE* record, UWORD& position);

    // Logs "mFunction = %d" when the function read is not `expected`.
    void CheckFunction(eSoftFunction expected) const;

    eSoftFunction mFunction;
    eRGBLEDColours mLEDColour;
};
