/*
 * Checks how the project's value formats turn a raw code from 0 to 65535 into a number text and a
 * unit text. Named table rows pin chosen codes through both the combined call and the two
 * single-text calls, and a sweep then runs each code through the delay and hold formats. The
 * remaining tests build formats of their own to see the effect of decimal places, compressed units
 * and an unhandled kind. The expected texts rest on truncation, so rounding anywhere in the chain
 * would show up here.
 */
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"

#include "support/QZTestFixture.h"

#include <QVariant>

#include <cmath>

class cProjectCCFormatTest : public cTraceTest
{
};

namespace ProjectCCFormatTestLocal {
// One expected conversion. The second argument matters for the distance rows: code 9600 is 100 ms,
// and with 343.0 that reads 34.30 m.
struct sText {
    const char* mName;
    const cQZCCFormat* mFormat;
    int mValue;
    double mExponent;
    const char* mText;
    // Includes the leading space; empty where the text stands alone, as for "Inf".
    const char* mUnits;
};
} // namespace ProjectCCFormatTestLocal

TEST_F(cProjectCCFormatTest, ValueAndUnitTexts)
{
    using ProjectCCFormatTestLocal::sText;
    // Delays are code / 96 ms, so 1000 gives 10.416 and shows 10.41. Releases are 200 ms divided
    // by the distance from 0x8000 in 1/256 steps, sign ignored: 6 * 256 below gives 200 / 6 =
    // 33.33. Their decimals shrink as the time grows: 33.33, 400.0, 1969. Holds are (code + 1) *
    // 20 ms and change to seconds at code 49; 500 and 65535 read "Inf".
    const sText cases[] = {
        {"one sample", &FORMAT_DELAY_MS, 1, 1.0, "0.01", " ms"},
        {"a millisecond", &FORMAT_DELAY_MS, 96, 1.0, "1.00", " ms"},
        {"truncated, not rounded", &FORMAT_DELAY_MS, 1000, 1.0, "10.41", " ms"},
        {"half a second", &FORMAT_DELAY_MS, 48000, 1.0, "500.00", " ms"},
        {"exact quarter, not a step less", &FORMAT_DELAY_MS, 6024, 1.0, "62.75", " ms"},
        {"exact quarter above 100 ms", &FORMAT_DELAY_MS, 12048, 1.0, "125.50", " ms"},
        {"longest delay", &FORMAT_DELAY_MS, 65535, 1.0, "682.65", " ms"},
        {"metres", &FORMAT_DELAY_METRES, 9600, 343.0, "34.30", " m"},
        {"feet", &FORMAT_DELAY_FEET, 9600, 343.0, "112.50", " ft"},
        // 25 m is 82 ft by 3.28 but just under it by the single-precision constant.
        {"feet by the single-precision factor", &FORMAT_DELAY_FEET, 750, 3200.0, "81.99", " ft"},
        {"release -6 dB", &FORMAT_METER_RELEASE, 0x8000 - 6 * 256, 1.0, "33.33", " ms"},
        {"release -0.5 dB", &FORMAT_METER_RELEASE, 0x8000 - 128, 1.0, "400.0", " ms"},
        {"release -26/256 dB", &FORMAT_METER_RELEASE, 0x8000 - 26, 1.0, "1969", " ms"},
        {"release +1 dB drops the sign", &FORMAT_METER_RELEASE, 0x8000 + 256, 1.0, "200.0", " ms"},
        {"release -4 dB", &FORMAT_METER_RELEASE, 31744, 1.0, "50.00", " ms"},
        {"release exactly 51.2 ms", &FORMAT_METER_RELEASE, 31768, 1.0, "51.20", " ms"},
        {"release exactly 409.6 ms", &FORMAT_METER_RELEASE, 32643, 1.0, "409.6", " ms"},
        {"release of exactly 100 ms has one decimal", &FORMAT_METER_RELEASE, 0x8000 - 512, 1.0, "100.0", " ms"},
        {"release of the lowest code", &FORMAT_METER_RELEASE, 0, 1.0, "1.56", " ms"},
        {"release at 0 dB never decays", &FORMAT_METER_RELEASE, 32768, 1.0, "Inf", ""},
        {"peak hold 0", &FORMAT_PEAK_HOLD, 0, 1.0, "20", " ms"},
        {"peak hold 48", &FORMAT_PEAK_HOLD, 48, 1.0, "980", " ms"},
        {"peak hold 49", &FORMAT_PEAK_HOLD, 49, 1.0, "1.00", " s"},
        {"peak hold 50", &FORMAT_PEAK_HOLD, 50, 1.0, "1.02", " s"},
        {"peak hold 56", &FORMAT_PEAK_HOLD, 56, 1.0, "1.14", " s"},
        {"peak hold 65534", &FORMAT_PEAK_HOLD, 65534, 1.0, "1310.70", " s"},
        {"peak hold 499", &FORMAT_PEAK_HOLD, 499, 1.0, "10.00", " s"},
        {"peak hold 500", &FORMAT_PEAK_HOLD, 500, 1.0, "Inf", ""},
        {"peak hold 65535", &FORMAT_PEAK_HOLD, 65535, 1.0, "Inf", ""},
        {"offset 0", &FORMAT_DB_OFFSET_37, 0, 1.0, "-37", " dB"},
        {"offset 37", &FORMAT_DB_OFFSET_37, 37, 1.0, "0", " dB"},
        {"offset 40", &FORMAT_DB_OFFSET_37, 40, 1.0, "3", " dB"},
        {"samples", &FORMAT_DELAY_SAMPLES, 1234, 1.0, "1234", " S"},
        {"doubled", &FORMAT_DOUBLED_VALUE, 40000, 1.0, "80000", ""},
        {"plain number", &FORMAT_NO_UNITS, 65535, 1.0, "65535", ""},
    };
    for (const sText& c : cases) {
        SCOPED_TRACE(c.mName);
        const cValueUnitStrings texts = c.mFormat->InterpretValue(static_cast<UWORD>(c.mValue), c.mExponent);
        EXPECT_EQ(texts.Value(), QString::fromUtf8(c.mText));
        EXPECT_EQ(texts.Units(), QString::fromUtf8(c.mUnits));
        // The single-text calls must agree with the pair, since callers may use either.
        EXPECT_EQ(c.mFormat->interpretValue(static_cast<UWORD>(c.mValue), c.mExponent), texts.Value());
        EXPECT_EQ(c.mFormat->interpretUnits(static_cast<UWORD>(c.mValue), c.mExponent), texts.Units());
    }
}

