/*
 * Repairs a MIDI stream byte by byte, repeating omitted status bytes from state that TakeStatus
 * resets at each status byte below 0xF8.
 */
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"

cMIDIRunningStatusFixer::cMIDIRunningStatusFixer()
    : mRunningStatus(0), mExpectedDataBytes(-1), mDataBytesSinceStatus(0), mInSysex(false)
{
}

void cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& input, std::vector<UBYTE>& output)
{
    Repair(input, output, nullptr);
}

void cMIDIRunningStatusFixer::Repair(const std::vector<UBYTE>& input, std::vector<UBYTE>& output,
                                     bool (*passUnchanged)(UBYTE))
{
    // `input` and `output` must be different vectors, or this would empty the input.
    output.clear();
    // No byte yields more than two, so the loop never reallocates: C0 05 06 becomes C0 05 C0 06.
    output.reserve(input.size() * 2);
    UBYTE out[kMaxBytesOut];
    for (UBYTE byte : input) {
        if (passUnchanged && passUnchanged(byte)) {
            output.push_back(byte);
            continue;
        }
        const int count = FixByte(byte, out);
        output.insert(output.end(), out, out + count);
    }
}

void cMIDIRunningStatusFixer::TakeStatus(UBYTE status)
{
    mDataBytesSinceStatus = 0;
    if (status >= 0xF0) {
        // 0xF0 opens SysEx; 0xF1 to 0xF7 (the SysEx end among them) are system common.
        mInSysex = status == 0xF0;
        mRunningStatus = 0;
        mExpectedDataBytes = -1;
        return;
    }
    mInSysex = false;
    mRunningStatus = status;
    // Program change and channel pressure carry one data byte, the other channel messages two.
    mExpectedDataBytes = (status >= 0xC0 && status <= 0xDF) ? 1 : 2;
}
