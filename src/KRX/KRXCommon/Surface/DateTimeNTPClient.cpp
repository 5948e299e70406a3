/*
 * Asks the rack for its time in a UDP datagram and reduces the reply to one number, the offset in
 * milliseconds that GetDateTime adds to the local clock. Construction, the hourly timer and a
 * message on the linked parameter lead to SyncTime, and the answer comes back later through
 * NTPReplyRecieved and HandleReply. The timer starts only after FoundObject has learned the
 * manager's connection and handle, which SetDateTime also needs. With a null server address no
 * request is sent and no datagram is accepted.
 */
#include "KRX/KRXCommon/Surface/DateTimeNTPClient.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/QT/NetworkConnection.h"

#include <QTimer>
#include <QUdpSocket>

#include <cstdio>
#include <cstring>
#include <string>

namespace DateTimeNTPClientLocal {
// The rack's host prefix is its host name cut to 16 characters, then "/".
constexpr size_t kHostNameLength = 16;
// Byte 0: leap indicator 3 (clock not synchronised), version 4, mode 3 (client).
constexpr char kRequestHeader[4] = {static_cast<char>(0xE3), 0, 6, static_cast<char>(0xEC)};
// The transmit timestamp fills the last 8 of the 48 bytes: whole seconds at 40, the binary
// fraction of a second at 44.
constexpr int kTransmitTimestampOffset = 40;

// The bytes 83 AA 7E 80 give 2208988800. Each goes through quint8 first, because a plain char may
// be signed and 0x83 would then widen to 0xFFFFFF83. The caller must make sure that offset + 3
// lies inside the array.
quint32 ReadBigEndian32(const QByteArray& bytes, int offset)
{
    return (static_cast<quint32>(static_cast<quint8>(bytes[offset])) << 24) |
           (static_cast<quint32>(static_cast<quint8>(bytes[offset + 1])) << 16) |
           (static_cast<quint32>(static_cast<quint8>(bytes[offset + 2])) << 8) |
           static_cast<quint32>(static_cast<quint8>(bytes[offset + 3]));
}
} // namespace DateTimeNTPClientLocal

cDateTimeNTPClient::cDateTimeNTPClient(const char* name, const char* hostPrefix, bool clockMaster,
                                       QObject* parent)
    : cDateTimeInterface(parent), cSeekObject(name, 1, false, 0), mManagerFound(false),
      mManagerConnection(INVALID_CONNECTION), mManagerHandle(INVALID_HANDLE), mServerPort(kNTPPort),
      mSocket(new QUdpSocket(this)), mOffsetMs(0), mSyncTimer(new QTimer(this)), mClockMaster(clockMaster),
      mFirstReply(true)
{
    const char* prefix = hostPrefix ? hostPrefix : "";
    CreateQHostAddress(prefix);
    // Connected before SeekObject and SyncTime, since a StartSyncTimerSignal emitted with no
    // connection would be lost. The server address must also be set by now, or SyncTime would
    // return without asking.
    ConnectSignals();
    char source[sParameterLinkingCommand::kPathSize];
    snprintf(source, sizeof(source), "%s%s", prefix, kDateTimeManagerName);
    CreateAssignments(source);
    SeekObject(source);
    SyncTime();
}

cDateTimeNTPClient::~cDateTimeNTPClient()
{
    Unregister();
}

void cDateTimeNTPClient::CreateQHostAddress(const char* hostPrefix)
{
    std::string host(hostPrefix ? hostPrefix : "");
    if (host.size() > DateTimeNTPClientLocal::kHostNameLength)
        host.resize(DateTimeNTPClientLocal::kHostNameLength);
    // The cut to 16 characters already drops the slash of a full-length name; a shorter one, such
    // as "Rack1/", still has it and becomes "Rack1" here.
    const size_t slash = host.find('/');
    if (slash != std::string::npos)
        host.resize(slash);
    mServerAddress = QHostAddress();
    // The local (offline) system has no rack to ask: the local clock stands.
    if (host.empty())
        return;
    if (cNetworkConnection* table = cNetworkConnection::Current())
        mServerAddress = table->GetRemoteAddressFromHostName(host);
}

void cDateTimeNTPClient::ConnectSignals()
{
    // Queued, so that the slot runs in the event loop of this object's thread; a QTimer can't be
    // started from another thread.
    connect(this, &cDateTimeNTPClient::StartSyncTimerSignal, this, &cDateTimeNTPClient::StartSyncTimer,
            Qt::QueuedConnection);
    connect(mSocket, &QUdpSocket::readyRead, this, &cDateTimeNTPClient::NTPReplyRecieved);
    connect(mSyncTimer, &QTimer::timeout, this, &cDateTimeNTPClient::SyncTimerFired);
}

void cDateTimeNTPClient::CreateAssignments(const char* sourcePath)
{
    CreateAssignmentsUtility(sourcePath, PARAMETER_BASE, GetObjectName(), PARAMETER_BASE, false, 0, 0);
}

void cDateTimeNTPClient::SetServer(const QHostAddress& address, quint16 port)
{
    mServerAddress = address;
    mServerPort = port;
}

QByteArray cDateTimeNTPClient::RequestDatagram()
{
    QByteArray request(kPacketLength, '\0');
    memcpy(request.data(), DateTimeNTPClientLocal::kRequestHeader, sizeof(DateTimeNTPClientLocal::kRequestHeader));
    return request;
}

void cDateTimeNTPClient::SyncTime()
{
    if (mServerAddress.isNull())
        return;
    if (mSocket->writeDatagram(RequestDatagram(), mServerAddress, mServerPort) != kPacketLength)
        QZ_ERROR("NTP request to %s could not be sent: %s", qPrintable(mServerAddress.toString()),
                 qPrintable(mSocket->errorString()));
}

