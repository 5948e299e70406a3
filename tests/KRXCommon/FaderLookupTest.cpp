#include "KRX/KRXCommon/Faders/FaderLookup.h"

#include <gtest/gtest.h>

TEST(FaderLookupTest, TableRisesStrictlyThroughItsMarks)
{
    for (int step = 1; step < cFaderLookup::kNumberOfSteps; ++step)
        EXPECT_LT(kFaderLawGains[step - 1], kFaderLawGains[step]) << "step " << step;
    EXPECT_EQ(0, kFaderLawGains[0]);
    EXPECT_EQ(0x8000, kFaderLawGains[cFaderLookup::kZeroDbStep]);
    EXPECT_EQ(0x8A00, kFaderLawGains[255]);
}

TEST(FaderLookupTest, GainGoesToTheFirstStepAtOrAboveIt)
{
    struct sCase {
        UBYTE mHighest;
        UWORD mGain;
        UBYTE mStep;
    };
    const sCase cases[] = {
        {255, 0, 0},          // off
        {255, 1, 1},          // anything above off is at least step 1
        {255, 7424, 1},       // exact entry
        {255, 7425, 2},       // just above an entry: the next step up
        {255, 0x8000, 196},   // 0 dB
        {255, 0x8001, 197},
        {255, 35327, 255},
        {255, 35328, 255},    // +10 dB
        {255, 0xFFFF, 255},   // beyond the table
        {196, 0x8000, 196},   // the 0 dB lookup stops at its highest step
        {196, 0x8A00, 196},
        {196, 32735, 195},
    };
    for (const sCase& c : cases) {
        cFaderLookup lookup(c.mHighest);
        EXPECT_EQ(c.mStep, lookup.GetFaderIndex(c.mGain)) << "highest " << int(c.mHighest) << " gain " << c.mGain;
    }
}

TEST(FaderLookupTest, EveryStepMapsBackToItself)
{
    for (int step = 0; step < cFaderLookup::kNumberOfSteps; ++step)
        EXPECT_EQ(step, gFaderLookupFullRange.GetFaderIndex(gFaderLookupFullRange.GetGain(UWORD(step))));
    cFaderLookup zeroDb(cFaderLookup::kZeroDbStep);
    EXPECT_EQ(0x8000, zeroDb.GetGain(255));
}
