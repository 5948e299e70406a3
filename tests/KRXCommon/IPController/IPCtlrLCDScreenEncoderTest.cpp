/*
 * Drives an LCD screen manager with real encoder objects and compares the exact messages its
 * screen receives. The fixture builds the storage, the controller manager and the screen manager,
 * and puts a probe in place of the screen. Encoder() announces an encoder's function,
 * ContinuousControllerValueChanged() stands for a turn or an outside change, and TickScreen() lets
 * the display time run. Take() collects what was sent since the last Take(), so a test has to
 * empty the probe before the step it wants to judge.
 */
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/IPController/IPCtlrSoftContinuousController.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"

#include "KRXCommon/IPController/IPCtlrTestManager.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/NetObjectFixture.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using tEncoderScreenBytes = std::vector<UBYTE>;
using tEncoderScreenMessages = std::vector<std::pair<UWORD, tEncoderScreenBytes>>;

// The screen gets its texts with the closing zero, so an empty text is one byte and not an empty
// message.
tEncoderScreenBytes EncoderScreenText(const char* text)
{
    tEncoderScreenBytes bytes(text, text + std::strlen(text));
    bytes.push_back(0);
    return bytes;
}

// The screen manager of one screen of a real manager, its encoders and the
// controller's screen (a probe), with the ticks given by hand.
class IPCtlrLCDScreenEncoderTest : public cNetObjectFixture
{
protected:
    static constexpr const char* kScreenName = "IP Controller LCD Screen 02";

    // The order matters: the storage must exist before the manager that is built on it, and the
    // manager before the screen manager that gets its pointer. The screen links are asked for once
    // the probe exists. The final Take() throws away the answers sent at link time, so each test
    // starts with an empty probe.
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mMapper = MakeChannelMapperProbe("Channel Mapper");
        mStorage = std::make_unique<cNonVolatileStorageManager>(TempPath() + "/scr.sram", 0x10000, true, false);
        mManager = std::make_unique<cIPCtlrTestManager>("Stagebox IP Ctlr Lumo6 Manager 01", eIPControllerLumo6,
                                                        *mStorage);
        mScreenManager = std::make_unique<cIPCtlrLCDScreenManager>("Screen Test LCD Screen Manager", mManager.get());
        mScreen = Probe(kScreenName, 13);
        LinkAll();
        mScreenManager->LinkToLCDScreen(kScreenName, 0);
        LinkAll();
        Take();
    }
    // The encoders and the screen manager were given the manager's pointer, so they go before it.
    // The storage isn't reset here; as a member it lives until the fixture itself is destroyed,
    // after the manager built on it.
    void DestroyObjects() override
    {
        mControllers.clear();
        mScreenManager.reset();
        mManager.reset();
        mMapper.reset();
        cNetObjectFixture::DestroyObjects();
    }

    // Pumps first, as messages sent so far may still wait for delivery; without that, a check for
    // an empty list would prove nothing. Clearing the probe makes the next call return later
    // messages only.
    tEncoderScreenMessages Take()
    {
        Pump();
        tEncoderScreenMessages messages;
        for (const cQZNetMessage& m : Params(mScreen))
            messages.emplace_back(m.mMethod, cProbeNetObject::Bytes(m));
        mScreen->ClearReceived();
        return messages;
    }

    // Gives the screen an encoder with this setting (its links are not made).
    void Encoder(const cIPCtlrContinuousControllerSetting& setting, bool shift = false)
    {
        cIPCtlrContinuousControllerSetting copy(setting);
        // The controllers stay in this list until the end of the test, even when a later one takes
        // over, because the screen manager is given a bare pointer. The objects keep their
        // addresses when the vector grows.
        mControllers.push_back(std::make_unique<cIPCtlrSoftContinuousController>(
            copy, mManager->GetObjectName(), mManager->GetEncoderValueBase(), mManager->GetNamePrefix(),
            mManager.get(), eIPControllerLumo6, 0, shift ? 7 : 1, mManager->GetAssignmentHelpers()));
        // Drops pending links before the function is announced. Values therefore don't arrive
        // through the controller here; the tests hand them to the screen manager themselves.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        mScreenManager->ContinuousControllerFunctionChanged(mControllers.back().get(), shift);
    }

    // Ticks are called by hand, so display times are counted exactly and don't depend on a clock.
    void TickScreen(int n)
    {
        for (int i = 0; i < n; ++i)
            mScreenManager->ActionTick();
    }

    std::unique_ptr<cProbeNetObject> mMapper;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cIPCtlrTestManager> mManager;
    std::unique_ptr<cIPCtlrLCDScreenManager> mScreenManager;
    std::vector<std::unique_ptr<cIPCtlrSoftContinuousController>> mControllers;
    cProbeNetObject* mScreen = nullptr;
};

