#pragma once
// The running-status repair for patterns, in which the byte 255 stands for a
// value still open: such a byte passes unchanged and plays no part in the
// running status.
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"

class cVariableMIDIRunningStatusFixer : public cMIDIRunningStatusFixer
{
public:
    static constexpr UBYTE kPlaceholder = 255;

    static bool IsPlaceholder(UBYTE byte) { return byte == kPlaceholder; }

    // Clears `output` and fills it with the repaired `input`.
    void FixRunningStatus(const std::vector<UBYTE>& input, std::vector<UBYTE>& output);
};
