#include "KRX/KRXCommon/Hardware/FPGALoader.h"

#include "support/QZTestFixture.h"
#include "support/USBDeviceStandIn.h"

#include <vector>

namespace FPGALoaderTestLocal {

// The rack's usual framed arguments: pin value 255, control 5120, write length 1.
struct sFramedArgs {
    bool mShortFirstBlock = false;
    UBYTE mWriteLength = 1;
    UBYTE mReadLength = 2;
    UBYTE mProgramMask = 1;
    UBYTE mInitMask = 1;
    UBYTE mDoneMask = 2;
};

class FPGALoaderTest : public cTraceTest
{
protected:
    std::unique_ptr<cFPGALoader> Framed(const std::vector<UBYTE>& image, const sFramedArgs& a = {})
    {
        return std::make_unique<cFPGALoader>(&mDevice, 14, image.data(), static_cast<ULONG>(image.size()),
                                             a.mShortFirstBlock, 0, true, 34, 15, a.mWriteLength, a.mReadLength,
                                             a.mProgramMask, a.mInitMask, a.mDoneMask, 0, 1024, 5120, 255);
    }
    std::unique_ptr<cFPGALoader> ByPins(const std::vector<UBYTE>& image)
    {
        return std::make_unique<cFPGALoader>(&mDevice, 9, image.data(), static_cast<ULONG>(image.size()), false, 0,
                                             false, 34, 15, 1, 2, 3, 4, 5, 0, 2048, 5120, 255);
    }
    std::vector<std::vector<UBYTE>> LoaderFrames() const
    {
        std::vector<std::vector<UBYTE>> out;
        for (const auto& f : mDevice.mSink.Frames())
            if (f.mDriverId == cFPGALoader::kDriverId)
                out.push_back(f.mBytes);
        return out;
    }
    // The sizes of the data blocks written, in order, checked against the image.
    std::vector<int> DataBlocks(const std::vector<UBYTE>& image, UBYTE device) const
    {
        std::vector<int> sizes;
        size_t position = 0;
        for (const auto& f : LoaderFrames()) {
            if (f.size() < 4 || f[2] != 3)
                continue;
            EXPECT_EQ(f[3], device);
            EXPECT_EQ(int(f[0]) << 8 | f[1], int(f.size()));
            EXPECT_TRUE(std::equal(f.begin() + 4, f.end(), image.begin() + long(position)));
            position += f.size() - 4;
            sizes.push_back(int(f.size()) - 4);
        }
        return sizes;
    }
    static std::vector<UBYTE> Image(size_t size)
    {
        std::vector<UBYTE> image(size);
        for (size_t i = 0; i < size; ++i)
            image[i] = static_cast<UBYTE>(i * 7 + 3);
        return image;
    }

    cUSBDeviceStandIn mDevice;
};
} // namespace FPGALoaderTestLocal

using FPGALoaderTestLocal::FPGALoaderTest;
using FPGALoaderTestLocal::sFramedArgs;

TEST_F(FPGALoaderTest, FramedLoadWritesTheFramesInOrderAndReadsDone)
{
    const std::vector<UBYTE> image = Image(1300);
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x00, 0x01}); // init high
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x00, 0x02}); // done high
    auto loader = Framed(image);
    EXPECT_TRUE(loader->Succeeded());
    EXPECT_EQ(loader->GetState(), cFPGALoader::eStateFinished);
    EXPECT_EQ(loader->GetBytesSent(), 1300u);
    EXPECT_EQ(loader->GetBytesRemaining(), 0u);
    EXPECT_EQ(mDevice.mSink.PendingReads(), 0);

    const auto frames = LoaderFrames();
    ASSERT_EQ(frames.size(), 7u);
    // Program line low (255 AND NOT 1), then released; control 5120 with bit 8 set.
    EXPECT_EQ(frames[0], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, 34, 0x15, 0x00, 0xFE}));
    EXPECT_EQ(frames[1], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, 34, 0x15, 0x00, 0xFF}));
    const std::vector<UBYTE> read = {0, 12, 2, 0, 0, 0, 2, 15, 0x14, 0x00, 0xFF, 0x00};
    EXPECT_EQ(frames[2], read);
    EXPECT_EQ(frames[6], read);
    EXPECT_EQ(DataBlocks(image, 14), (std::vector<int>{512, 512, 276}));
    // Registered only while it lives.
    EXPECT_EQ(mDevice.GetDriverCount(), 1);
    loader.reset();
    EXPECT_EQ(mDevice.GetDriverCount(), 0);
}

TEST_F(FPGALoaderTest, BlocksOfTheImage)
{
    struct sCase {
        size_t mSize;
        bool mShortFirstBlock;
        std::vector<int> mBlocks;
    };
    const sCase cases[] = {
        {1300, false, {512, 512, 276}}, {1300, true, {511, 512, 277}}, {512, false, {512}},
        {512, true, {511, 1}},          {1, true, {1}},                {0, true, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mSize << (c.mShortFirstBlock ? " short" : ""));
        mDevice.mSink.Clear();
        mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x00, 0x01});
        mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x00, 0x02});
        const std::vector<UBYTE> image = Image(c.mSize);
        sFramedArgs args;
        args.mShortFirstBlock = c.mShortFirstBlock;
        auto loader = Framed(image, args);
        EXPECT_TRUE(loader->Succeeded());
        EXPECT_EQ(DataBlocks(image, 14), c.mBlocks);
        // An empty image passes through the data state at once: 2 writes, 2 reads.
        EXPECT_EQ(LoaderFrames().size(), 4 + c.mBlocks.size());
    }
}

