#pragma once
// The value formats every control may point to, and the units the delay forms
// offer: one object each for the whole program, built at load; nothing
// changes them.
#include "KRX/KRXQtGUIComponents/ProjectCCFormat.h"

// The widget library defines the plain formats once; the interface's own
// names for them are the same objects, so a form and a driver comparing
// format pointers agree.
inline const cQZCCFormat& FORMAT_GAIN_OFFSET_DB = FORMAT_GAIN_1DP;
inline const cQZCCFormat& FORMAT_GAIN_OFFSET_DB_2DP = FORMAT_GAIN_2DP;
inline const cQZCCFormat& FORMAT_PADDED_GAIN_OFFSET_DB = FORMAT_PADDED_GAIN;
inline const cQZCCFormat& FORMAT_GAIN_OFFSET_DB_FORCE_ZERO = FORMAT_GAIN_FORCE_ZERO;
inline const cQZCCFormat& FORMAT_GAIN_OFFSET_DB_NO_UNITS = FORMAT_GAIN_NO_UNITS;
inline const cQZCCFormat& FORMAT_COMPACT_GAIN_OFFSET_DB = FORMAT_GAIN_1DP_COMPRESSED;
inline const cQZCCFormat& FORMAT_TIME_SEC = FORMAT_TIME;
inline const cQZCCFormat& FORMAT_FREQ_HZ = FORMAT_FREQUENCY;
inline const cQZCCFormat& FORMAT_FREQ_HZ_COMPACT = FORMAT_FREQUENCY_COMPACT;
inline const cQZCCFormat& FORMAT_DELAY_SAMPLES = FORMAT_SAMPLES;
inline const cQZCCFormat& FORMAT_TIME_8_DOT_8_SECONDS = FORMAT_TIME_8_DOT_8;

inline const sProjectCCFormat FORMAT_DB_OFFSET_37(sProjectCCFormat::INTEGER_DB_OFFSET_37,
                                                  cQZCCFormat::ONE_DECIMAL_PLACE);
inline const sProjectCCFormat FORMAT_DELAY_MS(sProjectCCFormat::DELAY_TIME_MS, cQZCCFormat::TWO_DECIMAL_PLACES);
inline const sProjectCCFormat FORMAT_DELAY_FEET(sProjectCCFormat::DELAY_DISTANCE_FEET,
                                                cQZCCFormat::TWO_DECIMAL_PLACES);
inline const sProjectCCFormat FORMAT_DELAY_METRES(sProjectCCFormat::DELAY_DISTANCE_METRES,
                                                  cQZCCFormat::TWO_DECIMAL_PLACES);
inline const sProjectCCFormat FORMAT_METER_RELEASE(sProjectCCFormat::METER_RELEASE_MS,
                                                   cQZCCFormat::TWO_DECIMAL_PLACES);
inline const sProjectCCFormat FORMAT_PEAK_HOLD(sProjectCCFormat::PEAK_HOLD_TIME, cQZCCFormat::NO_DECIMAL_PLACES);

struct sDelayUnit {
    QString name;
    const cQZCCFormat* format;
};

inline const sDelayUnit DELAY_UNITS[4] = {
    {QStringLiteral("Milliseconds (ms)"), &FORMAT_DELAY_MS},
    {QStringLiteral("Metres (m)"), &FORMAT_DELAY_METRES},
    {QStringLiteral("Feet (ft)"), &FORMAT_DELAY_FEET},
    {QStringLiteral("Samples (S)"), &FORMAT_DELAY_SAMPLES},
};
