/*
 * Checks the exact words that a two-tap delay and an overdrive program write to the DSP. The delay
 * is loaded from a slot table, then its slots change one after another while the logged time and
 * ramp words and the unit EQ bands are compared. Loading the overdrive logs neither its constants
 * nor its parameter words, so those tests call the parameter and constant routines directly and
 * read the log after each step. Slot values persist within a test, so the order of cases and calls
 * matters.
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"

#include "FXEffectTestSupport.h"

namespace {

using FXBBDelayOverdriveTest = cFXEffectTest;

constexpr UWORD kBucketBrigade = 34;
constexpr UWORD kOverdrive = 32;
// On value for the two-state slots 4 (link) and 13 (notes); the matching off value here is 0x8000.
constexpr UWORD kBBSwitchOn = 0x8010;

UWORD FXBBStep(int n)
{
    return cFXTest::StepValue(n);
}

// 500 and 250 ms, regen off, width 1, unlinked, filters open, modes 0,
// milliseconds, notes 7 (quarter).
std::vector<UWORD> BucketBrigadeSlots()
{
    // With 500 against 250 ms the first tap is the longer one, so a plain load must select ramp
    // word 0. The notes test patches slot 13 in the returned vector before loading.
    return cFXTest::Slots({{0, 500},
                           {1, 250},
                           {2, FXBBStep(1)},
                           {3, FXBBStep(1)},
                           {4, 0x8000},
                           {5, 10699},
                           {6, 56622},
                           {7, 36707},
                           {8, 10699},
                           {10, FXBBStep(0)},
                           {11, FXBBStep(0)},
                           {12, FXBBStep(0)},
                           {13, 0x8000},
                           {14, FXBBStep(7)},
                           {15, FXBBStep(7)},
                           {16, FXBBStep(0)},
                           {17, FXBBStep(0)}});
}

// Stage 1 in at -15 dB drive, bias -54 dB, asymmetric; stage 2 bypassed at
// -24 dB; emphasis bands +6 dB; filter bank bands at -6 dB.
std::vector<UWORD> OverdriveSlots()
{
    // Gains are 0x8000 plus 256 per dB: 18944 lies 13824 below the centre, which is -54 dB, and
    // 0x8000 - 6144 is -24 dB.
    std::vector<UWORD> values = cFXTest::Slots({{0, 1},
                                               {1, 18944},
                                               {2, 1},
                                               {3, 0x8000 - 3840},
                                               {6, 0},
                                               {7, 29696},
                                               {8, 0},
                                               {9, 0x8000 - 6144}});
    // Each band uses a pair of slots, with the frequency at the even index and the gain at the odd
    // one. 0x8600 is 1536 above the centre, hence +6 dB.
    for (int slot : {12, 14, 18, 20}) {
        values[size_t(slot)] = 40000;
        values[size_t(slot + 1)] = 0x8600;
    }
    // The last pair ends at index 35, so the vector from Slots must hold at least 36 values for
    // these unchecked writes.
    for (int slot = 24; slot <= 34; slot += 2) {
        values[size_t(slot)] = 30000;
        values[size_t(slot + 1)] = 0x7A00;
    }
    return values;
}

} // namespace

TEST_F(FXBBDelayOverdriveTest, BucketBrigadeTapsRegenWidthAndModes)
{
    cFXManagerNetObject* unit = LoadedUnit(kBucketBrigade, BucketBrigadeSlots());
    // At 256 per dB this is -6 dB; width step 1 puts the same gain in ramp words 3 and 4.
    const ULONG width = cFXManagerDriver::GainWord(-1536);
    // Times are in samples at 48 kHz, so 500 ms becomes 500 * 48 = 24000. The first tap's length
    // goes to time words 0, 18 and 19 and the second's to 3, 20 and 21, so a change of length has
    // to reach all three.
    ExpectLastWords(Words(0),
                    {TimeY(0, 24000), TimeY(3, 12000), TimeY(18, 24000), TimeY(19, 24000), TimeY(20, 12000),
                     TimeY(21, 12000), RampY(0, U), RampY(1, 0), RampY(2, 0), RampY(3, width), RampY(4, width),
                     RampY(5, 0x333333), RampY(6, 0x280000)},
                    "load");
    // Slots 5 to 8 set the frequencies of bands 0 to 3. Slots 5 and 8 load the same 10699, so it
    // takes the later change of slot 8 to 20000 to tell band 3 from band 0.
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 10699);
    EXPECT_EQ(unit->GetPEQ(1).mFreq, 56622);
    EXPECT_EQ(unit->GetPEQ(2).meType, eFXHFShelf);
    EXPECT_EQ(unit->GetPEQ(2).mGain, 0x7FD0);
    EXPECT_EQ(unit->GetPEQ(2).mFreq, 36707);
    EXPECT_EQ(unit->GetPEQ(3).meType, eFXLFShelf);
    EXPECT_EQ(unit->GetPEQ(3).mGain, 0x7FD0);

    // Ramp word 0 or 1 is set for the longer tap. Cases build on each other: when link goes off,
    // the second tap returns to 129600 because slot 1 still holds 2700. Regen step 1 gives zero,
    // step 2 gives -30 dB, and steps 22 and 27 both give U. For slot 10, words 5 and 6 move in
    // opposite directions with a constant product: 0.4 * 0.3125 and 0.8 * 0.15625 are both 0.125.
    const std::vector<sFXSlotCase> cases = {
        {0, 2700, {TimeY(0, 129600), TimeY(18, 129600), TimeY(19, 129600), RampY(0, U), RampY(1, 0)}},
        // Equal taps select the second word.
        {1, 2700, {TimeY(3, 129600), TimeY(20, 129600), RampY(0, 0), RampY(1, U)}},
        {0, 500, {TimeY(0, 24000), RampY(0, 0), RampY(1, U)}},
        // Link: the second tap takes the first tap's length.
        {4, kBBSwitchOn, {TimeY(3, 24000), TimeY(20, 24000), TimeY(21, 24000), RampY(0, 0), RampY(1, U)}},
        {4, 0x8000, {TimeY(3, 129600)}},
        {2, FXBBStep(22), {RampY(2, U)}},
        {2, FXBBStep(27), {RampY(2, U)}},
        {2, FXBBStep(2), {RampY(2, cFXManagerDriver::GainWord(-7680))}},
        {2, FXBBStep(1), {RampY(2, 0)}},
        {3, FXBBStep(20), {RampY(3, U), RampY(4, 0)}},
        {10, FXBBStep(1), {RampY(5, 0x666666), RampY(6, 0x140000)}},
        {10, FXBBStep(0), {RampY(5, 0x333333), RampY(6, 0x280000)}},
    };
    RunCases(unit, cases);

    struct sEQModeCase {
        int mSlot;
        int mStep;
        UBYTE mBand;
        eFXBiquadType meType;
        UWORD mGain;
    };
    // Step 2 replaces the shelf with a pass filter and puts the gain at the 0x8000 centre. Running
    // 2, 1, 0 also covers the way back to a shelf and leaves both slots in their loaded mode.
    const sEQModeCase eqModes[] = {{11, 2, 3, eFXHPF, 0x8000},     {11, 1, 3, eFXLFShelf, 0x7F40},
                                   {11, 0, 3, eFXLFShelf, 0x7FD0}, {12, 2, 2, eFXLPF, 0x8000},
                                   {12, 1, 2, eFXHFShelf, 0x7F40}, {12, 0, 2, eFXHFShelf, 0x7FD0}};
    for (const sEQModeCase& c : eqModes) {
        Change(unit, c.mSlot, FXBBStep(c.mStep));
        EXPECT_EQ(unit->GetPEQ(c.mBand).meType, c.meType) << c.mSlot << " " << c.mStep;
        EXPECT_EQ(unit->GetPEQ(c.mBand).mGain, c.mGain) << c.mSlot << " " << c.mStep;
    }
    Change(unit, 8, 20000);
    EXPECT_EQ(unit->GetPEQ(3).mFreq, 20000);
}

TEST_F(FXBBDelayOverdriveTest, BucketBrigadeNotesTakeTheFirstTapsTempo)
{
    std::vector<UWORD> values = BucketBrigadeSlots();
    values[13] = kBBSwitchOn;
    cFXManagerNetObject* unit = LoadedUnit(kBucketBrigade, values);
    // 500 ms is 120 bpm: a quarter note is 24000 samples.
    ExpectLastWords(Words(0), {TimeY(0, 24000), TimeY(3, 24000), RampY(1, U)}, "load");
    // Step 4 halves the quarter note to 12000. Step 5 is two thirds of it, 16000, but the word
    // ends one lower. Had the 1000 ms been used, word 3 would be 48000. In the last case the first
    // tap drops below the second's 15999, so the selection moves to ramp word 1.
    const std::vector<sFXSlotCase> cases = {
        {15, FXBBStep(4), {TimeY(3, 12000), TimeY(20, 12000), RampY(0, U)}},
        {15, FXBBStep(5), {TimeY(3, 15999), TimeY(21, 15999)}},
        // The second tap's milliseconds are consumed but not used.
        {1, 1000, {TimeY(3, 15999), TimeY(0, 24000)}},
        {14, FXBBStep(4), {TimeY(0, 12000), TimeY(18, 12000), RampY(0, 0), RampY(1, U)}},
    };
    RunCases(unit, cases);

    // "NoteMode" writes nothing.
    const auto words = Change(unit, 17, FXBBStep(1));
    // Counts cannot be negative, so a zero sum means that neither word was written.
    EXPECT_EQ(Count(words, (kTime + 0) | Y) + Count(words, (kRamp + 2) | Y), 0);
}

TEST_F(FXBBDelayOverdriveTest, BucketBrigadeConstants)
{
    LoadedUnit(kBucketBrigade, BucketBrigadeSlots());
    const cFXManagerDriver* driver = mDrivers[0];
    const auto words = Words(0);
    const int head = Find(words, {576 | X, 0});
    // The slice below starts one word before the match, so a match at index 0, or none at all
    // (-1), must stop the test here.
    ASSERT_GE(head, 1);
    // The upper bound is clamped to the log's end, so a short log gives an unequal layout instead
    // of a read past the vector.
    const std::vector<tWord> layout(words.begin() + head - 1, words.begin() + std::min<long>(long(words.size()), head + 13));
    const std::vector<tWord> expected = {{2 | X, 0},     {576 | X, 0},    {577 | X, 2336}, {578 | X, 0},
                                         {579 | X, 0x4000}, {580 | X, 0}, {581 | X, 3200}, {582 | X, 3456},
                                         {583 | X, 4096}, {584 | X, 4096}, {585 | X, 0},   {586 | X, 0},
                                         {587 | X, 0},    {588 | X, 0}};
    EXPECT_EQ(layout, expected);
    // The search includes the value 0x4001 because time word 0 is written again with the tap
    // length, 24000, during the same load.
    const std::vector<tWord> time = From(words, {(kTime + 0) | Y, 0x4001}, 22);
    const long long timeWords[22] = {0x4001,   173,      driver->mSDRAMStart, 0x4001, 173,      driver->mSDRAMEnd,
                                     0x259DB2, -8,       8,                   -2674456, 0x100000, 0x71C71,
                                     0x2CE147, -8,       8,                   0x3D1062, driver->mSDRAMStart,
                                     driver->mSDRAMEnd, 0x4001, 0,            0x4001, 0};
    // Stops before the loop can index a run shorter than 22 words.
    ASSERT_EQ(time.size(), 22u);
    for (ULONG i = 0; i < 22; ++i)
        EXPECT_EQ(time[i], TimeY(i, timeWords[i])) << i;
}

TEST_F(FXBBDelayOverdriveTest, OverdriveComputationServedOnlyWhenCalled)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    // The program loads its image but no constants, and logs every slot as not handled.
    AllowError("FX 0, mActiveProgramTypeIndex 32 not handled");
    AllowError("mParameterPendingChange not invalidated, PROGRAM_LOADING");
    ExpectError("mFXNum 0 Code = 25 out of range)");
    mSink.Clear();
    LoadProgram(unit, kOverdrive, OverdriveSlots());
    VerifyAndClearErrors();
    EXPECT_EQ(Find(Words(0), RampY(4, 3537446)), -1);
    EXPECT_EQ(Find(Words(0), {576 | X, 0}), -1) << "no constants";

    // The program's own words (the ramp block in Y), without the unit EQ's mailbox.
    auto process = [&](int slot) {
        mSink.Clear();
        unit->ProcessOverdriveParameters(cFXProgramDefine::GetIFXParameter(IFX_PROG_OVERDRIVE, UWORD(slot)));
        std::vector<tWord> own;
        for (const tWord& w : Words(0))
            if ((w.first & 0xF00000) == Y && (w.first & 0xFFFF) >= kRamp)
                own.push_back(w);
        return own;
    };
    // Stage 1 in: the drive and its half (-7.5 dB); stage 2 bypassed.
    ExpectLastWords(process(0),
                    {RampY(0, cFXManagerDriver::GainWord(-3840)), RampY(3, U), RampY(4, 3537446)}, "stage 1");
    ExpectLastWords(process(9), {RampY(5, cFXManagerDriver::GainWord(-6144)), RampY(8, 0), RampY(9, 0x200000)},
                    "stage 2 bypassed");
    ExpectLastWords(process(1), {RampY(1, cFXManagerDriver::GainWord(-13824))}, "bias");
    ExpectLastWords(process(7), {RampY(6, cFXManagerDriver::GainWord(-3072))}, "bias 2");
    ExpectLastWords(process(2), {RampY(2, 1)}, "asymmetry");

    // Emphasis 71 and 74: the opposite gain in a second unit EQ band.
    process(12);
    EXPECT_EQ(unit->GetPEQ(0).mGain, 0x8600);
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 40000);
    EXPECT_EQ(unit->GetPEQ(7).mGain, 0x7A00);
    EXPECT_EQ(unit->GetPEQ(7).mFreq, 40000);
    // Slot 19 is the gain of its pair while slot 12 was a frequency, so either half of a pair
    // updates both EQ bands.
    process(19);
    EXPECT_EQ(unit->GetPEQ(2).mGain, 0x8600);
    EXPECT_EQ(unit->GetPEQ(5).mGain, 0x7A00);
    // Emphasis 72 and 75: the opposite gain in the program's own bell.
    double c[5];
    cBiquadFunctions::ConstantQBell(-6.0, UWORDToFreq(40000), 2.5, 8.0, 2.0833333333333333e-05, c[0], c[1], c[2],
                                    c[3], c[4]);
    std::vector<tWord> bell;
    // The coefficients are stored last one first, as 24-bit fractions scaled by 2^23 and truncated
    // by the cast.
    for (ULONG i = 0; i < 5; ++i)
        bell.push_back(RampY(16 + i, SLONG(c[4 - i] * 8388608.0)));
    EXPECT_EQ(process(14), bell);
    EXPECT_EQ(unit->GetPEQ(1).mGain, 0x8600);
    const auto fifth = process(21);
    ASSERT_EQ(fifth.size(), 5u);
    // Slots 20 and 21 hold the same settings as 14 and 15, so the coefficients in c still apply;
    // this bell starts right after the first one's words 16 to 20.
    EXPECT_EQ(fifth[0], RampY(21, SLONG(c[4] * 8388608.0)));

    // The filter bank: band 71 at + 47, band 76 at + 42, c5 first.
    cBiquadFunctions::ConstantQBell(-6.0, UWORDToFreq(30000), 2.5, 8.0, 2.0833333333333333e-05, c[0], c[1], c[2],
                                    c[3], c[4]);
    for (const auto& slotBlock : {std::make_pair(24, 47u), std::make_pair(34, 42u), std::make_pair(28, 57u)}) {
        const auto words = process(slotBlock.first);
        ASSERT_EQ(words.size(), 5u) << slotBlock.first;
        for (ULONG i = 0; i < 5; ++i)
            EXPECT_EQ(words[i], RampY(slotBlock.second + i, SLONG(c[4 - i] * 8388608.0))) << slotBlock.first;
    }

    // Stage 2 switched in at -24 dB still gives the half drive; at -30 dB the floor.
    Send(mScene, unit, 4098 + 6, Word(1));
    AllowError("FX 0, mActiveProgramTypeIndex 32 not handled");
    AllowError("mParameterPendingChange not invalidated, PROGRAM_IDLE");
    TickAfter(20);
    // Half of -24 dB is -12 dB, or 0.2512, just above the floor of 0x200000, which is 0.25. At -30
    // dB the half would be 0.178, so the floor applies.
    ExpectLastWords(process(6), {RampY(8, U), RampY(9, 2107122)}, "stage 2 at -24 dB");
    Send(mScene, unit, 4098 + 9, Word(25088));
    TickAfter(20);
    ExpectLastWords(process(9), {RampY(8, U), RampY(9, 0x200000)}, "stage 2 at -30 dB");
    VerifyAndClearErrors();

    // A sub-type of no stage or band is logged and writes nothing; so is an unknown type.
    mSink.Clear();
    ExpectError("Unhandled ParameterSubType: 75");
    AllowError("IFX GetParameterIndex(...) ParameterType 154");
    mDrivers[0]->OverdriveBiasChange(eIFXDSPParamSubType(75));
    ExpectError("No Overdrive parameters handled: param type 0x91");
    // Value-initialised so that the fields other than the type are zero; 145 is the 0x91 in the
    // expected message.
    sIFXCCParameter unknown{};
    unknown.meType = eIFXDSPParamType(145);
    unit->ProcessOverdriveParameters(unknown);
    EXPECT_TRUE(Words(0).empty());
}

TEST_F(FXBBDelayOverdriveTest, OverdriveConstantsOnAnOddUnit)
{
    cFXManagerNetObject* unit = MakeUnit(1);
    RunLoad(unit);
    mSink.Clear();
    // Called directly because loading this program does not write its constants.
    mDrivers[1]->OverdriveConstIni();
    // Unit 1 has its own addresses: the block starts at 624 instead of 576 and its ramp words at
    // 2192 instead of 2048. 2192 + 16 is where this unit's first emphasis bell begins.
    const std::vector<tWord> expected = {{3 | X, 0},          {624 | X, 1},        {625 | X, 2480},
                                         {626 | X, 2192 + 16}, {627 | X, 2192 + 32}, {628 | X, 0},
                                         {629 | X, 3328},     {630 | X, 3520}};
    EXPECT_EQ(Words(1), expected);
}
