#include "KRX/TouchScreen/Core/SystemInfoPanel.h"

cSystemInfoPanel::cSystemInfoPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("cSystemInfoPanel");
}

void cSystemInfoPanel::ErrorReported(eEventLogSources source) { mErrors.append(source); }

void cSystemInfoPanel::NotificationReported(eEventLogSources source, QString text, eScreenState screenState)
{
    mNotifications.append({source, text, screenState});
}
