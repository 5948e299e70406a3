// The four reverbs ("Classic", "Hall", "EMT", "Room"): the words each slot
// writes, the image's constants and the reflection models.
#include "FXTestSupport.h"

#include <cmath>

namespace {

using FXReverbTest = cFXTest;

constexpr UWORD kClassic = 2;
constexpr UWORD kHall = 3;
constexpr UWORD kEMT = 4;
constexpr UWORD kRoom = 5;
constexpr ULONG kNeg1 = 0xFFFFFFFF;

// Slots of the reverbs, mid-range, with `changes` on top. Slots a program
// lacks are ignored by the frame.
std::vector<UWORD> RevSlots(std::initializer_list<std::pair<int, UWORD>> changes = {})
{
    std::vector<UWORD> v = cFXTest::Slots({{0, 0x29AA},
                                           {1, 0xDD2E},
                                           {2, cFXTest::StepValue(0)},
                                           {3, 0xA2E9},
                                           {4, 0xDD2E},
                                           {5, cFXTest::StepValue(1)},
                                           {6, cFXTest::StepValue(10)},
                                           {7, cFXTest::StepValue(1)},
                                           {8, cFXTest::StepValue(5)},
                                           {9, cFXTest::StepValue(10)},
                                           {10, cFXTest::StepValue(20)},
                                           {11, 0x8000},
                                           {12, cFXTest::StepValue(40)},
                                           {13, 0x8000},
                                           {14, cFXTest::StepValue(10)},
                                           {15, cFXTest::StepValue(10)},
                                           {16, cFXTest::StepValue(1)},
                                           {17, cFXTest::StepValue(1)},
                                           {18, 0x8000},
                                           {19, 0x29CB},
                                           {20, 0x8000},
                                           {21, 0x7D62},
                                           {22, 0x8000},
                                           {23, 0x8000}});
    for (const auto& c : changes)
        v[size_t(c.first)] = c.second;
    return v;
}

// Y words of the reflection block's taps for an even unit.
ULONG TapGainAddress(int tap)
{
    return kRamp + ULONG(tap < 19 ? tap - 4 : tap < 29 ? tap - 2 : tap);
}

} // namespace

