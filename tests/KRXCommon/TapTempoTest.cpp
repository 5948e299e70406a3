/*
 * Checks the tempo arithmetic and the lookup tables behind the tap keys and soft rotaries. Static
 * functions convert between tempo, note length, milliseconds and samples, and give for each
 * program its parameter numbers, ranges and formats. A parameter number of 0 means that the
 * program has no such control, and the switch queries then answer off. Programs and notes are
 * written as integers and cast to their enums, which also lets the tests try values past the end
 * of a table.
 */
#include "KRX/KRXCommon/FX/FXSoftRotaryUtility.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"

#include "support/QZTestFixture.h"

class TapTempoTest : public cTraceTest
{
};

namespace {
eIFXDSPProgType TapTempoProgram(int p) { return static_cast<eIFXDSPProgType>(p); }
cFXTapUtility::eFXTapNote N(int n) { return static_cast<cFXTapUtility::eFXTapNote>(n); }
} // namespace

TEST_F(TapTempoTest, NotesToMillisecondsAndSamples)
{
    // A beat lasts 60000 / tempo ms, and a millisecond is 48 samples: at 120 BPM note 7, one beat,
    // is 500 ms or 24000 samples. Note 9 is one and a half beats, note 13 four and note 14 six.
    const struct {
        UWORD mTempo;
        int mNote;
        double mMs;
        unsigned mSamples;
    } cases[] = {
        {120, 7, 500.0, 24000},
        {120, 9, 750.0, 36000},
        {120, 0, 500.0 * 0.25 * 0.6666666666, 3999}, // 83.333333325 ms: just below a third
        {120, 13, 2000.0, 96000},
        {60, 14, 6000.0, 288000},
        {100, 4, 300.0, 14400},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(c.mTempo, N(c.mNote)), c.mMs) << c.mTempo << "/" << c.mNote;
        EXPECT_EQ(cFXTapUtility::BPMToSamples(c.mTempo, N(c.mNote)), c.mSamples) << c.mTempo << "/" << c.mNote;
    }
    // The factor for note 0 is slightly less than two thirds. This strict comparison keeps it so,
    // as the equality above allows a small tolerance: an exact two thirds would give 4000 samples,
    // while the sample count here is cut to 3999.
    EXPECT_LT(cFXTapUtility::BPMToMs(120, N(0)), 250.0 / 3.0);
}

TEST_F(TapTempoTest, NoteBeyondTheTableIsOneBeat)
{
    // Note 14 is the last in the table. Each of the two conversions logs the bad note once, hence
    // the count of 2.
    ExpectError("Unhandled Note: 15");
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, N(15)), 500.0);
    EXPECT_EQ(cFXTapUtility::BPMToSamples(120, N(15)), 24000u);
    EXPECT_EQ(ErrorCount("Unhandled Note: 15"), 2);
}

TEST_F(TapTempoTest, MillisecondsAndSamplesToTempo)
{
    // The tempo is 60000 / ms, held between 23 and 12000: 7 ms gives 8571, while 3000 ms would
    // give 20 and ends at 23. Intervals below 1 ms end at the upper limit rather than as a
    // division by zero.
    const struct {
        double mMs;
        UWORD mTempo;
    } cases[] = {{500, 120}, {3000, 23}, {1, 12000}, {2700, 23}, {5, 12000}, {7, 8571}, {499.9, 120}, {0.5, 12000},
                 {0.9, 12000}};
    for (const auto& c : cases)
        EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(c.mMs), c.mTempo) << c.mMs;
    EXPECT_EQ(cFXTapUtility::SamplesToBPMQuaterNote(24000), 120);
    // The fraction is cut after the conversion: 10.99 * 48 is 527.52 and gives 527, where whole
    // milliseconds would give 480. A negative time becomes 0, since the result is unsigned.
    EXPECT_EQ(cFXTapUtility::MsToSamples(10.99), 527u);
    EXPECT_EQ(cFXTapUtility::MsToSamples(-3.0), 0u);
    EXPECT_DOUBLE_EQ(cFXTapUtility::SamplesToMs(24), 0.5);
}

TEST_F(TapTempoTest, ZeroTempoHasNoDelay)
{
    // A beat at 0 BPM would be a division by zero, so both conversions log the tempo and return 0.
    ExpectError("Tempo of 0 BPM");
    EXPECT_EQ(cFXTapUtility::BPMToMs(0, N(7)), 0.0);
    EXPECT_EQ(cFXTapUtility::BPMToSamples(0, N(7)), 0u);
}

