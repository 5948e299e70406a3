/*
 * Checks how a channel strip control keeps its engine parameters and the surface strips showing it
 * in step. Tests put controls on bank strips, link a probe as the engine where they need one, and
 * then inject a fader move, rotary turn, engine change or direct message. The control updates its
 * own state and passes the change to its listeners, whose effects are read from fader, meter and
 * key probes and from recorded displays and LEDs. Probes are cleared after linking and assigning
 * where a test counts messages, because that set-up may send traffic of its own. The last test
 * covers listener lists that change in the middle of a broadcast.
 */
#include "StripTestSurface.h"

#include "KRX/KRXCommon/Faders/FaderLookup.h"
#include "KRX/KRXCommon/Scene/SurfaceSceneSafesOrRecallFilter.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <algorithm>
#include <functional>

namespace {
// Splits a word into the two bytes of a message, high byte first: 0x8A00 becomes 0x8A, 0x00.
std::vector<UBYTE> StripTestWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}
// The first frequency code at or above a frequency.
UWORD StripTestFrequency(double hertz)
{
    // The search starts 0.1 % low, so rounding in the encoder can't put it past the wanted code,
    // then steps up until the decoded value reaches the target. The frequency has to lie inside
    // the encodable range, since nothing else ends the loop.
    UWORD code = FreqToUWORD(hertz * 0.999);
    while (UWORDToFreq(code) < hertz)
        ++code;
    return code;
}
constexpr const char* kStripTestFader = "Control Surface Motor Fader %02d";
constexpr const char* kStripTestMix = "Control Surface Channel %02d Mix Switch";

// A strip control of a stereo channel.
class cStereoTestStrip : public cChannelStripControl
{
public:
    cStereoTestStrip(cBankSwitcherManager* manager, cStripRackContext* rack)
        : cChannelStripControl("Stereo Test Strip", kNumberOfParameters, false, Config(), manager, rack)
    {
        // An inherited member can't be named in the initializer list, so the flag is set once the
        // base is constructed.
        mStereo = true;
    }

private:
    // Static because it runs while the base constructor's arguments are evaluated, before there is
    // an object to call it on.
    static sStripConfig Config()
    {
        sStripConfig config;
        config.mType = eStereoAuxChannelStrip;
        return config;
    }
};
} // namespace

class ChannelStripControlTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        cStripSurfaceTest::SetUp();
        BuildSurface(eUnitTypeKestrowSurface);
    }
    // An engine object linked two ways to every base parameter of a strip.
    cProbeNetObject* Engine(cChannelStripControl* strip)
    {
        const std::string name = std::string("Engine of ") + strip->GetObjectName();
        mEngines.push_back(std::make_unique<cProbeNetObject>(name.c_str(), cChannelStripControl::kNumberOfParameters));
        for (UWORD p = 0; p < cChannelStripControl::kNumberOfParameters; ++p)
            CreateAssignmentsUtility(strip->GetObjectName(), UWORD(0x1000 + p), name.c_str(), UWORD(0x1000 + p), true,
                                     0, 0);
        LinkAll();
        return mEngines.back().get();
    }
    // Plays a physical fader move: the fader's own probe sends the position to the left bank's
    // parameter for that strip, so the bank sees the same sender as for a real move. Pump delivers
    // it and whatever follows from it.
    void FromFader(int surfaceStrip, UWORD position)
    {
        cBankSwitcher* left = Bank(eBankLeft);
        StripProbe(kStripTestFader, surfaceStrip)
            ->Send(0, left->GetHandle(), UWORD(cBankSwitcher::S_FADER + surfaceStrip), StripTestWord(position));
        Pump();
    }
    // Four strips share a display, so surface strip 5 is position 1 on display 1.
    bool Icon(int surfaceStrip, eLCDIcon icon) { return mDisplays[surfaceStrip / 4].mIcons[{surfaceStrip % 4, icon}]; }
    void DestroyObjects() override
    {
        // The engine probes go before the base class takes down the surface objects they are
        // linked to.
        mEngines.clear();
        cStripSurfaceTest::DestroyObjects();
    }
    std::vector<std::unique_ptr<cProbeNetObject>> mEngines;
};

