#pragma once
// An event logger that keeps nothing, standing in for the event log's thread
// in benchmarks whose objects log events.
#include "Common/Qt/EventLogger.h"

class cBenchNullEventLogger : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char*) override {}
    void EventLoggerReportNotification(const char*, int) override {}
    void EventLoggerReportErrorEvent(const char*) override {}
    bool HasLoggedErrorEvent() override { return false; }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
};
