#pragma once
// The two flags behind the notification icon: unread notifications and an
// unread error. Nothing is marked while the home screen, which lists the
// notifications, is on show.
#include <QObject>
#include <QPointer>
#include <QWidget>

class cNotificationWidgetState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool HasNewNotification() const { return mNewNotification; }
    bool HasNewError() const { return mNewError; }
    // The home screen whose visibility stops the marks (none by default).
    void SetHomeScreen(QWidget* homeScreen) { mHomeScreen = homeScreen; }

public slots:
    void NotificationReported();
    // Clears the notification mark only: an unread error stays marked.
    void NotificationsChecked();
    void ErrorReported();

signals:
    void NotificationsUpdated();

private:
    bool HomeScreenShown() const { return mHomeScreen && mHomeScreen->isVisible(); }

    bool mNewNotification = false;
    bool mNewError = false;
    QPointer<QWidget> mHomeScreen;
};
