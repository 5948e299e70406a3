#include "StripTestSurface.h"

#include "support/MixerConfigurations.h"
#include "support/ProbeNetObject.h"

#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripGroupChannel.h"
#include "QZNet/Core/SystemBuilder.h"

#include <algorithm>
#include <string>

class StripGroupChannelTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        cStripSurfaceTest::SetUp();
        // 2 mono groups, 1 stereo group (mix 2), mono FX sends 4-5, mono auxes 6-7, stereo FX send 8, stereo aux 10.
        mRack.mMixer = WorkedExampleMixerConfiguration();
        BuildSurface(eUnitTypeKestrowSurface);
        // Engine stand-ins for every object the strip links.
        mInputMixer = std::make_unique<cProbeNetObject>("Input Mixer", UWORD(0x4A00));
        mFXReturnMixer = std::make_unique<cProbeNetObject>("FX Return Mixer", UWORD(0x1280));
        for (const char* name : {"Mix Mixer", "Scene safe manager", "Mono Group Channel Name Colour Manager",
                                 "Stereo Group Channel Name Colour Manager"})
            mEngine.push_back(std::make_unique<cProbeNetObject>(name, UWORD(0xA000)));
        for (int mix = 1; mix <= 4; ++mix) {
            char name[64];
            std::snprintf(name, sizeof name, "Compressor, Mix Channel %02d - Intermediate", mix);
            mEngine.push_back(std::make_unique<cProbeNetObject>(name, UWORD(0x10)));
        }
        // The stand-ins hold no values to sync from.
        AllowError("UpdateNewObject needs overloading");
    }
    void DestroyObjects() override
    {
        mStrip.reset();
        mInputMixer.reset();
        mFXReturnMixer.reset();
        mEngine.clear();
        cStripSurfaceTest::DestroyObjects();
    }
    // Builds the strip and returns the link commands it queued, "source:param>param".
    std::vector<std::string> Make(eChannelStripType type, UBYTE number)
    {
        mStrip.reset();
        const size_t before = gSystemBuilder->GetQueuedCommands().size();
        sStripConfig config;
        config.mType = type;
        config.mNumber = number;
        mStrip = std::make_unique<cStripGroupChannel>("Test Group Strip", config, mManager.get(), &mRack, nullptr,
                                                      nullptr, nullptr);
        std::vector<std::string> out;
        const auto commands = gSystemBuilder->GetQueuedCommands();
        for (size_t i = before; i < commands.size(); ++i) {
            char text[200];
            std::snprintf(text, sizeof text, "%s:%04X>%04X", commands[i].mSourcePath, commands[i].mSourceParameter,
                          commands[i].mDestinationParameter);
            out.push_back(text);
        }
        LinkAll();
        Pump();
        mInputMixer->ClearReceived();
        mFXReturnMixer->ClearReceived();
        return out;
    }
    static bool Has(const std::vector<std::string>& links, const std::string& link)
    {
        return std::find(links.begin(), links.end(), link) != links.end();
    }
    // How many feed messages reached the engine stand-ins, and with which value.
    int FeedsSent(UBYTE value) const
    {
        int count = 0;
        for (const cProbeNetObject* mixer : {mInputMixer.get(), mFXReturnMixer.get()})
            for (UWORD p = 0x1000; p < 0x1000 + (mixer == mInputMixer.get() ? 0x4A00 : 0x1280); ++p)
                for (const auto& data : mixer->DataReceivedWithMethod(p))
                    count += data.size() == 1 && data[0] == value;
        return count;
    }

    std::unique_ptr<cProbeNetObject> mInputMixer, mFXReturnMixer;
    std::vector<std::unique_ptr<cProbeNetObject>> mEngine;
    std::unique_ptr<cStripGroupChannel> mStrip;
};

