#pragma once
// The small popup that shows one notice: its text, a coloured panel with an
// indicator icon, and a fade in and out. It reports when a fade ends, when it
// starts hiding (with its id) and, when its look asks for it, a touch released
// inside it.
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

class cNotificationPopupWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cNotificationPopupWidget(int popupId, QWidget* parent = nullptr);

    int GetPopupID() const { return mPopupID; }
    QString GetText() const { return mText; }
    const sNotificationLookAndFeel& GetLookAndFeel() const { return mLookAndFeel; }
    // The length of every fade begun from now on, in milliseconds.
    static void SetTransitionDuration(int msec);

public slots:
    void SetText(QString text);
    void SetLookAndFeel(sNotificationLookAndFeel lookAndFeel);
    void StartTransitionToVisible();
    void StartTransitionToHidden();

signals:
    void TransitionComplete();
    void TransitioningToHidden(int popupId);
    void MouseReleased(eNotificationTaskType task);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Fade(qreal to);

    int mPopupID;
    QString mText;
    sNotificationLookAndFeel mLookAndFeel;
    QGraphicsOpacityEffect* mOpacity;
    QPropertyAnimation* mFade;
    bool mHiding = false;
};
