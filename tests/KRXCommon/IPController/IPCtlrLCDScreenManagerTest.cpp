/*
 * Tests the LCD screen manager on its own, without a controller manager, by the messages a screen
 * probe receives from it. Key functions, LED changes, names, colours and view changes are given by
 * direct calls, and channel data is sent from a second probe. The manager stores the texts of its
 * views whether or not they are shown, and a view change sends the whole new view. Tests that
 * compare messages need LinkScreen() before the screen gets anything, and Take() to clear old
 * messages before the step they check. The tests at the end check texts and scales without looking
 * at the screen.
 */
#include "KRX/KRXCommon/IPController/IPCtlrLCDScreenManager.h"
#include "KRX/KRXCommon/SoftControls/SoftControl.h"
#include "KRX/KRXCommon/SoftSettings/ChannelBasedSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/PAFLSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/SceneSoftSettings.h"
#include "KRX/KRXCommon/SoftSettings/TapTempoSoftSetting.h"
#include "KRX/KRXCommon/SoftSettings/UnusedSoftSetting.h"

#include "support/NetObjectFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using tScreenBytes = std::vector<UBYTE>;
// One message the screen received: method and data.
using tScreenMessage = std::pair<UWORD, tScreenBytes>;
using tScreenMessages = std::vector<tScreenMessage>;

// Adds the closing zero that the manager sends with its texts, so an empty text is the single byte
// 0.
tScreenBytes ScreenText(const char* text)
{
    tScreenBytes bytes(text, text + std::strlen(text));
    bytes.push_back(0);
    return bytes;
}

// A type byte followed by a text.
tScreenBytes AreaText(UBYTE type, const char* text)
{
    // Type 0 is the text widget, so an empty area is the two bytes 0, 0.
    tScreenBytes bytes{type};
    const tScreenBytes rest = ScreenText(text);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Builds the expected bytes of a button area: widget type 1, a fixed 0, the image for the lit LED,
// the LED state and the text. Later changes of the state alone come in a message of their own,
// 0x1003 for the upper key and 0x100A for the lower one.
tScreenBytes AreaButton(UBYTE onImage, UBYTE state, const char* text)
{
    tScreenBytes bytes{1, 0, onImage, state};
    const tScreenBytes rest = ScreenText(text);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// The manager gets a null controller manager, and SetUp doesn't link it to the screen, so a test
// can fill it before the screen is connected.
class IPCtlrLCDScreenManagerTest : public cNetObjectFixture
{
protected:
    static constexpr const char* kScreenName = "IP Controller LCD Screen 01";

    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        mManager = Own(std::make_unique<cIPCtlrLCDScreenManager>("Stagebox Lumo6 - 1 LCD Screen Manager 01",
                                                                 nullptr));
        mScreen = Probe(kScreenName, 13);
        mSender = Probe("Screen Manager Test Sender");
    }

    // Links the manager to the screen probe; returns what the screen received meanwhile.
    tScreenMessages LinkScreen()
    {
        // The 0 makes the links, a 1 removes them. Callers that ignore the returned answers still
        // gain an empty probe to start from.
        mManager->LinkToLCDScreen(kScreenName, 0);
        LinkAll();
        return Take();
    }

    // The parameter messages the screen received since the last call.
    tScreenMessages Take()
    {
        // Delivers what is still queued before the probe is read. The clearing below then makes
        // sure that a message is returned once and doesn't turn up in the next comparison.
        Pump();
        tScreenMessages messages;
        for (const cQZNetMessage& m : Params(mScreen))
            messages.emplace_back(m.mMethod, cProbeNetObject::Bytes(m));
        mScreen->ClearReceived();
        return messages;
    }

    // The control stays owned by mControls and the caller gets a bare pointer, good until that
    // list is cleared. The list's size goes into the name, so controls alive at the same time have
    // different names.
    cSoftControl* Control(const cSoftSetting& setting)
    {
        const std::string name = "Screen Test Key " + std::to_string(mControls.size());
        mControls.push_back(std::make_unique<cSoftControl>(name.c_str(), &setting, 0, false, nullptr));
        return mControls.back().get();
    }

    // The controls belong to this class and go before the base cleans up the objects it was given,
    // the screen manager among them.
    void DestroyObjects() override
    {
        mControls.clear();
        cNetObjectFixture::DestroyObjects();
    }

    cIPCtlrLCDScreenManager* mManager = nullptr;
    cProbeNetObject* mScreen = nullptr;
    cProbeNetObject* mSender = nullptr;
    std::vector<std::unique_ptr<cSoftControl>> mControls;
};

TEST_F(IPCtlrLCDScreenManagerTest, NewManagerAnswersTheScreenLinksWithEmptyValues)
{
    // 13 outputs to the screen, 0x1000 to 0x100C, and 4 inputs, 0x100D to 0x1010.
    EXPECT_EQ(mManager->GetNumberOfParameters(), 17);
    // Ten of the 13 outputs answer at link time. 0x1003, 0x1008 and 0x100A are absent: the two LED
    // states and the meter are sent when they change, not when the link is made.
    const tScreenMessages expected = {
        {0x1000, {0}},      {0x1001, {0}}, {0x1002, {0, 0}}, {0x1004, {0}},    {0x1005, {0}},
        {0x1006, {0}},      {0x1007, {0}}, {0x1009, {0, 0}}, {0x100B, {0}},    {0x100C, {0}},
    };
    tScreenMessages received = LinkScreen();
    // Sorted by method and then data, because the order of the link answers isn't part of the
    // check.
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, expected);
    for (UWORD p = 0x1000; p <= 0x100C; ++p)
        EXPECT_EQ(mManager->GetNumberOfInformListItems(p), 1) << std::hex << p;

    // Removing the links: nothing reaches the screen any more.
    mManager->LinkToLCDScreen(kScreenName, 1);
    LinkAll();
    // With links in place a view change would send the whole view, so silence here shows that they
    // are gone.
    mManager->CurrentViewChanged(eLCDViewChannel);
    EXPECT_TRUE(Take().empty());
}