TEST_F(ChannelStripControlTest, ListenerIsListedOnceHoweverOftenItConnects)
{
    cChannelStripControl* strip = Strip(eInputChannelStrip, 100);
    cChannelListener* first = Bank(eBankLeft)->GetListener(0);
    cChannelListener* second = Bank(eBankLeft)->GetListener(1);
    strip->Connect(first);
    // A second Connect to the same control must not add a second entry, or the listener would be
    // updated twice for each change.
    strip->Connect(first);
    EXPECT_EQ(1u, strip->GetListeners().size());
    strip->Connect(second);
    // The notification is called directly here, bypassing Connect, to show that the list itself
    // refuses duplicates and keeps its order.
    strip->ListenerConnected(second);
    strip->ListenerConnected(first);
    EXPECT_EQ((std::vector<cChannelListener*>{first, second}), strip->GetListeners());
    // This removes the entry for the first listener only; the second one's link to the control is
    // untouched.
    strip->ListenerDisconnected(first);
    EXPECT_EQ((std::vector<cChannelListener*>{second}), strip->GetListeners());
    EXPECT_EQ(strip, second->GetConnectedControl());
    // The old control of a newly connected listener lets it go.
    EXPECT_TRUE(Strip(eInputChannelStrip, 1)->GetListeners().empty());
}

TEST_F(ChannelStripControlTest, FaderMoveReachesTheEngineOnceAndTheOtherStripOnly)
{
    // Putting one input on two surface strips gives its control two listeners, which is what lets
    // the test tell the moved strip from the other one.
    AssignLeftLayer0({{eInputChannelStrip, 0}, {eInputChannelStrip, 0}});
    cChannelStripControl* strip = Strip(eInputChannelStrip, 0);
    ASSERT_EQ(2u, strip->GetListeners().size());
    cProbeNetObject* engine = Engine(strip);
    cProbeNetObject* fader0 = StripProbe(kStripTestFader, 0);
    cProbeNetObject* fader1 = StripProbe(kStripTestFader, 1);
    ClearProbes();
    engine->ClearReceived();
    // The engine gets the gain looked up for position 150, once. The moved fader gets nothing
    // back, as an echo would work against the hand on it, while the other fader is sent the
    // position 150 itself.
    FromFader(0, 150);
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{StripTestWord(gFaderLookupFullRange.GetGain(150))}), Got(engine));
    EXPECT_TRUE(Got(fader0).empty());
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{StripTestWord(150)}), Got(fader1));

    // A change from the engine reaches both strips.
    engine->SetParameter(0x1000, StripTestWord(0x8000), true);
    Pump();
    EXPECT_EQ(StripTestWord(196), Got(fader0).back());
    EXPECT_EQ(StripTestWord(196), Got(fader1).back());
    EXPECT_EQ(0x8000, strip->GetMainLevel());
}

TEST_F(ChannelStripControlTest, InViewOneEveryStripShowsTheLevel)
{
    AssignLeftLayer0({{eInputChannelStrip, 0}, {eInputChannelStrip, 0}});
    SendTo(mManager.get(), cBankSwitcherManager::M_VIEW, {1});
    SendTo(mManager.get(), cBankSwitcherManager::M_DISPLAY_VALUES_ON_LCD, {0});
    // Position 196 is 0 dB and position 0 is off. Each strip is moved once, and both must show the
    // new level each time, including the one that was moved.
    FromFader(0, 196);
    EXPECT_EQ("  0.0", Text(0, eLCDRectMainText));
    EXPECT_EQ("  0.0", Text(1, eLCDRectMainText));
    FromFader(1, 0);
    EXPECT_EQ("-Inf ", Text(0, eLCDRectMainText));
    EXPECT_EQ("-Inf ", Text(1, eLCDRectMainText));
    // Another view: the name.
    SendTo(Strip(eInputChannelStrip, 0), cChannelStripControl::M_NAME, {'V', 'o', 'x', 0});
    SendTo(mManager.get(), cBankSwitcherManager::M_VIEW, {0});
    EXPECT_EQ("Vox", Text(1, eLCDRectMainText));
}