TEST_F(StripGroupChannelTest, MixNumberAndLinks)
{
    struct sCase {
        sMixerConfigurationSettings mMixer;
        eChannelStripType mType;
        UBYTE mNumber;
        int mMix;
        std::vector<std::string> mLinks;
        std::vector<std::string> mAbsent;
    };
    const sMixerConfigurationSettings worked = WorkedExampleMixerConfiguration();
    const sMixerConfigurationSettings threeMono = MakeMixerConfiguration(3, 1, 2, 1, 2, 1, eMainMixLR, 1, 0, 0);
    const sCase cases[] = {
        {worked, eMonoGroupChannelStrip, 1, 1,
         {"Mix Mixer:2081>1001", "Mix Mixer:2241>1009", "Input Mixer:3A01>1136", "Input Mixer:59C1>11B5",
          "FX Return Mixer:1A81>11B6", "FX Return Mixer:2201>11D4", "Mix Mixer:42C4>125A", "Mix Mixer:22C4>11DA",
          "Mix Mixer:32C4>121A", "Mix Mixer:52CA>12A0", "Mono Group Channel Name Colour Manager:1001>1030",
          "Mono Group Channel Name Colour Manager:1041>1031"},
         {"FX Return Mixer:1AC1>11B7", "Mix Mixer:52C4>129A"}},
        {threeMono, eStereoGroupChannelStrip, 0, 3,
         {"Input Mixer:3A03>1136", "Input Mixer:3A43>1137", "Input Mixer:59C3>11B5",
          "Stereo Group Channel Name Colour Manager:1000>1030", "Stereo Group Channel Name Colour Manager:1020>1031"},
         {}},
    };
    for (const sCase& c : cases) {
        mRack.mMixer = c.mMixer;
        const auto links = Make(c.mType, c.mNumber);
        EXPECT_EQ(c.mMix, mStrip->GetMixNumber());
        for (const std::string& link : c.mLinks)
            EXPECT_TRUE(Has(links, link)) << link;
        for (const std::string& link : c.mAbsent)
            EXPECT_FALSE(Has(links, link)) << link;
    }
}

TEST_F(StripGroupChannelTest, OnKeyOfTheCurrentGroupFeedsEverythingThenNothing)
{
    Make(eMonoGroupChannelStrip, 0);
    mStrip->SetInputAssign(true, 5);
    Pump();
    EXPECT_EQ(std::vector<std::vector<UBYTE>>{{1}}, mInputMixer->DataReceivedWithMethod(0x3A00 + 64 * 5));
    mInputMixer->ClearReceived();

    mStrip->SelectMixChannel(eMonoGroupChannelStrip, 0, 0);
    mStrip->ToggleOn(nullptr);
    Pump();
    for (UBYTE k : {0, 5, 127})
        EXPECT_TRUE(mStrip->GetInputAssign(k));
    for (UBYTE r : {0, 1, 31})
        EXPECT_TRUE(mStrip->GetFXReturnAssign(r));
    // 127 inputs were off; only the 16 left return channels are linked to the engine.
    EXPECT_EQ(127 + 16, FeedsSent(1));
    mInputMixer->ClearReceived();
    mFXReturnMixer->ClearReceived();

    mStrip->ToggleOn(nullptr);
    Pump();
    EXPECT_FALSE(mStrip->GetInputAssign(5));
    EXPECT_FALSE(mStrip->GetFXReturnAssign(31));
    EXPECT_EQ(128 + 16, FeedsSent(0));

    // Another group current: the key does nothing.
    mStrip->SelectMixChannel(eMonoGroupChannelStrip, 1, 1);
    mStrip->ToggleOn(nullptr);
    EXPECT_FALSE(mStrip->GetInputAssign(0));
}

