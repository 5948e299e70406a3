/*
 * Sets and clears the two marks. The update signal goes out even when a mark already had that
 * value, so listeners must accept repeats.
 */
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationWidgetState.h"

void cNotificationWidgetState::NotificationReported()
{
    if (HomeScreenShown())
        return;
    mNewNotification = true;
    emit NotificationsUpdated();
}

void cNotificationWidgetState::NotificationsChecked()
{
    mNewNotification = false;
    emit NotificationsUpdated();
}

void cNotificationWidgetState::ErrorReported()
{
    if (HomeScreenShown())
        return;
    mNewError = true;
    emit NotificationsUpdated();
}