TEST_F(TapTempoTest, LongestNoteForTempo)
{
    // The note is the longest that stays within 2700 ms, and the tempos sit on both sides of each
    // change. Six beats take 2707 ms at 133 BPM, so note 13 is chosen there; at 134 BPM they take
    // 2687 ms, and note 14 fits.
    const struct {
        UWORD mTempo;
        int mNote;
    } cases[] = {{23, 7}, {29, 7}, {30, 8}, {33, 8}, {34, 9}, {44, 9}, {45, 10}, {59, 10},
                 {60, 11}, {66, 11}, {67, 12}, {88, 12}, {89, 13}, {133, 13}, {134, 14}, {12000, 14}};
    for (const auto& c : cases) {
        const cFXTapUtility::eFXTapNote note = cFXTapUtility::GetMaximumNoteForBPM(c.mTempo);
        EXPECT_EQ(note, c.mNote) << c.mTempo;
        EXPECT_LE(cFXTapUtility::BPMToMs(c.mTempo, note), 2700.0) << c.mTempo;
    }
}

TEST_F(TapTempoTest, TapDelayParameters)
{
    // Programs 34 and 35 are the two here that can lock to the global tempo, and their delay range
    // is the global one in plain milliseconds: 0x0005 is 5 and 0x0A8C is 2700. Program 2 has no
    // tap delay, so its numbers and ranges are 0.
    const struct {
        int mProgram;
        UWORD mLeft, mRight, mLink, mLock, mBPM;
        UWORD mMin, mMax;
        int mFormat;
    } cases[] = {
        {6, 4098 + 5, 4098 + 7, 4098 + 6, 0, 0, 0x8050, 0xAA80, 6},
        {10, 4098 + 5, 4098 + 7, 4098 + 6, 0, 0, 0x5616, 0x8EBF, 12},
        {20, 4098 + 5, 4098 + 7, 4098 + 6, 0, 0, 0x5616, 0x95AD, 12},
        {34, 4098 + 0, 4098 + 1, 4098 + 4, 4098 + 16, 4098 + 13, 0x0005, 0x0A8C, 3},
        {35, 4098 + 0, 4098 + 1, 4098 + 9, 4098 + 10, 4098 + 13, 0x0005, 0x0A8C, 2},
        {2, 0, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        const eIFXDSPProgType p = TapTempoProgram(c.mProgram);
        const bool tap = c.mLeft != 0;
        EXPECT_EQ(cFXTapUtility::HasTapDelayParameter(p), tap);
        EXPECT_EQ(cFXTapUtility::HasTapDelayMeterParameter(p), tap);
        // The unit does not change the parameter number: units 0, 3 and 15 give the table's
        // values. It is only checked for range.
        EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(p, 0, true), c.mLeft) << c.mProgram;
        EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(p, 15, false), c.mRight) << c.mProgram;
        EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameter(p, 3), c.mLink) << c.mProgram;
        EXPECT_EQ(cFXTapUtility::GetTapDelayLockedToGlobalParameter(p, 3), c.mLock) << c.mProgram;
        EXPECT_EQ(cFXTapUtility::GetTapDelayBPMModeParameter(p, 3), c.mBPM) << c.mProgram;
        EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMin(p, true), c.mMin);
        EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMax(p, false), c.mMax);
        EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(p, true), c.mFormat);
        EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameterMin(p), tap ? 0x8000 : 0);
        EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameterMax(p), tap ? 0x8010 : 0);
        const bool global = c.mProgram == 34 || c.mProgram == 35;
        EXPECT_EQ(cFXTapUtility::HasGlobalLockParameter(p), global);
        EXPECT_EQ(cFXTapUtility::HasGlobalMsLeftParameter(p), global);
        EXPECT_EQ(cFXTapUtility::HasGlobalMsRightParameter(p), global);
        // 0 is a real index for the left delay as well as the answer for a program without one, so
        // HasGlobalMsLeftParameter has to tell the two apart.
        EXPECT_EQ(cFXTapUtility::GetGlobalMsLeftParameterIndex(p), global ? 0 : 0);
        EXPECT_EQ(cFXTapUtility::GetGlobalMsRightParameterIndex(p), global ? 1 : 0);
        EXPECT_EQ(cFXTapUtility::GetGlobalMsParameterMin(p), global ? 0x0005 : 0);
        EXPECT_EQ(cFXTapUtility::GetGlobalMsParameterMax(p), global ? 0x0A8C : 0);
    }
    EXPECT_EQ(cFXTapUtility::GetTapDelayMeterOnThreshold(TapTempoProgram(6)), -1536);
    EXPECT_EQ(cFXTapUtility::GetGlobalTapMeterOnThreshold(), -1536);
    // The two ranges match: 5 ms is 12000 BPM, and 2700 ms is 22.2 BPM, taken up to 23 so that a
    // beat stays within the limit.
    EXPECT_EQ(cFXTapUtility::GetGlobalBPMMin(), 23);
    EXPECT_EQ(cFXTapUtility::GetGlobalBPMMax(), 12000);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsMin(), 5);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsMax(), 2700);
}

