// The four-band dynamic EQ ("Dynamic EQ 4"): band words, band filters, band
// in, bypass, trim and side chain.
#include "FXTestSupport.h"

namespace {

using FXDynEQTest = cFXTest;

constexpr UWORD kDynEQ = 28;

// The Y words of a run, without the unit EQ's X mailbox words.
std::vector<tWord> YWords(const std::vector<tWord>& words)
{
    // All bits of kWriteX must be set for a word to count as X, so a word sharing just some of
    // them is kept. The order of the log is preserved.
    std::vector<tWord> y;
    for (const tWord& w : words)
        if ((w.first & cDSPM5637x::kWriteX) != cDSPM5637x::kWriteX)
            y.push_back(w);
    return y;
}

// Width 10, 1 kHz, boost 30, threshold -22, below, release 0, all bands in.
std::vector<UWORD> DynSlots()
{
    // Slots are grouped by parameter, four bands to a group, so a slot is 4 * group + band: 13 is
    // the threshold of band 1 and 18 the above/below switch of band 2. The tests below address
    // slots by these numbers.
    std::vector<UWORD> v(48, 0);
    for (int b = 0; b < 4; ++b) {
        v[size_t(b)] = cFXTest::StepValue(10);
        v[size_t(4 + b)] = FreqToUWORD(1000.0);
        v[size_t(8 + b)] = cFXTest::StepValue(30);
        v[size_t(12 + b)] = cFXTest::StepValue(-22);
        v[size_t(16 + b)] = cFXTest::StepValue(0);
        v[size_t(20 + b)] = cFXTest::StepValue(0);
        v[size_t(24 + b)] = cFXTest::StepValue(1);
    }
    // Slots 32 to 34 serve the whole program: bypass off, trim at its 0x8000 centre (0 dB) and
    // side chain off.
    v[32] = cFXTest::StepValue(0);
    v[33] = 0x8000;
    v[34] = cFXTest::StepValue(0);
    return v;
}

} // namespace

TEST_F(FXDynEQTest, CutBoostWordsAndThresholds)
{
    // The table's ends and fixed points.
    const std::vector<std::pair<int, SLONG>> words = {
        {0, -8053063}, {24, 0}, {25, 322638}, {23, -322638}, {37, 4194304}, {48, 8053063}};
    for (const auto& w : words)
        EXPECT_EQ(cFXManagerDriver::DynEQCutBoostWord(w.first), w.second) << w.first;
    // The threshold word is linear with its zero at 18, falling by about 60361 per step: 18 steps
    // down give -1086495 and 68 steps down give -4104540.
    EXPECT_EQ(cFXManagerDriver::ThresholdWord(18), 0);
    EXPECT_EQ(cFXManagerDriver::ThresholdWord(-50), -4104540);
    EXPECT_EQ(cFXManagerDriver::ThresholdWord(0), -1086495);

    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kDynEQ, DynSlots());
    mSink.Clear();
    // A slot is addressed as 4098 plus its number, so this sets the threshold of band 1. The
    // comparison covers the whole log, so a threshold change must write that single word and
    // nothing else.
    Send(panel, unit, 4098 + 13, Word(StepValue(-50)));
    TickAfter(20);
    EXPECT_EQ(Words(0), (std::vector<tWord>{{BandWord(1, 3), ULONG(-4104540)}}));
}

