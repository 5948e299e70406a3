// The multiband compressors ("MultiBC Four", "MultiBCThree"): band words,
// trim and bypass, time words by type and the crossovers on the unit EQ.
#include "FXTestSupport.h"

namespace {

using FXMultiBCompTest = cFXTest;

constexpr UWORD kFour = 29;
// Codes 0 dB as 0x8000 with 32 counts per dB: HalfDb(12) is 0x8000 + 384 = 0x8180.
constexpr UWORD kThree = 30;inline UWORD HalfDb(int db)
{
    return UWORD(0x8000 + 32 * db);
}

// Four bands in, 0 dB gain, threshold -22, ratio 8:1, type 0, slope 1.
std::vector<UWORD> CompSlots()
{
    // Slots 0-15 hold four groups of one value per band, in the order threshold, band in, gain,
    // ratio. Attack starts at 28 and release at 32. Slots not assigned below stay 0.
    std::vector<UWORD> v(48, 0);
    for (int b = 0; b < 4; ++b) {
        v[size_t(b)] = cFXTest::StepValue(-22);
        v[size_t(4 + b)] = cFXTest::StepValue(1);
        v[size_t(8 + b)] = HalfDb(0);
        v[size_t(12 + b)] = cFXTest::StepValue(47);
        v[size_t(28 + b)] = 20000;
        v[size_t(32 + b)] = 30000;
    }
    // Three rising crossover frequencies, all different, so a test can tell from a band's
    // frequency which slot it follows.
    v[20] = 20000;
    v[21] = 30000;
    v[22] = 40000;
    v[23] = cFXTest::StepValue(1);
    v[24] = HalfDb(0);
    v[25] = cFXTest::StepValue(0);
    v[26] = cFXTest::StepValue(0);
    v[27] = cFXTest::StepValue(0);
    return v;
}

} // namespace

TEST_F(FXMultiBCompTest, BandAndUnitWordsOfTheFourBandProgram)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kFour, CompSlots());
    // Threshold 18 gives word 0 and each step below it takes off 60360.875, so -22 gives 40 *
    // 60360.875 = 2414435, negated. The cases for 0 and -46 below lie on the same line.
    EXPECT_EQ(Last(Words(0), BandWord(3, 3)), S(-2414435)) << "threshold -22";
    // 1056063 / 8388608 is about 0.126, or -18 dB: a band gain of 0 dB leaves 18 dB of room for
    // the highest setting.
    EXPECT_EQ(Last(Words(0), BandWord(0, 16)), 1056063);

    // The cases share one unit and depend on their order. Band 3 is raised to +18 dB, switched
    // out, set to 0 dB while out, which must still write 0, and switched in again, which must
    // bring the 0 dB word and not the earlier +18 dB one. The trim word for 0 dB is 12 dB under
    // full scale, which +12 dB reaches.
    const std::vector<sSlotCase> cases = {
        {2, StepValue(18), {{BandWord(2, 3), 0}}},
        {2, StepValue(0), {{BandWord(2, 3), S(-1086495)}}},
        {2, StepValue(-46), {{BandWord(2, 3), S(-3863096)}}},
        {13, StepValue(0), {{BandWord(1, 7), 0}}},
        {13, StepValue(1), {{BandWord(1, 7), S(-204600)}}},
        {13, StepValue(22), {{BandWord(1, 7), S(-4194304)}}},
        {13, StepValue(52), {{BandWord(1, 7), S(-7969177)}}},
        {11, HalfDb(18), {{BandWord(3, 16), cFXManagerDriver::GainWord(-4623 + 18 * 256)}}},
        {7, StepValue(0), {{BandWord(3, 16), 0}}},
        {11, HalfDb(0), {{BandWord(3, 16), 0}}},
        {7, StepValue(1), {{BandWord(3, 16), 1056063}}},
        {24, HalfDb(12), {{(kRamp + 8) | Y, U}}},
        {24, HalfDb(0), {{(kRamp + 8) | Y, 2107122}}},
        {27, StepValue(1), {{(kRamp + 9) | Y, U}, {(kRamp + 10) | Y, 0}}},
        {27, StepValue(0), {{(kRamp + 9) | Y, 0}, {(kRamp + 10) | Y, U}}},
        {26,
         StepValue(1),
         {{BandWord(0, 4), 4855383}, {BandWord(0, 5), 441373}, {BandWord(0, 6), 4416528},
          {BandWord(1, 4), 4855383}, {BandWord(1, 5), 441373}, {BandWord(1, 6), 4416528},
          {BandWord(2, 4), 4855383}, {BandWord(2, 5), 441373}, {BandWord(2, 6), 4416528},
          {BandWord(3, 4), 4855383}, {BandWord(3, 5), 441373}, {BandWord(3, 6), 4416528}}},
        {26, StepValue(0), {{BandWord(0, 4), U}, {BandWord(0, 5), 0}, {BandWord(0, 6), 0},
                            {BandWord(1, 4), U}, {BandWord(1, 5), 0}, {BandWord(1, 6), 0},
                            {BandWord(2, 4), U}, {BandWord(2, 5), 0}, {BandWord(2, 6), 0},
                            {BandWord(3, 4), U}, {BandWord(3, 5), 0}, {BandWord(3, 6), 0}}},
    };
    for (const sSlotCase& c : cases) {
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(c.value));
        TickAfter(20);
        const auto words = Words(0);
        // The exact count shows that a slot writes its own words and nothing else; slot 26, for
        // example, writes 3 words to each of 4 bands, 12 in all.
        EXPECT_EQ(words.size(), c.words.size()) << "slot " << c.slot;
        for (const auto& w : c.words)
            EXPECT_EQ(Last(words, w.first), w.second) << "slot " << c.slot << " value 0x" << std::hex << c.value;
        EXPECT_FALSE(unit->IsSlotPending(UBYTE(c.slot)));
    }
}

