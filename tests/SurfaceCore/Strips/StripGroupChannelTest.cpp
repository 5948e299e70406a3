#include "StripEngineTest.h"

#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/Surface/Core/Strips/StripGroupChannel.h"

class StripGroupChannelTest : public cStripEngineTest
{
protected:
    std::vector<std::string> Make(eChannelStripType type, UBYTE number)
    {
        auto links = cStripEngineTest::Make(
            [this](sStripConfig config) {
                return new cStripGroupChannel("Test Group Strip", config, mManager.get(), &mRack, nullptr, nullptr,
                                              nullptr);
            },
            type, number);
        mGroup = static_cast<cStripGroupChannel*>(mStrip.get());
        return links;
    }
    // How many feed messages of this value reached the input and FX return mixers.
    int FeedsSent(UBYTE value) const { return Sent(*mInputMixer, value) + Sent(*mFXReturnMixer, value); }

    cStripGroupChannel* mGroup = nullptr;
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
    mGroup->SetInputAssign(true, 5);
    Pump();
    EXPECT_EQ(std::vector<std::vector<UBYTE>>{{1}}, mInputMixer->DataReceivedWithMethod(0x3A00 + 64 * 5));
    ClearEngine();

    mGroup->SelectMixChannel(eMonoGroupChannelStrip, 0, 0);
    mGroup->ToggleOn(nullptr);
    Pump();
    for (UBYTE k : {0, 5, 127})
        EXPECT_TRUE(mGroup->GetInputAssign(k));
    for (UBYTE r : {0, 1, 31})
        EXPECT_TRUE(mGroup->GetFXReturnAssign(r));
    // 127 inputs were off; only the 16 left return channels are linked to the engine.
    EXPECT_EQ(127 + 16, FeedsSent(1));
    ClearEngine();

    mGroup->ToggleOn(nullptr);
    Pump();
    EXPECT_FALSE(mGroup->GetInputAssign(5));
    EXPECT_FALSE(mGroup->GetFXReturnAssign(31));
    EXPECT_EQ(128 + 16, FeedsSent(0));

    // Another group current: the key does nothing.
    mGroup->SelectMixChannel(eMonoGroupChannelStrip, 1, 1);
    mGroup->ToggleOn(nullptr);
    EXPECT_FALSE(mGroup->GetInputAssign(0));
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
        mGroup->SelectMixChannel(c.mType, c.mNumber, c.mIndex);
        mGroup->ToggleOn(nullptr);
        EXPECT_TRUE(c.mRead(*mGroup, c.mIndex));
        EXPECT_FALSE(c.mRead(*mGroup, UBYTE(c.mIndex + 1)));
        mPermissions.mDenied.insert(27);
        mGroup->ToggleOn(nullptr);
        EXPECT_TRUE(c.mRead(*mGroup, c.mIndex));
        mPermissions.mDenied.clear();
        mGroup->ToggleOn(nullptr);
        EXPECT_FALSE(c.mRead(*mGroup, c.mIndex));
    }
    EXPECT_EQ(4, mPermissions.mBlocked);
    // The pre key of the current send.
    mGroup->SelectMixChannel(eMonoAuxChannelStrip, 0, 6);
    mGroup->TogglePre();
    EXPECT_TRUE(mGroup->GetAuxPre(6));
}

TEST_F(StripGroupChannelTest, EngineFeedShowsOnTheOnKey)
{
    Make(eMonoGroupChannelStrip, 0);
    AssignLeftLayer0({{eMonoGroupChannelStrip, 0}});
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    mGroup->Connect(listener);
    mGroup->SelectMixChannel(eInputChannelStrip, 4, 4);
    EXPECT_FALSE(listener->GetMixAssignIconShowing());
    mInputMixer->SetParameter(UWORD(0x3A00 + 64 * 4), {1}, true);
    Pump();
    EXPECT_TRUE(mGroup->GetInputAssign(4));
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
    // A feed of another input changes the store, not the key.
    mInputMixer->SetParameter(UWORD(0x3A00 + 64 * 5), {0}, true);
    SendTo(mGroup, UWORD(cStripGroupChannel::M_INPUT_FEED + 4), {0});
    EXPECT_FALSE(listener->GetMixAssignIconShowing());
    // A short message changes nothing.
    ExpectError("");
    SendTo(mGroup, UWORD(cStripGroupChannel::M_SEND_LEVEL + 6), {0x70});
    VerifyAndClearErrors();
    EXPECT_EQ(0, mGroup->GetAuxGain(6));
}

