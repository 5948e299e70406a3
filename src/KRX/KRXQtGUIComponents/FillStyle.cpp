#include "KRX/KRXQtGUIComponents/FillStyle.h"

#include <QLinearGradient>

sFillStyle::sFillStyle()
    : sFillStyle(false, QColor(Qt::black), QColor(Qt::black), QColor(Qt::black), false, 0.0, 0.5, 1.0)
{
    mGradient = false;
}

sFillStyle::sFillStyle(QColor colour)
    : sFillStyle(false, colour, QColor(), QColor(), false, 0.0, 0.5, 1.0)
{
    mGradient = false;
}

sFillStyle::sFillStyle(bool horizontal, QColor start, QColor end)
    : sFillStyle(horizontal, start, QColor(), end, false, 0.0, 0.5, 1.0)
{
}

sFillStyle::sFillStyle(bool horizontal, QColor start, QColor middle, QColor end)
    : sFillStyle(horizontal, start, middle, end, true, 0.0, 0.5, 1.0)
{
}

sFillStyle::sFillStyle(bool horizontal, QColor start, QColor middle, QColor end, bool useMiddle,
                       double startPosition, double midPosition, double endPosition)
    : mGradient(true)
    , mHorizontal(horizontal)
    , mStartColour(start)
    , mMidColour(middle)
    , mEndColour(end)
    , mUseMidColour(useMiddle)
    , mStartPosition(startPosition)
    , mMidPosition(midPosition)
    , mEndPosition(endPosition)
{
}

QBrush sFillStyle::BrushBetween(const QPointF& start, const QPointF& end) const
{
    if (!mGradient)
        return QBrush(mStartColour, Qt::SolidPattern);
    QLinearGradient gradient(start, end);
    gradient.setColorAt(mStartPosition, mStartColour);
    if (mUseMidColour)
        gradient.setColorAt(mMidPosition, mMidColour);
    gradient.setColorAt(mEndPosition, mEndColour);
    return QBrush(gradient);
}

QBrush sFillStyle::CreateBrush() const
{
    return BrushBetween(QPointF(0, 0), QPointF(1, 1));
}

QBrush sFillStyle::CreateBrush(const QSizeF& size) const
{
    return BrushBetween(QPointF(0, 0), mHorizontal ? QPointF(size.width(), 0) : QPointF(0, size.height()));
}

QBrush sFillStyle::CreateBrush(const QRectF& rect) const
{
    const QPointF start = rect.topLeft();
    return BrushBetween(start, mHorizontal ? QPointF(rect.x() + rect.width(), rect.y())
                                           : QPointF(rect.x(), rect.y() + rect.height()));
}
