#pragma once
// The value formats every control may point to, and the units the delay forms
// offer. Each source file that includes this header has its own copies, built
// at load; nothing changes them.
#include "KRX/KRXQtGUIComponents/ProjectCCFormat.h"

static const cQZCCFormat FORMAT_NO_UNITS(cQZCCFormat::NO_UNITS, cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_DONT_INTERPRET(cQZCCFormat::DONT_INTERPRET, cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_GAIN_OFFSET_DB(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
static const cQZCCFormat FORMAT_GAIN_OFFSET_DB_2DP(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::TWO_DECIMAL_PLACES,
                                                   false);
static const cQZCCFormat FORMAT_PADDED_GAIN_OFFSET_DB(cQZCCFormat::PADDED_GAIN_OFFSET_DB,
                                                      cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_GAIN_OFFSET_DB_FORCE_ZERO(cQZCCFormat::GAIN_OFFSET_DB_FORCE_ZERO,
                                                          cQZCCFormat::ONE_DECIMAL_PLACE, false);
static const cQZCCFormat FORMAT_GAIN_OFFSET_DB_NO_UNITS(cQZCCFormat::GAIN_OFFSET_DB_NO_UNITS,
                                                        cQZCCFormat::ONE_DECIMAL_PLACE, false);
static const cQZCCFormat FORMAT_COMPACT_GAIN_OFFSET_DB(cQZCCFormat::GAIN_OFFSET_DB, cQZCCFormat::ONE_DECIMAL_PLACE,
                                                       true);
static const cQZCCFormat FORMAT_TIME_SEC(cQZCCFormat::TIME_SEC, cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_FREQ_HZ(cQZCCFormat::FREQ_HZ, cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_FREQ_HZ_COMPACT(cQZCCFormat::FREQ_HZ_COMPACT, cQZCCFormat::NO_DECIMAL_PLACES, true);
static const cQZCCFormat FORMAT_DELAY_SAMPLES(cQZCCFormat::DELAY_TIME_SAMPLES, cQZCCFormat::TWO_DECIMAL_PLACES,
                                              false);
static const cQZCCFormat FORMAT_TEMP_C(cQZCCFormat::TEMP_C, cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_TEMP_F(cQZCCFormat::TEMP_F, cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_DOUBLED_VALUE(cQZCCFormat::DOUBLED_VALUE, cQZCCFormat::NO_DECIMAL_PLACES, false);
static const cQZCCFormat FORMAT_TIME_8_DOT_8_SECONDS(cQZCCFormat::TIME_8_DOT_8_SECONDS,
                                                     cQZCCFormat::ONE_DECIMAL_PLACE, false);
static const sProjectCCFormat FORMAT_DB_OFFSET_37(sProjectCCFormat::INTEGER_DB_OFFSET_37,
                                                  cQZCCFormat::ONE_DECIMAL_PLACE);
static const sProjectCCFormat FORMAT_DELAY_MS(sProjectCCFormat::DELAY_TIME_MS, cQZCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_DELAY_FEET(sProjectCCFormat::DELAY_DISTANCE_FEET,
                                                cQZCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_DELAY_METRES(sProjectCCFormat::DELAY_DISTANCE_METRES,
                                                  cQZCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_METER_RELEASE(sProjectCCFormat::METER_RELEASE_MS,
                                                   cQZCCFormat::TWO_DECIMAL_PLACES);
static const sProjectCCFormat FORMAT_PEAK_HOLD(sProjectCCFormat::PEAK_HOLD_TIME, cQZCCFormat::NO_DECIMAL_PLACES);

struct sDelayUnit {
    QString name;
    const cQZCCFormat* format;
};

static const sDelayUnit DELAY_UNITS[4] = {
    {QStringLiteral("Milliseconds (ms)"), &FORMAT_DELAY_MS},
    {QStringLiteral("Metres (m)"), &FORMAT_DELAY_METRES},
    {QStringLiteral("Feet (ft)"), &FORMAT_DELAY_FEET},
    {QStringLiteral("Samples (S)"), &FORMAT_DELAY_SAMPLES},
};
