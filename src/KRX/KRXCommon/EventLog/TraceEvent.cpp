/*
 * Turns event records into single text lines and back. Writing builds the time from fixed English
 * names, flattens line breaks, escapes the text and joins the fields with the delimiter; reading
 * splits at the delimiter first and only then unescapes. The two directions depend on each other:
 * a change to the delimiter, the escapes or the time layout must be made on both sides, and lines
 * already written in the old form have to be considered.
 */
#include "KRX/KRXCommon/EventLog/TraceEvent.h"

#include <QTextStream>
#include <QVector>

#include <cstring>

namespace {

const char* const kDayNames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const QString kDelimiter = QStringLiteral(" :: ");

// Fills the buffer from its end, so digits come out in order without reversing. `digits` is a
// minimum: 7 with two digits gives "07", while a longer number is written in full. The value must
// not be negative.
void AppendNumber(QString& out, int value, int digits)
{
    char buffer[16];
    char* p = buffer + sizeof(buffer);
    int written = 0;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
        ++written;
    } while (value > 0 || written < digits);
    out.append(QLatin1String(p, static_cast<int>(buffer + sizeof(buffer) - p)));
}

// Digits only, exactly `minDigits` to `maxDigits` of them.
bool ToNumber(const QStringRef& text, int minDigits, int maxDigits, int& value)
{
    // The length limit also keeps the sum below from overflowing; the callers here allow four
    // digits at most. Signs and blanks are refused, which toInt would let through.
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    return true;
}

int IndexOfName(const QStringRef& text, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i) {
        if (text == QLatin1String(names[i]))
            return i;
    }
    return -1;
}

} // namespace

void sTraceEvent::SetText(const char* text)
{
    if (!text) {
        mText[0] = '\0';
        return;
    }
    // Looks at no more than 511 bytes, so a longer text is cut and one byte remains for the
    // terminator.
    size_t length = strnlen(text, kTextSize - 1);
    std::memcpy(mText, text, length);
    mText[length] = '\0';
}

void sTraceEvent::SetText(const QByteArray& text)
{
    // Stops at a zero byte inside the array as well as at its end, since readers of mText would
    // stop there anyway.
    const int length = qMin(static_cast<int>(qstrnlen(text.constData(), text.size())), kTextSize - 1);
    std::memcpy(mText, text.constData(), static_cast<size_t>(length));
    mText[length] = '\0';
}

void RegisterEventLogMetaTypes()
{
    // The static's initialiser runs once, even when several threads call this together.
    static const bool registered = [] {
        qRegisterMetaType<sTraceEvent>("sTraceEvent");
        qRegisterMetaType<tTraceEventList>("tTraceEventList");
        // Qt looks up queued argument types by the name written in the signal or slot, so the list
        // is registered under both its spellings.
        qRegisterMetaType<tTraceEventList>("QList<sTraceEvent>");
        qRegisterMetaType<UWORD>("UWORD");
        return true;
    }();
    (void)registered;
}

QString EscapeEventlogCharacters(const QString& text)
{
    if (!text.contains(QLatin1Char('&')) && !text.contains(kDelimiter))
        return text;
    QString out = text;
    // The ampersand goes first; otherwise the one in a new "&delim;" would be escaped too. "A & B
    // :: C" becomes "A &amp; B&delim;C".
    out.replace(QLatin1String("&"), QLatin1String("&amp;"));
    out.replace(kDelimiter, QLatin1String("&delim;"));
    return out;
}