TEST_F(ChannelStripControlTest, ValueTexts)
{
    struct sCase {
        const char* mWhat;
        void (*mFormat)(UWORD, char*, size_t);
        UWORD mValue;
        const char* mText;
    };
    const UWORD justBelowZero = 0x8000 - 38; // -0.148 dB truncates to -0.1
    // Pan runs from 0 to 74 with 37 as the centre, and the text shows the distance from it: 38
    // gives 38 - 37 = 1 to the right. Frequencies pick their format before rounding, so 99.96 Hz
    // keeps one decimal and reads "100.0", and 999.6 Hz reads "1000" without turning into "1.00k".
    const sCase cases[] = {
        {"gain 0 dB", cChannelStripControl::GainValueText, 0x8000, "  0.0"},
        {"gain just below 0 dB", cChannelStripControl::GainValueText, justBelowZero, "  0.0"},
        {"gain -40 dB", cChannelStripControl::GainValueText, 0x5800, "-40.0"},
        {"gain -0.25 dB", cChannelStripControl::GainValueText, 0x8000 - 64, " -0.2"},
        {"gain off", cChannelStripControl::GainValueText, 0, "-Inf "},
        {"pan hard left", cChannelStripControl::PanValueText, 0, "L   37"},
        {"pan centre", cChannelStripControl::PanValueText, 37, "     0"},
        {"pan hard right", cChannelStripControl::PanValueText, 74, "R   37"},
        {"pan one right", cChannelStripControl::PanValueText, 38, "R    1"},
        {"999.6 Hz", cChannelStripControl::FrequencyValueText, StripTestFrequency(999.6), "1000"},
        {"99.96 Hz", cChannelStripControl::FrequencyValueText, StripTestFrequency(99.96), "100.0"},
        {"1 kHz", cChannelStripControl::FrequencyValueText, StripTestFrequency(1000.0), "1.00k"},
        {"12.5 kHz", cChannelStripControl::FrequencyValueText, StripTestFrequency(12500.0), "12.50k"},
        {"20 Hz", cChannelStripControl::FrequencyValueText, StripTestFrequency(20.0), "20.0"},
    };
    for (const sCase& c : cases) {
        char text[cChannelStripControl::kLevelTextSize];
        c.mFormat(c.mValue, text, sizeof(text));
        EXPECT_STREQ(c.mText, text) << c.mWhat;
    }
    // Makes sure the encoded 999.6 Hz really decodes to less than 1000 Hz; otherwise that case
    // would not test the format boundary.
    ASSERT_LT(UWORDToFreq(StripTestFrequency(999.6)), 1000.0);
}

TEST_F(ChannelStripControlTest, SegmentCounts)
{
    struct sCase {
        UWORD mValue;
        bool mLevel;
        UBYTE mSegments;
    };
    // The range 0x5800 to 0x8A00 spans 12800 steps over 30 segments. 0x8000 lies 10240 steps up,
    // and 10240 * 30 / 12800 = 24. Values outside the range are held at its ends: 0x57FF gives 0
    // and 0x8A0F gives 30. 0x580F is only 15 steps up, too little for a first segment.
    const sCase cases[] = {{0x8000, true, 24}, {0x8A00, true, 30}, {0x57FF, true, 0},
                           {0x580F, true, 0},  {0x5800, false, 0}, {0x8A0F, true, 30}};
    for (const sCase& c : cases)
        EXPECT_EQ(c.mSegments, cChannelStripControl::CCValueToSegmentCount(0x5800, 0x8A00, c.mValue, c.mLevel))
            << std::hex << c.mValue;
}

TEST_F(ChannelStripControlTest, MainsLightAsTheMainMixModeGroupsThem)
{
    mRack.mMixer.mMainMixMode = eMainMixLRM;
    struct sCase {
        UBYTE mNumber;
        bool mLit[3];
    };
    // In this mode mains 0 and 1 act as a pair, so selecting either lights both, and main 2 stands
    // alone. Selecting main 3 lights none of these three.
    const sCase cases[] = {{0, {true, true, false}}, {1, {true, true, false}}, {2, {false, false, true}},
                           {3, {false, false, false}}};
    for (const sCase& c : cases) {
        mManager->SelectMixChannel(eMainChannelStrip, c.mNumber, 0);
        for (UBYTE m = 0; m < 3; ++m)
            EXPECT_EQ(c.mLit[m], Strip(eMainChannelStrip, m)->GetIsCurrentMix()) << int(c.mNumber) << " " << int(m);
    }
    cChannelStripControl* input = Strip(eInputChannelStrip, 0);
    cProbeNetObject* engine = Engine(input);
    engine->ClearReceived();
    // With main 2 as the current mix, toggling the main assign must act on the mono assign and
    // leave the stereo one off. The engine sees it as a single 1 on parameter 0x1002.
    mManager->SelectMixChannel(eMainChannelStrip, 2, 0);
    input->ToggleMainOn(nullptr);
    Pump();
    EXPECT_TRUE(input->GetMainMonoAssign());
    EXPECT_FALSE(input->GetMainAssign());
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{1}}), Got(engine, 0x1002));
    // The mode is changed before the next selection, which then applies the new grouping:
    // selecting main 1 now lights main 5 too.
    mRack.mMixer.mMainMixMode = eMainMixLR;
    mManager->SelectMixChannel(eMainChannelStrip, 1, 0);
    EXPECT_TRUE(Strip(eMainChannelStrip, 5)->GetIsCurrentMix());
}

