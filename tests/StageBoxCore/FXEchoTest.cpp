// The tape echo ("Echo") and the tape delay ("Tape Delay"): every slot
// rewrites the whole set of words and the unit EQ bands they own.
#include "FXTestSupport.h"

namespace {

using FXEchoTest = cFXTest;

// The two programs share the fixture but not the word layout: kTime + 3 is the second tap's delay
// in both, while kRamp + 6 is a feedback switch on the tape delay and a plain 0 among the echo's
// constants.
constexpr UWORD kEcho = 36;
constexpr UWORD kTapeDelay = 38;

// "Echo": input 0, rate 50, mode 1, intensity 10, bass 5, treble 5, volume 0.
std::vector<UWORD> EchoSlots()
{
    // These are the in-range defaults. Tests copy them and change single entries, so a new value
    // here also shifts what the unlisted slots contribute to the expected words.
    return cFXTest::Slots({{0, cFXTest::StepValue(0)},
                           {1, cFXTest::StepValue(50)},
                           {2, cFXTest::StepValue(1)},
                           {3, cFXTest::StepValue(10)},
                           {4, cFXTest::StepValue(5)},
                           {5, cFXTest::StepValue(5)},
                           {6, cFXTest::StepValue(0)}});
}

// "Tape Delay" in milliseconds: left 500, 1000, 1500 and right 600, 1100, 1600.
std::vector<UWORD> TapeSlots()
{
    // Slots 1 to 6 hold raw milliseconds, not step values, and alternate left and right, so slots
    // 1, 3 and 5 are the left taps. Slots 25 to 30 pair up the same way as note lengths and count
    // in tempo mode, which slot 31 switches on.
    return cFXTest::Slots({{0, cFXTest::StepValue(0)},
                           {1, 500},
                           {2, 600},
                           {3, 1000},
                           {4, 1100},
                           {5, 1500},
                           {6, 1600},
                           {7, cFXTest::StepValue(100)},
                           {8, cFXTest::StepValue(7)},
                           {9, cFXTest::StepValue(10)},
                           {10, cFXTest::StepValue(0)},
                           {11, cFXTest::StepValue(10)},
                           {12, cFXTest::StepValue(0)},
                           {13, 0x29CB},
                           {14, 0xDD2E},
                           {15, 0xDD2E},
                           {16, cFXTest::StepValue(1)},
                           {17, 0x7797},
                           {18, cFXTest::StepValue(2)},
                           {19, cFXTest::StepValue(0)},
                           {25, cFXTest::StepValue(7)},
                           {26, cFXTest::StepValue(7)},
                           {27, cFXTest::StepValue(9)},
                           {28, cFXTest::StepValue(9)},
                           {29, cFXTest::StepValue(13)},
                           {30, cFXTest::StepValue(13)},
                           {31, cFXTest::StepValue(0)}});
}

} // namespace

