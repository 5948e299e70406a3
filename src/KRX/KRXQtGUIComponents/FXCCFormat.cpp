/*
 * Turns an effect parameter word into the value text and units text shown on screen. A display
 * format number picks a constant object from a 29-entry table, and that object's rule and decimal
 * places then steer one switch that does the arithmetic and returns both strings. Signed
 * quantities are stored around 0x8000, while time, frequency and gain codes go through shared
 * conversion functions first. No state is kept between calls.
 */
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FX/FXTapUtility.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreter.h"

#include <QCoreApplication>

namespace FXCCFormatLocal {
constexpr const char* kUnitsContext = "cValueInterpreterUnitsTr";

// The lookup runs at each call, so a changed language takes effect the next time a value is
// formatted. Context, text and disambiguation together form the key; changing one without the
// translation catalogue brings back the source text.
QString Tr(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate(kUnitsContext, text, disambiguation);
}

QString Ms() { return Tr("ms", "Units: milliseconds"); }
QString Seconds() { return Tr("s", "Units: seconds"); }
QString Off() { return Tr("Off", "Button label"); }
QString Bpm() { return Tr("BPM", "Units: beats per minute"); }

QString Fixed(double x, int places) { return QString::number(x, 'f', places); }

double Rounded(cQZCCFormat::eQZCCTypeDecimalPlaces places, double x)
{
    return QZCCValueInterpreter::RoundAndTruncate(places, x);
}

// The tempo of a quarter note of `ms`; a zero time has no tempo and shows
// the slowest one.
UWORD TempoOf(UWORD ms)
{
    return ms == 0 ? cFXTapUtility::GetGlobalBPMMin() : cFXTapUtility::MsToBPMQuaterNote(ms);
}

using R = sFXCCFormat;
// The names carry the display format number, not the rule number: kFormat4 and kFormat5 share one
// rule and differ in decimal places. Numbers 1, 13, 14, 19 and 22 are absent because the table
// below fills them with shared formats.
const sFXCCFormat kFormat0(R::FX_RULE_NULL, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat2(R::FX_RULE_MILLISECONDS, cQZCCFormat::NO_DECIMAL_PLACES, true);
const sFXCCFormat kFormat3(R::FX_RULE_FOUR_FIGURES, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat4(R::FX_RULE_OFFSET_SIXTEENTHS, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat5(R::FX_RULE_OFFSET_SIXTEENTHS, cQZCCFormat::ONE_DECIMAL_PLACE, false);
const sFXCCFormat kFormat6(R::FX_RULE_OFFSET_SIXTEENTHS_MS, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat7(R::FX_RULE_SIGNED_SIXTEENTHS, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat8(R::FX_RULE_SIGNED_OFFSET, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat9(R::FX_RULE_HALF_DB, cQZCCFormat::ONE_DECIMAL_PLACE, false);
const sFXCCFormat kFormat10(R::FX_RULE_DOUBLED_SIXTEENTHS, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat11(R::FX_RULE_TIME_SECONDS, cQZCCFormat::TWO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat12(R::FX_RULE_TIME_MS_OR_SECONDS, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat15(R::FX_RULE_FREQUENCY_OFF_BELOW_15, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat16(R::FX_RULE_FREQUENCY_OFF_BELOW_20, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat17(R::FX_RULE_FREQUENCY_OFF_ABOVE_20K, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat18(R::FX_RULE_KILOHERTZ, cQZCCFormat::TWO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat20(R::FX_RULE_GAIN_OFF_AT_MINUS_40, cQZCCFormat::ONE_DECIMAL_PLACE, false);
const sFXCCFormat kFormat21(R::FX_RULE_INVERTED_GAIN_OFF, cQZCCFormat::ONE_DECIMAL_PLACE, false);
const sFXCCFormat kFormat23(R::FX_RULE_SQUARED_FRACTION, cQZCCFormat::ONE_DECIMAL_PLACE, false);
const sFXCCFormat kFormat24(R::FX_RULE_SAMPLES_MS, cQZCCFormat::TWO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat25(R::FX_RULE_SAMPLES_MS_NO_UNITS, cQZCCFormat::TWO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat26(R::FX_RULE_TAP_TIME_AND_TEMPO, cQZCCFormat::THREE_DECIMAL_PLACES, false);
const sFXCCFormat kFormat27(R::FX_RULE_TEMPO, cQZCCFormat::NO_DECIMAL_PLACES, false);
const sFXCCFormat kFormat28(R::FX_RULE_TEMPO_BPM, cQZCCFormat::NO_DECIMAL_PLACES, false);

// The position is the display format number, so inserting an entry shifts the meaning of the later
// ones.
const cQZCCFormat* const kFormats[29] = {
    &kFormat0,  &FORMAT_NO_UNITS, &kFormat2,  &kFormat3,  &kFormat4,  &kFormat5,       &kFormat6,
    &kFormat7,  &kFormat8,        &kFormat9,  &kFormat10, &kFormat11, &kFormat12,      &FORMAT_TIME,
    &FORMAT_FREQUENCY, &kFormat15, &kFormat16, &kFormat17, &kFormat18, &FORMAT_GAIN_1DP, &kFormat20,
    &kFormat21, &FORMAT_GAIN_NO_UNITS, &kFormat23, &kFormat24, &kFormat25, &kFormat26, &kFormat27,
    &kFormat28};
} // namespace FXCCFormatLocal

const cQZCCFormat* sFXCCFormat::GetQZCCFormat(eIFXDSPParamFormat format)
{
    // As an unsigned number a negative format becomes very large, so the one comparison below
    // rejects both ends. The limit 28 is the table's last index and must change with it.
    const quint32 index = static_cast<quint32>(format);
    if (index > 28u)
        return &FORMAT_NO_UNITS;
    return FXCCFormatLocal::kFormats[index];
}

cValueUnitStrings sFXCCFormat::InterpretValue(UWORD value, double) const
{
    using namespace FXCCFormatLocal;
    const int places = static_cast<int>(mDecimalPlaces);
    // The subtraction is done in int and cannot wrap: 0x8000 gives 0, 0x8018 gives 24 and 0 gives
    // -32768.
    const int x = static_cast<int>(value) - 0x8000;
    switch (mFXRule) {
    case FX_RULE_NULL:
        return cValueUnitStrings(QStringLiteral("Null"), QString());
    case FX_RULE_MILLISECONDS:
        return cValueUnitStrings(QString::number(value), Units(Ms()));
    case FX_RULE_FOUR_FIGURES:
        // Pads but never cuts: 5 gives 0005, while 12345 keeps five digits. cFX4FigureValueWidget
        // refuses texts shorter than four characters, so the padding is needed there.
        return cValueUnitStrings(QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0')), QString());
    case FX_RULE_OFFSET_SIXTEENTHS:
        // Integer division drops the fraction toward zero, so without decimals offsets of 24 and
        // -24 read 1 and -1, and -15 to 15 read 0. With one decimal they read 1.5 and -1.5.
        return cValueUnitStrings(places == 0 ? QString::number(x / 16) : Fixed(x * 0.0625, places), QString());
    case FX_RULE_OFFSET_SIXTEENTHS_MS:
        return cValueUnitStrings(QString::number(x / 16), Units(Ms()));
    case FX_RULE_SIGNED_SIXTEENTHS: {
        // The plus sign starts at 16, the first offset with a whole part above zero, so 1 to 15
        // read 0 and not +0.
        if (places == 0)
            return cValueUnitStrings((x >= 16 ? QStringLiteral("+%1") : QStringLiteral("%1")).arg(x / 16), QString());
        const double shown = x * 0.0625;
        return cValueUnitStrings((shown > 0 ? QStringLiteral("+%1") : QStringLiteral("%1")).arg(Fixed(shown, places)),
                                 QString());
    }
    case FX_RULE_SIGNED_OFFSET: {
        const int signedValue = static_cast<SWORD>(static_cast<UWORD>(x));
        return cValueUnitStrings((signedValue >= 1 ? QStringLiteral("+%1") : QStringLiteral("%1")).arg(signedValue),
                                 QString());
    }
    case FX_RULE_HALF_DB: {
        // The whole decibels in the value, the half leading the units, so the
        // two side by side read as one number; -0 keeps the sign of -0.5 dB.
        const QString whole = (x >= -31 && x <= -16) ? QStringLiteral("-0") : QString::number(x / 32);
        // An offset of 32 is one decibel and 16 a half, and an odd count of halves gives .5. So
        // -48 becomes -1 and .5, while -24 divides to 0 and needs the -0 above. The remainder of a
        // negative odd number is -1, hence the test against 0 and not 1.
        const QString half = ((x / 16) % 2 != 0) ? QStringLiteral(".5 ") : QStringLiteral(".0 ");
        return cValueUnitStrings(whole, half + Tr("dB", "Units: Decibels"));
    }
    case FX_RULE_DOUBLED_SIXTEENTHS:
        return cValueUnitStrings(places == 0 ? QString::number(2 * (x / 16)) : Fixed(2 * x * 0.0625, places),
                                 QString());
    case FX_RULE_TIME_SECONDS:
        return cValueUnitStrings(Fixed(Rounded(mDecimalPlaces, UWORDToTime(value)), places), Units(Seconds()));
    case FX_RULE_TIME_MS_OR_SECONDS: {
        const double t = UWORDToTime(value);
        // The unit is chosen before rounding. Milliseconds use the format's own decimals and
        // seconds a fixed two: 0.25 s reads 250 ms, 1.5 s reads 1.50 s.
        if (t < 1.0)
            return cValueUnitStrings(Fixed(Rounded(mDecimalPlaces, t * 1000.0), places), Units(Ms()));
        return cValueUnitStrings(Fixed(Rounded(TWO_DECIMAL_PLACES, t), 2), Units(Seconds()));
    }
    case FX_RULE_FREQUENCY_OFF_BELOW_15:
    case FX_RULE_FREQUENCY_OFF_BELOW_20:
    case FX_RULE_FREQUENCY_OFF_ABOVE_20K: {
        // The limits apply to the raw word and are inclusive: under the first rule 8787 reads Off
        // and 8788 is the first word shown as a frequency.
        const bool off = mFXRule == FX_RULE_FREQUENCY_OFF_BELOW_15   ? value <= 8787
                         : mFXRule == FX_RULE_FREQUENCY_OFF_BELOW_20 ? value <= 10698
                                                                      : value >= 56622;
        if (off)
            return cValueUnitStrings(Off(), QString());
        return QZCCValueInterpreter::GetFrequencyStrings(UWORDToFreq(value), mCompressUnits);
    }
    case FX_RULE_KILOHERTZ:
        return cValueUnitStrings(Fixed(Rounded(mDecimalPlaces, UWORDToFreq(value) / 1000.0), places),
                                 Units(Tr("k", "Units: kilo (Hertz)")));
    case FX_RULE_GAIN_OFF_AT_MINUS_40:
    case FX_RULE_INVERTED_GAIN_OFF: {
        const double gain = UWORDToGain(value) / 256.0;
        // The inverted rule mirrors the gain and shifts it by 20, so a decoded 0 dB shows -20.0
        // and 20 dB arrives at -40.0, the Off end.
        const double shown = mFXRule == FX_RULE_GAIN_OFF_AT_MINUS_40 ? gain : -gain - 20.0;
        // The exact comparison works because dividing by 256 loses nothing in binary floating
        // point. It comes before rounding, so a gain just above -40 still shows a number.
        if (shown == -40.0)
            return cValueUnitStrings(Off(), QString());
        return cValueUnitStrings(Fixed(Rounded(mDecimalPlaces, shown), places), Units(Tr("dB", "Units: decibels")));
    }
    case FX_RULE_SQUARED_FRACTION: {
        // A word of 0 gives 1, 128 gives 0.25 and 256 gives 0, before rounding. Squaring removes
        // the sign, so words above 256 rise again.
        const float v = 1.0f - static_cast<float>(value) / 256.0f;
        return cValueUnitStrings(Fixed(Rounded(mDecimalPlaces, static_cast<double>(v * v)), places), QString());
    }
    case FX_RULE_SAMPLES_MS:
    case FX_RULE_SAMPLES_MS_NO_UNITS: {
        // Samples at 48 kHz in milliseconds.
        const float ms = value == 0 ? 0.0f : static_cast<float>(value) / 48.0f - 0.005f;
        // The 0.005 taken off above is half a unit of the second decimal, so 48 samples enter the
        // rounding as about 0.995. Zero is handled apart because it would otherwise become -0.005.
        const QString text = Fixed(Rounded(mDecimalPlaces, static_cast<double>(ms)), places);
        return cValueUnitStrings(text, mFXRule == FX_RULE_SAMPLES_MS ? Units(Ms()) : QString());
    }
    case FX_RULE_TAP_TIME_AND_TEMPO: {
        // The tempo travels in the units text, so both strings hold a number with its own unit. A
        // time of 1000 stays in milliseconds; 1250 reads 1.250 s.
        const QString pattern = QStringLiteral("  %1 %2  ");
        const QString time = value < 1001 ? pattern.arg(QString::number(value), Ms())
                                          : pattern.arg(Fixed(Rounded(mDecimalPlaces, value * 0.001), places), Seconds());
        return cValueUnitStrings(time, pattern.arg(QString::number(TempoOf(value)), Bpm()));
    }
    case FX_RULE_TEMPO:
        return cValueUnitStrings(QString::number(TempoOf(value)), QString());
    case FX_RULE_TEMPO_BPM:
        return cValueUnitStrings(QString::number(TempoOf(value)), Units(Bpm()));
    }
    // The rules in the enumeration all return inside the switch. It has no default, so compilers
    // can warn when a new rule is left out.
    QZ_ERROR("Unhandled type: %d", static_cast<int>(mFXRule));
    return cValueUnitStrings(QString::number(value), QString());
}