TEST_F(ChannelStripControlTest, DCAAssignOfTheCurrentMixTurnsTheOnIcon)
{
    cChannelStripControl* input = Strip(eInputChannelStrip, 2);
    cProbeNetObject* engine = Engine(input);
    // Mix numbers count from 0, so this makes DCA 1 the current mix. Assigning DCA 2 first
    // separates the two icons: membership in any group shows the group icon, but the on icon waits
    // for the current one.
    mManager->SelectMixChannel(eDCAChannelStrip, 0, 0);
    engine->SetParameter(0x1016, {1}, true); // DCA 2: only the group icon
    Pump();
    EXPECT_FALSE(Icon(2, eLCDIconOn));
    EXPECT_TRUE(Icon(2, eLCDIconDCA));
    engine->SetParameter(0x1015, {1}, true); // DCA 1, the current mix
    Pump();
    EXPECT_TRUE(Icon(2, eLCDIconOn));
    EXPECT_TRUE(input->GetMemberOfDCAGroup());
}

TEST_F(ChannelStripControlTest, SceneSafeAssignLightsTheMixKeyOnlyWhenBothSafesAreSet)
{
    cChannelStripControl* input = Strip(eInputChannelStrip, 3);
    cProbeNetObject* engine = Engine(input);
    cProbeNetObject* mix = StripProbe(kStripTestMix, 3);
    // Switches on the scene safe assign mode, in which the mix key shows the safe state. The
    // ASSERT stops the test if the mode didn't arrive, since the key values would then mean
    // something else.
    Probe("Surface Switch Manager")->SetParameter(0x1005, {1}, true);
    Pump();
    ASSERT_TRUE(mManager->IsSceneSafeAssignActive());
    // One safe is cleared and the other set, so the key must stay dark; setting the first one as
    // well lights both the key and the safe icon.
    engine->SetParameter(0x1032, {0}, true);
    engine->SetParameter(0x1014, {1}, true);
    Pump();
    EXPECT_EQ(std::vector<UBYTE>{0}, Got(mix).back());
    engine->SetParameter(0x1032, {1}, true);
    Pump();
    EXPECT_EQ(std::vector<UBYTE>{1}, Got(mix).back());
    EXPECT_TRUE(Icon(3, eLCDIconSafe));
}

TEST_F(ChannelStripControlTest, StereoStripShowsTheLargerSide)
{
    cStereoTestStrip stereo(mManager.get(), &mRack);
    stereo.Connect(Bank(eBankLeft)->GetListener(4));
    Pump();
    cProbeNetObject* meter = StripProbe("Control Surface Channel Meter %02d", 4);
    // Drops what connecting sent, so that the count below covers only the two meter messages.
    meter->ClearReceived();
    const SWORD leftLevel = -10 * 256, leftPeak = -2 * 256;
    // Each side sends level and peak as two words, high byte first: -10 dB is -2560, or 0xF6,
    // 0x00. The left side alone sends nothing to the meter; the strip waits for the right side and
    // then sends one combined message.
    SendTo(&stereo, cChannelStripControl::M_METER_MONO_LEFT,
           {UBYTE(UWORD(leftLevel) >> 8), UBYTE(leftLevel), UBYTE(UWORD(leftPeak) >> 8), UBYTE(leftPeak)});
    EXPECT_TRUE(Got(meter, 0x1001).empty());
    const SWORD rightLevel = -6 * 256, rightPeak = -20 * 256;
    SendTo(&stereo, cChannelStripControl::M_METER_RIGHT,
           {UBYTE(UWORD(rightLevel) >> 8), UBYTE(rightLevel), UBYTE(UWORD(rightPeak) >> 8), UBYTE(rightPeak)});
    ASSERT_EQ(1u, Got(meter, 0x1001).size());
    // Level and peak are compared separately, so the result can mix the sides: the level is the
    // right side's -6 dB and the peak the left side's -2 dB.
    EXPECT_EQ((std::vector<UBYTE>{UBYTE(UWORD(rightLevel) >> 8), UBYTE(rightLevel), UBYTE(UWORD(leftPeak) >> 8),
                                  UBYTE(leftPeak)}),
              Got(meter, 0x1001)[0]);
}

