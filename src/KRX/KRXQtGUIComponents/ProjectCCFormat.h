#pragma once
// The console's own value kinds: a whole-decibel offset, delays as time or
// distance, the meter release time and the peak-hold time.
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"

struct sProjectCCFormat : public cQZCCFormat
{
    // A fixed type: an unknown kind is held, logged and shown as a bare number.
    enum eProjectCCType : int {
        INTEGER_DB_OFFSET_37 = 0,
        DELAY_TIME_MS = 1,
        DELAY_DISTANCE_FEET = 2,
        DELAY_DISTANCE_METRES = 3,
        METER_RELEASE_MS = 4,
        PEAK_HOLD_TIME = 5,
    };

    sProjectCCFormat(eProjectCCType type, eQZCCTypeDecimalPlaces decimalPlaces)
        : cQZCCFormat(DERIVED_TYPE, decimalPlaces, false), mProjectType(type)
    {
    }

    // For the distance kinds the exponent is the speed of sound in metres per
    // second; the other kinds ignore it.
    cValueUnitStrings InterpretValue(UWORD value, double exponent) const override;

    eProjectCCType mProjectType;

protected:
    // The blank between value and units, or nothing for compressed units.
    QString UnitSeparator() const { return mCompressUnits ? QString() : QStringLiteral(" "); }
};
