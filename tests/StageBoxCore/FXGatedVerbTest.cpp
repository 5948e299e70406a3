// The gated reverb ("GatedVerb") and gated resonator ("GatedRes"): envelope
// weights, width, diffusion, resonator taps and constants.
#include "FXTestSupport.h"

namespace {

// Both programs use the same slot numbers and envelope, but slot 1 is the pattern on the reverb
// and the frequency on the resonator, which plays a fixed pattern.
constexpr UWORD kGatedVerb = 14;
constexpr UWORD kGatedRes = 15;
// The second weight set lies in a block of its own, away from the ramp block that holds the first.
constexpr ULONG kCoeff = 2336;
constexpr SLONG kRegular = 912347;

// The first argument lands in slot 1, so on "GatedRes" it sets the frequency. The remainder by 3
// keeps the width within its steps 0 to 2.
std::vector<UWORD> GatedSlots(int pattern, int attack, int hold, int release, int extra = 0)
{
    return cFXTest::Slots({{0, cFXTest::StepValue(10)},
                           {1, cFXTest::StepValue(pattern)},
                           {2, cFXTest::StepValue(attack)},
                           {3, cFXTest::StepValue(hold)},
                           {4, cFXTest::StepValue(release)},
                           {5, cFXTest::StepValue(extra % 3)},
                           {6, cFXTest::StepValue(5)},
                           {7, 0x29AA},
                           {8, 0xDD2E}});
}

// The envelope shapes two sets of 128 weights at separate addresses; these helpers hide the two
// layouts so that tests can speak of tap numbers.
class FXGatedVerbTest : public cFXTest
{
protected:
    // The last weight of tap k in set A and set B.
    static long long WeightA(const std::vector<tWord>& words, int tap)
    {
        // Set A fills +5 to +132 of the ramp block, between the five diffusion words below it and
        // the two width words at +133 and +134.
        return Last(words, (kRamp + 5 + ULONG(tap)) | Y);
    }
    static long long WeightB(const std::vector<tWord>& words, int tap)
    {
        return Last(words, (kCoeff + 15 + ULONG(tap)) | Y);
    }
};

} // namespace

TEST_F(FXGatedVerbTest, EnvelopeTimesAreCutBackFromTheReleaseFirst)
{
    struct sCase {
        UWORD in[3];
        UWORD out[3];
    };
    // The three times may total 500. 200/200/300 is 200 too long, so the release drops to 100;
    // 400/300/0 has no release to give, so the hold drops to 100. The sum of 65535, 1 and 1 would
    // wrap to 1 in 16 bits, so that row also guards the width of the arithmetic.
    const sCase cases[] = {
        {{100, 100, 100}, {100, 100, 100}}, {{200, 200, 300}, {200, 200, 100}}, {{400, 300, 0}, {400, 100, 0}},
        {{500, 500, 500}, {500, 0, 0}},     {{0, 600, 0}, {0, 500, 0}},         {{0, 0, 0}, {0, 0, 0}},
        {{300, 100, 100}, {300, 100, 100}}, {{65535, 1, 1}, {500, 0, 0}},
    };
    for (const sCase& c : cases) {
        // The driver function changes its arguments in place, so it gets copies and the table's
        // input stays intact for the failure text.
        UWORD a = c.in[0], h = c.in[1], r = c.in[2];
        cFXManagerDriver::GatedVerbEnvelopeTimes(a, h, r);
        EXPECT_EQ(std::vector<UWORD>({a, h, r}), std::vector<UWORD>(c.out, c.out + 3))
            << c.in[0] << "/" << c.in[1] << "/" << c.in[2];
    }
}