TEST_F(ChannelStripControlTest, GateIconNeedsMoreThanOneDecibelAndAnEnabledGate)
{
    cChannelStripControl* input = Strip(eInputChannelStrip, 5);
    cProbeNetObject* gate = StripProbe("Control Surface Channel %02d Gate Active", 5);
    struct sCase {
        bool mEnabled;
        SWORD mReduction;
        bool mLit;
    };
    // Reduction is negative in 1/256 dB steps. Exactly -256 is 1 dB and stays dark, -257 lights
    // the icon, and the same -257 with the gate disabled turns it off again.
    const sCase cases[] = {{true, -256, false}, {true, -257, true}, {false, -257, false}, {true, 0, false}};
    for (const sCase& c : cases) {
        SendTo(input, cChannelStripControl::M_GATE_ENABLED, {UBYTE(c.mEnabled)});
        SendTo(input, cChannelStripControl::M_GATE_REDUCTION, StripTestWord(UWORD(c.mReduction)));
        EXPECT_EQ(std::vector<UBYTE>{UBYTE(c.mLit)}, Got(gate).back()) << c.mReduction;
    }
}

TEST_F(ChannelStripControlTest, ShortMessagesAreRefusedAndLongNamesCut)
{
    cChannelStripControl* input = Strip(eInputChannelStrip, 6);
    // A valid level is stored first, so that the check after the refused messages can tell an
    // unchanged value from a default one.
    SendTo(input, cChannelStripControl::M_MAIN_LEVEL, StripTestWord(0x7000));
    ExpectError("Message too short");
    SendTo(input, cChannelStripControl::M_MAIN_LEVEL, {0x80});
    // A meter message needs four bytes, two for the level and two for the peak, so three are too
    // few.
    SendTo(input, cChannelStripControl::M_METER_MONO_LEFT, {0, 0, 0});
    SendTo(input, cChannelStripControl::M_MUTE, {});
    EXPECT_EQ(0x7000, input->GetMainLevel());
    // Ten letters arrive with no terminator; the stored name keeps the first eight and is still a
    // proper string.
    SendTo(input, cChannelStripControl::M_NAME, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'});
    EXPECT_STREQ("ABCDEFGH", input->GetName());
}

TEST_F(ChannelStripControlTest, PreampSafeFollowsTheFirstSocketAndDrivesTheSecond)
{
    cProbeNetObject safes("Scene safe manager", 0x40);
    cChannelStripControl* input = Strip(eInputChannelStrip, 7);
    // The safe is set before the link exists, so the strip can only learn it from linking. Socket
    // 4 counts from base 0x1020, which makes 0x1024 the first socket of the pair and 0x1025 the
    // second.
    safes.SetParameter(0x1024, {1}, false);
    // A mono strip with a trim: sockets 4 and 5 are one pair.
    input->LinkIOCardSceneSafe("", "Scene safe manager", 0x1020, 4, 0);
    LinkAll();
    EXPECT_TRUE(input->GetPreampSceneSafe());
    safes.ClearReceived();
    // A change made on the surface is written to both sockets of the pair.
    input->SurfaceSceneSafe(false, nullptr);
    Pump();
    EXPECT_FALSE(input->GetPreampSceneSafe());
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), Got(&safes, 0x1024));
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0}}), Got(&safes, 0x1025));
    // Only the first socket is set here while the second still holds 0, and that alone makes the
    // strip safe again.
    safes.SetParameter(0x1024, {1}, true);
    Pump();
    EXPECT_TRUE(input->GetPreampSceneSafe());
    input->LinkIOCardSceneSafe("", "Scene safe manager", 0x1020, 4, 1);
    LinkAll();
}

