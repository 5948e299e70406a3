#include "KRX/KRXCommon/Hardware/FPGALoader.h"
#include "KRX/StageBox/Core/FirmwareImages.h"
#include "KRX/StageBox/Core/MixRackFPGAProgramming.h"
#include "KRX/StageBox/Core/MixRackHardwareDiscovery.h"

#include "support/QZTestFixture.h"
#include "support/USBDeviceStandIn.h"

#include <map>
#include <vector>

namespace MixRackFPGAProgrammingTestLocal {
struct sRackStep {
    UBYTE mDevice;
    UBYTE mReadAddress;
    UBYTE mReadLength;
    UBYTE mInitMask;
    UBYTE mDoneMask;
};
// Rows stand in load order, and the row index is the step number given to AnswerSteps. The first
// three devices share read address 15 and are told apart by their bits: 1 and 2, 4 and 8, 16 and
// 32.
const sRackStep kRackSteps[] = {
    {14, 15, 2, 1, 2}, {9, 15, 2, 4, 8}, {12, 15, 2, 16, 32}, {58, 36, 1, 128, 64}, {23, 21, 1, 64, 128},
};

class MixRackFPGAProgrammingTest : public cTraceTest
{
protected:
    // Replies of the board for each step: init high, then done high unless the step is to fail.
    void AnswerSteps(int failingStep)
    {
        // The failing step is included, so a value of 2 queues six replies: two good pairs, then a
        // high init and a bad done. A value of 5 matches no row, which makes all steps succeed.
        for (int i = 0; i < 5 && i <= failingStep; ++i) {
            const sRackStep& s = kRackSteps[i];
            std::vector<UBYTE> init(s.mReadLength, 0), done(s.mReadLength, 0);
            init.back() = s.mInitMask;
            // Inverting the mask clears the done bit and sets the other seven: mask 2 replies
            // 0xFD. The step must therefore fail on that one bit. The cast brings the promoted int
            // back to a byte.
            done.back() = i == failingStep ? UBYTE(~s.mDoneMask) : s.mDoneMask;
            mDevice.mSink.InjectRead(cFPGALoader::kDriverId, init);
            mDevice.mSink.InjectRead(cFPGALoader::kDriverId, done);
        }
    }
    // Bytes of image data per device, in the order the devices were loaded.
    std::vector<std::pair<UBYTE, long>> DataPerDevice() const
    {
        std::vector<std::pair<UBYTE, long>> out;
        for (const auto& f : mDevice.mSink.Frames()) {
            if (f.mDriverId != cFPGALoader::kDriverId || f.mBytes[2] != 3)
                continue;
            // A new entry starts at each change of device, so a device loaded again later would
            // appear twice and spoil the expected order.
            if (out.empty() || out.back().first != f.mBytes[3])
                out.emplace_back(f.mBytes[3], 0);
            out.back().second += long(f.mBytes.size()) - 4;
        }
        return out;
    }
    // Port pin writes and, in between, the read address of each loader's read frames.
    std::vector<std::vector<UBYTE>> PinsAndReads() const
    {
        std::vector<std::vector<UBYTE>> out;
        for (const auto& f : mDevice.mSink.Frames()) {
            if (f.mDriverId == cUSBManager::kPortPinDriverId)
                out.push_back({f.mBytes[3], f.mBytes[4]});
            else if (f.mBytes[2] == 2 && f.mBytes[8] == 0x14) // read frames carry control's high byte unchanged
                out.push_back({f.mBytes[7], f.mBytes[6]});
        }
        return out;
    }

    cUSBDeviceStandIn mDevice;
};
} // namespace MixRackFPGAProgrammingTestLocal

using MixRackFPGAProgrammingTestLocal::MixRackFPGAProgrammingTest;
using MixRackFPGAProgrammingTestLocal::kRackSteps;

