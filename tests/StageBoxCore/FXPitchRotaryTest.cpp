#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"

#include "FXEffectTestSupport.h"

namespace {

using FXPitchRotaryTest = cFXEffectTest;

constexpr UWORD kVocalShift = 25;
constexpr UWORD kPitchDoubler = 26;
constexpr UWORD kRotator = 27;

UWORD FXPitchStep(int n)
{
    return cFXTest::StepValue(n);
}

UWORD FXPitchCents(int cents)
{
    return UWORD(0x8000 + cents);
}

// "VocalShift": no shift on either voice, width 1, unlinked.
std::vector<UWORD> VocalShiftSlots()
{
    return cFXTest::Slots({{0, FXPitchCents(0)}, {1, FXPitchStep(0)}, {2, FXPitchStep(0)}, {3, FXPitchCents(0)},
                           {4, FXPitchStep(0)}, {5, FXPitchStep(0)}, {6, FXPitchStep(1)}, {7, FXPitchStep(0)}});
}

// "PitchDoubler": delays 0, levels 0 dB, LFOs 0.1 Hz at depth 0 and off, width 1, no cents.
std::vector<UWORD> PitchDoublerSlots()
{
    return cFXTest::Slots({{0, 0},
                           {1, 0},
                           {2, 0x8000},
                           {3, 0x8000},
                           {4, FXPitchStep(1)},
                           {5, FXPitchStep(1)},
                           {6, FXPitchStep(0)},
                           {7, FXPitchStep(0)},
                           {8, FXPitchStep(1)},
                           {10, FXPitchStep(0)},
                           {11, FXPitchStep(0)},
                           {12, FXPitchCents(0)},
                           {13, FXPitchCents(0)}});
}

// "Rotator": speed 1 running, 50 Hz at depth 1, balance 20, closed back,
// width 1, deflectors in, one microphone at separation 1, drive 850 bypassed.
std::vector<UWORD> RotatorSlots()
{
    return cFXTest::Slots({{0, FXPitchStep(1)},
                           {1, FXPitchStep(0)},
                           {2, FXPitchStep(1)},
                           {3, FXPitchStep(20)},
                           {4, FXPitchStep(0)},
                           {5, FXPitchStep(1)},
                           {6, FXPitchStep(0)},
                           {7, FXPitchStep(1)},
                           {8, FXPitchStep(1)},
                           {9, FXPitchStep(0)},
                           {10, FXPitchStep(850)},
                           {11, FXPitchStep(0)}});
}

} // namespace

TEST_F(FXPitchRotaryTest, VocalShiftPitchFactorsAndLink)
{
    cFXManagerNetObject* unit = LoadedUnit(kVocalShift, VocalShiftSlots());
    // No shift, the fixed LFOs off, full levels, no delay.
    ExpectLastWords(Words(0),
                    {TimeY(50, 0), TimeY(51, 0), RampY(70, 0), RampY(73, 0), RampY(64, U), RampY(65, U), TimeY(2, 0),
                     TimeY(26, 0), RampY(69, 108)},
                    "load");
    // The changes accumulate: each row leaves the voice's shift as its comment says.
    const std::vector<sFXSlotCase> cases = {
        {0, FXPitchCents(1), {TimeY(50, 4)}},           // +1 cent
        {0, FXPitchCents(100), {TimeY(50, 487)}},       // +100
        {0, FXPitchCents(-100), {TimeY(50, -459)}},     // -100
        {0, FXPitchCents(0), {TimeY(50, 0)}},           // 0
        {1, FXPitchStep(7), {TimeY(50, 4082)}},         // +700
        {1, FXPitchStep(0), {TimeY(50, 0)}},            // 0
        {2, FXPitchStep(1), {TimeY(50, 8192)}},         // +1200
        {2, FXPitchStep(-1), {TimeY(50, -4096)}},       // -1200
        {2, FXPitchStep(1), {TimeY(50, 8192)}},         // +1200
        {1, FXPitchStep(12), {TimeY(50, 24576)}},       // +2400: (4 - 1) x 8192
        {0, FXPitchCents(100), {TimeY(50, 26524), TimeY(51, 0)}}, // +2500, the largest
        {5, FXPitchStep(-1), {TimeY(51, -4096)}},
        {4, FXPitchStep(-12), {TimeY(51, -6144)}},      // -2400
        {3, FXPitchCents(-100), {TimeY(51, -6258)}},    // -2500, the smallest
        // Link: voice B takes voice A's factor.
        {7, FXPitchStep(1), {TimeY(50, 26524), TimeY(51, 26524)}},
        {7, FXPitchStep(0), {TimeY(51, -6258)}},
    };
    RunCases(unit, cases);
}