// One band's attack rewrites the time words of every band; the type chooses them.
TEST_F(FXMultiBCompTest, TypeAttackAndReleaseRewriteEveryBand)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kFour, CompSlots());

    mSink.Clear();
    // Slot 29 is the attack of band 1. All bands are rewritten, 7 words each, so word j of band k
    // stands at 7 * k + j: index 13 is the last word of band 1 and carries 25000, while bands 0
    // and 3 still carry 20000.
    Send(panel, unit, 4098 + 29, Word(25000));
    TickAfter(20);
    auto words = Words(0);
    ASSERT_EQ(words.size(), 4u * 7u);
    EXPECT_EQ(words[0], tWord(BandWord(0, 15), 0x600000));
    EXPECT_EQ(words[5], tWord(BandWord(0, 12), ConvertTimeToLinReleaseCoeff(30000)));
    EXPECT_EQ(words[6], tWord(BandWord(0, 10), ConvertTimeToExpCoeff(20000)));
    EXPECT_EQ(words[13], tWord(BandWord(1, 10), ConvertTimeToExpCoeff(25000)));
    EXPECT_EQ(words[27], tWord(BandWord(3, 10), ConvertTimeToExpCoeff(20000)));

    struct sTypeCase {
        int type;
        std::vector<tWord> band1; // words of band 1, in order
        tWord band3Last;
    };
    // Type 0 above put the release in word 12 on the linear scale. Type 1 clears that word and
    // puts the release in word 11 on the exponential scale. From type 2 on, the expected values
    // are plain constants. The order of writing differs between types too, and the comparison
    // below is strict about it.
    const std::vector<sTypeCase> types = {
        {1,
         {{BandWord(1, 15), 0x100000}, {BandWord(1, 8), 0x100000}, {BandWord(1, 17), 36}, {BandWord(1, 12), 0},
          {BandWord(1, 2), 9}, {BandWord(1, 11), ConvertTimeToExpCoeff(30000)},
          {BandWord(1, 10), ConvertTimeToExpCoeff(25000)}},
         {BandWord(3, 10), ConvertTimeToExpCoeff(20000)}},
        {2,
         {{BandWord(1, 15), 0x200000}, {BandWord(1, 8), 0x100000}, {BandWord(1, 17), 36}, {BandWord(1, 11), 0},
          {BandWord(1, 2), 9}, {BandWord(1, 12), 5376}, {BandWord(1, 10), 0x50000}},
         {BandWord(3, 10), 0x50000}},
        {3,
         {{BandWord(1, 15), 0x400000}, {BandWord(1, 8), 0x100000}, {BandWord(1, 17), 1}, {BandWord(1, 11), 2048},
          {BandWord(1, 2), 9}, {BandWord(1, 12), 0}, {BandWord(1, 10), 0x18800}},
         {BandWord(3, 10), 0x18800}},
        {4,
         {{BandWord(1, 15), 0x400000}, {BandWord(1, 8), 0x100000}, {BandWord(1, 17), 1}, {BandWord(1, 2), 9},
          {BandWord(1, 12), 0}, {BandWord(1, 11), 1280}, {BandWord(1, 10), 0x10000}},
         {BandWord(3, 10), 0x18000}},
        {5,
         {{BandWord(1, 15), 0x400000}, {BandWord(1, 8), 0x100000}, {BandWord(1, 17), 1}, {BandWord(1, 2), 9},
          {BandWord(1, 12), 0}, {BandWord(1, 11), 4613}, {BandWord(1, 10), 0x28000}},
         {BandWord(3, 10), 0x40000}},
    };
    for (const sTypeCase& c : types) {
        mSink.Clear();
        Send(panel, unit, 4098 + 25, Word(StepValue(c.type)));
        TickAfter(20);
        words = Words(0);
        ASSERT_EQ(words.size(), 28u) << "type " << c.type;
        // Elements 7 to 13 are the words of band 1, and the last of the 28 is word 10 of band 3.
        EXPECT_EQ(std::vector<tWord>(words.begin() + 7, words.begin() + 14), c.band1) << "type " << c.type;
        EXPECT_EQ(words.back(), c.band3Last) << "type " << c.type;
    }
    // Slots 28-35 are the attacks and releases. Rewriting their words through the type must not
    // leave them waiting for another tick.
    for (UBYTE slot = 28; slot < 36; ++slot)
        EXPECT_FALSE(unit->IsSlotPending(slot));
}

