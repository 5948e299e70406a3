/*
 * Offers the event logger to network clients: it sends them the recent and historic lists, new
 * events and notices, and passes their remove and copy requests to the logger. A list request is
 * noted in mPendingRequests and handed on; the logger's answer comes back as a signal and is cut
 * into messages for the client that asked. New events take another path, waiting in mPendingEvents
 * until a tick sends them to the linked objects. Notices that the logs were cleared or copied go
 * out at once.
 */
#include "KRX/KRXCommon/EventLog/EventLogServer.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/EventLog/BaseEventLogger.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <cstring>

// A null logger means the published one, so a controller should have started it first. With
// neither, nothing is connected, and list, remove and copy requests are ignored.
cEventLogServer::cEventLogServer(const char* name, cBaseEventLogger* logger)
    : QObject(nullptr), cNetObject(name, kNumberOfParameters, true, false),
      mLogger(logger ? logger : cBaseEventLogger::BaseInstance())
{
    // The queued connections below copy events and lists between threads, which needs their types
    // registered.
    RegisterEventLogMetaTypes();
    // Ticked only while new events wait: a tick with nothing to send would
    // still wake this object's thread for nothing, fifty times a second.
    TickOnlyWhenMarked();
    // ActionTick does nothing but emit Ticked. The queued connection moves the work to this
    // object's thread, where NewEvents also runs, so mPendingEvents needs no lock.
    connect(this, &cEventLogServer::Ticked, this, &cEventLogServer::ProcessEventQueue, Qt::QueuedConnection);
    if (!mLogger) {
        QZ_ERROR("Event Log Server created without an event logger");
        return;
    }
    connect(mLogger, &cBaseEventLogger::EventOccurred, this, &cEventLogServer::NewEvents, Qt::QueuedConnection);
    connect(mLogger, &cBaseEventLogger::ErrorEventOccurred, this, &cEventLogServer::NewEvents,
            Qt::QueuedConnection);
    connect(mLogger, &cBaseEventLogger::EventLogsCleared, this, &cEventLogServer::LogsCleared,
            Qt::QueuedConnection);
    connect(mLogger, &cBaseEventLogger::EventLogsCopied, this, &cEventLogServer::LogsCopied, Qt::QueuedConnection);
    connect(mLogger, &cBaseEventLogger::RecentEventList, this, &cEventLogServer::RecentListArrived,
            Qt::QueuedConnection);
    connect(mLogger, &cBaseEventLogger::HistoricEventList, this, &cEventLogServer::HistoricListArrived,
            Qt::QueuedConnection);
}

cEventLogServer::~cEventLogServer()
{
    // Done here while this class's members and overrides still exist; by the time the base
    // destructors run they are gone.
    Unregister();
}

// Pairs each parameter with the same number on the client. For the lists this matters, because
// SendEventHistory tells from the client's number which list to send. The copy request is the one
// link that names the client first.
void cEventLogServer::LinkToClient(const char* clientName)
{
    const char* server = GetObjectName();
    CreateAssignmentsUtility(server, kHistoricList, clientName, kHistoricList, false, 0, 1);
    CreateAssignmentsUtility(server, kRecentList, clientName, kRecentList, false, 0, 1);
    CreateAssignmentsUtility(server, kNewEvent, clientName, kNewEvent, false, 0, 0);
    CreateAssignmentsUtility(server, kRequestLists, clientName, kRequestLists, true, 0, 0);
    CreateAssignmentsUtility(server, kLogsCleared, clientName, kLogsCleared, false, 0, 0);
    CreateAssignmentsUtility(server, kRemoveAllLogs, clientName, kRemoveAllLogs, true, 0, 0);
    CreateAssignmentsUtility(server, kLogsCopied, clientName, kLogsCopied, false, 0, 0);
    CreateAssignmentsUtility(clientName, kCopyLogs, server, kCopyLogs, false, 0, 0);
}

void cEventLogServer::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case kRequestLists:
        // The reply goes to the sender of the request, so its source handle becomes the
        // destination. The two lists are fetched separately and end with their own last message.
        SendEventHistory(message.mConnectionId, message.mSource, kRecentList);
        SendEventHistory(message.mConnectionId, message.mSource, kHistoricList);
        break;
    case kRemoveAllLogs:
        if (mLogger)
            mLogger->PermanentlyRemoveAllLogs();
        break;
    case kCopyLogs:
        if (mLogger)
            mLogger->CopyEventLogs();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEventLogServer::ActionTick()
{
    emit Ticked();
}

// The source method decides whether a list is wanted, but the destination method is what travels
// on as the reply method.
void cEventLogServer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                      UWORD sourceMethod)
{
    if (sourceMethod == kRecentList || sourceMethod == kHistoricList)
        SendEventHistory(connectionId, handle, destinationMethod);
    else
        QZ_ERROR("UpdateNewObject method undefined");
}

void cEventLogServer::SendEventHistory(UWORD connectionId, UWORD handle, UWORD method)
{
    // The reply method names the list: a client that linked a list parameter
    // to a parameter of another number gets nothing.
    eListKind kind;
    if (method == kHistoricList)
        kind = eHistoric;
    else if (method == kRecentList)
        kind = eRecent;
    else
        return;
    if (!mLogger)
        return;
    {
        QMutexLocker lock(&mRequestLock);
        // Counted before the logger is asked, because the answer may arrive on another thread
        // straight away. Identical requests share one entry: two of them make a count of 2 and let
        // two answers through.
        ++mPendingRequests[tRequestKey(kind, connectionId, handle, method)];
    }
    if (kind == eRecent)
        mLogger->RequestRecentEventList(connectionId, handle, method);
    else
        mLogger->RequestHistoricEventList(connectionId, handle, method);
}

