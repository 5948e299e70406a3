// The speaker matrix ("SpkrMatrix"): constants on load, input mode, matrix
// sets, output delays and mutes, the three crossovers and their switch.
#include "FXEffectTestSupport.h"

namespace {

using FXSpkrMatrixTest = cFXEffectTest;

constexpr UWORD kSpkrMatrix = 17;
constexpr UWORD kLowestCode = 8787;
constexpr UWORD kHighestCode = 56622;

const ULONG kSpkrSets[3][15] = {
    {0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0x7FFFFF, 0, 0, 0, 0, 0, 0},
    {0x771412, 0xEF65FE, 0x06BEE0, 0x2A6B51, 0x58F909, 0xED119D, 0xED119D, 0x58F909, 0x2A6B51, 0x06BEE0, 0xEF65FE,
     0x771412, 0, 0, 0},
    {0x6B9C0F, 0xEC5048, 0x07212D, 0x43E426, 0x2EB1C4, 0xF4985F, 0xFC6DC6, 0x6A0C4A, 0xFC6DC6, 0xF4985F, 0x2EB1C4,
     0x43E426, 0x07212D, 0xEC5048, 0x6B9C0F}};

// Input mode 0, matrix 0, no delays, all outputs on, crossovers off at the
// limits, switch off, every shape 0.
std::vector<UWORD> SpkrSlots()
{
    std::vector<UWORD> v(48, 0);
    v[0] = cFXTest::StepValue(0);
    v[1] = cFXTest::StepValue(0);
    v[2] = kLowestCode;
    v[3] = kLowestCode;
    v[4] = kHighestCode;
    for (int i = 12; i <= 22; ++i)
        v[size_t(i)] = cFXTest::StepValue(0);
    return v;
}

sPEQValues Band(UWORD freq, UWORD q, eFXBiquadType type)
{
    return {0x8000, freq, q, type};
}
const sPEQValues kFlat1k = Band(36707, 181, eFXFlatScale2);

void ExpectBand(cFXManagerNetObject* unit, UBYTE band, const sPEQValues& v, const std::string& context)
{
    const sPEQValues& b = unit->GetPEQ(band);
    EXPECT_EQ(b.mGain, v.mGain) << context << " band " << int(band);
    EXPECT_EQ(b.mFreq, v.mFreq) << context << " band " << int(band);
    EXPECT_EQ(b.mQ, v.mQ) << context << " band " << int(band);
    EXPECT_EQ(int(b.meType), int(v.meType)) << context << " band " << int(band);
}

// The words from the program's constants on (the frame clears the blocks before).
std::vector<tWord> FromConstants(const std::vector<tWord>& words, const cFXManagerDriver* d)
{
    const tWord head{d->mLayoutBase | cDSPM5637x::kWriteX, d->GetParity()};
    const auto at = std::find(words.begin(), words.end(), head);
    EXPECT_TRUE(at != words.end());
    return std::vector<tWord>(at, words.end());
}

} // namespace

