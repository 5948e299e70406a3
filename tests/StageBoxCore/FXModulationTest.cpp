#include "FXEffectTestSupport.h"

namespace {

using FXModulationTest = cFXEffectTest;

constexpr UWORD kFlanger = 7;
constexpr UWORD kChorus = 8;
constexpr UWORD kDoubler = 9;
constexpr UWORD kTremolo = 11;
constexpr UWORD kSymphonic = 12;
constexpr UWORD kSubHarmonic = 13;
constexpr UWORD kPhaser = 16;

UWORD FXModStep(int n)
{
    return cFXTest::StepValue(n);
}

// "Flanger": shape 0, split 0, speed 1, depth 1, width 0, regen 1, predelay 1, manual 0.
std::vector<UWORD> FlangerSlots()
{
    return cFXTest::Slots({{0, FXModStep(0)}, {1, FXModStep(0)}, {2, FXModStep(1)}, {3, FXModStep(1)},
                           {4, FXModStep(0)}, {5, FXModStep(1)}, {11, FXModStep(1)}, {12, 0}});
}

// "Chorus": speed 15 (1.0 Hz), depth 20, width 1, voice 0, pan 1 at 0 dB.
std::vector<UWORD> ChorusSlots()
{
    return cFXTest::Slots({{0, FXModStep(0)}, {1, FXModStep(0)}, {2, FXModStep(15)}, {3, FXModStep(20)},
                           {4, FXModStep(1)}, {5, FXModStep(0)}, {8, FXModStep(1)}, {9, 0x8000}});
}

// "Phaser": shape 0, split 0, speed 1, regen 1, pan 1 at 0 dB, filters 1 and 6, depth 400, offset 100.
std::vector<UWORD> PhaserSlots()
{
    return cFXTest::Slots({{0, FXModStep(0)},
                           {1, FXModStep(0)},
                           {2, FXModStep(1)},
                           {7, FXModStep(1)},
                           {8, FXModStep(1)},
                           {9, 0x8000},
                           {12, FXModStep(1)},
                           {13, FXModStep(6)},
                           {14, FXModStep(400)},
                           {15, FXModStep(100)}});
}

} // namespace

TEST_F(FXModulationTest, FlangerSlotsToWords)
{
    cFXManagerNetObject* unit = LoadedUnit(kFlanger, FlangerSlots());
    const std::vector<sFXSlotCase> cases = {
        // LFO speed ends of the flanger table: 0.05 Hz and 4.0 Hz.
        {2, FXModStep(20), {RampY(1, 4391), TimeY(4, 1398)}},
        {2, FXModStep(1), {RampY(1, 53), TimeY(4, 17)}},
        // Shapes: one marker among five words.
        {0, FXModStep(4), {RampY(5, 0), RampY(6, 0), RampY(7, 0), RampY(8, 0), RampY(9, U)}},
        {0, FXModStep(0), {RampY(5, U), RampY(6, 0), RampY(7, 0), RampY(8, 0), RampY(9, 0)}},
        {1, FXModStep(1), {RampY(11, 0), RampY(12, U)}},
        {1, FXModStep(0), {RampY(11, U), RampY(12, 0)}},
        // Manual LFO, raw 0-256.
        {12, 1, {RampY(10, 8323199)}},
        {12, 128, {RampY(10, 2097151)}},
        {12, 255, {RampY(10, 127)}},
        {12, 256, {RampY(10, 0)}},
        {12, 0, {RampY(10, U)}},
        // Regeneration: off, -16 dB, -12 dB, -0.8 dB.
        {5, FXModStep(2), {RampY(20, 1329504)}},
        {5, FXModStep(3), {RampY(20, 2107122)}},
        {5, FXModStep(20), {RampY(20, 7739785)}},
        {5, FXModStep(1), {RampY(20, 0)}},
        // Delay pointers: width step 1 is 33 samples, step 2 is 96; depth 20 is 576.
        {4, FXModStep(1), {RampY(13, 14), TimeY(9, 12), TimeY(11, 480), TimeY(17, 19), TimeY(13, 45), TimeY(15, 520),
                           TimeY(18, 52)}},
        {4, FXModStep(2), {TimeY(13, 108), TimeY(18, 115)}},
        {3, FXModStep(20), {RampY(13, 576), TimeY(17, 12 + 288), TimeY(13, 108), TimeY(18, 12 + 96 + 288)}},
        {11, FXModStep(2), {TimeY(9, 8), TimeY(17, 8 + 288)}},
        {11, FXModStep(3), {TimeY(9, 7)}},
    };
    RunCases(unit, cases);
}