// One band's change rewrites all its words in order, then its filter.
TEST_F(FXDynEQTest, BandUpdateChoosesTheReleaseRowBySide)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kDynEQ, DynSlots());

    struct sCase {
        int slot;
        UWORD value;
        int band;
        std::vector<ULONG> words; // words 5, 6, 7, 15, 12, 8, 10, 11, 17 of the band
    };
    // As a signed 24-bit fraction this is -1.0, the most negative value.
    const ULONG U24 = 0x800000;
    // Each case starts from the state the previous one left, so the order cannot be changed
    // freely. Band 2 is still at the cut of step 0 when slot 18 switches it to above, which is why
    // that case gives S = 1. Words 5 and 6 follow the above/below switch alone, while S and the
    // release step choose words 8, 10 and 11: with release 0 on band 2, 1536 sits in word 10 for S
    // = 1 and in word 11 for S = 0. Step 24, the zero point, counts as boost.
    const std::vector<sCase> cases = {
        // Band 2 boost with below: S = 1.
        {10, StepValue(24), 2, {0, U, 0, 0, 0, 0, 1536, 0x3000, 1}},
        // A cut with below: S = 0.
        {10, StepValue(0), 2, {0, U, ULONG(-8053063), 0, 0, 0x200000, 0x7400, 1536, 1}},
        // Above flips S.
        {18, StepValue(1), 2, {U24, 0, ULONG(-8053063), 0, 0, 0, 1536, 0x3000, 1}},
        // Release 1 on band 2, S = 1.
        {22, StepValue(1), 2, {U24, 0, ULONG(-8053063), 0, 0, 0, 2304, 0x6800, 1}},
        // Band 0, release 0, boost with below: S = 1.
        {8, StepValue(48), 0, {0, U, 8053063, 0, 0, 0, 512, 0x5000, 32}},
        {8, StepValue(1), 0, {0, U, ULONG(cFXManagerDriver::DynEQCutBoostWord(1)), 0, 0, 0x400000, 0x6000, 512, 1}},
        // Band 3, release 1, cut with below: S = 0.
        {23, StepValue(1), 3, {0, U, ULONG(cFXManagerDriver::DynEQCutBoostWord(30)), 0, 0, 0, 2048, 0x6000, 1}},
    };
    // Offsets within the band block in the order they must be written; each words list above
    // follows the same order.
    const ULONG order[9] = {5, 6, 7, 15, 12, 8, 10, 11, 17};
    for (const sCase& c : cases) {
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(c.value));
        TickAfter(20);
        const auto words = Words(0);
        // The filter's words may follow, so more than nine are accepted, but fewer would put the
        // iterator range below outside the vector.
        ASSERT_GE(words.size(), 9u) << c.slot;
        std::vector<tWord> expected;
        for (int i = 0; i < 9; ++i)
            expected.push_back({BandWord(c.band, order[i]), c.words[size_t(i)]});
        EXPECT_EQ(std::vector<tWord>(words.begin(), words.begin() + 9), expected) << "slot " << c.slot;
        // A handled change must also clear the slot's pending flag.
        EXPECT_FALSE(unit->IsSlotPending(UBYTE(c.slot)));
    }
}

TEST_F(FXDynEQTest, WidthChoosesTheBandFilters)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kDynEQ, DynSlots());
    for (UBYTE b = 0; b < 4; ++b) {
        EXPECT_EQ(unit->GetPEQ(b).meType, eFXAllpassBPF);
        EXPECT_EQ(unit->GetPEQ(b).mQ, 345);
        EXPECT_EQ(unit->GetPEQ(b).mFreq, FreqToUWORD(1000.0));
    }
    // The four widths and the frequency are sent before a single TickAfter, so the update has to
    // cope with several changed slots at once.
    for (int b = 0; b < 4; ++b)
        Send(panel, unit, UWORD(4098 + b), Word(StepValue(0)));
    Send(panel, unit, 4098 + 5, Word(FreqToUWORD(5000.0)));
    TickAfter(20);
    // At width 0 the two outer bands become low-pass and high-pass while the inner two stay
    // band-pass; all four share the same Q.
    const eFXBiquadType types[4] = {eFXAllpassLPF, eFXAllpassBPF, eFXAllpassBPF, eFXAllpassHPF};
    for (UBYTE b = 0; b < 4; ++b) {
        EXPECT_EQ(unit->GetPEQ(b).meType, types[b]) << int(b);
        EXPECT_EQ(unit->GetPEQ(b).mQ, 148) << int(b);
    }
    EXPECT_EQ(unit->GetPEQ(1).mFreq, FreqToUWORD(5000.0));
    // Leaving width 0 must also bring the outer band's type back to band-pass, not just change its
    // Q.
    Send(panel, unit, 4098 + 3, Word(StepValue(32)));
    TickAfter(20);
    EXPECT_EQ(unit->GetPEQ(3).meType, eFXAllpassBPF);
    EXPECT_EQ(unit->GetPEQ(3).mQ, 3077);
}

