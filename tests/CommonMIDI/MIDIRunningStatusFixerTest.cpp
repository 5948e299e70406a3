/*
 * Checks the repair of MIDI bytes that lean on running status: where a message omits its status
 * byte, the expected output has it written back in. One table of inputs and expected outputs
 * drives the first two tests, fed whole to the stream and pattern repair, then to the stream
 * repair one byte at a time. The last test covers the pattern repair's 0xFF placeholder and the
 * borders of the byte classes.
 */
#include "support/QZTestFixture.h"

#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "Common/MIDI/MIDIMatch/VariableMIDIRunningStatusFixer.h"

namespace {

typedef std::vector<UBYTE> tFixBytes;

struct sFixCase {
    const char* mWhat;
    tFixBytes mIn;
    tFixBytes mOut;
};

// Cases that hold for the stream repair and the pattern repair alike.
const std::vector<sFixCase> kRunningStatusFixerCases = {
    {"two data bytes", {0x90, 0x3C, 0x7F, 0x3E, 0x7F}, {0x90, 0x3C, 0x7F, 0x90, 0x3E, 0x7F}},
    {"one data byte", {0xC0, 0x05, 0x06}, {0xC0, 0x05, 0xC0, 0x06}},
    {"channel pressure has one data byte", {0xD3, 0x10, 0x20, 0x30}, {0xD3, 0x10, 0xD3, 0x20, 0xD3, 0x30}},
    {"pitch bend has two", {0xE1, 0x00, 0x40, 0x7F, 0x7F}, {0xE1, 0x00, 0x40, 0xE1, 0x7F, 0x7F}},
    {"real time inside a message leaves the state alone", {0xB0, 0x07, 0x64, 0xF8, 0x07, 0x65},
     {0xB0, 0x07, 0x64, 0xF8, 0xB0, 0x07, 0x65}},
    {"real time between data bytes", {0xB0, 0x07, 0xFE, 0x64, 0x08}, {0xB0, 0x07, 0xFE, 0x64, 0xB0, 0x08}},
    {"SysEx passes unchanged", {0xF0, 0x43, 0x10, 0xF7, 0x3C}, {0xF0, 0x43, 0x10, 0xF7, 0x3C}},
    {"SysEx ends the running status", {0x90, 0x3C, 0x7F, 0xF0, 0x01, 0x02, 0x03, 0xF7, 0x3E, 0x7F},
     {0x90, 0x3C, 0x7F, 0xF0, 0x01, 0x02, 0x03, 0xF7, 0x3E, 0x7F}},
    {"a channel status inside SysEx ends it", {0xF0, 0x01, 0x90, 0x3C, 0x7F, 0x3E},
     {0xF0, 0x01, 0x90, 0x3C, 0x7F, 0x90, 0x3E}},
    {"system common ends the running status", {0x90, 0x3C, 0x7F, 0xF3, 0x05, 0x3E, 0x7F},
     {0x90, 0x3C, 0x7F, 0xF3, 0x05, 0x3E, 0x7F}},
    {"data with no status before it", {0x3C, 0x7F, 0x01}, {0x3C, 0x7F, 0x01}},
    {"a new status restarts the count", {0x90, 0x3C, 0xB0, 0x07, 0x64, 0x08}, {0x90, 0x3C, 0xB0, 0x07, 0x64, 0xB0, 0x08}},
    {"empty", {}, {}},
};

} // namespace

TEST(MIDIRunningStatusFixerTest, RepairsStreams)
{
    for (const sFixCase& c : kRunningStatusFixerCases) {
        SCOPED_TRACE(c.mWhat);
        cMIDIRunningStatusFixer fixer;
        tFixBytes out{0x55}; // output is emptied first
        fixer.FixRunningStatus(c.mIn, out);
        EXPECT_EQ(out, c.mOut);

        cVariableMIDIRunningStatusFixer patternFixer;
        // The vector still holds the stream repair's result, so this passes only if the pattern
        // repair replaces its output too.
        patternFixer.FixRunningStatus(c.mIn, out);
        EXPECT_EQ(out, c.mOut);
    }
}

TEST(MIDIRunningStatusFixerTest, StateLastsAcrossPiecesOfAnySize)
{
    for (const sFixCase& c : kRunningStatusFixerCases) {
        SCOPED_TRACE(c.mWhat);
        // One fixer serves a whole row, so the status and the count of data bytes must live in the
        // object between calls; a new one for the next row starts with no status.
        cMIDIRunningStatusFixer fixer;
        tFixBytes joined, piece;
        for (UBYTE byte : c.mIn) {
            fixer.FixRunningStatus({byte}, piece);
            joined.insert(joined.end(), piece.begin(), piece.end());
        }
        EXPECT_EQ(joined, c.mOut);
    }
    cMIDIRunningStatusFixer fixer;
    tFixBytes out;
    fixer.FixRunningStatus({0x90, 0x3C}, out);
    // The cut falls inside a message: 0x7F completes the note begun by 0x90, 0x3C and gets no
    // status, while 0x3E opens the next message and gets 0x90.
    fixer.FixRunningStatus({0x7F, 0x3E, 0x7F}, out);
    EXPECT_EQ(out, (tFixBytes{0x7F, 0x90, 0x3E, 0x7F}));
}

TEST(MIDIRunningStatusFixerTest, PlaceholdersPassAndTakeNoPartInTheRunningStatus)
{
    cVariableMIDIRunningStatusFixer fixer;
    tFixBytes out;
    // Were the first 0xFF counted as data, 0x07, 0xFF would make a full message and 0x64 would
    // wrongly get its own 0xB0.
    fixer.FixRunningStatus({0xB0, 0x07, 0xFF, 0x64, 0x08, 0xFF}, out);
    EXPECT_EQ(out, (tFixBytes{0xB0, 0x07, 0xFF, 0x64, 0xB0, 0x08, 0xFF}));
    EXPECT_TRUE(cVariableMIDIRunningStatusFixer::IsPlaceholder(0xFF));
    EXPECT_FALSE(cVariableMIDIRunningStatusFixer::IsPlaceholder(0xFE));
    EXPECT_TRUE(cMIDIRunningStatusFixer::IsSystemRealTime(0xF8));
    EXPECT_FALSE(cMIDIRunningStatusFixer::IsSystemRealTime(0xF7));
}
