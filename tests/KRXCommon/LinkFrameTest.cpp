/*
 * Plays the other end of the link: received frames announce devices and carry their replies, and
 * the frame sent back is compared byte for byte. A known code behind the devices already listed
 * adds one, and later frames repeat the listed codes in the same order ahead of anything new.
 * Tests of sent frames with devices therefore call Rx first and Tx afterwards, on a link of their
 * own.
 */
#include "KRX/KRXCommon/LinkFrame/NolbaLink.h"

#include "support/QZTestFixture.h"

#include <vector>

class LinkFrameTest : public cTraceTest
{
protected:
    std::vector<UBYTE> Tx(cNolbaLink& link)
    {
        UBYTE frame[cNolbaLink::kMaxFrameLength];
        // A fill other than zero exposes bytes that the link counts in its length but never
        // writes.
        memset(frame, 0xCC, sizeof(frame));
        const UBYTE length = link.NolbaLinkTxRx(frame);
        return std::vector<UBYTE>(frame, frame + length);
    }
    void Rx(cNolbaLink& link, std::vector<UBYTE> frame)
    {
        // The length goes as one byte, so a test frame may hold at most 255 bytes.
        link.ExtractNolbaLinkData(frame.data(), static_cast<UBYTE>(frame.size()));
    }
};

TEST_F(LinkFrameTest, NoDevicesGiveThreeZeroBytes)
{
    cNolbaLink link(0, 3);
    EXPECT_EQ(link.GetChannelBlockNumber(), 3);
    EXPECT_EQ(Tx(link), (std::vector<UBYTE>{0, 0, 0}));
}

TEST_F(LinkFrameTest, NewDeviceIsAnnouncedThenAnswers)
{
    cNolbaLink link(0, 0);
    Rx(link, {0x00, 0x00, 0x4D, 0x00});
    ASSERT_EQ(link.GetNumberOfDevices(), 1);
    EXPECT_EQ(link.GetDevice(0).mDeviceCode, 77);
    EXPECT_EQ(link.GetMeterDeviceIndex(), 0);

    for (UBYTE m = 0; m < 8; ++m)
        link.SetOutputExpanderMeter(m, 0);
    // 0x55 is four times level code 1, one byte for four meters. The closing 0x92 is the
    // complement of 0x6D.
    EXPECT_EQ(Tx(link), (std::vector<UBYTE>{0x00, 0x00, 0x6D, 0x55, 0x55, 0x92}));

    Rx(link, {0x00, 0x00, 0x4D, 0xFE, 0x00});
    EXPECT_EQ(link.GetNumberOfDevices(), 1);
    // The reply byte is kept inverted: 0xFE becomes 0x01.
    EXPECT_EQ(link.GetDevice(0).mData[0], 0x01);
}

