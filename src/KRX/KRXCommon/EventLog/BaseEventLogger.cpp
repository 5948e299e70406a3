/*
 * Takes reports and requests on the caller's thread and passes them by queued signals to slots on
 * the logger's own thread, which alone touch the event list. The list holds earlier events first
 * and this run's at the end, and mRecentCount tells where the two parts meet. List requests are
 * answered by signals that carry the requester's three values back. The factory, the published
 * logger and the clock are process-wide atomic pointers, so they can be read and replaced from
 * different threads.
 */
#include "KRX/KRXCommon/EventLog/BaseEventLogger.h"

#include "KRX/KRXCommon/Diagnostics/DateTimeInterface.h"
#include "KRX/KRXCommon/EventLog/FileEventLogger.h"
#include "KRX/KRXCommon/FileLocations.h"

#include <QDir>

namespace {

cBaseEventLogger* DefaultEventLogger()
{
    return new cFileEventLogger(QDir(cFileLocations::EventLogDirectory()), cFileLocations::EventLogFileName(),
                                QDir(cFileLocations::EventExportDirectory()));
}

std::atomic<tEventLoggerFactory> gEventLoggerFactory{&DefaultEventLogger};
// Holds a pointer without owning it: replacing or clearing it deletes nothing.
std::atomic<cBaseEventLogger*> gBaseInstance{nullptr};
std::atomic<cDateTimeInterface*> gEventClock{nullptr};

} // namespace

cBaseEventLogger* cBaseEventLogger::CreateEventLogger()
{
    tEventLoggerFactory factory = gEventLoggerFactory.load();
    cBaseEventLogger* logger = factory ? factory() : nullptr;
    // A factory that returns null also falls back to the file logger, so callers need no null
    // check.
    return logger ? logger : DefaultEventLogger();
}

void cBaseEventLogger::SetEventLoggerFactory(tEventLoggerFactory factory)
{
    gEventLoggerFactory.store(factory ? factory : &DefaultEventLogger);
}

QObject* cBaseEventLogger::BaseEventLoggerInstance() { return gBaseInstance.load(); }
cBaseEventLogger* cBaseEventLogger::BaseInstance() { return gBaseInstance.load(); }
void cBaseEventLogger::SetBaseInstance(cBaseEventLogger* logger) { gBaseInstance.store(logger); }
void cBaseEventLogger::SetClock(cDateTimeInterface* clock) { gEventClock.store(clock); }
cDateTimeInterface* cBaseEventLogger::Clock() { return gEventClock.load(); }

cBaseEventLogger::cBaseEventLogger()
{
    // Comes before the connections: queued delivery copies the arguments, and Qt needs their types
    // registered for that.
    RegisterEventLogMetaTypes();
    // Whatever thread calls, the work runs on the logger thread, in the order
    // the calls were made.
    connect(this, &cBaseEventLogger::AddEventSignal, this, &cBaseEventLogger::AddEventSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::PermanentlyRemoveAllLogsSignal, this,
            &cBaseEventLogger::PermanentlyRemoveAllLogsSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::CopyEventLogsSignal, this, &cBaseEventLogger::CopyEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestRecentEventListSignal, this,
            &cBaseEventLogger::RequestRecentEventListSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestHistoricEventListSignal, this,
            &cBaseEventLogger::RequestHistoricEventListSlot, Qt::QueuedConnection);
}

cBaseEventLogger::~cBaseEventLogger()
{
    // compare_exchange_strong overwrites its first argument on failure, hence the copy of this.
    // The published pointer is cleared only if it still names this logger, so a successor already
    // published stays.
    cBaseEventLogger* self = this;
    gBaseInstance.compare_exchange_strong(self, nullptr);
}

void cBaseEventLogger::InitOnThread()
{
    // A Qt timer has to be started on the thread its object lives in, so this cannot be done in
    // the constructor.
    mTimerId = startTimer(1000, Qt::CoarseTimer);
}

void cBaseEventLogger::Report(const char* text, SLONG level, SLONG number)
{
    sTraceEvent event;
    cDateTimeInterface* clock = gEventClock.load();
    // The time is taken on the reporting thread, so a busy logger thread does not make events look
    // later than they were.
    event.mTime = clock ? clock->GetDateTime().toLocalTime() : QDateTime::currentDateTime();
    event.SetText(text);
    event.mLevel = level;
    event.mNotificationNumber = number;
    emit AddEventSignal(event);
    if (level == EventLogger::eError) {
        // Set directly rather than in AddEventSlot, so HasLoggedErrorEvent is already true for the
        // caller when the report returns, even though the record is still queued.
        mErrorLogged.store(true, std::memory_order_release);
        emit ErrorEventOccurred(event);
    } else {
        emit EventOccurred(event);
    }
}

// Plain events and errors carry -1 in place of a notification number.
void cBaseEventLogger::EventLoggerReportEvent(const char* text) { Report(text, EventLogger::eEvent, -1); }

void cBaseEventLogger::EventLoggerReportNotification(const char* text, int number)
{
    Report(text, EventLogger::eNotification, number);
}

void cBaseEventLogger::EventLoggerReportErrorEvent(const char* text) { Report(text, EventLogger::eError, -1); }

void cBaseEventLogger::RequestRecentEventList(UWORD connectionId, UWORD handle, UWORD method)
{
    emit RequestRecentEventListSignal(connectionId, handle, method);
}

void cBaseEventLogger::RequestHistoricEventList(UWORD connectionId, UWORD handle, UWORD method)
{
    emit RequestHistoricEventListSignal(connectionId, handle, method);
}

bool cBaseEventLogger::HasLoggedErrorEvent() { return mErrorLogged.load(std::memory_order_acquire); }

void cBaseEventLogger::PermanentlyRemoveAllLogs() { emit PermanentlyRemoveAllLogsSignal(); }

void cBaseEventLogger::CopyEventLogs() { emit CopyEventLogsSignal(); }

void cBaseEventLogger::AddEventSlot(const sTraceEvent& event)
{
    mEvents.append(event);
    ++mRecentCount;
    mUnflushed = true;
}

void cBaseEventLogger::RequestRecentEventListSlot(UWORD connectionId, UWORD handle, UWORD method)
{
    const int size = mEvents.size();
    // The count is limited to the list size because clearing the logs empties mEvents but leaves
    // mRecentCount. After 5 events, a clear and 1 more, the count is 6 and the size 1, so 1 event
    // is recent.
    const int recent = static_cast<int>(qMin<UINT>(mRecentCount, static_cast<UINT>(size)));
    emit RecentEventList(mEvents.mid(size - recent), connectionId, handle, method);
}

void cBaseEventLogger::RequestHistoricEventListSlot(UWORD connectionId, UWORD handle, UWORD method)
{
    const int size = mEvents.size();
    const int recent = static_cast<int>(qMin<UINT>(mRecentCount, static_cast<UINT>(size)));
    // The complement of the recent list: with 10 events of which 3 are recent, this sends the
    // first 7 and the recent request the last 3.
    emit HistoricEventList(mEvents.mid(0, size - recent), connectionId, handle, method);
}

// Being queued, it runs after the reports the same thread made earlier, so those are removed too.
void cBaseEventLogger::PermanentlyRemoveAllLogsSlot()
{
    mEvents.clear();
    mUnflushed = false;
    mErrorLogged.store(false, std::memory_order_release);
    emit EventLogsCleared();
}

// Virtual, and the constructor's connection goes through a pointer to member, so an override in a
// derived logger is the one called.
void cBaseEventLogger::CopyEventLogsSlot() {}
