#pragma once
// An event-log client of one source: its events and notices, re-emitted with
// the source's tag and display name so that merged logs tell them apart.
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "KRX/KRXCommon/EventLog/EventLogSources.h"

#include <QObject>
#include <QString>

class cEventLogClient;

class cTaggedEventLogClient : public QObject
{
    Q_OBJECT
public:
    // The client's net object is named "<prefix> <display name> Event Log Client".
    cTaggedEventLogClient(const char* prefix, eEventLogSources source, const char* displayName,
                          QObject* parent = nullptr);
    ~cTaggedEventLogClient() override;

    void LinkToServer(const char* server, bool historic, bool copyControls);
    eEventLogSources GetSource() const { return mSource; }
    QString GetDisplayName() const { return mDisplayName; }
    cEventLogClient* GetClient() const { return mClient; }

signals:
    void EventOccurredTagged(sTraceEvent Event, eEventLogSources Source, QString DisplayName);
    void RecentEventsOccurredTagged(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                                    QString DisplayName);
    void HistoricEventsOccurredTagged(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                                      QString DisplayName);
    void EventLogsCleared(eEventLogSources Source);
    void EventLogsCopied(eEventLogSources Source);

public slots:
    void RemoveAllEvents();
    void SafeCopyEvents();
    void TagEventOccurred(sTraceEvent Event);
    void TagRecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory);
    void TagHistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory);
    void TagEventLogsCleared();
    void TagEventLogsCopied();

private:
    cEventLogClient* mClient;
    eEventLogSources mSource;
    QString mDisplayName;
};