TEST_F(TapTempoTest, SwitchesAreOnAwayFromTheirMinimum)
{
    // A switch is compared with its minimum, not its maximum, so 0x8001 is on. Where a program
    // lacks the switch its minimum reads 0, which 0x8010 also differs from, so the switch's
    // presence has to be checked as well.
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLinked(TapTempoProgram(6), 0x8000));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(TapTempoProgram(6), 0x8010));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(TapTempoProgram(6), 0x8001)) << "any value off the minimum is on";
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLockedToGlobal(TapTempoProgram(35), 0x8010));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLockedToGlobal(TapTempoProgram(6), 0x8010)); // no lock parameter
    EXPECT_TRUE(cFXTapUtility::IsTapDelayInBPMMode(TapTempoProgram(34), 0x8010));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayInBPMMode(TapTempoProgram(34), 0x8000));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLinked(TapTempoProgram(2), 0x8010));
}

TEST_F(TapTempoTest, UnitsBeyondSixteenAreRefused)
{
    ExpectError("FXUnit 16 is not valid");
    EXPECT_EQ(cFXTapUtility::GetFXProgramTypeParameter(0), 4096);
    EXPECT_EQ(cFXTapUtility::GetFXProgramTypeParameter(16), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameter(TapTempoProgram(35), 16, true), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameter(TapTempoProgram(35), 16), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLockedToGlobalParameter(TapTempoProgram(35), 16), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayBPMModeParameter(TapTempoProgram(35), 16), 0);
    // Each of the five calls with unit 16 logs once and returns 0, the number for no parameter.
    EXPECT_EQ(ErrorCount("FXUnit 16 is not valid"), 5);
}

TEST_F(TapTempoTest, SoftRotaries)
{
    // Each row gives, for rotaries 0 to 5, the slot of the program's parameter list that the
    // rotary controls, or -1 for none. In program 7 rotary 1 controls slot 3 and rotary 0 nothing.
    const struct {
        int mProgram;
        int mSlots[6];
    } rows[] = {
        {2, {0, 1, 2, 3, 4, 5}},       {5, {0, 1, 2, 3, 4, 5}},      {6, {0, 1, 2, 3, 8, 9}},
        {10, {0, 1, 2, 3, 8, 9}},      {20, {0, 1, 2, 3, 8, 9}},     {7, {-1, 3, 5, -1, -1, -1}},
        {8, {2, 3, -1, 8, 9, -1}},     {9, {5, 3, -1, 7, 8, -1}},    {12, {2, 3, -1, -1, -1, -1}},
        {13, {0, 1, 2, 3, -1, -1}},    {14, {7, 8, 0, 2, 3, 4}},     {16, {13, 7, 12, 2, 14, 15}},
        {21, {1, 0, 2, 4, 3, 5}},      {25, {1, 0, -1, 4, 3, -1}},   {26, {0, 12, 2, 1, 13, 3}},
        {27, {0, 10, -1, 5, 3, 8}},    {28, {4, 5, 6, 7, -1, 33}},   {29, {0, 1, 2, 3, -1, 24}},
        {30, {0, 1, 2, 20, 21, 24}},   {31, {1, 2, -1, 7, 8, -1}},   {34, {5, 6, 3, 8, 7, 2}},
        {35, {5, 6, 7, 8, 3, 4}},      {36, {0, 4, 5, 1, 3, 6}},     {0, {-1, -1, -1, -1, -1, -1}},
        {11, {-1, -1, -1, -1, -1, -1}}, {38, {-1, -1, -1, -1, -1, -1}},
    };
    const sIFXCCParameter empty = {IFX_PARAM_NULL, IFX_SUBTYPE_NONE, IFX_MODE_FIXED, 0, 0};
    for (const auto& r : rows) {
        for (UBYTE rotary = 0; rotary < 6; ++rotary) {
            // The expected value comes from the program's own definition, so this loop tests the
            // choice of slot and not the parameter's contents. The check for type 119 after the
            // loop pins one result to a fixed value.
            const sIFXCCParameter expected =
                r.mSlots[rotary] < 0 ? empty
                                     : cFXProgramDefine::GetIFXParameter(TapTempoProgram(r.mProgram), UWORD(r.mSlots[rotary]));
            EXPECT_EQ(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(TapTempoProgram(r.mProgram), rotary), expected)
                << r.mProgram << "/" << int(rotary);
        }
        // Rotary 6 is one past the last and gives the empty parameter for each program.
        EXPECT_EQ(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(TapTempoProgram(r.mProgram), 6), empty);
    }
    EXPECT_EQ(cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(TapTempoProgram(28), 5).meType, 119);
    // The row functions hand back the default they are given.
    const sIFXCCParameter marker = {static_cast<eIFXDSPParamType>(7), IFX_SUBTYPE_NONE, IFX_MODE_NORMAL, 1, 0};
    EXPECT_EQ(cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(0, marker), marker);
    EXPECT_EQ(cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(1, marker).meType, 39);
}
