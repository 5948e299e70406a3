#pragma once
// A fill: one solid colour, or a two- or three-colour linear gradient running
// along the width or the height. Painters keep fills in tables and make a
// brush for the size they paint. Nothing is checked: stops and colours go to
// the gradient as they are.
#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QSizeF>

struct sFillStyle
{
    // Solid black.
    sFillStyle();
    // Solid colour.
    explicit sFillStyle(QColor colour);
    // Two-colour gradient, start at 0, end at 1.
    sFillStyle(bool horizontal, QColor start, QColor end);
    // Three-colour gradient, stops 0, 0.5 and 1.
    sFillStyle(bool horizontal, QColor start, QColor middle, QColor end);
    sFillStyle(bool horizontal, QColor start, QColor middle, QColor end, bool useMiddle, double startPosition,
               double midPosition, double endPosition);

    // Gradient end points (0, 0) to (1, 1).
    QBrush CreateBrush() const;
    // Gradient from (0, 0) across the size.
    QBrush CreateBrush(const QSizeF& size) const;
    // Gradient from the rectangle's top-left across it.
    QBrush CreateBrush(const QRectF& rect) const;

    bool mGradient;
    bool mHorizontal;
    QColor mStartColour;
    QColor mMidColour;
    QColor mEndColour;
    bool mUseMidColour;
    double mStartPosition;
    double mMidPosition;
    double mEndPosition;

private:
    QBrush BrushBetween(const QPointF& start, const QPointF& end) const;
};