// A load writes the layout, time and ramp constants, then the pending stored
// set mode, matrix, delays and mutes; output 7 has no slot and stays at gain 0.
TEST_F(FXSpkrMatrixTest, LoadWritesConstantsThenTheSlots)
{
    for (UBYTE fx = 0; fx < 2; ++fx) {
        cFXManagerNetObject* unit = MakeUnit(fx);
        cFXManagerDriver* d = mDrivers[fx];
        RunLoad(unit);
        mSink.Clear();
        std::vector<UWORD> stored = SpkrSlots();
        stored[8] = 777;
        stored[14] = StepValue(1);
        LoadProgram(unit, kSpkrMatrix, stored);
        ASSERT_EQ(int(unit->GetProgType()), int(kSpkrMatrix));

        std::vector<tWord> expected;
        const bool odd = fx & 1;
        const ULONG layout[10] = {fx, d->mCoeffBase, 0x2000, odd ? 0x6000u : 0x4000u, odd ? 0x8000u : 0x4000u,
                                  odd ? 3328u : 3200u, odd ? 3520u : 3456u, 0, 0, 112u + 4u * fx};
        for (ULONG i = 0; i < 10; ++i)
            expected.push_back({(d->mLayoutBase + (i < 9 ? i : 8)) | X, layout[i]});
        const ULONG time[15] = {0, 7423918, 15812526, 3784101, 3784101, 15812526, 7423918, 0, 0, 0, 0, 0, 0, 0, 0};
        for (ULONG i = 0; i < 15; ++i)
            expected.push_back({(d->mTimeBase + i) | Y, time[i]});
        for (ULONG i = 0; i <= 22; ++i)
            expected.push_back({(d->mRampBase + i) | Y, 0});
        // The stored, in slot order.
        expected.push_back({d->mTimeBase | Y, 0});
        for (ULONG i = 0; i < 15; ++i)
            expected.push_back({(d->mRampBase + i) | Y, kSpkrSets[0][i]});
        for (ULONG k = 0; k < 7; ++k)
            expected.push_back({(d->mTimeBase + 7 + k) | Y, k == 3 ? 777u : 0u});
        for (ULONG k = 0; k < 7; ++k)
            expected.push_back({(d->mRampBase + 15 + k) | Y, k == 2 ? 0u : U});

        std::vector<tWord> got;
        for (const tWord& w : FromConstants(Words(fx), d)) {
            const ULONG a = w.first & 0xFFFF;
            const bool x = (w.first & ~ULONG(0xFFFF)) == X;
            const bool y = (w.first & ~ULONG(0xFFFF)) == Y;
            if ((x && a >= d->mLayoutBase && a <= d->mLayoutBase + 8) ||
                (y && a >= d->mTimeBase && a <= d->mTimeBase + 14) || (y && a >= d->mRampBase && a <= d->mRampBase + 22))
                got.push_back(w);
        }
        EXPECT_EQ(got, expected) << "unit " << int(fx);
        // The program does not touch the ready word.
        EXPECT_EQ(Count(Words(fx), d->mReadyAddress | X), 0) << "unit " << int(fx);
        // Switch off after the frequencies: every crossover band is flat at 1 kHz.
        for (UBYTE b = 0; b < 8; ++b)
            ExpectBand(unit, b, kFlat1k, "after load");
        for (UBYTE slot = 0; slot < 23; ++slot)
            EXPECT_FALSE(unit->IsSlotPending(slot)) << int(slot);
    }
}

TEST_F(FXSpkrMatrixTest, UnitsBeyondTheFirstEightLogAndUseTheFirstBlock)
{
    MakeUnit(9, false);
    cFXManagerDriver* d = mDrivers[9];
    ExpectError("invalid fx num, 9");
    d->SpkrMatrixConstIni();
    VerifyAndClearErrors();
    // Without a core nothing is written, but the unit EQ still starts flat.
    EXPECT_TRUE(Words(0).empty());
    ExpectBand(d->GetNetObject(), 7, kFlat1k, "unit 9");
}

TEST_F(FXSpkrMatrixTest, SlotWordsForModesMatricesDelaysAndMutes)
{
    cFXManagerNetObject* unit = LoadedUnit(kSpkrMatrix, SpkrSlots());
    std::vector<sFXSlotCase> cases = {
        // Mode 1's word is wider than 24 bits and goes out unchanged.
        {0, StepValue(1), {TimeY(0, 0x2222222)}},
        {0, StepValue(2), {TimeY(0, 0x111111)}},
        {0, StepValue(0), {TimeY(0, 0)}},
        // Delays: raw values, output k at time word 7 + k.
        {5, 1, {TimeY(7, 1)}},
        {5, 0, {TimeY(7, 0)}},
        {8, 1234, {TimeY(10, 1234)}},
        {11, 4095, {TimeY(13, 4095)}},
        // Mutes: within 15 of 0x8000 counts as off.
        {12, StepValue(1), {RampY(15, 0)}},
        {12, 0x8000 + 15, {RampY(15, U)}},
        {18, StepValue(1), {RampY(21, 0)}},
        {18, StepValue(0), {RampY(21, U)}},
    };
    for (int set : {1, 2, 0}) {
        sFXSlotCase c{1, StepValue(set), {}};
        for (ULONG i = 0; i < 15; ++i)
            c.mWords.push_back(RampY(i, kSpkrSets[set][i]));
        cases.push_back(c);
    }
    RunCases(unit, cases);
    // Each change writes only its own words.
    EXPECT_EQ(Change(unit, 9, 4000), (std::vector<tWord>{TimeY(11, 4000)}));
    EXPECT_EQ(Change(unit, 16, StepValue(1)), (std::vector<tWord>{RampY(19, 0)}));
}

