/*
 * Builds the strip just below the screen and moves it between a hidden and a visible position with
 * one animation, while a second one fades the icon. SetLookAndFeel() sets the icon, the room for
 * the text and the border colour together. The background is drawn once into a pixmap and reused
 * by paintEvent(); changes of look or colour mark it dirty. Touches darken the background and,
 * when released near the strip, report the task type.
 */
#include "KRX/KRXQtGUIComponents/NotificationPopupWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <atomic>
#include <cmath>

const QColor cNotificationPopupWidget::kBackgroundColour(82, 87, 92);

namespace {
// Design sizes of the strip on the 1024 x 768 screen.
constexpr int kNotificationWidth = 220;
constexpr int kNotificationHeight = 66;
constexpr double kNotificationBorder = 1.5;
constexpr double kNotificationCorner = 5.0;
// Room above the text for the indicator of a listen notification.
constexpr double kNotificationIndicatorRoom = 18.0;
constexpr int kNotificationIconTop = 5;
} // namespace

namespace NotificationPopupWidgetLocal {
// Shared by all strips and read when a slide starts, so a slide already running keeps its length.
std::atomic<int> gPositionAnimationMs{cNotificationPopupWidget::kPositionAnimationMs};
}

void cNotificationPopupWidget::SetPositionAnimationDuration(int msec)
{
    NotificationPopupWidgetLocal::gPositionAnimationMs.store(msec, std::memory_order_relaxed);
}

cNotificationPopupWidget::cNotificationPopupWidget(int popupId, QWidget* parent)
    : QWidget(parent), mPopupId(popupId), mPositionAnimation(new QPropertyAnimation(this, "pos", this)),
      mIconAnimation(nullptr), mIconOpacityEffect(nullptr),
      mText(new cTextDisplay(QString(), cFontManager::Instance()->mStyleWhite11, this)), mIcon(new cImageWidget(this)),
      mBackgroundColour(kBackgroundColour)
{
    const double s = cScreenScaling::GetScalingFactor();
    // Centred across the screen, its top on the screen's bottom edge.
    setGeometry(cScreenScaling::GetScaledGeometry(402, 768, kNotificationWidth, kNotificationHeight));
    mText->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    mPositionAnimation->setDuration(kPositionAnimationMs);
    mPositionAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(mPositionAnimation, &QPropertyAnimation::finished, this, &cNotificationPopupWidget::TransitionComplete);

    // A child widget has no opacity property of its own to animate, so the fade drives this effect
    // instead.
    mIconOpacityEffect = new QGraphicsOpacityEffect(mIcon);
    mIcon->setGraphicsEffect(mIconOpacityEffect);
    mIconAnimation = new QPropertyAnimation(mIconOpacityEffect, "opacity", this);
    mIconAnimation->setDuration(kIconAnimationMs);
    mIconAnimation->setStartValue(1.0);
    mIconAnimation->setEndValue(0.0);
    mIconAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(mIconAnimation, &QPropertyAnimation::finished, this,
            &cNotificationPopupWidget::ChangeIconAnimationDirection);
    mIcon->hide();

    // Taken from the geometry set above. At scale 1 the hidden top is 768 and the visible top 768
    // - 66 = 702, so the slide covers exactly the strip's height.
    mHiddenPosition = pos();
    mVisiblePosition = QPoint(x(), int(768 * s - kNotificationHeight * s));
    // Even an empty text is set, because SetText() also gives the text display its geometry.
    SetText(QString());
}

void cNotificationPopupWidget::SetText(QString Message)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int border = int(kNotificationBorder * s);
    // At scale 1 the border is int(1.5) = 1. A listen notification starts its text at 19 and
    // leaves it 47 pixels of height; any other starts at 1 and has 65.
    const int top = mLookAndFeel.mTaskType == eNotificationTaskCancelListen
                        ? int(border + kNotificationIndicatorRoom * s)
                        : border;
    mText->SetText(Message);
    mText->setGeometry(border, top, int(kNotificationWidth * s - 3 * s), int(kNotificationHeight * s - top));
}