TEST_F(FXEchoTest, EchoSlotsToWords)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kEcho, EchoSlots());
    // The rows run in order on one unit, so a row sees what earlier rows left. The last one
    // changes volume yet still finds 1048575 at kRamp + 4, the word for the input 0 set just
    // before. Input 15 gives 5872025, about 5.6 times that word.
    const std::vector<sSlotCase> cases = {
        {1,
         StepValue(0),
         {{kTime | Y, 7920}, {(kTime + 3) | Y, 15552}, {(kTime + 6) | Y, 23376}, {(kTime + 10) | Y, 15360000},
          {(kRamp + 13) | Y, 6710885}}},
        {1, StepValue(1), {{(kTime + 10) | Y, 58160872}}},
        {1,
         StepValue(100),
         {{kTime | Y, 2880}, {(kTime + 3) | Y, 5616}, {(kTime + 6) | Y, 8448}, {(kTime + 10) | Y, 480256},
          {(kRamp + 13) | Y, 4194303}}},
        {2, StepValue(7), {{kRamp | Y, 0x666665}, {(kRamp + 1) | Y, 0x666665}, {(kRamp + 2) | Y, 0x666665}}},
        {2, StepValue(3), {{kRamp | Y, 0}, {(kRamp + 1) | Y, 0}, {(kRamp + 2) | Y, U}}},
        {3, StepValue(1), {{(kRamp + 3) | Y, 66}}},
        {3, StepValue(16), {{(kRamp + 3) | Y, 1580119}}},
        {3, StepValue(32), {{(kRamp + 3) | Y, 3747053}}},
        {0, StepValue(15), {{(kRamp + 4) | Y, 5872025}}},
        {0, StepValue(-1), {{(kRamp + 4) | Y, 941211}}},
        {0, StepValue(-15), {{(kRamp + 4) | Y, 187797}}},
        {0, StepValue(0), {{(kRamp + 4) | Y, 1048575}}},
        {6, StepValue(15), {{(kRamp + 5) | Y, 5872025}, {(kRamp + 4) | Y, 1048575}}},
    };
    for (const sSlotCase& c : cases) {
        // Clearing first means Last can find a word only if this change wrote it, which is what
        // proves the whole set is rewritten.
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(c.value));
        // Sending a value marks its slot as pending; the words come from the tick, so reading them
        // before this line would find none.
        TickAfter(20);
        const auto words = Words(0);
        for (const auto& w : c.words)
            EXPECT_EQ(Last(words, w.first), w.second) << "slot " << c.slot << " value 0x" << std::hex << c.value
                                                      << " word 0x" << w.first;
        // Every change rewrites the fixed words too.
        EXPECT_EQ(Last(words, (kTime + 11) | Y), 17458);
        EXPECT_EQ(Last(words, (kTime + 12) | Y), 17458);
        // The constants leave U at this address when the program loads, and the parameter pass
        // then sets it to 0. The same goes for kRamp + 15, which goes from 2048 to 54901.
        EXPECT_EQ(Last(words, (kTime + 13) | Y), 0);
        EXPECT_EQ(Last(words, (kRamp + 15) | Y), 54901);
        for (UBYTE slot = 0; slot < 7; ++slot)
            EXPECT_FALSE(unit->IsSlotPending(slot));
    }

    // The rate retunes band 3 and raises bands 4 and 6; tone sets bands 0 and 1.
    Send(panel, unit, 4098 + 1, Word(StepValue(100)));
    // Three changes share one tick here, so the bands below show the combined result of rate, bass
    // and treble.
    Send(panel, unit, 4098 + 4, Word(StepValue(0)));
    Send(panel, unit, 4098 + 5, Word(StepValue(10)));
    TickAfter(20);
    // The centre follows 1500 + 55 * rate Hz, so rate 100 gives 7000 Hz. Band 2 stays at its fixed
    // 200 Hz.
    EXPECT_EQ(unit->GetPEQ(3).mFreq, FreqToUWORD(7000.0));
    EXPECT_EQ(unit->GetPEQ(2).mFreq, FreqToUWORD(200.0));
    EXPECT_EQ(unit->GetPEQ(4).mGain, 0x8300);
    EXPECT_EQ(unit->GetPEQ(6).mGain, 0x8300);
    // Tone moves both ways around 0x8000: bass 0 puts band 1 ten steps of 0x100 below it, treble
    // 10 puts band 0 ten steps above.
    EXPECT_EQ(unit->GetPEQ(1).mGain, 0x7600);
    EXPECT_EQ(unit->GetPEQ(0).mGain, 0x8A00);
    // Rates 29 and 30 straddle the point where the boost begins: bands 4 and 6 are flat at 0x8000
    // up to 29 and gain their first step of 0x100 at 30.
    Send(panel, unit, 4098 + 1, Word(StepValue(29)));
    TickAfter(20);
    EXPECT_EQ(unit->GetPEQ(3).mFreq, FreqToUWORD(1500.0 + 55.0 * 29));
    EXPECT_EQ(unit->GetPEQ(4).mGain, 0x8000);
    Send(panel, unit, 4098 + 1, Word(StepValue(30)));
    TickAfter(20);
    EXPECT_EQ(unit->GetPEQ(6).mGain, 0x8100);
}

