// The fixed parts of value widgets, list selection widgets and pan controls,
// painted by the project graphics factory. Every getter answers a painted
// pixmap for any non-empty size and never logs: a key with no state word
// simply paints with no brush.
#include "KRX/KRXQtGUIComponents/ColourPalette.h"
#include "KRX/KRXQtGUIComponents/LCDColours.h"
#include "KRX/KRXQtGUIComponents/ProjectGraphicsFactory.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// A case-sensitive substring test, so a word counts wherever it stands in the key, even inside a
// longer word. Callers must order their tests with that in mind.
bool ValueKeyHas(const QString& style, const char* word)
{
    return style.indexOf(QLatin1String(word)) != -1;
}

struct sValueBandColour {
    const char* word;
    QColor colour;
};

// The first match in table order wins. The band words stand before the plain colour words, so a
// key holding both PEQ_BAND_2 and RED gets the band's colour. A key with none of them gets
// COLOUR_00AEEF.
QColor ValueBandColour(const QString& style)
{
    static const sValueBandColour kBands[] = {
        {"PEQ_BAND_1", COLOUR_C046FF}, {"PEQ_BAND_2", COLOUR_32BEBE}, {"PEQ_BAND_3", COLOUR_3264BE},
        {"PEQ_BAND_4", COLOUR_FA3C3C}, {"HPF_BAND", COLOUR_3CE63C},   {"LPF_BAND", COLOUR_E6E619},
        {"GREEN", COLOUR_8DC63F},      {"RED", COLOUR_ED1C24},
    };
    for (const sValueBandColour& band : kBands)
        if (ValueKeyHas(style, band.word))
            return band.colour;
    return COLOUR_00AEEF;
}

// Colour words are tried before AUX and MTX, so a key with GREEN and AUX gives a green arc.
QColor PanInactiveColour(const QString& style)
{
    static const sValueBandColour kArcs[] = {
        {"YELLOW", COLOUR_FFFF00}, {"GREEN", COLOUR_00FF00},    {"RED", COLOUR_FF0000},
        {"AUX", LCD_COLOUR_CYAN},  {"MTX", LCD_COLOUR_MAGENTA},
    };
    for (const sValueBandColour& arc : kArcs)
        if (ValueKeyHas(style, arc.word))
            return arc.colour;
    return COLOUR_939598;
}

// The outer rounded shape shared by a list selection body and its handle.
void PaintListSelectionRim(QPainter& painter, QSize size, const QString& style, double s)
{
    QPainterPath outer;
    // AbsoluteSize makes the radii pixels; the relative mode would read them as percentages of
    // half the rectangle.
    outer.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 10 * s, 10 * s, Qt::AbsoluteSize);
    painter.fillPath(outer, ValueKeyHas(style, "DISABLED") ? COLOUR_52575C : COLOUR_00AEEF);
}

} // namespace

