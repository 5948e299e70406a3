#pragma once
// One event log record with every field chosen, for the event log's tests.
#include "KRX/KRXCommon/EventLog/TraceEvent.h"

#include <QDateTime>

inline sTraceEvent MakeTraceEvent(const char* text, SLONG level, SLONG number, const QDateTime& time)
{
    sTraceEvent event;
    event.mTime = time;
    event.SetText(text);
    event.mLevel = level;
    event.mNotificationNumber = number;
    return event;
}
