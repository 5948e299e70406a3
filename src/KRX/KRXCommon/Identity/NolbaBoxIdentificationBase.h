#pragma once
// The identity net object every unit has: the first thing another unit asks
// when it connects (unit type, boot status, software version, unit name, MIDI
// channel, number of network connections). Each kind of unit derives from this
// and supplies its own answers; the base keeps the unit name in a small text
// file so that it survives restarts.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/NetObject.h"

class QString;

// A small record declared with the identity; nothing fills or reads it yet.
struct cDspInfo
{
    UBYTE mFirst = 0;
    UBYTE mSecond = 0;
    UBYTE mField[8] = {};
    ULONG mWord = 0;
};

class cNolbaBoxIdentificationBase : public cNetObject
{
public:
    static constexpr int kUnitNameLength = 16;
    static constexpr const char* kDefaultUnitName = "KRX Editor";
    static constexpr const char* kVersionText = "V1.3X - Rev. 27648";
    // The version that follows the unit type string in a box type answer.
    static constexpr const char* kBoxVersionText = "V1.30 - Rev. 27648";

    // Requests (class methods) and the base's parameters.
    enum {
        eGetBoxType = 256,
        eGetBootStatus = 257,
        eGetVersion = 258,
        eGetUnitName = 259,
        eSetUnitName = 260,
        eGetNetworkSettings = 261,
        eSetNetworkSettings = 262,
        eMIDIChannel = 4096,
        eConnectionCount = 4097,
    };

    cNolbaBoxIdentificationBase(const char* name, UWORD numberOfParameters);
    ~cNolbaBoxIdentificationBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    virtual void GetBoxType(const cQZNetMessage& request) = 0;
    virtual UBYTE GetBootStatus() = 0;
    virtual void SetNetworkSettingsFromMessage(cQZNetMessage& message) = 0;
    virtual void GetNetworkSettings(cQZNetMessage& request) = 0;

    void LoadUnitName();
    void ReadUnitNameFromFile();
    void WriteUnitNameToFile();
    // Takes exactly 16 bytes of `text` (a zero inside them does not stop the
    // copy), terminates, turns trailing blanks into zeros and rewrites the file.
    void SetUnitName(const char* text);
    void SetUnitNameFromMessage(const cQZNetMessage& message);
    void SetMIDIChannelNumber(const cQZNetMessage& message);
    void GetVersionString(const cQZNetMessage& request);
    void GetUnitName(const cQZNetMessage& request);
    void GetBootStatus(const cQZNetMessage& request);
    void LoadMIDISettings() {}

    const char* UnitName() const { return mUnitName; }
    UBYTE MIDIChannel() const { return mMIDIChannel; }
    UBYTE ConnectionCount() const { return mConnectionCount; }

    // The first line of a small text file, in the local 8-bit encoding, cut to
    // `length` bytes and written with a terminator into `text` (length + 1
    // bytes), which is emptied first. False, logged and `text` untouched when
    // the file cannot be opened.
    static bool ReadFirstLineOfFile(const QString& path, char* text, int length);
    // Replaces the file's contents by the text, without a line end, making
    // its folder first. False and logged when it cannot be opened.
    static bool WriteTextToFile(const QString& path, const char* text);

protected:
    // Sends `length` bytes as the M_REPLY_OK answer to `request`.
    void ReplyBytes(const cQZNetMessage& request, const void* bytes, UWORD length);

private:
    char mUnitName[kUnitNameLength + 1];
    UBYTE mMIDIChannel = 0;
    UBYTE mConnectionCount = 0;
};
