/*
 * Drives the NTP client against a loopback UDP server that the test answers by hand, with a local
 * clock that stands still at the value the test gives it. MakeClient builds and links the client,
 * SyncTime sends a request, NextRequest reads it and notes the sender's address and port, and
 * Answer replies there. That order matters, since a reply has no destination until a request has
 * been read. Results show in the offset, the corrected time and the TimeUpdated signal, while a
 * probe object plays the rack's date and time manager.
 */
#include "DateTimeNTPClientTestSupport.h"

TEST_F(DateTimeNTPClientTest, RequestBytesAndTransmitTimestamp)
{
    const QByteArray request = cDateTimeNTPClient::RequestDatagram();
    ASSERT_EQ(request.size(), 48);
    // 0xE3 is binary 11 100 011: leap indicator 3 (clock not synchronised), version 4, mode 3
    // (client).
    EXPECT_EQ(static_cast<quint8>(request[0]), 0xE3);
    EXPECT_EQ(request[1], 0);
    EXPECT_EQ(request[2], 6);
    EXPECT_EQ(static_cast<quint8>(request[3]), 0xEC);
    // The timestamps stay zero, so the request says nothing about the local clock.
    EXPECT_EQ(request.mid(4), QByteArray(44, '\0'));

    // 0x83AA7E80 is 1970-01-01 in NTP seconds; 0x80000000 is half a second.
    QByteArray reply(40, '\0');
    // After 40 zero bytes these eight land at the transmit timestamp: one second past 1970 plus
    // half a second, so 1500 ms. The length 8 is needed because the literal holds zero bytes;
    // without it append would stop after five.
    reply.append("\x83\xAA\x7E\x81\x80\x00\x00\x00", 8);
    EXPECT_EQ(cDateTimeNTPClient::TransmitTimeMs(reply), 1500);
    // Half a second has an exact 32-bit fraction, so the round trip loses nothing to the integer
    // division in Reply.
    const qint64 noon = NTPClientTestLocal::Utc(2017, 6, 1, 12, 0, 0, 500);
    EXPECT_EQ(cDateTimeNTPClient::TransmitTimeMs(NTPClientTestLocal::Reply(noon)), noon);
}

TEST_F(DateTimeNTPClientTest, ARackAMinuteAheadShiftsTheTimeByAMinute)
{
    const qint64 rack = NTPClientTestLocal::Utc(2017, 6, 1, 12, 0, 0, 500);
    // The offset is rack time minus local time. The local clock stands still, so the checks below
    // can ask for exact milliseconds.
    MakeClient(false, rack - 60000);
    NTPClientTestLocal::sUpdateCounter updated(client.get());
    AskAndAnswer(NTPClientTestLocal::Reply(rack));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(client->GetOffsetMs(), 60000);
    EXPECT_EQ(client->GetDateTime().toMSecsSinceEpoch(), rack);

    // A rack behind the local clock, any local year: the offset follows it.
    client->mLocalMs = NTPClientTestLocal::Utc(2030, 1, 1, 0, 0, 0, 0);
    // March 2016 is followed, while July 2015 counts as an unset clock in
    // AnUnsetRackClockIsNeverFollowed. Keep this date on the accepted side if that limit moves.
    const qint64 rack2016 = NTPClientTestLocal::Utc(2016, 3, 4, 5, 6, 7, 0);
    AskAndAnswer(NTPClientTestLocal::Reply(rack2016));
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(client->GetDateTime().toMSecsSinceEpoch(), rack2016);
}