TEST_F(FXPitchRotaryTest, PitchDoublerDelaysLevelsWidthAndLFOs)
{
    cFXManagerNetObject* unit = LoadedUnit(kPitchDoubler, PitchDoublerSlots());
    const std::vector<sFXSlotCase> cases = {
        {1, 1200, {TimeY(26, 1200)}},
        {0, 600, {TimeY(2, 600)}},
        {2, 0, {RampY(64, 0)}},
        {2, 0x8000, {RampY(64, U)}},
        {3, 0x7F00, {RampY(65, cFXManagerDriver::GainWord(-256))}},
        {4, FXPitchStep(20), {RampY(69, 10979)}},
        {5, FXPitchStep(10), {RampY(72, 1097)}},
        {8, FXPitchStep(20), {RampY(66, U), RampY(67, 0)}},
        {8, FXPitchStep(1),
         {RampY(66, cFXManagerDriver::GainWord(-1536)), RampY(67, cFXManagerDriver::GainWord(-1536))}},
        // The LFO depth is a share of the cents only, and 0 while Mod On is off.
        {12, FXPitchCents(100), {TimeY(50, 487), RampY(70, 0)}},
        {10, FXPitchStep(1), {RampY(70, 0)}},
        {6, FXPitchStep(100), {RampY(70, 487), RampY(73, 0)}},
        {6, FXPitchStep(1), {RampY(70, 4)}},
        {12, FXPitchCents(0), {TimeY(50, 0), RampY(70, 0)}},
        // Link is fixed off here: voice B keeps its own factor.
        {13, FXPitchCents(100), {TimeY(51, 487), TimeY(50, 0), RampY(73, 0)}},
        {11, FXPitchStep(1), {RampY(73, 0)}},
        {7, FXPitchStep(100), {RampY(73, 487)}},
    };
    RunCases(unit, cases);
}

TEST_F(FXPitchRotaryTest, PitchConstantsByUnitParityAndTheWindow)
{
    LoadedUnit(kPitchDoubler, PitchDoublerSlots());
    const auto words = Words(0);
    const long long window[] = {0, 4897, 19580, 44013};
    for (ULONG i = 0; i < 4; ++i) {
        EXPECT_EQ(Last(words, (kRamp + i) | Y), window[i]) << i;
        EXPECT_EQ(Last(words, (kRamp + i) | X), window[i]) << i;
    }
    EXPECT_EQ(Last(words, (kRamp + 63) | Y), 8369027);
    EXPECT_EQ(Last(words, (kTime + 3) | Y), 0xFFFFFFFFLL);
    EXPECT_EQ(Last(words, (kRamp + 68) | X), 0x200000);
    EXPECT_EQ(Last(words, (kRamp + 72) | X), 2048);

    cFXManagerNetObject* odd = MakeUnit(1);
    RunLoad(odd);
    mSink.Clear();
    LoadProgram(odd, kVocalShift, VocalShiftSlots());
    const std::vector<tWord> layout = From(Words(1), {3 | X, 0}, 11);
    const std::vector<tWord> expected = {{3 | X, 0},      {624 | X, 1},      {625 | X, 2480},   {626 | X, 6144},
                                         {627 | X, 0x6000}, {628 | X, 3328}, {629 | X, 3520},   {630 | X, 0x8000},
                                         {631 | X, 0xA000}, {632 | X, 0x8000}, {633 | X, 0x8800}};
    EXPECT_EQ(layout, expected);
}