TEST_F(IPCtlrLCDScreenManagerTest, KeysBecomeButtonsWithTheirLEDs)
{
    LinkScreen();
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 0), eRGBLEDRed);
    mManager->UpperSwitchSoftControlFunctionChanged(Control(mute));
    // Red gives image 1, and the state is 0 because no LED change has come yet.
    EXPECT_EQ(Take(), (tScreenMessages{{0x1002, AreaButton(1, 0, "Mute")}}));

    mManager->UpperLEDStateChanged(eRGBLEDRed);
    EXPECT_EQ(Take(), (tScreenMessages{{0x1003, {1}}}));
    mManager->UpperLEDStateChanged(eRGBLEDRed); // no change
    EXPECT_TRUE(Take().empty());
    // The state travels with the button from now on.
    mManager->SendNorthWidgetDataForCurrentView();
    EXPECT_EQ(Take(), (tScreenMessages{{0x1002, AreaButton(1, 1, "Mute")}}));
    mManager->UpperLEDStateChanged(eRGBLEDOff);
    EXPECT_EQ(Take(), (tScreenMessages{{0x1003, {0}}}));

    // The lower key: magenta shows the green image.
    const cChannelBasedSoftSetting on(eSoftFunctionMuteGroupOn, sChannelStripKey(eDCAChannelStrip, 24),
                                      eRGBLEDMagenta);
    mManager->LowerSwitchSoftControlFunctionChanged(Control(on));
    // Image 2 is the green one. The button takes the short text On, not the long form MG On.
    EXPECT_EQ(Take(), (tScreenMessages{{0x1009, AreaButton(2, 0, "On")}}));
    mManager->LowerLEDStateChanged(eRGBLEDMagenta);
    EXPECT_EQ(Take(), (tScreenMessages{{0x100A, {1}}}));

    // A key without a function empties the area; its LED then shows nothing.
    const cUnusedSoftSetting unused(eRGBLEDBlue);
    mManager->UpperSwitchSoftControlFunctionChanged(Control(unused));
    EXPECT_EQ(Take(), (tScreenMessages{{0x1002, AreaText(0, "")}}));
    mManager->UpperLEDStateChanged(eRGBLEDBlue);
    EXPECT_TRUE(Take().empty());
}