// The 256 weights through the envelope, for the patterns and envelope ends.
TEST_F(FXGatedVerbTest, WeightsFollowPatternAndEnvelope)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);

    LoadProgram(unit, kGatedVerb, GatedSlots(0, 0, 0, 0));
    auto words = Words(0);
    // With all three times at 0 the envelope has no length, so all 256 weights must be written as
    // 0, not left alone.
    for (int k = 0; k < 128; ++k) {
        EXPECT_EQ(WeightA(words, k), 0) << k;
        EXPECT_EQ(WeightB(words, k), 0) << k;
    }

    // Hold over the whole span: the irregular table as it stands.
    mSink.Clear();
    LoadProgram(unit, kGatedVerb, GatedSlots(0, 0, 500, 0));
    words = Words(0);
    const SLONG a[8] = {815199, 0, 811940, 810070, -749971, 0, -766018, -744360};
    const SLONG b[8] = {815199, 813367, 0, 810070, -749971, -798062, -766018, 0};
    int zerosA = 0, zerosB = 0, negativeA = 0, negativeB = 0;
    for (int k = 0; k < 128; ++k) {
        if (k < 8) {
            EXPECT_EQ(WeightA(words, k), S(a[k])) << k;
            EXPECT_EQ(WeightB(words, k), S(b[k])) << k;
        }
        // Last returns the word as a large positive number when the weight is negative. Going
        // through ULONG to SLONG brings the sign back for the range and sign counts.
        const SLONG wa = SLONG(ULONG(WeightA(words, k)));
        const SLONG wb = SLONG(ULONG(WeightB(words, k)));
        // A tap may be silent in one set but not in both. With 25 and 30 zeros this means 55 taps
        // sound in one set and 73 in both.
        EXPECT_TRUE(wa || wb) << "tap " << k << " silent in both sets";
        for (SLONG w : {wa, wb}) {
            if (w) {
                EXPECT_TRUE(std::abs(w) >= 515164 && std::abs(w) <= 925474) << k;
            }
        }
        zerosA += wa == 0;
        zerosB += wb == 0;
        negativeA += wa < 0;
        negativeB += wb < 0;
    }
    EXPECT_EQ(zerosA, 25);
    EXPECT_EQ(zerosB, 30);
    EXPECT_EQ(negativeA, 54);
    EXPECT_EQ(negativeB, 54);

    // Blocks: set A over quarters 0 and 2, set B over 1 and 3.
    mSink.Clear();
    // A quarter is 32 taps, so taps 0, 32, 71 and 100 sample one block each. The blocks have their
    // own values: tap 2 is 811940 in the irregular table and -811940 here.
    LoadProgram(unit, kGatedVerb, GatedSlots(1, 0, 500, 0));
    words = Words(0);
    EXPECT_EQ(WeightA(words, 0), 835199);
    EXPECT_EQ(WeightB(words, 0), 0);
    EXPECT_EQ(WeightA(words, 2), S(-811940));
    EXPECT_EQ(WeightA(words, 32), 0);
    EXPECT_EQ(WeightB(words, 32), 835199);
    EXPECT_EQ(WeightA(words, 71), S(-824360));
    EXPECT_EQ(WeightB(words, 100), S(-749971));
    EXPECT_EQ(WeightA(words, 100), 0);

    // Attack over the whole span: tap k gets w times 8k / 1024.
    mSink.Clear();
    // Tap 126 gets 912347 * 1008 / 1024 = 898091.6, stored as 898091, so the product is truncated.
    // In this pattern the checked even taps sound in set A and the odd ones in set B.
    LoadProgram(unit, kGatedVerb, GatedSlots(2, 500, 0, 0));
    words = Words(0);
    EXPECT_EQ(WeightA(words, 0), 0);
    EXPECT_EQ(WeightA(words, 126), 898091);
    EXPECT_EQ(WeightA(words, 127), 0);
    EXPECT_EQ(WeightB(words, 127), 905219);
    EXPECT_EQ(WeightB(words, 125), 0);
}

