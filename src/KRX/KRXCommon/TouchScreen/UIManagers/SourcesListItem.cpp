/*
 * Turns a source selection into a list entry whose text is the translated name of that selection.
 * The constructor calls the static CreateDescription before its own member is set, so the name can
 * depend on nothing but the argument.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/SourcesListItem.h"

#include <QCoreApplication>

namespace SourcesListItemLocal {
// Indexed directly by eSourceSelection, so the rows must stay in the enum's order: value 5 picks
// the sixth row, "MixRack Sockets".
const struct
{
    const char* mText;
    const char* mComment;
} kSourceNames[] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Unassigned", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface Zv 5/6", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 5", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "MixRack Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "MixRack Zv 1/2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "MixRack Zv 3/4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "MixRack I/O Port 1", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "MixRack I/O Port 2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "MixRack I/O Port 3", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Rack FX", "Audio source/destination"),
};
} // namespace SourcesListItemLocal

cSourcesListItem::cSourcesListItem(eSourceSelection Selection, QObject* parent)
    : cTextListItem(CreateDescription(Selection), parent), mSelection(Selection)
{
}

QString cSourcesListItem::CreateDescription(eSourceSelection Selection)
{
    const int count = int(sizeof(SourcesListItemLocal::kSourceNames) / sizeof(SourcesListItemLocal::kSourceNames[0]));
    // With twelve rows, 11 is the last selection that has a name; 12 or -1 gives an empty string.
    if (Selection < 0 || Selection >= count)
        return QString();
    // Context and comment must match the marked entries above, or the lookup finds no translation
    // and returns the English text.
    return QCoreApplication::translate("cUICommonTr", SourcesListItemLocal::kSourceNames[Selection].mText,
                                       "Audio source/destination");
}