// Every code: the text is the exact time cut to its places, never a step
// below it.
TEST_F(cProjectCCFormatTest, DelayAndHoldTextsOfEveryCodeAreExact)
{
    int wrongDelays = 0, wrongHolds = 0;
    // An int counter can reach 65536 and end the loop; a 16-bit one would wrap to 0 first.
    for (int code = 0; code < 65536; ++code) {
        const double exact = code / 96.0;
        const double shown = FORMAT_DELAY_MS.interpretValue(static_cast<UWORD>(code), 1.0).toDouble();
        // The text may lie below the exact time by less than one step of 0.01. Code 6024 is
        // exactly 62.75, so 62.74 would be a full step short and is counted; the 1e-9 absorbs
        // binary rounding.
        if (shown > exact + 1e-9 || exact - shown >= 0.01 - 1e-9)
            ++wrongDelays;
        // Codes below 49 are shown in milliseconds and the other two have no finite time, so the
        // comparison in seconds does not apply. The delay check has already run for them.
        if (code == 500 || code == 65535 || code < 49)
            continue;
        const double hold = (code + 1) * 0.02;
        if (std::abs(FORMAT_PEAK_HOLD.interpretValue(static_cast<UWORD>(code), 1.0).toDouble() - hold) > 1e-9)
            ++wrongHolds;
    }
    EXPECT_EQ(wrongDelays, 0);
    EXPECT_EQ(wrongHolds, 0);
}

