#pragma once
// The process-wide event logger: runs on a thread of its own and keeps the
// events of this run (recent) and of earlier runs (historic) in one list.
// Reporting may come from any thread and never waits: it fills a record and
// hands it to the logger thread through a queued signal.
#include "Common/Qt/EventLogger.h"
#include "Common/Qt/QZTypes.h"
#include "Common/Qt/ThreadController.h"
#include "KRX/KRXCommon/EventLog/TraceEvent.h"

#include <atomic>

class cBaseEventLogger;
class cDateTimeInterface;
typedef cBaseEventLogger* (*tEventLoggerFactory)();

class cBaseEventLogger : public cThreadWorker, public cEventLogger
{
    Q_OBJECT
public:
    cBaseEventLogger();
    ~cBaseEventLogger() override;

    // The logger the system uses; the application decides which (by default
    // the file logger in the folders of cFileLocations). Never fails.
    static cBaseEventLogger* CreateEventLogger();
    // Replaces the factory behind CreateEventLogger; nullptr restores the default.
    static void SetEventLoggerFactory(tEventLoggerFactory factory);
    // The published logger as a QObject, for connecting to its signals; none
    // before a controller has started one.
    static QObject* BaseEventLoggerInstance();
    static cBaseEventLogger* BaseInstance();
    static void SetBaseInstance(cBaseEventLogger* logger);
    // The clock whose time the events carry (the mix rack's, once known);
    // none for the local clock. Whoever sets it withdraws it before it goes.
    static void SetClock(cDateTimeInterface* clock);
    static cDateTimeInterface* Clock();

    void InitOnThread() override;

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text, int number) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    // The answer comes later as the signal of the same name, with the three
    // values carried back unchanged so the requester can route it.
    virtual void RequestRecentEventList(UWORD connectionId, UWORD handle, UWORD method);
    virtual void RequestHistoricEventList(UWORD connectionId, UWORD handle, UWORD method);
    bool HasLoggedErrorEvent() override;
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;

    bool IsInitialised() const { return mInitialised.load(std::memory_order_acquire); }

public slots:
    virtual void PermanentlyRemoveAllLogsSlot();
    virtual void CopyEventLogsSlot();
    void AddEventSlot(const sTraceEvent& event);
    void RequestRecentEventListSlot(UWORD connectionId, UWORD handle, UWORD method);
    void RequestHistoricEventListSlot(UWORD connectionId, UWORD handle, UWORD method);

signals:
    void EventOccurred(const sTraceEvent& event);
    void ErrorEventOccurred(const sTraceEvent& event);
    void EventLogsCleared();
    void EventLogsCopied();
    void RecentEventList(const tTraceEventList& events, UWORD connectionId, UWORD handle, UWORD method);
    void HistoricEventList(const tTraceEventList& events, UWORD connectionId, UWORD handle, UWORD method);
    void AddEventSignal(const sTraceEvent& event);
    void PermanentlyRemoveAllLogsSignal();
    void CopyEventLogsSignal();
    void RequestRecentEventListSignal(UWORD connectionId, UWORD handle, UWORD method);
    void RequestHistoricEventListSignal(UWORD connectionId, UWORD handle, UWORD method);

protected:
    void Report(const char* text, SLONG level, SLONG number);
    void SetInitialised() { mInitialised.store(true, std::memory_order_release); }

    // Touched on the logger thread only.
    tTraceEventList mEvents;
    UINT mRecentCount = 0;
    bool mUnflushed = false;
    int mTimerId = 0;

private:
    std::atomic<bool> mErrorLogged{false};
    std::atomic<bool> mInitialised{false};
};