TEST_F(FXGatedVerbTest, AttackHoldAndReleaseShapeTheRegularPattern)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    // "GatedRes" always plays pattern 3, the regular table.
    LoadProgram(unit, kGatedRes, GatedSlots(0, 100, 100, 100));
    auto words = Words(0);
    // An attack of 100 out of 500 spans 25.6 taps, hence 40 of 1024 per tap: tap 10 gets 912347 *
    // 400 / 1024 = 356385. In the release, tap 60 stands at 704 / 1024, eight such steps below
    // full.
    EXPECT_EQ(WeightB(words, 10), 356385) << "attack: 40 per tap";
    EXPECT_EQ(WeightB(words, 30), kRegular) << "hold";
    EXPECT_EQ(WeightB(words, 60), 627238) << "release";
    EXPECT_EQ(WeightB(words, 80), 0) << "after the envelope";
    EXPECT_EQ(WeightA(words, 30), kRegular);
    EXPECT_EQ(WeightA(words, 31), 0);

    // Release over the whole span, set while running.
    mSink.Clear();
    Send(panel, unit, 4098 + 2, Word(StepValue(0)));
    Send(panel, unit, 4098 + 3, Word(StepValue(0)));
    Send(panel, unit, 4098 + 4, Word(StepValue(500)));
    TickAfter(20);
    words = Words(0);
    // Three slots changed, yet the count is 2 * 128 words. A pass for each slot would give 768.
    EXPECT_EQ(words.size(), 256u) << "one pass writes the two sets once";
    EXPECT_EQ(WeightA(words, 0), kRegular);
    // The slope over the full span is 8 per tap, so tap 127 keeps 1024 - 8 * 127 = 8 parts of
    // 1024, which is 7127.
    EXPECT_EQ(WeightB(words, 127), 7127);
    for (UBYTE slot = 1; slot <= 4; ++slot)
        EXPECT_FALSE(unit->IsSlotPending(slot));

    // 200 + 200 + 300 on "GatedRes" (no ranging): the release is cut to 100.
    mSink.Clear();
    Send(panel, unit, 4098 + 2, Word(StepValue(200)));
    Send(panel, unit, 4098 + 3, Word(StepValue(200)));
    Send(panel, unit, 4098 + 4, Word(StepValue(300)));
    // The slot keeps the 300 it was sent; the cut to 100 shows up in the weights instead.
    EXPECT_EQ(unit->GetSlotValue(4), StepValue(300));
    TickAfter(20);
    // A release of 100 falls by 40 per tap, and 24 steps leave 64 of 1024 at the last tap: 57021.
    EXPECT_EQ(WeightB(Words(0), 127), 57021);
}

TEST_F(FXGatedVerbTest, PredelayWidthAndDiffusion)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kGatedVerb, GatedSlots(0, 0, 500, 0, 1));
    struct sCase {
        int slot;
        int n;
        std::vector<tWord> words;
    };
    // Predelay is in milliseconds at 48 samples each, so 170 gives 8160. Diffusion 0 gives -1 in
    // all five words, not 0, and at 10 the outer words are likewise one below 0x400000 and
    // -0x400000.
    const std::vector<sCase> cases = {
        {0, 170, {{kTime | Y, 8160}}},
        {0, 0, {{kTime | Y, 0}}},
        {5, 0, {{(kRamp + 133) | Y, 0x4C3EA8}, {(kRamp + 134) | Y, 0x4C3EA8}}},
        {5, 1, {{(kRamp + 133) | Y, U}, {(kRamp + 134) | Y, 0}}},
        {5, 2, {{(kRamp + 133) | Y, 0x7A0000}, {(kRamp + 134) | Y, 0xD80000}}},
        {6,
         0,
         {{kRamp | Y, 0xFFFFFFFF},
          {(kRamp + 1) | Y, 0xFFFFFFFF},
          {(kRamp + 2) | Y, 0xFFFFFFFF},
          {(kRamp + 3) | Y, 0xFFFFFFFF},
          {(kRamp + 4) | Y, 0xFFFFFFFF}}},
        {6,
         10,
         {{kRamp | Y, 4194303},
          {(kRamp + 1) | Y, 4194303},
          {(kRamp + 2) | Y, 2290089},
          {(kRamp + 3) | Y, S(-1702888)},
          {(kRamp + 4) | Y, S(-4194305)}}},
    };
    for (const sCase& c : cases) {
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(StepValue(c.n)));
        TickAfter(20);
        // The whole list is compared, so a change must write exactly these words in this order. An
        // extra write fails here, unlike in the echo tests.
        EXPECT_EQ(Words(0), c.words) << "slot " << c.slot << " n " << c.n;
    }
}