// A frequency or shape change applies its crossover even with the switch off.
TEST_F(FXSpkrMatrixTest, CrossoverShapesAndLimits)
{
    cFXManagerNetObject* unit = LoadedUnit(kSpkrMatrix, SpkrSlots());
    const UWORD lr = 20000, sh = 30000, sl = 50000;
    const sPEQValues off50 = Band(16791, 181, eFXFlatScale2);
    const sPEQValues off10k = Band(52014, 181, eFXFlatScale2);
    struct sCase {
        int slot;
        UWORD value;
        UBYTE first;
        std::vector<sPEQValues> bands;
    };
    const std::vector<sCase> cases = {
        // Left/right high pass, bands 0-3.
        {2, lr, 0, {Band(lr, 256, eFXHPRCScale2), kFlat1k, kFlat1k, kFlat1k}},
        {20, StepValue(1), 0, {Band(lr, 181, eFXHPFQScale2), kFlat1k, kFlat1k, kFlat1k}},
        {20, StepValue(2), 0, {Band(lr, 256, eFXHPRCScale2), Band(lr, 256, eFXHPFQScale2), kFlat1k, kFlat1k}},
        {20, StepValue(3), 0, {Band(lr, 138, eFXHPFQScale2), Band(lr, 334, eFXHPFQScale2), kFlat1k, kFlat1k}},
        {20, StepValue(4), 0, {Band(lr, 256, eFXHPRCScale2), Band(lr, 256, eFXHPRCScale2), kFlat1k, kFlat1k}},
        {20, StepValue(5), 0, {Band(lr, 181, eFXHPFQScale2), Band(lr, 181, eFXHPFQScale2), kFlat1k, kFlat1k}},
        {2, kLowestCode, 0, {off50, off50, off50, off50}},
        {2, kLowestCode + 1, 0,
         {Band(kLowestCode + 1, 181, eFXHPFQScale2), Band(kLowestCode + 1, 181, eFXHPFQScale2), kFlat1k, kFlat1k}},
        // Sub high pass, bands 4 and 5.
        {3, sh, 4, {Band(sh, 256, eFXHPRCScale2), kFlat1k}},
        {21, StepValue(1), 4, {Band(sh, 181, eFXHPFQScale2), kFlat1k}},
        {21, StepValue(4), 4, {Band(sh, 256, eFXHPRCScale2), Band(sh, 256, eFXHPRCScale2)}},
        {3, kLowestCode, 4, {off50, off50}},
        // Sub low pass, bands 6 and 7: off at the top code.
        {4, sl, 6, {Band(sl, 256, eFXLPRCScale2), kFlat1k}},
        {22, StepValue(1), 6, {Band(sl, 181, eFXLPFQNoFloor), kFlat1k}},
        {22, StepValue(2), 6, {Band(sl, 256, eFXLPRCScale2), Band(sl, 256, eFXLPFQNoFloor)}},
        {22, StepValue(3), 6, {Band(sl, 138, eFXLPFQNoFloor), Band(sl, 334, eFXLPFQNoFloor)}},
        {22, StepValue(5), 6, {Band(sl, 181, eFXLPFQNoFloor), Band(sl, 181, eFXLPFQNoFloor)}},
        {4, kHighestCode, 6, {off10k, off10k}},
        {4, kHighestCode - 1, 6, {Band(kHighestCode - 1, 181, eFXLPFQNoFloor), Band(kHighestCode - 1, 181, eFXLPFQNoFloor)}},
    };
    for (const sCase& c : cases) {
        sPEQValues before[8];
        for (UBYTE b = 0; b < 8; ++b)
            before[b] = unit->GetPEQ(b);
        Change(unit, c.slot, c.value);
        const std::string context = "slot " + std::to_string(c.slot) + " value " + std::to_string(c.value);
        for (UBYTE b = 0; b < 8; ++b) {
            const size_t k = size_t(b - c.first);
            ExpectBand(unit, b, b >= c.first && k < c.bands.size() ? c.bands[k] : before[b], context);
        }
    }
}

TEST_F(FXSpkrMatrixTest, SwitchRunsAllCrossoversOrFlattensThem)
{
    std::vector<UWORD> stored = SpkrSlots();
    stored[2] = 20000;
    stored[3] = 30000;
    stored[4] = 50000;
    stored[20] = StepValue(3);
    stored[21] = StepValue(0);
    stored[22] = StepValue(5);
    cFXManagerNetObject* unit = LoadedUnit(kSpkrMatrix, stored);
    for (UBYTE b = 0; b < 8; ++b)
        ExpectBand(unit, b, kFlat1k, "switch off after load");

    const auto words = Change(unit, 19, StepValue(1));
    // Band by band, four writes each (gain, frequency, Q, type): the band
    // address in the EQ mailbox goes with each.
    std::vector<ULONG> mailbox, expected;
    for (const tWord& w : words)
        if (w.first == (cFXManagerNetObject::kPEQMailbox | X))
            mailbox.push_back(w.second);
    for (UBYTE b = 0; b < 8; ++b)
        expected.insert(expected.end(), 4, unit->GetPEQAddress(b));
    EXPECT_EQ(mailbox, expected);
    const sPEQValues on[8] = {Band(20000, 138, eFXHPFQScale2), Band(20000, 334, eFXHPFQScale2), kFlat1k, kFlat1k,
                              Band(30000, 256, eFXHPRCScale2), kFlat1k,
                              Band(50000, 181, eFXLPFQNoFloor), Band(50000, 181, eFXLPFQNoFloor)};
    for (UBYTE b = 0; b < 8; ++b)
        ExpectBand(unit, b, on[b], "switch on");
    Change(unit, 19, StepValue(0));
    for (UBYTE b = 0; b < 8; ++b)
        ExpectBand(unit, b, kFlat1k, "switch off");
}