void cNotificationPopupWidget::SetLookAndFeel(sNotificationLookAndFeel lookAndFeel)
{
    const double s = cScreenScaling::GetScalingFactor();
    // Stored first, because SetText() below reads the task type from it.
    mLookAndFeel = lookAndFeel;
    // An empty key is a message without indicator, not a missing picture.
    QPixmap icon = lookAndFeel.mIconKey.isEmpty()
                       ? QPixmap()
                       : cGraphicsFactory::Instance()->GetIcon(QSize(qRound(90 * s), qRound(15 * s)),
                                                               lookAndFeel.mIconKey);
    SetIndicatorIcon(icon, lookAndFeel.mAnimateIcon);
    // The text's room depends on the task.
    SetText(mText->GetText());
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cNotificationPopupWidget::SetIndicatorIcon(QPixmap& icon, bool animate)
{
    mIcon->SetPixmap(icon);
    mIcon->setGeometry((width() - icon.width()) / 2, kNotificationIconTop, icon.width(), icon.height());
    // A null pixmap hides the icon, so a message without one shows nothing above its text.
    mIcon->setVisible(!icon.isNull());
    if (animate) {
        // An earlier fade may have left the direction at Backward; the reset makes a new one begin
        // fully opaque.
        mIconAnimation->setDirection(QAbstractAnimation::Forward);
        mIconAnimation->start();
    }
}

// Runs whenever a fade reaches its end and starts it the other way, which makes the loop endless:
// 750 ms out, 750 ms in. Stopping midway emits no finished(), so StopIconAnimation() ends the
// loop.
void cNotificationPopupWidget::ChangeIconAnimationDirection()
{
    mIconAnimation->setDirection(mIconAnimation->direction() == QAbstractAnimation::Forward
                                     ? QAbstractAnimation::Backward
                                     : QAbstractAnimation::Forward);
    mIconAnimation->start();
}

void cNotificationPopupWidget::StopIconAnimation() { mIconAnimation->stop(); }

void cNotificationPopupWidget::AnimateTo(QPoint position)
{
    // A slide turned round midway goes on from where the strip is now. The interrupted slide emits
    // no TransitionComplete; the signal comes only from one that reaches its end, in either
    // direction.
    mPositionAnimation->stop();
    mPositionAnimation->setDuration(NotificationPopupWidgetLocal::gPositionAnimationMs.load(std::memory_order_relaxed));
    mPositionAnimation->setStartValue(pos());
    mPositionAnimation->setEndValue(position);
    mPositionAnimation->start();
}

void cNotificationPopupWidget::StartTransitionToVisible() { AnimateTo(mVisiblePosition); }

void cNotificationPopupWidget::StartTransitionToHidden()
{
    // Emitted before the slide begins, so directly connected slots run while the strip is still in
    // place.
    emit TransitioningToHidden(mPopupId);
    AnimateTo(mHiddenPosition);
    StopIconAnimation();
}

void cNotificationPopupWidget::CreatePixmap()
{
    const double s = cScreenScaling::GetScalingFactor();
    mPixmap = QPixmap(size());
    // A new pixmap has undefined contents; clearing it keeps the area outside the rounded corners
    // see-through.
    mPixmap.fill(Qt::transparent);
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The outer shape in the border colour, the inner one in the background
    // over it: a border along the top and the sides, none along the bottom.
    QPainterPath outer;
    cDrawingUtility::DrawMajorMinorRoundedRect(outer, QRectF(0, 0, width(), height()), 0, kNotificationCorner * s,
                                               true, true, false, false);
    painter.fillPath(outer, mLookAndFeel.mColour);
    const double border = kNotificationBorder * s;
    // At scale 1 the inner shape runs from 1.5 to 218.5 across a strip 220 wide, leaving 1.5 on
    // both sides, and reaches the bottom edge. Its radius is 5 - 1.5 = 3.5, so the border keeps
    // its width round the corners.
    QPainterPath inner;
    cDrawingUtility::DrawMajorMinorRoundedRect(inner, QRectF(border, border, width() - 3 * s, height() - border), 0,
                                               kNotificationCorner * s - border, true, true, false, false);
    painter.fillPath(inner, mBackgroundColour);
    mPixmapDirty = false;
}

void cNotificationPopupWidget::paintEvent(QPaintEvent*)
{
    // The size check also redraws the pixmap after a resize, which sets no dirty flag.
    if (mPixmapDirty || mPixmap.size() != size())
        CreatePixmap();
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cNotificationPopupWidget::SetBackgroundColour(QColor colour)
{
    mBackgroundColour = colour;
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cNotificationPopupWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mLookAndFeel.mClickable)
        return;
    // A factor of 200 halves the brightness, so the blue part drops from 92 to 46 while the strip
    // is held.
    SetBackgroundColour(kBackgroundColour.darker(200));
}

void cNotificationPopupWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mLookAndFeel.mClickable)
        return;
    // A release away from the strip reports nothing, but the colour is restored either way. That
    // happens after the signal, so a directly connected slot must not delete the strip;
    // deleteLater() is fine.
    if (cUIUtility::IsNearBounds(this, event))
        emit MouseReleased(mLookAndFeel.mTaskType);
    SetBackgroundColour(kBackgroundColour);
}
