#pragma once
// The reporting side of the process-wide event log. The concrete logger runs
// on a thread of its own and lives in a higher layer; everything below reaches
// it only through this interface.

class cEventLogger
{
public:
    virtual void EventLoggerReportEvent(const char* text) = 0;
    virtual void EventLoggerReportNotification(const char* text, int number) = 0;
    virtual void EventLoggerReportErrorEvent(const char* text) = 0;
    virtual bool HasLoggedErrorEvent() = 0;
    virtual void PermanentlyRemoveAllLogs() = 0;
    virtual void CopyEventLogs() = 0;
    virtual ~cEventLogger();

    // The process-wide logger; none (and a line on the debug output) before one exists.
    static cEventLogger* Instance();

    // Publishes (or with nullptr withdraws) the process-wide logger.
    static void SetInstance(cEventLogger* logger);
};