TEST_F(FXDynEQTest, BandInBypassTrimAndSideChain)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    LoadProgram(unit, kDynEQ, DynSlots());
    // The trim word carries 12 dB of headroom: 0 dB is stored as -12 dB, 0.2512 * 2^23 = 2107122,
    // and +12 dB, at 32 counts per dB, reaches U.
    EXPECT_EQ(Last(Words(0), (kRamp + 8) | Y), 2107122) << "trim 0 dB";

    struct sCase {
        int slot;
        UWORD value;
        std::vector<tWord> words;
    };
    // Cases accumulate. Any change of band in, trim or bypass rewrites word 16 of the four bands
    // and then the trim word. Bypass sets word 16 to 0x100000 everywhere and the trim word to its
    // 0 dB value; leaving it restores U from the stored trim, and band 1 stays at 0x100000 because
    // slot 25 is still off. The side chain switch rewrites time words 4 to 11: words 4 and 5 keep
    // 16 and 17, and the other six switch to 27 to 32 or go back to that pair.
    const std::vector<sCase> cases = {
        {25,
         StepValue(0),
         {{BandWord(0, 16), 0}, {BandWord(1, 16), 0x100000}, {BandWord(2, 16), 0}, {BandWord(3, 16), 0},
          {(kRamp + 8) | Y, 2107122}}},
        {33,
         UWORD(0x8000 + 32 * 12),
         {{BandWord(0, 16), 0}, {BandWord(1, 16), 0x100000}, {BandWord(2, 16), 0}, {BandWord(3, 16), 0},
          {(kRamp + 8) | Y, U}}},
        {32,
         StepValue(1),
         {{BandWord(0, 16), 0x100000}, {BandWord(1, 16), 0x100000}, {BandWord(2, 16), 0x100000},
          {BandWord(3, 16), 0x100000}, {(kRamp + 8) | Y, 2107122}}},
        {32,
         StepValue(0),
         {{BandWord(0, 16), 0}, {BandWord(1, 16), 0x100000}, {BandWord(2, 16), 0}, {BandWord(3, 16), 0},
          {(kRamp + 8) | Y, U}}},
        {34,
         StepValue(1),
         {{(kTime + 4) | Y, 16}, {(kTime + 5) | Y, 17}, {(kTime + 6) | Y, 27}, {(kTime + 7) | Y, 28},
          {(kTime + 8) | Y, 29}, {(kTime + 9) | Y, 30}, {(kTime + 10) | Y, 31}, {(kTime + 11) | Y, 32}}},
        {34,
         StepValue(0),
         {{(kTime + 4) | Y, 16}, {(kTime + 5) | Y, 17}, {(kTime + 6) | Y, 16}, {(kTime + 7) | Y, 17},
          {(kTime + 8) | Y, 16}, {(kTime + 9) | Y, 17}, {(kTime + 10) | Y, 16}, {(kTime + 11) | Y, 17}}},
    };
    for (const sCase& c : cases) {
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(c.value));
        TickAfter(20);
        // Compares the whole log, so an extra word or a different order fails as well as a wrong
        // value.
        EXPECT_EQ(Words(0), c.words) << "slot " << c.slot;
    }
}