// The manager rebuilds key controls whenever it likes; the screen never
// reaches a control again once it was announced.
TEST_F(IPCtlrLCDScreenManagerTest, ButtonsOutliveTheirKeyControls)
{
    LinkScreen();
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, sChannelStripKey(eInputChannelStrip, 0), eRGBLEDBlue);
    mManager->LowerSwitchSoftControlFunctionChanged(Control(sel));
    // Destroys the control the button came from. The send below has to work from the text, image
    // and state kept in the view, as following the old pointer would read freed memory.
    mControls.clear();
    Take();
    mManager->SendSouthWidgetDataForCurrentView();
    EXPECT_EQ(Take(), (tScreenMessages{{0x1009, AreaButton(4, 0, "Sel")}}));
}

TEST_F(IPCtlrLCDScreenManagerTest, LEDChangesOutsideTheButtonViewAreNotRemembered)
{
    LinkScreen();
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 0), eRGBLEDGreen);
    mManager->UpperSwitchSoftControlFunctionChanged(Control(mute));
    // Before the key has a control its LED changes are ignored too.
    mManager->LowerLEDStateChanged(eRGBLEDRed);
    mManager->CurrentViewChanged(eLCDViewChannelType);
    Take();
    // View 1 has no button in the north area, so the red LED is dropped here and not stored for
    // later.
    mManager->UpperLEDStateChanged(eRGBLEDRed);
    EXPECT_TRUE(Take().empty());
    mManager->CurrentViewChanged(eLCDViewChannel);
    const tScreenMessages shown = Take();
    // Guards the index below: in view 0 the north area is the fifth message, after the two middle
    // texts and the two colours.
    ASSERT_GE(shown.size(), 5u);
    // The state is still 0 although the LED was set while view 1 was shown. The image is 2, as the
    // key was announced with a green LED.
    EXPECT_EQ(shown[4], (tScreenMessage{0x1002, AreaButton(2, 0, "Mute")}));
}

TEST_F(IPCtlrLCDScreenManagerTest, ViewChangesSendTheWholeViewInOrder)
{
    LinkScreen();
    mManager->SetChannelColour(eLCDBacklightBlue);
    mManager->SetMixChannelColour(eLCDBacklightCyan);
    mManager->SetChannelName("Vox");
    mManager->SetChannelTypeName("Aux");
    // Counted from 0, so 4 is shown as 5.
    mManager->SetChannelTypeNumber(4);
    // Nine characters, while the south text holds 8, so view 1 shows Monitors without the 1.
    mManager->SetMixChannelName("Monitors1");
    Take();

    mManager->CurrentViewChanged(eLCDViewChannelType);
    // View 1 shows the channel type, its number and the mix name. It sends the channel colour, 4
    // for blue, but no mix colour.
    EXPECT_EQ(Take(), (tScreenMessages{{0x1004, ScreenText("Aux")},
                                       {0x1005, ScreenText("5")},
                                       {0x1000, {4}},
                                       {0x1002, AreaText(0, "")},
                                       {0x1009, AreaText(0, "Monitors")},
                                       {0x1006, {0}}}));
    mManager->CurrentViewChanged(eLCDViewChannel);
    // View 0 adds 0x1001 with the mix colour, 6 for cyan. Its empty texts are sent too, since they
    // have to replace what view 1 left on the screen.
    EXPECT_EQ(Take(), (tScreenMessages{{0x1004, ScreenText("")},
                                       {0x1005, ScreenText("Vox")},
                                       {0x1000, {4}},
                                       {0x1001, {6}},
                                       {0x1002, AreaText(0, "")},
                                       {0x1009, AreaText(0, "")},
                                       {0x1006, {0}}}));
    // A new mix name while view 0 is shown is kept for view 1, not drawn over view 0.
    mManager->SetMixChannelName("Wedges");
    EXPECT_TRUE(Take().empty());
    EXPECT_STREQ(mManager->GetView(eLCDViewChannelType).GetSouthTextWidgetText(), "Wedges");
    const cIPCtlrLayerSoftSetting layer(eSoftFunctionLayerChange, 2, eRGBLEDGreen);
    // Layer 2 and key 3 are both counted from 0, which gives the texts 3 and S 4 below.
    mManager->LayerSwitchSoftControlFunctionChanged(Control(layer), 3);
    EXPECT_TRUE(Take().empty()); // view 2 is not shown
    mManager->CurrentViewChanged(eLCDViewLayerKey);
    // The colour goes out as 0 in the layer view, although the channel's blue was set before and
    // not changed since.
    EXPECT_EQ(Take(), (tScreenMessages{{0x1004, ScreenText("Layer")},
                                       {0x1005, ScreenText("3")},
                                       {0x1000, {0}},
                                       {0x1002, AreaText(0, "S 4")},
                                       {0x1009, AreaText(0, "")},
                                       {0x1006, {0}}}));
    // While view 2 is shown a new layer key function sends it again.
    const cUnusedSoftSetting unused(eRGBLEDOff);
    mManager->LayerSwitchSoftControlFunctionChanged(Control(unused), 0);
    const tScreenMessages again = Take();
    ASSERT_EQ(again.size(), 6u);
    EXPECT_EQ(again[0], (tScreenMessage{0x1004, ScreenText("")}));
    // The unused key has lost its function text but still shows its place: key 0 reads S 1.
    EXPECT_EQ(again[3], (tScreenMessage{0x1002, AreaText(0, "S 1")}));

    // 3 is one past the last view. The change is refused before anything is sent, and the layer
    // view stays current.
    ExpectError("View type 3 is not valid");
    mManager->CurrentViewChanged(static_cast<eLCDViewType>(3));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(mManager->GetCurrentView(), eLCDViewLayerKey);
}