// One slot changed on a running "Classic": the whole group of words it
// belongs to, written at once on the next tick.
TEST_F(FXReverbTest, EachSlotRewritesItsGroupOnTheNextTick)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kClassic, RevSlots({{15, StepValue(20)}}));

    struct sCase {
        int slot;
        UWORD value;
        std::vector<tWord> words;
    };
    const std::vector<sCase> cases = {
        // Diffusion: the lowered fraction, so step 0 is -1, not 0.
        {6, StepValue(0), {{kRamp | Y, kNeg1}}},
        {6, StepValue(20), {{kRamp | Y, 4697619}}},
        {9, StepValue(0), {{(kRamp + 38) | Y, kNeg1}, {(kRamp + 39) | Y, kNeg1}}},
        {9, StepValue(20), {{(kRamp + 38) | Y, S(-5033166)}, {(kRamp + 39) | Y, 3355442}}},
        // Body diffusion with the tail at 20: both are written.
        {14,
         StepValue(20),
         {{(kRamp + 44) | Y, S(-5872026)},
          {(kRamp + 45) | Y, 5872024},
          {(kRamp + 46) | Y, 4194303},
          {(kRamp + 47) | Y, S(-5033166)},
          {(kRamp + 48) | Y, 5033164}}},
        {14,
         StepValue(0),
         {{(kRamp + 44) | Y, kNeg1},
          {(kRamp + 45) | Y, kNeg1},
          {(kRamp + 46) | Y, kNeg1},
          {(kRamp + 47) | Y, S(-5033166)},
          {(kRamp + 48) | Y, 5033164}}},
        // Levels: 0 dB is unity, -40 dB 83886, in the order ref, echo 1, echo 2, decay.
        {11,
         0x5800,
         {{(kRamp + 40) | Y, U}, {(kRamp + 1) | Y, 83886}, {(kRamp + 2) | Y, U}, {(kRamp + 58) | Y, U}}},
        {22,
         0x5800,
         {{(kRamp + 40) | Y, 83886}, {(kRamp + 1) | Y, 83886}, {(kRamp + 2) | Y, U}, {(kRamp + 58) | Y, U}}},
        {10, StepValue(170), {{(kTime + 5) | Y, 8160}, {(kTime + 6) | Y, 1920}}},
        {12, StepValue(20), {{(kTime + 5) | Y, 8160}, {(kTime + 6) | Y, 960}}},
        // Shape rows 1 and 2 have gain 3 off; row 1's gain 1 is 0 dB.
        {8,
         StepValue(1),
         {{(kRamp + 15) | Y, U},
          {(kRamp + 27) | Y, cFXManagerDriver::GainWord(-2560)},
          {(kRamp + 35) | Y, 0},
          {(kRamp + 16) | Y, U},
          {(kRamp + 28) | Y, cFXManagerDriver::GainWord(-2560)},
          {(kRamp + 36) | Y, 0}}},
        {8,
         StepValue(2),
         {{(kRamp + 15) | Y, cFXManagerDriver::GainWord(-179)},
          {(kRamp + 27) | Y, cFXManagerDriver::GainWord(-1152)},
          {(kRamp + 35) | Y, 0},
          {(kRamp + 16) | Y, cFXManagerDriver::GainWord(-179)},
          {(kRamp + 28) | Y, cFXManagerDriver::GainWord(-1152)},
          {(kRamp + 36) | Y, 0}}},
        {8,
         StepValue(20),
         {{(kRamp + 15) | Y, cFXManagerDriver::GainWord(-256)},
          {(kRamp + 27) | Y, cFXManagerDriver::GainWord(-7168)},
          {(kRamp + 35) | Y, cFXManagerDriver::GainWord(-1280)},
          {(kRamp + 16) | Y, cFXManagerDriver::GainWord(-256)},
          {(kRamp + 28) | Y, cFXManagerDriver::GainWord(-7168)},
          {(kRamp + 36) | Y, cFXManagerDriver::GainWord(-1280)}}},
        // Modulation: speed 1 and 20, depth at its table's ends.
        {17, StepValue(20), {{(kRamp + 42) | Y, 3512}, {(kRamp + 43) | Y, 3}}},
        {16, StepValue(20), {{(kRamp + 42) | Y, 3512}, {(kRamp + 43) | Y, 220}}},
        {17, StepValue(1), {{(kRamp + 42) | Y, 163}, {(kRamp + 43) | Y, 220}}},
    };
    for (const sCase& c : cases) {
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(c.value));
        TickAfter(20);
        EXPECT_EQ(Words(0), c.words) << "slot " << c.slot << " value 0x" << std::hex << c.value;
        EXPECT_FALSE(unit->IsSlotPending(UBYTE(c.slot)));
    }
}

TEST_F(FXReverbTest, DecayLimitsABoostToAQuarterOfTheLoopAttenuation)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    // 10 s, LF Decay +5 dB, Colour -10 dB.
    LoadProgram(unit, kClassic, RevSlots({{3, 0xA2E9}, {18, 0x8050}, {20, 0x7F60}}));
    EXPECT_EQ(Last(Words(0), (kRamp + 49) | Y), 7746492);
    EXPECT_EQ(Last(Words(0), (kRamp + 50) | Y), S(-7746492));
    EXPECT_EQ(unit->GetPEQ(0).mGain, 0x80B1) << "the boost is limited to 177/256 dB";
    EXPECT_EQ(unit->GetPEQ(1).mGain, 0x7600) << "a cut passes";

    // 0.1 s: a quarter of the attenuation is about 69 dB, so +5 dB passes.
    mSink.Clear();
    Send(panel, unit, 4098 + 3, Word(0x745E));
    TickAfter(20);
    EXPECT_EQ(Last(Words(0), (kRamp + 49) | Y), 2923);
    EXPECT_EQ(Last(Words(0), (kRamp + 50) | Y), S(-2923));
    EXPECT_EQ(unit->GetPEQ(0).mGain, 0x8500);
    EXPECT_FALSE(unit->IsSlotPending(3));

    // "EMT" reads its own decay type.
    LoadProgram(unit, kEMT, RevSlots({{3, 0x9AD6}, {8, StepValue(8)}}));
    const double t = UWORDToTime(0x9AD6);
    const SLONG g = SLONG(std::pow(std::pow(10.0, -1.383 / t), 0.25) * 8388608.0);
    EXPECT_EQ(Last(Words(0), (kRamp + 49) | Y), g - 1);
}

