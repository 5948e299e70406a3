#pragma once
// Keeps the mix rack's date and time: asks the rack's NTP server for the time at
// start, every hour and whenever the rack's "Date Time Manager" reports a change,
// keeps the difference to the local clock and answers with the local time
// shifted by it. It can also set the rack's clock through that manager.
#include "KRX/KRXCommon/Diagnostics/DateTimeInterface.h"
#include "QZNet/Core/SeekObject.h"

#include <QByteArray>
#include <QHostAddress>

#include <atomic>

class QTimer;
class QUdpSocket;

class cDateTimeNTPClient : public cDateTimeInterface, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr int kPacketLength = 48;
    static constexpr quint16 kNTPPort = 123;
    static constexpr int kSyncPeriodMs = 3600000;
    // The rack manager's method that sets its clock (ULONG seconds since 1970).
    static constexpr UWORD kSetDateTimeMethod = 256;
    static constexpr const char* kDateTimeManagerName = "Date Time Manager";
    // Seconds from 1900 (the NTP era) to 1970.
    static constexpr qint64 kNTPToUnixMs = 2208988800000LL;

    cDateTimeNTPClient(const char* name, const char* hostPrefix, bool clockMaster, QObject* parent = nullptr);
    ~cDateTimeNTPClient() override;

    // cDateTimeInterface
    void SetDateTime(ULONG secondsSince1970) override;
    QDateTime GetDateTime() override;

    // cSeekObject
    void EntrypointMessage(cQZNetMessage& message) override;
    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    void CreateQHostAddress(const char* hostPrefix);
    void ConnectSignals();
    void CreateAssignments(const char* sourcePath);
    void SyncTime();
    void SetLocalClock(qint64 msecsSinceEpoch);

    // Points the requests at another server (a test's loopback answerer);
    // the normal server is port 123 at the rack's address.
    void SetServer(const QHostAddress& address, quint16 port);

    // The 48 bytes of a client request.
    static QByteArray RequestDatagram();
    // Milliseconds since 1970 from the transmit timestamp of a reply of at
    // least 48 bytes.
    static qint64 TransmitTimeMs(const QByteArray& reply);
    // A rack clock that was never set reads 1970 (or an NTP time of zero,
    // before 1970) or 2015, the year its software was made.
    static bool IsUnsetClock(qint64 rackMs);

    qint64 GetOffsetMs() const { return mOffsetMs.load(std::memory_order_relaxed); }
    bool IsManagerFound() const { return mManagerFound; }
    bool IsClockMaster() const { return mClockMaster; }
    const QHostAddress& GetServerAddress() const { return mServerAddress; }
    QTimer* GetSyncTimer() const { return mSyncTimer; }

signals:
    void TimeUpdated();
    void StartSyncTimerSignal();

public slots:
    void NTPReplyRecieved();
    void SyncTimerFired();
    void StartSyncTimer();

protected:
    // The local clock, in milliseconds since 1970.
    virtual qint64 LocalMSecsSinceEpoch() const;
    void HandleReply(const QByteArray& reply);

    bool mManagerFound;
    UWORD mManagerConnection;
    UWORD mManagerHandle;
    QHostAddress mServerAddress;
    quint16 mServerPort;
    QUdpSocket* mSocket;
    // Read by the event log's reporting threads when this is its clock.
    std::atomic<qint64> mOffsetMs;
    QTimer* mSyncTimer;
    bool mClockMaster;
    bool mFirstReply;
};