TEST_F(ChannelStripControlTest, RecallFilterKeepsABankOutOfSceneRecalls)
{
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mFlag[sSurfaceOtherSceneSafeRecallFilters::eBankSwitcherRight] = true;
    mManager->SetRecallFilters(filter);
    // The manager also has to hand the filters on to the channels, exactly once.
    EXPECT_EQ(1, mFactory->mChannels->mCalls["SetRecallFilters"]);
    // A recalled record putting DCA 1 on each bank's first strip.
    auto record = [](UBYTE strips) {
        // The record is a two-byte head, the second byte being the strip count, followed by
        // two-byte type and number pairs: 2 + 2 * 6 * 8 = 98 bytes for eight strips. Only the
        // first type is written; its number stays 0, which is DCA 1.
        std::vector<UBYTE> bytes(2 + 2 * 6 * strips, 0);
        bytes[0] = 1;
        bytes[1] = strips;
        bytes[2] = eDCAChannelStrip;
        return bytes;
    };
    SendTo(Bank(eBankRight), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record(8));
    EXPECT_EQ(sChannelStripKey(eMainChannelStrip, 0), Bank(eBankRight)->GetAssignment(0, 0));
    // The left bank isn't filtered, so it takes the same kind of record. This shows that the right
    // bank kept its main strip because of the filter and not because the record was unusable.
    SendTo(Bank(eBankLeft), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record(12));
    EXPECT_EQ(sChannelStripKey(eDCAChannelStrip, 0), Bank(eBankLeft)->GetAssignment(0, 0));
}

TEST_F(ChannelStripControlTest, CustomRotaryOnChannelLevelIsASecondFader)
{
    SendTo(mManager.get(), cBankSwitcherManager::M_CUSTOM_ROTARY_1, {eCustomRotaryChannelLevel, 0, 0, 2});
    SendTo(mManager.get(), cBankSwitcherManager::M_ROTARY_FUNCTION, {eRotaryFunctionCustom1});
    // The rotary function is chosen before the strips are assigned, so connecting them is what
    // sets the rotary's range, as checked below.
    AssignLeftLayer0({{eInputChannelStrip, 0}, {eInputChannelStrip, 0}});
    cChannelStripControl* strip = Strip(eInputChannelStrip, 0);
    cProbeNetObject* engine = Engine(strip);
    cProbeNetObject* child0 = StripProbe("Control Surface Channel Rotary %02d - Child 03", 0);
    cProbeNetObject* child1 = StripProbe("Control Surface Channel Rotary %02d - Child 03", 1);
    // Connecting gave the rotary the level range.
    EXPECT_EQ(0x5800, Bank(eBankLeft)->GetListener(0)->GetCustomRotaryRangeLower(eCustomRotary1));
    EXPECT_TRUE(Bank(eBankLeft)->GetListener(0)->GetCustomRotaryRangeLevelType(eCustomRotary1));
    ClearProbes();
    engine->ClearReceived();
    // Unlike a fader move, this leaves no fader out: both are driven to 196, because the rotary
    // and not the fader was the origin. The other strip's rotary gets the raw level, and both
    // lower displays show 24 of 30 segments, the count for 0x8000.
    child0->Send(0, Bank(eBankLeft)->GetHandle(), cBankSwitcher::S_CUSTOM_ROTARY_1, StripTestWord(0x8000));
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{StripTestWord(0x8000)}), Got(engine));
    EXPECT_EQ(StripTestWord(0x8000), Got(child1).back());
    EXPECT_EQ(StripTestWord(196), Got(StripProbe(kStripTestFader, 0)).back());
    EXPECT_EQ(StripTestWord(196), Got(StripProbe(kStripTestFader, 1)).back());
    EXPECT_EQ("lev 24", mDisplays[0].mLower[0]);
    EXPECT_EQ("lev 24", mDisplays[0].mLower[1]);
}

namespace {
// Peak lamps that record which surface strip each write is for, in order, and
// run one action from inside the write for a chosen strip, as a listener that
// changes its control's listener list while it is being updated would.
class cStripHookedLEDs : public cStripLEDDriver
{
public:
    void SetLCDisplayColour(UBYTE, eLCDBacklightColours) override {}
    void SetChannelPeakLED(UBYTE strip, bool) override
    {
        // The write is recorded before the action runs, so the order stays right even if the
        // action causes further writes.
        mWrites.push_back(strip);
        if (mAction && strip == mActionStrip) {
            // The action is moved to a local and the member emptied before the call, so it runs
            // once: a write for the same strip from inside it finds nothing to run. The explicit
            // reset is needed because a moved-from std::function isn't guaranteed to be empty.
            const std::function<void()> action = std::move(mAction);
            mAction = nullptr;
            action();
        }
    }
    void SetGRMeterLEDs(UBYTE, UBYTE) override {}

