/*
 * Draws a pan control as an arc with a slider line and turns mouse drags into a position from 0 to
 * 1. A new position is stored and RequestSliderPixmapUpdate emitted, which Init connects to
 * UpdateSliderPath; that rebuilds the line and schedules a paint. paintEvent draws the line
 * through a clip region that follows the arc, over a base pixmap chosen by state. Pixmaps, clip
 * region and line depend on the size, so UpdateSizes rebuilds them together.
 */
#include "KRX/KRXQtGUIComponents/PanWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QBitmap>
#include <QCursor>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
// The arc's radius grows with the widget's half width; this divisor is the
// sine of the 30 degrees either side of its top.
constexpr double kPanArcSine = 0.5000000000592083;
} // namespace

cPanWidget::cPanWidget(QWidget* parent) : cUserControl(parent) { PrimaryInit(); }

cPanWidget::~cPanWidget() { delete mSliderPath; }

void cPanWidget::PrimaryInit()
{
    mReportPressTimes = false;
    mMouseMoveControlEnabled = true;
    delete mSliderPath;
    mSliderPath = nullptr;
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    EnableExternalControlEffect(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

void cPanWidget::Init()
{
    // Unique connections keep a repeated Init from making a signal run its slot twice.
    connect(this, &cUserControl::ConnectionChanged, this, &cPanWidget::RequestSliderPixmapUpdate, Qt::UniqueConnection);
    connect(this, &cPanWidget::RequestSliderPixmapUpdate, this, &cPanWidget::UpdateSliderPath, Qt::UniqueConnection);
    StorePosition(1.0f);
    mControlConnected = false;
    mDisplayedAsConnected = false;
    UpdateSizes();
}

void cPanWidget::UpdateSizes()
{
    updateGeometry();
    GetBasePixmaps();
    UpdateSliderClipPath();
    UpdateSliderPath();
}

void cPanWidget::resizeEvent(QResizeEvent* event)
{
    cUserControl::resizeEvent(event);
    UpdateSizes();
}

void cPanWidget::SetCurrentPos(float position)
{
    const float before = GetPosition();
    UpdateToPos(position);
    // Compared after storing, so PositionChanged carries the stored value and is sent only for a
    // real change.
    if (GetPosition() != before)
        emit PositionChanged(GetPosition());
}

void cPanWidget::UpdateToPos(float position)
{
    StorePosition(position);
    // Going through the signal lets Qt run UpdateSliderPath on the widget's thread when the caller
    // is on another.
    emit RequestSliderPixmapUpdate();
}

void cPanWidget::GetBasePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    if (!factory || width() <= 0 || height() <= 0)
        return;
    mInactivePixmap = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_INACTIVE"));
    mActivePixmap = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_ACTIVE"));
    mDisabledPixmap = factory->GetPanWidgetBase(size(), QStringLiteral("PAN_DISABLED"));
}

void cPanWidget::UpdateSliderPath()
{
    const int h = width() / 2;
    // For a width of 200, h is 100 and r is 188, so the circle's centre is at (100, 198).
    const double r = (h - 8) / kPanArcSine + 4;
    const QRectF square(h - r, 10, 2 * r, 2 * r);
    QPainterPath start;
    // Qt counts angles anticlockwise from three o'clock: position 0 is 120 degrees, left of the
    // top, 0.5 is the top and 1 is 60 degrees, to the right.
    start.arcMoveTo(square, -60.0 * GetPosition() + 120.0);
    auto* path = new QPainterPath(start.currentPosition());
    // The end point is the circle's centre, so the line is a radius; the clip region leaves the
    // part crossing the arc.
    path->lineTo(h, (h - 8) / kPanArcSine + 14);
    delete mSliderPath;
    mSliderPath = path;
    cDrawingUtility::Update(this);
    update();
}

void cPanWidget::UpdateSliderClipPath()
{
    const double s = cScreenScaling::GetScalingFactor();
    QPainterPath outline;
    cDrawingUtility::DrawEyeBrowOutline(outline, size(), 1.0471975513333334, 10);
    // A bitmap needs at least one pixel to be painted on, even when the widget has no size.
    QBitmap mask(size().expandedTo(QSize(1, 1)));
    mask.clear();
    QPainter painter(&mask);
    painter.setPen(QPen(Qt::color1, 8 - 3 + s));
    painter.drawPath(outline);
    painter.end();
    // The region is made of the pixels set to color1, so painting has to end before this
    // conversion.
    mSliderClipRegion = QRegion(mask);
}

void cPanWidget::changeEvent(QEvent* event)
{
    cUserControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void cPanWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (!isEnabled()) {
        painter.drawPixmap(0, 0, mDisabledPixmap);
        return;
    }
    painter.drawPixmap(0, 0, IsDisplayedAsConnected() ? mActivePixmap : mInactivePixmap);
    if (!mSliderPath)
        return;
    painter.setClipRegion(mSliderClipRegion);
    painter.setPen(QPen(IsDisplayedAsConnected() ? QColor(255, 255, 0) : QColor(255, 0, 0), 4));
    painter.drawPath(*mSliderPath);
}

void cPanWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseMoveControlEnabled) {
        // Kept so that the release can put the hidden cursor back where the drag began.
        mSavedCursorPos = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (mReportPressTimes)
        emit MousePressTime(long(QDateTime::currentMSecsSinceEpoch()));
    mLastMousePos = event->localPos().toPoint();
    // While mouse control is suspended and not forced, a press toggles the connection instead of
    // starting a drag.
    if (!IsDragging() && mMouseControlSuspended && !mMouseControlForced) {
        PublicToggleConnection();
    } else {
        SetDragging(true);
        if (mShowConnectedWhileTouched)
            DisplayAsConnectedToExternalControl();
    }
    emit Pressed();
}

void cPanWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsDragging() || !mMouseMoveControlEnabled)
        return;
    const QPoint position = event->localPos().toPoint();
    const QPoint delta = position - mLastMousePos;
    mLastMousePos = position;
    // Moving right or up raises the position, since y grows downwards: 30 right and 10 up count as
    // 40 pixels, or as 5 with Ctrl held.
    double change = (delta.x() - delta.y()) / kPixelsPerTravel;
    if (event->modifiers() & Qt::ControlModifier)
        change /= 8;
    const float before = GetPosition();
    // mLastMousePos has already moved on, so travel past an end is dropped and reversing takes
    // effect at once.
    const float after = float(std::max(0.0, std::min(1.0, before + change)));
    if (after == before)
        return;
    StorePosition(after);
    emit PositionChanged(after);
    emit RequestSliderPixmapUpdate();
}

void cPanWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (mMouseMoveControlEnabled) {
        QCursor::setPos(mSavedCursorPos);
        unsetCursor();
    }
    if (IsDragging())
        SetDragging(false);
    if (mShowConnectedWhileTouched)
        DisplayAsDisconnectedFromExternalControl();
    emit Released();
}
