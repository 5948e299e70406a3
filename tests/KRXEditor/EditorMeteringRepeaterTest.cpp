// The editor's "Metering Repeater": its ballistics in the surface's storage
// image and its PAFL peak indication.
#include "KRX/KRXEditor/EditorMeteringRepeater.h"

#include "support/MeteringRackStandIn.h"
#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <memory>

namespace {

using tBytes = std::vector<UBYTE>;
constexpr ULONG kImageSize = 0x1000;

// The words the repeater takes from a fresh allocation, in its order.
struct sStoredWords {
    UWORD* mGuardBefore;
    UWORD* mRise;
    UWORD* mFall;
    UWORD* mHold;
    UWORD* mGuardAfter;
};

class EditorMeteringRepeaterTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        ConnectRackDiscovery();
        mSender = std::make_unique<cProbeNetObject>("Editor Repeater Test Sender");
        Create(true);
    }
    void DestroyObjects() override
    {
        mRepeater.reset();
        mImage.reset();
        mSender.reset();
        cDiscovery::DeleteInstance();
    }
    QString ImagePath() const { return TempPath() + "/Surface SRAM"; }
    // A restart: the image is opened again and a new repeater takes its blocks.
    void Create(bool clear)
    {
        mRepeater.reset();
        mImage.reset();
        mImage = std::make_unique<cNonVolatileStorageManager>(ImagePath(), kImageSize, clear, true);
        mRepeater = std::make_unique<cEditorMeteringRepeater>("Metering Repeater", mImage.get());
    }
    // The repeater's words in an image opened the same way.
    static sStoredWords Words(cNonVolatileStorageManager& image)
    {
        UWORD* w[5];
        for (UWORD*& word : w)
            word = static_cast<UWORD*>(image.AllocateBBSRAM(2));
        return {w[0], w[1], w[2], w[3], w[4]};
    }
    void Send(UWORD method, const tBytes& data)
    {
        mSender->Send(LOCAL_CONNECTION, mRepeater->GetHandle(), method, data);
        Pump();
    }

    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cEditorMeteringRepeater> mRepeater;
    std::unique_ptr<cProbeNetObject> mSender;
};

// A fresh image gets the defaults and the guard words; a restart keeps what
// was changed since.
TEST_F(EditorMeteringRepeaterTest, BallisticsLiveInTheStorageImage)
{
    EXPECT_EQ(10240, mRepeater->GetRise());
    EXPECT_EQ(-384, mRepeater->GetFall());
    EXPECT_EQ(25, mRepeater->GetHold());
    {
        cNonVolatileStorageManager image(ImagePath(), kImageSize, false, true);
        const sStoredWords words = Words(image);
        EXPECT_EQ(0x5F5A, *words.mGuardBefore);
        EXPECT_EQ(10240, *words.mRise);
        EXPECT_EQ(65152, *words.mFall);
        EXPECT_EQ(25, *words.mHold);
        EXPECT_EQ(0x7D3E, *words.mGuardAfter);
    }
    Send(0x194F, Word(0x8000 + 2560));
    Send(0x1950, Word(0x8000 - 768));
    Send(0x1951, Word(40));
    Create(false);
    EXPECT_EQ(2560, mRepeater->GetRise());
    EXPECT_EQ(-768, mRepeater->GetFall());
    EXPECT_EQ(40, mRepeater->GetHold());
}

// A damaged guard word brings the defaults back and the guards with them.
TEST_F(EditorMeteringRepeaterTest, DamagedGuardLoadsTheDefaults)
{
    Send(0x1951, Word(40));
    mRepeater.reset();
    mImage.reset();
    {
        cNonVolatileStorageManager image(ImagePath(), kImageSize, false, true);
        *Words(image).mGuardAfter = 0x7D3F;
    }
    Create(false);
    EXPECT_EQ(10240, mRepeater->GetRise());
    EXPECT_EQ(-384, mRepeater->GetFall());
    EXPECT_EQ(25, mRepeater->GetHold());
    cNonVolatileStorageManager image(ImagePath(), kImageSize, false, true);
    EXPECT_EQ(0x7D3E, *Words(image).mGuardAfter);
}

// Without an image the repeater still works, from the defaults.
TEST_F(EditorMeteringRepeaterTest, NoImageKeepsTheBallisticsInMemory)
{
    cEditorMeteringRepeater repeater("Metering Repeater Unstored", nullptr);
    EXPECT_EQ(10240, repeater.GetRise());
    EXPECT_EQ(25, repeater.GetHold());
}