    std::vector<int> mWrites;
    // No strip matches -1, since strip numbers are unsigned bytes.
    int mActionStrip = -1;
    std::function<void()> mAction;
};
} // namespace

// A broadcast reaches the listeners listed when it began, in their order,
// whatever a listener connects or disconnects while it is being updated; the
// next broadcast sees the changed list. Lists of up to a few listeners and
// longer ones are walked alike.
TEST_F(ChannelStripControlTest, ListenersChangedDuringABroadcastLeaveThatBroadcastAsItBegan)
{
    // Who is connected or disconnected from inside the acting listener's update. eDisconnectNext
    // needs a listener after the acting one.
    enum eChange { eDisconnectSelf, eDisconnectNext, eDisconnectFirst, eConnectNew };
    const struct {
        int listeners;
        int acting;
        eChange change;
    } cases[] = {
        {3, 0, eDisconnectSelf},  {3, 2, eDisconnectSelf},   {3, 0, eDisconnectNext},
        {3, 2, eDisconnectFirst}, {3, 0, eConnectNew},       {3, 2, eConnectNew},
        {10, 0, eDisconnectSelf}, {10, 4, eDisconnectNext},  {10, 9, eConnectNew},
        {8, 7, eConnectNew},      {9, 8, eDisconnectFirst},
    };
    cChannelStripControl* strip = Strip(eInputChannelStrip, 100);
    ASSERT_TRUE(strip->GetListeners().empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.listeners << " listeners, listener " << c.acting << ", change "
                                        << int(c.change));
        // Declared before the listeners so that it outlives them, as they hold a pointer to it.
        cStripHookedLEDs leds;
        std::vector<std::unique_ptr<cChannelListener>> listeners;
        // Runs to c.listeners inclusive, which makes one more listener than gets connected. Its
        // index doubles as its surface strip number, so the recorded writes read as listener
        // indexes.
        for (int i = 0; i <= c.listeners; ++i)
            listeners.push_back(std::make_unique<cChannelListener>(Bank(eBankLeft), 0, UBYTE(i), nullptr, 0, &leds));
        std::vector<int> expectedAfter;
        for (int i = 0; i < c.listeners; ++i) {
            listeners[size_t(i)]->Connect(strip);
            expectedAfter.push_back(i);
        }
        // Listener number c.listeners is the one a change may connect.
        const int added = c.listeners;
        int removed = -1;
        switch (c.change) {
        case eDisconnectSelf: removed = c.acting; break;
        case eDisconnectNext: removed = c.acting + 1; break;
        case eDisconnectFirst: removed = 0; break;
        case eConnectNew: break;
        }
        leds.mActionStrip = c.acting;
        // Set only after the listeners are connected, so nothing during set-up can use it up. It
        // captures by reference and runs within this same pass of the loop.
        leds.mAction = [&] {
            if (removed >= 0)
                listeners[size_t(removed)]->Disconnect();
            else
                listeners[size_t(added)]->Connect(strip);
        };
        if (removed >= 0)
            expectedAfter.erase(std::find(expectedAfter.begin(), expectedAfter.end(), removed));
        else
            expectedAfter.push_back(added);

        std::vector<int> expectedFirst;
        for (int i = 0; i < c.listeners; ++i)
            expectedFirst.push_back(i);
        // A listener removed halfway is still written in this broadcast, and one added is not.
        // With 10 listeners and number 4 disconnecting the next, the first broadcast writes 0 to 9
        // and the second leaves out 5. The record isn't cleared beforehand, so connecting and
        // disconnecting must write no peak lamp either.
        strip->UpdateListenersPeaking(true);
        EXPECT_EQ(expectedFirst, leds.mWrites);
        leds.mWrites.clear();
        strip->UpdateListenersPeaking(false);
        EXPECT_EQ(expectedAfter, leds.mWrites);
        // The strip is shared by all the cases, so each one has to leave its list empty before its
        // listeners are destroyed.
        for (auto& listener : listeners)
            listener->Disconnect();
        ASSERT_TRUE(strip->GetListeners().empty());
    }
}
