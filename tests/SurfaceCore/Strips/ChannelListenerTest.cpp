/*
 * Drives one channel listener and checks what it puts on its strip's display, peak lamp and
 * network parameters, and how a gain reduction meter lights LEDs. The fixture builds a whole
 * surface, and its tests call the listener directly, then read the result back from recording
 * displays, LED counters and probe objects. Tick advances the text timeout, while Pump runs before
 * received network messages are compared. An error that a call should log is announced with
 * ExpectError ahead of that call.
 */
#include "StripTestSurface.h"

#include "KRX/Surface/Core/Strips/ChannelGRMeterDisplay.h"

#include <cstring>

class ChannelListenerTest : public cStripSurfaceTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, and the listener can be fetched only once
        // BuildSurface has made the banks. The pointer is borrowed: nothing here deletes it.
        cStripSurfaceTest::SetUp();
        BuildSurface(eUnitTypeKestrowSurface);
        mListener = Bank(eBankLeft)->GetListener(2); // surface strip 2: display 0, position 2
    }
    cChannelListener* mListener = nullptr;
};

TEST_F(ChannelListenerTest, StripTypeTextsOfTheTwoRectangles)
{
    struct sCase {
        eChannelStripType mType;
        const char* mChannelType;
        const char* mIcon;
    };
    const sCase cases[] = {
        {eInputChannelStrip, "Ip", "Ip"},        {eMonoGroupChannelStrip, "Grp", "Grp"},
        {eStereoGroupChannelStrip, "Grp", "Grp"}, {eMonoAuxChannelStrip, "Aux", "Aux"},
        {eStereoFXSendChannelStrip, "FX", "FX"},  {eMainChannelStrip, "Main", ""},
        {eMonoMatrixChannelStrip, "Mtx", "Mtx"},  {eFXReturnChannelStrip, "FXRet", "FXR"},
        {eDCAChannelStrip, "DCA", "DCA"},         {eMonoWedgeChannelStrip, "PAFL", "Wdg"},
        {eStereoIEMChannelStrip, "PAFL", "IEM"},  {eMIDIChannelStrip, "MIDI", ""},
        {eChannelStripType(9), "", ""},           {eNoChannelStrip, "", ""},
    };
    // One listener runs through all the cases, so the empty texts at the end also show that an
    // earlier text is erased: type 9 follows "MIDI" and must leave both rectangles blank. The
    // unknown type is still stored and returned as given.
    for (const sCase& c : cases) {
        mListener->SetChannelType(c.mType);
        mListener->SetMixChannelIcon(c.mType);
        EXPECT_EQ(c.mChannelType, Text(2, eLCDRectChannelType)) << int(c.mType);
        EXPECT_EQ(c.mIcon, Text(2, eLCDRectMixChannelIcon)) << int(c.mType);
        EXPECT_EQ(c.mType, mListener->GetChannelStripType());
    }
}

TEST_F(ChannelListenerTest, GainTextsFitTheirBuffer)
{
    struct sCase {
        UWORD mGain;
        const char* mText;
    };
    // Gain codes count 1/256 dB from 0x8000, and 0 stands apart as minus infinity. 0x8A00 is 0xA00
    // = 2560 steps above, so 10.0 dB; 0x5800 is 10240 steps below, so -40.0 dB. Code 1 is 32767
    // steps below, about -127.996 dB, which prints as -128.0.
    const sCase cases[] = {{0, "-Inf "},      {0x8000, "  0.0"},  {0x8A00, " 10.0"},
                           {0x5800, "-40.0"}, {0x1C00, "-100.0"}, {1, "-128.0"}};
    for (const sCase& c : cases) {
        char text[cChannelListener::kGainTextSize];
        cChannelListener::GainToString(c.mGain, text, sizeof(text));
        EXPECT_STREQ(c.mText, text) << c.mGain;
    }
    // A six-byte buffer takes what fits and nothing beyond it.
    char small[8];
    // The fill makes any stray write visible. With size 6, five characters and the terminator fill
    // indexes 0 to 5, so index 6 must keep its 'x'.
    std::memset(small, 'x', sizeof(small));
    cChannelListener::GainToString(1, small, 6);
    EXPECT_STREQ("-128.", small);
    EXPECT_EQ('x', small[6]);
    // Five bytes or less: refused, untouched.
    ExpectError("OutputSize too small");
    std::memset(small, 'x', sizeof(small));
    cChannelListener::GainToString(0x8000, small, 5);
    EXPECT_EQ('x', small[0]);
}

