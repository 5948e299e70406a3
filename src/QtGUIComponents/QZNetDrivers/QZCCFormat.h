#pragma once
// How a control shows a 16-bit parameter value: a value text and a units text
// chosen by a format type, a number of decimal places and whether the units
// text drops its leading space. Subclasses produce their own kinds under
// DERIVED_TYPE by overriding InterpretValue.
#include "Common/Qt/QZTypes.h"

#include <QObject>
#include <QString>

class cValueUnitStrings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value MEMBER mValue CONSTANT)
    Q_PROPERTY(QString units MEMBER mUnits CONSTANT)

public:
    cValueUnitStrings() = default;
    cValueUnitStrings(QString value, QString units) : mValue(std::move(value)), mUnits(std::move(units)) {}
    // Returned by value: the texts are copied, the object identity is not.
    cValueUnitStrings(const cValueUnitStrings& other) : QObject(), mValue(other.mValue), mUnits(other.mUnits) {}
    cValueUnitStrings& operator=(const cValueUnitStrings& other)
    {
        mValue = other.mValue;
        mUnits = other.mUnits;
        return *this;
    }

    const QString& Value() const { return mValue; }
    const QString& Units() const { return mUnits; }

    QString mValue;
    QString mUnits;
};

class cQZCCFormat : public QObject
{
    Q_OBJECT

public:
    enum eQZCCType {
        NO_UNITS = 0,
        GAIN_OFFSET_DB = 1,
        PADDED_GAIN_OFFSET_DB = 2,
        GAIN_OFFSET_DB_FORCE_ZERO = 3,
        GAIN_OFFSET_DB_NO_UNITS = 4,
        TIME_SEC = 5,
        FREQ_HZ = 6,
        FREQ_HZ_COMPACT = 7,
        DELAY_TIME_SAMPLES = 8,
        TEMP_C = 9,
        TEMP_F = 10,
        DOUBLED_VALUE = 11,
        DONT_INTERPRET = 12,
        TIME_8_DOT_8_SECONDS = 13,
        DERIVED_TYPE = 14,
    };
    Q_ENUM(eQZCCType)
    enum eQZCCTypeDecimalPlaces {
        NO_DECIMAL_PLACES = 0,
        ONE_DECIMAL_PLACE = 1,
        TWO_DECIMAL_PLACES = 2,
        THREE_DECIMAL_PLACES = 3,
    };
    Q_ENUM(eQZCCTypeDecimalPlaces)

    cQZCCFormat(eQZCCType type, eQZCCTypeDecimalPlaces decimalPlaces, bool compressUnits)
        : qzCCType(type), decimalPlaces(decimalPlaces), compressUnits(compressUnits)
    {
    }

    virtual cValueUnitStrings InterpretValue(UWORD value, double exponent) const;
    virtual QString interpretValue(UWORD value, double exponent) const;
    virtual QString interpretUnits(UWORD value, double exponent) const;

    eQZCCType qzCCType;
    eQZCCTypeDecimalPlaces decimalPlaces;
    bool compressUnits;

protected:
    // The blank between value and units, or nothing for compressed units.
    QString UnitSeparator() const { return compressUnits ? QString() : QStringLiteral(" "); }
};

namespace QZCCValueInterpreter {
// x cut towards zero to the given places (0 to 3); any other places leave x as it is.
double Truncate(cQZCCFormat::eQZCCTypeDecimalPlaces places, double x);
} // namespace QZCCValueInterpreter
