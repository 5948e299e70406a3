/*
 * Stateless helpers that work on the values and widgets passed in. The geometry calls build on one
 * another: GetLocationDelta keeps just the distance from GetFullLocationDelta, which measures
 * corners with DistanceInt. Both Label overloads meet in LabelInPlace, where an invalid size means
 * the widget's size is left as it is. LayoutTwinTextDisplays sets the displays' geometry directly,
 * so it has to run again whenever the rectangle or a font changes.
 */
#include "QtGUIComponents/Widgets/UIUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStringList>
#include <QWidget>

#include <climits>
#include <cmath>

QString sLocationDelta::Description() const
{
    return QString("Delta:%1  X:%2 Y:%3").arg(mDelta).arg(mX).arg(mY);
}

QString cUIUtility::PadNumberString(QString text, int length, bool truncate)
{
    // Only the text before the first point is padded, and of that only the piece after the last
    // minus sign. "-5.25" splits into "-5" and "25", then "-5" into "" and "5"; the "5" becomes
    // "005" and the joins restore the sign and the fraction. Truncation keeps the leftmost digits,
    // so "1234" cut to 3 is "123".
    QStringList parts = text.split('.');
    QStringList pieces = parts[0].split('-');
    pieces.last() = pieces.last().rightJustified(length, '0', truncate);
    parts[0] = pieces.join('-');
    return parts.join('.');
}

void cUIUtility::LayoutTwinTextDisplays(QRect rect, cTextDisplay* first, cTextDisplay* second, eAlignment alignment)
{
    if (!first && !second)
        return;
    auto hint = [](cTextDisplay* display) {
        if (!display)
            return QSize(-1, -1);
        const QSize size = display->sizeHint();
        return QSize(qMax(size.width(), -1), qMax(size.height(), -1));
    };
    const QSize firstSize = hint(first);
    const QSize secondSize = hint(second);
    const int firstAscent = first ? first->GetAscent() : 0;
    const int secondAscent = second ? second->GetAscent() : 0;

    // Both tops start where the first display is centred, then the one with the smaller ascent
    // moves down by the difference. In a rectangle 40 high at top 0, a first display 30 high with
    // ascent 24 sits at 5; a second with ascent 10 goes to 19, and both baselines fall on 29. If
    // the second has the larger ascent, the first is the one to move and is no longer centred.
    const int centre = rect.top() + (rect.height() - firstSize.height()) / 2;
    int firstTop = centre;
    int secondTop = centre;
    if (firstAscent >= secondAscent)
        secondTop = centre + (firstAscent - secondAscent);
    else
        firstTop = centre + (secondAscent - firstAscent);

    int x = 0;
    switch (alignment) {
    case ALIGN_LEFT:
        x = rect.left();
        break;
    case ALIGN_CENTRE:
        // Widths of 60 and 20 in a rectangle 100 wide at left 0 give x = 10, with the second
        // display at 70. A pair wider than the rectangle sticks out on both sides.
        x = rect.left() + (rect.width() - firstSize.width() - secondSize.width()) / 2;
        break;
    case ALIGN_RIGHT:
        x = rect.left() + rect.width() - firstSize.width() - secondSize.width();
        break;
    default:
        // The pair is still placed, at x = 0 of the parent.
        QZ_ERROR("Unhandled enum value");
        break;
    }
    if (first)
        first->setGeometry(x, firstTop, firstSize.width(), firstSize.height());
    if (second)
        second->setGeometry(x + firstSize.width(), secondTop, secondSize.width(), secondSize.height());
}

QStringTr cUIUtility::GetKeyboardButtonLabel(uint key)
{
    switch (key) {
    case Qt::Key_Tab:
        return QCoreApplication::translate("Keyboard", "Tab");
    case Qt::Key_Backspace:
        return QCoreApplication::translate("Keyboard", "Backspace");
    case Qt::Key_Return:
        return QCoreApplication::translate("Keyboard", "Return");
    case Qt::Key_Shift:
        return QCoreApplication::translate("Keyboard", "Shift");
    case Qt::Key_Control:
        return QCoreApplication::translate("Keyboard", "Ctrl");
    case Qt::Key_Alt:
        return QCoreApplication::translate("Keyboard", "Alt");
    case Qt::Key_CapsLock:
        return QCoreApplication::translate("Keyboard", "Caps");
    default:
        break;
    }
    // Qt's key codes in the printable ASCII range equal the characters, so 65 gives "A". Qt::Key_A
    // to Qt::Key_Z are the capitals, so letter keys are labelled in capitals.
    if (key >= 32 && key <= 126)
        return QString(QChar(char16_t(key)));
    QZ_ERROR("%d is an unknown key Id", int(key));
    return QString();
}

bool cUIUtility::IsNearBounds(QRect rect, const QPoint& point, int margin)
{
    // A rectangle at 0 that is 100 wide, with margin 20, accepts x from -20 to 119.
    return rect.adjusted(-margin, -margin, margin, margin).contains(point);
}

bool cUIUtility::IsNearBounds(QWidget* widget, QMouseEvent* event)
{
    // Both sides are in the widget's own coordinates, so the event must be one delivered to this
    // widget.
    return IsNearBounds(widget->rect(), event->pos(), kNearBoundsMargin);
}

double cUIUtility::Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

int cUIUtility::DistanceInt(int x1, int y1, int x2, int y2)
{
    return int(std::lround(Distance(x1, y1, x2, y2)));
}

