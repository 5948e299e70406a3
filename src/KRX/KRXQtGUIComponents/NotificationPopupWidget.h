#pragma once
// The small notification strip that slides up from the bottom edge of a
// touch screen, with an optional indicator icon above its text that can fade
// out and in endlessly. The notification manager makes one per message, puts
// it on the screen's global layer and starts its transitions.
#include "KRX/KRXQtGUIComponents/NotificationLookAndFeel.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class cImageWidget;
class cTextDisplay;

class cNotificationPopupWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPositionAnimationMs = 250;
    static constexpr int kIconAnimationMs = 750;
    static const QColor kBackgroundColour;

    explicit cNotificationPopupWidget(int popupId, QWidget* parent = nullptr);
    // The length of every slide begun from now on, in milliseconds; tests
    // make it long so that no slide ends by itself.
    static void SetPositionAnimationDuration(int msec);

    void SetLookAndFeel(sNotificationLookAndFeel lookAndFeel);
    void SetIndicatorIcon(QPixmap& icon, bool animate);
    void StopIconAnimation();
    void CreatePixmap();

    int GetPopupId() const { return mPopupId; }
    QPoint GetVisiblePosition() const { return mVisiblePosition; }
    QPoint GetHiddenPosition() const { return mHiddenPosition; }
    const sNotificationLookAndFeel& GetLookAndFeel() const { return mLookAndFeel; }
    cTextDisplay* GetTextDisplay() const { return mText; }
    cImageWidget* GetIcon() const { return mIcon; }
    QPropertyAnimation* GetPositionAnimation() const { return mPositionAnimation; }
    QPropertyAnimation* GetIconAnimation() const { return mIconAnimation; }
    QColor GetBackgroundColour() const { return mBackgroundColour; }
    const QPixmap& GetPixmap() const { return mPixmap; }

signals:
    void TransitionComplete();
    void TransitioningToHidden(int PopupId);
    void MouseReleased(eNotificationTaskType Task);

public slots:
    void SetText(QString Message);
    void StartTransitionToVisible();
    void StartTransitionToHidden();
    void ChangeIconAnimationDirection();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AnimateTo(QPoint position);
    void SetBackgroundColour(QColor colour);

    int mPopupId;
    QPropertyAnimation* mPositionAnimation;
    QPropertyAnimation* mIconAnimation;
    QGraphicsOpacityEffect* mIconOpacityEffect;
    cTextDisplay* mText;
    QPoint mVisiblePosition;
    QPoint mHiddenPosition;
    sNotificationLookAndFeel mLookAndFeel;
    cImageWidget* mIcon;
    QColor mBackgroundColour;
    QPixmap mPixmap;
    bool mPixmapDirty = true;
};
