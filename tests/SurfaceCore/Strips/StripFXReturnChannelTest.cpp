#include "StripEngineTest.h"

#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/StripFXReturnChannel.h"

class StripFXReturnChannelTest : public cStripEngineTest
{
protected:
    std::vector<std::string> MakeReturn(UBYTE n)
    {
        auto links = Make(
            [this](sStripConfig config) {
                return new cStripFXReturnChannel("Test FX Return Strip", config, mManager.get(), &mRack);
            },
            eFXReturnChannelStrip, n);
        mReturn = static_cast<cStripFXReturnChannel*>(mStrip.get());
        return links;
    }
    cStripFXReturnChannel* mReturn = nullptr;
};

TEST_F(StripFXReturnChannelTest, LinksOfMetersFeedsAndSends)
{
    struct sCase {
        UBYTE mReturn;
        std::vector<std::string> mLinks;
    };
    const sCase cases[] = {
        {0, {"Metering Repeater:1741>100A", "Metering Repeater:1742>100B", "Metering Repeater:193D>1010"}},
        {1, {"Metering Repeater:1743>100A", "Metering Repeater:1744>100B", "FX Return Mixer:1802>1000"}},
        {2,
         {"Metering Repeater:1751>100A", "Metering Repeater:1752>100B", "FX Return Mixer:1B80>1034",
          "FX Return Mixer:1B82>1036", "FX Return Mixer:3384>10F8", "FX Return Mixer:2384>1078",
          "FX Return Mixer:2B84>10B8", "FX Return Mixer:3B8A>113E", "FX Return Mixer:4317>102C",
          "Scene safe manager:1824>1014", "FX Return Channel Name Colour Manager:1012>1031"}},
    };
    for (const sCase& c : cases) {
        const auto links = MakeReturn(c.mReturn);
        EXPECT_EQ(2 * c.mReturn, mReturn->GetDSPChannel());
        for (const std::string& link : c.mLinks)
            EXPECT_TRUE(Has(links, link)) << link;
        // The right side of a stereo group is no feed; a mono send has no pan; one peak lamp only.
        for (const std::string& link : links) {
            EXPECT_EQ(std::string::npos, link.find(">1037")) << link;
            EXPECT_EQ(std::string::npos, link.find(">1138")) << link;
            EXPECT_EQ(std::string::npos, link.find(">1011")) << link;
        }
    }
}

TEST_F(StripFXReturnChannelTest, FaderIsTheSendUnlessSendsAreKeptOff)
{
    MakeReturn(1); // channel 2
    mReturn->SelectMixChannel(eMonoAuxChannelStrip, 0, 6);
    mReturn->SurfaceFader(0x7100, nullptr);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0x71, 0x00}}),
              mFXReturnMixer->DataReceivedWithMethod(UWORD(0x3280 + 64 * 2 + 6)));
    EXPECT_TRUE(mFXReturnMixer->DataReceivedWithMethod(0x1802).empty());
    ClearEngine();
    SendTo(mManager.get(), cBankSwitcherManager::M_NO_SENDS_ON_FADERS, {1});
    mReturn->NoSendsOnFadersChanged();
    mReturn->SurfaceFader(0x7200, nullptr);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0x72, 0x00}}), mFXReturnMixer->DataReceivedWithMethod(0x1802));
    EXPECT_EQ(0x7100, mReturn->GetAuxGain(6));
    // A send level from the engine is stored; a short one is refused.
    SendTo(mReturn, UWORD(cStripFXReturnChannel::M_SEND_LEVEL + 7), {0x66, 0x00});
    EXPECT_EQ(0x6600, mReturn->GetAuxGain(7));
    ExpectError("Message too short");
    SendTo(mReturn, UWORD(cStripFXReturnChannel::M_SEND_LEVEL + 7), {0x10});
    VerifyAndClearErrors();
    AllowError("UpdateNewObject needs overloading");
    EXPECT_EQ(0x6600, mReturn->GetAuxGain(7));
}

TEST_F(StripFXReturnChannelTest, OnKeyAndPanByCurrentMix)
{
    MakeReturn(0);
    struct sCase {
        eChannelStripType mType;
        UBYTE mNumber, mIndex;
        bool (*mRead)(const cStripFXReturnChannel&, UBYTE);
    };
    const sCase cases[] = {
        {eMonoGroupChannelStrip, 1, 1, [](const cStripFXReturnChannel& s, UBYTE i) { return s.GetGroupAssign(i); }},
        {eStereoAuxChannelStrip, 0, 10, [](const cStripFXReturnChannel& s, UBYTE i) { return s.GetAuxAssign(i); }},
        {eMainChannelStrip, 0, 12, [](const cStripFXReturnChannel& s, UBYTE) { return s.GetMainAssign(); }},
        {eDCAChannelStrip, 3, 3, [](const cStripFXReturnChannel& s, UBYTE i) { return s.GetDCAAssign(i); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        mReturn->SelectMixChannel(c.mType, c.mNumber, c.mIndex);
        mReturn->ToggleOn(nullptr);
        EXPECT_TRUE(c.mRead(*mReturn, c.mIndex));
        mPermissions.mDenied = {27, 28};
        mReturn->ToggleOn(nullptr);
        EXPECT_TRUE(c.mRead(*mReturn, c.mIndex));
        mPermissions.mDenied.clear();
    }
    EXPECT_EQ(4, mPermissions.mBlocked);
    // A matrix as the current mix: the on key does nothing.
    mReturn->SelectMixChannel(eMonoMatrixChannelStrip, 0, 16);
    mReturn->ToggleOn(nullptr);
    EXPECT_EQ(4, mPermissions.mBlocked);

    // Pan: nothing with a mono group, the main pan with a stereo group, the send pan with a stereo aux.
    mReturn->SelectMixChannel(eMonoGroupChannelStrip, 0, 0);
    mReturn->SurfacePanRotary(20, nullptr);
    EXPECT_EQ(0, mReturn->GetMainPan());
    mReturn->SelectMixChannel(eStereoGroupChannelStrip, 0, 2);
    mReturn->SurfacePanRotary(30, nullptr);
    EXPECT_EQ(30, mReturn->GetMainPan());
    mReturn->SelectMixChannel(eStereoAuxChannelStrip, 0, 10);
    mReturn->SurfacePanRotary(40, nullptr);
    EXPECT_EQ(40, mReturn->GetAuxPan(10));
    EXPECT_EQ(30, mReturn->GetMainPan());
    // The pre key of the current send.
    mReturn->TogglePre();
    EXPECT_TRUE(mReturn->GetAuxPre(10));
}
