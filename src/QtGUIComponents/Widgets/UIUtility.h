#pragma once
// Layout and geometry operations the widgets and forms share: zero-padded
// number texts, value and unit texts side by side, on-screen keyboard labels,
// hit tests near a rectangle, distances, lighter shades, transparent
// backgrounds, telling touches and mouse events from the rest, clearing a
// widget's children, checking the names along an object's parent chain, and
// wrapping a control in a caption. Static only.
#include "Common/Qt/QStringTr.h"
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QEvent;
class QMouseEvent;
class QObject;
class QWidget;
class cTextDisplay;
struct sFontStyle;

// Where a point lies relative to a rectangle: its distance (0 inside) and the
// rectangle's nearest point, relative to the rectangle's top left.
struct sLocationDelta
{
    sLocationDelta() = default;
    sLocationDelta(UINT delta, int x, int y) : mDelta(delta), mX(x), mY(y) {}

    bool operator==(const sLocationDelta& other) const
    {
        return mDelta == other.mDelta && mX == other.mX && mY == other.mY;
    }
    QPoint GetPoint() const { return QPoint(mX, mY); }
    QString Description() const;

    UINT mDelta = 6;
    int mX = 0;
    int mY = 0;
};

class cUIUtility
{
public:
    enum eAlignment { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2 };

    // How far outside a widget a touch still counts as on it.
    static constexpr int kNearBoundsMargin = 20;

    cUIUtility() = delete;

    // Pads the integer digits after any minus sign with zeros to `length`
    // (cut to it with `truncate`): 5 to 3 is "005", -5.25 is "-005.25".
    static QString PadNumberString(QString text, int length, bool truncate = false);
    // The first display centred vertically in the rectangle, the second beside
    // it on the same baseline, the pair placed by the alignment.
    static void LayoutTwinTextDisplays(QRect rect, cTextDisplay* first, cTextDisplay* second,
                                       eAlignment alignment);
    static QStringTr GetKeyboardButtonLabel(uint key);

    static bool IsNearBounds(QRect rect, const QPoint& point, int margin);
    static bool IsNearBounds(QWidget* widget, QMouseEvent* event);
    static double Distance(double x1, double y1, double x2, double y2);
    static int DistanceInt(int x1, int y1, int x2, int y2);
    static sLocationDelta GetFullLocationDelta(const QPoint& point, QRect rect);
    static int GetLocationDelta(const QPoint& point, QRect rect);

    // A mouse press, release, double click or move, or any touch event: what
    // a popup that covers the widgets beneath it swallows.
    static bool IsPointerEvent(const QEvent* event);

    static void SetTransparent(QWidget* widget);
    static void DeleteAllChildren(QWidget* widget);
    // Logs every object on the chain, root first, that has no name.
    static void PrintObjectParentPath(QObject* object);
    // Each channel raised by `amount`, 255 past 254; opaque.
    static QColor GetPastel(QColor& colour, int amount);

    // Wraps the widget in a labelled component in its place (caption above,
    // spacing 2) and returns the caption display.
    static cTextDisplay* Label(QWidget* widget, QString text, const sFontStyle& font);
    // The same with the widget's size fixed first.
    static cTextDisplay* Label(QWidget* widget, QString text, const sFontStyle& font, QSize size);

    // The place widened to `width` about its middle (an even growth, so the
    // middle stays on its pixel), then moved inside a parent `room` wide;
    // unchanged when it is wide enough. For places laid out for 72 dots per
    // inch whose texts, sized in points, outgrow them on a denser screen.
    static QRect WidenedAboutItsMiddle(QRect place, int width, int room);
};