sLocationDelta cUIUtility::GetFullLocationDelta(const QPoint& point, QRect rect)
{
    // An empty rectangle has no nearest point. The distance is the largest that still fits an int,
    // so GetLocationDelta can convert it back and the rectangle loses any comparison for the
    // nearest.
    if (rect.width() <= 0 || rect.height() <= 0)
        return sLocationDelta(UINT(INT_MAX), INT_MAX, INT_MAX);
    const int left = rect.x();
    const int top = rect.y();
    // These edges are one past the last column and row, unlike QRect::right() and bottom(), which
    // are the last ones inside.
    const int rightEdge = left + rect.width();
    const int bottomEdge = top + rect.height();
    const int px = point.x();
    const int py = point.y();

    // Per axis: whether the point is outside, how far (the first row past the
    // right or bottom edge is 0 away), the offset of the nearest row or column,
    // and the edge a corner distance is measured to.
    bool outsideX = true, outsideY = true;
    int dx = 0, x = px - left, cornerX = px;
    if (px < left) {
        dx = left - px;
        x = 0;
        cornerX = left;
    } else if (px >= rightEdge) {
        dx = px - rightEdge;
        x = rect.width() - 1;
        cornerX = rightEdge;
    } else {
        outsideX = false;
    }
    int dy = 0, y = py - top, cornerY = py;
    if (py < top) {
        dy = top - py;
        y = 0;
        cornerY = top;
    } else if (py >= bottomEdge) {
        dy = py - bottomEdge;
        y = rect.height() - 1;
        cornerY = bottomEdge;
    } else {
        outsideY = false;
    }
    // Beyond a corner the distance is the straight line to it. For a rectangle at (10, 10) sized
    // 100x50, the point (113, 64) is 3 and 4 past the corner (110, 60), so the result is 5 with
    // offset (99, 49).
    if (outsideX && outsideY)
        return sLocationDelta(UINT(DistanceInt(px, py, cornerX, cornerY)), x, y);
    // At most one of dx and dy is non-zero here, so their sum is the distance to the side, or 0
    // inside.
    return sLocationDelta(UINT(dx + dy), x, y);
}

int cUIUtility::GetLocationDelta(const QPoint& point, QRect rect)
{
    return int(GetFullLocationDelta(point, rect).mDelta);
}

bool cUIUtility::IsPointerEvent(const QEvent* event)
{
    if (!event)
        return false;
    // Wheel, hover and key events fall to the default and count as not from a pointer.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return false;
    }
}

void cUIUtility::SetTransparent(QWidget* widget)
{
    QPalette palette = widget->palette();
    // QPalette::All covers the active, inactive and disabled groups, so the background stays
    // transparent when the widget changes state. The other colour roles are kept.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0)));
    widget->setPalette(palette);
}

void cUIUtility::DeleteAllChildren(QWidget* widget)
{
    // The list is read afresh each time because a deleted child removes itself from it. Every
    // QObject child goes, a layout included, and at once, so do not call this from a child's own
    // handler.
    while (!widget->children().isEmpty())
        delete widget->children().first();
}

void cUIUtility::PrintObjectParentPath(QObject* object)
{
    QList<QObject*> chain;
    for (QObject* o = object; o; o = o->parent())
        chain.prepend(o);
    for (QObject* o : chain)
        if (o->objectName().isEmpty())
            QZ_ERROR("Invalid Object Path: Empty object name in path");
}

QColor cUIUtility::GetPastel(QColor& colour, int amount)
{
    // With amount 40, 200 becomes 240 and 230 becomes 255. Only the top is clamped, so the amount
    // should not be negative.
    auto raise = [amount](int channel) { return channel + amount > 254 ? 255 : channel + amount; };
    return QColor(raise(colour.red()), raise(colour.green()), raise(colour.blue()), 255);
}

namespace {
// The labelled component takes the widget's place; `size`, when valid, fixes
// the widget's size once the component has taken its geometry.
cTextDisplay* LabelInPlace(QWidget* widget, QString text, const sFontStyle& font, QSize size)
{
    auto* component = new cLabeledComponent(widget->parentWidget());
    // Copied before the size is fixed, since setFixedSize can resize the widget and the component
    // would then take the new geometry.
    component->setGeometry(widget->geometry());
    if (size.isValid())
        widget->setFixedSize(size);
    // The cast is unchecked: Init has to return a cTextDisplay here.
    return static_cast<cTextDisplay*>(component->Init(std::move(text), font, widget, 2, LABEL_ABOVE));
}
} // namespace

cTextDisplay* cUIUtility::Label(QWidget* widget, QString text, const sFontStyle& font)
{
    return LabelInPlace(widget, std::move(text), font, QSize());
}

cTextDisplay* cUIUtility::Label(QWidget* widget, QString text, const sFontStyle& font, QSize size)
{
    return LabelInPlace(widget, std::move(text), font, size);
}

QRect cUIUtility::WidenedAboutItsMiddle(QRect place, int width, int room)
{
    if (width <= place.width())
        return place;
    // Half the growth, rounded up: from 50 to 61 wide gives 6 on each side, so the place ends up
    // 62 wide, one more than asked.
    const int side = (width - place.width() + 1) / 2;
    place.adjust(-side, 0, side, 0);
    if (place.left() < 0)
        place.moveLeft(0);
    // A place from 94 to 155 in a room of 120 moves to 58 to 119. This shift comes last, so a
    // place wider than the room keeps its right end inside and overhangs on the left.
    if (place.right() >= room)
        place.moveRight(room - 1);
    return place;
}
