/*
 * Checks that brightness levels sent as net messages set the LED driver's duty values, survive a
 * restart and travel in a versioned status block. Probes send to the driver's net object, the pump
 * delivers, and the tests read levels and duty values back. The USB manager keeps its recorder
 * through a whole test, while Start() replaces storage and driver over the same file. Levels set
 * earlier in a test carry into its later checks.
 */
#include "SurfaceSettingsTestSupport.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/Settings/LEDBrightnessNetObject.h"
#include "KRX/Surface/Core/Settings/LEDBrightnessUSBDriver.h"
#include "QZNet/Core/QZNetMethods.h"

using SurfaceSettingsTest::tBytes;

namespace LEDBrightnessTestData {
typedef std::vector<UWORD> tDuty;

// The wire form is a version byte, then each level high byte first: StatusBlock(1, {600}) gives 01
// 02 58.
tBytes StatusBlock(UBYTE version, const std::vector<UWORD>& levels)
{
    tBytes bytes = {version};
    for (UWORD level : levels) {
        bytes.push_back(UBYTE(level >> 8));
        bytes.push_back(UBYTE(level));
    }
    return bytes;
}
} // namespace LEDBrightnessTestData

using LEDBrightnessTestData::StatusBlock;
using LEDBrightnessTestData::tDuty;

class LEDBrightnessTest : public cSurfaceSettingsTest
{
protected:
    void SetUp() override
    {
        cSurfaceSettingsTest::SetUp();
        mManager = std::make_unique<cUSBManager>("/dev/qz_processing");
        mManager->SetWriteRecorder(&mRecorder);
        Start();
    }
    void DestroyObjects() override
    {
        DestroyProbes();
        // The driver was built on the storage, so it goes first.
        mDriver.reset();
        mStorage.reset();
    }
    void TearDown() override
    {
        cSurfaceSettingsTest::TearDown();
        mManager.reset();
    }
    // Acts as a restart: the old driver and storage are gone before the same file is opened again,
    // and the third argument, false, keeps its contents.
    void Start()
    {
        mDriver.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/Surface SRAM", 0x1000, false, true);
        mDriver = std::make_unique<cLEDBrightnessUSBDriver>(mManager.get(), *mStorage);
    }
    tDuty Duty() const
    {
        tDuty values;
        for (int channel = 0; channel < cLEDBrightnessUSBDriver::kNumberOfChannels; ++channel)
            values.push_back(mDriver->GetDutyValue(channel));
        return values;
    }
    cLEDBrightnessNetObject& Object() { return *mDriver->GetNetObject(); }
    void Send(cProbeNetObject& probe, UWORD method, const tBytes& data)
    {
        probe.Send(0, Object().GetHandle(), method, data);
        Pump();
    }
    // Level n is parameter 0x1000 + n, sent high byte first: 300 goes out as 01 2C. The probe is
    // made on first use and kept, so repeated calls do not make a second one of that name.
    void SetLevel(int level, UWORD value)
    {
        if (!mSetter)
            mSetter = &Probe("Brightness Setter");
        Send(*mSetter, UWORD(0x1000 + level), {UBYTE(value >> 8), UBYTE(value)});
    }

    cProbeNetObject* mSetter = nullptr;
    cUSBRecordingSink mRecorder;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cLEDBrightnessUSBDriver> mDriver;
};

TEST_F(LEDBrightnessTest, AFreshImageGivesTheDefaultsAndTheyLastAcrossRestarts)
{
    EXPECT_EQ(Duty(), (tDuty{512, 512, 512, 512, 20, 1024, 512, 0, 512, 512}));
    EXPECT_TRUE(mDriver->GetPWMEnable());
    EXPECT_EQ(mManager->GetDriverCount(), 1);
    EXPECT_EQ(mManager->GetDriverId(0), 32);
    EXPECT_EQ(mManager->GetDriverKickPeriod(0), 0);

    SetLevel(cLEDBrightnessNetObject::eTFT, 300);
    Start();
    // Nothing is sent to the new driver, so 300 can only come from the file.
    EXPECT_EQ(Object().GetLevel(cLEDBrightnessNetObject::eTFT), 300);
    EXPECT_EQ(Duty()[8], 300);
}