TEST_F(LinkFrameTest, MeterLevelsAndPacking)
{
    const struct {
        SWORD mGain;
        // At 256 steps per dB the borders are -3, -15 and -48 dB, and each border value still
        // belongs to the louder level.
        UBYTE mCode;
    } cases[] = {{0, 1}, {-768, 1}, {-769, 3}, {-3840, 3}, {-3841, 2}, {-12288, 2}, {-12289, 0}, {-32767, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(cNolbaLink::MeterLevelCode(c.mGain), c.mCode) << c.mGain;

    cNolbaLink link(0, 0);
    Rx(link, {0x00, 0x00, 0x4D, 0x00});
    link.SetOutputExpanderMeter(0, 0);      // 1
    link.SetOutputExpanderMeter(1, -1000);  // 3
    link.SetOutputExpanderMeter(2, -5000);  // 2
    link.SetOutputExpanderMeter(3, -20000); // 0
    link.SetOutputExpanderMeter(7, 0);      // 1
    // The lowest meter takes the top two bits: 01 11 10 00 is 0x78.
    EXPECT_EQ(link.GetDevice(0).GetByte(4), 0x1 << 6 | 0x3 << 4 | 0x2 << 2 | 0x0);
    EXPECT_EQ(link.GetDevice(0).GetByte(5), 0x01);
    link.SetOutputExpanderMeter(9, 0); // no level changes
    EXPECT_EQ(link.GetDevice(0).GetByte(5), 0x01);
}

TEST_F(LinkFrameTest, CommandBlocksAreWrittenFromTheEndBackwards)
{
    cNolbaLink link(0, 0);
    // Announce 90, then 131 behind it.
    Rx(link, {0x00, 0x00, 0x5A, 0x00});
    Rx(link, {0x00, 0x00, 0x5A, 0xFF, 0xFF, 0xFF, 0x83, 0x00});
    ASSERT_EQ(link.GetNumberOfDevices(), 2);
    EXPECT_EQ(link.GetDevice(1).mDeviceCode, 131);
    // T = 3 + 5 = 8, R = 4 + 4 + 1 = 9: length 11.
    const std::vector<UBYTE> frame = Tx(link);
    // The first device, 90, has the last three bytes and 131 the five before them; one zero fills
    // the gap, as R is one larger than T.
    EXPECT_EQ(frame, (std::vector<UBYTE>{0, 0, 0, 0x4D, 0x00, 0x00, 0x00, 0xB2, 0xA5, 0xFF, 0xFF}));
}

TEST_F(LinkFrameTest, EveryDeviceCodeHasItsBlock)
{
    const struct {
        UBYTE mCode;
        std::vector<UBYTE> mFrame;
    } cases[] = {
        {124, {0, 0, 0x6D, 0xEE, 0xEE, 0x00, 0x00, 0x92}},
        {178, {0, 0, 0x4D, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xB2}},
    };
    for (const auto& c : cases) {
        cNolbaLink link(0, 0);
        Rx(link, {0x00, 0x00, c.mCode, 0x00});
        ASSERT_EQ(link.GetNumberOfDevices(), 1);
        EXPECT_EQ(Tx(link), c.mFrame) << int(c.mCode);
    }
}

TEST_F(LinkFrameTest, MissingDeviceEmptiesItAndEveryLaterEntry)
{
    cNolbaLink link(0, 0);
    Rx(link, {0, 0, 0x4D, 0});
    Rx(link, {0, 0, 0x4D, 0, 0x7C, 0});
    Rx(link, {0, 0, 0x4D, 0, 0x7C, 0, 0xB2, 0});
    ASSERT_EQ(link.GetNumberOfDevices(), 3);
    EXPECT_EQ(link.GetMeterDeviceIndex(), 1); // the newest 77/124 device
    // A zero stands where 124 answered before, so its entry and the one for 178 behind it both
    // become 255.
    Rx(link, {0, 0, 0x4D, 0, 0x00, 0, 0, 0});
    EXPECT_EQ(link.GetNumberOfDevices(), 1);
    EXPECT_EQ(link.GetDevice(1).mDeviceCode, 255);
    EXPECT_EQ(link.GetDevice(2).mDeviceCode, 255);
}

TEST_F(LinkFrameTest, FiveDevicesLeaveNoRoomForANewOne)
{
    cNolbaLink link(0, 0);
    std::vector<UBYTE> frame = {0, 0};
    // Each pass repeats the known devices and adds one more 77.
    for (int i = 0; i < 5; ++i) {
        frame.push_back(0x4D);
        frame.push_back(0);
        std::vector<UBYTE> announce = frame;
        Rx(link, announce);
    }
    ASSERT_EQ(link.GetNumberOfDevices(), 5);
    // T = 20, R = 10 with no extra byte: length 22.
    EXPECT_EQ(Tx(link).size(), 22u);
    frame.push_back(0x5A);
    Rx(link, frame);
    EXPECT_EQ(link.GetNumberOfDevices(), 5);
}

TEST_F(LinkFrameTest, UnknownCodesAndShortFramesAreRefused)
{
    cNolbaLink link(0, 0);
    ExpectError("Unknown link device code 66");
    Rx(link, {0, 0, 0x42, 0});
    EXPECT_EQ(link.GetNumberOfDevices(), 0);
    Rx(link, {0, 0, 0x5A, 0});
    ASSERT_EQ(link.GetNumberOfDevices(), 1);
    // The device's reply is cut off: nothing is read past the frame.
    ExpectError("too short");
    // In the two-device test above three reply bytes follow 90; with only one here the device is
    // dropped.
    Rx(link, {0, 0, 0x5A, 0x00});
    EXPECT_EQ(link.GetNumberOfDevices(), 0);
}