TEST_F(FXMultiBCompTest, ThreeBandProgramSkipsBlockTwoAndRoutesItsCrossovers)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kThree, CompSlots());

    // Slot 2 is the third band, block 3.
    mSink.Clear();
    Send(panel, unit, 4098 + 2, Word(StepValue(18)));
    TickAfter(20);
    EXPECT_EQ(Words(0), (std::vector<tWord>{{BandWord(3, 3), 0}}));

    mSink.Clear();
    // Three bands take 3 words each. They land in blocks 0, 1 and 3, so block 2 must stay
    // untouched even by a switch that acts on every band.
    Send(panel, unit, 4098 + 26, Word(StepValue(1)));
    TickAfter(20);
    auto words = Words(0);
    EXPECT_EQ(words.size(), 9u);
    EXPECT_EQ(Count(words, BandWord(2, 4)), 0);
    EXPECT_EQ(Last(words, BandWord(3, 4)), 4855383);

    mSink.Clear();
    Send(panel, unit, 4098 + 25, Word(StepValue(4)));
    TickAfter(20);
    EXPECT_EQ(Words(0).size(), 3u * 7u);
    EXPECT_EQ(Count(Words(0), BandWord(2, 10)), 0);

    // 35000 occurs nowhere in CompSlots, so a band showing it can only have taken it from slot 21.
    // In this program that crossover feeds bands 4, 5, 10 and 11, not a run of four neighbours.
    Send(panel, unit, 4098 + 21, Word(35000));
    TickAfter(20);
    for (UBYTE band : {4, 5, 10, 11})
        EXPECT_EQ(unit->GetPEQ(band).mFreq, 35000) << int(band);
    for (UBYTE band : {6, 7, 8, 9})
        EXPECT_NE(unit->GetPEQ(band).mFreq, 35000) << int(band);
}

