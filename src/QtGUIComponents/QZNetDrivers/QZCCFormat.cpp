/*
 * Turns a raw 16-bit value into a value text and a units text, with the format type choosing the
 * decoding, the rounding and the unit. InterpretValue does all the work, and the two QML methods
 * each return one half of its result. The shared FORMAT constants are ready-made combinations that
 * interpreters refer to by pointer. Frequencies are handed on to QZCCValueInterpreter, which also
 * supplies the rounding used here.
 */
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"

#include <QCoreApplication>

namespace {

const char* const kUnitsContext = "cValueInterpreterUnitsTr";

// The comment is part of the translation key along with the context and the text. If no
// translation matches all three, the source text itself is shown.
QString UnitsTr(const char* text, const char* comment)
{
    return QCoreApplication::translate(kUnitsContext, text, comment);
}

QString Fixed(double x, int places)
{
    return QString::number(x, 'f', places);
}

// The time bands: below each upper bound a unit, its scale and its places.
struct sTimeBand {
    // Highest raw value of the band, inclusive: 5957 still has two places, 5958 has one.
    UWORD mUpper;
    // Factor from seconds to the unit shown.
    double mScale;
    int mPlaces;
    int mUnit; // 0 µs, 1 ms, 2 s
};
// Must stay in ascending order, because the first band whose upper bound is not exceeded wins. The
// last bound is the largest 16-bit value, so every value finds a band.
const sTimeBand kTimeBands[] = {
    {5957, 1e6, 2, 0},    {11915, 1e6, 1, 0},    {17873, 1e6, 0, 0},
    {23831, 1e3, 2, 1},   {29789, 1e3, 1, 1},    {35746, 1e3, 0, 1},
    {41704, 1.0, 2, 2},   {47662, 1.0, 1, 2},    {65535, 1.0, 0, 2},
};

} // namespace

