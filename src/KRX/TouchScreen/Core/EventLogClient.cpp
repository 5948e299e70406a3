#include "KRX/TouchScreen/Core/EventLogClient.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

cEventLogClient::cEventLogClient(const char* name) : QObject(nullptr), cNetObject(name, kNumberOfParameters, false, false)
{
    RegisterEventLogMetaTypes();
}

cEventLogClient::~cEventLogClient()
{
    Unregister();
}

void cEventLogClient::LinkToServer(const char* server, bool historic, bool copyControls)
{
    const char* me = GetObjectName();
    CreateAssignmentsUtility(server, M_RECENT_LIST, me, M_RECENT_LIST, true, 0, 1);
    CreateAssignmentsUtility(server, M_NEW_EVENT, me, M_NEW_EVENT, true, 0, 0);
    CreateAssignmentsUtility(server, M_LOGS_CLEARED, me, M_LOGS_CLEARED, false, 0, 0);
    CreateAssignmentsUtility(me, M_REMOVE_ALL, server, M_REMOVE_ALL, false, 0, 0);
    if (historic)
        LinkHistoric(server);
    if (copyControls)
        LinkCopyControls(server);
}

void cEventLogClient::LinkHistoric(const char* server)
{
    CreateAssignmentsUtility(server, M_HISTORIC_LIST, GetObjectName(), M_HISTORIC_LIST, true, 0, 1);
}

void cEventLogClient::LinkCopyControls(const char* server)
{
    CreateAssignmentsUtility(server, M_LOGS_COPIED, GetObjectName(), M_LOGS_COPIED, false, 0, 0);
    CreateAssignmentsUtility(GetObjectName(), M_COPY_LOGS, server, M_COPY_LOGS, false, 0, 0);
}

void cEventLogClient::InformRequest(UWORD method)
{
    cSyscallPollLocker lock;
    InformBytes(method, nullptr, 0);
}

void cEventLogClient::RemoveAllEvents() { InformRequest(M_REMOVE_ALL); }
void cEventLogClient::SafeCopyEvents() { InformRequest(M_COPY_LOGS); }

tTraceEventList cEventLogClient::ReadEvents(const char* text, int length, int count, const char* who)
{
    tTraceEventList events;
    events.reserve(count);
    const char* line = text;
    const char* end = text + length;
    while (line < end && events.size() < count) {
        const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', size_t(end - line)));
        if (!lineEnd)
            lineEnd = end;
        sTraceEvent event;
        if (ParseTraceEventLine(QString::fromUtf8(line, int(lineEnd - line)), event))
            events.append(event);
        else
            QZ_ERROR("%s: event log line %d is no event: left out", who, int(events.size()) + 1);
        line = lineEnd + 1;
    }
    if (events.size() < count)
        QZ_ERROR("%s: event log chunk names %d events but holds %d", who, count, int(events.size()));
    return events;
}

void cEventLogClient::ReadChunk(const cQZNetMessage& message, bool historic)
{
    bool& ended = historic ? mEndOfHistoryReceived : mEndOfRecentHistoryReceived;
    if (ended)
        return;
    if (!message.RequireLength(kChunkHeaderLength + 1, GetObjectName()))
        return;
    if (!message.HasStringAt(kChunkHeaderLength)) {
        QZ_ERROR("%s: history chunk holds no terminated text", GetObjectName());
        return;
    }
    ended = message.GetDataBufferUBYTE(0) != 0;
    const int count = message.GetDataBufferUWORD(1);
    const char* text = message.GetDataBufferString(kChunkHeaderLength);
    const tTraceEventList events = ReadEvents(text, int(std::strlen(text)), count, GetObjectName());
    if (historic)
        emit HistoricEventsOccurred(events, ended);
    else
        emit RecentEventsOccurred(events, ended);
}

void cEventLogClient::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_NEW_EVENT: {
        if (!message.HasStringAt(0)) {
            QZ_ERROR("%s: new event holds no terminated text", GetObjectName());
            return;
        }
        const char* text = message.GetDataBufferString(0);
        const tTraceEventList events = ReadEvents(text, int(std::strlen(text)), 1, GetObjectName());
        if (!events.isEmpty())
            emit EventOccurred(events.first());
        return;
    }
    case M_RECENT_LIST: ReadChunk(message, false); return;
    case M_HISTORIC_LIST: ReadChunk(message, true); return;
    case M_LOGS_CLEARED: emit EventLogsCleared(); return;
    case M_LOGS_COPIED: emit EventLogsCopied(); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}