// The image's constants, in order, on an odd unit.
TEST_F(FXReverbTest, ConstantsAreWrittenInOrderBeforeTheParameters)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kHall, RevSlots());
    const ULONG t = 656, r = 2192, l = 624;
    std::vector<tWord> expected = {{3 | X, 0}, {l | X, 1}, {(l + 1) | X, 2480}};
    const ULONG layout[7] = {0x2000, 0x6000, 0x8000, 3328, 3520, 6144, 0x8000};
    for (ULONG i = 0; i < 7; ++i)
        expected.push_back({(l + 2 + i) | X, layout[i]});
    for (ULONG i = 9; i <= 12; ++i)
        expected.push_back({(l + i) | X, 0});
    expected.push_back({(t + 5) | Y, 256});
    expected.push_back({(t + 6) | Y, 512});
    const ULONG times[42] = {0,    0x7FFFFF, 0x400000, 8046,  0x7FFFFF, 2012, 0,    673,  0,    1801, 0,
                             909,  0,        86,       183,   252,      324,  528,  638,  672,  1800, 908,
                             2656, 15552,    4453,     3720,  4217,     3163, 2673, 11664, 1856, 8464, 3266,
                             15504, 5760,    12389,    2863,  9416,     4296, 6134, 6707, 13157};
    for (ULONG i = 0; i < 42; ++i)
        expected.push_back({(t + 40 + i) | Y, times[i]});
    for (const auto& w : std::vector<std::pair<ULONG, ULONG>>{{0, 0}, {1, 0}, {2, 0}, {15, U}, {16, 0}, {27, U},
                                                               {28, U}, {35, U}, {36, 0}, {37, 0}, {38, 0}, {39, 0}})
        expected.push_back({(r + w.first) | Y, w.second});
    expected.push_back({(r + 41) | Y, 0x200000});
    expected.push_back({(r + 42) | Y, 0x800});
    expected.push_back({(r + 41) | X, 0x200000});
    expected.push_back({(r + 42) | X, 0x800});
    const ULONG a[7] = {0x400000, 0xC10000, 0x3E0000, 0xC40000, 0xBF0000, 0x3F0000, 0x3D0000};
    const ULONG b[7] = {0xC00000, 0xC30000, 0x390000, 0xBC0000, 0x410000, 0x3D0000, 0xC80000};
    for (ULONG i = 0; i < 7; ++i)
        expected.push_back({(r + 51 + i) | Y, a[i]});
    for (ULONG i = 0; i < 7; ++i)
        expected.push_back({(r + 59 + i) | Y, b[i]});

    const auto words = Words(1);
    const auto at = std::search(words.begin(), words.end(), expected.begin(), expected.end());
    ASSERT_NE(at, words.end()) << "the constant block is not written as one run";
    // Every parameter word comes after the constants: the echoes replace the initial delays.
    EXPECT_GT(Find(words, {(t + 5) | Y, 960}, int(at - words.begin())), int(at - words.begin()));
    // "Hall" has no Shape slot: the shape words keep their initial values.
    EXPECT_EQ(Last(words, (r + 15) | Y), U);
    EXPECT_EQ(Last(words, (r + 16) | Y), 0);
}

TEST_F(FXReverbTest, EMTLacksShapeDiffusionSizeAndDetail)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    LoadProgram(unit, kEMT, RevSlots({{8, StepValue(8)}}));
    const auto words = Words(0);
    EXPECT_EQ(Last(words, kRamp | Y), 0);
    EXPECT_EQ(Last(words, (kRamp + 15) | Y), U);
    EXPECT_EQ(Last(words, (kRamp + 16) | Y), 0);
    EXPECT_EQ(Last(words, (kRamp + 27) | Y), U);
    EXPECT_EQ(Last(words, (kRamp + 28) | Y), U);
    EXPECT_EQ(Last(words, (kRamp + 35) | Y), U);
    EXPECT_EQ(Last(words, (kRamp + 36) | Y), 0);
    EXPECT_EQ(Last(words, (kRamp + 38) | Y), 0);
    EXPECT_EQ(Last(words, (kRamp + 39) | Y), 0);
}

