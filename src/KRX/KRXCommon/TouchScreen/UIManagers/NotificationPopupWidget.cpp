/*
 * Draws one notice and fades it by animating the opacity effect set on the widget. The show and
 * hide slots record the direction in mHiding and start the one shared animation; its end hides the
 * widget if the last request was to hide, then reports completion. The text and look only change
 * what the next paint draws.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupWidget.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <atomic>

namespace NotificationPopupWidgetLocal {
// Shared by every popup and read when a fade begins, so a change leaves running fades alone.
std::atomic<int> gTransitionMsec{250};
// The popup's place on the 1024 x 768 design: centred under the top bar.
constexpr int kX = 312, kY = 64, kWidth = 400, kHeight = 48, kIconSize = 32, kMargin = 8;
} // namespace NotificationPopupWidgetLocal

using namespace NotificationPopupWidgetLocal;

cNotificationPopupWidget::cNotificationPopupWidget(int popupId, QWidget* parent)
    : QWidget(parent), mPopupID(popupId), mOpacity(new QGraphicsOpacityEffect(this)),
      mFade(new QPropertyAnimation(mOpacity, "opacity", this))
{
    const double factor = cScreenScaling::GetScalingFactor();
    // 312 + 400 + 312 fills the 1024 width; at a factor of 1.5 the popup sits at 468, 96 and
    // measures 600 x 72.
    setGeometry(int(kX * factor), int(kY * factor), int(kWidth * factor), int(kHeight * factor));
    mOpacity->setOpacity(0.0);
    setGraphicsEffect(mOpacity);
    hide();
    // A fade cut short by stop() does not emit finished, so a reversed fade reports completion
    // once, for its final direction.
    connect(mFade, &QPropertyAnimation::finished, this, [this] {
        if (mHiding)
            hide();
        emit TransitionComplete();
    });
}

void cNotificationPopupWidget::SetTransitionDuration(int msec) { gTransitionMsec.store(msec); }

void cNotificationPopupWidget::SetText(QString text)
{
    mText = std::move(text);
    update();
}

void cNotificationPopupWidget::SetLookAndFeel(sNotificationLookAndFeel lookAndFeel)
{
    mLookAndFeel = std::move(lookAndFeel);
    update();
}

void cNotificationPopupWidget::StartTransitionToVisible()
{
    mHiding = false;
    show();
    raise();
    Fade(1.0);
}

void cNotificationPopupWidget::StartTransitionToHidden()
{
    mHiding = true;
    emit TransitioningToHidden(mPopupID);
    Fade(0.0);
}

void cNotificationPopupWidget::Fade(qreal to)
{
    mFade->stop();
    mFade->setDuration(gTransitionMsec.load());
    // Starts from the present opacity so that a reversal does not jump: a hide asked for at 0.4
    // runs from 0.4 to 0, over the full duration.
    mFade->setStartValue(mOpacity->opacity());
    mFade->setEndValue(to);
    mFade->start();
}

void cNotificationPopupWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 32, 32, 230));
    painter.drawRoundedRect(rect(), 6, 6);
    const double factor = cScreenScaling::GetScalingFactor();
    const int margin = int(kMargin * factor);
    QRect textArea = rect().adjusted(margin, 0, -margin, 0);
    if (mLookAndFeel.mColour.alpha() > 0) {
        painter.setBrush(mLookAndFeel.mColour);
        painter.drawRoundedRect(QRect(0, 0, margin / 2 + 2, height()), 2, 2);
    }
    // At a factor of 1 the icon covers x 8 to 39 and starts at y 8, and the text then begins at 39
    // + 8 = 47.
    if (!mLookAndFeel.mIcon.isEmpty()) {
        const int size = int(kIconSize * factor);
        const QRect icon(margin, (height() - size) / 2, size, size);
        painter.drawPixmap(icon, cGraphicsFactory::Instance()->GetIcon(icon.size(), mLookAndFeel.mIcon));
        textArea.setLeft(icon.right() + margin);
    }
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, mText);
}

void cNotificationPopupWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget that took the press also gets the release, even outside its bounds, so sliding
    // off the popup cancels the touch.
    if (mLookAndFeel.mTouchSensitive && rect().contains(event->pos()))
        emit MouseReleased(mLookAndFeel.mTask);
    QWidget::mouseReleaseEvent(event);
}
