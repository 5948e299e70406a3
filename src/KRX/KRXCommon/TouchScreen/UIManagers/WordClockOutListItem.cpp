/*
 * Turns a word clock choice into a list entry whose text is looked up in a constant table by the
 * choice's value.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/WordClockOutListItem.h"

#include <QCoreApplication>

namespace WordClockOutListItemLocal {
// QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment, so these two members must keep
// this order.
const struct
{
    const char* mText;
    const char* mComment;
} kWordClockNames[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Off", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "44.1kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "48kHz", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "96kHz (internal)", "Audio source/destination"),
};
} // namespace WordClockOutListItemLocal

cWordClockOutListItem::cWordClockOutListItem(eWordClockOut WordClockOut, QObject* parent)
    : cTextListItem(CreateDescription(WordClockOut), parent), mWordClockOut(WordClockOut)
{
}

QString cWordClockOutListItem::CreateDescription(eWordClockOut WordClockOut)
{
    if (WordClockOut > eWordClockOut96kInternal)
        return QString();
    // The comment is part of the lookup key and must equal the one in the table.
    return QCoreApplication::translate("cUICommonTr", WordClockOutListItemLocal::kWordClockNames[WordClockOut].mText,
                                       "Audio source/destination");
}
