/*
 * Wraps one cEventLogClient and re-emits its signals with a source tag added. The constructor
 * creates the client under the poll lock and connects its five signals to the Tag slots, each of
 * which emits the matching tagged signal. Requests go the other way, straight through to the
 * client. The wrapper owns the client and deletes it under the same lock.
 */
#include "KRX/TouchScreen/Core/TaggedEventLogClient.h"

#include "KRX/TouchScreen/Core/EventLogClient.h"

#include "QZNet/Core/Syscall.h"

#include <QByteArray>

cTaggedEventLogClient::cTaggedEventLogClient(const char* prefix, eEventLogSources source, const char* displayName,
                                             QObject* parent)
    : QObject(parent), mSource(source), mDisplayName(QString::fromUtf8(displayName))
{
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    // Prefix "A" and display name "B" give "A B Event Log Client". The display name is part of the
    // object's name, so changing it renames the net object too.
    const QByteArray name = QByteArray(prefix) + ' ' + displayName + ' ' + "Event Log Client";
    {
        // Registered and later unregistered from this thread: under the
        // object network's lock, never while a message is being delivered.
        cSyscallPollLocker lock;
        mClient = new cEventLogClient(name.constData());
    }
    // The client speaks on the message thread; these slots run on this
    // object's thread, so the connections are queued there.
    connect(mClient, &cEventLogClient::EventOccurred, this, &cTaggedEventLogClient::TagEventOccurred);
    connect(mClient, &cEventLogClient::RecentEventsOccurred, this, &cTaggedEventLogClient::TagRecentEventsOccurred);
    connect(mClient, &cEventLogClient::HistoricEventsOccurred, this,
            &cTaggedEventLogClient::TagHistoricEventsOccurred);
    connect(mClient, &cEventLogClient::EventLogsCleared, this, &cTaggedEventLogClient::TagEventLogsCleared);
    connect(mClient, &cEventLogClient::EventLogsCopied, this, &cTaggedEventLogClient::TagEventLogsCopied);
}

cTaggedEventLogClient::~cTaggedEventLogClient()
{
    // The client was created without a parent, so it is deleted here by hand. A pointer obtained
    // from GetClient is invalid from then on.
    cSyscallPollLocker lock;
    delete mClient;
}

void cTaggedEventLogClient::LinkToServer(const char* server, bool historic, bool copyControls)
{
    mClient->LinkToServer(server, historic, copyControls);
}

void cTaggedEventLogClient::RemoveAllEvents() { mClient->RemoveAllEvents(); }
void cTaggedEventLogClient::SafeCopyEvents() { mClient->SafeCopyEvents(); }

void cTaggedEventLogClient::TagEventOccurred(sTraceEvent Event)
{
    emit EventOccurredTagged(Event, mSource, mDisplayName);
}

// The list and its end flag are passed on unchanged, even if the list is empty, so a receiver
// still learns that the history is complete.
void cTaggedEventLogClient::TagRecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory)
{
    emit RecentEventsOccurredTagged(EventList, EndOfRecentHistory, mSource, mDisplayName);
}

void cTaggedEventLogClient::TagHistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory)
{
    emit HistoricEventsOccurredTagged(EventList, EndOfHistory, mSource, mDisplayName);
}

// The two notices carry only the source, without the display name.
void cTaggedEventLogClient::TagEventLogsCleared() { emit EventLogsCleared(mSource); }
void cTaggedEventLogClient::TagEventLogsCopied() { emit EventLogsCopied(mSource); }