void cDateTimeNTPClient::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    (void)path;
    if (connectionId == INVALID_CONNECTION || handle == INVALID_HANDLE)
        return;
    mManagerFound = true;
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    // Found on the syscall thread; the timer belongs to the client's thread.
    emit StartSyncTimerSignal();
}

void cDateTimeNTPClient::StartSyncTimer()
{
    mSyncTimer->start(kSyncPeriodMs);
}

void cDateTimeNTPClient::SyncTimerFired()
{
    SyncTime();
}

qint64 cDateTimeNTPClient::LocalMSecsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime cDateTimeNTPClient::GetDateTime()
{
    return QDateTime::fromMSecsSinceEpoch(LocalMSecsSinceEpoch() + mOffsetMs);
}

void cDateTimeNTPClient::SetDateTime(ULONG secondsSince1970)
{
    // Until the manager is found both address fields are invalid, so the request is dropped, not
    // kept for later.
    if (!mManagerFound)
        return;
    cQZNetMessage message(4);
    message.mConnectionId = mManagerConnection;
    message.mDestination = mManagerHandle;
    message.mSource = mHandle;
    message.mMethod = kSetDateTimeMethod;
    message.SetDataBufferULONG(secondsSince1970, 0);
    SyscallSendMessage(message);
}

void cDateTimeNTPClient::SetLocalClock(qint64 msecsSinceEpoch)
{
    // The desktop's clock belongs to the desktop.
    (void)msecsSinceEpoch;
}

void cDateTimeNTPClient::EntrypointMessage(cQZNetMessage& message)
{
    // The linked parameter serves only as a trigger: its value is not read, and the time comes
    // from a fresh NTP request.
    if (message.mMethod == PARAMETER_BASE) {
        SyncTime();
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

qint64 cDateTimeNTPClient::TransmitTimeMs(const QByteArray& reply)
{
    const qint64 seconds = DateTimeNTPClientLocal::ReadBigEndian32(reply, DateTimeNTPClientLocal::kTransmitTimestampOffset);
    // The fraction counts in units of 1/2^32 second. It is multiplied before the division so that
    // the milliseconds survive. Seconds 2208988801 with fraction 0x80000000 give 2208988801000 +
    // 500 - 2208988800000 = 1500 ms after 1970.
    const qint64 fraction =
        DateTimeNTPClientLocal::ReadBigEndian32(reply, DateTimeNTPClientLocal::kTransmitTimestampOffset + 4);
    return seconds * 1000 + (fraction * 1000) / (qint64(1) << 32) - kNTPToUnixMs;
}

bool cDateTimeNTPClient::IsUnsetClock(qint64 rackMs)
{
    // Taken in UTC, so that the local time zone can't move a time near New Year into another year.
    const int year = QDateTime::fromMSecsSinceEpoch(rackMs, Qt::UTC).date().year();
    return year <= 1970 || year == 2015;
}

void cDateTimeNTPClient::NTPReplyRecieved()
{
    // Loops until none is waiting, because QUdpSocket does not emit readyRead again while an
    // earlier datagram is left unread.
    while (mSocket->hasPendingDatagrams()) {
        const qint64 size = mSocket->pendingDatagramSize();
        // At least one byte, so that an empty datagram is read into a buffer of our own.
        QByteArray reply(static_cast<int>(qBound<qint64>(1, size, 65536)), '\0');
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = mSocket->readDatagram(reply.data(), reply.size(), &sender, &senderPort);
        if (read < 0)
            break;
        reply.resize(static_cast<int>(read));
        // isEqual also matches an IPv4 address that arrives in its IPv6-mapped form, which a plain
        // == would not.
        if (mServerAddress.isNull() || !sender.isEqual(mServerAddress) || senderPort != mServerPort) {
            QZ_ERROR("NTP datagram from %s:%u ignored: it is not the rack's time server",
                     qPrintable(sender.toString()), senderPort);
            continue;
        }
        // TransmitTimeMs reads up to byte 47 without a check of its own.
        if (reply.size() < kPacketLength) {
            QZ_ERROR("NTP reply of %d bytes ignored: shorter than %d bytes", reply.size(), kPacketLength);
            continue;
        }
        HandleReply(reply);
    }
}

void cDateTimeNTPClient::HandleReply(const QByteArray& reply)
{
    const qint64 rackMs = TransmitTimeMs(reply);
    const qint64 localMs = LocalMSecsSinceEpoch();
    if (IsUnsetClock(rackMs)) {
        // An unset rack clock is never followed; with a sensible local clock
        // the rack is corrected from it when this client is the clock master.
        if (QDateTime::fromMSecsSinceEpoch(localMs, Qt::UTC).date().year() >= 2016) {
            QZ_EVENT("Clock Skew Detected, Resetting Mix Rack Date/Time");
            if (mClockMaster)
                SetDateTime(static_cast<ULONG>(localMs / 1000));
        }
        // The local clock stands. The first reply counts as used up, so the next valid one sets an
        // offset even for the clock master.
        mOffsetMs = 0;
        mFirstReply = false;
        return;
    }
    // The clock master keeps its own time on a valid first reply and follows the rack from the
    // next one on.
    if (mClockMaster && mFirstReply) {
        mOffsetMs = 0;
        mFirstReply = false;
    } else {
        // With the rack at 10:00:05 and the local clock at 10:00:00 the offset is +5000 ms; a rack
        // that is behind gives a negative one.
        mOffsetMs = rackMs - localMs;
    }
    emit TimeUpdated();
}
