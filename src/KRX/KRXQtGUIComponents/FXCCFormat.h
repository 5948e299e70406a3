#pragma once
// The value formats of effect parameters: every parameter type carries a
// display format (0 to 28), and GetQZCCFormat gives the format object that
// shows a parameter word of that format as a value text and a units text.
// Five formats are plain shared formats; the others are sFXCCFormat objects
// whose rule knows the effects' own displays (half-dB steps, tap times with
// their tempo, the "Off" ends of filters and levels, samples at 48 kHz).
// The objects are immutable statics; callers never own them.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"

struct sFXCCFormat : public cQZCCFormat
{
    // The display rules, one per kind of effect display.
    enum eFXCCRule : quint32 {
        FX_RULE_NULL = 0,                 // "Null"
        FX_RULE_MILLISECONDS = 1,         // the word in ms
        FX_RULE_FOUR_FIGURES = 2,         // the word, at least four figures
        FX_RULE_OFFSET_SIXTEENTHS = 3,    // (word - 0x8000) / 16
        FX_RULE_OFFSET_SIXTEENTHS_MS = 4, // the same in ms
        FX_RULE_SIGNED_SIXTEENTHS = 5,    // (word - 0x8000) / 16 with its sign
        FX_RULE_SIGNED_OFFSET = 6,        // word - 0x8000 with its sign
        FX_RULE_HALF_DB = 7,              // half-dB steps
        FX_RULE_DOUBLED_SIXTEENTHS = 8,   // 2 x (word - 0x8000) / 16
        FX_RULE_TIME_SECONDS = 9,         // time code in s
        FX_RULE_TIME_MS_OR_SECONDS = 10,  // time code in ms below 1 s
        FX_RULE_FREQUENCY_OFF_BELOW_15 = 11,
        FX_RULE_FREQUENCY_OFF_BELOW_20 = 12,
        FX_RULE_FREQUENCY_OFF_ABOVE_20K = 13,
        FX_RULE_KILOHERTZ = 14,
        FX_RULE_GAIN_OFF_AT_MINUS_40 = 15,
        FX_RULE_INVERTED_GAIN_OFF = 16,
        FX_RULE_SQUARED_FRACTION = 17,
        FX_RULE_SAMPLES_MS = 18,
        FX_RULE_SAMPLES_MS_NO_UNITS = 19,
        FX_RULE_TAP_TIME_AND_TEMPO = 20,
        FX_RULE_TEMPO = 21,
        FX_RULE_TEMPO_BPM = 22,
    };

    sFXCCFormat(eFXCCRule rule, eQZCCTypeDecimalPlaces decimalPlaces, bool compressUnits)
        : cQZCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits), mFXRule(rule)
    {
    }

    // The format of the display format `format`; never null. Format 1 and
    // everything above 28 show the raw word.
    static const cQZCCFormat* GetQZCCFormat(eIFXDSPParamFormat format);

    // The exponent changes nothing; a rule outside the table is logged and
    // shows the raw word.
    cValueUnitStrings InterpretValue(UWORD value, double exponent) const override;

    eFXCCRule mFXRule;
};
