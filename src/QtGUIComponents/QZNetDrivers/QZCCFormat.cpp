#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"

#include <QCoreApplication>

#include <cmath>

cValueUnitStrings cQZCCFormat::InterpretValue(UWORD value, double exponent) const
{
    (void)exponent;
    switch (qzCCType) {
    case DOUBLED_VALUE:
        return cValueUnitStrings(QString::number(2 * static_cast<ULONG>(value)), QString());
    case DELAY_TIME_SAMPLES:
        return cValueUnitStrings(QString::number(value),
                                 UnitSeparator() + QCoreApplication::translate("cValueInterpreterUnitsTr", "S",
                                                                               "Units: samples"));
    default:
        // The plain number: NO_UNITS, DONT_INTERPRET and a DERIVED_TYPE that
        // no subclass interprets.
        return cValueUnitStrings(QString::number(value), QString());
    }
}

QString cQZCCFormat::interpretValue(UWORD value, double exponent) const
{
    return InterpretValue(value, exponent).mValue;
}

QString cQZCCFormat::interpretUnits(UWORD value, double exponent) const
{
    return InterpretValue(value, exponent).mUnits;
}

double QZCCValueInterpreter::Truncate(cQZCCFormat::eQZCCTypeDecimalPlaces places, double x)
{
    static const double kScale[] = {1.0, 10.0, 100.0, 1000.0};
    if (places < cQZCCFormat::NO_DECIMAL_PLACES || places > cQZCCFormat::THREE_DECIMAL_PLACES)
        return x;
    return std::trunc(x * kScale[places]) / kScale[places];
}
