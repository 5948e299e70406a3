/*
 * Does the arithmetic behind the widgets' shapes, colours and pixmaps without keeping any state
 * between calls. Path functions add to the path they are given, and the quarter arcs continue from
 * its current point. Both rounded rectangle overloads end in the one that takes all eight flags,
 * and the gradient overload with a rectangle places the line before handing over to the one that
 * sets the colours. Measures that follow the screen ask cScreenScaling for its factor on each
 * call.
 */
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

void cDrawingUtility::ShrinkRect(QRect& rect, int margin)
{
    // Both corners move, so the size drops by twice the margin: 100 by 50 with margin 5 becomes 90
    // by 40. A negative margin grows the rectangle.
    rect.adjust(margin, margin, -margin, -margin);
}

void cDrawingUtility::ShrinkRectF(QRectF& rect, double margin)
{
    rect = QRectF(rect.x() + margin, rect.y() + margin, rect.width() - 2 * margin, rect.height() - 2 * margin);
}

QRect cDrawingUtility::ShrunkRect(const QRect& rect, int margin)
{
    QRect result = rect;
    ShrinkRect(result, margin);
    return result;
}

QRectF cDrawingUtility::ShrunkRectF(const QRectF& rect, double margin)
{
    QRectF result = rect;
    ShrinkRectF(result, margin);
    return result;
}

void cDrawingUtility::SetHighQuality(QPainter& painter)
{
    // The hints are painter state and stay on for whatever is drawn afterwards, until they are
    // changed or the painter is restored.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Still asked for: older paint engines honour it, and it costs nothing elsewhere.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    painter.setRenderHint(QPainter::HighQualityAntialiasing);
#pragma GCC diagnostic pop
}

void cDrawingUtility::CentreRectInRect(QRectF& inner, const QRectF& outer)
{
    inner.moveTopLeft(QPointF(outer.left() + (outer.width() - inner.width()) / 2,
                              outer.top() + (outer.height() - inner.height()) / 2));
}

void cDrawingUtility::CentreRectInRect(QRect& inner, const QRect& outer)
{
    // Integer halves are truncated: an inner width of 50 in an outer width of 101 leaves 25 pixels
    // on the left and 26 on the right.
    inner.moveTopLeft(QPoint(outer.left() + (outer.width() - inner.width()) / 2,
                             outer.top() + (outer.height() - inner.height()) / 2));
}

void cDrawingUtility::AddQuarter(QPainterPath& path, eEllipseSector sector, int radius, bool clockwise)
{
    // arcTo takes the square around the whole circle and first draws a line to the arc's start if
    // the path is not there. Each case therefore places the square so that its start angle falls
    // on the current point. Clockwise top-left from (10, 50) with radius 10 uses the square at
    // (10, 40), 20 wide, starts at 180 degrees and ends at (20, 40).
    const double x = path.currentPosition().x();
    const double y = path.currentPosition().y();
    const double r = radius;
    QRectF square;
    double start = 0;
    // Qt counts angles anticlockwise from three o'clock, so a clockwise quarter has a negative
    // sweep.
    double sweep = clockwise ? -90 : 90;
    switch (sector) {
    case SECTOR_TOP_LEFT:
        square = clockwise ? QRectF(x, y - r, 2 * r, 2 * r) : QRectF(x - r, y, 2 * r, 2 * r);
        start = clockwise ? 180 : 90;
        break;
    case SECTOR_TOP_RIGHT:
        square = clockwise ? QRectF(x - r, y, 2 * r, 2 * r) : QRectF(x - 2 * r, y - r, 2 * r, 2 * r);
        start = clockwise ? 90 : 0;
        break;
    case SECTOR_BOTTOM_RIGHT:
        square = clockwise ? QRectF(x - 2 * r, y - r, 2 * r, 2 * r) : QRectF(x - r, y - 2 * r, 2 * r, 2 * r);
        start = clockwise ? 0 : 270;
        break;
    case SECTOR_BOTTOM_LEFT:
        square = clockwise ? QRectF(x - r, y - 2 * r, 2 * r, 2 * r) : QRectF(x, y - r, 2 * r, 2 * r);
        start = clockwise ? 270 : 180;
        break;
    default:
        QZ_ERROR("Unhandled enum value");
        break;
    }
    // An empty square (an unknown sector or a zero radius) adds nothing.
    if (square.width() > 0 && square.height() > 0)
        path.arcTo(square, start, sweep);
}

