/*
 * Checks the conversions between 16-bit wire codes and gains, frequencies and times, along with
 * the byte to boolean conversion and the two wait functions. Gains use a plain offset, while
 * frequencies and times use logarithmic scales that truncate to a code. Each scale is tested
 * against known values in both directions and then by a round trip, which shows where a code may
 * come back changed. Inputs that have no code, such as a negative time, must still give a defined
 * result.
 */
#include "support/QZTestFixture.h"

#include "KTS-Standards/ValueEncodings.h"

#include <QElapsedTimer>

#include <cmath>

class ValueEncodingsTest : public cTraceTest {};

namespace {
// The tolerance scales with the expected value, because one table can run from a microsecond to
// over a day. For 552.99 Hz at 2e-5 it is about 0.011 Hz.
void ExpectRelativelyNear(double actual, double expected, double relative, const char* what, int code)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << what << " of " << code;
}
} // namespace

TEST_F(ValueEncodingsTest, Booleans)
{
    EXPECT_FALSE(UBYTEToBool(0));
    EXPECT_TRUE(UBYTEToBool(1));
    // The valid bytes 0 and 1 must convert without logging anything.
    EXPECT_EQ(ErrorCount("Bad conversion"), 0);
    EXPECT_EQ(BoolToUBYTE(true), 1);
    EXPECT_EQ(BoolToUBYTE(false), 0);

    ExpectError("Bad conversion to boolean for UBYTE with value 0x2");
    ExpectError("Bad conversion to boolean for UBYTE with value 0xFF");
    // Any other byte still counts as true, but it is logged.
    EXPECT_TRUE(UBYTEToBool(2));
    EXPECT_TRUE(UBYTEToBool(0xFF));
    EXPECT_EQ(ErrorCount("Bad conversion"), 2);
}

TEST_F(ValueEncodingsTest, GainsAreOffsetBy0x8000WithZeroForMinusInfinity)
{
    struct sCase {
        UWORD mWire;
        GAIN mGain;
    };
    // Wire to gain.
    const sCase toGain[] = {
        {0x8000, 0}, {0x8100, 256}, {0x7F00, -256}, {0xFFFF, 32767}, {0, -32767},
        {1, -32767}, {2, -32766},   {4608, -28160}, {0x7FFF, -1},
    };
    // The gain is the code minus 0x8000, so 0x8100 gives 256. Code 0 would be -32768 but reads as
    // -32767, the same as code 1.
    for (const sCase& c : toGain)
        EXPECT_EQ(UWORDToGain(c.mWire), c.mGain) << "wire " << c.mWire;
    // Gain to wire.
    const sCase toWire[] = {
        {0x8000, 0}, {0x7F00, -256}, {0, -32767}, {0xFFFF, 32767}, {0, -32768}, {0x8100, 256}, {2, -32766},
    };
    for (const sCase& c : toWire)
        EXPECT_EQ(GainToUWORD(c.mGain), c.mWire) << "gain " << c.mGain;
    // Every wire code but 1 survives the round trip.
    for (int wire = 0; wire <= 0xFFFF; ++wire) {
        // Code 1 reads as -32767, which is written back as 0.
        if (wire == 1)
            continue;
        ASSERT_EQ(GainToUWORD(UWORDToGain(UWORD(wire))), wire);
    }
}