TEST_F(IPCtlrLCDScreenManagerTest, ChannelInputsFromTheEncoderLinks)
{
    LinkScreen();
    // 0x100D brings the channel colour, which goes on to the screen as 0x1000.
    Send(mSender, mManager, 0x100D, {5});
    EXPECT_EQ(Take(), (tScreenMessages{{0x1000, {5}}}));
    Send(mSender, mManager, 0x100F, ScreenText("Drums L"));
    // The name field holds 6 characters, so Drums L loses its last one and keeps the space.
    EXPECT_EQ(Take(), (tScreenMessages{{0x1005, ScreenText("Drums ")}}));
    EXPECT_STREQ(mManager->GetView(eLCDViewChannel).GetMidAreaText2(), "Drums ");
    // 0x100E takes its three bytes and puts nothing on the screen.
    Send(mSender, mManager, 0x100E, {1, 2, 3});
    EXPECT_TRUE(Take().empty());

    struct sMeterCase {
        SWORD level;
        UBYTE shown;
    };
    // The meter spans -20480 to 0: (-10240 + 20480) * 255 / 20480 = 127.5, cut to 127. Levels
    // outside are held at the ends, so -20481 gives 0 and 0x0A00 gives 255.
    for (const sMeterCase& c : {sMeterCase{-20481, 0}, sMeterCase{-20480, 0}, sMeterCase{-10240, 127},
                                sMeterCase{0, 255}, sMeterCase{0x0A00, 255}, sMeterCase{-32767, 0}}) {
        // The level goes high byte first. The cast to UWORD comes before the shift, so a negative
        // level shifts in zeros: -20480 is 0xB000 and gives 0xB0, 0x00.
        Send(mSender, mManager, 0x1010, {UBYTE(UWORD(c.level) >> 8), UBYTE(c.level)});
        EXPECT_EQ(Take(), (tScreenMessages{{0x1008, {c.shown}}})) << c.level;
    }

    // In view 2 the colour is kept but not shown; the name goes into view 0.
    mManager->CurrentViewChanged(eLCDViewLayerKey);
    Take();
    Send(mSender, mManager, 0x100D, {2});
    Send(mSender, mManager, 0x100F, ScreenText("Bass"));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(mManager->GetChannelColour(), eLCDBacklightGreen);
    EXPECT_STREQ(mManager->GetView(eLCDViewChannel).GetMidAreaText2(), "Bass");
}

TEST_F(IPCtlrLCDScreenManagerTest, ShortOrOpenInputsAreRefused)
{
    LinkScreen();
    AllowError("Message too short");
    AllowError("Channel name without its end");
    // A colour needs one byte and a level two, so this send and the next are too short. The two
    // names after them lack the closing zero, the last one because it has no bytes at all.
    Send(mSender, mManager, 0x100D, {});
    Send(mSender, mManager, 0x1010, {0x12});
    Send(mSender, mManager, 0x100F, {'a', 'b'});
    Send(mSender, mManager, 0x100F, {});
    EXPECT_TRUE(Take().empty());
    // Two errors of each kind for four sends, so none of the bad inputs passed silently.
    EXPECT_EQ(ErrorCount("Message too short"), 2);
    EXPECT_EQ(ErrorCount("Channel name without its end"), 2);
    // The unfinished name ab wasn't taken over in part either.
    EXPECT_STREQ(mManager->GetView(eLCDViewChannel).GetMidAreaText2(), "");
}