// An interpreter compares formats by address, so setting the same constant again counts as no
// change.
const cQZCCFormat FORMAT_NO_UNITS(cQZCCFormat::NO_UNITS, cQZCCFormat::NO_DECIMAL_PLACES, false);
// An interpreter with this type sends no texts at all; asked directly, InterpretValue still gives
// the plain number.
const cQZCCFormat FORMAT_DONT_INTERPRET(cQZCCFormat::DONT_INTERPRET, cQZCCFormat::NO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_GAIN_1DP(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
const cQZCCFormat FORMAT_GAIN_2DP(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::TWO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_PADDED_GAIN(cQZCCFormat::PADDED_GAIN_OFFSET_DB, cQZCCFormat::NO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_GAIN_FORCE_ZERO(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cQZCCFormat::ONE_DECIMAL_PLACE,
                                         false);
const cQZCCFormat FORMAT_GAIN_NO_UNITS(cQZCCFormat::GAIN_OFFSET_DB_NO_UNITS, cQZCCFormat::ONE_DECIMAL_PLACE, false);
const cQZCCFormat FORMAT_GAIN_1DP_COMPRESSED(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, true);
// The decimal places given here are not used, since each time band brings its own.
const cQZCCFormat FORMAT_TIME(cQZCCFormat::TIME_SEC, cQZCCFormat::NO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_FREQUENCY(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_FREQUENCY_COMPACT(cQZCCFormat::FREQ_HZ_COMPACT, cQZCCFormat::NO_DECIMAL_PLACES, true);
const cQZCCFormat FORMAT_SAMPLES(cQZCCFormat::DELAY_TIME_SAMPLES, cQZCCFormat::TWO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_TEMP_C(cQZCCFormat::TEMP_C, cQZCCFormat::NO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_TEMP_F(cQZCCFormat::TEMP_F, cQZCCFormat::NO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_DOUBLED_VALUE(cQZCCFormat::DOUBLED_VALUE, cQZCCFormat::NO_DECIMAL_PLACES, false);
const cQZCCFormat FORMAT_TIME_8_DOT_8(cQZCCFormat::TIME_8_DOT_8_SECONDS, cQZCCFormat::ONE_DECIMAL_PLACE, false);

cQZCCFormat::cQZCCFormat(QObject* parent)
    : QObject(parent), mType(NO_UNITS), mDecimalPlaces(NO_DECIMAL_PLACES), mCompressUnits(false)
{
}

cQZCCFormat::cQZCCFormat(eQZCCType type, eQZCCTypeDecimalPlaces decimalPlaces, bool compressUnits, QObject* parent)
    : QObject(parent), mType(type), mDecimalPlaces(decimalPlaces), mCompressUnits(compressUnits)
{
}

QString cQZCCFormat::Units(const QString& units) const
{
    if (units.isEmpty() || mCompressUnits)
        return units;
    return QLatin1Char(' ') + units;
}

// The exponent counts for the padded gain alone; the other types ignore it.
cValueUnitStrings cQZCCFormat::InterpretValue(UWORD value, double exponent) const
{
    const int places = int(mDecimalPlaces);
    switch (mType) {
    case GAIN_OFFSET_DB:
    case PADDED_GAIN_OFFSET_DB:
    case GAIN_OFFSET_DB_FORCE_ZERO:
    case GAIN_OFFSET_DB_NO_UNITS: {
        const QString units = mType == GAIN_OFFSET_DB_NO_UNITS ? QString() : Units(UnitsTr("dB", "Units: Decibels"));
        // Raw 0 is the bottom of the scale and reads as minus infinity. The padded type goes on to
        // show a number, so that its offset still applies.
        if (value == 0 && mType != PADDED_GAIN_OFFSET_DB)
            return {QCoreApplication::translate(kUnitsContext, "-Inf"), units};
        // The gain is cut before the pad offset is added: at no decimal places, 30.6 dB with an
        // exponent of -5120 becomes 30 - 20 and shows 10. The default exponent of 1.0 adds just
        // 1/256 dB, which the final formatting rounds away.
        double gain = QZCCValueInterpreter::Truncate(mDecimalPlaces, UWORDToGain(value) / 256.0);
        if (mType == PADDED_GAIN_OFFSET_DB)
            gain += exponent / 256.0;
        // Works on the gain already cut to its places, so at one place -0.1, 0 and 0.1 all show
        // 0.0. A raw gain of -0.19 dB is cut to -0.1 and shows 0.0, while -0.21 dB stays -0.2.
        if (mType == GAIN_OFFSET_DB_FORCE_ZERO && gain > -0.2 && gain <= 0.1)
            gain = 0;
        // Adding 0.0 turns a negative zero, as left by cutting -0.04, into a plain zero, so no
        // minus sign can appear before it.
        return {Fixed(gain + 0.0, places), units};
    }
    case TIME_SEC: {
        const double seconds = UWORDToTime(value);
        // The band is picked by the raw value, not by the decoded seconds.
        for (const sTimeBand& band : kTimeBands) {
            if (value > band.mUpper)
                continue;
            const auto bandPlaces = static_cast<eQZCCTypeDecimalPlaces>(band.mPlaces);
            const double shown = QZCCValueInterpreter::RoundAndTruncate(bandPlaces, seconds * band.mScale);
            QString units;
            switch (band.mUnit) {
            case 0: units = UnitsTr("µs", "Units: microseconds"); break;
            case 1: units = UnitsTr("ms", "Units: milliseconds"); break;
            default: units = UnitsTr("s", "Units: seconds"); break;
            }
            return {Fixed(shown, band.mPlaces), Units(units)};
        }
        return {};
    }
    case FREQ_HZ:
        // The units' leading space is handled by the callee, so Units() is not applied here.
        return QZCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(value), mCompressUnits);
    case FREQ_HZ_COMPACT:
        return QZCCValueInterpreter::GetCompactFrequencyStrings(UWORDToFreq(value), mCompressUnits);
    case DELAY_TIME_SAMPLES:
        return {QString::number(value), Units(UnitsTr("S", "Units: samples"))};
    case TEMP_C:
    case TEMP_F: {
        // Signed 8.8 fixed point around 0x8000. Raw 0x9980 is 6528 / 256 = 25.5 °C and shows 25
        // with no decimal places; as Fahrenheit it is 77.9 and shows 77.
        double degrees = (int(value) - 0x8000) / 256.0;
        QString units;
        if (mType == TEMP_F) {
            degrees = float(degrees) * 1.8f + 32.0f;
            units = UnitsTr("°F", "Units: degrees Fahrenheit");
        } else {
            units = UnitsTr("°C", "Units: degrees Celsius");
        }
        return {Fixed(QZCCValueInterpreter::Truncate(mDecimalPlaces, degrees) + 0.0, places), Units(units)};
    }
    case DOUBLED_VALUE:
        // Computed as int, because doubling 65535 gives 131070, which no longer fits 16 bits.
        return {QString::number(2 * int(value)), QString()};
    case TIME_8_DOT_8_SECONDS:
        // Unsigned 8.8 fixed point: 384 / 256 shows 1.5, and 255 / 256 is cut to 0.9.
        return {Fixed(QZCCValueInterpreter::Truncate(mDecimalPlaces, value / 256.0) + 0.0, places),
                Units(UnitsTr("s", "Units: seconds"))};
    // Listed by name instead of using a default case, which lets a compiler warn when a new type
    // is not handled.
    case NO_UNITS:
    case DONT_INTERPRET:
    case DERIVED_TYPE:
        return {QString::number(value), QString()};
    }
    // A type set from QML or a stored number outside the list reads as plain.
    QZ_ERROR("Unhandled eQZCCType: %d", int(mType));
    return {QString::number(value), QString()};
}

// Goes through the virtual InterpretValue, so a subclass that overrides that method changes both
// QML texts as well.
QString cQZCCFormat::interpretValue(UWORD value, double exponent) const
{
    return InterpretValue(value, exponent).mValue;
}

QString cQZCCFormat::interpretUnits(UWORD value, double exponent) const
{
    return InterpretValue(value, exponent).mUnits;
}
