/*
 * Tests the Vek option card driver together with the network object that holds its settings.
 * Network messages change the stored settings, the driver turns them into USB frames, and a
 * recording sink both captures those frames and supplies the card's replies. USBStart runs the
 * pending transfers and Tick moves the report timing on, so nothing here waits for real time.
 * Tests clear the sink or the probe before the step they measure, to leave earlier traffic out.
 */
#include "KRX/KRXCommon/OptionCards/VekOptionCardDriver.h"
#include "KRX/KRXCommon/OptionCards/VekOptionCardStatus.h"

#include "ExpanderTestSupport.h"

namespace {

// Counts the EEPROM waits in place of sleeping through them.
class cCountingVekDriver : public cVekOptionCardDriver
{
public:
    using cVekOptionCardDriver::cVekOptionCardDriver;
    int mWaits = 0;

protected:
    // A 10 ms wait adds 1 and any other length adds 100, so a total of 2 proves two waits of
    // exactly the expected length.
    void WaitForCard(int milliseconds) override { mWaits += milliseconds == 10 ? 1 : 100; }
};

class VekOptionCardTest : public cExpanderTest
{
protected:
    void Make()
    {
        mDriver = Own(std::make_unique<cCountingVekDriver>(mUSB.get(), 8));
        // The status object is made here, so it can be fetched only after this call. Own keeps the
        // driver, and the pointers in this fixture are only borrowed.
        mDriver->CreateNetObjects(*mStorage, 3);
        mStatus = static_cast<cVekOptionCardStatus*>(mDriver->GetNetObject());
        mUI = Probe("UI");
        mScreen = Probe("Screen", 5);
    }
    cCountingVekDriver* mDriver = nullptr;
    cVekOptionCardStatus* mStatus = nullptr;
    cProbeNetObject* mUI = nullptr;
    cProbeNetObject* mScreen = nullptr;
};

using tInforms = std::vector<std::pair<UWORD, tExpanderBytes>>;

} // namespace