TEST_F(StripGroupChannelTest, SendOnFaderAndPanByCurrentMix)
{
    Make(eStereoGroupChannelStrip, 0);
    mGroup->SelectMixChannel(eMonoAuxChannelStrip, 0, 6);
    mGroup->SurfaceFader(0x7100, nullptr);
    EXPECT_EQ(0x7100, mGroup->GetAuxGain(6));
    EXPECT_EQ(0, mGroup->GetMainLevel());
    mGroup->SurfaceSORRotary(0x6000, nullptr);
    EXPECT_EQ(0x6000, mGroup->GetAuxGain(6));

    // A group as the current mix: the fader is the level, the pan rotary the main pan.
    mGroup->SelectMixChannel(eMonoGroupChannelStrip, 0, 0);
    mGroup->SurfaceFader(0x7200, nullptr);
    EXPECT_EQ(0x7200, mGroup->GetMainLevel());
    mGroup->SurfacePanRotary(30, nullptr);
    EXPECT_EQ(30, mGroup->GetMainPan());
    // A stereo aux: the send pan; a stereo matrix: the matrix send pan.
    mGroup->SelectMixChannel(eStereoAuxChannelStrip, 0, 10);
    mGroup->SurfacePanRotary(40, nullptr);
    EXPECT_EQ(40, mGroup->GetAuxPan(10));
    EXPECT_EQ(30, mGroup->GetMainPan());
    mGroup->SelectMixChannel(eStereoMatrixChannelStrip, 0, 14);
    mGroup->SurfacePanRotary(50, nullptr);
    EXPECT_EQ(50, mGroup->GetMatrixPan(14));
    EXPECT_EQ(30, mGroup->GetMainPan());
}

TEST_F(StripGroupChannelTest, CustomRotaryOnSendLevelTargetsItsBus)
{
    Make(eMonoGroupChannelStrip, 0);
    mGroup->SelectMixChannel(eMonoAuxChannelStrip, 1, 7);
    // Rotary 1 on mono aux 2 (mix 7), rotary 2 on a stereo aux the configuration does not have.
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, {eCustomRotarySendLevel, eMonoAuxChannelStrip, 1, 3});
    SendTo(mManager.get(), UWORD(cBankSwitcherManager::M_CUSTOM_ROTARY_1 + 1),
           {eCustomRotarySendLevel, eStereoAuxChannelStrip, 5, 3});
    mGroup->SurfaceCustomRotaryValue(eCustomRotary1, 0x7400, nullptr);
    Pump();
    EXPECT_EQ(0x7400, mGroup->GetAuxGain(7));
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0x74, 0x00}}), mMixMixer->DataReceivedWithMethod(0x4280 + 7));
    ClearEngine();
    mGroup->SurfaceCustomRotaryValue(eCustomRotary2, 0x7500, nullptr);
    Pump();
    for (UBYTE m = 0; m < 64; ++m)
        EXPECT_NE(0x7500, mGroup->GetAuxGain(m)) << int(m);
    EXPECT_TRUE(mMixMixer->Received().empty());
}

