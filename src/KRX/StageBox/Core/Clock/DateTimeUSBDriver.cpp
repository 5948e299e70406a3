#include "KRX/StageBox/Core/Clock/DateTimeUSBDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"

#include <cerrno>
#include <cstring>

namespace DateTimeUSBDriverLocal {
void PutLittleEndian(UBYTE* bytes, ULONG value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<UBYTE>(value >> (8 * i));
}

ULONG GetLittleEndian(const UBYTE* bytes)
{
    return static_cast<ULONG>(bytes[0]) | static_cast<ULONG>(bytes[1]) << 8 | static_cast<ULONG>(bytes[2]) << 16 |
           static_cast<ULONG>(bytes[3]) << 24;
}
} // namespace DateTimeUSBDriverLocal

cDateTimeUSBDriver::cDateTimeUSBDriver(cUSBManager* manager)
    : cUSBDriverBase(manager), mRequest(eRequestNone), mTimeWord(0), mDateWord(0)
{
    AddDriver(kDriverId, kKickPeriod);
    mKick = true;
}

cDateTimeUSBDriver::~cDateTimeUSBDriver()
{
    RemoveDriver();
}

ULONG cDateTimeUSBDriver::TimeWord(const QTime& time)
{
    return static_cast<ULONG>(time.second()) | static_cast<ULONG>(time.minute()) << 8 |
           static_cast<ULONG>(time.hour()) << 16;
}

ULONG cDateTimeUSBDriver::DateWord(const QDate& date)
{
    return static_cast<ULONG>(date.day()) | static_cast<ULONG>(date.month()) << 8 |
           static_cast<ULONG>(date.year()) << 16;
}

QDateTime cDateTimeUSBDriver::FromWords(ULONG timeWord, ULONG dateWord)
{
    const QTime time(static_cast<int>((timeWord >> 16) & 0x1F), static_cast<int>((timeWord >> 8) & 0x3F),
                     static_cast<int>(timeWord & 0x3F));
    const QDate date(static_cast<int>((dateWord >> 16) & 0xFFF), static_cast<int>((dateWord >> 8) & 0xF),
                     static_cast<int>(dateWord & 0x1F));
    return QDateTime(date, time, Qt::LocalTime);
}

void cDateTimeUSBDriver::SetDateTime(ULONG secondsSince1970)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secondsSince1970), Qt::LocalTime);
    mTimeWord = TimeWord(local.time());
    mDateWord = DateWord(local.date());
    mRequest = eRequestWrite;
    USBStart();
}

QDateTime cDateTimeUSBDriver::GetDateTime()
{
    mRequest = eRequestRead;
    USBStart();
    return FromWords(mTimeWord, mDateWord);
}

bool cDateTimeUSBDriver::USBSetup()
{
    if (mRequest == eRequestNone)
        return false;
    UBYTE frame[kFrameLength] = {0x00, 0x0C, 0x12, static_cast<UBYTE>(mRequest == eRequestRead ? 1 : 0)};
    if (mRequest == eRequestWrite) {
        DateTimeUSBDriverLocal::PutLittleEndian(frame + 4, mTimeWord);
        DateTimeUSBDriverLocal::PutLittleEndian(frame + 8, mDateWord);
    }
    if (!WriteFrame(kDriverId, frame, kFrameLength))
        QZ_ERROR("Error Tx File - %s", strerror(errno));
    if (mRequest == eRequestWrite)
        mRequest = eRequestNone;
    return true;
}

void cDateTimeUSBDriver::USBReturn()
{
    if (mRequest != eRequestRead)
        return;
    UBYTE answer[kAnswerLength];
    if (ReadFrame(kDriverId, answer, kAnswerLength)) {
        mTimeWord = DateTimeUSBDriverLocal::GetLittleEndian(answer);
        mDateWord = DateTimeUSBDriverLocal::GetLittleEndian(answer + 4);
    }
    // Cleared with or without an answer: a read left pending would make every
    // transfer cycle ask again and never end.
    mRequest = eRequestNone;
}