// A recalled status is stored as it comes: a rate, intensity or tone past the
// end of its table is held to the table's last row, never read beyond it.
TEST_F(FXEchoTest, EchoValuesPastTheirTablesFromAStatusAreHeldToTheLastRow)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    std::vector<UWORD> values = EchoSlots();
    values[1] = StepValue(110);
    // Intensity is tested at its low end, since its table starts at row 1. The expected 66 is the
    // word that intensity 1 gives in the slot test.
    values[3] = StepValue(0);
    values[4] = StepValue(11);
    // The values go in through a program load instead of single slot messages, so it is the table
    // lookup itself that must hold them in range.
    LoadProgram(unit, kEcho, values);
    EXPECT_EQ(Last(Words(0), (kRamp + 3) | Y), 66) << "intensity 0 is held to row 1";
    EXPECT_EQ(unit->GetPEQ(1).mGain, 0x8A00) << "bass 11 is held to 10";
    EXPECT_EQ(unit->GetPEQ(4).mGain, 0x8300) << "rate 110 is held to the last boost";
    EXPECT_EQ(unit->GetPEQ(6).mGain, 0x8300);
}

TEST_F(FXEchoTest, EchoConstantsOnAnOddUnit)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kEcho, EchoSlots());
    // An odd unit has its own blocks: time and ramp both start 144 words above the 512 and 2048 of
    // unit 0. Addresses are spelled out here because kTime and kRamp describe unit 0.
    const ULONG t = 656, r = 2192, l = 624, d = 0x80000;
    std::vector<tWord> expected = {{3 | X, 0},           {l | X, 1},          {(l + 1) | X, 2480},
                                   {(l + 2) | X, 0},     {(l + 3) | X, 0x8000}, {(l + 4) | X, 0},
                                   {(l + 5) | X, 3328},  {(l + 6) | X, 3520}, {(l + 7) | X, 6144},
                                   {(l + 8) | X, 0x8000}, {(l + 9) | X, 0},    {(l + 10) | X, 0},
                                   {(l + 11) | X, 0},    {(l + 12) | X, 0}};
    // The first nine entries are three taps of three words: delay, glide and a memory base d. The
    // delay entries are start values that the parameters replace during the same load.
    const ULONG times[21] = {16385, 116, d, 16385, 116, d, 16385, 116, d, d, 480000,
                             17458, 17458, U, 11243, 896, 11243, 0, U, 0, U};
    for (ULONG i = 0; i < 21; ++i)
        expected.push_back({(t + i) | Y, times[i]});
    // S turns a signed coefficient into the unsigned word the sink records, which the negative
    // entry needs to compare equal.
    const SLONG ramps[11] = {0x7FFFFF, 0, 0, 0, 0, 0, 0, 629145, 52428, -471859, 0};
    for (ULONG i = 0; i < 11; ++i)
        expected.push_back({(r + i) | Y, S(ramps[i])});
    // This tail is listed by hand because its writes switch between Y and X memory, and the order
    // matters to the search below.
    for (const tWord& w : std::vector<tWord>{{(r + 11) | Y, 0x200000}, {(r + 12) | Y, 11243}, {(r + 11) | X, 0x200000},
                                             {(r + 12) | X, 11243},    {(r + 13) | Y, U},      {(r + 14) | Y, 0x200000},
                                             {(r + 15) | Y, 2048},     {(r + 14) | X, 0x200000}, {(r + 15) | X, 2048}})
        expected.push_back(w);
    const auto words = Words(1);
    // The search wants one unbroken run, so a word added, dropped or moved inside the constant
    // block fails the test even if the final memory contents are the same.
    EXPECT_NE(std::search(words.begin(), words.end(), expected.begin(), expected.end()), words.end());
    EXPECT_EQ(Last(words, (r + 15) | Y), 54901) << "the parameters overwrite the constants";
}