TEST_F(FXModulationTest, FlangerPredelaySetsTheUnitEqOnlyForItsThreeDefinedSteps)
{
    cFXManagerNetObject* unit = LoadedUnit(kFlanger, FlangerSlots());
    EXPECT_EQ(unit->GetPEQ(0).meType, eFXLFShelf);
    EXPECT_EQ(unit->GetPEQ(0).mGain, 0x7600);
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 0xA72E);
    EXPECT_EQ(unit->GetPEQ(1).meType, eFXHFShelf);
    EXPECT_EQ(unit->GetPEQ(1).mGain, 0x8000);
    EXPECT_EQ(unit->GetPEQ(1).mFreq, 0xB92E);

    Change(unit, 11, FXModStep(2));
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 0x6597);
    EXPECT_EQ(unit->GetPEQ(1).mGain, 0x7600);

    // Steps 4-20 log and fall back to 19 samples, leaving the bands alone.
    ExpectError("no flanger predelay defined for Param = 4");
    const auto words = Change(unit, 11, FXModStep(4));
    EXPECT_EQ(Last(words, (kTime + 9) | Y), 19);
    EXPECT_EQ(Last(words, (kTime + 18) | Y), 19 + 0 + 7);
    EXPECT_EQ(unit->GetPEQ(0).mFreq, 0x6597);
    EXPECT_EQ(unit->GetPEQ(0).mGain, 0x7600);
}

TEST_F(FXModulationTest, APredelayStepSendsEachBandOnceWithAllItsNewInputs)
{
    cFXManagerNetObject* unit = LoadedUnit(kFlanger, FlangerSlots());
    const ULONG X = cDSPM5637x::kWriteX;
    // From step to step: one or both of band 0's gain and frequency, band 1's
    // gain, or nothing of band 1 changes.
    for (int step : {2, 3, 1, 3, 2, 1}) {
        SCOPED_TRACE("predelay step " + std::to_string(step));
        const auto words = Change(unit, 11, FXModStep(step));
        std::vector<size_t> addresses;
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i].first == (2816 | X))
                addresses.push_back(i);
        ASSERT_EQ(addresses.size(), 2u);
        for (size_t n = 0; n < 2; ++n) {
            const UBYTE band = UBYTE(n);
            const sPEQValues& values = unit->GetPEQ(band);
            ASSERT_GE(addresses[n], 5u);
            EXPECT_EQ(words[addresses[n]].second, unit->GetPEQAddress(band));
            double c[5];
            ASSERT_TRUE(cFXManagerNetObject::CalculateFXPEQCoeffs(values.meType, UWORDToGain(values.mGain) / 256.0,
                                                                  UWORDToFreq(values.mFreq), values.mQ / 256.0, c[0],
                                                                  c[1], c[2], c[3], c[4]));
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(words[addresses[n] - 5 + size_t(i)], tWord((2817 + i) | X, ULONG(SLONG(c[4 - i] * 8388608.0))))
                    << "band " << int(band) << " word " << i;
        }
    }
}

// A unit is ticked only when asked. Slots changed one after another before
// its tick all go out on that tick; slots changed while a program load waits
// go out on the tick after the load has replayed what it started with.
TEST_F(FXModulationTest, SlotsChangedWhileATickWaitsAllReachTheDSP)
{
    cFXManagerNetObject* unit = LoadedUnit(kFlanger, FlangerSlots());
    ASSERT_TRUE(unit->IsTickedOnlyWhenMarked());
    auto send = [&](int slot, UWORD value) {
        Send(mScene, unit, UWORD(cFXManagerNetObject::M_FX_FIRST_SLOT + slot), Word(value));
    };

    // Speed 20, manual LFO 128 and regeneration step 2 before one tick.
    mSink.Clear();
    send(2, FXModStep(20));
    send(12, 128);
    send(5, FXModStep(2));
    TickAfter(20);
    ExpectLastWords(Words(0), {RampY(1, 4391), TimeY(4, 1398), RampY(10, 2097151), RampY(20, 1329504)},
                    "before one tick");

    // The flanger again after another program: a load with the stored slots
    // (speed 1, manual LFO 0, regeneration step 1).
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, kChorus, ChorusSlots()));
    Send(mScene, unit, M_ALL_SET_CURRENT_STORE, Status(4, kFlanger, FlangerSlots()));
    TickAfter(20);
    ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_LOADING);
    send(2, FXModStep(20));
    TickAfter(20);
    ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_LOADING);
    // Two more while the first waits.
    send(12, 255);
    send(5, FXModStep(20));
    mSink.Clear();
    for (int i = 0; i < 40 && unit->GetIFXProgramState() != cFXManagerNetObject::PROGRAM_IDLE; ++i)
        TickAfter(20);
    ASSERT_EQ(unit->GetIFXProgramState(), cFXManagerNetObject::PROGRAM_IDLE);
    ExpectLastWords(Words(0), {RampY(1, 53), RampY(10, U), RampY(20, 0)}, "the load's replay");
    EXPECT_TRUE(unit->IsSlotChanged(2) && unit->IsSlotChanged(5) && unit->IsSlotChanged(12));

    TickAfter(20);
    ExpectLastWords(Words(0), {RampY(1, 4391), TimeY(4, 1398), RampY(10, 127), RampY(20, 7739785)},
                    "the tick after the load");
    EXPECT_FALSE(unit->IsSlotChanged(2) || unit->IsSlotChanged(5) || unit->IsSlotChanged(12));
    EXPECT_FALSE(unit->IsSlotPending(2) || unit->IsSlotPending(5) || unit->IsSlotPending(12));
}