TEST_F(FPGALoaderTest, FramedLoadFailuresNeverHang)
{
    const std::vector<UBYTE> image = Image(600);
    // Done low: the load fails.
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x00, 0x01});
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0xFF, 0xFD});
    EXPECT_FALSE(Framed(image)->Succeeded());

    // Init low twice, then high: polled until it rises.
    mDevice.mSink.Clear();
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0xFF, 0xFE});
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0xFF, 0xFE});
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x00, 0x01});
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x00, 0x02});
    EXPECT_TRUE(Framed(image)->Succeeded());
    EXPECT_EQ(mDevice.mSink.PendingReads(), 0);

    // The board never answers: the load is given up after a bounded number of polls.
    ExpectError("init line never answered");
    mDevice.mSink.Clear();
    auto silent = Framed(image);
    EXPECT_FALSE(silent->Succeeded());
    EXPECT_EQ(silent->GetState(), cFPGALoader::eStateFinished);
    EXPECT_EQ(silent->GetBytesSent(), 0u);
    int reads = 0;
    for (const auto& f : LoaderFrames())
        reads += f.size() == 12 ? 1 : 0;
    EXPECT_EQ(reads, cFPGALoader::kMaxInitPolls);
}

TEST_F(FPGALoaderTest, ReadFrameKeepsThePinValueInsideTheFrame)
{
    // A write longer than the read: the pin value's place lies past the read frame.
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x01});
    mDevice.mSink.InjectRead(cFPGALoader::kDriverId, {0x02});
    sFramedArgs args;
    args.mWriteLength = 4;
    args.mReadLength = 1;
    auto loader = Framed({}, args);
    EXPECT_TRUE(loader->Succeeded());
    const auto frames = LoaderFrames();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].size(), 14u);
    EXPECT_EQ(frames[0][13], 0xFE);
    EXPECT_EQ(frames[2], (std::vector<UBYTE>{0, 11, 2, 0, 0, 0, 1, 15, 0x14, 0x00, 0x00}));

    // A read of no bytes has no last byte: it never counts as an answer.
    ExpectError("init line never answered");
    mDevice.mSink.Clear();
    args.mReadLength = 0;
    EXPECT_FALSE(Framed({}, args)->Succeeded());
}

TEST_F(FPGALoaderTest, PinLoadingDrivesTheLinesAndStreamsTheData)
{
    const std::vector<UBYTE> image = Image(1000);
    mDevice.mPins[4] = true; // init
    mDevice.mPins[5] = true; // done
    auto loader = ByPins(image);
    EXPECT_TRUE(loader->Succeeded());
    EXPECT_EQ(DataBlocks(image, 9), (std::vector<int>{512, 488}));
    std::vector<std::vector<UBYTE>> pins;
    for (const auto& f : mDevice.mSink.Frames())
        if (f.mDriverId == cUSBManager::kPortPinDriverId)
            pins.push_back(f.mBytes);
    EXPECT_EQ(pins, (std::vector<std::vector<UBYTE>>{{0, 5, 0x0B, 3, 0}, {0, 5, 0x0B, 3, 1}}));
    EXPECT_EQ(mDevice.mPinReads[5], 1);

    // Done low.
    ExpectError("FPGA - programming failed");
    mDevice.mPins[5] = false;
    EXPECT_FALSE(ByPins(image)->Succeeded());
    VerifyAndClearErrors();

    // Init never rises: bounded, and no data is sent.
    ExpectError("init line never rose");
    mDevice.mPins[4] = false;
    mDevice.mSink.Clear();
    auto stuck = ByPins(image);
    EXPECT_FALSE(stuck->Succeeded());
    EXPECT_EQ(stuck->GetBytesSent(), 0u);
    EXPECT_EQ(mDevice.mPinReads[4], 1 + 1 + cFPGALoader::kMaxInitPolls);
}

TEST_F(FPGALoaderTest, WithoutADeviceNothingLoads)
{
    cUSBManager none("none");
    cUSBRecordingSink sink;
    none.SetWriteRecorder(&sink);
    const std::vector<UBYTE> image(100);
    cFPGALoader loader(&none, 14, image.data(), 100, false, 0, true, 34, 15, 1, 2, 1, 1, 2, 0, 1024, 5120, 255);
    EXPECT_FALSE(loader.Succeeded());
    EXPECT_EQ(loader.GetState(), cFPGALoader::eStateProgramLow);
    EXPECT_EQ(loader.GetBytesRemaining(), 100u);
    EXPECT_TRUE(sink.Frames().empty());
}
