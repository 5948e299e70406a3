/*
 * Rounds and cuts numbers to a set count of decimals and builds frequency and gain texts on top of
 * that. The two functions returning value and units share FrequencyStrings and differ in its
 * compact flag, while the plain string forms carry no translated unit. Nothing here keeps state
 * between calls.
 */
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"

#include "KTS-Standards/ValueEncodings.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Indexed by the number of places; its length and the limit in ValidPlaces must change together.
const double kPowersOfTen[] = {1.0, 10.0, 100.0, 1000.0};

// An enum can hold a number outside its list, for instance from a QML property, and would then
// read past kPowersOfTen.
bool ValidPlaces(cQZCCFormat::eQZCCTypeDecimalPlaces places)
{
    return int(places) >= 0 && int(places) <= 3;
}

QString FrequencyUnitsTr(const char* text, const char* comment)
{
    return QCoreApplication::translate("cValueInterpreterUnitsTr", text, comment);
}

// The unit is chosen from the unrounded frequency. 1234 Hz gives 1.23 kHz, or 1.2 k when compact;
// 440 gives 440 Hz and 82.41 gives 82.4 Hz.
cValueUnitStrings FrequencyStrings(double hz, bool compressUnits, bool compact)
{
    using namespace QZCCValueInterpreter;
    QString value;
    QString units;
    if (hz >= 1000) {
        if (compact) {
            value = QString::number(RoundAndTruncate(cQZCCFormat::ONE_DECIMAL_PLACE, hz / 1000), 'f', 1);
            units = FrequencyUnitsTr("k", "Units: kilohertz");
        } else {
            value = QString::number(RoundAndTruncate(cQZCCFormat::TWO_DECIMAL_PLACES, hz / 1000), 'f', 2);
            units = FrequencyUnitsTr("kHz", "Units: kilohertz");
        }
    } else if (hz >= 100) {
        value = QString::number(RoundAndTruncate(cQZCCFormat::NO_DECIMAL_PLACES, hz), 'f', 0);
        units = FrequencyUnitsTr("Hz", "Units: Hertz");
    } else {
        value = QString::number(RoundAndTruncate(cQZCCFormat::ONE_DECIMAL_PLACE, hz), 'f', 1);
        units = FrequencyUnitsTr("Hz", "Units: Hertz");
    }
    if (!compressUnits)
        units.prepend(QLatin1Char(' '));
    return {value, units};
}

} // namespace

namespace QZCCValueInterpreter {

double RoundAndTruncate(cQZCCFormat::eQZCCTypeDecimalPlaces places, double x)
{
    if (!ValidPlaces(places))
        return x;
    const double scale = kPowersOfTen[int(places)];
    return std::round(x * scale) / scale;
}

double Truncate(cQZCCFormat::eQZCCTypeDecimalPlaces places, double x)
{
    if (!ValidPlaces(places))
        return x;
    const double scale = kPowersOfTen[int(places)];
    // Cuts toward zero on both sides: at one place 1.99 becomes 1.9 and -1.99 becomes -1.9.
    return std::trunc(x * scale) / scale;
}

cValueUnitStrings GetFrequencyStrings(double hz, bool compressUnits)
{
    return FrequencyStrings(hz, compressUnits, false);
}

cValueUnitStrings GetCompactFrequencyStrings(double hz, bool compressUnits)
{
    return FrequencyStrings(hz, compressUnits, true);
}

// Compact drops all decimals: 2500 Hz gives 3k instead of 2.50k, and 82.4 Hz gives 82 instead of
// 82.4.
QString GetFrequencyString(double hz, bool compact)
{
    if (hz >= 1000) {
        const int places = compact ? 0 : 2;
        return QString("%1k").arg(
            RoundAndTruncate(static_cast<cQZCCFormat::eQZCCTypeDecimalPlaces>(places), hz / 1000), 0, 'f', places);
    }
    if (hz >= 100 || compact)
        return QString::number(RoundAndTruncate(cQZCCFormat::NO_DECIMAL_PLACES, hz), 'f', 0);
    return QString::number(RoundAndTruncate(cQZCCFormat::ONE_DECIMAL_PLACE, hz), 'f', 1);
}

// The scale is applied to the gain in dB, so 3 dB with a scale of 2 gives +6 and -3 dB gives -6.
// Only positive results need a sign added.
QString GetOffsetGainString(UWORD gain, float scale)
{
    const float g = scale * float(UWORDToGain(gain) / 256.0);
    if (g > 0)
        return QString("+%1").arg(double(g), 0, 'f', 0);
    // A zero gain times a negative scale is negative zero; adding 0.0 removes its sign.
    return QString("%1").arg(double(g) + 0.0, 0, 'f', 0);
}

} // namespace QZCCValueInterpreter
