#pragma once
// Moves the surface's MIDI strips from incoming MIDI. Each strip has up to ten
// custom messages, byte patterns in which 255 stands for the value; the
// matcher holds the patterns of all 32 strips and, when the incoming stream
// completes one, sends the byte found at its first placeholder to the strip
// that owns it.
//
// A pattern is known by its identifier, 32 x setting kind (0-9) + strip (0-31).
// Parameter 0x1000 + identifier takes the pattern (a count byte, then the
// bytes) and 0x1140 + identifier carries the value found (one UBYTE); both
// pass every message on to the other linked objects.
#include "Common/MIDI/MIDIMatch/MIDIMatchTriggerListener.h"
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "QZNet/Core/NetObject.h"

#include <map>
#include <string>
#include <vector>

class cMIDIMatchManager;

class cMIDIStripMatcher : public cNetObject, public cMIDIMatchTriggerListener
{
public:
    static constexpr int kStrips = 32;
    static constexpr int kSettingKinds = 10;
    static constexpr int kIdentifiers = kStrips * kSettingKinds;
    static constexpr UWORD M_PATTERN_SETTING = 0x1000;   // + identifier
    static constexpr UWORD M_PATTERN_TRIGGERED = 0x1140; // + identifier
    static constexpr UWORD kNumberOfParameters = 2 * kIdentifiers;
    static constexpr UBYTE kPlaceholder = 255;

    static int Identifier(int settingKind, int strip) { return kStrips * settingKind + strip; }

    explicit cMIDIStripMatcher(const std::string& name);
    ~cMIDIStripMatcher() override;

    void EntrypointMessage(cQZNetMessage& message) override;

    // One received MIDI byte: repaired for running status and matched.
    void ProcessByte(UBYTE byte);

    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& message) override;
    // Takes a new pattern for the identifier; a malformed setting is logged and changes nothing.
    virtual void MIDISettingMessageReceived(int identifier, cQZNetMessage& message);

    // Index of the first placeholder in the identifier's repaired pattern, -1
    // when it has none; false when the identifier has no pattern.
    bool GetValuePosition(int identifier, int& position) const;

protected:
    // False (logged) when the identifier is out of range or the count byte is
    // missing or counts more bytes than the message holds.
    bool CheckSetting(int identifier, const cQZNetMessage& message) const;
    // The pattern bytes of a checked setting message.
    static std::vector<UBYTE> PatternOf(const cQZNetMessage& message);
    // Replaces the identifier's pattern in the matcher.
    void SetPattern(int identifier, const std::vector<UBYTE>& pattern);

private:
    cMIDIMatchManager* mMatchManager;
    std::map<int, int> mValuePositions;
    cMIDIRunningStatusFixer mStreamRepair;
    std::vector<UBYTE> mRepairedPattern;
};