TEST_F(FXModulationTest, ChorusAndDoublerPointersVoicesPanAndMode)
{
    cFXManagerNetObject* chorus = LoadedUnit(kChorus, ChorusSlots());
    // Fixed predelay 384 and mode 1; speed 1.0 Hz; width step 1 is 480 samples.
    ExpectLastWords(Words(0),
                    {RampY(1, 1097), TimeY(4, 349), RampY(13, 1344), TimeY(9, 384), TimeY(17, 384 + 672),
                     TimeY(13, 384 + 480), TimeY(18, 384 + 480 + 672), RampY(18, 0), RampY(19, U), RampY(20, 0),
                     RampY(21, U), RampY(14, U), RampY(15, 0), RampY(16, U), RampY(17, 0)},
                    "chorus load");
    const std::vector<sFXSlotCase> cases = {
        {5, FXModStep(1), {RampY(14, 0x600000), RampY(15, 0x600000), RampY(16, 0x600000), RampY(17, 0x600000)}},
        {5, FXModStep(0), {RampY(14, U), RampY(15, 0), RampY(16, U), RampY(17, 0)}},
        // Pan speed 0.05 Hz; depth +20 dB at the top of its range, 0 dB at the bottom.
        {9, 0x9400, {RampY(3, 53), RampY(4, 7549747)}},
        {9, 0x8000, {RampY(4, 0)}},
        {4, FXModStep(0), {TimeY(13, 384), TimeY(18, 384 + 672)}},
        {4, FXModStep(2), {TimeY(13, 384 + 96)}},
    };
    RunCases(chorus, cases);

    // Doubler: fixed mode 2, shape 0, split 0; width step 0 is 144 samples.
    mSink.Clear();
    LoadProgram(chorus, kDoubler,
                Slots({{3, FXModStep(1)}, {4, FXModStep(0)}, {5, FXModStep(1)}, {6, FXModStep(0)}, {7, FXModStep(1)},
                       {8, 0x8000}}));
    ExpectLastWords(Words(0),
                    {RampY(5, U), RampY(11, U), RampY(18, 0), RampY(19, U), RampY(20, 0), RampY(21, 0x5A8279),
                     RampY(22, 0x5A8279), RampY(13, 4), TimeY(9, 480), TimeY(13, 480 + 144), TimeY(17, 482)},
                    "doubler load");
    RunCases(chorus, {{5, FXModStep(20), {TimeY(9, 4320), TimeY(15, 520), TimeY(11, 480)}},
                      {4, FXModStep(2), {TimeY(13, 4320 + 96)}}});
}