void cDrawingUtility::DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    AddQuarter(path, sector, radius, true);
}

void cDrawingUtility::DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    AddQuarter(path, sector, radius, false);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius,
                                                double minorRadius, bool minorTopLeft, bool minorTopRight,
                                                bool minorBottomRight, bool minorBottomLeft)
{
    DrawMajorMinorRoundedRect(path, rect, majorRadius, minorRadius, true, true, true, true, minorTopLeft,
                              minorTopRight, minorBottomRight, minorBottomLeft);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double majorRadius,
                                                double minorRadius, bool roundTopLeft, bool roundTopRight,
                                                bool roundBottomRight, bool roundBottomLeft, bool minorTopLeft,
                                                bool minorTopRight, bool minorBottomRight, bool minorBottomLeft)
{
    // A corner that is not rounded gets radius 0, whatever its minor flag says.
    auto radius = [&](bool round, bool minor) { return round ? (minor ? minorRadius : majorRadius) : 0.0; };
    const double rTL = radius(roundTopLeft, minorTopLeft);
    const double rTR = radius(roundTopRight, minorTopRight);
    const double rBR = radius(roundBottomRight, minorBottomRight);
    const double rBL = radius(roundBottomLeft, minorBottomLeft);
    const double x = rect.x();
    const double y = rect.y();
    const double right = x + rect.width();
    const double bottom = y + rect.height();
    // A zero radius needs no arc, as the line before it already ends in the corner.
    auto corner = [&path](double left, double top, double r, double start) {
        if (r > 0)
            path.arcTo(QRectF(left, top, 2 * r, 2 * r), start, -90);
    };
    // The outline runs clockwise from the end of the top-left arc, and each line stops where the
    // next arc begins. For a 100 by 60 rectangle at the origin with radius 10, the top edge goes
    // from (10, 0) to (90, 0) and the arc continues to (100, 10). Two radii on one side must not
    // add up to more than that side, or its line runs backwards.
    path.moveTo(x + rTL, y);
    path.lineTo(right - rTR, y);
    corner(right - 2 * rTR, y, rTR, 90);
    path.lineTo(right, bottom - rBR);
    corner(right - 2 * rBR, bottom - 2 * rBR, rBR, 0);
    path.lineTo(x + rBL, bottom);
    corner(x, bottom - 2 * rBL, rBL, 270);
    path.lineTo(x, y + rTL);
    corner(x, y, rTL, 180);
    path.closeSubpath();
}

void cDrawingUtility::DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double verticalOffset)
{
    const double m = 8 * cScreenScaling::GetScalingFactor();
    const int half = size.width() / 2;
    // This radius makes the arc span the width less m at each end. At scale 1, width 216 and an
    // angle of 60 degrees, half is 108 and m is 8, so r is 100 / 0.5 = 200 and the ends fall at x
    // 8 and 208. The angle is in radians and must not be 0, as its sine is the divisor.
    const double r = (half - m) / std::sin(angle / 2);
    const double degrees = angle * 360 / 6.283185308;
    const QRectF square(half - r, m / 2 + verticalOffset, 2 * r, 2 * r);
    // Moving to the start first keeps arcTo from drawing a line from the path's previous point.
    path.arcMoveTo(square, 90 + degrees / 2);
    path.arcTo(square, 90 + degrees / 2, -degrees);
}

