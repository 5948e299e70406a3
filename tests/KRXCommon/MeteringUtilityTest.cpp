// Meter points to metering repeater parameters.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"

#include "support/QZTestFixture.h"

namespace {

class MeteringUtilityTest : public cQZNetTest
{
};

TEST_F(MeteringUtilityTest, MeterPointsToParameters)
{
    // Each row holds a type, a number and the expected parameter. Offsets are left as sums so that
    // the base stays visible: 0x1417 + 5 is number 5 counted from 0x1417.
    struct sCase {
        ULONG type;
        UBYTE number;
        UWORD parameter;
    } cases[] = {
        {1, 0, 0x1097},   {2, 127, 0x1096}, {9, 5, 0x1417 + 5}, {10, 63, 0x14D6}, {18, 1, 0x1698},
        {19, 1, 5863},    {21, 0, 5849},    {24, 1, 5868},      {25, 0, 5853},    {22, 0, 5866},
        {23, 0, 5867},    {46, 0, 5870},    {26, 0, 5943},      {28, 3, 5943 + 16 + 2 + 3},
        {29, 5, 5949 + 32 + 2}, {30, 4, 5950 + 32}, {33, 1, 5955}, {34, 15, 5954 + 16 * 7 + 2},
        {35, 1, 5958},    {31, 1, 6073},    {32, 8, 6152},      {36, 0, 6075},    {43, 15, 6151 + 60 + 11 + 8},
        {44, 30, 5910},   {45, 0, 5911},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Both overloads, the separate arguments and the sMeterPoint, have to give the same
        // parameter for each row.
        EXPECT_EQ(cMeteringUtility::GetParamPoint(static_cast<eMeterType>(c.type), c.number), c.parameter);
        EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint{static_cast<eMeterType>(c.type), c.number}),
                  c.parameter);
    }
    EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint{eMeterNone, 3}), 0);
}

TEST_F(MeteringUtilityTest, OutOfRangeNumbersAndUnknownTypesAreLogged)
{
    // The maximum is a count, not the highest number: 127 is accepted for a type with 128 points
    // and 128 is refused.
    ExpectError("TypeNumber out of range, eMeterType:1,  TypeNumber:128,  Max:128");
    EXPECT_EQ(cMeteringUtility::GetParamPoint(eMeterInputTrim, 128), 0x1097);
    VerifyAndClearErrors();
    // Type 47 has a maximum of 0, so even number 0 is out of range, and the lookup then reports
    // the type as unhandled too.
    ExpectError("TypeNumber out of range, eMeterType:47");
    ExpectError("Unhandled eMeterType:47, TypeNumber:0");
    EXPECT_EQ(cMeteringUtility::GetParamPoint(static_cast<eMeterType>(47), 0), 0);
    VerifyAndClearErrors();
    ExpectError("Unhandled eMeterType:10, InputChannel:3");
    EXPECT_EQ(cMeteringUtility::GetInputParamPoint(eMeterMixPostExt, 3), 0);
    ExpectError("Unhandled eMeterType:1, MixNumber:3");
    EXPECT_EQ(cMeteringUtility::GetMixParamPoint(eMeterInputTrim, 3), 0);
    VerifyAndClearErrors();
    // Number 127 of type 2 is 0x1096, which puts number 0 at 0x1017. The expected 0x1019 is
    // therefore the point of number 2, or 130 - 128.
    EXPECT_EQ(cMeteringUtility::GetInputParamPoint(eMeterInputPostPreamp, 130), 0x1019);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(eMeterRtaFirst), 31);
    EXPECT_EQ(cMeteringUtility::GetMaxNumberWithinType(static_cast<eMeterType>(47)), 0);
}

} // namespace