TEST_F(FXGatedVerbTest, StoredWidthAndDiffusionOutsideTheirStepsWriteNothing)
{
    // A stored program is taken as it was stored: the driver itself keeps the
    // diffusion and width words to their steps, below 0x8000 as well.
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    const ULONG diffusion[5] = {kRamp | Y, (kRamp + 1) | Y, (kRamp + 2) | Y, (kRamp + 3) | Y, (kRamp + 4) | Y};
    // Steps 3 and 11 are the first ones past the ends of width (0 to 2) and diffusion (0 to 10).
    // The 0x7FEF and 0x0000 rows lie below step 0.
    const struct {
        UWORD width;
        UWORD diffusion;
        bool widthWritten;
        bool diffusionWritten;
    } cases[] = {
        {StepValue(0), StepValue(0), true, true},   {StepValue(2), StepValue(10), true, true},
        {0x7FEF, 0x7FEF, false, false},             {0x0000, 0x0000, false, false},
        {StepValue(3), StepValue(11), false, false}, {0xFFFF, 0xFFFF, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.width << " " << c.diffusion);
        std::vector<UWORD> stored = GatedSlots(0, 0, 500, 0);
        stored[5] = c.width;
        stored[6] = c.diffusion;
        // Earlier rows wrote the same addresses, so without this the zero counts would fail on old
        // words.
        mSink.Clear();
        LoadProgram(unit, kGatedVerb, stored);
        const std::vector<tWord> words = Words(0);
        for (ULONG w : diffusion)
            EXPECT_EQ(Count(words, w) > 0, c.diffusionWritten) << std::hex << w;
        EXPECT_EQ(Count(words, (kRamp + 133) | Y) > 0, c.widthWritten);
        EXPECT_EQ(Count(words, (kRamp + 134) | Y) > 0, c.widthWritten);
    }
    // The words at both ends of the diffusion steps.
    std::vector<UWORD> stored = GatedSlots(0, 0, 500, 0);
    stored[6] = StepValue(0);
    LoadProgram(unit, kGatedVerb, stored);
    for (ULONG w : diffusion)
        EXPECT_EQ(Last(Words(0), w), 0xFFFFFFFF);
    mSink.Clear();
    stored[6] = StepValue(10);
    LoadProgram(unit, kGatedVerb, stored);
    const std::vector<tWord> words = Words(0);
    const ULONG expected[5] = {4194303, 4194303, 2290089, S(-1702888), S(-4194305)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Last(words, diffusion[i]), expected[i]) << i;
}