// A custom rotary on "Send Level" spans the send level scale and shows this
// group's send to its channel, on connecting and when the rotary's mode
// changes, and follows the send as the engine or the fader moves it. One on a
// channel the configuration lacks shows nothing.
TEST_F(StripGroupChannelTest, CustomRotaryOnSendLevelShowsAndFollowsTheSend)
{
    Make(eMonoGroupChannelStrip, 0);
    mFactory->mColourTable[{eMonoAuxChannelStrip, 1}] = 6;
    SendTo(mGroup, UWORD(cStripGroupChannel::M_SEND_LEVEL + 7), {0x70, 0x00});
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, {eCustomRotarySendLevel, eMonoAuxChannelStrip, 1, 3});
    SendTo(mManager.get(), UWORD(cBankSwitcherManager::M_CUSTOM_ROTARY_1 + 1),
           {eCustomRotarySendLevel, eStereoAuxChannelStrip, 5, 3});
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionCustom1)});
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    listener->Connect(mGroup);
    mGroup->Connect(listener);
    EXPECT_EQ(0x5800, listener->GetCustomRotaryRangeLower(eCustomRotary1));
    EXPECT_EQ(0x8A00, listener->GetCustomRotaryRangeUpper(eCustomRotary1));
    EXPECT_TRUE(listener->GetCustomRotaryRangeLevelType(eCustomRotary1));
    EXPECT_EQ(0x7000, listener->GetCustomRotaryValue(eCustomRotary1));
    EXPECT_EQ(0, listener->GetCustomRotaryValue(eCustomRotary2));
    EXPECT_EQ(eLowerDisplayLevel, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDColours(6), listener->GetRotaryColour());

    // The engine's send level reaches the rotary; another bus's does not.
    SendTo(mGroup, UWORD(cStripGroupChannel::M_SEND_LEVEL + 7), {0x72, 0x00});
    EXPECT_EQ(0x7200, listener->GetCustomRotaryValue(eCustomRotary1));
    SendTo(mGroup, UWORD(cStripGroupChannel::M_SEND_LEVEL + 6), {0x66, 0x00});
    EXPECT_EQ(0x7200, listener->GetCustomRotaryValue(eCustomRotary1));
    // With that aux the current mix, the fader moves the send and the rotary.
    mGroup->SelectMixChannel(eMonoAuxChannelStrip, 1, 7);
    mGroup->SurfaceFader(0x7300, nullptr);
    EXPECT_EQ(0x7300, mGroup->GetAuxGain(7));
    EXPECT_EQ(0x7300, listener->GetCustomRotaryValue(eCustomRotary1));
    mGroup->SelectMixChannel(eMonoAuxChannelStrip, 0, 6);
    mGroup->SurfaceFader(0x6800, nullptr);
    EXPECT_EQ(0x7300, listener->GetCustomRotaryValue(eCustomRotary1));

    // The selected rotary switched to the missing channel: the display goes dark.
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, {eCustomRotarySendLevel, eStereoAuxChannelStrip, 5, 3});
    mGroup->NewRotaryMode(eCustomRotary1);
    EXPECT_EQ(eLowerDisplayOff, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDOff, listener->GetRotaryColour());
    // Back on the aux: range, value and display return.
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, {eCustomRotarySendLevel, eMonoAuxChannelStrip, 1, 3});
    mGroup->NewRotaryMode(eCustomRotary1);
    EXPECT_EQ(eLowerDisplayLevel, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDColours(6), listener->GetRotaryColour());
    EXPECT_EQ(0x7300, listener->GetCustomRotaryValue(eCustomRotary1));

    // A new colour of the target channel reaches the rotary ring.
    mFactory->mColourTable[{eMonoAuxChannelStrip, 1}] = 2;
    mGroup->ChannelColoursChanged();
    EXPECT_EQ(eRGBLEDColours(2), listener->GetRotaryColour());

    // Choosing the rotary as the function: the send on the target's colour;
    // rotary 2, on the missing channel, leaves the display dark.
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionPan)});
    mGroup->RotaryFunctionChange();
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionCustom1)});
    mGroup->RotaryFunctionChange();
    EXPECT_EQ(eLowerDisplayLevel, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDColours(2), listener->GetRotaryColour());
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionCustom1 + 1)});
    mGroup->RotaryFunctionChange();
    EXPECT_EQ(eLowerDisplayOff, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDOff, listener->GetRotaryColour());
}

// Sends on rotaries with an aux the current mix: the ring takes the aux's
// colour and follows a change of it; with the pan function nothing changes.
TEST_F(StripGroupChannelTest, ChannelColoursChangedBySendOnRotaryFunction)
{
    Make(eStereoGroupChannelStrip, 0);
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    listener->Connect(mGroup);
    mGroup->Connect(listener);
    mFactory->mColourTable[{eStereoAuxChannelStrip, 0}] = 4;
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionSendsOnRotaries)});
    mGroup->SelectMixChannel(eStereoAuxChannelStrip, 0, 10);
    mGroup->RotaryFunctionChange();
    EXPECT_EQ(eRGBLEDColours(4), listener->GetRotaryColour());
    mFactory->mColourTable[{eStereoAuxChannelStrip, 0}] = 5;
    mGroup->ChannelColoursChanged();
    EXPECT_EQ(eRGBLEDColours(5), listener->GetRotaryColour());

    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionPan)});
    mGroup->RotaryFunctionChange();
    const eRGBLEDColours pan = listener->GetRotaryColour();
    mFactory->mColourTable[{eStereoAuxChannelStrip, 0}] = 1;
    mGroup->ChannelColoursChanged();
    EXPECT_EQ(pan, listener->GetRotaryColour());
}