TEST_F(FXDynEQTest, ConstantsOnAnOddUnit)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    mSink.Clear();
    LoadProgram(unit, kDynEQ, DynSlots());
    // Base addresses for unit 1: constants, time words, ramp words and the first band block.
    const ULONG l = 624, t = 656, r = 2192, b = 1408;
    std::vector<tWord> expected = {{3 | X, 0},          {l | X, 1},       {(l + 1) | X, 2480}, {(l + 2) | X, b + 20},
                                   {(l + 3) | X, t + 16}, {(l + 4) | X, b}, {(l + 5) | X, 3328}, {(l + 6) | X, 3520}};
    for (ULONG i = 7; i <= 12; ++i)
        expected.push_back({(l + i) | X, 0});
    // Entries 4 to 11 repeat 16 and 17, the same routing that the side chain's off state writes.
    const ULONG times[20] = {0, 0, 0, 0, 16, 17, 16, 17, 16, 17, 16, 17, 0, 0, 0, 0, 0, 0, 0, 0};
    for (ULONG i = 0; i < 20; ++i)
        expected.push_back({(t + i) | Y, times[i]});
    expected.push_back({(r + 8) | Y, 0});
    const ULONG block[21] = {0, 0, 60, 14362781, 15687099, 0, 0, 0x900000, 0, 0xC00000, 20480,
                             0, 128, 0xC00000, 0xC00000, 0, 0x100000, 2, 0, 0, 0};
    // The four blocks follow each other at 21 words apiece and differ in word 18 alone, which
    // advances by 64 per band: 0x6000, 0x6040, 0x6080, 0x60C0.
    for (ULONG k = 0; k < 4; ++k)
        for (ULONG j = 0; j < 21; ++j)
            expected.push_back({(b + 21 * k + j) | Y, j == 18 ? 0x6000 + 64 * k : block[j]});
    const auto words = Words(1);
    // The load logs other words too, so the constants are looked for as one unbroken run anywhere
    // in the log.
    EXPECT_NE(std::search(words.begin(), words.end(), expected.begin(), expected.end()), words.end());
}

