#include "KRX/TouchScreen/Core/EventLogClient.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"

#include <QDateTime>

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

namespace EventLogClientLocal {
constexpr char kDelimiter[] = " :: ";
constexpr int kDelimiterLength = 4;
const char* const kDays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct sField {
    const char* mBegin;
    const char* mEnd;
    int Size() const { return int(mEnd - mBegin); }
};

int NameIndex(const sField& field, const char* const* names, int count)
{
    if (field.Size() != 3)
        return -1;
    for (int i = 0; i < count; ++i)
        if (std::memcmp(field.mBegin, names[i], 3) == 0)
            return i;
    return -1;
}

inline __attribute__((always_inline)) bool Digits(const char* text, int size, int& value)
{
    value = 0;
    for (int i = 0; i < size; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return size > 0;
}

// A decimal number as QString::toInt reads it: blanks around, an optional
// sign; anything else gives 0.
int Number(const sField& field)
{
    const char* p = field.mBegin;
    const char* end = field.mEnd;
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    while (end > p && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    int value = 0;
    if (end - p > 10 || !Digits(p, int(end - p), value))
        return 0;
    return negative ? -value : value;
}

// The local time of one wall-clock moment. The offset from UTC is looked up
// once per hour of the log (a history chunk spans few): a local-time lookup
// per event costs more than reading the rest of the line.
class cLocalOffsets
{
public:
    // The day of the text "ddd MMM d yyyy", remembered from the line before:
    // the lines of a chunk mostly share one.
    bool SameDay(const char* text, int size) const
    {
        return size == mDayText.size() && std::memcmp(text, mDayText.constData(), size_t(size)) == 0;
    }
    void SetDay(const char* text, int size, const QDate& day)
    {
        mDayText = QByteArray(text, size);
        mDay = day;
        mDayStartUtc = QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        mHour = -1;
    }

    // The moment of a wall-clock time of the remembered day.
    QDateTime Make(int hour, int msecOfDay)
    {
        if (hour != mHour) {
            mHour = hour;
            mOffset = QDateTime(mDay, QTime(hour, 0), Qt::LocalTime).offsetFromUtc();
        }
        return QDateTime::fromMSecsSinceEpoch(mDayStartUtc + msecOfDay - qint64(mOffset) * 1000, Qt::OffsetFromUTC,
                                              mOffset);
    }

private:
    QByteArray mDayText;
    QDate mDay;
    qint64 mDayStartUtc = 0;
    int mHour = -1;
    int mOffset = 0;
};

// "ddd MMM d yyyy hh:mm:ss.zzz" with English names: every part sits at a
// fixed place but for the day of the month, of one or two digits.
QDateTime ReadTime(const sField& field, cLocalOffsets& offsets)
{
    const char* t = field.mBegin;
    const int size = field.Size();
    if (size != 27 && size != 28)
        return QDateTime();
    const int dayDigits = size - 26;
    const char* year = t + 9 + dayDigits;
    const char* clock = year + 5;
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (t[3] != ' ' || t[7] != ' ' || year[-1] != ' ' || year[4] != ' ' || clock[2] != ':' || clock[5] != ':' ||
        clock[8] != '.' || !Digits(clock, 2, hour) || !Digits(clock + 3, 2, minute) ||
        !Digits(clock + 6, 2, second) || !Digits(clock + 9, 3, msec))
        return QDateTime();
    const int dayTextSize = int(clock - 1 - t);
    if (!offsets.SameDay(t, dayTextSize)) {
        const int month = NameIndex({t + 4, t + 7}, kMonths, 12);
        int day = 0, yearNumber = 0;
        if (NameIndex({t, t + 3}, kDays, 7) < 0 || month < 0 || !Digits(t + 8, dayDigits, day) ||
            !Digits(year, 4, yearNumber))
            return QDateTime();
        const QDate date(yearNumber, month + 1, day);
        if (!date.isValid())
            return QDateTime();
        offsets.SetDay(t, dayTextSize, date);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return QDateTime();
    return offsets.Make(hour, ((hour * 60 + minute) * 60 + second) * 1000 + msec);
}

// The event's text with "&delim;" and "&amp;" turned back, cut as the record cuts it.
void ReadText(const sField& field, sTraceEvent& event)
{
    constexpr int kRoom = sTraceEvent::kTextSize - 1;
    int out = 0;
    const char* p = field.mBegin;
    while (p < field.mEnd && out < kRoom) {
        const char* amp = static_cast<const char*>(std::memchr(p, '&', size_t(field.mEnd - p)));
        const char* runEnd = amp ? amp : field.mEnd;
        const int run = qMin(int(runEnd - p), kRoom - out);
        std::memcpy(event.mText + out, p, size_t(run));
        out += run;
        p += run;
        if (!amp || p != amp || out >= kRoom)
            continue;
        if (field.mEnd - p >= 7 && std::memcmp(p, "&delim;", 7) == 0) {
            const int room = qMin(kDelimiterLength, kRoom - out);
            std::memcpy(event.mText + out, kDelimiter, size_t(room));
            out += room;
            p += 7;
        } else if (field.mEnd - p >= 5 && std::memcmp(p, "&amp;", 5) == 0) {
            event.mText[out++] = '&';
            p += 5;
        } else {
            event.mText[out++] = *p++;
        }
    }
    event.mText[out] = '\0';
}

// The next " :: " at or after p, found by its colons: the text after the
// time holds few.
inline const char* FindDelimiter(const char* p, const char* end)
{
    for (const char* c = p + 1; c + 3 <= end;) {
        c = static_cast<const char*>(std::memchr(c, ':', size_t(end - c - 2)));
        if (!c)
            return nullptr;
        if (c[1] == ':' && c[-1] == ' ' && c[2] == ' ')
            return c - 1;
        c += 1;
    }
    return nullptr;
}

// One line of the log's text form, read as ParseTraceEventLine reads it but
// straight from the bytes.
bool ReadLine(const char* begin, const char* end, sTraceEvent& event, cLocalOffsets& offsets)
{
    sField parts[5];
    int count = 0;
    const char* p = begin;
    // A valid time holds no "::", so a delimiter just after one is the first.
    for (int timeSize : {27, 28}) {
        if (end - begin >= timeSize + kDelimiterLength &&
            std::memcmp(begin + timeSize, kDelimiter, kDelimiterLength) == 0) {
            event.mTime = ReadTime({begin, begin + timeSize}, offsets);
            if (event.mTime.isValid()) {
                parts[count++] = {begin, begin + timeSize};
                p = begin + timeSize + kDelimiterLength;
            }
            break;
        }
    }
    while (count < 5) {
        const char* found = FindDelimiter(p, end);
        parts[count++] = {p, found ? found : end};
        if (!found)
            break;
        p = found + kDelimiterLength;
    }
    if (count < 2 || count > 4) {
        event.mText[0] = '\0';
        return false;
    }
    if (!event.mTime.isValid())
        event.mTime = ReadTime(parts[0], offsets);
    ReadText(parts[1], event);
    event.mLevel = count >= 3 ? Number(parts[2]) : 0;
    event.mNotificationNumber = count == 4 ? Number(parts[3]) : -1;
    return event.mTime.isValid();
}
} // namespace EventLogClientLocal

tTraceEventList cEventLogClient::ReadEvents(const char* text, int length, int count, const char* who)
{
    EventLogClientLocal::cLocalOffsets offsets;
    tTraceEventList events;
    events.reserve(count);
    const char* line = text;
    const char* end = text + length;
    while (line < end && events.size() < count) {
        const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', size_t(end - line)));
        if (!lineEnd)
            lineEnd = end;
        events.append(sTraceEvent());
        if (!EventLogClientLocal::ReadLine(line, lineEnd, events.last(), offsets)) {
            events.removeLast();
            QZ_ERROR("%s: event log line %d is no event: left out", who, int(events.size()) + 1);
        }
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
    if (historic) {
        emit HistoricEventsOccurred(events, ended);
        return;
    }
    const tTraceEventList fresh = TakeNewRecentEvents(events);
    if (ended)
        mLiveBeforeRecentEnd.clear();
    emit RecentEventsOccurred(fresh, ended);
}

namespace EventLogClientLocal {
// Every field of the event as its line carries it: the two copies of one
// event read alike, to the millisecond.
QByteArray EventKey(const sTraceEvent& event)
{
    QByteArray key = QByteArray::number(event.mTime.toMSecsSinceEpoch());
    key += ' ';
    key += QByteArray::number(event.mLevel);
    key += ' ';
    key += QByteArray::number(event.mNotificationNumber);
    key += ' ';
    key += event.mText;
    return key;
}
} // namespace EventLogClientLocal

tTraceEventList cEventLogClient::TakeNewRecentEvents(const tTraceEventList& events)
{
    tTraceEventList fresh;
    for (const sTraceEvent& event : events) {
        const QByteArray key = EventLogClientLocal::EventKey(event);
        if (mLiveBeforeRecentEnd.removeOne(key))
            continue;
        fresh.append(event);
        // Its live copy, if any, is among the newest: the oldest go first.
        mRecentAwaitingLive.append(key);
        if (mRecentAwaitingLive.size() > kMaxRememberedEvents)
            mRecentAwaitingLive.removeFirst();
    }
    return fresh;
}

bool cEventLogClient::TakeNewLiveEvent(const sTraceEvent& event)
{
    const QByteArray key = EventLogClientLocal::EventKey(event);
    if (mRecentAwaitingLive.removeOne(key))
        return false;
    // Its recent copy, if any, is among the first: later ones are not kept.
    if (!mEndOfRecentHistoryReceived && mLiveBeforeRecentEnd.size() < kMaxRememberedEvents)
        mLiveBeforeRecentEnd.append(key);
    return true;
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
        if (!events.isEmpty() && TakeNewLiveEvent(events.first()))
            emit EventOccurred(events.first());
        return;
    }
    case M_RECENT_LIST: ReadChunk(message, false); return;
    case M_HISTORIC_LIST: ReadChunk(message, true); return;
    case M_LOGS_CLEARED:
        // The cleared events are gone from every list: nothing left to match.
        mLiveBeforeRecentEnd.clear();
        mRecentAwaitingLive.clear();
        emit EventLogsCleared();
        return;
    case M_LOGS_COPIED: emit EventLogsCopied(); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}
