#pragma once
// Helpers of the MIDI matcher tests: patterns written as text ("B007**", one
// character a nibble, "*" open) and a listener that records every report.
#include "Common/MIDI/MIDIMatch/MIDIMatchNibble.h"
#include "Common/MIDI/MIDIMatch/MIDIMatchTriggerListener.h"

#include <string>
#include <utility>
#include <vector>

namespace MIDIMatchTestSupport {

inline sMIDIMatchByteListIdentifier Pattern(int identifier, const std::string& text)
{
    sMIDIMatchByteListIdentifier pattern;
    pattern.mIdentifier = identifier;
    for (char c : text) {
        if (c == '*')
            pattern.mNibbles.push_back(sMIDIMatchNibble{0, true});
        else
            pattern.mNibbles.push_back(sMIDIMatchNibble{UBYTE(std::stoi(std::string(1, c), nullptr, 16)), false});
    }
    return pattern;
}

typedef std::pair<int, std::vector<UBYTE>> tReport;

class cRecordingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& message) override
    {
        mReports.emplace_back(identifier, message);
    }
    std::vector<tReport> mReports;
};

} // namespace MIDIMatchTestSupport
