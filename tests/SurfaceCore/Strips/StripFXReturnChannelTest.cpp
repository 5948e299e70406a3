#include "StripEngineTest.h"

#include "KRX/Surface/Core/Strips/BankSwitcherManager.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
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

// Custom rotaries on "Send Level" span the send level scale and show the
// return's send to their bus on connecting; they follow the send as the
// engine, the fader or another rotary moves it, and a rotary turned sets the
// send. One on a bus the configuration lacks shows nothing; the selected
// rotary's display, ring colour and mode changes follow.
TEST_F(StripFXReturnChannelTest, CustomRotariesOnSendAndChannelLevel)
{
    MakeReturn(1);
    mFactory->mColourTable[{eMonoAuxChannelStrip, 1}] = 6;
    SendTo(mReturn, UWORD(cStripFXReturnChannel::M_SEND_LEVEL + 7), {0x70, 0x00});
    SendTo(mReturn, 0x1000, {0x68, 0x00});
    const UWORD rotary = cBankSwitcherManager::M_CUSTOM_ROTARY_1;
    SendTo(mManager.get(), rotary, {eCustomRotarySendLevel, eMonoAuxChannelStrip, 1, 3});
    SendTo(mManager.get(), UWORD(rotary + 1), {eCustomRotaryChannelLevel, 0, 0, 5});
    SendTo(mManager.get(), UWORD(rotary + 2), {eCustomRotarySendLevel, eStereoAuxChannelStrip, 5, 3});
    SendTo(mManager.get(), UWORD(rotary + 3), {eCustomRotarySendLevel, eMonoAuxChannelStrip, 1, 3});
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionCustom1)});
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    listener->Connect(mReturn);
    mReturn->Connect(listener);
    struct sRotary {
        eCustomRotaryId mId;
        UWORD mLower, mUpper, mValue;
    };
    for (const sRotary& c : {sRotary{eCustomRotary1, 0x5800, 0x8A00, 0x7000}, {eCustomRotary2, 0x5800, 0x8A00, 0x6800},
                             {eCustomRotary3, 0, 0, 0}, {eCustomRotary4, 0x5800, 0x8A00, 0x7000}}) {
        SCOPED_TRACE(int(c.mId));
        EXPECT_EQ(c.mLower, listener->GetCustomRotaryRangeLower(c.mId));
        EXPECT_EQ(c.mUpper, listener->GetCustomRotaryRangeUpper(c.mId));
        EXPECT_EQ(c.mValue, listener->GetCustomRotaryValue(c.mId));
    }
    EXPECT_EQ(eLowerDisplayLevel, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDColours(6), listener->GetRotaryColour());

    // The engine's send to bus 7 reaches both rotaries on it; bus 6 neither.
    SendTo(mReturn, UWORD(cStripFXReturnChannel::M_SEND_LEVEL + 7), {0x72, 0x00});
    SendTo(mReturn, UWORD(cStripFXReturnChannel::M_SEND_LEVEL + 6), {0x66, 0x00});
    EXPECT_EQ(0x7200, listener->GetCustomRotaryValue(eCustomRotary1));
    EXPECT_EQ(0x7200, listener->GetCustomRotaryValue(eCustomRotary4));
    // With that aux the current mix, the fader moves the send and the rotaries.
    mReturn->SelectMixChannel(eMonoAuxChannelStrip, 1, 7);
    mReturn->SurfaceFader(0x7300, nullptr);
    EXPECT_EQ(0x7300, mReturn->GetAuxGain(7));
    EXPECT_EQ(0x7300, listener->GetCustomRotaryValue(eCustomRotary1));
    // Turning rotary 1 sets the send, rotary 4 and, as the aux is current, the fader.
    mReturn->SurfaceCustomRotaryValue(eCustomRotary1, 0x7500, listener);
    EXPECT_EQ(0x7500, mReturn->GetAuxGain(7));
    EXPECT_EQ(0x7500, listener->GetCustomRotaryValue(eCustomRotary4));
    EXPECT_NEAR(0x7500, listener->GetCurrentFaderValue(), 0x10); // the fader's own resolution
    // Rotary 3 on a bus the configuration lacks sets nothing.
    mReturn->SurfaceCustomRotaryValue(eCustomRotary3, 0x6100, listener);
    for (UBYTE m = 0; m < 64; ++m)
        EXPECT_NE(0x6100, mReturn->GetAuxGain(m)) << int(m);

    // A new colour of the target channel reaches the ring.
    mFactory->mColourTable[{eMonoAuxChannelStrip, 1}] = 2;
    mReturn->ChannelColoursChanged();
    EXPECT_EQ(eRGBLEDColours(2), listener->GetRotaryColour());
    // The selected rotary switched to the missing bus: the display goes dark.
    SendTo(mManager.get(), rotary, {eCustomRotarySendLevel, eStereoAuxChannelStrip, 5, 3});
    mReturn->NewRotaryMode(eCustomRotary1);
    EXPECT_EQ(eLowerDisplayOff, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDOff, listener->GetRotaryColour());
    // Rotary 2 on "Channel Level" selected: the level with the rotary's own colour.
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(eRotaryFunctionCustom1 + 1)});
    mReturn->RotaryFunctionChange();
    EXPECT_EQ(eLowerDisplayLevel, listener->GetLowerDisplayType());
    EXPECT_EQ(eRGBLEDColours(5), listener->GetRotaryColour());
}

