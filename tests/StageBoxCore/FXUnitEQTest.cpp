#include "FXTestSupport.h"

namespace {

using FXUnitEQTest = cFXTest;

// The five mailbox words and the band address of the last band refresh.
std::vector<tWord> LastRefresh(const std::vector<tWord>& words)
{
    if (words.size() < 6)
        return {};
    return std::vector<tWord>(words.end() - 6, words.end());
}

std::vector<tWord> DesignWords(eFXBiquadType type, double gainDB, double hz, double q, ULONG address)
{
    double c[5];
    EXPECT_TRUE(cFXManagerNetObject::CalculateFXPEQCoeffs(type, gainDB, hz, q, c[0], c[1], c[2], c[3], c[4]));
    std::vector<tWord> out;
    for (int i = 0; i < 5; ++i)
        out.emplace_back((2817 + i) | cDSPM5637x::kWriteX, ULONG(SLONG(c[4 - i] * 8388608.0)));
    out.emplace_back(2816 | cDSPM5637x::kWriteX, address);
    return out;
}

} // namespace

TEST_F(FXUnitEQTest, DesignsFloorLowFrequenciesWhereTheTableSays)
{
    // Types 3, 5, 6, 7 and 16 are designed at 40 Hz at least; 12 is not.
    for (eFXBiquadType type : {eFXLPF, eFXLPRC, eFXLPFQ, eFXLPFQScale2, eFXHPRC, eFXLPFQNoFloor}) {
        double a[5], b[5];
        ASSERT_TRUE(cFXManagerNetObject::CalculateFXPEQCoeffs(type, 0.0, 20.0, 1.0, a[0], a[1], a[2], a[3], a[4]));
        ASSERT_TRUE(cFXManagerNetObject::CalculateFXPEQCoeffs(type, 0.0, 40.0, 1.0, b[0], b[1], b[2], b[3], b[4]));
        const bool same = std::equal(a, a + 5, b);
        EXPECT_EQ(same, type != eFXLPFQNoFloor) << int(type);
    }
    // The scale: type 3 is type 7's Butterworth design at a quarter of its size.
    double a[5], b[5];
    cFXManagerNetObject::CalculateFXPEQCoeffs(eFXLPF, 0.0, 1000.0, 0.707106781187, a[0], a[1], a[2], a[3], a[4]);
    cFXManagerNetObject::CalculateFXPEQCoeffs(eFXLPFQScale2, 0.0, 1000.0, 0.707106781187, b[0], b[1], b[2], b[3],
                                              b[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(a[i] * 4.0, b[i], 1e-12) << i;

    ExpectError("Unknown filter type!!");
    EXPECT_FALSE(cFXManagerNetObject::CalculateFXPEQCoeffs(eFXBiquadType(17), 0.0, 1000.0, 1.0, a[0], a[1], a[2],
                                                           a[3], a[4]));
}

TEST_F(FXUnitEQTest, BandsClampTheirGainAndRefuseBandsBeyondEleven)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    mSink.Clear();
    unit->SetPEQType(4, eFXBell);
    unit->SetPEQFreq(4, FreqToUWORD(2000.0));
    unit->SetPEQGain(4, GainToUWORD(20 * 256));
    EXPECT_EQ(unit->GetPEQ(4).mGain, GainToUWORD(20 * 256)) << "the requested gain is kept";
    EXPECT_EQ(LastRefresh(Words(1)),
              DesignWords(eFXBell, 15.0, UWORDToFreq(FreqToUWORD(2000.0)), 617 / 256.0, 2480 + 20));
    unit->SetPEQGain(4, GainToUWORD(-40 * 256));
    EXPECT_EQ(LastRefresh(Words(1)),
              DesignWords(eFXBell, -15.0, UWORDToFreq(FreqToUWORD(2000.0)), 617 / 256.0, 2480 + 20));

    mSink.Clear();
    ExpectError("PEQ (Q) Band 12 out of range");
    ExpectError("PEQ (Gain) Band 12 out of range");
    ExpectError("PEQ (Freq) Band 12 out of range");
    ExpectError("PEQ (Type) Band 12 out of range");
    unit->SetPEQQ(12, 256);
    sPEQValues table[13] = {};
    unit->ConfigureOnePEQ(table, 12);
    EXPECT_TRUE(Words(1).empty());

    // A design outside the table writes a flat band, not stale mailbox words.
    ExpectError("Unknown filter type!!");
    unit->SetPEQType(5, eFXBiquadType(40));
    EXPECT_EQ(LastRefresh(Words(1)), DesignWords(eFXBell, 0.0, UWORDToFreq(36707), 617 / 256.0, 2480 + 25));
}

TEST_F(FXUnitEQTest, LoadsWriteTheConfigurationsDefaultsAndSlotsSetTheirBands)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    // "Classic" (2): slot 0 "LF Cut", 1 "HF Cut", 4 "HF Decay", 5 "HF Slope", 19 "LF XOver", 21 "Colour Freq".
    mSink.Clear();
    LoadProgram(unit, 2, Slots({{0, 10666}, {1, 0xB000}, {4, 0xC000}, {5, StepValue(3)}, {19, 0x5000}, {21, 0x9000}}));
    // Eight default bands, four refreshes each, then the replayed slots; the
    // reverb's decay sets the gains of bands 0 and 1 once more.
    EXPECT_EQ(Count(Words(0), 2816 | X), 8 * 4 + 2 + 1 + 1 + 1 + 1 + 1 + 2);
    EXPECT_EQ(unit->GetPEQ(4).meType, eFXBell) << "LF Cut below 20 Hz is a flat band";
    EXPECT_EQ(unit->GetPEQ(4).mGain, 0x8000);
    EXPECT_EQ(unit->GetPEQ(3).mFreq, 0xB000);
    EXPECT_EQ(unit->GetPEQ(2).mFreq, 0xC000);
    EXPECT_EQ(unit->GetPEQ(2).mGain, GainToUWORD(-3 * 256));
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 0x5000);
    EXPECT_EQ(unit->GetPEQ(0).meType, eFXLFShelf);
    EXPECT_EQ(unit->GetPEQ(1).mFreq, 0x9000);
    EXPECT_EQ(unit->GetPEQ(1).mQ, 512);
    EXPECT_EQ(unit->GetPEQ(3).meType, eFXLPRC);

    // At 20 Hz the input cut becomes a second-order high-pass.
    Send(mScene, unit, 4098, Word(10699));
    TickAfter(20);
    EXPECT_EQ(unit->GetPEQ(4).meType, eFXHPF);
    EXPECT_EQ(unit->GetPEQ(4).mFreq, 10699);
    EXPECT_EQ(LastRefresh(Words(0)), DesignWords(eFXHPF, 0.0, UWORDToFreq(10699), 1.0, 2336 + 20));

    // Gated reverb sets only bands 0 and 1; the rest keep their values.
    const sPEQValues band5 = unit->GetPEQ(5);
    // Its slots 7 "GV LF Cut" and 8 "GV HF Cut" then set the two frequencies.
    LoadProgram(unit, 14, Slots({{7, 0x3000}, {8, 0xD000}}));
    EXPECT_EQ(unit->GetPEQ(0).mQ, 12545);
    EXPECT_EQ(unit->GetPEQ(0).meType, eFXHPF);
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 0x3000);
    EXPECT_EQ(unit->GetPEQ(1).mQ, 12545);
    EXPECT_EQ(unit->GetPEQ(1).meType, eFXLPF);
    EXPECT_EQ(unit->GetPEQ(1).mFreq, 0xD000);
    EXPECT_EQ(unit->GetPEQ(5).mFreq, band5.mFreq);
}

