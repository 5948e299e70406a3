#include "KRX/KRXQtGUIComponents/ProjectCCFormat.h"

#include "Common/Qt/DebugTrace.h"
#include "KTS-Standards/ValueEncodings.h"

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
} // namespace ProjectCCFormatLocal

cValueUnitStrings sProjectCCFormat::InterpretValue(UWORD value, double exponent) const
{
    using namespace ProjectCCFormatLocal;
    // The delay in seconds, at 96 kHz, held in single precision.
    const float seconds = static_cast<float>(value / 96000.0);
    switch (mProjectType) {
    case INTEGER_DB_OFFSET_37:
        return cValueUnitStrings(QString::number(static_cast<int>(value) - 37),
                                 UnitSeparator() + Unit("dB", "Units: Decibels"));
    case DELAY_TIME_MS: {
        const float ms = seconds * 1000.0f;
        return cValueUnitStrings(Truncated(ms, decimalPlaces), UnitSeparator() + Unit("ms", "Units: milliseconds"));
    }
    case DELAY_DISTANCE_FEET: {
        const double feet = static_cast<double>(seconds) * exponent * static_cast<double>(3.28f);
        return cValueUnitStrings(Truncated(feet, decimalPlaces), UnitSeparator() + Unit("ft", "Units: feet"));
    }
    case DELAY_DISTANCE_METRES: {
        const double metres = static_cast<double>(seconds) * exponent;
        return cValueUnitStrings(Truncated(metres, decimalPlaces), UnitSeparator() + Unit("m", "Units: meters"));
    }
    case METER_RELEASE_MS: {
        const float gain = static_cast<float>(UWORDToGain(value)) * (1.0f / 256.0f);
        // 0 dB never decays: no finite release time to show.
        if (gain == 0.0f)
            return cValueUnitStrings(QCoreApplication::translate(kUnitsContext, "Inf"), QString());
        const float release = std::fabs((1.0f / (gain / 20.0f)) * 10.0f);
        const int places = release < 100.0f ? 2 : release < 1000.0f ? 1 : 0;
        return cValueUnitStrings(Truncated(release, places), UnitSeparator() + Unit("ms", "Units: milliseconds"));
    }
    case PEAK_HOLD_TIME: {
        if (value == 500 || value == 65535)
            return cValueUnitStrings(QCoreApplication::translate(kUnitsContext, "Inf"), QString());
        const float hold = static_cast<float>(static_cast<UWORD>(value + 1)) * 20.0f;
        if (hold < 1000.0f)
            return cValueUnitStrings(Truncated(hold, 0), UnitSeparator() + Unit("ms", "Units: milliseconds"));
        // The hold is a whole number of milliseconds: divided in double
        // precision, 1020 ms stays 1.02 s rather than falling a step short.
        return cValueUnitStrings(Truncated(hold / 1000.0, 2), UnitSeparator() + Unit("s", "Units: seconds"));
    }
    }
    QZ_ERROR("Unhandled type: %d", static_cast<int>(mProjectType));
    return cValueUnitStrings(QString::number(value), QString());
}
