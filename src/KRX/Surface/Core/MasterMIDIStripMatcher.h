#pragma once
// The surface's one MIDI strip matcher, "MIDI Strip Matcher". It also keeps
// every pattern as received, so an object that links to a setting parameter
// later is sent the pattern in force.
#include "KRX/Surface/Core/MIDIStripMatcher.h"

class cMasterMIDIStripMatcher : public cMIDIStripMatcher
{
public:
    static constexpr const char* kObjectName = "MIDI Strip Matcher";

    cMasterMIDIStripMatcher();
    ~cMasterMIDIStripMatcher() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void MIDISettingMessageReceived(int identifier, cQZNetMessage& message) override;

    // The stored pattern as a setting message: a count byte and the bytes; a
    // pattern never set gives the single byte 0.
    void PackMIDISettingMessage(int identifier, cQZNetMessage& message) const;

private:
    std::map<int, std::vector<UBYTE>> mPatterns;
};