TEST_F(FXGatedVerbTest, ResonatorTapsRunAtEqualSpacingToEachLinesEnd)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kGatedRes, GatedSlots(0, 0, 500, 0));
    auto words = Words(0);
    // These 14 words fill the time block up to +13; the tap positions start right after them.
    const std::vector<tWord> constants = {
        {kTime | Y, 16},          {(kTime + 1) | Y, 379},   {(kTime + 2) | Y, 25},   {(kTime + 3) | Y, 80},
        {(kTime + 4) | Y, 200},   {(kTime + 5) | Y, 75},    {(kTime + 6) | Y, 4000}, {(kTime + 7) | Y, 16},
        {(kTime + 8) | Y, 41},    {(kTime + 9) | Y, 64},    {(kTime + 10) | Y, 144}, {(kTime + 11) | Y, 48},
        {(kTime + 12) | Y, 248},  {(kTime + 13) | Y, 599}};
    EXPECT_NE(std::search(words.begin(), words.end(), constants.begin(), constants.end()), words.end());
    // Frequency 0: spacing 20 from 10.
    for (int i = 0; i < 41; ++i)
        EXPECT_EQ(Last(words, (kTime + 14 + ULONG(i)) | Y), 10 + 20 * i) << i;
    for (int i = 0; i < 86; ++i)
        EXPECT_EQ(Last(words, (kTime + 56 + ULONG(i)) | Y), 10 + 20 * i) << i;
    // The first line's 41 taps end at +54 and the second line's 86 start at +56. The word between
    // them belongs to no tap here, though the reverb's table does use it.
    EXPECT_EQ(Count(words, (kTime + 55) | Y), 0);

    // Frequency 100: spacing 218 from 109, held at 8100 and 16300.
    mSink.Clear();
    Send(panel, unit, 4098 + 1, Word(StepValue(100)));
    TickAfter(20);
    words = Words(0);
    // The checks below index into the list, so a wrong size has to stop the test here.
    ASSERT_EQ(words.size(), 41u + 86u);
    EXPECT_EQ(words[0], tWord((kTime + 14) | Y, 109));
    EXPECT_EQ(words[36], tWord((kTime + 50) | Y, 109 + 36 * 218));
    // Tap 37 would land at 109 + 37 * 218 = 8175, past the first line's 8100, so it and the later
    // taps are held there. On the second line tap 75 would reach 16459, past 16300.
    EXPECT_EQ(words[37], tWord((kTime + 51) | Y, 8100));
    EXPECT_EQ(words[40], tWord((kTime + 54) | Y, 8100));
    EXPECT_EQ(words[41], tWord((kTime + 56) | Y, 109));
    EXPECT_EQ(words[41 + 74], tWord((kTime + 56 + 74) | Y, 109 + 74 * 218));
    EXPECT_EQ(words[41 + 75], tWord((kTime + 56 + 75) | Y, 16300));
    EXPECT_EQ(words.back(), tWord((kTime + 141) | Y, 16300));

    // The spacing law's joints: 34 -> 54, 35 -> 56, 68 -> 122, 69 -> 125.
    for (const auto& c : std::vector<std::pair<int, int>>{{34, 54}, {35, 56}, {68, 122}, {69, 125}}) {
        // The slope changes at these joints: 1 per step from 20 up to 54, then 2 per step up to
        // 122, then 3 per step up to 218 at frequency 100.
        mSink.Clear();
        Send(panel, unit, 4098 + 1, Word(StepValue(c.first)));
        TickAfter(20);
        // Tap 1 sits half a spacing plus one spacing along, with the half rounded down: 125 gives
        // 62 + 125 = 187.
        EXPECT_EQ(Last(Words(0), (kTime + 15) | Y), c.second / 2 + c.second) << c.first;
    }
}

TEST_F(FXGatedVerbTest, GatedVerbConstantsAndReflectionTable)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kGatedVerb, GatedSlots(0, 0, 500, 0));
    const auto words = Words(0);
    const ULONG first[14] = {16, 502, 49, 80, 138, 236, 4000, 16, 173, 67, 297, 48, 614, 617};
    std::vector<tWord> expected;
    for (ULONG i = 0; i < 14; ++i)
        expected.push_back({(kTime + i) | Y, first[i]});
    // The search is for the constant 16 at kTime, not the predelay that later overwrites it, so
    // the index marks the start of the constant block.
    const int at = Find(words, expected[0]);
    ASSERT_GE(at, 0);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), words.begin() + at));
    EXPECT_EQ(words[size_t(at + 14)], tWord((kTime + 14) | Y, 98));
    // The 128 table words follow the constants without a gap. The first 42 rise to 8149 at +55,
    // then the positions start again from 1 at +56 for the second line.
    EXPECT_EQ(words[size_t(at + 14 + 41)], tWord((kTime + 55) | Y, 8149));
    EXPECT_EQ(words[size_t(at + 14 + 42)], tWord((kTime + 56) | Y, 1));
    EXPECT_EQ(words[size_t(at + 14 + 127)], tWord((kTime + 141) | Y, 15383));
    // The predelay (10 ms) replaces the first constant afterwards.
    EXPECT_EQ(Last(words, kTime | Y), 480);
}
