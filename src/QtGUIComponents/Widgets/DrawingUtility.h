#pragma once
// Painting operations shared by the widgets, the picture implementations and
// the forms: rectangle arithmetic, quality hints, quarter arcs and rounded
// rectangles with differing corners, glass gradients, halos, colour and alpha
// adjustments, and the repaint hook. Static only; GUI thread only.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>

class QWidget;

enum eEllipseSector {
    SECTOR_TOP_LEFT = 0,
    SECTOR_TOP_RIGHT = 1,
    SECTOR_BOTTOM_RIGHT = 2,
    SECTOR_BOTTOM_LEFT = 3,
};

class cDrawingUtility
{
public:
    cDrawingUtility() = delete;

    static void ShrinkRect(QRect& rect, int margin);
    static void ShrinkRectF(QRectF& rect, double margin);
    static QRect ShrunkRect(const QRect& rect, int margin);
    static QRectF ShrunkRectF(const QRectF& rect, double margin);

    static void SetHighQuality(QPainter& painter);

    static void CentreRectInRect(QRectF& inner, const QRectF& outer);
    static void CentreRectInRect(QRect& inner, const QRect& outer);

    // A quarter circle of the radius from the path's current point.
    static void DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);
    static void DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);

    // Corner flags in the order top-left, top-right, bottom-right, bottom-left;
    // a set flag picks the minor radius for that corner.
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius, double minorRadius,
                                          bool minorTopLeft, bool minorTopRight, bool minorBottomRight,
                                          bool minorBottomLeft);
    // The first four flags say which corners are rounded at all.
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius, double minorRadius,
                                          bool roundTopLeft, bool roundTopRight, bool roundBottomRight,
                                          bool roundBottomLeft, bool minorTopLeft, bool minorTopRight,
                                          bool minorBottomRight, bool minorBottomLeft);

    static void DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double verticalOffset);

    // Called by every widget after a change of its look. It asks for nothing:
    // widgets are redrawn when the toolkit paints them for its own reasons.
    static void Update(QWidget* widget);

    static void SetGlassGradient(QLinearGradient& gradient, QColor colour);
    static void SetGlassGradient(QLinearGradient& gradient, QRect rect, QColor colour, Qt::Orientation orientation);

    static QPixmap DrawHalo(QColor colour, QRectF inner, QRect outer, double radius);

    static void ApplyAlpha(QImage& image, unsigned char alpha);
    static QColor TransformColour(const QColor& colour, int hueOffset, int saturationOffset, int valueOffset,
                                  int alphaOffset);
    static void RotateByDegrees(QPixmap& pixmap, double degrees);

    // The caller owns the returned path.
    static QPainterPath* GetValueWidgetClipPath(QSize size);
    // The width of the outline painted around a value field's face: whole
    // pixels, 1.5 at the base scale rounded up.
    static int ValueWidgetOutlineWidth();

private:
    static void AddQuarter(QPainterPath& path, eEllipseSector sector, int radius, bool clockwise);
};
