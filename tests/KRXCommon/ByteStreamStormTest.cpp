// NTP replies in a seeded storm: every length from empty to the largest
// datagram, noise in every field, transmit timestamps at their edges, the
// same reply twice, replies from a port that is not the server's. Only a
// whole reply from the server moves the clock, and only as its rules say.
#include "DateTimeNTPClientTestSupport.h"
#include "support/ByteStreams.h"

namespace {

constexpr unsigned kStreamSeed = 0x7173;

using ByteStreamStormTest = DateTimeNTPClientTest;
using tStream = cByteStreams::tStream;

// The rack's time a reply gives, worked out here from its bytes 40 to 47.
qint64 RackMs(const QByteArray& reply)
{
    quint64 seconds = 0, fraction = 0;
    for (int i = 0; i < 4; ++i) {
        seconds = (seconds << 8) | quint8(reply[40 + i]);
        fraction = (fraction << 8) | quint8(reply[44 + i]);
    }
    return qint64(seconds) * 1000 + qint64((fraction * 1000) >> 32) - cDateTimeNTPClient::kNTPToUnixMs;
}

bool UnsetYear(qint64 rackMs)
{
    const int year = QDateTime::fromMSecsSinceEpoch(rackMs, Qt::UTC).date().year();
    return year <= 1970 || year == 2015;
}

TEST_F(ByteStreamStormTest, OnlyWholeRepliesFromTheServerMoveTheClockAndAsTheRulesSay)
{
    AllowError("shorter than 48 bytes");
    AllowError("not the rack's time server");
    const qint64 local = NTPClientTestLocal::Utc(2021, 3, 4, 5, 6, 7, 890);
    MakeClient(false, local);
    NTPClientTestLocal::sUpdateCounter updated(client.get());
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));

    cByteStreams streams(kStreamSeed);
    const std::vector<qint64> edges{NTPClientTestLocal::Utc(1970, 1, 1, 0, 0, 1, 0),
                                    NTPClientTestLocal::Utc(2015, 12, 31, 23, 59, 59, 999),
                                    NTPClientTestLocal::Utc(2016, 1, 1, 0, 0, 0, 0),
                                    NTPClientTestLocal::Utc(2035, 6, 1, 0, 0, 0, 0)};
    const int lengths[] = {0, 1, 40, 47, 48, 49, 100, 1000, 65507};
    qint64 offset = client->GetOffsetMs();
    int updates = 0;
    for (int round = 0; round < 600; ++round) {
        const int length = round < int(std::size(lengths)) ? lengths[round] : int(streams.Below(120));
        const tStream noise = streams.Noise(size_t(length));
        QByteArray reply(reinterpret_cast<const char*>(noise.data()), length);
        // Transmit timestamps of the edge years, of all zeros and all ones, or noise.
        if (length >= 48) {
            const size_t pick = streams.Below(edges.size() + 3);
            if (pick < edges.size()) {
                const QByteArray stamp = NTPClientTestLocal::Reply(edges[pick]).mid(40, 8);
                reply.replace(40, 8, stamp);
            } else if (pick == edges.size()) {
                reply.replace(40, 8, QByteArray(8, '\0'));
            } else if (pick == edges.size() + 1) {
                reply.replace(40, 8, QByteArray(8, '\xFF'));
            }
        }
        client->SyncTime();
        ASSERT_EQ(NextRequest().size(), cDateTimeNTPClient::kPacketLength);
        if (round % 5 == 4) {
            // From another port first: no answer, whatever it holds.
            ASSERT_EQ(stranger.writeDatagram(NTPClientTestLocal::Reply(edges[3]), clientAddress, clientPort), 48);
            ASSERT_TRUE(client->Socket()->waitForReadyRead(2000));
            EXPECT_EQ(client->GetOffsetMs(), offset);
        }
        const int copies = round % 7 == 3 ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy)
            Answer(reply);
        if (length >= cDateTimeNTPClient::kPacketLength) {
            const qint64 rack = RackMs(reply);
            offset = UnsetYear(rack) ? 0 : rack - local;
            updates += UnsetYear(rack) ? 0 : copies;
        }
        ASSERT_EQ(client->GetOffsetMs(), offset) << "round " << round << ", " << length << " bytes";
        ASSERT_EQ(updated.count(), updates) << "round " << round;
    }
    EXPECT_GT(updates, 20) << "the storm moved the clock often enough to show it";
}

} // namespace
