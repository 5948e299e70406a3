#pragma once
// How a 16-bit network value is shown: a format type, a number of decimal
// places and whether the units text drops its leading space. InterpretValue
// turns a value into its value text and units text. Also a QML type.
#include "Common/Qt/QZTypes.h"

#include <QObject>
#include <QString>

// A value text and a units text, returned by value.
class cValueUnitStrings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value MEMBER mValue)
    Q_PROPERTY(QString units MEMBER mUnits)
public:
    cValueUnitStrings() = default;
    cValueUnitStrings(QString value, QString units) : mValue(std::move(value)), mUnits(std::move(units)) {}
    cValueUnitStrings(const cValueUnitStrings& other) : QObject(), mValue(other.mValue), mUnits(other.mUnits) {}
    cValueUnitStrings& operator=(const cValueUnitStrings& other)
    {
        mValue = other.mValue;
        mUnits = other.mUnits;
        return *this;
    }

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

    Q_PROPERTY(eQZCCType qzCCType MEMBER mType)
    Q_PROPERTY(eQZCCTypeDecimalPlaces decimalPlaces MEMBER mDecimalPlaces)
    Q_PROPERTY(bool compressUnits MEMBER mCompressUnits)

    // The QML form: no units, no decimals.
    explicit cQZCCFormat(QObject* parent = nullptr);
    cQZCCFormat(eQZCCType type, eQZCCTypeDecimalPlaces decimalPlaces, bool compressUnits, QObject* parent = nullptr);

    Q_INVOKABLE QString interpretValue(UWORD Value) const { return interpretValue(Value, 1.0); }
    Q_INVOKABLE QString interpretUnits(UWORD Value) const { return interpretUnits(Value, 1.0); }

    virtual cValueUnitStrings InterpretValue(UWORD value, double exponent) const;
    Q_INVOKABLE virtual QString interpretValue(UWORD Value, double Exponent) const;
    Q_INVOKABLE virtual QString interpretUnits(UWORD Value, double Exponent) const;

    eQZCCType GetType() const { return mType; }
    eQZCCTypeDecimalPlaces GetDecimalPlaces() const { return mDecimalPlaces; }
    bool GetCompressUnits() const { return mCompressUnits; }

protected:
    // The units text with its leading space unless compressed; empty stays empty.
    QString Units(const QString& units) const;

    eQZCCType mType;
    eQZCCTypeDecimalPlaces mDecimalPlaces;
    bool mCompressUnits;
};

// The formats every form can point to.
extern const cQZCCFormat FORMAT_NO_UNITS;
extern const cQZCCFormat FORMAT_DONT_INTERPRET;
extern const cQZCCFormat FORMAT_GAIN_1DP;
extern const cQZCCFormat FORMAT_GAIN_2DP;
extern const cQZCCFormat FORMAT_PADDED_GAIN;
extern const cQZCCFormat FORMAT_GAIN_FORCE_ZERO;
extern const cQZCCFormat FORMAT_GAIN_NO_UNITS;
extern const cQZCCFormat FORMAT_GAIN_1DP_COMPRESSED;
extern const cQZCCFormat FORMAT_TIME;
extern const cQZCCFormat FORMAT_FREQUENCY;
extern const cQZCCFormat FORMAT_FREQUENCY_COMPACT;
extern const cQZCCFormat FORMAT_SAMPLES;
extern const cQZCCFormat FORMAT_TEMP_C;
extern const cQZCCFormat FORMAT_TEMP_F;
extern const cQZCCFormat FORMAT_DOUBLED_VALUE;
extern const cQZCCFormat FORMAT_TIME_8_DOT_8;
