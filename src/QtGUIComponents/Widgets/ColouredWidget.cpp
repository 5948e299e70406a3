/*
 * Paints one colour over the whole widget, as a plain fill or as a rounded path, and turns
 * left-button presses and releases into signals while reporting is on. The colour and the two
 * radii together decide whether Qt may skip painting what lies behind, so the setters that change
 * them re-evaluate that through SetOpacity before asking for a repaint.
 */
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QMouseEvent>
#include <QPainter>

cColouredWidget::cColouredWidget(QWidget* parent, QColor colour) : QWidget(parent), mColour(colour)
{
    SetOpacity();
}

bool cColouredWidget::HasAlpha() const
{
    // The radii count even when no corner flag is set, because unflagged corners use mOtherRadius.
    return mColour.alpha() != 255 || mFlaggedRadius != 0 || mOtherRadius != 0;
}

void cColouredWidget::SetColour(QColor colour)
{
    const bool before = HasAlpha();
    const bool changed = colour != mColour;
    mColour = colour;
    // The attribute depends only on HasAlpha, so going from one opaque colour to another leaves it
    // alone.
    if (HasAlpha() != before)
        SetOpacity();
    cDrawingUtility::Update(this);
    // A colour the program sets (the selected channel's behind its name, a
    // highlight) shows at once, not when something else repaints the area.
    if (changed)
        RequestWidgetRepaint(this);
}

void cColouredWidget::SetAlpha(int alpha)
{
    QColor colour = mColour;
    colour.setAlpha(alpha);
    SetColour(colour);
}

void cColouredWidget::SetRoundedCornerFlags(int flags)
{
    mRoundedCornerFlags = flags;
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetCornerRadius(int flaggedRadius, int otherRadius)
{
    mFlaggedRadius = flaggedRadius;
    mOtherRadius = otherRadius;
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetOpacity()
{
    // An opaque-paint widget must cover its entire rectangle. With rounded corners the pixels
    // outside the path stay unpainted, so the attribute has to be off for the parent to show
    // there.
    setAttribute(Qt::WA_OpaquePaintEvent, !HasAlpha());
}

void cColouredWidget::SetMouseReportingEnabled(bool enabled)
{
    mMouseReportingEnabled = enabled;
    mMousePressRedirect = false;
    mMouseReleaseRedirect = false;
}

void cColouredWidget::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cColouredWidget::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

void cColouredWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mMouseReportingEnabled)
        emit Pressed(event->localPos().toPoint());
}

void cColouredWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt delivers the release to the widget that took the press, even when the pointer has since
    // left it, so a release too far outside is dropped.
    if (event->button() == Qt::LeftButton && mMouseReportingEnabled && cUIUtility::IsNearBounds(this, event))
        emit Released(event->localPos().toPoint());
}

void cColouredWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mFlaggedRadius == 0 && mOtherRadius == 0) {
        painter.fillRect(rect(), mColour);
        return;
    }
    mPath = QPainterPath();
    // The corners are passed clockwise, so bottom right (bit 3) comes before bottom left (bit 2).
    // Flags of 3, for example, give both top corners mFlaggedRadius and both bottom corners
    // mOtherRadius.
    auto flagged = [this](Qt::Corner corner) { return (mRoundedCornerFlags & (1 << corner)) != 0; };
    cDrawingUtility::DrawMajorMinorRoundedRect(mPath, QRectF(0, 0, width(), height()), mOtherRadius, mFlaggedRadius,
                                               flagged(Qt::TopLeftCorner), flagged(Qt::TopRightCorner),
                                               flagged(Qt::BottomRightCorner), flagged(Qt::BottomLeftCorner));
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(mPath, mColour);
}