// A band designs only inputs it has not just designed: every refresh, whichever
// input changed, back to an earlier value or not at all, must write the design
// of the band's inputs as they stand.
TEST_F(FXUnitEQTest, EveryRefreshWritesTheDesignOfTheCurrentInputs)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    const UBYTE band = 7;
    const ULONG address = 2336 + 5 * band;
    const UWORD f1 = FreqToUWORD(1000.0);
    const UWORD f2 = FreqToUWORD(3150.0);
    const struct {
        char mInput; // g(ain), f(requency), q or t(ype)
        int mValue;
    } steps[] = {{'t', eFXBell}, {'f', f1},    {'g', GainToUWORD(6 * 256)}, {'q', 512}, {'g', GainToUWORD(6 * 256)},
                 {'f', f2},      {'f', f1},    {'q', 256},                  {'q', 512}, {'t', eFXHFShelf},
                 {'t', eFXBell}, {'g', 0x8000}, {'g', GainToUWORD(30 * 256)}, {'g', GainToUWORD(20 * 256)},
                 {'t', eFXLPFQ}, {'q', 181},   {'f', f2},                   {'f', f2}};
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        mSink.Clear();
        switch (steps[i].mInput) {
        case 'g':
            unit->SetPEQGain(band, UWORD(steps[i].mValue));
            break;
        case 'f':
            unit->SetPEQFreq(band, UWORD(steps[i].mValue));
            break;
        case 'q':
            unit->SetPEQQ(band, UWORD(steps[i].mValue));
            break;
        default:
            unit->SetPEQType(band, eFXBiquadType(steps[i].mValue));
            break;
        }
        const sPEQValues& v = unit->GetPEQ(band);
        const double gain = std::max(-15.0, std::min(15.0, UWORDToGain(v.mGain) / 256.0));
        EXPECT_EQ(Words(0), DesignWords(v.meType, gain, UWORDToFreq(v.mFreq), v.mQ / 256.0, address)) << "step " << i;
    }
    // Two bands with the same inputs keep their own addresses.
    mSink.Clear();
    unit->SetPEQType(6, eFXLPFQ);
    unit->SetPEQGain(6, GainToUWORD(20 * 256));
    unit->SetPEQQ(6, 181);
    unit->SetPEQFreq(6, f2);
    EXPECT_EQ(LastRefresh(Words(0)), DesignWords(eFXLPFQ, 15.0, UWORDToFreq(f2), 181 / 256.0, 2336 + 30));

    // An unknown design is reported at each refresh and writes a flat band.
    for (int i = 0; i < 2; ++i) {
        ExpectError("Unknown filter type!!");
        mSink.Clear();
        unit->SetPEQType(band, eFXBiquadType(40));
        EXPECT_EQ(Words(0), DesignWords(eFXBell, 0.0, UWORDToFreq(f2), 181 / 256.0, address)) << i;
        VerifyAndClearErrors();
    }
}