TEST_F(VekOptionCardTest, AFreshImageDrivesTheDefaultsAndAnswersItsStatus)
{
    Make();
    ASSERT_NE(mStatus, nullptr);
    EXPECT_STREQ(mStatus->GetObjectName(), "Vek Option Card Status. Option Card, 04");
    EXPECT_EQ(mDriver->GetSettings(), 0xC1) << "receive port 0, redundancy on";
    EXPECT_EQ(mDriver->GetInputRouting(), 0);
    Send(mUI, mStatus, M_ALL_GET_CURRENT_STORE, {});
    // The store is a version byte followed by the receive port, the redundancy and the routing
    // mode. Here that is version 1, port 0, redundancy on and mode 0.
    EXPECT_EQ(mUI->DataReceivedWithMethod(M_REPLY_OK), (std::vector<tExpanderBytes>{{1, 0, 1, 0}}));

    // Settings reach the card as one frame, then its status is read once.
    mUSB->mSink.Clear();
    mUSB->USBStart();
    const auto frames = Frames(cOptionCardDriverBase::kDriverId);
    ASSERT_EQ(frames.size(), 2u);
    // The settings byte 0xC1 sits inside the frame, and the last three bytes are 0xFF because no
    // MAC address is known yet.
    EXPECT_EQ(frames[0], (tExpanderBytes{0x00, 0x12, 0x02, 0, 0, 0, 0x08, 8, 0x1D, 0x00, 0x00, 0x01, 0x00, 0xC1, 0x00,
                                         0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(frames[1].size(), 28u);
    // Byte 8 tells the two frames apart: 0x1D in the one that writes the settings, 0x1C in the one
    // that reads the status.
    EXPECT_EQ(frames[1][8], 0x1C);
}

TEST_F(VekOptionCardTest, ParametersStoreDriveAndInform)
{
    Make();
    Listen(mStatus->GetObjectName(), mScreen, 0x1000, 5);
    Send(mUI, mStatus, cVekOptionCardStatus::kRoutingMode, {1});
    EXPECT_EQ(mDriver->GetInputRouting(), 0xF0);
    ExpectError("Invalid Input Routing Mode: 2");
    Send(mUI, mStatus, cVekOptionCardStatus::kRoutingMode, {2});
    // Mode 2 is refused, so both the stored mode 1 and the routing 0xF0 that it gave stay.
    EXPECT_EQ(mStatus->GetRoutingMode(), 1u);
    EXPECT_EQ(mDriver->GetInputRouting(), 0xF0);
    Send(mUI, mStatus, cVekOptionCardStatus::kDefaultRXPort, {5});
    Send(mUI, mStatus, cVekOptionCardStatus::kRedundancy, {0});
    EXPECT_EQ(mDriver->GetSettings(), 0x51);
    EXPECT_EQ(Informed(mScreen), (tInforms{{0x1004, {1}}, {0x1004, {2}}, {0x1000, {5}}, {0x1003, {0}}}))
        << "a refused mode is still passed on";

    // Method 12 is not one of this object's: the settings stay.
    ExpectError("Unknown Method: 12");
    Send(mUI, mStatus, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    // The port was set to 5 and its default is 0, so any value but 0 shows that no default was
    // copied.
    EXPECT_TRUE(mStatus->GetDefaultRXPort());

    mScreen->ClearReceived();
    ExpectError("Mismatched version numbers");
    // The version byte is 2, so the whole store is refused and not even one setting is informed.
    Send(mUI, mStatus, M_ALL_SET_CURRENT_STORE, {2, 0, 1, 0});
    EXPECT_TRUE(Informed(mScreen).empty());
    // With the filter on, the "if not safed" store is ignored: it carries port 0, and the port is
    // still not 0 afterwards. The plain store that follows is taken in spite of the filter.
    mStatus->SetRecallFilter(true);
    Send(mUI, mStatus, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 1, 0});
    EXPECT_TRUE(mStatus->GetDefaultRXPort());
    Send(mUI, mStatus, M_ALL_SET_CURRENT_STORE, {1, 1, 0, 1});
    EXPECT_EQ(Informed(mScreen), (tInforms{{0x1000, {1}}, {0x1003, {0}}, {0x1004, {1}}}))
        << "every setting is informed, changed or not";
}

TEST_F(VekOptionCardTest, AMACRunsTheEEPROMSequenceAndIsInformedTwice)
{
    Make();
    Listen(mStatus->GetObjectName(), mScreen, 0x1002, 1);
    cProbeNetObject* late = Probe("Late", 5);
    CreateAssignmentsUtility(mStatus->GetObjectName(), 0x1002, "Late", 0x1002, false, 0, 1);
    Pump();
    // A late subscriber gets the current address on linking, which is six 0xFF bytes while none is
    // set.
    EXPECT_EQ(late->DataReceivedWithMethod(0x1002), std::vector<tExpanderBytes>(1, tExpanderBytes(6, 0xFF)));

    mUSB->USBStart(); // the settings of the start and the first status read
    mUSB->mSink.Clear();
    const tExpanderBytes mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    Send(mUI, mStatus, cVekOptionCardStatus::kMACAddress, mac);
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1002), std::vector<tExpanderBytes>(2, mac));
    // Setting the address only arms the sequence; its frames go out at the next USBStart.
    EXPECT_EQ(mDriver->GetState(), cVekOptionCardDriver::eWriteEnable);

    // The card reads back an unset MAC: logged, and the sequence goes on.
    tExpanderBytes reply(12, 0);
    // The address fills the last six bytes of the twelve-byte reply.
    for (int i = 6; i < 12; ++i)
        reply[i] = 0xFF;
    // The reply must be waiting before USBStart, because the cycle writes and reads back in one
    // run.
    mUSB->mSink.InjectRead(cOptionCardDriverBase::kDriverId, reply);
    ExpectError("Vek MAC address not set");
    mUSB->USBStart();
    const auto frames = Frames(cOptionCardDriverBase::kDriverId);
    std::vector<tExpanderBytes> data;
    // The first ten bytes of each frame are cut off, so that only the part which differs from step
    // to step is compared.
    for (const auto& f : frames)
        data.push_back(tExpanderBytes(f.begin() + 10, f.end()));
    ASSERT_EQ(data.size(), 7u);
    EXPECT_EQ(data[0], (tExpanderBytes{0, 4, 0, 6}));
    EXPECT_EQ(data[1], (tExpanderBytes{0, 4, 0, 1, 0}));
    // The same frame as data[0] goes out again before the one that carries the address.
    EXPECT_EQ(data[2], (tExpanderBytes{0, 4, 0, 6}));
    EXPECT_EQ(data[3], (tExpanderBytes{0, 4, 0, 2, 0, 0, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
    EXPECT_EQ(data[4], (tExpanderBytes{0, 4, 0, 4}));
    EXPECT_EQ(data[5], (tExpanderBytes{0, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data[6], (tExpanderBytes{0, 1, 0, 0xC1, 0, 0xFF, 0xFF, 0xFF})) << "the settings carry the read-back MAC";
    EXPECT_EQ(mDriver->mWaits, 2);
    EXPECT_EQ(mDriver->GetState(), cVekOptionCardDriver::eWriteSettings) << "status was read before: the sequence rests";
}

TEST_F(VekOptionCardTest, TheStatusReportGoesOutEveryTwentyFiveTicks)
{
    Make();
    Listen(mStatus->GetObjectName(), mScreen, 0x1001, 1);
    mUSB->USBStart();
    std::vector<int> reports;
    // Running to tick 76 takes in three reports. The first comes at tick 26 and the later ones 25
    // ticks apart.
    for (int tick = 1; tick <= 76; ++tick) {
        const size_t before = mScreen->Received().size();
        Tick();
        if (mScreen->Received().size() != before)
            reports.push_back(tick);
    }
    EXPECT_EQ(reports, (std::vector<int>{26, 51, 76}));
    // Until the card has answered, the report is a leading 1 and fourteen zeros.
    tExpanderBytes zeros(15, 0);
    zeros[0] = 1;
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1001)[0], zeros);

    // A status the card answers reaches the next report.
    tExpanderBytes reply(18, 0);
    // Each byte from 4 on holds its own index, so a value in the report tells which reply byte it
    // came from.
    for (int i = 4; i < 18; ++i)
        reply[i] = UBYTE(i);
    mUSB->mSink.InjectRead(cOptionCardDriverBase::kDriverId, reply);
    mUSB->USBStart();
    // Bytes 16 and 17 form the version, high byte first: 0x10 and 0x11 give 0x1011. They do not
    // appear in the report below.
    EXPECT_EQ(mDriver->GetFirmwareVersion(), 0x1011);
    mScreen->ClearReceived();
    // The last report went out at tick 76, so exactly 25 more ticks bring the next one.
    Tick(25);
    EXPECT_EQ(mScreen->DataReceivedWithMethod(0x1001),
              (std::vector<tExpanderBytes>{{1, 4, 5, 6, 7, 0, 8, 9, 10, 11, 12, 0, 13, 14, 15}}));

    ExpectError("No matching method at this level.");
    // The last argument of 1 brought the current value for the MAC address; for the report method
    // it ends in an error.
    CreateAssignmentsUtility(mStatus->GetObjectName(), 0x1001, "UI", 0x1001, false, 0, 1);
    Pump();
}