void cDrawingUtility::Update(QWidget*)
{
}

void cDrawingUtility::SetGlassGradient(QLinearGradient& gradient, QColor colour)
{
    // A factor of 350 divides the colour's value by 3.5, for example 210 to 60. The fade is over
    // at 0.7 and the rest stays dark.
    const QColor dark = colour.darker(350);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.7, dark);
    gradient.setColorAt(1.0, dark);
}

void cDrawingUtility::SetGlassGradient(QLinearGradient& gradient, QRect rect, QColor colour,
                                       Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        // QRect's right() and bottom() are the last pixel inside, so 1 is added to get the true
        // extent: left 10 and width 20 give right 29 and a middle of 20.
        const int midX = rect.left() + (rect.right() - rect.left() + 1) / 2;
        gradient.setStart(midX, rect.top());
        gradient.setFinalStop(midX, rect.bottom() + 1);
    } else {
        const int midY = rect.top() + (rect.bottom() - rect.top() + 1) / 2;
        gradient.setStart(rect.left(), midY);
        gradient.setFinalStop(rect.right() + 1, midY);
    }
    SetGlassGradient(gradient, colour);
}

QPixmap cDrawingUtility::DrawHalo(QColor colour, QRectF inner, QRect outer, double radius)
{
    // Both rectangles are used below as coordinates in this pixmap, so they match it when outer
    // starts at (0, 0).
    QPixmap pixmap(outer.right() - outer.left() + 1, outer.bottom() - outer.top() + 1);
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    SetHighQuality(painter);
    painter.setPen(Qt::NoPen);

    const double x = inner.x();
    const double y = inner.y();
    const double w = inner.width();
    const double h = inner.height();
    const double R = radius;
    const int L = outer.left();
    const int T = outer.top();
    const int Rt = outer.right();
    const int B = outer.bottom();
    const double dx = x + R - L;
    const double dy = y + R - T;
    // Distance from the top-left arc centre to the nearer outer edge; it is the radius of the
    // corner gradients. At 0 or below there is no room for a halo and the pixmap stays
    // transparent.
    const double fade = std::min(dx, dy);
    if (fade <= 0)
        return pixmap;
    // Corner gradients keep the full colour up to this fraction and fade over the last radius
    // pixels. With fade 20 and radius 5 the stop is 0.75, so the colour holds for 15 pixels and
    // fades over 5.
    const double stop = (fade - R) / fade;

    auto radial = [&](const QRectF& area, QPointF centre) {
        QRadialGradient gradient(centre, fade, centre);
        gradient.setColorAt(stop, colour);
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(area, gradient);
    };
    auto linear = [&](const QRectF& area, QPointF from, QPointF to) {
        QLinearGradient gradient(from, to);
        gradient.setColorAt(stop, colour);
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(area, gradient);
    };
    const double rightCentre = x + w - R;
    const double bottomCentre = y + h - R;
    // Four corners and four edge strips share their borders without overlapping, since a
    // translucent colour painted twice would show as a seam. The middle, inside the arc centres,
    // is not painted.
    radial(QRectF(L, T, dx, dy), QPointF(x + R, y + R));
    linear(QRectF(x + R, T, w - 2 * R, dy), QPointF(0, y + R), QPointF(0, T));
    radial(QRectF(rightCentre, T, Rt - rightCentre, dy), QPointF(rightCentre, y + R));
    linear(QRectF(rightCentre, y + R, Rt - rightCentre, h - 2 * R), QPointF(rightCentre, 0), QPointF(Rt + 1, 0));
    radial(QRectF(rightCentre, bottomCentre, Rt - rightCentre, B - bottomCentre), QPointF(rightCentre, bottomCentre));
    linear(QRectF(x + R, bottomCentre, w - 2 * R, B - bottomCentre), QPointF(0, bottomCentre), QPointF(0, B + 1));
    radial(QRectF(L, bottomCentre, dx, B - bottomCentre), QPointF(x + R, bottomCentre));
    linear(QRectF(L, y + R, dx, h - 2 * R), QPointF(x + R, 0), QPointF(L, 0));
    return pixmap;
}