TEST_F(FXReverbTest, ReverbWithoutACoreConsumesItsSlotsAndStillSetsTheEQ)
{
    cFXManagerNetObject* unit = MakeUnit(2, false);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kClassic, RevSlots({{18, 0x7F60}}));
    EXPECT_EQ(unit->GetPEQ(0).mGain, 0x7600);
    for (int slot = 0; slot < 24; ++slot)
        Send(panel, unit, UWORD(4098 + slot), Word(unit->GetSlotValue(UBYTE(slot)) == 0x8000 ? 0x7FF0 : 0x8000));
    // Size and Predelay go through the mute wait even without a core.
    TickAfter(20, 12);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    for (int slot = 0; slot < 24; ++slot)
        EXPECT_FALSE(unit->IsSlotPending(UBYTE(slot))) << slot;
    EXPECT_TRUE(Words(2).empty());
}

// The reflection models at the ends of their ranges, written at program load.
TEST_F(FXReverbTest, ReflectionModelsAtTheEndsOfTheirRanges)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    struct sTap {
        int tap;
        long long delay;
        long long gain;
    };
    struct sCase {
        const char* name;
        UWORD program;
        std::vector<std::pair<int, UWORD>> changes;
        std::vector<long long> input;  // time + 0 .. + 4
        std::vector<long long> output; // time + 35 .. + 39
        std::vector<sTap> taps;
    };
    const std::vector<sCase> cases = {
        {"Plate size 1, predelay 0",
         kClassic,
         {{7, StepValue(1)}, {2, StepValue(0)}},
         {105, 8, 30, 23, 45},
         {960, 416, 308, 105, 132},
         {{7, 1, 0x220000}, {8, 121, 0x170000}, {9, 321, S(-0x170000)}, {10, 1365, 0}, {19, 624, 0x190000},
          {29, 1538, 0x210000}, {34, 2197, S(-0x140000)}}},
        {"Plate size 10, predelay 170",
         kClassic,
         {{7, StepValue(10)}, {2, StepValue(170)}},
         {423, 32, 120, 92, 180},
         {3843, 1664, 1232, 420, 528},
         {{7, 8164, 0x220000}, {8, 0, 0}, {10, 1365, 0}, {19, 8189, 0}, {20, 0, 0}, {29, 8189, 0}, {34, 0, 0}}},
        {"Hall size 10, predelay 0",
         kHall,
         {{7, StepValue(10)}, {2, StepValue(0)}},
         {635, 48, 180, 138, 270},
         {2229, 416, 308, 684, 822},
         {{7, 1, 0x0C0000}, {9, 464, S(-322437)}, {19, 3500, 996147}, {24, 5100 + 37, S(-996147)},
          {34, 6742, 1120665}}},
        {"Hall size 1, predelay 100",
         kHall,
         {{7, StepValue(1)}, {2, StepValue(100)}},
         {105, 8, 30, 23, 45},
         {974, 416, 308, 114, 137},
         {{7, 4801, 0x0C0000}, {18, 4800 + 2928, 0x030000}, {19, 4800 + 3030 - 880, 524288}}},
        {"Room size 1",
         kRoom,
         {{7, StepValue(1)}, {2, StepValue(0)}},
         {105, 8, 30, 23, 45},
         {974, 416, 308, 114, 137},
         {{7, 1, 4068475}, {13, 11, S(-4068475)}}},
        {"Room size 10, predelay 50",
         kRoom,
         {{7, StepValue(10)}, {2, StepValue(50)}},
         {635, 48, 180, 138, 270},
         {2229, 416, 308, 684, 822},
         {{7, 2402, 2936012}, {12, 2400 + 1269, S(-1468006)}}},
        {"EMT predelay 170",
         kEMT,
         {{2, StepValue(170)}, {8, StepValue(8)}},
         {3, 1, 1, 1, 1},
         {3, 1, 1, 1, 1},
         {{7, 8189, 0}, {13, 8176, S(-2516582)}, {14, 0, 0}, {20, 16, 0}, {34, 16, 0}}},
        {"EMT predelay 160, decay delay 40",
         kEMT,
         {{2, StepValue(160)}, {8, StepValue(40)}},
         {3, 1, 1, 1, 1},
         {3, 1, 1, 1, 1},
         {{7, 8160, 0x200000}, {13, 7696, S(-2516582)}, {19, 8189, 0}}},
    };
    for (const sCase& c : cases) {
        mSink.Clear();
        auto values = RevSlots();
        for (const auto& s : c.changes)
            values[size_t(s.first)] = s.second;
        LoadProgram(unit, c.program, values);
        const auto words = Words(0);
        for (ULONG i = 0; i < 5; ++i) {
            EXPECT_EQ(Last(words, (kTime + i) | Y), c.input[i]) << c.name << " input word " << i;
            EXPECT_EQ(Last(words, (kTime + 35 + i) | Y), c.output[i]) << c.name << " output word " << i;
        }
        for (const sTap& t : c.taps) {
            EXPECT_EQ(Last(words, (kTime + ULONG(t.tap)) | Y), t.delay) << c.name << " tap " << t.tap;
            EXPECT_EQ(Last(words, TapGainAddress(t.tap) | Y), t.gain) << c.name << " tap " << t.tap << " gain";
        }
        EXPECT_EQ(Last(words, (kRamp + 37) | Y), 0);
    }
}

