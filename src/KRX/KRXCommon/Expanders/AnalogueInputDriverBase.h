#pragma once
// The base of every driver behind a set of analogue inputs (the rack's and the
// surface's preamps and the preamps of the expander cards). Each input is a
// cAnalogueInput net object that keeps the user's gain, pad and phantom power
// and calls its driver; the driver splits a gain into the preamp step the
// hardware applies and a digital trim the channel mapper applies.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cAnalogueInput;

class cAnalogueInputDriverBase : public cUSBDriverBase
{
public:
    struct sMicPreEntry {
        UBYTE mCode;
        UBYTE mSpare;
        GAIN mTrim; // 1/256 dB
    };
    // One entry per whole dB of gain from 0 to 60; the last three are spare.
    static constexpr int kMicPreEntries = 61;
    static const sMicPreEntry MIC_PRE_LOOKUP[64];
    // Sent to the channel mapper in place of a trim to silence an input.
    static constexpr GAIN kMuteGain = GAIN(-32767);

    // The table entry of a gain: whole dB, the fraction dropped, 0 to 60.
    static int MicPreIndex(GAIN gain);
    static const sMicPreEntry& MicPreEntry(GAIN gain) { return MIC_PRE_LOOKUP[MicPreIndex(gain)]; }

    explicit cAnalogueInputDriverBase(cUSBManager* manager) : cUSBDriverBase(manager) {}
    ~cAnalogueInputDriverBase() override = default;

    virtual void SetGain(UBYTE input, GAIN gain) = 0;
    virtual void SetPad(UBYTE input, bool on) = 0;
    virtual void SetPhPwr(UBYTE input, bool on) = 0;
    virtual void MuteInput(UBYTE input) {}
    virtual void UnMuteInput(UBYTE input) {}
    virtual cAnalogueInput* GetAnalogueInput(UBYTE input) const = 0;

    // These reach the input's net object; an input the driver does not have is
    // reported by GetAnalogueInput and otherwise ignored.
    void SetRecallFilter(UBYTE input, bool filtered);
    bool GetPad(UBYTE input) const;
    bool GetPhantomPower(UBYTE input) const;
    // A change made on this unit (by MIDI): stored, applied and informed.
    void MIDISetGain(UBYTE input, GAIN gain);
    void MIDISetPad(UBYTE input, bool on);
    void MIDISetPhPwr(UBYTE input, bool on);
};