// Stored images are taken without the ranging of slot messages: steps outside
// the tables are logged and change nothing, a delay beyond the memory is held
// at its end, and every slot is still consumed.
TEST_F(FXSpkrMatrixTest, StoredValuesOutsideTheTablesAreRefusedOrHeld)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    std::vector<UWORD> stored = SpkrSlots();
    stored[0] = StepValue(3);
    stored[1] = StepValue(3);
    stored[6] = 0xFFFF;
    stored[19] = StepValue(2);
    stored[20] = StepValue(6);
    stored[22] = 0x7FF0; // step -1
    ExpectError("Spkr Input Type not selectable type 0x3");
    ExpectError("Spkr Matrix Coef Type not selectable type 0x3");
    ExpectError("Spkr Matrix delay 65535 beyond the delay memory, 4095 used");
    ExpectError("Xover not selectable type 0x6");
    ExpectError("Xover not selectable type 0xFFFF");
    ExpectError("Xover not selectable type 0x2");
    mSink.Clear();
    LoadProgram(unit, kSpkrMatrix, stored);
    VerifyAndClearErrors();
    const auto words = FromConstants(Words(0), mDrivers[0]);
    // Only the constants' writes of the mode and matrix words.
    EXPECT_EQ(Count(words, kTime | Y), 1);
    for (ULONG i = 0; i < 15; ++i)
        EXPECT_EQ(Count(words, (kRamp + i) | Y), 1) << i;
    EXPECT_EQ(Last(words, (kTime + 8) | Y), 4095);
    // The refused crossovers keep the flat bands of the constants; the sub
    // high pass at its lowest code is off.
    for (UBYTE b : {0, 1, 2, 3, 6, 7})
        ExpectBand(unit, b, kFlat1k, "refused");
    ExpectBand(unit, 4, Band(16791, 181, eFXFlatScale2), "sub high pass off");
    for (UBYTE slot = 0; slot < 23; ++slot)
        EXPECT_FALSE(unit->IsSlotPending(slot)) << int(slot);
}

TEST_F(FXSpkrMatrixTest, SubTypesOutsideTheOutputsAndUnknownTypesAreLogged)
{
    cFXManagerNetObject* unit = LoadedUnit(kSpkrMatrix, SpkrSlots());
    cFXManagerDriver* d = mDrivers[0];
    mSink.Clear();
    ExpectError("DelayChannel Type not selectable type 0x26");
    ExpectError("DelayChannel Type not selectable type 0x2F");
    ExpectError("MuteChannel Type not selectable type 0x2E");
    ExpectError("MuteChannel Type not selectable type 0x37");
    d->SpkrMatrixDelayOffset(eIFXDSPParamSubType(38));
    d->SpkrMatrixDelayOffset(eIFXDSPParamSubType(47));
    d->SpkrMatrixChannelMutes(eIFXDSPParamSubType(46));
    d->SpkrMatrixChannelMutes(eIFXDSPParamSubType(55));
    VerifyAndClearErrors();
    EXPECT_TRUE(Words(0).empty());

    // Output 7 is accepted though the program has no slot for it.
    AllowError("not matched");
    AllowError("beyond the delay memory");
    d->SpkrMatrixDelayOffset(eIFXDSPParamSubType(46));
    d->SpkrMatrixChannelMutes(eIFXDSPParamSubType(54));
    const auto words = Words(0);
    EXPECT_EQ(Count(words, (kTime + 14) | Y), 1);
    EXPECT_EQ(Count(words, (kRamp + 22) | Y), 1);
    VerifyAndClearErrors();

    sIFXCCParameter parameter{};
    parameter.meType = eIFXDSPParamType(80);
    ExpectError("no spkr matrix params handled: param type 0x50");
    unit->ProcessSpkrMatrixParameters(parameter);
}