TEST_F(ChannelListenerTest, TextTimeoutShowsTheNextTextAfter25Ticks)
{
    mListener->WriteGainTextWithTimeout(0x8000, " 1k  ");
    EXPECT_EQ("  0.0", Text(2, eLCDRectMainText));
    // One tick short of the timeout the first text must still stand; the single Tick after it
    // completes the count and brings up the second text.
    Tick(cChannelListener::kTextTimeoutTicks - 1);
    EXPECT_EQ("  0.0", Text(2, eLCDRectMainText));
    Tick();
    EXPECT_EQ(" 1k  ", Text(2, eLCDRectMainText));

    // A text set in between cancels the switch back.
    mListener->WriteGainTextWithTimeout(0x8A00, "after");
    mListener->SetText("Hold");
    Tick(cChannelListener::kTextTimeoutTicks);
    EXPECT_EQ("Hold", Text(2, eLCDRectMainText));

    // Without a text to follow, the connected control's current text returns.
    SendTo(Strip(eInputChannelStrip, 2), cChannelStripControl::M_NAME, {'K', 'i', 'c', 'k', 0});
    mListener->SetTextWithTimeout("12.5", nullptr);
    Tick(cChannelListener::kTextTimeoutTicks);
    EXPECT_EQ("Kick", Text(2, eLCDRectMainText));
    // With no control the text stays.
    mListener->Disconnect();
    mListener->SetTextWithTimeout("12.5", nullptr);
    Tick(cChannelListener::kTextTimeoutTicks);
    EXPECT_EQ("12.5", Text(2, eLCDRectMainText));
}

TEST_F(ChannelListenerTest, PeakLampIsWrittenEveryTimeTheParameterOnChange)
{
    cProbeNetObject* peaking = WatchParameter(Bank(eBankLeft), UWORD(cBankSwitcher::S_PEAKING + 2));
    // Building the surface may already have written the lamp, so the count is compared with this
    // starting value.
    const int before = mLEDs.mPeakWrites[2];
    mListener->SetPeaking(true);
    // The repeated value writes the lamp again, but the parameter already holds 1, so the probe
    // gets a single message.
    mListener->SetPeaking(true);
    Pump();
    EXPECT_EQ(before + 2, mLEDs.mPeakWrites[2]);
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{1}}), Got(peaking));
}

TEST_F(ChannelListenerTest, LowerDisplayFollowsItsType)
{
    struct sCase {
        eLowerDisplayType mType;
        const char* mShown;
    };
    const sCase cases[] = {{eLowerDisplayOff, "off 0"},   {eLowerDisplayGain, "gain 7"}, {eLowerDisplayTrim, "trim 7"},
                           {eLowerDisplayPan, "pan 7"},   {eLowerDisplayLevel, "lev 7"},
                           {eLowerDisplayGeneric, "generic 7"}};
    for (const sCase& c : cases) {
        mListener->SetLowerDisplay(c.mType, 7);
        EXPECT_EQ(c.mShown, mDisplays[0].mLower[2]);
        EXPECT_EQ(c.mType, mListener->GetLowerDisplayType());
    }
    ExpectError("Unknown LowerDisplayType");
    // An unknown type is logged and leaves the display alone, so the text of the last case in the
    // loop is still there.
    mListener->SetLowerDisplay(eLowerDisplayType(9), 3);
    EXPECT_EQ("generic 7", mDisplays[0].mLower[2]);
}

TEST_F(ChannelListenerTest, BadCustomRotaryIdsAreLoggedAndSendNothing)
{
    cProbeNetObject* child = StripProbe("Control Surface Channel Rotary %02d - Child 03", 2);
    child->ClearReceived();
    ExpectError("Unknown Custom Rotary ID: 4");
    mListener->SetCustomRotaryValue(eCustomRotaryId(4), 0x1234);
    EXPECT_EQ(0, mListener->GetCustomRotaryValue(eCustomRotaryId(4)));
    // A valid ID follows the bad one so that the single message, high byte first, shows both that
    // this path works and that ID 4 sent nothing.
    mListener->SetCustomRotaryValue(eCustomRotary1, 0x1234);
    Pump();
    EXPECT_EQ((std::vector<std::vector<UBYTE>>{{0x12, 0x34}}), Got(child));
}

TEST(ChannelGRMeterDisplayTest, ReductionLightsLEDsByThreshold)
{
    struct sCase {
        SWORD mReduction;
        UBYTE mLit;
    };
    // Each threshold must be passed, not just reached: -256 (1 dB) lights nothing and -257 lights
    // one LED, and in the same way -768 gives one and -769 two. Past -5120 (20 dB) six are lit,
    // and that stays the count down to -32767.
    const sCase cases[] = {{0, 0},     {-256, 0},   {-257, 1},   {-768, 1},  {-769, 2},
                           {-2049, 4}, {-5120, 5},  {-5121, 6},  {-32767, 6}};
    for (const sCase& c : cases)
        EXPECT_EQ(c.mLit, cChannelGRMeterDisplay::LitLEDs(c.mReduction)) << c.mReduction;
}

TEST_F(ChannelListenerTest, GRMeterDisplayDrivesTheStripsLEDs)
{
    cChannelGRMeterDisplay display("Test GR Meter 05", &mLEDs, 5);
    display.NewMeterValueLog(-769, 0);
    EXPECT_EQ(2, mLEDs.mGR[5]);
    // Only the first value counts. The second, -6000, would light six LEDs if it were used.
    display.NewMeterValueLog(0, -6000);
    EXPECT_EQ(0, mLEDs.mGR[5]);
}
