// The notification strip: where it sits and slides, the room its text keeps
// for the listen indicator, the endless fade of that indicator, its border
// and its touch.
#include "GraphicsFixture.h"
#include "KRX/KRXQtGUIComponents/NotificationPopupWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>

namespace {

class NotificationPopupTest : public cGraphicsTest
{
protected:
    static void EndAnimation(QPropertyAnimation* animation) { animation->setCurrentTime(animation->duration()); }
    static void Mouse(QWidget* widget, QEvent::Type type, QPoint at)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
};

TEST_F(NotificationPopupTest, SlidesUpFromBelowTheScreenAndBack)
{
    UseGraphicsScale(1.5);
    cNotificationPopupWidget popup(7);
    EXPECT_EQ(popup.geometry(), QRect(603, 1152, 330, 99));
    EXPECT_EQ(popup.GetVisiblePosition(), QPoint(603, 1152 - 99));
    int complete = 0;
    QList<int> hiding;
    QObject::connect(&popup, &cNotificationPopupWidget::TransitionComplete, [&] { ++complete; });
    QObject::connect(&popup, &cNotificationPopupWidget::TransitioningToHidden, [&](int id) { hiding.append(id); });

    popup.StartTransitionToVisible();
    EXPECT_EQ(popup.GetPositionAnimation()->duration(), 250);
    EXPECT_EQ(popup.GetPositionAnimation()->easingCurve().type(), QEasingCurve::OutCubic);
    EndAnimation(popup.GetPositionAnimation());
    EXPECT_EQ(popup.pos(), popup.GetVisiblePosition());
    EXPECT_EQ(complete, 1);

    // Hiding half-way through showing starts from where the strip is.
    popup.move(popup.GetHiddenPosition());
    popup.StartTransitionToVisible();
    popup.GetPositionAnimation()->setCurrentTime(125);
    const QPoint halfway = popup.pos();
    EXPECT_LT(halfway.y(), popup.GetHiddenPosition().y());
    popup.StartTransitionToHidden();
    EXPECT_EQ(hiding, QList<int>{7});
    EXPECT_EQ(popup.GetPositionAnimation()->startValue().toPoint(), halfway);
    EndAnimation(popup.GetPositionAnimation());
    EXPECT_EQ(popup.pos(), popup.GetHiddenPosition());
}

TEST_F(NotificationPopupTest, TextRoomAndIndicatorFollowTheLookAndFeel)
{
    cNotificationPopupWidget popup(1);
    popup.SetText("Listening");
    EXPECT_EQ(popup.GetTextDisplay()->geometry(), QRect(1, 1, 217, 65));
    EXPECT_EQ(popup.GetTextDisplay()->GetText(), "Listening");
    EXPECT_TRUE(popup.GetIcon()->isHidden());

    sNotificationLookAndFeel look;
    look.mTaskType = eNotificationTaskCancelListen;
    look.mColour = QColor(255, 0, 0);
    look.mIconKey = "LISTEN_INDICATOR_ICON";
    look.mAnimateIcon = true;
    popup.SetLookAndFeel(look);
    EXPECT_EQ(popup.GetTextDisplay()->geometry(), QRect(1, 19, 217, 47)) << "room for the indicator above";
    EXPECT_EQ(popup.GetTextDisplay()->GetText(), "Listening");
    EXPECT_FALSE(popup.GetIcon()->isHidden());
    EXPECT_EQ(popup.GetIcon()->geometry(), QRect((220 - 90) / 2, 5, 90, 15));

    // The indicator fades out and in for as long as it is not stopped.
    QPropertyAnimation* fade = popup.GetIconAnimation();
    ASSERT_EQ(fade->state(), QAbstractAnimation::Running);
    EXPECT_EQ(fade->direction(), QAbstractAnimation::Forward);
    for (int round = 0; round < 2; ++round) {
        EndAnimation(fade);
        EXPECT_EQ(fade->direction(), QAbstractAnimation::Backward);
        EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
        fade->setCurrentTime(0);
        EXPECT_EQ(fade->direction(), QAbstractAnimation::Forward);
        EXPECT_EQ(fade->state(), QAbstractAnimation::Running);
    }
    popup.StartTransitionToHidden();
    EXPECT_EQ(fade->state(), QAbstractAnimation::Stopped);

    // The border colour runs along the top and the sides, not the bottom.
    popup.CreatePixmap();
    const QImage image = popup.GetPixmap().toImage();
    EXPECT_EQ(image.pixelColor(110, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 33), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(219, 33), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(110, 33), cNotificationPopupWidget::kBackgroundColour);
    EXPECT_EQ(image.pixelColor(110, 65), cNotificationPopupWidget::kBackgroundColour);
}

TEST_F(NotificationPopupTest, OnlyAClickableStripReportsItsTask)
{
    cNotificationPopupWidget popup(1);
    QList<eNotificationTaskType> released;
    QObject::connect(&popup, &cNotificationPopupWidget::MouseReleased,
                     [&](eNotificationTaskType task) { released.append(task); });
    Mouse(&popup, QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(&popup, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(released.count(), 0) << "not clickable";

    sNotificationLookAndFeel look;
    look.mTaskType = eNotificationTaskCancelListen;
    look.mClickable = true;
    popup.SetLookAndFeel(look);
    Mouse(&popup, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_EQ(popup.GetBackgroundColour(), cNotificationPopupWidget::kBackgroundColour.darker(200));
    Mouse(&popup, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_EQ(released, QList<eNotificationTaskType>{eNotificationTaskCancelListen});
    EXPECT_EQ(popup.GetBackgroundColour(), cNotificationPopupWidget::kBackgroundColour);

    // Released far outside: no report, but the grey comes back.
    Mouse(&popup, QEvent::MouseButtonPress, QPoint(10, 10));
    Mouse(&popup, QEvent::MouseButtonRelease, QPoint(600, 300));
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(popup.GetBackgroundColour(), cNotificationPopupWidget::kBackgroundColour);
}

} // namespace