TEST_F(FXMultiBCompTest, SlopeSetsTheCrossoverDesigns)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kFour, CompSlots());
    // Looks at bands 3, 7 and 11, the last of each group of four.
    for (UBYTE band = 0; band < 12; band += 4)
        EXPECT_EQ(unit->GetPEQ(UBYTE(band + 3)).meType, eFXBiquadType(8)) << "slope 1 at load";
    EXPECT_EQ(unit->GetPEQ(11).mFreq, 40000) << "Freq 2 on bands 8-11";

    struct sCase {
        int slope;
        int types[4];
        // Expected Q of the odd and even bands at 256 to 1.0, so 181 is about 0.707. A qEven of 0
        // means that the even bands are not checked.
        UWORD qOdd, qEven;
    };
    // CompSlots already loads slope 1, so it comes last, where sending it is a real change. The
    // four types repeat for each group of four bands: band 6 uses types[2].
    const sCase cases[] = {{0, {11, 9, 10, 9}, 181, 0}, {2, {12, 12, 8, 8}, 181, 181}, {1, {11, 12, 10, 8}, 256, 181}};
    for (const sCase& c : cases) {
        Send(panel, unit, 4098 + 23, Word(StepValue(c.slope)));
        TickAfter(20);
        for (UBYTE band = 0; band < 12; ++band) {
            EXPECT_EQ(unit->GetPEQ(band).meType, eFXBiquadType(c.types[band % 4])) << c.slope << " band " << int(band);
            if (band % 2) {
                EXPECT_EQ(unit->GetPEQ(band).mQ, c.qOdd) << c.slope << " band " << int(band);
            } else if (c.qEven) {
                EXPECT_EQ(unit->GetPEQ(band).mQ, c.qEven) << c.slope << " band " << int(band);
            }
        }
        if (c.slope == 0) {
            // 0x8000 is the code for 0 dB.
            EXPECT_EQ(unit->GetPEQ(5).mGain, 0x8000);
        }
    }
}

// A ratio stored past the end of the ratio list (a recalled status is not
// ranged) is logged and takes the last ratio.
TEST_F(FXMultiBCompTest, ARatioPastTheListTakesTheLastRatio)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    std::vector<UWORD> values = CompSlots();
    // Band 0 gets an index one past the end and band 1 the last valid one, so both must end up
    // with the same ratio word.
    values[12] = StepValue(53);
    values[13] = StepValue(52);
    ExpectError("Ratio index 53 beyond the ratio list, 52 used");
    mSink.Clear();
    LoadProgram(unit, kFour, values);
    const auto words = Words(0);
    // Last yields -1 for an address that was not written. Ruling that out first keeps the next
    // check from passing on two missing words.
    EXPECT_NE(Last(words, BandWord(1, 7)), -1);
    EXPECT_EQ(Last(words, BandWord(0, 7)), Last(words, BandWord(1, 7)));
}

TEST_F(FXMultiBCompTest, ConstantsOnAnOddUnit)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kFour, CompSlots());
    // Start addresses for unit 1. The block at l is in X memory, the other three are in Y. The
    // layout words at l + 2 to l + 4 hold addresses themselves: b + 20, which is the last word of
    // band block 0, then t and b.
    const ULONG l = 624, t = 656, r = 2192, b = 1408;
    std::vector<tWord> expected = {{3 | X, 0},         {l | X, 1},          {(l + 1) | X, 2480}, {(l + 2) | X, b + 20},
                                   {(l + 3) | X, t},   {(l + 4) | X, b},    {(l + 5) | X, 0x8000}, {(l + 6) | X, 6144}};
    for (ULONG i = 7; i <= 12; ++i)
        expected.push_back({(l + i) | X, 0});
    for (ULONG i = 0; i < 8; ++i)
        expected.push_back({(t + i) | Y, 0});
    for (ULONG i = 0; i < 8; ++i)
        expected.push_back({(r + i) | Y, 0});
    expected.push_back({(r + 8) | Y, 0x200000});
    expected.push_back({(r + 9) | Y, 0});
    expected.push_back({(r + 10) | Y, 0});
    // Negative values appear here as 24-bit words. 14362781 is 16777216 - 2414435, the same word
    // as a threshold of -22, and 0x900000 is -0.875 of full scale, which is 1/8 - 1 for a ratio of
    // 8:1.
    const ULONG block[21] = {0, 0, 60, 14362781, 0x7FFFFF, 0, 0, 0x900000, 0, 0, 20480,
                             0, 128, 0, 0,       0,        0x100000, 2, 0, 0, 0};
    // Blocks follow each other 21 words apart, and only word 18 differs between them. For band 3
    // it lies at 1408 + 63 + 18 = 1489 and holds 0x6000 + 192 = 0x60C0.
    for (ULONG k = 0; k < 4; ++k)
        for (ULONG j = 0; j < 21; ++j)
            expected.push_back({(b + 21 * k + j) | Y, j == 18 ? 0x6000 + 64 * k : block[j]});
    const auto words = Words(1);
    // The constants must appear as one unbroken run in this order. Other words may come before or
    // after them.
    EXPECT_NE(std::search(words.begin(), words.end(), expected.begin(), expected.end()), words.end());
}