TEST_F(FXPitchRotaryTest, RotarySlotsToWords)
{
    cFXManagerNetObject* unit = LoadedUnit(kRotator, RotatorSlots());
    ExpectLastWords(Words(0),
                    {TimeY(1, 112440), TimeY(0, 1), TimeY(2, 112440), TimeY(5, 112440), RampY(6, 54901),
                     RampY(37, 66270), RampY(26, U), RampY(27, U), TimeY(17, 0), RampY(17, 19), TimeY(18, U),
                     TimeY(15, U), TimeY(16, 0), TimeY(14, 1), RampY(30, 0xC0000), RampY(36, 0)},
                    "load");
    const std::vector<sFXSlotCase> cases = {
        {0, FXPitchStep(10), {TimeY(1, 1124418), TimeY(0, 1), TimeY(2, 112440), TimeY(5, 112440)}},
        {0, FXPitchStep(20), {TimeY(1, 7488634)}},
        {1, FXPitchStep(1), {RampY(6, 65882)}},
        {1, FXPitchStep(0), {RampY(6, 54901)}},
        {2, FXPitchStep(2), {RampY(37, 20971)}},
        {2, FXPitchStep(3), {RampY(37, 0)}},
        {2, FXPitchStep(1), {RampY(37, 66270)}},
        {2, FXPitchStep(20), {RampY(37, 0)}},
        {3, FXPitchStep(19), {RampY(26, 0x799999), RampY(27, U)}},
        {3, FXPitchStep(21), {RampY(26, U), RampY(27, 0x799999)}},
        {3, FXPitchStep(0), {RampY(26, 0x147AE), RampY(27, U)}},
        {3, FXPitchStep(40), {RampY(26, U), RampY(27, 0x147AE)}},
        {3, FXPitchStep(20), {RampY(26, U), RampY(27, U)}},
        {5, FXPitchStep(20), {RampY(28, U), RampY(29, 0)}},
        {6, FXPitchStep(1), {TimeY(18, 0), RampY(17, 29)}},
        {6, FXPitchStep(0), {TimeY(18, U), RampY(17, 19)}},
        {7, FXPitchStep(2), {TimeY(15, U), TimeY(16, U)}},
        {7, FXPitchStep(3), {TimeY(15, 0), TimeY(16, U)}},
        {7, FXPitchStep(1), {TimeY(15, U), TimeY(16, 0)}},
        {8, FXPitchStep(2047), {TimeY(14, 2047)}},
        // Drive in at 8.5, 9.0 and 10.0, then bypassed whatever the drive.
        {11, FXPitchStep(1),
         {RampY(30, 1032192), RampY(31, 4096), RampY(32, -196608), RampY(33, 4096), RampY(34, 262144), RampY(35, 0),
          RampY(36, -512)}},
        {10, FXPitchStep(900),
         {RampY(30, 1015808), RampY(31, 0), RampY(32, -393216), RampY(33, 32768), RampY(34, 524288), RampY(35, 0),
          RampY(36, -4096)}},
        {10, FXPitchStep(1000),
         {RampY(30, 917504), RampY(31, -1572864), RampY(32, -1572864), RampY(33, 2097152), RampY(34, 2097152),
          RampY(35, 0), RampY(36, -262144)}},
        {11, FXPitchStep(0),
         {RampY(30, 0xC0000), RampY(31, 0), RampY(32, 0), RampY(33, 0), RampY(34, 0), RampY(35, 0), RampY(36, 0)}},
    };
    RunCases(unit, cases);

    // The back panel also lifts unit EQ band 3 by 6 dB.
    ExpectLastWords(Change(unit, 4, FXPitchStep(1)), {TimeY(17, U)}, "back panel");
    EXPECT_EQ(unit->GetPEQ(3).mGain, 0x8600);
    ExpectLastWords(Change(unit, 4, FXPitchStep(0)), {TimeY(17, 0)}, "back panel");
    EXPECT_EQ(unit->GetPEQ(3).mGain, 0x8000);

    // A stopped motor clears the run flag and leaves the slow rotors alone.
    const auto stopped = Change(unit, 9, FXPitchStep(1));
    EXPECT_EQ(Last(stopped, (kTime + 0) | Y), 0);
    EXPECT_EQ(Last(stopped, (kTime + 1) | Y), 7488634);
    EXPECT_EQ(Count(stopped, (kTime + 2) | Y), 0);
    EXPECT_EQ(Count(stopped, (kTime + 5) | Y), 0);
}