// The de-esser ("Deesser") shares this file: two channels of threshold,
// response and low-pass band, Link making channel 2 follow channel 1.
TEST_F(FXDynEQTest, DeesserWordsAndLink)
{
    // Steps 0 and 1 share one fixed word. From step 2 up the word falls by about 10486 per step:
    // 30 steps separate 616040 from 301472.
    EXPECT_EQ(cFXManagerDriver::DeesserThresholdWord(0), 0x150000u);
    EXPECT_EQ(cFXManagerDriver::DeesserThresholdWord(1), 0x150000u);
    EXPECT_EQ(cFXManagerDriver::DeesserThresholdWord(2), 699938u);
    EXPECT_EQ(cFXManagerDriver::DeesserThresholdWord(10), 616040u);
    EXPECT_EQ(cFXManagerDriver::DeesserThresholdWord(40), 301472u);
    EXPECT_EQ(cFXManagerDriver::DeesserResponseWord(1), 3604u);
    EXPECT_EQ(cFXManagerDriver::DeesserResponseWord(8), 9227u);
    EXPECT_EQ(cFXManagerDriver::DeesserResponseWord(20), 461373u);

    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    mSink.Clear();
    // The frequencies differ so that band 2 shows which channel it currently follows.
    const UWORD f1 = 45000, f2 = 50000;
    LoadProgram(unit, 21,
                Slots({{0, StepValue(10)}, {1, f1}, {2, StepValue(1)}, {3, StepValue(40)}, {4, f2},
                       {5, StepValue(20)}, {6, StepValue(0)}}));
    auto words = Words(0);
    const std::vector<tWord> constants = {{2 | X, 0},          {576 | X, 0},         {577 | X, 2336},
                                          {578 | X, 512 + 32}, {579 | X, 512 + 41},  {580 | X, 512},
                                          {581 | X, 3200},     {582 | X, 3456},      {583 | X, 512 + 16},
                                          {584 | X, 0},        {585 | X, 0},         {512 | Y, 0},
                                          {513 | Y, 0},        {514 | Y, 0},         {515 | Y, 0},
                                          {528 | Y, 0},        {529 | Y, 0},         {544 | Y, 0}};
    EXPECT_NE(std::search(words.begin(), words.end(), constants.begin(), constants.end()), words.end());
    EXPECT_EQ(Last(words, (512 + 39) | Y), 616040);
    EXPECT_EQ(Last(words, (512 + 49) | Y), 301472);
    EXPECT_EQ(Last(words, 2048 | Y), 3604);
    EXPECT_EQ(Last(words, 2049 | Y), 461373);
    EXPECT_EQ(unit->GetPEQ(0).mFreq, f1);
    EXPECT_EQ(unit->GetPEQ(2).mFreq, f2);

    // Linked: a channel 2 change rewrites both channels with channel 1's values.
    Send(panel, unit, 4098 + 6, Word(StepValue(1)));
    TickAfter(20);
    mSink.Clear();
    Send(panel, unit, 4098 + 5, Word(StepValue(8)));
    TickAfter(20);
    EXPECT_EQ(YWords(Words(0)), (std::vector<tWord>{{(512 + 39) | Y, 616040}, {(512 + 49) | Y, 616040},
                                            {2048 | Y, 3604}, {2049 | Y, 3604}}));
    EXPECT_EQ(unit->GetPEQ(2).mFreq, f1);
    // Linking overrides what is written, not what is stored: slot 5 keeps the new 8 while the DSP
    // gets channel 1's response.
    EXPECT_EQ(unit->GetSlotValue(5), StepValue(8));

    // Unlinked again: channel 2's own values return.
    mSink.Clear();
    Send(panel, unit, 4098 + 6, Word(StepValue(0)));
    TickAfter(20);
    // 9227 is the response for step 8, the value set while linked, and not the 461373 of the
    // loaded step 20.
    EXPECT_EQ(YWords(Words(0)), (std::vector<tWord>{{(512 + 39) | Y, 616040}, {(512 + 49) | Y, 301472},
                                            {2048 | Y, 3604}, {2049 | Y, 9227}}));
    EXPECT_EQ(unit->GetPEQ(2).mFreq, f2);
}