TEST_F(IPCtlrLCDScreenEncoderTest, MainEncoderFunctionSetsTheChannelViews)
{
    // Name and colour are set first so that the pan further down has something to clear.
    mScreenManager->SetChannelName("Old");
    mScreenManager->SetChannelColour(eLCDBacklightRed);
    Take();

    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCDCALevel, sChannelStripKey(eDCAChannelStrip, 4), {}, 0x5800,
                                               0x8A00, true));
    // View 0 is shown, so just the east widget goes out. The type word and number belong to view 1
    // and are stored there: DCA 4 becomes the text 5, as channels are counted from 0.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1006, {2}}}));
    const cLCDView& channelType = mScreenManager->GetView(eLCDViewChannelType);
    EXPECT_STREQ(channelType.GetMidAreaText1(), "");
    EXPECT_STREQ(channelType.GetMidAreaText2(), "5");
    EXPECT_EQ(channelType.GetEastWidgetType(), eLCDEastFader);
    EXPECT_EQ(mScreenManager->GetView(eLCDViewChannel).GetEastWidgetType(), eLCDEastFader);
    EXPECT_STREQ(mScreenManager->GetView(eLCDViewChannel).GetMidAreaText2(), "Old");

    // In view 1 the type word and number are sent as they change.
    mScreenManager->CurrentViewChanged(eLCDViewChannelType);
    Take();
    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCAuxSendLevel, sChannelStripKey(eInputChannelStrip, 11),
                                               sChannelStripKey(eMonoAuxChannelStrip, 1), 0x5800, 0x8A00, true));
    // The word tells the kind of send, but the number is that of the source: input 11 reads 12,
    // while aux 1 would have read 2.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1004, EncoderScreenText("Aux")},
                                              {0x1005, EncoderScreenText("12")},
                                              {0x1006, {3}}}));
    // A pan keeps the type word, drops the number, the name, the colour and the east widget.
    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, sChannelStripKey(eInputChannelStrip, 11), {}, 0, 74,
                                               false));
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1000, {0}}, {0x1005, EncoderScreenText("")}, {0x1006, {0}}}));
    EXPECT_STREQ(channelType.GetMidAreaText1(), "Aux");
    // The name is gone from view 0 as well, although view 1 is on the screen.
    EXPECT_STREQ(mScreenManager->GetView(eLCDViewChannel).GetMidAreaText2(), "");
    EXPECT_EQ(mScreenManager->GetChannelColour(), eLCDBacklightOff);
    // A channel this configuration lacks empties the type word too.
    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCMixLevel, sChannelStripKey(eMonoGroupChannelStrip, 9), {},
                                               0x5800, 0x8A00, true));
    // Colour and number were already empty after the pan and go out again all the same, so this
    // path sends without comparing with the old values.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1000, {0}},
                                              {0x1005, EncoderScreenText("")},
                                              {0x1004, EncoderScreenText("")},
                                              {0x1006, {0}}}));

    // The shift encoder's function is only stored.
    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, sChannelStripKey(eInputChannelStrip, 0), {}, 0x8500,
                                               0xBC00, false),
            true);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(mScreenManager->GetShiftEncoderFunction(), eIPCtlrCCGain);
    EXPECT_EQ(mScreenManager->GetMainEncoderFunction(), eIPCtlrCCMixLevel);
}