TEST_F(FXModulationTest, FixedProgramsComeUpTheSameOnEveryLoad)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    // The symphonic chorus: shape 1, split 1, width 0, voice mode 1, pan 0.17 Hz
    // at +3 dB, mode 1, predelay 72 with limits 48 and 72.
    const std::vector<tWord> symphonic = {
        RampY(5, 0),        RampY(6, U),        RampY(11, 0),       RampY(12, U),       RampY(14, 0x600000),
        RampY(15, 0x600000), RampY(16, 0x600000), RampY(17, 0x600000), RampY(4, U - 5938678), RampY(18, 0),
        RampY(19, U),       RampY(21, U),       TimeY(9, 72),       TimeY(11, 48),      TimeY(15, 72),
        TimeY(13, 72),      RampY(1, 108)};
    for (int load = 0; load < 2; ++load) {
        mSink.Clear();
        LoadProgram(unit, kSymphonic, Slots({{2, FXModStep(1)}, {3, FXModStep(1)}}));
        ExpectLastWords(Words(0), symphonic, "symphonic chorus load " + std::to_string(load));
        // Between the loads another program, so the second load starts afresh.
        LoadProgram(unit, kFlanger, FlangerSlots());
    }

    // The tremolo's speed slot has sub-type 0, which has no speed table: it
    // is logged and runs at 0.05 Hz.
    ExpectError("no Speed type selected 0x0");
    mSink.Clear();
    LoadProgram(unit, kTremolo, Slots({}));
    VerifyAndClearErrors();
    const auto words = Words(0);
    ExpectLastWords(words,
                    {RampY(5, 0), RampY(6, U), RampY(7, 0), RampY(11, U), RampY(12, 0), RampY(1, 53), TimeY(4, 17),
                     RampY(18, 0), RampY(19, U), RampY(20, 0), RampY(21, U), RampY(3, 1316), RampY(4, 0)},
                    "tremolo");
    // The constants first: ready word, layout, time and ramp blocks in order.
    const std::vector<tWord> constants = From(words, {2 | X, 0}, 1 + 13 + 9 + 8 + 8);
    ASSERT_EQ(constants.size(), size_t(1 + 13 + 9 + 8 + 8));
    EXPECT_EQ(constants[1], tWord(576 | X, 0));
    EXPECT_EQ(constants[2], tWord(577 | X, 2336));
    const ULONG time[9] = {0, U, 0, U, 512, 0x400000, 512, 0, 512};
    for (ULONG i = 0; i < 9; ++i)
        EXPECT_EQ(constants[14 + i], TimeY(i, time[i])) << i;
    const std::vector<tWord> rampPairs = {RampY(0, 0x200000), RampY(1, 2048), {2048 | X, 0x200000}, {2049 | X, 2048},
                                          RampY(2, 0x200000), RampY(3, 512),  {2050 | X, 0x200000}, {2051 | X, 512}};
    for (size_t i = 0; i < rampPairs.size(); ++i)
        EXPECT_EQ(constants[23 + i], rampPairs[i]) << i;
    const ULONG ramp[8] = {0x10000, U, 0, 0, 0, 0, U, 0};
    for (ULONG i = 0; i < 8; ++i)
        EXPECT_EQ(constants[31 + i], RampY(4 + i, ramp[i])) << i;

    // A fixed slot cannot be moved by a message.
    AllowError("no Speed type selected 0x0");
    const auto after = Change(unit, 0, FXModStep(3));
    EXPECT_NE(Last(after, (kRamp + 8) | Y), (long long)U);
    const long long shape1 = Last(after, (kRamp + 6) | Y);
    EXPECT_TRUE(shape1 == -1 || shape1 == (long long)U) << shape1;
}

TEST_F(FXModulationTest, PhaserDepthOffsetFiltersAndDistortion)
{
    cFXManagerNetObject* unit = LoadedUnit(kPhaser, PhaserSlots());
    // The fixed distortion gains -3 dB and 0 dB; filter steps 1 and 6.
    ExpectLastWords(Words(0),
                    {TimeY(9, 5938678), TimeY(10, U), TimeY(11, 1), TimeY(12, 11), RampY(13, 4915200),
                     RampY(14, 3473408), RampY(17, 0), RampY(1, 108)},
                    "phaser load");
    EXPECT_EQ(unit->GetPEQ(2).mFreq, 41314);
    EXPECT_EQ(unit->GetPEQ(1).mFreq, 10699);
    const std::vector<sFXSlotCase> cases = {
        // (depth, offset): the sum of depth and twice the offset's distance is held to 512.
        {15, FXModStep(360), {RampY(13, 5767168), RampY(14, -2621440)}},
        {14, FXModStep(512), {RampY(13, 6684672), RampY(14, -1703936)}},
        {15, FXModStep(256), {RampY(13, 0x800000), RampY(14, 0)}},
        {14, FXModStep(0), {RampY(13, 0), RampY(14, 0)}},
        {15, FXModStep(3), {RampY(13, 0), RampY(14, 8290304)}},
        {15, FXModStep(360), {RampY(13, 0), RampY(14, -3407872)}},
        {12, FXModStep(6), {TimeY(11, 11), TimeY(12, 11)}},
        {13, FXModStep(1), {TimeY(11, 11), TimeY(12, 1)}},
        // The phaser's regeneration word is + 17; its shape 3 is the last it selects.
        {7, FXModStep(3), {RampY(17, 2107122)}},
        {0, FXModStep(3), {RampY(8, U), RampY(5, 0), RampY(9, 0)}},
        {2, FXModStep(20), {RampY(1, 10979), TimeY(4, 3495)}},
        {2, FXModStep(10), {RampY(1, 1097), TimeY(4, 349)}},
    };
    RunCases(unit, cases);
}