TEST_F(StripGroupChannelTest, OnKeyByCurrentMix)
{
    struct sCase {
        eChannelStripType mType;
        UBYTE mNumber, mIndex;
        bool (*mRead)(const cStripGroupChannel&, UBYTE);
    };
    auto input = [](const cStripGroupChannel& s, UBYTE i) { return s.GetInputAssign(i); };
    auto ret = [](const cStripGroupChannel& s, UBYTE i) { return s.GetFXReturnAssign(i); };
    auto send = [](const cStripGroupChannel& s, UBYTE i) { return s.GetAuxAssign(i); };
    const sCase cases[] = {
        {eInputChannelStrip, 9, 9, input},
        {eFXReturnChannelStrip, 3, 6, ret},
        {eMonoAuxChannelStrip, 1, 7, send},
        {eStereoFXSendChannelStrip, 0, 8, send},
    };
    Make(eStereoGroupChannelStrip, 0);
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mType));
        mStrip->SelectMixChannel(c.mType, c.mNumber, c.mIndex);
        mStrip->ToggleOn(nullptr);
        EXPECT_TRUE(c.mRead(*mStrip, c.mIndex));
        EXPECT_FALSE(c.mRead(*mStrip, UBYTE(c.mIndex + 1)));
        mPermissions.mDenied.insert(27);
        mStrip->ToggleOn(nullptr);
        EXPECT_TRUE(c.mRead(*mStrip, c.mIndex));
        mPermissions.mDenied.clear();
        mStrip->ToggleOn(nullptr);
        EXPECT_FALSE(c.mRead(*mStrip, c.mIndex));
    }
    EXPECT_EQ(4, mPermissions.mBlocked);
    // The pre key of the current send.
    mStrip->SelectMixChannel(eMonoAuxChannelStrip, 0, 6);
    mStrip->TogglePre();
    EXPECT_TRUE(mStrip->GetAuxPre(6));
}

TEST_F(StripGroupChannelTest, EngineFeedShowsOnTheOnKey)
{
    Make(eMonoGroupChannelStrip, 0);
    AssignLeftLayer0({{eMonoGroupChannelStrip, 0}});
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    mStrip->Connect(listener);
    mStrip->SelectMixChannel(eInputChannelStrip, 4, 4);
    EXPECT_FALSE(listener->GetMixAssignIconShowing());
    mInputMixer->SetParameter(UWORD(0x3A00 + 64 * 4), {1}, true);
    Pump();
    EXPECT_TRUE(mStrip->GetInputAssign(4));
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
    // A feed of another input changes the store, not the key.
    mInputMixer->SetParameter(UWORD(0x3A00 + 64 * 5), {0}, true);
    SendTo(mStrip.get(), UWORD(cStripGroupChannel::M_INPUT_FEED + 4), {0});
    EXPECT_FALSE(listener->GetMixAssignIconShowing());
    // A short message changes nothing.
    ExpectError("");
    SendTo(mStrip.get(), UWORD(cStripGroupChannel::M_SEND_LEVEL + 6), {0x70});
    VerifyAndClearErrors();
    EXPECT_EQ(0, mStrip->GetAuxGain(6));
}

TEST_F(StripGroupChannelTest, SendOnFaderAndPanByCurrentMix)
{
    Make(eStereoGroupChannelStrip, 0);
    mStrip->SelectMixChannel(eMonoAuxChannelStrip, 0, 6);
    mStrip->SurfaceFader(0x7100, nullptr);
    EXPECT_EQ(0x7100, mStrip->GetAuxGain(6));
    EXPECT_EQ(0, mStrip->GetMainLevel());
    mStrip->SurfaceSORRotary(0x6000, nullptr);
    EXPECT_EQ(0x6000, mStrip->GetAuxGain(6));

    // A group as the current mix: the fader is the level, the pan rotary the main pan.
    mStrip->SelectMixChannel(eMonoGroupChannelStrip, 0, 0);
    mStrip->SurfaceFader(0x7200, nullptr);
    EXPECT_EQ(0x7200, mStrip->GetMainLevel());
    mStrip->SurfacePanRotary(30, nullptr);
    EXPECT_EQ(30, mStrip->GetMainPan());
    // A stereo aux: the send pan; a stereo matrix: the matrix send pan.
    mStrip->SelectMixChannel(eStereoAuxChannelStrip, 0, 10);
    mStrip->SurfacePanRotary(40, nullptr);
    EXPECT_EQ(40, mStrip->GetAuxPan(10));
    EXPECT_EQ(30, mStrip->GetMainPan());
    mStrip->SelectMixChannel(eStereoMatrixChannelStrip, 0, 14);
    mStrip->SurfacePanRotary(50, nullptr);
    EXPECT_EQ(50, mStrip->GetMatrixPan(14));
    EXPECT_EQ(30, mStrip->GetMainPan());
}