TEST_F(MixRackFPGAProgrammingTest, LoadsTheFiveFPGAsInOrder)
{
    for (const bool lx9 : {true, false}) {
        SCOPED_TRACE(lx9 ? "LX9" : "LX16");
        mDevice.mSink.Clear();
        AnswerSteps(5);
        cMixRackFPGAProgramming programming(&mDevice, lx9);
        EXPECT_EQ(programming.GetErrorCode(), 0);
        EXPECT_EQ(mDevice.mSink.PendingReads(), 0);
        EXPECT_EQ(programming.GetBoardType(), 0);
        EXPECT_FALSE(programming.IsKnownBoard());
        EXPECT_EQ(mDevice.GetDriverCount(), 0);
        // The mix FPGA's image is empty: it sends no data.
        const std::vector<std::pair<UBYTE, long>> expected = {
            {9, lx9 ? 340604 : 464196}, {12, 464196}, {58, 341160}, {23, 801462}};
        EXPECT_EQ(DataPerDevice(), expected);
        // A pair is either pin and level or read address and length. The six reads at 15 are the
        // init and done of three devices; pin 17 goes high between the reads for device 58 and
        // those for device 23.
        const std::vector<std::vector<UBYTE>> pins = {
            {11, 1}, {73, 0}, {17, 0}, {15, 2}, {15, 2}, {15, 2}, {15, 2}, {15, 2}, {15, 2},
            {36, 1}, {36, 1}, {17, 1}, {21, 1}, {21, 1}};
        EXPECT_EQ(PinsAndReads(), pins);
    }
}

TEST_F(MixRackFPGAProgrammingTest, AFailureStopsTheSequenceWithItsCode)
{
    struct sCase {
        int mStep;
        const char* mMessage;
        UBYTE mCode;
    };
    const sCase cases[] = {
        {0, "Mix FPGA Programming failed", 7},         {1, "Giga Vek FPGA Programming failed", 8},
        {2, "Corvex FPGA Programming failed", 9},      {3, "Audio Slave FPGA Programming failed", 10},
        {4, "DSP Fx FPGA Programming failed", 11},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mMessage);
        ExpectError(c.mMessage);
        mDevice.mSink.Clear();
        AnswerSteps(c.mStep);
        cMixRackFPGAProgramming programming(&mDevice, true);
        EXPECT_EQ(programming.GetErrorCode(), c.mCode);
        // Nothing is loaded after the failing device.
        const auto data = DataPerDevice();
        // The image goes out before done is read, so the failing device is the last one with data.
        // Step 0 is split off because its empty image leaves the list empty, where back() would be
        // undefined.
        if (c.mStep > 0) {
            ASSERT_FALSE(data.empty());
            EXPECT_EQ(data.back().first, kRackSteps[c.mStep].mDevice);
        } else {
            EXPECT_TRUE(data.empty());
        }
        EXPECT_EQ(mDevice.mSink.PendingReads(), 0);
        VerifyAndClearErrors();
    }
}

TEST_F(MixRackFPGAProgrammingTest, WithoutABoardTheFirstLoadFailsAndDiscoveryLearnsNothing)
{
    cUSBManager none("none");
    ExpectError("Mix FPGA Programming failed");
    cMixRackFPGAProgramming programming(&none, true);
    EXPECT_EQ(programming.GetErrorCode(), cMixRackFPGAProgramming::eErrorMixFPGA);

    cMixRackHardwareDiscovery discovery(&none);
    EXPECT_EQ(discovery.GetBoardType(), 0);
    EXPECT_FALSE(discovery.GetAnswered());
    EXPECT_FALSE(discovery.IsBoardType17());
    EXPECT_EQ(none.GetDriverCount(), 0);

    // Even with the cycle running the board is never asked: the type stays 0.
    cMixRackHardwareDiscovery asked(&mDevice);
    EXPECT_EQ(mDevice.mCycles, 1);
    EXPECT_EQ(asked.GetBoardType(), 0);
    EXPECT_FALSE(asked.IsBoardType17());
    EXPECT_EQ(mDevice.GetDriverCount(), 0);
}
