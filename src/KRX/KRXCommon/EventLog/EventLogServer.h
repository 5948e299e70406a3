#pragma once
// Puts the event log on the object network as "Event Log Server": linked
// clients receive every new event and the clear and copy notices, can ask for
// the recent and historic lists (sent in the log's line form, cut at whole
// lines into messages of at most 39,996 bytes of text) and can ask to clear or
// copy the logs.
#include "KRX/KRXCommon/EventLog/TraceEvent.h"
#include "QZNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>
#include <QQueue>

#include <map>
#include <tuple>

class cBaseEventLogger;

class cEventLogServer : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kNewEvent = 0x1000;
    static constexpr UWORD kRecentList = 0x1001;
    static constexpr UWORD kHistoricList = 0x1002;
    static constexpr UWORD kLogsCleared = 0x1003;
    static constexpr UWORD kRequestLists = 0x1004;
    static constexpr UWORD kRemoveAllLogs = 0x1005;
    static constexpr UWORD kCopyLogs = 0x1006;
    static constexpr UWORD kLogsCopied = 0x1007;
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr int kMaxListText = 39996;

    // Serves the published logger unless another one is given.
    explicit cEventLogServer(const char* name = "Event Log Server", cBaseEventLogger* logger = nullptr);
    ~cEventLogServer() override;

    // Queues the eight links between this server and a client object.
    void LinkToClient(const char* clientName);

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

public slots:
    void ProcessEventQueue();
    void NewEvents(const sTraceEvent& event);
    void LogsCleared();
    void LogsCopied();
    // Sends a list to one requester, cut into messages at whole lines.
    void SendEventList(const tTraceEventList& events, UWORD connectionId, UWORD handle, UWORD method);

signals:
    void Ticked();

private slots:
    void RecentListArrived(const tTraceEventList& events, UWORD connectionId, UWORD handle, UWORD method);
    void HistoricListArrived(const tTraceEventList& events, UWORD connectionId, UWORD handle, UWORD method);

private:
    enum eListKind { eRecent = 0, eHistoric = 1 };
    typedef std::tuple<int, UWORD, UWORD, UWORD> tRequestKey;

    void SendEventHistory(UWORD connectionId, UWORD handle, UWORD method);
    // True (and one request fewer) when a request of this kind is waiting for this address.
    bool TakePendingRequest(eListKind kind, UWORD connectionId, UWORD handle, UWORD method);
    void SendListMessage(const QByteArray& text, UWORD count, bool last, UWORD connectionId, UWORD handle,
                         UWORD method);
    void InformNotice(UWORD method);

    cBaseEventLogger* mLogger;
    QQueue<sTraceEvent> mPendingEvents;
    cQZNetMessage mNewEventMessage;
    // Requests waiting for the logger's answer, counted per kind and address,
    // so that each request gets exactly one list and overlapping requests do
    // not take each other's answers.
    QMutex mRequestLock;
    std::map<tRequestKey, int> mPendingRequests;
};