TEST_F(ValueEncodingsTest, Frequencies)
{
    struct sCase {
        UWORD mWire;
        double mHertz;
    };
    // An octave is 4608 codes, starting from 4 Hz at code 0: 23040 is five octaves, 4 * 32 = 128
    // Hz.
    const sCase toHertz[] = {
        {0, 4.0},          {1, 4.0006},       {4608, 8.0},          {9216, 16.0},
        {23040, 128.0},    {32768, 552.99},   {65535, 76438.15},
    };
    for (const sCase& c : toHertz)
        ExpectRelativelyNear(UWORDToFreq(c.mWire), c.mHertz, 2e-5, "frequency", c.mWire);

    // The code is 4608 * log2(hertz / 4), cut to an integer: 20 Hz gives 10699.5 and so 10699.
    const sCase toWire[] = {
        {0, 4},         {4608, 8},        {10699, 20},      {21398, 100},
        {36706, 1000},  {52013, 10000},   {56621, 20000},   {62441, 48000},
    };
    for (const sCase& c : toWire)
        EXPECT_EQ(FreqToUWORD(c.mHertz), c.mWire) << c.mHertz << " Hz";

    // Truncated, never rounded: a code converted and back is never higher.
    for (int wire = 0; wire <= 0xFFFF; wire += 7) {
        // Floating point can land just under the whole code, and truncation then gives the code
        // below, so one less is accepted.
        const UWORD back = FreqToUWORD(UWORDToFreq(UWORD(wire)));
        ASSERT_TRUE(back == wire || back + 1 == wire) << wire << " came back as " << back;
    }
}

TEST_F(ValueEncodingsTest, FrequenciesOutsideTheRange)
{
    // Below 4 Hz the low 16 bits of the negative code are kept (a high code).
    EXPECT_EQ(FreqToUWORD(2.0), UWORD(-4608));
    // No logarithm exists for zero or a negative frequency: code 0, no crash.
    EXPECT_EQ(FreqToUWORD(0.0), 0);
    EXPECT_EQ(FreqToUWORD(-10.0), 0);
    // NaN compares false with every number, so a check for values at or below zero would not catch
    // it.
    EXPECT_EQ(FreqToUWORD(NAN), 0);
}

TEST_F(ValueEncodingsTest, Times)
{
    struct sCase {
        UWORD mWire;
        double mSeconds;
    };
    const sCase toSeconds[] = {
        {1, 1e-6},        {4608, 5.933e-6},   {5958, 9.9968e-6},  {17873, 0.99944e-3},
        {29789, 99.958e-3}, {32768, 0.31611}, {41705, 9.9972},    {65535, 99922.7},
    };
    // Code 0 is set apart for zero seconds, which a logarithmic scale never reaches; the scale
    // itself starts at code 1 with one microsecond.
    EXPECT_EQ(UWORDToTime(0), 0.0);
    for (const sCase& c : toSeconds)
        ExpectRelativelyNear(UWORDToTime(c.mWire), c.mSeconds, 2e-4, "time", c.mWire);

    // A decade is about 5958 codes, so one second, six decades above a microsecond, is 35747.
    const sCase toWire[] = {
        {0, 0.0},    {1, 1e-6},     {5958, 10e-6},  {17874, 1e-3}, {23832, 10e-3},
        {29790, 0.1}, {35747, 1.0}, {41705, 10.0},  {47663, 100.0},
    };
    for (const sCase& c : toWire)
        EXPECT_EQ(TimeToUWORD(c.mSeconds), c.mWire) << c.mSeconds << " s";

    for (int wire = 1; wire <= 0xFFFF; wire += 7) {
        const UWORD back = TimeToUWORD(UWORDToTime(UWORD(wire)));
        ASSERT_TRUE(back == wire || back + 1 == wire) << wire << " came back as " << back;
    }
    // A negative time has no code: 0 rather than garbage.
    EXPECT_EQ(TimeToUWORD(-1.0), 0);
}

TEST_F(ValueEncodingsTest, WaitsSleepAtLeastTheTimeAsked)
{
    QElapsedTimer timer;
    timer.start();
    Wait(5);
    // Wait takes milliseconds and Wait_u microseconds, both compared here in nanoseconds. There is
    // no upper limit, since the system may wake the thread late.
    EXPECT_GE(timer.nsecsElapsed(), 5000000);
    timer.restart();
    Wait_u(2000);
    EXPECT_GE(timer.nsecsElapsed(), 2000000);
}

TEST_F(ValueEncodingsTest, NegativeWaitsReturnAtOnce)
{
    // Cast to an unsigned microsecond count these would sleep for over an hour.
    QElapsedTimer timer;
    timer.start();
    Wait(-1);
    Wait_u(-1);
    Wait(0);
    // One second is generous for a slow machine but far shorter than a wrapped negative wait.
    EXPECT_LT(timer.elapsed(), 1000);
}