TEST_F(cProjectCCFormatTest, TheProjectFormatsAreDerivedKinds)
{
    EXPECT_EQ(FORMAT_DELAY_MS.GetType(), cQZCCFormat::DERIVED_TYPE);
    EXPECT_FALSE(FORMAT_DELAY_MS.GetCompressUnits());
    EXPECT_EQ(FORMAT_DELAY_MS.GetDecimalPlaces(), cQZCCFormat::TWO_DECIMAL_PLACES);
    // This reports the setting, not what is shown: holds in seconds still carry two decimals.
    EXPECT_EQ(FORMAT_PEAK_HOLD.GetDecimalPlaces(), cQZCCFormat::NO_DECIMAL_PLACES);
    EXPECT_EQ(FORMAT_DB_OFFSET_37.GetDecimalPlaces(), cQZCCFormat::ONE_DECIMAL_PLACE);
    EXPECT_TRUE(FORMAT_FREQ_HZ_COMPACT.GetCompressUnits());

    const char* names[] = {"Milliseconds (ms)", "Metres (m)", "Feet (ft)", "Samples (S)"};
    const cQZCCFormat* formats[] = {&FORMAT_DELAY_MS, &FORMAT_DELAY_METRES, &FORMAT_DELAY_FEET,
                                    &FORMAT_DELAY_SAMPLES};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DELAY_UNITS[i].name, names[i]);
        // Compares addresses, so each entry must point at the shared format object, not at an
        // equal copy.
        EXPECT_EQ(DELAY_UNITS[i].format, formats[i]);
    }
}

TEST_F(cProjectCCFormatTest, DecimalPlacesAndCompressedUnitsAreHonoured)
{
    sProjectCCFormat oneDecimal(sProjectCCFormat::DELAY_TIME_MS, cQZCCFormat::ONE_DECIMAL_PLACE);
    EXPECT_EQ(oneDecimal.interpretValue(1000, 1.0), "10.4");
    sProjectCCFormat wholeMilliseconds(sProjectCCFormat::DELAY_TIME_MS, cQZCCFormat::NO_DECIMAL_PLACES);
    EXPECT_EQ(wholeMilliseconds.interpretValue(1000, 1.0), "10");
    sProjectCCFormat threeDecimals(sProjectCCFormat::DELAY_TIME_MS, cQZCCFormat::THREE_DECIMAL_PLACES);
    // 1 / 96 is 0.0104, and the trailing zero is kept to fill three places.
    EXPECT_EQ(threeDecimals.interpretValue(1, 1.0), "0.010");
    sProjectCCFormat compressed(sProjectCCFormat::DELAY_TIME_MS, cQZCCFormat::TWO_DECIMAL_PLACES);
    compressed.setProperty("compressUnits", QVariant(true));
    // Compressing drops the space that otherwise precedes the unit.
    EXPECT_EQ(compressed.interpretUnits(1000, 1.0), "ms");
}

TEST_F(cProjectCCFormatTest, AnUnknownKindShowsTheBareNumber)
{
    // Must come before the conversion that reports the error.
    ExpectError("Unhandled type: 9");
    sProjectCCFormat unknown(static_cast<sProjectCCFormat::eProjectCCType>(9), cQZCCFormat::TWO_DECIMAL_PLACES);
    const cValueUnitStrings texts = unknown.InterpretValue(1234, 1.0);
    // The two decimal places asked for are not applied to the bare code.
    EXPECT_EQ(texts.Value(), "1234");
    EXPECT_TRUE(texts.Units().isEmpty());
}

TEST_F(cProjectCCFormatTest, TruncationCutsTowardsZero)
{
    using QZCCValueInterpreter::Truncate;
    EXPECT_DOUBLE_EQ(Truncate(cQZCCFormat::ONE_DECIMAL_PLACE, 0.19), 0.1);
    // Rounding down instead of cutting would give -0.2.
    EXPECT_DOUBLE_EQ(Truncate(cQZCCFormat::ONE_DECIMAL_PLACE, -0.19), -0.1);
    EXPECT_DOUBLE_EQ(Truncate(cQZCCFormat::NO_DECIMAL_PLACES, 9.99), 9.0);
    // A places value outside the known ones leaves the number untouched.
    EXPECT_DOUBLE_EQ(Truncate(static_cast<cQZCCFormat::eQZCCTypeDecimalPlaces>(7), 1.23456), 1.23456);
}
