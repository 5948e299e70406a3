/*
 * Checks the tables that turn a gain into a fixed-point coefficient, in three formats with
 * different headroom. Gains are signed 16-bit numbers in steps of 1/256 dB, so -1536 is -6 dB. The
 * tests compare table entries with the formula, the fast lookup with the plain search, and both
 * ends of the range with their special values.
 */
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CoeffLookupTest, TableSizesAndFirstGains)
{
    // The tables hold ten entries per dB, 25.6 gain units apart, down to -32768: (6144 + 32768) /
    // 25.6 = 1520.
    EXPECT_EQ(gCoeffLookup.GetEntryCount(cCoeffLookup::eS4d27), 1520);
    EXPECT_EQ(gCoeffLookup.GetEntryCount(cCoeffLookup::eS3d24), 1460);
    EXPECT_EQ(gCoeffLookup.GetEntryCount(cCoeffLookup::eSd23), 1280);
    EXPECT_EQ(gCoeffLookup.GetFirstGain(cCoeffLookup::eS4d27), 6144);
    EXPECT_EQ(gCoeffLookup.GetFirstGain(cCoeffLookup::eS3d24), 4608);
    EXPECT_EQ(gCoeffLookup.GetFirstGain(cCoeffLookup::eSd23), 0);
}

TEST(CoeffLookupTest, KnownValues)
{
    // Unity is one below 2^23 here, because a signed 24-bit value cannot hold 2^23 itself; the
    // other two formats hold unity exactly.
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(0, 0, 0), 0x7FFFFF);
    EXPECT_EQ(gCoeffLookup.GetCoeffS4d27(0, 0, 0), 0x8000000);
    EXPECT_EQ(gCoeffLookup.GetCoeffS3d24(0, 0, 0), 0x10000000);
    EXPECT_EQ(gCoeffLookup.GetCoeff(0, 0, 0), 0x10000000);
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(-1536, 0, 0), 0x4026E6);
    // The second argument negates the coefficient, and setting the third as well cancels that.
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(-1536, 1, 0), -0x4026E6);
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(-1536, 1, 1), 0x4026E6);
    EXPECT_EQ(gCoeffLookup.GetCoeffS4d27(256, 0, 0), 0x8F9E4CF);
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(256, 0, 0), 0x7FFFFF);
}

TEST(CoeffLookupTest, MinusInfinityAndTheBottomOfEachTable)
{
    // -32767 is minus infinity: silence in every form and either sign.
    EXPECT_EQ(gCoeffLookup.GetCoeffS4d27(-32767, 0, 0), 0);
    EXPECT_EQ(gCoeffLookup.GetCoeffS3d24(-32767, 1, 0), 0);
    EXPECT_EQ(gCoeffLookup.GetCoeff(-32767, 0, 0), 0);
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(-32767, 0, 1), 0);
    // -32768 is a real gain past the end: the last entry.
    EXPECT_EQ(gCoeffLookup.GetCoeffS4d27(-32768, 0, 0), 0x36);
    // The last entry, 1459, lies at gain 4608 - 37350 = -32742, and 10^(-32742 / 5120) * 2^28
    // truncates to 108, which is 0x6C.
    EXPECT_EQ(gCoeffLookup.GetCoeffS3d24(-32768, 0, 0), 0x6C);
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(-32768, 0, 0), 0x3);
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(-32768, 1, 0), -0x3);
}

TEST(CoeffLookupTest, AboveTheFirstEntryGivesTheMaximum)
{
    EXPECT_EQ(gCoeffLookup.GetCoeffS4d27(32767, 0, 0), 0x7FFFFFFF);
    // A gain equal to the first entry's already gives the maximum: entry 0 would be 10^0.9 * 2^28,
    // about 2.13e9, a little less than 0x7FFFFFFF.
    EXPECT_EQ(gCoeffLookup.GetCoeffS3d24(4608, 0, 0), 0x7FFFFFFF);
    EXPECT_EQ(gCoeffLookup.GetCoeffS3d24(32767, 0, 0), 0x7FFFFFFF);
    EXPECT_EQ(gCoeffLookup.GetCoeffSd23(1, 0, 0), 0x7FFFFF);
    // One step below the first entry is the first table value that is used.
    EXPECT_EQ(gCoeffLookup.GetCoeffS3d24(4608 - 26, 0, 0), gCoeffLookup.GetEntry(cCoeffLookup::eS3d24, 1));
}