TEST_F(LEDBrightnessTest, DutyValuesFollowTheLevelsAndAreLimitedTo1024)
{
    struct sCase {
        const char* mWhat;
        UWORD mStrip;
        UWORD mBalance;
        UWORD mChannel5;
        UWORD mChannel6;
    };
    // The strip channels run inverted: level 0 gives 1024 on both, while level 1024 with the
    // balance centred gives 0. At level 2000, 1024 - 2000 falls below 0 and ends at the limit
    // 1024.
    const std::vector<sCase> cases = {
        {"balance at the right end", 1024, 2048, 0, 1024},
        {"balance centred", 1024, 1024, 0, 0},
        {"balance at the left end", 512, 0, 1024, 512},
        {"a strip level beyond 1024 wraps below 0 and is limited", 2000, 1024, 1024, 1024},
        {"a strip level of 0", 0, 1024, 1024, 1024},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        SetLevel(cLEDBrightnessNetObject::eLEDStrip, c.mStrip);
        SetLevel(cLEDBrightnessNetObject::eLEDStripBalance, c.mBalance);
        EXPECT_EQ(Duty()[5], c.mChannel5);
        EXPECT_EQ(Duty()[6], c.mChannel6);
    }
    // The other levels and the channels they drive.
    mDriver->USBSetup();
    SetLevel(cLEDBrightnessNetObject::eTFT, 100);
    // The TFT level drives channels 8 and 9, whose bits make 0x300. USBSetup() before it cleared
    // the channels left dirty by the cases.
    EXPECT_EQ(mDriver->GetDirtyChannels(), 0x300);
    SetLevel(cLEDBrightnessNetObject::eLED, 200);
    SetLevel(cLEDBrightnessNetObject::eSwitchBacklight, 30);
    SetLevel(cLEDBrightnessNetObject::eStripLCD, 400);
    // LED drives channels 0, 2 and 3, the strip LCD channel 1 and the switch backlight channel 4.
    // Channels 5 and 6 still hold 1024 from the last case.
    EXPECT_EQ(Duty(), (tDuty{200, 400, 200, 200, 30, 1024, 1024, 0, 100, 100}));
    EXPECT_FALSE(mDriver->USBSetup());
    EXPECT_EQ(mDriver->GetDirtyChannels(), 0);
    EXPECT_FALSE(mDriver->GetPWMEnableChanged());
}

TEST_F(LEDBrightnessTest, StatusBlocksAreRepliedAndAppliedHonouringTheRecallFilter)
{
    cProbeNetObject& asker = Probe("Brightness Asker");
    cProbeNetObject& screen = Probe("Brightness Screen");
    Link(cLEDBrightnessNetObject::kObjectName, 0x1000, "Brightness Screen");
    Link(cLEDBrightnessNetObject::kObjectName, 0x1003, "Brightness Screen");

    Send(asker, M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(asker.DataReceivedWithMethod(M_REPLY_OK),
              std::vector<tBytes>{StatusBlock(1, {512, 20, 512, 512, 512, 512})});

    const tBytes scene = StatusBlock(1, {600, 20, 512, 700, 512, 512});
    mDriver->SetRecallFilter(true);
    // With the filter on, this method is dropped whole and the screen hears nothing; the plain
    // method below ignores the filter.
    Send(asker, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    EXPECT_EQ(Object().GetLevel(cLEDBrightnessNetObject::eLED), 512);
    EXPECT_TRUE(Params(&screen).empty());

    Send(asker, M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_EQ(Object().GetLevel(cLEDBrightnessNetObject::eLED), 600);
    EXPECT_EQ(Duty()[8], 700);
    // 02 58 is 600 and 02 BC is 700.
    EXPECT_EQ(screen.DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{0x02, 0x58}}));
    EXPECT_EQ(screen.DataReceivedWithMethod(0x1003), (std::vector<tBytes>{{0x02, 0xBC}}));

    mDriver->SetRecallFilter(false);
    screen.ClearReceived();
    Send(asker, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusBlock(1, {500, 20, 512, 700, 512, 512}));
    EXPECT_EQ(Object().GetLevel(cLEDBrightnessNetObject::eLED), 500);
    EXPECT_EQ(screen.DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{0x01, 0xF4}}));

    struct sCase {
        const char* mWhat;
        tBytes mBlock;
        std::string mError;
    };
    const std::vector<sCase> refused = {
        {"version 2", StatusBlock(2, {1, 1, 1, 1, 1, 1}), "Version mismatch"},
        {"cut short", StatusBlock(1, {1, 1}), "LED Brightness"},
        {"empty", {}, "LED Brightness"},
    };
    for (const sCase& c : refused) {
        SCOPED_TRACE(c.mWhat);
        ExpectError(c.mError);
        Send(asker, M_ALL_SET_CURRENT_STORE, c.mBlock);
        // The first two blocks would leave 1 here if levels were taken before the whole block was
        // checked.
        EXPECT_EQ(Object().GetLevel(cLEDBrightnessNetObject::eLED), 500);
        VerifyAndClearErrors();
    }
}

TEST_F(LEDBrightnessTest, NewLinksGetTheLevelAndTheDeviceFramesAreBuilt)
{
    Probe("Brightness Screen");
    // The last argument, 1, makes the new link deliver the current level, here the default 20.
    Link(cLEDBrightnessNetObject::kObjectName, 0x1001, "Brightness Screen", 1);
    EXPECT_EQ(mProbes.back()->DataReceivedWithMethod(0x1001), (std::vector<tBytes>{{0, 20}}));

    mRecorder.Clear();
    EXPECT_TRUE(mDriver->USBWriteDutyCycle(5));
    EXPECT_TRUE(mDriver->USBWritePWMEnable());
    const std::vector<cUSBRecordingSink::sFrame> frames = mRecorder.Frames();
    ASSERT_EQ(frames.size(), 2u);
    // The first two bytes equal the frame length, 6, and the last two hold the duty value of
    // channel 5: 04 00 is its default, 1024.
    EXPECT_EQ(frames[0].mBytes, (tBytes{0x00, 0x06, 0x0D, 5, 0x04, 0x00}));
    EXPECT_EQ(frames[1].mBytes, (tBytes{0x00, 0x04, 0x13, 1}));
}
