#pragma once
// One entry of the event log and its one-line text form, used both in the log
// files and in the event-log server's messages:
//   time " :: " escaped text " :: " level " :: " notification number
// The time is written and read with fixed English day and month names (the C
// locale), whatever the machine's language.
#include "Common/Qt/QZTypes.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class QTextStream;

namespace EventLogger {
enum eEventLogLevel { eEvent = 0, eNotification = 1, eError = 2 };
}

struct sTraceEvent
{
    static constexpr int kTextSize = 512; // at most 511 characters and the zero byte

    QDateTime mTime;
    char mText[kTextSize];
    SLONG mLevel = EventLogger::eEvent;
    SLONG mNotificationNumber = -1;

    sTraceEvent() { mText[0] = '\0'; }
    // Copies the text up to its zero byte, cut to 511 characters.
    void SetText(const char* text);
    void SetText(const QByteArray& text);
};

typedef QList<sTraceEvent> tTraceEventList;

Q_DECLARE_METATYPE(sTraceEvent)
Q_DECLARE_METATYPE(tTraceEventList)

// Registers the record, its list and UWORD for queued signals; safe to call often.
void RegisterEventLogMetaTypes();

// "&" becomes "&amp;", then " :: " becomes "&delim;".
QString EscapeEventlogCharacters(const QString& text);
// "&delim;" becomes " :: ", then "&amp;" becomes "&".
QString UnescapeEventlogCharacters(const QString& text);

// The time as the log writes it: "ddd MMM d yyyy hh:mm:ss.zzz" with English names.
QString FormatEventLogTime(const QDateTime& time);
// The reverse; an invalid date-time when the text does not parse.
QDateTime ParseEventLogTime(const QString& text);

// The line of one event, without its line break.
QString TraceEventLine(const sTraceEvent& event);
// Fills the record from one line (without its line break). With 2 to 4 parts
// every field is taken from the line (missing level 0, missing number -1);
// with 1 part or more than 4 only the text changes: it becomes empty.
// Returns false for such a line and for a line whose time does not parse.
bool ParseTraceEventLine(const QString& line, sTraceEvent& event);

// Writes the line and a line break, and flushes the stream.
QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event);
// Reads one line into the record.
QTextStream& operator>>(QTextStream& stream, sTraceEvent& event);