QString UnescapeEventlogCharacters(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out = text;
    // The reverse order of escaping. A text that literally held "&delim;" was stored as
    // "&amp;delim;"; undoing "&amp;" first would turn it into a delimiter.
    out.replace(QLatin1String("&delim;"), kDelimiter);
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

QString FormatEventLogTime(const QDateTime& time)
{
    // Built by hand: Qt's own formatting follows the machine's language for
    // day and month names, and the files must read the same everywhere.
    if (!time.isValid())
        return QString();
    const QDate date = time.date();
    const QTime clock = time.time();
    QString out;
    // The longest form with a four-digit year: a two-digit day gives 28 characters.
    out.reserve(28);
    // Qt counts weekdays from 1 for Monday and months from 1 for January, the tables from 0.
    out.append(QLatin1String(kDayNames[date.dayOfWeek() - 1]));
    out.append(QLatin1Char(' '));
    out.append(QLatin1String(kMonthNames[date.month() - 1]));
    out.append(QLatin1Char(' '));
    AppendNumber(out, date.day(), 1);
    out.append(QLatin1Char(' '));
    AppendNumber(out, date.year(), 4);
    out.append(QLatin1Char(' '));
    AppendNumber(out, clock.hour(), 2);
    out.append(QLatin1Char(':'));
    AppendNumber(out, clock.minute(), 2);
    out.append(QLatin1Char(':'));
    AppendNumber(out, clock.second(), 2);
    out.append(QLatin1Char('.'));
    AppendNumber(out, clock.msec(), 3);
    return out;
}

QDateTime ParseEventLogTime(const QString& text)
{
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(' '));
    // Single blanks are required: a doubled one gives an empty extra part, and the text is
    // refused.
    if (parts.size() != 5)
        return QDateTime();
    // The day name only has to be a known one; it is not compared with the date.
    const int dayName = IndexOfName(parts[0], kDayNames, 7);
    const int month = IndexOfName(parts[1], kMonthNames, 12);
    int day = 0, year = 0;
    if (dayName < 0 || month < 0 || !ToNumber(parts[2], 1, 2, day) || !ToNumber(parts[3], 4, 4, year))
        return QDateTime();
    const QStringRef clock = parts[4];
    if (clock.size() != 12 || clock.at(2) != QLatin1Char(':') || clock.at(5) != QLatin1Char(':') ||
        clock.at(8) != QLatin1Char('.'))
        return QDateTime();
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!ToNumber(clock.mid(0, 2), 2, 2, hour) || !ToNumber(clock.mid(3, 2), 2, 2, minute) ||
        !ToNumber(clock.mid(6, 2), 2, 2, second) || !ToNumber(clock.mid(9, 3), 3, 3, msec))
        return QDateTime();
    const QDate date(year, month + 1, day);
    const QTime time(hour, minute, second, msec);
    // Digits alone do not make a date: "Feb 30" or hour 25 gets this far and is refused here.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::LocalTime);
}

QString TraceEventLine(const sTraceEvent& event)
{
    QString line = FormatEventLogTime(event.mTime);
    line += kDelimiter;
    // One event is one line: a line break in the text (a message quoting a
    // text of several lines) would leave the rest as a line of its own that
    // no reader takes for an event, in the file and in the server's chunks.
    QString text = QString::fromLatin1(event.mText);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Escaping has to follow the replacement of line breaks, which can itself create a delimiter:
    // a break followed by ":: " becomes " :: ".
    line += EscapeEventlogCharacters(text);
    line += kDelimiter;
    line += QString::number(event.mLevel);
    line += kDelimiter;
    line += QString::number(event.mNotificationNumber);
    return line;
}

bool ParseTraceEventLine(const QString& line, sTraceEvent& event)
{
    // Empty parts are kept so that fields hold their positions: an event with an invalid time is
    // written with nothing before the first delimiter and still splits into four parts.
    const QVector<QStringRef> parts = line.splitRef(kDelimiter, Qt::KeepEmptyParts);
    if (parts.size() < 2 || parts.size() > 4) {
        event.mText[0] = '\0';
        return false;
    }
    event.mTime = ParseEventLogTime(parts[0].toString());
    event.SetText(UnescapeEventlogCharacters(parts[1].toString()).toLocal8Bit());
    // toInt gives 0 for a part that is not a number, so a damaged level reads as a plain event and
    // does not make the line fail.
    event.mLevel = parts.size() >= 3 ? parts[2].toInt() : 0;
    event.mNotificationNumber = parts.size() == 4 ? parts[3].toInt() : -1;
    // Text, level and number are already filled in when this is false, so a caller may still use
    // them without a time.
    return event.mTime.isValid();
}

QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event)
{
    stream << TraceEventLine(event) << '\n';
    stream.flush();
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sTraceEvent& event)
{
    // At the end of the stream readLine returns an empty string, which clears the text but leaves
    // the time, level and number the record had. The parse result is not passed on.
    ParseTraceEventLine(stream.readLine(), event);
    return stream;
}