// The rotary display of a return, by rotary function and current mix: on
// connecting, a strip that showed another channel loses that channel's bar,
// ring colour and function name; on a change of function, pan gives way to a
// dark display.
class StripFXReturnRotaryDisplayTest : public StripFXReturnChannelTest
{
protected:
    struct sDisplay {
        eLowerDisplayType mType;
        UBYTE mSegments;
        eRGBLEDColours mColour;
        std::string mName;
    };
    struct sCase {
        const char* mWhat;
        int mFunction;
        eChannelStripType mMixType;
        UBYTE mMixNumber, mMixIndex;
        sDisplay mExpected;
    };
    static constexpr UWORD kMainPan = 30, kSendPan = 60, kSendLevel = 0x7000;
    void SetUpReturn()
    {
        MakeReturn(1);
        mFactory->mColourTable[{eMonoAuxChannelStrip, 1}] = 6;
        SendTo(mReturn, cChannelStripControl::M_MAIN_PAN, {0, kMainPan});
        SendTo(mReturn, UWORD(cStripFXReturnChannel::M_SEND_PAN + 10), {0, kSendPan});
        SendTo(mReturn, UWORD(cStripFXReturnChannel::M_SEND_LEVEL + 7), {kSendLevel >> 8, 0});
    }
    void SetFunction(int function)
    {
        SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {UBYTE(function)});
    }
    // What a strip showed for the channel it showed before.
    static void ShowAnotherChannel(cChannelListener* listener)
    {
        listener->SetLowerDisplay(eLowerDisplayGain, 9);
        listener->SetRotaryColour(eRGBLEDColours(5));
        listener->SetRotaryFunctionName("Gain");
    }
    static void Expect(const cChannelListener* listener, const sDisplay& expected)
    {
        EXPECT_EQ(expected.mType, listener->GetLowerDisplayType());
        EXPECT_EQ(expected.mSegments, listener->GetLowerDisplaySegments());
        EXPECT_EQ(expected.mColour, listener->GetRotaryColour());
        EXPECT_EQ(expected.mName, listener->GetRotaryFunctionName());
    }
    static sDisplay Dark() { return {eLowerDisplayOff, 0, eRGBLEDOff, ""}; }
    static sDisplay Pan(UWORD pan)
    {
        return {eLowerDisplayPan, cChannelStripControl::CCValueToSegmentCount(0, 75, pan, false), eRGBLEDColours(3),
                "Balance"};
    }
    static sDisplay Send()
    {
        return {eLowerDisplayLevel, cChannelStripControl::CCValueToSegmentCount(0x5800, 0x8A00, kSendLevel, true),
                eRGBLEDColours(6), "Send"};
    }
};

TEST_F(StripFXReturnRotaryDisplayTest, ConnectingShowsTheReturnsOwnRotaryDisplay)
{
    SetUpReturn();
    const sCase cases[] = {
        {"gain", eRotaryFunctionGainTrim, eNoChannelStrip, 0, 0, Dark()},
        {"gain with a stereo aux", eRotaryFunctionGainTrim, eStereoAuxChannelStrip, 0, 10, Dark()},
        {"pan on the main", eRotaryFunctionPan, eNoChannelStrip, 0, 0, Pan(kMainPan)},
        {"pan on a stereo aux", eRotaryFunctionPan, eStereoAuxChannelStrip, 0, 10, Pan(kSendPan)},
        {"pan on a mono group", eRotaryFunctionPan, eMonoGroupChannelStrip, 0, 0, Dark()},
        {"sends on rotaries on an aux", eRotaryFunctionSendsOnRotaries, eMonoAuxChannelStrip, 1, 7, Send()},
        {"sends on rotaries on a group", eRotaryFunctionSendsOnRotaries, eMonoGroupChannelStrip, 0, 0, Dark()},
        {"an unknown function", 7, eNoChannelStrip, 0, 0, Dark()},
    };
    UBYTE strip = 0;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        SetFunction(c.mFunction);
        mReturn->SelectMixChannel(c.mMixType, c.mMixNumber, c.mMixIndex);
        cChannelListener* listener = Bank(eBankLeft)->GetListener(strip++);
        ShowAnotherChannel(listener);
        listener->Connect(mReturn);
        mReturn->Connect(listener);
        Expect(listener, c.mExpected);
    }
}

TEST_F(StripFXReturnRotaryDisplayTest, AChangeOfFunctionReplacesThePanDisplay)
{
    SetUpReturn();
    const sCase cases[] = {
        {"gain", eRotaryFunctionGainTrim, eNoChannelStrip, 0, 0, Dark()},
        {"pan", eRotaryFunctionPan, eNoChannelStrip, 0, 0, Pan(kMainPan)},
        {"sends on rotaries on the main", eRotaryFunctionSendsOnRotaries, eNoChannelStrip, 0, 0, Dark()},
        {"gain with a stereo aux", eRotaryFunctionGainTrim, eStereoAuxChannelStrip, 0, 10, Dark()},
        {"sends on rotaries on an aux", eRotaryFunctionSendsOnRotaries, eMonoAuxChannelStrip, 1, 7, Send()},
    };
    cChannelListener* listener = Bank(eBankLeft)->GetListener(0);
    listener->Connect(mReturn);
    mReturn->Connect(listener);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // Pan first, on the main, then the function of the case.
        mReturn->SelectMixChannel(eNoChannelStrip, 0, 0);
        SetFunction(eRotaryFunctionPan);
        mReturn->RotaryFunctionChange();
        Expect(listener, Pan(kMainPan));
        mReturn->SelectMixChannel(c.mMixType, c.mMixNumber, c.mMixIndex);
        SetFunction(c.mFunction);
        mReturn->RotaryFunctionChange();
        Expect(listener, c.mExpected);
    }
    // A function beyond those known leaves the display as it was.
    SetFunction(7);
    mReturn->RotaryFunctionChange();
    Expect(listener, Send());
}
