/*
 * Turns a clock source number or an AES sample rate number into the translated text of a list
 * entry. Each constructor takes its text from its own class's static CreateDescription, which
 * checks the number against the table size and passes the English string to Translated. The entry
 * also keeps the number, so a selection is read back as a value and not by comparing texts.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/ClockSourcesListItem.h"

#include <QCoreApplication>

namespace ClockSourcesListItemLocal {
// The position in the table is the clock source value, so the order is fixed: value 8 gives
// "MixRack Ext BNC (96kHz only)".
const char* const kClockSourceNames[cClockSourcesListItem::kNumberOfClockSources] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "Internal (96kHz)"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack I/O Port 1"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack I/O Port 2"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack I/O Port 3"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Zv 1"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Zv 2"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Zv 3"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Zv 4"),
    QT_TRANSLATE_NOOP("cUICommonTr", "MixRack Ext BNC (96kHz only)"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 4"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 5"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Ext BNC (96kHz only)"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Zv 5"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Zv 6"),
};
const char* const kSampleRateNames[cAESSampleRateListItem::kNumberOfSampleRates] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "44.1kHz (SRC Enabled)"),
    QT_TRANSLATE_NOOP("cUICommonTr", "48kHz (SRC Enabled)"),
    QT_TRANSLATE_NOOP("cUICommonTr", "96kHz (SRC Bypass)"),
};

// The context must equal the one in the QT_TRANSLATE_NOOP entries, or the lookup misses and the
// English text is shown.
QString Translated(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Audio source/destination");
}
} // namespace ClockSourcesListItemLocal

cClockSourcesListItem::cClockSourcesListItem(UBYTE ClockSource, QObject* parent)
    : cTextListItem(CreateDescription(ClockSource), parent), mClockSource(ClockSource)
{
}

QString cClockSourcesListItem::CreateDescription(UBYTE ClockSource)
{
    // Values 0 to 13 have a name; 14 and above would index past the table.
    if (ClockSource >= kNumberOfClockSources)
        return QString();
    return ClockSourcesListItemLocal::Translated(ClockSourcesListItemLocal::kClockSourceNames[ClockSource]);
}

cAESSampleRateListItem::cAESSampleRateListItem(UBYTE SampleRate, QObject* parent)
    : cTextListItem(CreateDescription(SampleRate), parent), mSampleRate(SampleRate)
{
}

QString cAESSampleRateListItem::CreateDescription(UBYTE SampleRate)
{
    if (SampleRate >= kNumberOfSampleRates)
        return QString();
    return ClockSourcesListItemLocal::Translated(ClockSourcesListItemLocal::kSampleRateNames[SampleRate]);
}
