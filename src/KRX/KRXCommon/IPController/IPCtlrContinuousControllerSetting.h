#pragma once
// The stored assignment of one encoder of a network remote controller in one
// layer: what it does, the channel (and for sends the receiving mix) it acts
// on, the range of values it covers and whether it is a level control.
//
// Two byte forms, both exact because they travel between units and survive
// power cycles:
//   message form: 11 bytes (version 2) at a running position, words
//                 big-endian; version 1 has no level-type byte (10 bytes);
//   record form:  10 bytes of a layer's slot in the non-volatile image, no
//                 version byte, words in the machine's order.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

class cQZNetMessage;

// Held in 32 bits; travels as one byte.
enum eIPCtlrContinuousControllerFunction : ULONG {
    eIPCtlrCCUnused = 0,
    eIPCtlrCCInputLevel = 1,
    eIPCtlrCCMixLevel = 2,
    eIPCtlrCCDCALevel = 3,
    eIPCtlrCCAuxSendLevel = 4,
    eIPCtlrCCFXSendLevel = 5,
    eIPCtlrCCMatrixSendLevel = 6,
    eIPCtlrCCPan = 7,
    eIPCtlrCCAuxSendPan = 8,
    eIPCtlrCCFXSendPan = 9,
    eIPCtlrCCMatrixSendPan = 10,
    eIPCtlrCCGain = 11,
    eIPCtlrCCLastFunction = eIPCtlrCCGain,
};

// The name the interface shows for a function; empty for a code it has no name for.
const char* GetIPCtlrContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function);
// True for the level and send level functions (1 to 6).
bool IsIPCtlrLevelFunction(eIPCtlrContinuousControllerFunction function);

class cIPCtlrContinuousControllerSetting
{
public:
    static constexpr UBYTE kMessageVersion = 2;
    // The older form without the level-type byte.
    static constexpr UBYTE kShortMessageVersion = 1;
    static constexpr UWORD kMessageSize = 11;
    static constexpr UWORD kShortMessageSize = 10;
    static constexpr UWORD kRecordSize = 10;

    // The ranges the setup screens give new settings; gains are wire words
    // (0x8000 is 0 dB, 256 steps per dB), pans run 0 (left) to 74 (right).
    static constexpr UWORD kUnusedLowLimit = 0;
    static constexpr UWORD kUnusedHighLimit = 0xFFFF;
    static constexpr UWORD kLevelLowLimit = 0x5800;  // -40 dB
    static constexpr UWORD kLevelHighLimit = 0x8A00; // +10 dB
    static constexpr UWORD kPanLowLimit = 0;
    static constexpr UWORD kPanCentre = 37;
    static constexpr UWORD kPanHighLimit = 74;
    static constexpr UWORD kGainLowLimit = 0x8500;  // +5 dB
    static constexpr UWORD kGainHighLimit = 0xBC00; // +60 dB

    // The unused setting: no function, no channels, the full range.
    cIPCtlrContinuousControllerSetting();
    cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction function,
                                       sChannelStripKey channelStripKey, sChannelStripKey receiveChannelStripKey,
                                       UWORD lowLimit, UWORD highLimit, bool levelType);
    virtual ~cIPCtlrContinuousControllerSetting();

    virtual bool operator==(const cIPCtlrContinuousControllerSetting& other) const;
    virtual bool operator!=(const cIPCtlrContinuousControllerSetting& other) const;

    // A new copy on the heap; the caller owns it.
    cIPCtlrContinuousControllerSetting* CreateNewCopy() const;

    // The size of the message form.
    UWORD GetSizeofData() const { return kMessageSize; }
    // Sets the data length to 11 and packs from position 0.
    void SetLengthAndPackMessage(cQZNetMessage& message) const;
    // Writes the message form at `position` and advances it by 11. A message
    // too short to hold it is logged and left as it was, position too.
    void PackMessage(cQZNetMessage& message, UWORD& position) const;
    // Zero-fills `length` bytes from `position`, writes the record form there
    // and advances `position` by 10. A slot shorter than the record is logged
    // and only cleared.
    void WriteToBBSRAM(UBYTE* buffer, UWORD& position, ULONG length) const;

    eIPCtlrContinuousControllerFunction GetFunction() const { return mFunction; }
    const sChannelStripKey& GetChannelStripKey() const { return mChannelStripKey; }
    const sChannelStripKey& GetReceiveChannelStripKey() const { return mReceiveChannelStripKey; }
    UWORD GetLowLimit() const { return mLowLimit; }
    UWORD GetHighLimit() const { return mHighLimit; }
    bool GetLevelType() const { return mLevelType; }

private:
    eIPCtlrContinuousControllerFunction mFunction;
    sChannelStripKey mChannelStripKey;
    sChannelStripKey mReceiveChannelStripKey;
    UWORD mLowLimit;
    UWORD mHighLimit;
    bool mLevelType;
};

// Reads encoder settings back from their byte forms.
class cIPCtlrCCSettingUtility
{
public:
    // The setting in message form at `position`, which is advanced past it (by
    // 10 for version 1, by 11 otherwise); the caller owns it. Null, logged and
    // `position` untouched when the data ends inside the setting: a setting
    // is never made from half a message.
    static cIPCtlrContinuousControllerSetting* FromQZNetMessage(cQZNetMessage& message, UWORD& position);
    // The setting of a 10-byte record at the start of `buffer`; the caller owns it.
    static cIPCtlrContinuousControllerSetting* FromBBSRAM(UBYTE* buffer);
};
