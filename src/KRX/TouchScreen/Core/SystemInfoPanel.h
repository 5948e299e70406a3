#pragma once
// The home screen's panel of the system's units: what the event logs report
// for each unit waits here until the user has seen it.
#include "KRX/KRXCommon/EventLog/EventLogSources.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

#include <QList>
#include <QString>
#include <QWidget>

class cSystemInfoPanel : public QWidget
{
    Q_OBJECT
public:
    explicit cSystemInfoPanel(QWidget* parent);

    struct sNotification {
        eEventLogSources mSource;
        QString mText;
        eScreenState mScreenState;
    };

    // An error in the unit's log: the unit shows that an error waits.
    void ErrorReported(eEventLogSources source);
    // A notification in the unit's log, with the screen a tap on it opens.
    void NotificationReported(eEventLogSources source, QString text, eScreenState screenState);

    const QList<eEventLogSources>& GetReportedErrors() const { return mErrors; }
    const QList<sNotification>& GetNotifications() const { return mNotifications; }

private:
    QList<eEventLogSources> mErrors;
    QList<sNotification> mNotifications;
};