TEST_F(DateTimeNTPClientTest, ShortOrForeignDatagramsChangeNothing)
{
    const qint64 rack = NTPClientTestLocal::Utc(2017, 6, 1, 12, 0, 0, 0);
    MakeClient(false, rack - 1000);
    NTPClientTestLocal::sUpdateCounter updated(client.get());
    AskAndAnswer(NTPClientTestLocal::Reply(rack));
    ASSERT_EQ(client->GetOffsetMs(), 1000);

    ExpectError("shorter than 48 bytes");
    // 40 bytes end just before the transmit timestamp and 47 lack only its last byte. Had such a
    // reply been taken, the offset would be near 51000 instead of 1000.
    for (int length : {0, 40, 47}) {
        client->SyncTime();
        ASSERT_FALSE(NextRequest().isEmpty());
        Answer(NTPClientTestLocal::Reply(rack + 50000, length));
        EXPECT_EQ(client->GetOffsetMs(), 1000) << length;
    }
    VerifyAndClearErrors();

    // A datagram from a port that is not the server's is no answer.
    ExpectError("not the rack's time server");
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    client->SyncTime();
    ASSERT_FALSE(NextRequest().isEmpty());
    // The reply is complete and well formed, so the sender's port is the one thing that can get it
    // refused.
    ASSERT_EQ(stranger.writeDatagram(NTPClientTestLocal::Reply(rack + 50000), clientAddress, clientPort), 48);
    // The client reads its socket during this wait; without it the checks below would pass before
    // the datagram was looked at.
    ASSERT_TRUE(client->Socket()->waitForReadyRead(2000));
    EXPECT_EQ(client->GetOffsetMs(), 1000);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(DateTimeNTPClientTest, AnUnsetRackClockIsNeverFollowed)
{
    struct sCase {
        qint64 mRack;
        qint64 mLocal;
        bool mMaster;
        bool mSkewReported;
    };
    const qint64 local2017 = NTPClientTestLocal::Utc(2017, 2, 3, 4, 5, 6, 0);
    // Reply turns the third rack time into an NTP time of zero. In the last case the local clock
    // is early too, so even a clock master has no good time to give: nothing is logged or sent.
    const sCase cases[] = {
        {NTPClientTestLocal::Utc(1970, 1, 1, 0, 10, 0, 0), local2017, true, true},
        {NTPClientTestLocal::Utc(2015, 7, 1, 0, 0, 0, 0), local2017, false, true},
        {-cDateTimeNTPClient::kNTPToUnixMs, local2017, true, true}, // an NTP time of zero
        {NTPClientTestLocal::Utc(1970, 1, 1, 0, 10, 0, 0), NTPClientTestLocal::Utc(2014, 1, 1, 0, 0, 0, 0), true,
         false},
    };
    for (const sCase& c : cases) {
        MakeClient(c.mMaster, c.mLocal);
        ASSERT_TRUE(client->IsManagerFound());
        NTPClientTestLocal::sUpdateCounter updated(client.get());
        // A first reply for a non-master sets an offset the unset clock must clear.
        if (!c.mMaster) {
            // A clock master does not follow its first reply, so this would give it no offset to
            // clear.
            AskAndAnswer(NTPClientTestLocal::Reply(c.mLocal + 5000));
            ASSERT_EQ(client->GetOffsetMs(), 5000);
            updated.clear();
        }
        // Both records are emptied here so that the counts below belong to the one unset reply.
        Logger().Clear();
        manager->ClearReceived();
        AskAndAnswer(NTPClientTestLocal::Reply(c.mRack));
        Pump();
        EXPECT_EQ(client->GetOffsetMs(), 0);
        // Dropping the offset from 5000 to 0 is not announced as an update.
        EXPECT_EQ(updated.count(), 0);
        EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Clock Skew Detected, Resetting Mix Rack Date/Time"),
                  c.mSkewReported ? 1 : 0);
        const auto sets = manager->DataReceivedWithMethod(cDateTimeNTPClient::kSetDateTimeMethod);
        if (c.mMaster && c.mSkewReported) {
            ASSERT_EQ(sets.size(), 1u);
            // The rack is set in whole Unix seconds, high byte first: 2017-02-03 04:05:06 UTC is
            // 1486094706, sent as 58 94 01 72 in hex.
            const ULONG seconds = static_cast<ULONG>(c.mLocal / 1000);
            EXPECT_EQ(sets[0], (std::vector<UBYTE>{UBYTE(seconds >> 24), UBYTE(seconds >> 16), UBYTE(seconds >> 8),
                                                   UBYTE(seconds)}));
        } else {
            EXPECT_TRUE(sets.empty());
        }
        // MakeClient builds the new client before it lets go of the old one, so without this two
        // clients of the same name would exist for a moment.
        client.reset();
    }
}

TEST_F(DateTimeNTPClientTest, AClockMasterKeepsTheLocalClockOnTheFirstReply)
{
    const qint64 local = NTPClientTestLocal::Utc(2020, 1, 1, 0, 0, 0, 0);
    MakeClient(true, local);
    NTPClientTestLocal::sUpdateCounter updated(client.get());
    AskAndAnswer(NTPClientTestLocal::Reply(local + 7000));
    EXPECT_EQ(client->GetOffsetMs(), 0);
    // The same reply a second time is followed: 7000 ms ahead of a clock that has not moved.
    AskAndAnswer(NTPClientTestLocal::Reply(local + 7000));
    EXPECT_EQ(client->GetOffsetMs(), 7000);
    // The first reply counts as an update too, although it left the offset at 0.
    EXPECT_EQ(updated.count(), 2);
}

TEST_F(DateTimeNTPClientTest, TheManagerStartsTheHourlyTimerAndItsChangesAskAgain)
{
    MakeClient(false, NTPClientTestLocal::Utc(2020, 1, 1, 0, 0, 0, 0));
    EXPECT_TRUE(client->IsManagerFound());
    EXPECT_TRUE(client->GetSyncTimer()->isActive());
    EXPECT_EQ(client->GetSyncTimer()->interval(), 3600000);
    EXPECT_FALSE(client->GetSyncTimer()->isSingleShot());

    // The first request went out before the test pointed the client here.
    EXPECT_FALSE(server.hasPendingDatagrams());
    // Called by hand in place of an hour's wait for the timer.
    client->SyncTimerFired();
    EXPECT_EQ(NextRequest(), cDateTimeNTPClient::RequestDatagram());

    manager->SetParameter(PARAMETER_BASE, {1}, true);
    Pump();
    EXPECT_EQ(NextRequest(), cDateTimeNTPClient::RequestDatagram());
}

TEST_F(DateTimeNTPClientTest, WithoutARackNothingIsAskedAndNothingSet)
{
    // The local system and a host with no connection both leave the address null,
    // and there is no manager to link to.
    manager.reset();
    AllowError("Date Time Manager");
    AllowError("SourceParam: 4096");
    for (const char* prefix : {"", "SomeRackThatIsNotConnectedAtAll/"}) {
        // This is the plain client, not the one with a settable clock, so its time comes from the
        // system.
        cDateTimeNTPClient offline("Offline NTP Client", prefix, true, nullptr);
        EXPECT_TRUE(offline.GetServerAddress().isNull());
        offline.SetDateTime(1234); // no manager: nothing to send
        Pump();
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const qint64 now = offline.GetDateTime().toMSecsSinceEpoch();
        EXPECT_GE(now, before);
        // The first reading was taken earlier, hence the lower bound; the minute above it leaves
        // room for a slow machine.
        EXPECT_LT(now - before, 60000);
        EXPECT_EQ(offline.GetOffsetMs(), 0);
    }
    EXPECT_FALSE(server.hasPendingDatagrams());
}
