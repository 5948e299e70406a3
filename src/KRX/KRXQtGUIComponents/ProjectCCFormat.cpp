#include "KRX/KRXQtGUIComponents/ProjectCCFormat.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"

#include <QCoreApplication>

#include <cmath>

namespace ProjectCCFormatLocal {
constexpr const char* kUnitsContext = "cValueInterpreterUnitsTr";

QString Unit(const char* word, const char* disambiguation)
{
    return QCoreApplication::translate(kUnitsContext, word, disambiguation);
}

QString Fixed(double x, int places)
{
    return QString::number(x, 'f', places);
}

QString Truncated(double x, int places)
{
    return Fixed(QZCCValueInterpreter::Truncate(static_cast<cQZCCFormat::eQZCCTypeDecimalPlaces>(places), x), places);
}

// A count of hundredths (or of 10^-places) printed with that many decimals,
// digit by digit: exact, where a binary fraction would lose the last step.
QString FixedFromScaled(quint64 scaled, int places)
{
    char reversed[32];
    int length = 0;
    do {
        reversed[length++] = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0 || length <= places);
    char text[34];
    int n = 0;
    for (int i = length - 1; i >= 0; --i) {
        text[n++] = reversed[i];
        if (i == places && places > 0)
            text[n++] = '.';
    }
    return QString::fromLatin1(text, n);
}

int PlacesOf(cQZCCFormat::eQZCCTypeDecimalPlaces places)
{
    return places < cQZCCFormat::NO_DECIMAL_PLACES ? 0 : places > cQZCCFormat::THREE_DECIMAL_PLACES ? 3 : places;
}
} // namespace ProjectCCFormatLocal

cValueUnitStrings sProjectCCFormat::InterpretValue(UWORD value, double exponent) const
{
    using namespace ProjectCCFormatLocal;
    // The delay in seconds, at 96 kHz, held in single precision, for the distances.
    const double seconds = static_cast<float>(value / 96000.0);
    switch (mProjectType) {
    case INTEGER_DB_OFFSET_37:
        return cValueUnitStrings(QString::number(static_cast<int>(value) - 37),
                                 UnitSeparator() + Unit("dB", "Units: Decibels"));
    case DELAY_TIME_MS: {
        // Samples at 96 kHz are value / 96 ms: cut to the places in whole
        // numbers, so that 6024 samples read 62.75 ms, not one step less as
        // the nearest binary fraction would.
        static const quint64 kScale[] = {1, 10, 100, 1000};
        const int places = PlacesOf(mDecimalPlaces);
        const quint64 scaled = static_cast<quint64>(value) * kScale[places] / 96;
        return cValueUnitStrings(FixedFromScaled(scaled, places),
                                 UnitSeparator() + Unit("ms", "Units: milliseconds"));
    }
    case DELAY_DISTANCE_FEET: {
        const double feet = seconds * exponent * static_cast<double>(3.28f);
        return cValueUnitStrings(Truncated(feet, mDecimalPlaces), UnitSeparator() + Unit("ft", "Units: feet"));
    }
    case DELAY_DISTANCE_METRES: {
        const double metres = seconds * exponent;
        return cValueUnitStrings(Truncated(metres, mDecimalPlaces), UnitSeparator() + Unit("m", "Units: meters"));
    }
    case METER_RELEASE_MS: {
        // The gain in 1/256 dB; the release is |200 / dB| ms = 51200 / |gain|
        // ms, cut to its places in whole numbers (the binary 51.2 ms would
        // read 51.19).
        const qint64 gain = UWORDToGain(value);
        // 0 dB never decays: no finite release time to show.
        if (gain == 0)
            return cValueUnitStrings(QCoreApplication::translate(kUnitsContext, "Inf"), QString());
        constexpr quint64 kReleaseTimesGain = 51200;
        const quint64 magnitude = static_cast<quint64>(gain < 0 ? -gain : gain);
        const int places = kReleaseTimesGain < 100 * magnitude ? 2 : kReleaseTimesGain < 1000 * magnitude ? 1 : 0;
        static const quint64 kScale[] = {1, 10, 100};
        return cValueUnitStrings(FixedFromScaled(kReleaseTimesGain * kScale[places] / magnitude, places),
                                 UnitSeparator() + Unit("ms", "Units: milliseconds"));
    }
    case PEAK_HOLD_TIME: {
        if (value == 500 || value == 65535)
            return cValueUnitStrings(QCoreApplication::translate(kUnitsContext, "Inf"), QString());
        // Steps of 20 ms: whole milliseconds, and seconds with at most two
        // decimals, printed exactly (a binary 1.14 s would be cut to 1.13).
        const quint64 steps = static_cast<UWORD>(value + 1);
        if (steps * 20 < 1000)
            return cValueUnitStrings(QString::number(steps * 20), UnitSeparator() + Unit("ms", "Units: milliseconds"));
        return cValueUnitStrings(FixedFromScaled(steps * 2, 2), UnitSeparator() + Unit("s", "Units: seconds"));
    }
    }
    QZ_ERROR("Unhandled type: %d", static_cast<int>(mProjectType));
    return cValueUnitStrings(QString::number(value), QString());
}