TEST_F(FXEchoTest, TapeDelaySlotsToWords)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kTapeDelay, TapeSlots());
    auto words = Words(0);
    // Times become samples at 48 per millisecond: left 500 ms gives 24000 and right 600 ms gives
    // 28800. The left taps sit at +0, +3 and +6, the right ones at +9, +12 and +15.
    const std::vector<std::pair<ULONG, long long>> delays = {{kTime | Y, 24000},        {(kTime + 3) | Y, 48000},
                                                              {(kTime + 6) | Y, 72000},  {(kTime + 9) | Y, 28800},
                                                              {(kTime + 12) | Y, 52800}, {(kTime + 15) | Y, 76800},
                                                              {(kRamp + 6) | Y, 0},      {(kRamp + 7) | Y, U}};
    for (const auto& w : delays)
        EXPECT_EQ(Last(words, w.first), w.second) << std::hex << w.first;
    // The six taps are three words apart, with the glide word right after the delay. The load
    // first puts 17458 there, so 1747 shows that the parameters came later.
    for (ULONG i = 0; i < 6; ++i) {
        EXPECT_EQ(Last(words, (kTime + 1 + 3 * i) | Y), 1747) << "glide of 100 ms";
        EXPECT_EQ(Last(words, (kRamp + i) | Y), U) << "tap mode 7";
    }
    // Slot 16 is a cut, so its value counts downwards: 1 gives 0x7F00, one step of 0x100 below
    // 0x8000.
    EXPECT_EQ(unit->GetPEQ(2).mGain, 0x7F00);
    EXPECT_EQ(unit->GetPEQ(3).mGain, 0x7E00);
    EXPECT_EQ(unit->GetPEQ(1).mFreq, 0xDD2E);
    EXPECT_EQ(unit->GetPEQ(3).mFreq, 0x7797);

    // State carries from row to row. Right V1 stays at 100 ms, so delay mode 0 brings the first
    // switch back; linking then makes both sides 500 ms, and equal times take the second switch.
    // In tempo mode the 24000-sample quarter gives 36000 dotted (1.5 times) and 96000 whole (4
    // times). Input 0 gives 1048576 here, one more than on the echo.
    const std::vector<sSlotCase> cases = {
        // Right V1 shorter than left V1: the other feedback switch.
        {2, 100, {{(kTime + 9) | Y, 4800}, {(kRamp + 6) | Y, U}, {(kRamp + 7) | Y, 0}}},
        // Delay mode 1 always takes the second switch.
        {10, StepValue(1), {{(kRamp + 6) | Y, 0}, {(kRamp + 7) | Y, U}}},
        {10, StepValue(0), {{(kRamp + 6) | Y, U}, {(kRamp + 7) | Y, 0}}},
        // Linked: the right side takes the left times.
        {12,
         StepValue(1),
         {{(kTime + 9) | Y, 24000}, {(kTime + 12) | Y, 48000}, {(kTime + 15) | Y, 72000}, {(kRamp + 7) | Y, U}}},
        {9, StepValue(1), {{(kRamp + 8) | Y, 0}}},
        {9, StepValue(20), {{(kRamp + 8) | Y, 7476353}}},
        {11, StepValue(1), {{(kRamp + 9) | Y, 4204262}, {(kRamp + 10) | Y, 4204262}}},
        {11, StepValue(20), {{(kRamp + 9) | Y, U}, {(kRamp + 10) | Y, 0}}},
        {0, StepValue(15), {{(kRamp + 11) | Y, 5872025}}},
        {0, StepValue(-15), {{(kRamp + 11) | Y, 187797}}},
        {0, StepValue(0), {{(kRamp + 11) | Y, 1048576}}},
        {19, StepValue(10), {{(kRamp + 19) | Y, U}}},
        {19, StepValue(0), {{(kRamp + 19) | Y, 0}}},
        {8, StepValue(4), {{kRamp | Y, 0}, {(kRamp + 1) | Y, U}, {(kRamp + 5) | Y, U}, {(kRamp + 3) | Y, 0}}},
        // Tempo mode: 500 ms is 120 BPM; quarter, dotted quarter and whole notes.
        {31,
         StepValue(1),
         {{kTime | Y, 24000}, {(kTime + 3) | Y, 36000}, {(kTime + 6) | Y, 96000}, {(kTime + 15) | Y, 96000}}},
    };
    for (const sSlotCase& c : cases) {
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(c.value));
        TickAfter(20);
        words = Words(0);
        for (const auto& w : c.words)
            EXPECT_EQ(Last(words, w.first), w.second) << "slot " << c.slot << " value 0x" << std::hex << c.value
                                                      << " word 0x" << w.first;
        // All 32 slot numbers are checked, including 20 to 24, which the program above does not
        // set.
        for (UBYTE slot = 0; slot < 32; ++slot)
            EXPECT_FALSE(unit->IsSlotPending(slot));
    }
}

