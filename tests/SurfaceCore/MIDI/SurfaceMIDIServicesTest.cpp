/*
 * Checks the two MIDI paths of the surface MIDI manager and two small hardware services. A message
 * on parameter 0x1001 goes to the strip matcher and to linked objects, one on 0x1002 to linked
 * objects alone. The MIDI fixture sets one pattern in the manager's own matcher, then watches
 * matched values on one probe and passed-on messages on another. The hardware tests call their
 * services directly and compare log lines, states or recorded frames.
 */
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/Surface/Core/Hardware/SurfaceHSLinkStatusDriver.h"
#include "KRX/Surface/Core/Hardware/SurfaceMacAddressManager.h"
#include "KRX/Surface/Core/MIDI/SurfaceMIDIManager.h"
#include "KRX/Surface/Core/MasterMIDIStripMatcher.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <memory>

namespace {

class cSurfaceMIDIServicesFrames : public cUSBWriteRecorder
{
public:
    void DeviceFrame(UBYTE driverId, const UBYTE* bytes, UWORD length) override
    {
        // Copies the bytes, since the caller's buffer need not outlive the call.
        mFrames.push_back({driverId, std::vector<UBYTE>(bytes, bytes + length)});
    }
    std::vector<std::pair<int, std::vector<UBYTE>>> mFrames;
};

} // namespace

class SurfaceMIDIManagerTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        mManager = std::make_unique<cSurfaceMIDIManager>();
        mSender = std::make_unique<cProbeNetObject>("Rack MIDI Probe");
        mStrip = std::make_unique<cProbeNetObject>("MIDI Strip Probe");
        mListener = std::make_unique<cProbeNetObject>("MIDI Listener Probe");
        // Strip 0's fader message: control change 7 on channel 1.
        CreateAssignmentsUtility("MIDI Strip Matcher", 0x1140, "MIDI Strip Probe", 0x1000, false, 0, 0);
        CreateAssignmentsUtility("Surface MIDI Manager", 0x1001, "MIDI Listener Probe", 0x1001, false, 0, 0);
        CreateAssignmentsUtility("Surface MIDI Manager", 0x1002, "MIDI Listener Probe", 0x1002, false, 0, 0);
        Pump();
        // Setup stops here if a link is unfinished, as messages sent over it later could miss
        // their receiver.
        ASSERT_FALSE(gSystemBuilder->IsBusy()) << gSystemBuilder->DescribeCurrentLink();
        // A setting is a count byte and the pattern: 3, then B0 07 FF, where FF marks the byte to
        // report. It goes to the matcher's handle, not the manager's.
        mSender->Send(0, mManager->GetStripMatcher().GetHandle(), 0x1000, {3, 0xB0, 0x07, 0xFF});
        Pump();
        mStrip->ClearReceived();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mSender.reset();
        mStrip.reset();
        mListener.reset();
    }

    std::unique_ptr<cSurfaceMIDIManager> mManager;
    std::unique_ptr<cProbeNetObject> mSender, mStrip, mListener;
};

TEST_F(SurfaceMIDIManagerTest, RackMIDIIsMatchedAndPassedOnButStripOutputIsNotMatched)
{
    EXPECT_STREQ(mManager->GetObjectName(), "Surface MIDI Manager");
    mSender->Send(0, mManager->GetHandle(), 0x1001, {0xB0, 0x07, 0x40});
    Pump();
    EXPECT_EQ(mStrip->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0x40}}));
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1001), (std::vector<std::vector<UBYTE>>{{0xB0, 0x07, 0x40}}));

    mStrip->ClearReceived();
    mSender->Send(0, mManager->GetHandle(), 0x1002, {0xB0, 0x07, 0x41});
    Pump();
    // These bytes fit the pattern too, so silence on the strip shows that 0x1002 bypasses the
    // matcher.
    EXPECT_TRUE(mStrip->DataReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(mListener->DataReceivedWithMethod(0x1002), (std::vector<std::vector<UBYTE>>{{0xB0, 0x07, 0x41}}));
}