TEST_F(IPCtlrLCDScreenEncoderTest, LevelValueShowsForSeventyFiveTicks)
{
    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCInputLevel, sChannelStripKey(eInputChannelStrip, 0), {},
                                               0x5800, 0x8A00, true));
    mScreenManager->SetChannelName("Kick");
    Take();
    // The second argument tells whether the change comes from the controller itself, the third
    // whether it is the shift encoder's.
    mScreenManager->ContinuousControllerValueChanged(0x8000, true, false);
    // The fader spans 0x5800 to 0x8A00: (0x8000 - 0x5800) * 255 / (0x8A00 - 0x5800) = 10240 * 255
    // / 12800 = 204. The value text takes the place of the channel name in 0x1005.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1005, EncoderScreenText("  0.0")}, {0x1007, {204}}}));
    // From elsewhere (the engine or the setup screen) only the fader moves.
    mScreenManager->ContinuousControllerValueChanged(0x8A00, false, false);
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1007, {255}}}));
    mScreenManager->ContinuousControllerValueChanged(0, true, false);
    // 0 lies below the fader's lower end, so the fader is held at 0.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1005, EncoderScreenText("-Inf ")}, {0x1007, {0}}}));
    // Split into 74 and 1 so that a display time that is too short fails as well as one that is
    // too long.
    TickScreen(74);
    EXPECT_TRUE(Take().empty());
    TickScreen(1);
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1005, EncoderScreenText("Kick")}}));
    TickScreen(100);
    EXPECT_TRUE(Take().empty());
    // The shift encoder has no function here: nothing.
    mScreenManager->ContinuousControllerValueChanged(0x8000, true, true);
    EXPECT_TRUE(Take().empty());
}

TEST_F(IPCtlrLCDScreenEncoderTest, PanAndGainSlidersReplaceTheSouthKeyForAWhile)
{
    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCPan, sChannelStripKey(eInputChannelStrip, 0), {}, 0, 74,
                                               false));
    Encoder(cIPCtlrContinuousControllerSetting(eIPCtlrCCGain, sChannelStripKey(eInputChannelStrip, 0), {}, 0x8500,
                                               0xBC00, false),
            true);
    mScreenManager->SetChannelName("Snare");
    Take();
    // Not from the controller: nothing on the screen.
    mScreenManager->ContinuousControllerValueChanged(20, false, false);
    EXPECT_TRUE(Take().empty());

    mScreenManager->ContinuousControllerValueChanged(36, true, false);
    // Pan 37 is the centre: (36 - 37) * 127 / 37 = -3.4, cut to -3 and sent as the byte 0xFD. The
    // value goes out before 0x1009 puts the slider on the screen, so the slider appears with its
    // new value.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1005, EncoderScreenText("L    1")}, {0x100C, {0xFD}}, {0x1009, {3}}}));
    EXPECT_EQ(mScreenManager->GetSouthPanValue(), -3);
    // A second turn: the slider is already shown.
    TickScreen(40);
    mScreenManager->ContinuousControllerValueChanged(37, true, false);
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1005, EncoderScreenText("     0")}, {0x100C, {0}}}));
    // The second turn restarts the time. 40 ticks had passed since the first, so without a restart
    // the name would return after 35 more, within these 74.
    TickScreen(74);
    EXPECT_TRUE(Take().empty());
    TickScreen(1);
    // Name and south area come back on the same tick; 0, 0 is the text widget with an empty text,
    // as no key function was given.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x1005, EncoderScreenText("Snare")}, {0x1009, {0, 0}}}));
    EXPECT_EQ(mScreenManager->GetShownSouthWidgetType(), eLCDSouthText);

    // A gain change always shows the gain slider, from wherever it comes.
    mScreenManager->ContinuousControllerValueChanged(0xBC00, false, true);
    // 0xBC00 is the gain's upper limit and gives 255. No value text goes with it here.
    EXPECT_EQ(Take(), (tEncoderScreenMessages{{0x100B, {255}}, {0x1009, {2}}}));
    // The link-time answers give the slider values.
    mScreenManager->LinkToLCDScreen(kScreenName, 1);
    LinkAll();
    // The links were removed above and are made again here, so the manager answers with its
    // present values, among them the slider value kept from the last gain change.
    mScreenManager->LinkToLCDScreen(kScreenName, 0);
    LinkAll();
    bool gainAnswered = false;
    // The order of the answers doesn't matter here, so the list is searched. The flag starts as
    // false, so a missing answer fails too.
    for (const auto& m : Take())
        if (m.first == 0x100B)
            gainAnswered = m.second == tEncoderScreenBytes{255};
    EXPECT_TRUE(gainAnswered);
}

} // namespace
