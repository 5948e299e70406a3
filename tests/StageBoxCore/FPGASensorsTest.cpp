/*
 * Steps the sensor and link status drivers by hand and checks the exact bytes of the USB frames
 * they send. No transfer really runs: a test calls the function that sends a step's frame, then
 * USBReturn, which moves the driver on to its next step. In the frames checked here, the second
 * byte is the total length and the seventh is that length less ten.
 */
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/StageBox/Core/MixFPGAHSLinkStatusDriver.h"
#include "KRX/StageBox/Core/MixFPGASensorsDriver.h"

#include "support/QZTestFixture.h"

#include <vector>

namespace {

class FPGASensorsTest : public cTraceTest
{
protected:
    void SetUp() override
    {
        cTraceTest::SetUp();
        mManager.SetWriteRecorder(&mSink);
    }

    cUSBManager mManager{"Rack"};
    cUSBRecordingSink mSink;
};

} // namespace

// A sensor takes two steps, writing its address and then reading its value, and the second
// USBReturn moves on to the next sensor.
TEST_F(FPGASensorsTest, SensorsDriverWalksTheNineSensors)
{
    cMixFPGASensorsDriver sensors(&mManager);
    ASSERT_EQ(mManager.GetDriverCount(), 1);
    EXPECT_EQ(mManager.GetDriverId(0), 21);
    EXPECT_EQ(mManager.GetDriverKickPeriod(0), 250);
    EXPECT_FALSE(sensors.USBSetup());
    EXPECT_STREQ(cMixFPGASensorsDriver::kSensors[7].mName, "VCCAux Max (V)");

    // Runs in threes: n, n + 32 and n + 36 for n = 0, 1 and 2.
    const UBYTE addresses[9] = {0, 32, 36, 1, 33, 37, 2, 34, 38};
    // Ten rounds over nine sensors, so the last one proves that the index wraps to 0.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sensors.GetSensorIndex(), i % 9);
        EXPECT_EQ(sensors.GetStep(), 0);
        EXPECT_TRUE(sensors.SetSensorAddress());
        sensors.USBReturn();
        EXPECT_EQ(sensors.GetStep(), 1);
        EXPECT_TRUE(sensors.ReadSensorValue());
        sensors.USBReturn();
    }
    const auto frames = mSink.Frames();
    ASSERT_EQ(frames.size(), 20u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(frames[2 * i].mBytes, (std::vector<UBYTE>{0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x01, 0x00,
                                                            0xC1, 0x00, 0x00, 0x02, addresses[i % 9]}));
        // The read request is 21 bytes (0x15) with 11 (0x0B) after the first ten. It doesn't name
        // the sensor, so the address frame has to go first.
        EXPECT_EQ(frames[2 * i + 1].mBytes,
                  (std::vector<UBYTE>{0x00, 0x15, 0x02, 0x00, 0x00, 0x00, 0x0B, 0x5F, 0x00, 0x00, 0xC4, 0x00, 0x00,
                                      0x02, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(FPGASensorsTest, RawValuesConvert)
{
    EXPECT_NEAR(cMixFPGASensorsDriver::ConvertRawSensorValue(2500, eSensorTemperature), 34.45, 0.01);
    EXPECT_NEAR(cMixFPGASensorsDriver::ConvertRawSensorValue(1365, eSensorVoltage), 1.0, 0.001);
    // A type that is neither temperature nor voltage gives exactly 0, not the raw value.
    EXPECT_EQ(cMixFPGASensorsDriver::ConvertRawSensorValue(1365, eSensorType(2)), 0.0f);
}

// The driver starts in the reading step, 1, and stays there until the mask changes; it then goes
// through step 0 once to send the mask and returns to reading.
TEST_F(FPGASensorsTest, LinkStatusDriverMaskAndSteps)
{
    cMixFPGAHSLinkStatusDriver link(&mManager);
    EXPECT_EQ(mManager.GetDriverId(0), 21);
    EXPECT_EQ(link.GetMaskByte(), 7);
    EXPECT_EQ(link.GetStep(), 1);
    link.USBReturn();
    EXPECT_EQ(link.GetStep(), 1); // nothing changed: keep reading

    link.SetMaskByte(3);
    // The byte isn't the value passed in: 3 gives 31, which still contains the three low bits of
    // the starting 7.
    EXPECT_EQ(link.GetMaskByte(), 31);
    EXPECT_TRUE(link.GetMaskChanged());
    link.USBReturn();
    EXPECT_EQ(link.GetStep(), 0);
    EXPECT_TRUE(link.SetLEDMask());
    link.USBReturn();
    EXPECT_EQ(link.GetStep(), 1);
    EXPECT_FALSE(link.GetMaskChanged());
    EXPECT_TRUE(link.ReadStatus());

    const auto frames = mSink.Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].mBytes,
              (std::vector<UBYTE>{0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x01, 0x00, 0xE1, 0x00, 0x00, 0x00, 31}));
    std::vector<UBYTE> status = {0x00, 0x18, 0x02, 0x00, 0x00, 0x00, 0x0E, 0x5F, 0x00, 0x00, 0xE0};
    // Eleven leading bytes and 13 zeros make the 24 (0x18) stated in the second byte.
    status.resize(24, 0);
    EXPECT_EQ(frames[1].mBytes, status);
}