TEST(CoeffLookupTest, EntriesFollowTheirGains)
{
    struct sCase {
        cCoeffLookup::eTable mTable;
        int mFirst;
        int mCount;
        double mUnity;
    };
    const sCase cases[] = {{cCoeffLookup::eS4d27, 6144, 1520, 134217728.0},
                           {cCoeffLookup::eS3d24, 4608, 1460, 268435456.0},
                           {cCoeffLookup::eSd23, 0, 1280, 8388607.0}};
    for (const sCase& c : cases) {
        for (int i = 0; i < c.mCount; i += 37) {
            // The integer division truncates toward zero, and the expected entry depends on it:
            // for i = 37 in the first table, -947.2 becomes -947 and the gain 5197.
            const int gain = c.mFirst + (i * (-32768 - c.mFirst)) / c.mCount;
            // Dividing by 5120 is 256 steps per dB times 20 dB per decade. The cast truncates, so
            // rounding here would miss many entries by one.
            const SLONG expected = SLONG(std::pow(10.0, gain / 5120.0) * c.mUnity);
            EXPECT_EQ(gCoeffLookup.GetEntry(c.mTable, i), expected) << int(c.mTable) << " entry " << i;
        }
    }
}

TEST(CoeffLookupTest, FastLookupMatchesTheTableSearchForEveryGain)
{
    int mismatches = 0;
    // The counter is an int because a 16-bit one could never exceed 32767 and the loop would not
    // end.
    for (int g = -32768; g <= 32767; ++g) {
        const SWORD gain = SWORD(g);
        mismatches += gCoeffLookup.GetCoeffS4d27(gain) != gCoeffLookup.Search(cCoeffLookup::eS4d27, gain);
        mismatches += gCoeffLookup.GetCoeffS3d24(gain) != gCoeffLookup.Search(cCoeffLookup::eS3d24, gain);
        mismatches += gCoeffLookup.GetCoeffSd23(gain) != gCoeffLookup.Search(cCoeffLookup::eSd23, gain);
        mismatches += gCoeffLookup.GetCoeff(gain, 1, 0) != -gCoeffLookup.Search(cCoeffLookup::eS3d24, gain);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CoeffLookupTest, CoefficientsNeverRiseAsTheGainFalls)
{
    for (auto table : {cCoeffLookup::eS4d27, cCoeffLookup::eS3d24, cCoeffLookup::eSd23}) {
        SLONG previous = 0x7FFFFFFF;
        for (int g = 32767; g >= -32768; --g) {
            // Minus infinity gives 0 while -32768, visited after it, gives a small real
            // coefficient; without the skip that would look like a rise.
            if (g == -32767)
                continue;
            const SLONG value = gCoeffLookup.Search(table, SWORD(g));
            ASSERT_LE(value, previous) << int(table) << " at gain " << g;
            previous = value;
        }
    }
}

TEST(CoeffLookupTest, OtherInstancesFollowTheirArguments)
{
    // One point per dB from +6 dB (S3.24) down to -10 dB.
    cCoeffLookup coarse(1, -2560, 1536, 1536);
    // (1536 + 2560) / 256 = 16 points; the third table starts at 0 dB and so has 10.
    EXPECT_EQ(coarse.GetEntryCount(cCoeffLookup::eS3d24), 16);
    EXPECT_EQ(coarse.GetEntryCount(cCoeffLookup::eSd23), 10);
    EXPECT_EQ(coarse.GetCoeffS3d24(0), 0x10000000);
    // Entry 9 lies at -9 dB, so -10 dB falls past the end and takes the last entry.
    EXPECT_EQ(coarse.GetCoeffSd23(-2560), coarse.GetEntry(cCoeffLookup::eSd23, 9));
}
