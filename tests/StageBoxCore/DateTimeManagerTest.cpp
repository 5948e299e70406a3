#include "KRX/StageBox/Core/Clock/DateTimeManager.h"
#include "KRX/StageBox/Core/Clock/DateTimeUSBDriver.h"

#include "AudioObjectTestSupport.h"

namespace DateTimeManagerTestLocal {
class DateTimeManagerTest : public cProcessingTest
{
protected:
    std::vector<std::vector<UBYTE>> ClockFrames() const
    {
        std::vector<std::vector<UBYTE>> out;
        for (const auto& f : mSink.Frames())
            if (f.mDriverId == cDateTimeUSBDriver::kDriverId)
                out.push_back(f.mBytes);
        return out;
    }
};
} // namespace DateTimeManagerTestLocal

using DateTimeManagerTestLocal::DateTimeManagerTest;

TEST_F(DateTimeManagerTest, SettingTheClockWritesTheFrameAndTellsSubscribers)
{
    cDateTimeManager* manager = Own(std::make_unique<cDateTimeManager>("Date Time Manager", mManager.get()));
    cProbeNetObject* client = Probe("Client", 1);
    Listen("Date Time Manager", client, 0x1000, 1);
    mSink.Clear();

    // 2017-06-01 12:34:56 local time.
    const QDateTime when(QDate(2017, 6, 1), QTime(12, 34, 56), Qt::LocalTime);
    const ULONG seconds = static_cast<ULONG>(when.toSecsSinceEpoch());
    client->Send(0, manager->GetHandle(), cDateTimeManager::M_SET_DATE_TIME,
                 {UBYTE(seconds >> 24), UBYTE(seconds >> 16), UBYTE(seconds >> 8), UBYTE(seconds)});
    Pump();
    // The transfer cycle of the board, run by hand.
    cDateTimeUSBDriver* driver = manager->GetDriver();
    EXPECT_TRUE(driver->USBSetup());
    driver->USBReturn();
    EXPECT_FALSE(driver->USBSetup());
    const auto frames = ClockFrames();
    ASSERT_EQ(frames.size(), 1u);
    // Time word 0x000C2238 and date word 0x07E10601, little-endian.
    const std::vector<UBYTE> expected = {0x00, 0x0C, 0x12, 0x00, 0x38, 0x22, 0x0C, 0x00, 0x01, 0x06, 0xE1, 0x07};
    EXPECT_EQ(frames[0], expected);
    const auto changes = client->ReceivedWithMethod(0x1000);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].GetLength(), 0);
    EXPECT_EQ(manager->GetDriver()->GetPendingRequest(), 0);

    // Zero seconds is 1970-01-01 00:00:00 in local time.
    manager->StoreDateTime(0);
    EXPECT_TRUE(driver->USBSetup());
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime);
    EXPECT_EQ(manager->GetDriver()->GetDateWord(), cDateTimeUSBDriver::DateWord(epoch.date()));
    EXPECT_EQ(manager->GetDriver()->GetTimeWord(), cDateTimeUSBDriver::TimeWord(epoch.time()));

    // A message too short for its seconds, by far or by one byte, is refused.
    for (const std::vector<UBYTE>& shortSeconds : {std::vector<UBYTE>{1, 2}, std::vector<UBYTE>{1, 2, 3}}) {
        ExpectError("Date Time Manager");
        mSink.Clear();
        client->ClearReceived();
        client->Send(0, manager->GetHandle(), cDateTimeManager::M_SET_DATE_TIME, shortSeconds);
        Pump();
        EXPECT_FALSE(driver->USBSetup()) << shortSeconds.size();
        EXPECT_TRUE(ClockFrames().empty());
        EXPECT_TRUE(client->ReceivedWithMethod(0x1000).empty());
        VerifyAndClearErrors();
    }
}

TEST_F(DateTimeManagerTest, ReadingAsksTheBoardAndNeverHangsWithoutOne)
{
    cDateTimeManager* manager = Own(std::make_unique<cDateTimeManager>("Date Time Manager", mManager.get()));
    cDateTimeUSBDriver* driver = manager->GetDriver();
    mSink.Clear();
    // The board answers 23:59:58 on 2024-02-29; the upper bits are ignored.
    mSink.InjectRead(cDateTimeUSBDriver::kDriverId, {0x3A, 0x3B, 0xF7, 0xE0, 0x1D, 0xF2, 0xE8, 0xF7});
    driver->GetDateTime(); // no device open: the request waits for the cycle
    EXPECT_TRUE(driver->USBSetup());
    driver->USBReturn();
    const QDateTime read = cDateTimeUSBDriver::FromWords(driver->GetTimeWord(), driver->GetDateWord());
    EXPECT_EQ(read, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::LocalTime));
    EXPECT_EQ(driver->GetDateTime(), read);
    const auto frames = ClockFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (std::vector<UBYTE>{0x00, 0x0C, 0x12, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));

    // No answer: one request, the last known words, and nothing left pending
    // that would make the transfer cycle ask again without end.
    mSink.Clear();
    EXPECT_TRUE(driver->USBSetup());
    driver->USBReturn();
    EXPECT_FALSE(driver->USBSetup());
    EXPECT_EQ(ClockFrames().size(), 1u);
    EXPECT_EQ(driver->GetDateTime(), read);
}