TEST_F(SurfaceMIDIManagerTest, BytesFromTheParserReachTheMatcherOneByOne)
{
    // A message split over two deliveries still completes in the matcher,
    // which keeps its stream state; the base parser reads each delivery alone.
    AllowError("without a status");
    mSender->Send(0, mManager->GetHandle(), 0x1001, {0xB0, 0x07});
    Pump();
    EXPECT_TRUE(mStrip->DataReceivedWithMethod(0x1000).empty());
    // On its own 22 is a data byte without a status, which causes the allowed error; the matcher
    // still holds B0 07 and completes the match.
    mSender->Send(0, mManager->GetHandle(), 0x1001, {0x22});
    Pump();
    EXPECT_EQ(mStrip->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0x22}}));

    mStrip->ClearReceived();
    for (UBYTE byte : {UBYTE(0xB0), UBYTE(0x07), UBYTE(0x33)})
        mManager->ProcessMessage(byte);
    Pump();
    EXPECT_EQ(mStrip->DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{{0x33}}));
}

// Adds no state: each test keeps its USB manager and services as locals, so scope decides what is
// destroyed first.
class SurfaceHardwareServicesTest : public cTraceTest
{
};

TEST_F(SurfaceHardwareServicesTest, MacAddressesAreReportedAtStart)
{
    cUSBManager usb("/dev/qz_dig_audio");
    cSurfaceMacAddressManager addresses(&usb);
    EXPECT_FALSE(addresses.USBSetup());
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "GigaVek MAC Address: 00:00:00:00:00:00"), 1);
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Zv MAC Address Base: 00:00:00:00:00:01"), 1);
    EXPECT_EQ(usb.GetDriverCount(), 0);

    char text[cSurfaceMacAddressManager::kTextSize];
    // The low six bytes are printed, highest first; the constant's leading 00 is a seventh byte
    // and does not appear.
    cSurfaceMacAddressManager::FormatMacAddress(0x0012AB34CD56EFull, text, sizeof(text));
    EXPECT_STREQ(text, "12:AB:34:CD:56:EF");
}

TEST_F(SurfaceHardwareServicesTest, LinkStatusMaskAlwaysKeepsItsFixedBitAndPollsOnlyWhenPending)
{
    cUSBManager usb("/dev/qz_dig_audio");
    cSurfaceMIDIServicesFrames frames;
    usb.SetWriteRecorder(&frames);
    {
        // The inner scope ends the driver before the count is read again, which shows that it
        // leaves the manager.
        cSurfaceHSLinkStatusDriver driver(&usb);
        ASSERT_EQ(usb.GetDriverCount(), 1);
        EXPECT_EQ(usb.GetDriverId(0), 21);
        EXPECT_EQ(usb.GetDriverKickPeriod(0), 250);
        EXPECT_EQ(driver.GetLEDMask(), 4);
        EXPECT_FALSE(driver.USBSetup());

        // The value 4 is always added: 3 | 4 is 7 and F0 | 4 is F4, while 4 itself stays 4.
        const std::vector<std::pair<UBYTE, UBYTE>> masks = {{0, 4}, {3, 7}, {4, 4}, {0xF0, 0xF4}};
        for (const auto& m : masks) {
            driver.SetMaskByte(m.first);
            EXPECT_EQ(driver.GetLEDMask(), m.second) << int(m.first);
        }

        // Without a pending mask the poll state stays; with one it goes to 0
        // and back to 1, clearing the pending flag.
        driver.USBReturn();
        // The loop set four masks, yet one round of two returns settles them: pending is a flag,
        // not a queue. It is still set at state 0 and drops on the way back to 1.
        EXPECT_EQ(driver.GetPollState(), 0u);
        EXPECT_TRUE(driver.IsMaskPending());
        driver.USBReturn();
        EXPECT_EQ(driver.GetPollState(), 1u);
        EXPECT_FALSE(driver.IsMaskPending());
        driver.USBReturn();
        EXPECT_EQ(driver.GetPollState(), 1u);

        // With the fixed bit the mask becomes 1 | 4 = 5, the last byte of the first frame below.
        driver.SetMaskByte(1);
        EXPECT_TRUE(driver.SetLEDMask());
        EXPECT_TRUE(driver.ReadStatus());
    }
    EXPECT_EQ(usb.GetDriverCount(), 0);
    // The recorder was attached before the driver existed, so two frames in all leave one for each
    // of the last two calls.
    ASSERT_EQ(frames.mFrames.size(), 2u);
    EXPECT_EQ(frames.mFrames[0].second,
              (std::vector<UBYTE>{0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x22, 0x1D, 0x00, 0x11, 0x05}));
    EXPECT_EQ(frames.mFrames[1].second,
              (std::vector<UBYTE>{0x00, 0x0D, 0x02, 0x00, 0x00, 0x00, 0x03, 0x22, 0x1C, 0x00, 0x11, 0x00, 0x05}));
}