// PAFL 0 and 1 on the monitor points, the others on the mix post-fader points
// after the m mix channels; an index past the 64 mixes marks no meter, also
// where 8-bit arithmetic would wrap onto mix 0.
TEST_F(EditorMeteringRepeaterTest, PAFLPeakMetersFollowTheNumber)
{
    // m = 8 MG + 2 x 4 SFx + 2 x 4 SA + 2 mains = 26.
    StoreRackMixerConfiguration(MakeMixerConfiguration(8, 0, 0, 4, 0, 4, eMainMixLR, 4, 0, 0));
    struct sCase {
        UBYTE mPAFL;
        bool mMixTable;
        UBYTE mLeft, mRight;
    };
    const UBYTE none = cMeteringRepeaterBase::kNoMeter;
    const std::vector<sCase> cases = {
        {0, false, 0, 1}, {1, false, 16, 17}, {2, true, 30, 31}, {18, true, 62, 63},
        {19, true, none, none}, {115, true, none, none},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mPAFL);
        Send(0x1953, {c.mPAFL});
        EXPECT_EQ(c.mPAFL, mRepeater->GetPAFLNumber());
        EXPECT_EQ(c.mMixTable, mRepeater->IsPAFLMeterInMixTable());
        EXPECT_EQ(c.mLeft, mRepeater->GetPAFLMeterIndex(0));
        EXPECT_EQ(c.mRight, mRepeater->GetPAFLMeterIndex(1));
    }
}

// The indication itself: the peak of the PAFL bus's meters, whatever else is
// loud; an empty PAFL message is refused and changes nothing.
TEST_F(EditorMeteringRepeaterTest, PAFLPeakIndicationAndRefusedMessage)
{
    StoreRackMixerConfiguration(MakeMixerConfiguration(8, 0, 0, 4, 0, 4, eMainMixLR, 4, 0, 0));
    cProbeNetObject left("PAFL Left Peak Probe"), right("PAFL Right Peak Probe");
    CreateAssignmentsUtility("Metering Repeater", 0x192A, "PAFL Left Peak Probe", 0x1000, false, 0, 0);
    CreateAssignmentsUtility("Metering Repeater", 0x192B, "PAFL Right Peak Probe", 0x1000, false, 0, 0);
    LinkAll();
    auto cycle = [&](int hotMix) {
        left.ClearReceived();
        right.ClearReceived();
        // The mixes' post-fader block, then the block that closes the cycle.
        Send(0x100E, MeterBlock(64, [hotMix](int i) { return SWORD(i == hotMix ? 0 : -20000); }));
        Send(0x1016, MeterBlock(80, [](int) { return SWORD(-20000); }));
    };
    Send(0x1953, {2});
    cycle(30);
    EXPECT_EQ(left.DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{1}}));
    EXPECT_EQ(right.DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{0}}));
    // PAFL 115: 26 + 230 wraps to mix 0 in 8 bits; no meter shows instead.
    Send(0x1953, {115});
    mRepeater->MeterDisplayPeakReset();
    cycle(0);
    EXPECT_EQ(left.DataReceivedWithMethod(0x1000), (std::vector<tBytes>{{0}}));

    ExpectError("Metering Repeater");
    Send(0x1953, {});
    EXPECT_EQ(115, mRepeater->GetPAFLNumber());
}

// A new mixer configuration moves the PAFL buses: the indexes follow.
TEST_F(EditorMeteringRepeaterTest, NewMixerConfigurationMovesThePAFLMeters)
{
    StoreRackMixerConfiguration(MakeMixerConfiguration(8, 0, 0, 4, 0, 4, eMainMixLR, 4, 0, 0));
    Send(0x1953, {2});
    EXPECT_EQ(30, mRepeater->GetPAFLMeterIndex(0));
    // 4 MG + 2 x 2 SG + 2 mains = 10.
    StoreRackMixerConfiguration(MakeMixerConfiguration(4, 2, 0, 0, 0, 0, eMainMixLR, 4, 0, 0));
    mRepeater->NewMixerConfiguration();
    EXPECT_TRUE(mRepeater->IsPAFLMeterInMixTable());
    EXPECT_EQ(14, mRepeater->GetPAFLMeterIndex(0));
    EXPECT_EQ(15, mRepeater->GetPAFLMeterIndex(1));
}

} // namespace