TEST_F(IPCtlrLCDScreenManagerTest, LinkTimeAnswersFollowTheCurrentView)
{
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eInputChannelStrip, 0), eRGBLEDYellow);
    // Everything is set before the screen is linked, so the answers below have to come from stored
    // state and not from messages sent at the time of the calls.
    mManager->UpperSwitchSoftControlFunctionChanged(Control(mute));
    mManager->SetChannelColour(eLCDBacklightRed);
    mManager->SetMixChannelColour(eLCDBacklightBlue);
    mManager->SetChannelName("Gtr");
    tScreenMessages received = LinkScreen();
    std::sort(received.begin(), received.end());
    const tScreenMessages expected = {
        {0x1000, {1}},   {0x1001, {1}}, // the channel colour on both
        {0x1002, AreaButton(3, 0, "Mute")},
        {0x1004, {0}},   {0x1005, ScreenText("Gtr")},
        {0x1006, {0}},   {0x1007, {0}},
        {0x1009, {0, 0}}, {0x100B, {0}}, {0x100C, {0}},
    };
    EXPECT_EQ(received, expected);
}

TEST_F(IPCtlrLCDScreenManagerTest, FunctionTextsAndButtonImages)
{
    struct sTextCase {
        eSoftFunction function;
        const char* shortText;
        const char* longText;
    };
    // The short texts fit the 5 characters of a button and the long ones the 8 of a text widget; a
    // longer wording would be cut there.
    const sTextCase texts[] = {
        {eSoftFunctionUnused, "", ""},           {eSoftFunctionSelMixPAFL, "P Cmb", "PL Combo"},
        {eSoftFunctionSendLevelDown, "SL -", "Send L -"}, {eSoftFunctionTalkbackAssign, "Tlk A", "Talkback"},
        {eSoftFunctionSceneSelect, "S Sel", "S Select"}, {eSoftFunctionSelMixPAFLScene, "PSC", "PS Combo"},
        {eSoftFunctionMuteGroupOn, "On", "MG On"},
    };
    for (const auto& c : texts) {
        EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftFunctionShortText(c.function), c.shortText);
        EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftFunctionLongText(c.function), c.longText);
    }
    // Set ahead of both lookups: 23 and 40 are no known functions, and the answer is an empty
    // text, not a null pointer.
    ExpectError("Unknown Soft Function Type");
    EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftFunctionShortText(static_cast<eSoftFunction>(23)), "");
    EXPECT_STREQ(cIPCtlrLCDScreenManagerUtility::SoftFunctionLongText(static_cast<eSoftFunction>(40)), "");

    const sChannelStripKey input(eInputChannelStrip, 0);
    // Channels and layers are counted from 0 and shown one higher: stereo aux 2 reads stAux 3 and
    // layer 5 reads 6. FX 4 and scene 12 appear as given. The send level key names its source, Ip
    // 1, and not the aux it sends to.
    const std::vector<std::pair<std::shared_ptr<cSoftSetting>, QString>> data = {
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, sChannelStripKey(eStereoAuxChannelStrip, 2),
                                                    eRGBLEDRed),
         "stAux 3"},
        {std::make_shared<cSendLevelSoftSetting>(eSoftFunctionSendLevelUp, input,
                                                 sChannelStripKey(eMonoAuxChannelStrip, 1), 0, 0, eRGBLEDRed),
         "Ip 1"},
        {std::make_shared<cTapTempoSoftSetting>(false, 4, true, eRGBLEDRed), "FX 4"},
        {std::make_shared<cSceneRecallSoftSetting>(12, eRGBLEDRed), "No. 12"},
        {std::make_shared<cPAFLClearSoftSetting>(1, false, eRGBLEDRed), "No. 1"},
        {std::make_shared<cSceneSelectSoftSetting>(eSceneSelectPrevious, eRGBLEDRed), "No. 1"},
        {std::make_shared<cIPCtlrLayerSoftSetting>(eSoftFunctionLayerChange, 5, eRGBLEDRed), "6"},
        {std::make_shared<cIPCtlrLCDViewSoftSetting>(eSoftFunctionLCDView, eRGBLEDRed), ""},
        {std::make_shared<cUnusedSoftSetting>(eRGBLEDRed), ""},
    };
    for (const auto& c : data)
        EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(Control(*c.first)), c.second)
            << c.first->GetFunction();
    // A null control is allowed and gives an empty text.
    EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(nullptr), QString());

    // Indexed by the LED colour, 0 to 7. Red, green, yellow and blue have images of their own;
    // colours 5 to 7 share the green one, and 0 gives grey.
    const eLCDButtonImages images[] = {eLCDButtonGrey,  eLCDButtonRed,   eLCDButtonGreen, eLCDButtonYellow,
                                       eLCDButtonBlue,  eLCDButtonGreen, eLCDButtonGreen, eLCDButtonGreen};
    for (int colour = 0; colour < 8; ++colour)
        EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(static_cast<eRGBLEDColours>(colour)),
                  images[colour]);
    ExpectError("Unknown eRGBLEDColours value");
    // 8 is one past the last colour and falls back to grey, with an error.
    EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(static_cast<eRGBLEDColours>(8)),
              eLCDButtonGrey);
}

