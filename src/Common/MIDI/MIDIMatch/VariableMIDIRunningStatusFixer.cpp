/*
 * Runs the inherited repair with a test that exempts open bytes from it.
 */
#include "Common/MIDI/MIDIMatch/VariableMIDIRunningStatusFixer.h"

void cVariableMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& input, std::vector<UBYTE>& output)
{
    Repair(input, output, &cVariableMIDIRunningStatusFixer::IsPlaceholder);
}