// A size change while the program runs: muted for 160 ms, then the whole
// block written at once with the unit's bit of the status word cleared.
TEST_F(FXReverbTest, SizeChangeMutesWaitsThenRewritesTheBlock)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kRoom, RevSlots());
    mSink.Clear();

    Send(panel, unit, 4098 + 7, Word(StepValue(10)));
    Send(panel, unit, 4098 + 2, Word(StepValue(50)));
    TickAfter(20);
    EXPECT_EQ(Words(1), (std::vector<tWord>{{1541 | Y, 0}}));
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PARAMETER_LOADING);
    for (int i = 0; i < 7; ++i)
        TickAfter(20);
    EXPECT_EQ(Words(1).size(), 1u) << "nothing written before 160 ms";
    EXPECT_TRUE(unit->IsSlotPending(2));

    TickAfter(20);
    const auto words = Words(1);
    EXPECT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    EXPECT_FALSE(unit->IsSlotPending(2));
    EXPECT_FALSE(unit->IsSlotPending(7));
    ASSERT_GE(words.size(), 5u);
    // Status bit 1 cleared (read, write) before the block, set again after the unmute.
    EXPECT_EQ(words[1], tWord(512 | RX, 0));
    EXPECT_EQ(words[2], tWord(512 | X, 0));
    EXPECT_EQ(words[3], tWord((624 + 9) | X, 0));
    EXPECT_EQ(words[words.size() - 3], tWord(1541 | Y, U));
    EXPECT_EQ(words[words.size() - 2], tWord(512 | RX, 0));
    EXPECT_EQ(words.back(), tWord(512 | X, 2));
    EXPECT_EQ(Last(words, (656 + 7) | Y), 2402);
    EXPECT_EQ(Last(words, (2192 + 3) | Y), 2936012);
    EXPECT_EQ(Last(words, (656 + 36) | Y), 416);
    // Mute, status, then one block: 4 layout words, 5 input words, 56 tap
    // words, 1 zero, 5 output words; unmute, status.
    EXPECT_EQ(words.size(), 1u + 2u + 4u + 5u + 56u + 1u + 5u + 1u + 2u);
}

// A shape stored past the end of its table (a recalled status is not ranged)
// writes the words of the table's last row.
TEST_F(FXReverbTest, AShapePastItsTableWritesTheLastRow)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    const int shape = cFXProgramDefine::GetParameterIndex(eIFXDSPProgType(kClassic), eIFXDSPParamType(8), IFX_SUBTYPE_NONE);
    std::vector<std::vector<long long>> written;
    for (int step : {20, 25}) {
        LoadProgram(unit, step == 20 ? kHall : kClassic, RevSlots());
        std::vector<UWORD> values = RevSlots();
        values[size_t(shape)] = StepValue(step);
        mSink.Clear();
        LoadProgram(unit, kClassic, values);
        const auto words = Words(0);
        written.push_back({});
        for (ULONG k : {15u, 27u, 35u, 16u, 28u, 36u})
            written.back().push_back(Last(words, (kRamp + k) | Y));
    }
    EXPECT_EQ(written[1], written[0]);
    EXPECT_NE(written[0][0], -1);
}