TEST_F(FXModulationTest, SubHarmonicLevelsAndPhase)
{
    cFXManagerNetObject* unit =
        LoadedUnit(kSubHarmonic, Slots({{0, FXModStep(0)}, {1, FXModStep(2)}, {2, FXModStep(19)}, {3, 20000},
                                        {4, FXModStep(0)}}));
    ExpectLastWords(Words(0), {RampY(0, 0x800000), RampY(1, 0xC50000), RampY(2, 26527), RampY(3, 7476353)},
                    "load");
    EXPECT_EQ(unit->GetPEQ(5).mFreq, 14966);
    EXPECT_EQ(unit->GetPEQ(6).mFreq, 20000);
    const std::vector<sFXSlotCase> cases = {
        {2, FXModStep(20), {RampY(3, U), RampY(2, 26527)}},
        {2, FXModStep(1), {RampY(3, 0)}},
        // Phase 1 flips the polarity and silences level A whatever its step.
        {4, FXModStep(1), {RampY(0, U), RampY(2, 0)}},
        {1, FXModStep(20), {RampY(2, 0)}},
        {4, FXModStep(0), {RampY(0, 0x800000), RampY(2, U)}},
        {1, FXModStep(1), {RampY(2, 0)}},
    };
    for (const sFXSlotCase& c : cases) {
        ExpectLastWords(Change(unit, c.mSlot, c.mValue), c.mWords, "slot " + std::to_string(c.mSlot));
        if (c.mSlot == 4) {
            EXPECT_EQ(unit->GetPEQ(5).mFreq, c.mValue == FXModStep(1) ? 19028 : 14966);
        }
    }
}

TEST_F(FXModulationTest, StoredValuesOutsideTheTablesAreLoggedOrHeldNeverIndexedPast)
{
    cFXManagerNetObject* unit = MakeUnit(0);
    RunLoad(unit);
    // A stored image is taken as it is, without the ranging of a slot message.
    ExpectError("not a LFO selectable type 0x7");
    ExpectError("LFO phase split mode not selectable type 0x3");
    ExpectError("no flanger predelay defined for Param = 30");
    ExpectError("Manual LFO 65535 out of range 0 to 256, held to it");
    mSink.Clear();
    LoadProgram(unit, kFlanger,
                Slots({{0, FXModStep(7)}, {1, FXModStep(3)}, {2, FXModStep(40)}, {3, FXModStep(0)}, {4, FXModStep(0)},
                       {5, FXModStep(99)}, {11, FXModStep(30)}, {12, 0xFFFF}}));
    VerifyAndClearErrors();
    ExpectLastWords(Words(0),
                    {RampY(5, 0), RampY(6, 0), RampY(7, 0), RampY(8, 0), RampY(9, 0), RampY(11, 0), RampY(12, 0),
                     RampY(1, 4391), TimeY(4, 1398), RampY(20, 7739785), RampY(13, 14), TimeY(9, 19), RampY(10, 0)},
                    "flanger");

    ExpectError("not a voice mode type 0x5");
    mSink.Clear();
    LoadProgram(unit, kChorus,
                Slots({{0, FXModStep(0)}, {1, FXModStep(0)}, {2, FXModStep(1)}, {3, FXModStep(1)}, {5, FXModStep(5)},
                       {8, FXModStep(1)}}));
    VerifyAndClearErrors();
    // Nothing after the constants touches the voice words.
    const auto words = Words(0);
    int constantsEnd = -1; // the last word of the constants, + 23
    for (int i = 0; i < int(words.size()); ++i)
        if (words[size_t(i)] == RampY(23, 0))
            constantsEnd = i;
    ASSERT_GE(constantsEnd, 0);
    for (ULONG k = 14; k <= 17; ++k)
        for (size_t i = size_t(constantsEnd); i < words.size(); ++i)
            EXPECT_NE(words[i].first, (kRamp + k) | Y) << k;
}
