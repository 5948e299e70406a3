#pragma once
// One unit's event log as it arrives from that unit's "Event Log Server": a
// net object linked to the server by name that turns single events and
// chunks of the recent or full history into sTraceEvent records and emits
// them, and sends the server the requests to remove or copy its events.
// Signals are emitted on the message thread.
//
// The recent history is the logger's list as it stood when the server asked
// for it, while new events reach the client as they are pushed: an event
// logged around the link comes both ways, the live copy before or after the
// list. Each such event is passed on once: the copy that comes second is
// dropped, matched one for one on every field of the event.
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "QZNet/Core/NetObject.h"

#include <QByteArray>
#include <QList>
#include <QObject>

class cEventLogClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kNumberOfParameters = 8;
    enum eMethod : UWORD {
        M_NEW_EVENT = 0x1000,
        M_RECENT_LIST = 0x1001,
        M_HISTORIC_LIST = 0x1002,
        M_LOGS_CLEARED = 0x1003,
        M_REQUEST_LISTS = 0x1004,
        M_REMOVE_ALL = 0x1005,
        M_COPY_LOGS = 0x1006,
        M_LOGS_COPIED = 0x1007,
    };
    // Flag, count and the terminated text of a history chunk.
    static constexpr UWORD kChunkHeaderLength = 3;
    // Events remembered on each side for the matching: the overlap is the
    // few events logged while the link is made, so this bounds the memory
    // of a list that never comes or whose live copies were pushed earlier.
    static constexpr int kMaxRememberedEvents = 1000;

    explicit cEventLogClient(const char* name);
    ~cEventLogClient() override;

    // Queues the links with the server: recent history and new events, the
    // cleared notice and the remove request, then on request the full
    // history and the copy controls.
    void LinkToServer(const char* server, bool historic, bool copyControls);
    void LinkHistoric(const char* server);
    void LinkCopyControls(const char* server);

    // GUI thread: sent to every linked server under the object network's lock.
    void RemoveAllEvents();
    void SafeCopyEvents();

    void EntrypointMessage(cQZNetMessage& message) override;

    // Reads the events of a chunk's text, at most `count` of them; lines that
    // are no event are logged and left out.
    static tTraceEventList ReadEvents(const char* text, int length, int count, const char* who);

signals:
    void EventOccurred(sTraceEvent Event);
    void RecentEventsOccurred(QList<sTraceEvent> EventList, bool EndOfRecentHistory);
    void HistoricEventsOccurred(QList<sTraceEvent> EventList, bool EndOfHistory);
    void EventLogsCleared();
    void EventLogsCopied();

private:
    void ReadChunk(const cQZNetMessage& message, bool historic);
    void InformRequest(UWORD method);
    // The events of a recent chunk not already passed on live.
    tTraceEventList TakeNewRecentEvents(const tTraceEventList& events);
    // False for the live copy of an event the recent history passed on.
    bool TakeNewLiveEvent(const sTraceEvent& event);

    bool mEndOfHistoryReceived = false;
    bool mEndOfRecentHistoryReceived = false;
    // Live events passed on before the recent history ended, first first.
    QList<QByteArray> mLiveBeforeRecentEnd;
    // Recent events whose live copy may still come, newest last.
    QList<QByteArray> mRecentAwaitingLive;
};
