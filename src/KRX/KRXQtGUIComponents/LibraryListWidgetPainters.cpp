/*
 * Paints list rows whose parts are placed from the row's rectangle and the screen's scaling
 * factor: the icon at the left, then the name, then a library row's optional type. Both row
 * classes hold their own key, which supplies the text and the icon's location, and leave the
 * sorting order to that key's type. The icon helpers serve both classes, so a change there alters
 * library and show rows alike.
 */
#include "KRX/KRXQtGUIComponents/LibraryListWidgetPainters.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

#include <cmath>

namespace {
// The icon of a factory, user or USB location; none for any other.
const char* LocationIconKey(int location)
{
    switch (location) {
    case 0:
        return "FACTORY";
    case 1:
        return "USER";
    case 2:
        return "USB";
    default:
        return nullptr;
    }
}

// Draws nothing for a location without an icon key; the name keeps its indent, so the names in a
// list stay aligned.
void PaintLocationIcon(QPainter& painter, const QRect& rect, int location, int side)
{
    const char* key = LocationIconKey(location);
    if (!key)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const QPoint corner(rect.left() + int(std::lround(7 * s)), rect.top() + int(std::lround(7 * s)));
    painter.drawPixmap(QRect(corner, QSize(side, side)), cGraphicsFactory::Instance()->GetIcon(QSize(side, side), key));
}
} // namespace

cLibraryListWidgetPainter::cLibraryListWidgetPainter(sLibraryKey key, bool showType)
    : cAbstractListItem(nullptr), mLibraryKey(key), mShowType(showType)
{
}

QString cLibraryListWidgetPainter::GetDescription() { return mLibraryKey.mName; }

void cLibraryListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = rect.right() - rect.left() + 1;
    // At scale 1 a row 300 wide gives the name 260 pixels, or 140 when the type takes its 120 at
    // the right, which keeps the two texts apart.
    const QRect name(rect.left() + int(30 * s), rect.top(), int(w - 10 * s - 30 * s - (mShowType ? 120 * s : 0)),
                     rect.height());
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, mLibraryKey.mName);
    if (mShowType) {
        // The painter belongs to the caller, so its font is put back afterwards; otherwise the
        // italic would carry over to whatever is drawn with it next.
        const QFont font = painter.font();
        QFont italic = font;
        italic.setItalic(true);
        painter.setFont(italic);
        painter.drawText(QRect(int(rect.right() - 120 * s), rect.top(), int(120 * s - 10 * s), rect.height()),
                         Qt::AlignRight | Qt::AlignVCenter, mLibraryKey.GetTypeAlias());
        painter.setFont(font);
    }
    PaintLocationIcon(painter, rect, mLibraryKey.mLocation, int(20 * s));
}

// Static, so it can be handed to a sort over row pointers; both pointers must be non-null.
bool cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(const cLibraryListWidgetPainter* a,
                                                              const cLibraryListWidgetPainter* b)
{
    return sLibraryKey::CaseInsensitiveLibraryCompare(a->mLibraryKey, b->mLibraryKey);
}

cShowListWidgetPainter::cShowListWidgetPainter(sShowKey key) : cAbstractListItem(nullptr), mShowKey(key) {}

QString cShowListWidgetPainter::GetDescription() { return mShowKey.mName; }

void cShowListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = rect.right() - rect.left() + 1;
    painter.drawText(QRect(int(rect.left() + 30 * s), rect.top(), int(w - 40 * s), rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, mShowKey.mName);
    PaintLocationIcon(painter, rect, mShowKey.mLocation, int(std::lround(20 * s)));
}

bool cShowListWidgetPainter::CaseInsensitiveShowCompare(const cShowListWidgetPainter* a,
                                                        const cShowListWidgetPainter* b)
{
    return sShowKey::CaseInsensitiveShowCompare(a->mShowKey, b->mShowKey);
}