// The logger's list signals reach every server connected to it, so an answer is accepted only if
// this server has a matching request open. Each accepted answer uses up one request, and the entry
// goes when its count reaches zero.
bool cEventLogServer::TakePendingRequest(eListKind kind, UWORD connectionId, UWORD handle, UWORD method)
{
    QMutexLocker lock(&mRequestLock);
    auto found = mPendingRequests.find(tRequestKey(kind, connectionId, handle, method));
    if (found == mPendingRequests.end())
        return false;
    if (--found->second == 0)
        mPendingRequests.erase(found);
    return true;
}

void cEventLogServer::RecentListArrived(const tTraceEventList& events, UWORD connectionId, UWORD handle,
                                        UWORD method)
{
    if (TakePendingRequest(eRecent, connectionId, handle, method))
        SendEventList(events, connectionId, handle, method);
}

void cEventLogServer::HistoricListArrived(const tTraceEventList& events, UWORD connectionId, UWORD handle,
                                          UWORD method)
{
    if (TakePendingRequest(eHistoric, connectionId, handle, method))
        SendEventList(events, connectionId, handle, method);
}

// Builds one part of a list: byte 0 is the last flag, bytes 1 and 2 hold the number of events, and
// the text starts at byte 3 with a zero after it. Ten bytes of text therefore make a length of 14,
// with the zero at offset 13.
void cEventLogServer::SendListMessage(const QByteArray& text, UWORD count, bool last, UWORD connectionId,
                                      UWORD handle, UWORD method)
{
    cQZNetMessage message;
    message.SetLength(static_cast<UWORD>(text.size() + 4));
    message.SetDataBufferUBYTE(last ? 1 : 0, 0);
    message.SetDataBufferUWORD(count, 1);
    std::memcpy(message.GetDataBuffer() + 3, text.constData(), static_cast<size_t>(text.size()));
    message.GetDataBuffer()[3 + text.size()] = 0;
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cEventLogServer::SendEventList(const tTraceEventList& events, UWORD connectionId, UWORD handle,
                                    UWORD method)
{
    // An empty list sends no message, not even one with the last flag.
    if (events.isEmpty())
        return;
    // The limit counts the bytes that travel (the local 8-bit text), so a
    // message never outgrows its 16-bit length whatever the characters.
    QByteArray text;
    UWORD count = 0;
    for (int i = 0; i < events.size(); ++i) {
        // Remembers where the text ended before this line, so the line can be taken off again if
        // it does not fit.
        const int before = text.size();
        text += (TraceEventLine(events.at(i)) + QLatin1Char('\n')).toLocal8Bit();
        // If the limit were 100 and lines had 40 bytes, the third would make 120: the first 80
        // bytes go out with a count of 2, and the third line starts the next message. With a count
        // of 0 the line stands alone and is kept whole, however long it is.
        if (text.size() > kMaxListText && count > 0) {
            SendListMessage(text.left(before), count, false, connectionId, handle, method);
            text = text.mid(before);
            count = 0;
        }
        ++count;
        // Checked after any split, so the final line is sent in either case and exactly one
        // message carries the last flag.
        if (i == events.size() - 1)
            SendListMessage(text, count, true, connectionId, handle, method);
    }
}

void cEventLogServer::NewEvents(const sTraceEvent& event)
{
    mPendingEvents.enqueue(event);
    // Marked after the event is in the queue, so the tick that follows finds it.
    MarkForTick();
}

void cEventLogServer::ProcessEventQueue()
{
    // Empties the whole queue, since one tick may stand for several events. They go out one
    // message each, in the order they arrived.
    while (!mPendingEvents.isEmpty()) {
        const sTraceEvent event = mPendingEvents.dequeue();
        const QByteArray line = (TraceEventLine(event) + QLatin1Char('\n')).toLocal8Bit();
        // The extra byte is for the terminating zero.
        mNewEventMessage.SetLength(static_cast<UWORD>(line.size() + 1));
        std::memcpy(mNewEventMessage.GetDataBuffer(), line.constData(), static_cast<size_t>(line.size()));
        mNewEventMessage.GetDataBuffer()[line.size()] = 0;
        // The message is a member used again for each event, so its method and addresses are set
        // anew every time. No single receiver is named.
        mNewEventMessage.mMethod = kNewEvent;
        mNewEventMessage.mConnectionId = INVALID_CONNECTION;
        mNewEventMessage.mDestination = INVALID_HANDLE;
        mNewEventMessage.mSource = INVALID_HANDLE;
        // Lives for one pass of the loop, so it is given up between events and not held for the
        // whole queue.
        cSyscallPollLocker lock;
        InformOtherObjects(mNewEventMessage);
    }
}

// The method number is the whole content, so the message has no data. It is sent directly, without
// passing through mPendingEvents or waiting for a tick.
void cEventLogServer::InformNotice(UWORD method)
{
    cQZNetMessage message;
    message.SetLength(0);
    message.mSource = GetHandle();
    message.mConnectionId = INVALID_CONNECTION;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = method;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cEventLogServer::LogsCleared() { InformNotice(kLogsCleared); }
void cEventLogServer::LogsCopied() { InformNotice(kLogsCopied); }