void cDrawingUtility::ApplyAlpha(QImage& image, unsigned char alpha)
{
    // The alpha byte is replaced in place, so the colour bytes must not be premultiplied.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // Pixels that are fully transparent are skipped, which keeps the drawn shape; others lose
    // their own alpha, soft edges included. With alpha 128, 0x40FF0000 becomes 0x80FF0000. After a
    // call with alpha 0 a later call finds nothing left to change.
    const QRgb newAlpha = QRgb(alpha) << 24;
    for (int row = 0; row < image.height(); ++row) {
        QRgb* pixel = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            if (pixel[column] & 0xFF000000u)
                pixel[column] = (pixel[column] & 0x00FFFFFFu) | newAlpha;
        }
    }
}

QColor cDrawingUtility::TransformColour(const QColor& colour, int hueOffset, int saturationOffset, int valueOffset,
                                        int alphaOffset)
{
    int hue, saturation, value, alpha;
    colour.getHsv(&hue, &saturation, &value, &alpha);
    // The remainder of a negative number is negative in C++, hence the second step: hue 10 with
    // offset -30 gives -20, then 340. Qt reports hue -1 for greys, which wraps to 359 at offset 0
    // and does not show while the saturation is 0.
    hue = ((hue + hueOffset) % 360 + 360) % 360;
    // QColor::fromHsv rejects components out of range and returns an invalid colour, so they are
    // clamped first.
    saturation = std::clamp(saturation + saturationOffset, 0, 255);
    value = std::clamp(value + valueOffset, 0, 255);
    alpha = std::clamp(alpha + alphaOffset, 0, 255);
    return QColor::fromHsv(hue, saturation, value, alpha);
}

void cDrawingUtility::RotateByDegrees(QPixmap& pixmap, double degrees)
{
    QTransform transform;
    transform.rotate(degrees, Qt::ZAxis);
    // The result is sized to hold the turned picture: 100 by 100 turned by 45 degrees comes out
    // about 141 each way. Each call resamples, so repeated turns of one pixmap add up their
    // losses.
    pixmap = pixmap.transformed(transform, Qt::FastTransformation);
}

int cDrawingUtility::ValueWidgetOutlineWidth()
{
    return int(std::ceil(1.5 * cScreenScaling::GetScalingFactor()));
}

QPainterPath* cDrawingUtility::GetValueWidgetClipPath(QSize size)
{
    const double W = size.width();
    const double H = size.height();
    const double s = cScreenScaling::GetScalingFactor();
    const double r = 0.225 * H;
    const double m = 2.5 * s;
    const double d = r - m;
    // A small field drops the inset to 0, which also keeps e / d within 0 to 1 for acos wherever
    // the arc is drawn.
    const double e = d < m ? 0 : m;
    auto* path = new QPainterPath;
    const double startY = H - (r - e) - 1;
    // The start is the point where the corner arc will end. For 100 by 40 at scale 1, r is 9, d is
    // 6.5 and e is 2.5, giving (3, 32.5); the path then encloses a strip down to y 36.5.
    path->moveTo(r - std::sqrt(std::max(0.0, d * d - e * e)), startY);
    path->lineTo(W - e, startY);
    path->lineTo(W - e, H - e - 1);
    path->lineTo(r, H - e - 1);
    // The arc runs clockwise from the bottom of its circle, about 67 degrees in that example, and
    // meets the start again. At scale 1 a height of 11 or less gives a negative d; the arc is left
    // out and closing the path cuts the corner straight.
    if (d > 0)
        path->arcTo(QRectF(e, H - e - 1 - 2 * d, 2 * d, 2 * d), 270, -57.29577950560105 * std::acos(e / d));
    path->closeSubpath();
    return path;
}