TEST_F(FXPitchRotaryTest, RotaryConstantsOnAnOddUnit)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kRotator, RotatorSlots());
    const auto words = Words(1);
    const ULONG time = 656;
    const ULONG ramp = 2192;
    const std::vector<tWord> layout = From(words, {3 | X, 0}, 14);
    const std::vector<tWord> expected = {
        {3 | X, 0},          {624 | X, 1},        {625 | X, 2480},     {626 | X, ramp + 119}, {627 | X, 0x6000},
        {628 | X, 0x8000},   {629 | X, 3328},     {630 | X, 3520},     {631 | X, 6144},       {632 | X, 0xA000},
        {633 | X, 0xA040},   {634 | X, 0x8000},   {635 | X, 0x8800},   {636 | X, time + 29}};
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(Last(words, (time + 3) | Y), 896);
    EXPECT_EQ(Last(words, (time + 23) | Y), 448);
    EXPECT_EQ(Last(words, (ramp + 25) | Y), 0x5A8240);
    EXPECT_EQ(Last(words, (ramp + 6) | X), 2048);

    // The fixed filters: each design's five outputs, c5 first, Y then X at each address.
    double c[5];
    cBiquadFunctions::FXAllpassBPF(9.0, 2000.0, 2.0833333333333333e-05, c[0], c[1], c[2], c[3], c[4]);
    const int first = Find(words, {(ramp + 124) | Y, ULONG(SLONG(c[4] * 8388608.0))});
    ASSERT_GE(first, 0);
    for (int i = 0; i < 5; ++i) {
        const ULONG word = ULONG(SLONG(c[4 - i] * 8388608.0));
        EXPECT_EQ(words[size_t(first + 2 * i)], tWord((ramp + 124 + ULONG(i)) | Y, word)) << i;
        EXPECT_EQ(words[size_t(first + 2 * i + 1)], tWord((ramp + 124 + ULONG(i)) | X, word)) << i;
    }
    cBiquadFunctions::HFShelf(-15.0, 5500.0, 8.0, 2.0833333333333333e-05, c[0], c[1], c[2], c[3], c[4]);
    EXPECT_EQ(Last(words, (ramp + 139) | Y), (long long)ULONG(SLONG(c[4] * 8388608.0)));
    EXPECT_EQ(Last(words, (ramp + 143) | X), (long long)ULONG(SLONG(c[0] * 8388608.0)));
}

TEST_F(FXPitchRotaryTest, StoredValuesOutsideTheirRangesAreHeldOrRefused)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    // Cents beyond +100 are held there: with +12 semitones and +1 octave the largest shift.
    ExpectError("Pitch cents 32767 out of range -100 to 100, held to it");
    mSink.Clear();
    std::vector<UWORD> shifted = VocalShiftSlots();
    shifted[0] = 0xFFFF;
    shifted[1] = FXPitchStep(12);
    shifted[2] = FXPitchStep(1);
    LoadProgram(unit, kVocalShift, shifted);
    VerifyAndClearErrors();
    EXPECT_EQ(Last(Words(0), (kTime + 50) | Y), 26524);

    // Rotary: a drive beyond 10.0 is held to it, a balance beyond 40 to 40, a
    // microphone count outside 1-3 writes nothing.
    std::vector<UWORD> values = RotatorSlots();
    values[3] = FXPitchStep(100);
    values[7] = FXPitchStep(9);
    values[10] = 0xFFFF;
    values[11] = FXPitchStep(1);
    ExpectError("Rotary drive step 2047 out of range 850 to 1000, held to it");
    ExpectError("Rotary microphones step 9 not selectable");
    mSink.Clear();
    LoadProgram(unit, kRotator, values);
    VerifyAndClearErrors();
    const auto words = Words(0);
    ExpectLastWords(words, {RampY(26, U), RampY(27, 0x147AE), RampY(30, 917504), RampY(36, -262144)}, "rotary");
    EXPECT_EQ(Count(words, (kTime + 16) | Y), 1) << "the constants only";
}
