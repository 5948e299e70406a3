#pragma once
// The NTP client's tests: a client whose local clock the test sets, a time
// server on a loopback socket that answers each request by hand, and replies
// built from a time.
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Surface/DateTimeNTPClient.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QDateTime>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

namespace NTPClientTestLocal {
// A client whose local clock the test sets.
class cClockedNTPClient : public cDateTimeNTPClient
{
public:
    cClockedNTPClient(bool clockMaster, qint64 localMs)
        : cDateTimeNTPClient("Test Date Time NTP Client", "", clockMaster, nullptr), mLocalMs(localMs)
    {
    }
    qint64 LocalMSecsSinceEpoch() const override { return mLocalMs; }
    QUdpSocket* Socket() const { return mSocket; }
    qint64 mLocalMs;
};

// Counts the emissions of TimeUpdated.
struct sUpdateCounter {
    explicit sUpdateCounter(cDateTimeNTPClient* client)
    {
        QObject::connect(client, &cDateTimeNTPClient::TimeUpdated, [this] { ++mCount; });
    }
    int count() const { return mCount; }
    void clear() { mCount = 0; }
    int mCount = 0;
};

inline qint64 Utc(int year, int month, int day, int hour, int minute, int second, int ms)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC).toMSecsSinceEpoch();
}

// A server reply whose transmit timestamp stands for the given time.
inline QByteArray Reply(qint64 unixMs, int length = cDateTimeNTPClient::kPacketLength)
{
    QByteArray reply(length, '\0');
    reply[0] = 0x24; // version 4, mode 4 (server)
    const qint64 ntpMs = unixMs + cDateTimeNTPClient::kNTPToUnixMs;
    const quint32 seconds = static_cast<quint32>(ntpMs / 1000);
    const quint32 fraction = static_cast<quint32>(((ntpMs % 1000) << 32) / 1000);
    for (int i = 0; i < 4 && 40 + i < length; ++i)
        reply[40 + i] = static_cast<char>(seconds >> (24 - 8 * i));
    for (int i = 0; i < 4 && 44 + i < length; ++i)
        reply[44 + i] = static_cast<char>(fraction >> (24 - 8 * i));
    return reply;
}
} // namespace NTPClientTestLocal

class DateTimeNTPClientTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        ASSERT_TRUE(server.bind(QHostAddress(QHostAddress::LocalHost), 0));
        manager = std::make_unique<cProbeNetObject>("Date Time Manager", 1);
    }
    void DestroyObjects() override
    {
        client.reset();
        manager.reset();
    }
    void MakeClient(bool clockMaster, qint64 localMs)
    {
        client = std::make_unique<NTPClientTestLocal::cClockedNTPClient>(clockMaster, localMs);
        client->SetServer(QHostAddress::LocalHost, server.localPort());
        LinkAll(); // the link to the manager and the search for it
    }
    // The next request at the loopback server; empty when none comes.
    QByteArray NextRequest()
    {
        if (!server.hasPendingDatagrams() && !server.waitForReadyRead(2000))
            return QByteArray();
        QByteArray request(static_cast<int>(server.pendingDatagramSize()), '\0');
        server.readDatagram(request.data(), request.size(), &clientAddress, &clientPort);
        return request;
    }
    // Answers the client's last request and lets the client read the answer.
    void Answer(const QByteArray& reply)
    {
        ASSERT_EQ(server.writeDatagram(reply, clientAddress, clientPort), reply.size());
        ASSERT_TRUE(client->Socket()->waitForReadyRead(2000));
        EXPECT_FALSE(client->Socket()->hasPendingDatagrams());
    }
    void AskAndAnswer(const QByteArray& reply)
    {
        client->SyncTime();
        ASSERT_EQ(NextRequest().size(), cDateTimeNTPClient::kPacketLength);
        Answer(reply);
    }

    QUdpSocket server;
    QHostAddress clientAddress;
    quint16 clientPort = 0;
    std::unique_ptr<cProbeNetObject> manager;
    std::unique_ptr<NTPClientTestLocal::cClockedNTPClient> client;
};