// Builds a body path, plus a separate strip below it for SLIDER keys, then fills both and strokes
// the outlines on top. The state words choose the colours and do not affect the shape.
QPixmap cProjectGraphicsFactory::GetValueWidgetBase(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    const double p = cDrawingUtility::ValueWidgetOutlineWidth();
    // A stroke is centred on its path, so insetting the paths by half the pen width keeps the
    // whole outline inside the pixmap.
    const double q = p / 2;
    // For sliders this is both the corner radius and the height of the strip.
    const double r = 0.225 * h;

    QPainterPath body;
    QPainterPath strip;
    const bool slider = ValueKeyHas(style, "SLIDER");
    if (!slider) {
        cDrawingUtility::DrawMajorMinorRoundedRect(body, QRectF(q, q, w - p, h - p), 0, r, false, true, false, true);
    } else {
        // Leaves one pen width clear between the two outlines. With h = 40 and p = 2, r is 9 and
        // the body ends at 26 while the strip starts at 30; the strokes cover 25 to 27 and 29 to
        // 31.
        const double bodyBottom = h - r - 2 * p - q;
        body.moveTo(q, q);
        body.lineTo(w - r - q, q);
        // Starts at the top of the corner circle, where the line before it ended, and turns
        // clockwise to its right side.
        body.arcTo(QRectF(w - 2 * r - q, q, 2 * r, 2 * r), 90, -90);
        body.lineTo(w - q, bodyBottom);
        body.lineTo(q, bodyBottom);
        body.lineTo(q, q);
        body.closeSubpath();
        strip.moveTo(q, h - r - q);
        strip.lineTo(w - q, h - r - q);
        strip.lineTo(w - q, h - q);
        strip.lineTo(r + q, h - q);
        // Turns clockwise from the bottom of the circle to its left side, which is the strip's
        // starting point, so closing the path adds no visible edge.
        strip.arcTo(QRectF(q, h - 2 * r - q, 2 * r, 2 * r), 270, -90);
        strip.closeSubpath();
        // Adds a centre tick as an open subpath. It encloses no area, so the fill skips it and
        // just the stroke shows it.
        if (ValueKeyHas(style, "WIDTH")) {
            strip.moveTo(size.width() / 2, h - r);
            strip.lineTo(size.width() / 2, h - q);
        }
    }

    // "INACTIVE" holds "ACTIVE": it is tested first.
    QColor outline;
    // Stays an empty brush without a state word: the fills then paint nothing and the outline
    // falls back to COLOUR_000000.
    QBrush fill;
    if (ValueKeyHas(style, "INACTIVE")) {
        outline = ValueBandColour(style);
        fill = QBrush(COLOUR_000000);
    } else if (ValueKeyHas(style, "ACTIVE")) {
        outline = COLOUR_F7AD34;
        fill = QBrush(COLOUR_000000);
    } else if (ValueKeyHas(style, "DISABLED")) {
        outline = COLOUR_52575C;
        fill = QBrush(COLOUR_000000_A120);
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // Filling comes before stroking, since a later fill would cover the inner half of the outline.
    painter.fillPath(body, fill);
    painter.fillPath(strip, fill);
    painter.setPen(QPen(QBrush(outline.isValid() ? outline : COLOUR_000000), p, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strip);
    if (ValueKeyHas(style, "DISABLED")) {
        painter.setBrush(COLOUR_404040_A128);
    } else if (!ValueKeyHas(style, "INACTIVE") && ValueKeyHas(style, "ACTIVE")) {
        // Runs down to the slider body's lower edge, also for the plain shape, which reaches
        // further; there the default pad spread carries the last colour to the bottom.
        QLinearGradient gradient(size.width() / 2, 0, size.width() / 2, std::trunc(h - r - 2 * p - q));
        gradient.setColorAt(0, COLOUR_054E60_A205);
        gradient.setColorAt(1, COLOUR_4A8CC9_A205);
        painter.setBrush(gradient);
    }
    // This call lays the brush chosen above over the earlier body fill and strokes the outline
    // with the same pen as the strip.
    painter.drawPath(body);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListSelectionWidgetBase(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    PaintListSelectionRim(painter, size, style, s);
    QPainterPath inner;
    // The inset of 1.5 * s is also taken off the radius, 10 * s to 8.5 * s, so both corners share
    // a centre and the visible rim keeps its width round the bends.
    inner.addRoundedRect(QRectF(1.5 * s, 1.5 * s, size.width() - 3 * s, size.height() - 3 * s), 10 * s - 1.5 * s,
                         10 * s - 1.5 * s, Qt::AbsoluteSize);
    painter.fillPath(inner, COLOUR_000000);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListSelectionWidgetHandle(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    PaintListSelectionRim(painter, size, style, S());
    QPainterPath triangle;
    triangle.moveTo(0.2 * w, 0.35 * h);
    // The tip lies at half the width and 0.8 of the height, so the triangle points down: a 40 by
    // 20 handle gives (8, 7), (20, 16) and (32, 7).
    triangle.lineTo(0.2 * w + 0.5 * 0.6 * w, 0.35 * h + 0.45 * h);
    triangle.lineTo(0.8 * w, 0.35 * h);
    triangle.closeSubpath();
    painter.fillPath(triangle, COLOUR_231F20);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetPanWidgetBase(QSize size, QString style)
{
    QPixmap pixmap = Canvas(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = S();
    const double t = 8 * s;
    const double l = 3 * s;
    const bool noLR = ValueKeyHas(style, "NO_LR");
    // Without side labels no room is kept above the arc, and everything moves up by 10 * s.
    const double top = noLR ? 0 : 10 * s;
    const int cx = size.width() / 2;

    // The sine of 30 degrees as the arc was first drawn, so the 60 degree arc
    // reaches cx - t to either side.
    const double radius = (cx - t) / 0.49999990566243624;
    // The top of the circle sits half a pen width down, so the stroke's outer edge just touches
    // the top offset. With s = 1, labels shown and a width of 116, cx is 58, the radius about 100
    // and the arc runs from x = 8 to 108.
    const QRectF circle(cx - radius, 0.5 * t + top, 2 * radius, 2 * radius);
    QPainterPath arc;
    // Without this move, arcTo would first draw a line from the origin to the start of the arc.
    arc.arcMoveTo(circle, 120);
    arc.arcTo(circle, 120, -60);
    QPainterPath mark;
    // The square caps add half of l at both ends, so the painted mark spans exactly the arc's
    // thickness: with s = 1 the line from 11.5 to 16.5 covers 10 to 18.
    mark.moveTo(cx, 0.5 * l + top);
    mark.lineTo(cx, top + t - 0.5 * l);

    QBrush arcBrush;
    QBrush innerBrush;
    QColor labelColour;
    if (ValueKeyHas(style, "INACTIVE")) {
        arcBrush = QBrush(PanInactiveColour(style));
        innerBrush = QBrush(COLOUR_231F20);
        // The conditional applies to both tests together: AUX and MTX keys get a grey label even
        // though their arc is coloured.
        labelColour = ValueKeyHas(style, "AUX") || ValueKeyHas(style, "MTX") ? COLOUR_939598 : arcBrush.color();
    } else if (ValueKeyHas(style, "ACTIVE")) {
        arcBrush = QBrush(COLOUR_F7AD34);
        innerBrush = QBrush(COLOUR_231F20);
        labelColour = COLOUR_F7AD34;
    } else if (ValueKeyHas(style, "DISABLED")) {
        arcBrush = QBrush(COLOUR_A0A0A0);
        innerBrush = QBrush(COLOUR_231F20);
        labelColour = COLOUR_A0A0A0;
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setBrush(Qt::NoBrush);
    painter.strokePath(arc, QPen(arcBrush, t, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // The narrower stroke lies on the wider one and leaves a rim of l / 2 along both edges, so the
    // two must stay in this order.
    painter.strokePath(arc, QPen(innerBrush, t - l, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    if (noLR)
        return pixmap;
    painter.strokePath(mark, QPen(arcBrush, l, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Without a state word there is no colour, and no label shows.
    if (!labelColour.isValid())
        return pixmap;
    painter.setPen(QPen(QBrush(labelColour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setFont(cFontManager::Instance()->mFont7Bold.mQFont);
    const QRect left(int(4 * s), int(4 * s), int(6 * s), int(8 * s));
    // Mirrors the left box: 6 * s wide and ending 4 * s short of the right edge.
    const QRect right(int(size.width() - 10 * s), int(4 * s), int(6 * s), int(8 * s));
    // Each label is clipped to its box.
    painter.drawText(left, Qt::AlignCenter, cProjectUIUtility::GetStereoSideShortSuffix(true, true));
    painter.drawText(right, Qt::AlignCenter, cProjectUIUtility::GetStereoSideShortSuffix(true, false));
    return pixmap;
}
