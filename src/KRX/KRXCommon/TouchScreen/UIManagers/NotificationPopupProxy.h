#pragma once
// How any part of the interface asks for a notice without knowing which
// screen shows it: every screen's popup manager connects to these signals.
// They may be emitted from the dispatch thread; the managers receive them
// queued on the GUI thread then.
#include "KRX/KRXQtGUIComponents/NotificationLookAndFeel.h"

#include <QObject>

class cNotificationPopupProxy : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A notice shown for a time; a positive id is shown once until it starts hiding.
    void NewTimedPopup(const QString& Text, int TimeMsec = 2000, int SingleInstancePopupID = 0);
    void ShowMessageSignal(QString Message, sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    void HideMessageSignal(bool ClearCache = false);
};
