#pragma once
// Reads and sets the real-time clock on the mix rack's USB board.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

#include <QDateTime>

class cDateTimeUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 37;
    static constexpr UBYTE kKickPeriod = 1;
    static constexpr UWORD kFrameLength = 12;
    static constexpr UWORD kAnswerLength = 8;
    enum eRequest : UBYTE { eRequestNone = 0, eRequestRead = 1, eRequestWrite = 2 };

    explicit cDateTimeUSBDriver(cUSBManager* manager);
    ~cDateTimeUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    // Sets the board clock to the local date and time of the seconds since 1970.
    void SetDateTime(ULONG secondsSince1970);
    // Asks the board for its date and time; gives the words known after the
    // transfer cycle (the last known ones when no board is open).
    QDateTime GetDateTime();

    static ULONG TimeWord(const QTime& time);
    static ULONG DateWord(const QDate& date);
    static QDateTime FromWords(ULONG timeWord, ULONG dateWord);

    ULONG GetTimeWord() const { return mTimeWord; }
    ULONG GetDateWord() const { return mDateWord; }
    UBYTE GetPendingRequest() const { return mRequest; }

private:
    UBYTE mRequest;
    ULONG mTimeWord;
    ULONG mDateWord;
};