// The transient designer ("Transient") shares this file too.
TEST_F(FXDynEQTest, TransientDesignerChannelsAndLink)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    cProbeNetObject* panel = Probe("Panel", 0);
    RunLoad(unit);
    mSink.Clear();
    std::vector<UWORD> values(48, 0);
    // Channel 1 uses slots 0 to 5 and channel 2 slots 6 to 11 in the same order; slot 12 is the
    // link.
    for (int c = 0; c < 2; ++c) {
        values[size_t(6 * c + 0)] = StepValue(0);
        values[size_t(6 * c + 1)] = StepValue(0);
        values[size_t(6 * c + 2)] = StepValue(0);
        values[size_t(6 * c + 3)] = StepValue(0);
        values[size_t(6 * c + 4)] = StepValue(1);
        values[size_t(6 * c + 5)] = StepValue(0);
    }
    values[12] = StepValue(0);
    LoadProgram(unit, 31, values);
    auto words = Words(0);
    // Constants, then the parameters: normal sets, 0.125 gains, In on.
    EXPECT_EQ(Count(words, 2048 | Y), 3) << "cleared, constant, parameter";
    EXPECT_EQ(Last(words, 2048 | Y), 161514);
    EXPECT_EQ(Last(words, (2048 + 8) | Y), 1048576);
    EXPECT_EQ(Last(words, (2048 + 16) | Y), 0);
    EXPECT_EQ(Last(words, (2048 + 20) | Y), 1048576);
    EXPECT_EQ(Last(words, (512 + 10) | Y), 29076);
    EXPECT_EQ(Last(words, (512 + 13) | Y), 291);
    EXPECT_EQ(Last(words, (512 + 12) | Y), 29076) << "written only by the constants";

    struct sCase {
        int slot;
        int step;
        std::vector<std::pair<ULONG, long long>> words; // ramp offset or time word, value
    };
    // Channel 2's words lie 22 above channel 1's in the ramp block and 16 above in the time block,
    // so T + 10 pairs with T + 26.
    const ULONG R = 2048 | Y, T = 512 | Y;
    // State carries over between cases. In slots 0 and 3, step 0 gives exactly 0.125, while
    // negative steps fall in dB from about -18: -1 gives -19 dB (941211) and -15 gives -33 dB
    // (187797). For slot 1 the sign of the step picks the set in R + 0: at -1 the amount in R + 7
    // is already 0, yet the set is still the negative one. While linked, moving slot 6 to 0 leaves
    // channel 2 at channel 1's 187797; unlinking then brings out the stored step as 1048576.
    const std::vector<sCase> cases = {
        {0, 15, {{R + 20, 5872025}}},
        {0, -15, {{R + 20, 187797}}},
        {3, -1, {{R + 21, 941211}}},
        {1, 15, {{R + 7, 3505413}, {R + 0, 161514}, {R + 8, 1048576}}},
        {1, -15, {{R + 7, ULONG(-1095078)}, {R + 0, 1140850}, {R + 8, ULONG(SLONG(0.112201184f * 8388608.0f))}}},
        {1, -1, {{R + 7, 0}, {R + 0, 1140850}}},
        {1, 0, {{R + 7, 0}, {R + 0, 161514}}},
        {2, 24, {{R + 18, 1876030}, {R + 9, 1140850}, {R + 16, ULONG(-703980)}, {R + 19, 524288}}},
        {2, -24, {{R + 18, ULONG(-103576)}, {R + 9, 161514}, {R + 16, 701086}}},
        {2, 0, {{R + 18, 0}, {R + 16, 0}}},
        {4, 0, {{T + 10, ULONG(SLONG(0.0020811646f * 8388608.0f))}, {T + 13, ULONG(SLONG(1.736096e-5f * 8388608.0f))}}},
        {5, 1, {{T + 15, U}, {T + 31, 0}}},
        // Channel 2 at its own offsets.
        {6, 15, {{R + 22 + 20, 5872025}, {R + 20, 187797}}},
        {10, 0, {{T + 26, ULONG(SLONG(0.0020811646f * 8388608.0f))}, {T + 10, ULONG(SLONG(0.0020811646f * 8388608.0f))}}},
        // Linked: channel 2 follows channel 1, the link word in both blocks.
        {12, 1, {{T + 0, U}, {T + 16, U}, {R + 22 + 20, 187797}, {T + 31, U}, {T + 29, 145}}},
        {6, 0, {{R + 22 + 20, 187797}}},
        {12, 0, {{T + 0, 0}, {T + 16, 0}, {R + 22 + 20, 1048576}, {T + 31, 0}, {T + 29, 145}}},
    };
    for (const sCase& c : cases) {
        mSink.Clear();
        Send(panel, unit, UWORD(4098 + c.slot), Word(StepValue(c.step)));
        TickAfter(20);
        words = Words(0);
        // Whichever slot changes, the same 52 words are written, so the count does not depend on
        // the case.
        EXPECT_EQ(words.size(), 52u) << "slot " << c.slot;
        for (const auto& w : c.words)
            EXPECT_EQ(Last(words, w.first), w.second) << "slot " << c.slot << " step " << c.step << " word 0x"
                                                      << std::hex << w.first;
        // One update serves the whole program, so none of the 13 slots may remain pending
        // afterwards.
        for (UBYTE slot = 0; slot < 13; ++slot)
            EXPECT_FALSE(unit->IsSlotPending(slot));
    }
}
