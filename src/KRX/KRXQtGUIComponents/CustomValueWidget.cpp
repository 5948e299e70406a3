/*
 * Draws a value as a mark on an eyebrow-shaped arc over a background pixmap picked by the enabled
 * and connected state. CreateSliderClipPath turns the arc's outline into a clip region,
 * UpdateSliderPixmap builds a wedge or a radius line for the current position, and paintEvent
 * draws that path through the region, so just the part crossing the arc shows. While no path
 * exists, the background is painted alone.
 */
#include "KRX/KRXQtGUIComponents/CustomValueWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

cCustomValueWidget::cCustomValueWidget(QWidget* parent) : cValueWidgetBase(parent)
{
    // The base sends value changes of a slider to the virtual UpdateSliderPixmap.
    UpdateSizes();
}

cCustomValueWidget::cCustomValueWidget(const sFontStyle& style, QSize size,
                                       cValueWidgetBase::eDisplayStyle displayStyle, bool filled, QWidget* parent)
    : cValueWidgetBase(style, size, displayStyle, parent), mFilled(filled)
{
    // The base sends value changes of a slider to the virtual UpdateSliderPixmap.
    UpdateSizes();
}

cCustomValueWidget::~cCustomValueWidget() { delete mSliderPath; }

QColor cCustomValueWidget::ColourForStyle(const QString& style)
{
    // YELLOW is tested first, so a name holding both words gives yellow; a name with neither gives
    // red.
    if (style.contains("YELLOW"))
        return QColor(255, 255, 0);
    if (style.contains("GREEN"))
        return QColor(0, 255, 0);
    return QColor(255, 0, 0);
}

void cCustomValueWidget::GetPixmapsFromGraphicsFactory()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetPanWidgetBase(size(), "CUSTOM_VALUE_INACTIVE" + mCustomStyle);
    mActivePixmap = factory->GetPanWidgetBase(size(), "CUSTOM_VALUE_ACTIVE" + mCustomStyle);
    mDisabledPixmap = factory->GetPanWidgetBase(size(), "CUSTOM_VALUE_DISABLED" + mCustomStyle);
}

void cCustomValueWidget::CreateSliderClipPath()
{
    const double s = cScreenScaling::GetScalingFactor();
    QPainterPath outline;
    cDrawingUtility::DrawEyeBrowOutline(outline, size(), 1.0471975513333334, 0);
    // A zero-sized widget still gets a 1 by 1 bitmap, as a null one could not be painted on.
    QBitmap ring(size().expandedTo(QSize(1, 1)));
    ring.clear();
    QPainter painter(&ring);
    painter.setPen(QPen(Qt::color1, 8 * s - 3 * s + s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(outline);
    painter.end();
    mClipRegion = QRegion(ring);
    mSliderColour = ColourForStyle(mCustomStyle);
}

void cCustomValueWidget::UpdateSliderPixmap()
{
    const double s = cScreenScaling::GetScalingFactor();
    const double v = GetPosition();
    const int h = width() / 2;
    // The divisor is sin 30°, so the arc reaches 30° to each side of the vertical: width 216 at
    // scale 1 gives h = 108 and R = 204.
    const double R = (h - 8 * s) / 0.5000000000592083 + 4 * s;
    const QRectF circle(h - R, 0, 2 * R, 2 * R);
    auto* path = new QPainterPath;
    if (mFilled) {
        // Half the lit angle: 60° at v = 0, shrinking to nothing at v = 1, plus the angle that an
        // arc length of 8 * s takes up, so a sliver stays lit at the top value.
        const double a = ((1 - v) * 60 + 8 * s * 360 / (6.283185308 * R)) / 2;
        path->moveTo(circle.center());
        path->arcTo(circle, 90 - a, 2 * a);
        path->closeSubpath();
    } else {
        QPainterPath arcPoint;
        // v = 0 lies at 120° on the left, 0.5 at the top and 1 at 60° on the right.
        arcPoint.arcMoveTo(circle, 120 - 60 * v);
        path->moveTo(arcPoint.currentPosition());
        path->lineTo(circle.center());
    }
    // A pointer obtained from GetSliderPath is valid only until this point.
    delete mSliderPath;
    mSliderPath = path;
    cDrawingUtility::Update(this);
    update();
}

void cCustomValueWidget::LayoutTextDisplays()
{
    if (!mValueDisplay)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const QRect area(QPoint(int(8 * s), int(30 * s)), QPoint(width() - 1 - int(8 * s), height() - 1 - int(20 * s)));
    cUIUtility::LayoutTwinTextDisplays(area, mValueDisplay, mUnitsDisplay, mTwinTextAlignment);
}

void cCustomValueWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (!isEnabled()) {
        painter.drawPixmap(0, 0, mDisabledPixmap);
        return;
    }
    painter.drawPixmap(0, 0, IsControlConnected() ? mActivePixmap : mInactivePixmap);
    if (!mSliderPath)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const QColor colour = IsControlConnected() ? QColor(247, 173, 52) : mSliderColour;
    painter.setClipRegion(mClipRegion);
    if (mFilled) {
        painter.fillPath(*mSliderPath, colour);
    } else {
        painter.setPen(QPen(colour, 8 * s, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.drawPath(*mSliderPath);
    }
}