// At 23 BPM only notes up to a quarter fit the 2.7 s memory: longer ones
// leave their words as they were.
TEST_F(FXEchoTest, TapeDelayRefusesTempoTimesBeyondItsMemory)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    auto values = TapeSlots();
    values[31] = StepValue(1);
    LoadProgram(unit, kTapeDelay, values);
    // This confirms that the dotted quarter had a valid word before the change, so the zero count
    // further down means a refusal and not a tap that was never set up.
    EXPECT_EQ(Last(Words(0), (kTime + 3) | Y), 36000);
    mSink.Clear();
    // 2700 ms is about 22.2 BPM, and the expected words belong to 23 BPM: 60 / 23 * 48000 is
    // 125217 samples, which fits the 129600 samples of 2.7 s. At 22 BPM a quarter would already be
    // too long.
    Send(panel, unit, 4098 + 1, Word(2700));
    TickAfter(20);
    const auto words = Words(0);
    EXPECT_EQ(Last(words, kTime | Y), 125217);
    EXPECT_EQ(Count(words, (kTime + 3) | Y), 0) << "a dotted quarter is 187826 samples";
    EXPECT_EQ(Count(words, (kTime + 6) | Y), 0);
    // The first right tap is also a quarter, so it still fits and is written once.
    EXPECT_EQ(Count(words, (kTime + 9) | Y), 1);
    EXPECT_EQ(Count(words, (kTime + 1) | Y), 1) << "the rest is written as usual";
}

TEST_F(FXEchoTest, TapeDelayConstantsAndAUnitWithoutACore)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kTapeDelay, TapeSlots());
    // Left and right taps use separate memory bases: d closes the first three groups of the time
    // block and e the last three.
    const ULONG l = 576, d = 0x40000, e = 0x60000;
    std::vector<tWord> expected = {{2 | X, 0},           {l | X, 0},          {(l + 1) | X, 2336},
                                   {(l + 2) | X, 0x4000}, {(l + 3) | X, 0x4000}, {(l + 4) | X, 0},
                                   {(l + 5) | X, 3200},  {(l + 6) | X, 3456}};
    for (ULONG i = 7; i <= 12; ++i)
        expected.push_back({(l + i) | X, 0});
    const ULONG times[25] = {16385, 17458, d, 16385, 17458, d, 16385, 17458, d,      16385, 17458, e, 16385,
                             17458, e,     16385, 17458, e, d,     e,     112440, 896,   112440, 0, U};
    for (ULONG i = 0; i < 25; ++i)
        expected.push_back({(kTime + i) | Y, times[i]});
    const SLONG ramps[17] = {0x7FFFFF, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 629145, 52428, -471859, 0};
    for (ULONG i = 0; i < 17; ++i)
        expected.push_back({(kRamp + i) | Y, S(ramps[i])});
    // The word pairs at +17 and +18 go to Y and then again to X, so both memories hold the same
    // values.
    for (const tWord& w : std::vector<tWord>{{(kRamp + 17) | Y, 0x200000}, {(kRamp + 18) | Y, 112440},
                                             {(kRamp + 17) | X, 0x200000}, {(kRamp + 18) | X, 112440},
                                             {(kRamp + 19) | Y, 0}})
        expected.push_back(w);
    const auto words = Words(0);
    EXPECT_NE(std::search(words.begin(), words.end(), expected.begin(), expected.end()), words.end());

    // Without a core: the EQ follows and the slots are consumed, no word written.
    cFXManagerNetObject* bare = MakeUnit(2, false);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(bare);
    LoadProgram(bare, kTapeDelay, TapeSlots());
    Send(panel, bare, 4098 + 16, Word(StepValue(5)));
    TickAfter(20);
    EXPECT_EQ(bare->GetPEQ(2).mGain, GainToUWORD(-5 * 256));
    // The pending flag must clear without a core too, or the slot would stay queued with nothing
    // left to consume it.
    EXPECT_FALSE(bare->IsSlotPending(16));
    EXPECT_TRUE(Words(2).empty());
}
