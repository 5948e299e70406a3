#pragma once
// Writes out the channel status bytes a MIDI sender left out (running
// status), so that every channel message reaches a matcher whole. SysEx data
// and real-time bytes pass unchanged. The state lasts from call to call, so a
// stream may be fed in pieces of any size.
#include "Common/Qt/QZTypes.h"

#include <vector>

class cMIDIRunningStatusFixer
{
public:
    static constexpr int kMaxBytesOut = 2;

    cMIDIRunningStatusFixer();

    // Clears `output` and fills it with the repaired `input`.
    void FixRunningStatus(const std::vector<UBYTE>& input, std::vector<UBYTE>& output);

    // Repairs one byte: writes the one or two bytes that come out to `out` and returns their number.
    int FixByte(UBYTE byte, UBYTE out[kMaxBytesOut])
    {
        if (byte < 0x80) {
            if (mInSysex || mRunningStatus == 0) {
                out[0] = byte;
                return 1;
            }
            int written = 0;
            if (mDataBytesSinceStatus == mExpectedDataBytes) {
                out[written++] = mRunningStatus;
                mDataBytesSinceStatus = 0;
            }
            out[written++] = byte;
            ++mDataBytesSinceStatus;
            return written;
        }
        if (!IsSystemRealTime(byte))
            TakeStatus(byte);
        out[0] = byte;
        return 1;
    }

    static bool IsSystemRealTime(UBYTE byte) { return byte >= 0xF8; }

protected:
    // Repairs `input` into `output`, leaving the bytes `passUnchanged` picks (when given) as they are.
    void Repair(const std::vector<UBYTE>& input, std::vector<UBYTE>& output, bool (*passUnchanged)(UBYTE));

private:
    void TakeStatus(UBYTE status);

    UBYTE mRunningStatus;       // 0 for none
    int mExpectedDataBytes;     // 1 or 2; -1 for none
    int mDataBytesSinceStatus;
    bool mInSysex;
};