TEST(IPCtlrLCDScreenScalesTest, ValuesAndTextsOfTheWidgets)
{
    struct sLevelCase {
        UWORD level;
        const char* text;
        UBYTE fader;
    };
    // 0x8000 reads 0.0 and 0x100 is one unit, so 0x5800, which is 0x2800 lower, reads -40.0. Fader
    // values are cut, not rounded: 0x7FC0 gives 10176 * 255 / 12800 = 202.7, so 202. Outside
    // 0x5800 to 0x8A00 the fader stays at 0 or 255 while the text still follows the level, as
    // 0xFFFF shows with 127.9. Level 0 reads -Inf, but 1 already has a number.
    const sLevelCase levels[] = {
        {0x8000, "  0.0", 204}, {0, "-Inf ", 0},     {0x7FC0, " -0.2", 202}, {0x7FE0, "  0.0", 203},
        {0x8020, "  0.0", 204}, {0x8034, "  0.2", 205}, {0x8A00, " 10.0", 255}, {0x5800, "-40.0", 0}, {0x57FF, "-40.0", 0},
        {0xFFFF, "127.9", 255}, {1, "-127.9", 0},
    };
    for (const auto& c : levels) {
        EXPECT_EQ(cIPCtlrLCDScreenManager::LevelText(c.level), QByteArray(c.text)) << c.level;
        EXPECT_EQ(cIPCtlrLCDScreenManager::LevelToFaderValue(c.level), c.fader) << c.level;
    }
    struct sPanCase {
        UWORD pan;
        const char* text;
        SBYTE slider;
    };
    // 37 is the centre, with 37 steps to each side: (38 - 37) * 127 / 37 = 3.4, cut to 3. 500 lies
    // beyond the upper end and is treated as 74, in the text as well as in the slider.
    const sPanCase pans[] = {{0, "L   37", -127}, {36, "L    1", -3}, {37, "     0", 0},
                             {38, "R    1", 3},   {74, "R   37", 127}, {500, "R   37", 127}};
    for (const auto& c : pans) {
        EXPECT_EQ(cIPCtlrLCDScreenManager::PanText(c.pan), QByteArray(c.text)) << c.pan;
        EXPECT_EQ(cIPCtlrLCDScreenManager::PanToSliderValue(c.pan), c.slider) << c.pan;
    }
    struct sGainCase {
        UWORD gain;
        UBYTE slider;
    };
    // The slider spans 0x8500 to 0xBC00: (0xA080 - 0x8500) * 255 / (0xBC00 - 0x8500) = 7040 * 255
    // / 14080 = 127.5, cut to 127. Gains outside that range are held at 0 or 255.
    for (const auto& c : {sGainCase{0x8500, 0}, sGainCase{0xBC00, 255}, sGainCase{0xA080, 127},
                          sGainCase{0x8000, 0}, sGainCase{0xFFFF, 255}})
        EXPECT_EQ(cIPCtlrLCDScreenManager::GainToSliderValue(c.gain), c.slider) << c.gain;
}

} // namespace
