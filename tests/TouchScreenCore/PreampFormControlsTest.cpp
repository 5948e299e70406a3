// The preamp page's controls: the links to the surface's channel selector,
// which front end each kind of source shows, the per-socket scene safes, the
// confirmations asked while the preamp on surface is disabled, the global
// preamp options and the setup menu's permission.
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"

#include "FrontEndPageTestSupport.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreampModelImages.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormContextMenu.h"
#include "KRX/KRXQtGUIComponents/PreampModelTypeWatcher.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "support/ProbeNetObject.h"

#include <cmath>

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Drives a real preamp page, built inside a form holder, against probe net objects that stand in
// for the rack, the channel selector and the scene safes. A test usually selects a channel,
// patches a source or sets a parameter, calls Settle so the queued traffic is handled, and then
// reads the widgets or what the probes received. Page() builds the form on first use and later
// calls share it, so the selection and scaling in force at that moment count. Ui() and Shown() go
// through Page() and may therefore build it too. The tests on the screen rotary use the same
// fixture wrapped in another.
class PreampFormControlsTest : public cFrontEndPageTest
{
protected:
    // The base fixture runs first and LinkAll last, so the rack peer and the 32 surface preamps
    // exist by the time the links are made.
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        // A skip inside the base SetUp returns from that function only, so without this test the
        // code below would go on adding probes to a skipped test.
        if (IsSkipped())
            return;
        // Kept in a member because SetPreampOption uses it as the sender of option changes.
        mRack = Probe("Preamp Options Test Peer", 1);
        // The surface expander's preamps, which its fitted sockets link to.
        for (int i = 1; i <= 32; ++i) {
            // The number is padded to two digits, so the names run from "Number 01" to "Number
            // 32". The temporary Latin-1 bytes live until the end of the statement, which covers
            // the call that reads them.
            cProbeNetObject* preamp =
                Probe(QString::asprintf("Surface Corvex Analogue Input, Number %02d", i).toLatin1().constData(), 3);
            // Gives parameters 4096, 4097 and 4098 a single zero byte each, so every preamp starts
            // from the same known values.
            for (UWORD p = 4096; p < 4099; ++p)
                preamp->SetParameter(p, {0}, false);
        }
        LinkAll();
    }
    // Resetting the holder destroys the form with it and leaves mPage pointing at nothing. A test
    // that wants a new page after this must also set mPage to null, or Page() would hand back the
    // old pointer.
    void DestroyPages() override { mHolder.reset(); }

    // In a holder, so its popups have a layer; the holder owns it.
    cPreampForm* Page()
    {
        if (!mPage) {
            mPage = new cPreampForm(nullptr);
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
            Settle();
        }
        return mPage;
    }
    const Ui_cPreampForm& Ui() { return Page()->GetUi(); }
    // Whether a control (with its caption) shows on the page.
    bool Shown(QWidget* control) { return control->isVisibleTo(Page()); }
    // The preamp on surface of an input, set in the rack's option manager.
    void SetPreampOption(cChannel* input, UBYTE disabled)
    {
        // The options hold one byte per input at 4096 plus the channel number, so channel number 2
        // uses parameter 4098. A byte of 1 means the preamp on surface is disabled and 0 means it
        // is enabled.
        Send(mRack, mOptions, UWORD(4096 + input->GetChannelNumber()), {disabled});
        Settle();
    }
    // Gives the same scale as the byte SetPreampOption sends: after the disable-all request this
    // reads 1 for every input, and after enable-all 0.
    UBYTE PreampOption(int input) const { return mOptions->GetInputPreAmpTrimOnSurface(UBYTE(input)) ? 1 : 0; }
    cSocket* SocketAt(cSocket::eSocketLocation location, int index) const
    {
        // The index counts from zero within the location's list and must lie inside it.
        return mSockets->GetInputSockets(location)[index];
    }
    void Patch(cChannel* channel, cSocket* socket)
    {
        // The second argument is the source for the right side of a pair; null patches the left
        // side alone.
        channel->SetInputSource(socket->GetSendPoint(), nullptr);
        Settle();
    }
    static std::string PopupText(cPopupMessage* popup)
    {
        // Joins the title and the message lines with bars, so a title A with lines B and C gives
        // "A|B|C". One comparison then checks the wording, the number of lines and their order.
        std::string text = popup->GetTitleLabel()->GetText().toStdString();
        for (cTextDisplay* line : popup->GetMessageLines())
            text += "|" + line->GetText().toStdString();
        return text;
    }

    cProbeNetObject* mRack = nullptr;
    // Not owned here: mHolder owns the form, and null means that Page() has yet to build one.
    cPreampForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(PreampFormControlsTest, TheControlsAreLinkedToTheSelectorInTheirOrder)
{
    Select(Input(2));
    // Built by hand because Page() settles straight after construction, and the linking commands
    // have to be read while they are still queued.
    mPage = new cPreampForm(nullptr);
    mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
    std::vector<std::pair<UWORD, std::string>> links;
    // Keeps the links that start at the channel selector and drops removals, in queue order. Other
    // links made by the page are left out, so they can change without touching this test.
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetQueuedCommands())
        if (std::string(command.mSourcePath) == "Control Surface Channel Selector Lite" && !command.mRemove)
            links.emplace_back(command.mSourceParameter, command.mDestinationPath);
    // The comparison covers order and length, so a new selector link must be added here at its own
    // place in the sequence. Parameter 4106 appears twice because the pad switch and the pad
    // exponent switcher both follow it.
    const std::vector<std::pair<UWORD, std::string>> expected = {
        {4107, "Preamp Form Preamp Polarity Switch"},
        {4104, "Preamp Form Preamp Trim Textfield"},
        {4105, "Preamp Form Preamp 48V Switch"},
        {4106, "Preamp Pad Switch"},
        {4103, "Preamp Form Preamp Gain Textfield"},
        {4106, "Preamp Form Preamp Pad Exponent Switcher"},
        {4109, "Preamp Form Preamp SRC Bypass Switch"},
        {4097, "Preamp Stereo Image Mode Select"},
        {4096, "Preamp Stereo Image Width Textfield"},
        {4110, "Preamp Model Mode Control"},
        {4111, "Preamp Model In Switch"},
        {4112, "Preamp Model Stage 1 Valve Type"},
        {4117, "Preamp Model Harmonic Control"},
        {4114, "Preamp Model Stage 2 Valve Type"},
        {4115, "Preamp Model Drive Rotary"},
        {4116, "Preamp Model Stage 2 Bias Rotary"},
        {4113, "Preamp Model Grid Resonance Control"},
        {4118, "Preamp Model Out Trim Control"},
    };
    EXPECT_EQ(links, expected);
    Settle();

    // Values come back from the selector and edits go out to it.
    mSelector->SetParameter(4105, {1}, true);
    Settle();
    EXPECT_EQ(Ui().m48VSwitch->GetCurrentState(), 1);
    Ui().mPadSwitch->SetState(1);
    Settle();
    EXPECT_EQ(LastSentToSelector(4106), std::vector<UBYTE>({1}));
}

// Every caption reads whole on one line inside its labelled component, and
// every component stands inside its panel; the option button's text fits the
// button on one line.
TEST_F(PreampFormControlsTest, EveryCaptionAndTheOptionTextReadWhole)
{
    // This call has to come first: it builds the page and with it mHolder, which is null until
    // then and is used by the next step.
    const Ui_cPreampForm& ui = Ui();
    // Shown, so that the captions' layouts place them.
    mHolder->show();
    Settle();
    struct Case { QWidget* control; const char* caption; };
    const Case cases[] = {
        {ui.m48VSwitch, "48V (Hold)"},         {ui.mGainValue, "Gain"},     {ui.mPadSwitch, "Pad"},
        {ui.mSceneSafeSwitch, "Scene Recall"}, {ui.mSRCBypassSwitch, "AES SRC Bypass"},
        {ui.mPolaritySwitch, "Polarity"},      {ui.mTrimValue, "Trim"},     {ui.mStereoImageMode, "Mode"},
        {ui.mStereoImageWidthValue, "Width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QWidget* component = c.control->parentWidget();
        ASSERT_NE(component, nullptr);
        cTextDisplay* caption = nullptr;
        // Searches the component's direct children only. A text display inside the control itself
        // sits one level deeper and must not be taken for the caption.
        for (cTextDisplay* display : component->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
            if (display->GetText() == c.caption)
                caption = display;
        ASSERT_NE(caption, nullptr);
        const QFontMetrics metrics(caption->GetFontStyle().mFont->mQFont);
        EXPECT_LE(metrics.horizontalAdvance(caption->GetText()), caption->width());
        EXPECT_GE(caption->x(), 0);
        // QRect::right() is the last column inside the rectangle, hence the minus one: a caption
        // at 0 that is 50 wide ends at column 49 and just fits a component 50 wide.
        EXPECT_LE(caption->geometry().right(), component->width() - 1);
        EXPECT_TRUE(component->parentWidget()->rect().contains(component->geometry()))
            << component->geometry().x() << "," << component->geometry().y() << " " << component->width() << "x"
            << component->height();
    }
    cTextDisplay* option = ui.mPreampOnSurfaceButton->GetLabel();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->GetText(), "Preamp On Surface");
    const QFontMetrics metrics(option->GetFontStyle().mFont->mQFont);
    // A negative indent counts as none, so a margin of 2 with an indent of -1 gives an inset of 2
    // on each side rather than 1.
    const int inset = option->Margin() + std::max<int>(option->Indent(), 0);
    const QRect room = option->contentsRect().adjusted(inset, inset, -inset, -inset);
    EXPECT_LE(metrics.horizontalAdvance(option->GetText()), room.width());
    // Drawn with word wrap: one line's height when it fits.
    EXPECT_EQ(metrics.boundingRect(room, Qt::TextWordWrap, option->GetText()).height(), metrics.height());
}

TEST_F(PreampFormControlsTest, EachSourceShowsTheFrontEndItOffers)
{
    cChannel* input = Input(2);
    cChannel* mix = FirstMix();
    cSocket* analogue = SocketAt(cSocket::LOC_MIXRACK_LOCAL, 5);
    cSocket* digital = SocketAt(cSocket::LOC_SURFACE_LOCAL, 9);
    cSocket* ioPort = SocketAt(cSocket::LOC_MIXRACK_IO_PORT_A, 3);
    analogue->setExists(true);
    // The table below relies on these three traits of the chosen sockets, so a change in the
    // socket model stops the test here instead of showing up as a puzzling visibility failure.
    ASSERT_TRUE(analogue->HasPreamp());
    ASSERT_TRUE(digital->HasSRCBypass());
    ASSERT_FALSE(ioPort->HasPreamp());
    struct sCase {
        const char* what;
        cChannel* channel;
        cAudioSendPoint* source;
        bool preamp, srcBypass, sceneSafe, option;
    };
    // The same analogue socket appears on an input and on a mix: both show the preamp controls and
    // the scene safe, but the preamp on surface option belongs to inputs and stays away on the
    // mix.
    const sCase cases[] = {
        {"analogue on an input", input, analogue->GetSendPoint(), true, false, true, true},
        {"analogue on a mix", mix, analogue->GetSendPoint(), true, false, true, false},
        {"digital, no preamp", input, digital->GetSendPoint(), false, true, false, false},
        {"I/O port", input, ioPort->GetSendPoint(), false, false, false, false},
        {"USB", input, SocketAt(cSocket::LOC_SURFACE_USB, 0)->GetSendPoint(), false, false, false, false},
        {"FX", input, Point(eAudioSourceFXOutput, 1), false, false, false, false},
        {"signal generator", input, Point(eAudioSourceMonitorDSP, 9), false, false, false, false},
        {"nothing", input, mPoints->GetMutedChannelSendPoint(), false, false, false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.channel);
        // Patched after the channel is selected, so the page has to react to a change of source on
        // the channel it already shows, not just to a selection.
        c.channel->SetInputSource(c.source, nullptr);
        Settle();
        EXPECT_EQ(Shown(Ui().mGainValue), c.preamp);
        EXPECT_EQ(Shown(Ui().m48VSwitch), c.preamp);
        EXPECT_EQ(Shown(Ui().mPadSwitch), c.preamp);
        EXPECT_EQ(Shown(Ui().mSRCBypassSwitch), c.srcBypass);
        EXPECT_EQ(Shown(Ui().mSceneSafeSwitch), c.sceneSafe);
        // Either a preamp or an SRC bypass is enough for the panel to have a title. The digital
        // case therefore reads "Socket Preamp" although its gain, 48V and pad are hidden.
        const bool titled = c.preamp || c.srcBypass;
        EXPECT_EQ(Ui().mPreampPanel->GetTitle(), titled ? "Socket Preamp" : "");
        // Compares two truth values, so it checks both ways: the style key is "DEFAULT" without a
        // title and something else with one.
        EXPECT_EQ(Ui().mPreampPanel->GetStyleKey() == "DEFAULT", !titled);
        EXPECT_EQ(Shown(Ui().mPreampOnSurfaceButton), c.option);
        EXPECT_EQ(Ui().mPreampOptionPanel->GetTitle(), c.option ? "Preamp Option" : "");
        EXPECT_EQ(Ui().mPreampOptionPanel->GetStyleKey() == "DEFAULT", !c.option);
    }
}

TEST_F(PreampFormControlsTest, AMonoDigitalExpanderSocketKeepsItsPairsSceneSafeTogether)
{
    cChannel* mono = Input(2);
    Select(mono);
    Page();
    const QList<cSocket*> zv = mSockets->GetInputSockets(cSocket::LOC_SURFACE_CORVEX);
    // Indexes 4 and 5 are the two halves of one pair, so the switch is tried from either side.
    for (int index : {4, 5}) {
        SCOPED_TRACE(index);
        zv[index]->setExists(true);
        zv[index]->SetSocketType(cSocket::SOCKET_AES);
        ASSERT_TRUE(zv[index]->HasSRCBypass()) << zv[index]->Exists() << zv[index]->GetSocketType();
        Patch(mono, zv[index]);
        ASSERT_EQ(Page()->GetSocket(), zv[index]);
        EXPECT_TRUE(Shown(Ui().mSceneSafeSwitch));
        EXPECT_TRUE(Shown(Ui().mSRCBypassSwitch));
        const UWORD own = zv[index]->GetSceneSafeParam();
        // Pairs start at an even index, so the partner's parameter is one above for index 4 and
        // one below for index 5.
        const UWORD partner = UWORD(index % 2 ? own - 1 : own + 1);
        mSurfaceSafes->ClearReceived();
        // Flips whatever state the switch has, since setting the state it already holds might not
        // count as a change. The value sent is read back afterwards for the comparison.
        Ui().mSceneSafeSwitch->SetState(Ui().mSceneSafeSwitch->GetCurrentState() ? 0 : 1);
        Settle();
        const UBYTE state = Ui().mSceneSafeSwitch->GetCurrentState();
        // The nested list stands for exactly one message holding one byte, so a safe that was sent
        // twice would fail as surely as one that was missed.
        EXPECT_EQ(mSurfaceSafes->DataReceivedWithMethod(own), std::vector<std::vector<UBYTE>>({{state}}));
        EXPECT_EQ(mSurfaceSafes->DataReceivedWithMethod(partner), std::vector<std::vector<UBYTE>>({{state}}));
    }
    // The analogue rack socket has a safe of its own and no partner.
    cSocket* rack = SocketAt(cSocket::LOC_MIXRACK_LOCAL, 7);
    rack->setExists(true);
    Patch(mono, rack);
    mRackSafes->ClearReceived();
    mSurfaceSafes->ClearReceived();
    Ui().mSceneSafeSwitch->SetState(Ui().mSceneSafeSwitch->GetCurrentState() ? 0 : 1);
    Settle();
    EXPECT_EQ(mRackSafes->DataReceivedWithMethod(rack->GetSceneSafeParam()).size(), 1u);
    // Together with the next check this shows that one parameter was written in the rack's safes
    // and none in the surface's, so the pairing rule has not leaked over to this socket.
    EXPECT_EQ(Params(mRackSafes).size(), 1u);
    EXPECT_TRUE(Params(mSurfaceSafes).empty());
}

TEST_F(PreampFormControlsTest, WithThePreampOnSurfaceDisabled48VPadAndGainAskFirst)
{
    cChannel* input = Input(2);
    cSocket* analogue = SocketAt(cSocket::LOC_MIXRACK_LOCAL, 2);
    analogue->setExists(true);
    Select(input);
    Patch(input, analogue);
    Page()->show();
    Settle();
    // Enabled: 48V is a press-and-hold switch and nothing asks.
    // The option button is lit while the option is 0: the preamp is on the surface.
    EXPECT_EQ(Ui().mPreampOnSurfaceButton->GetCurrentState(), 0);
    // Leaves the pad on, and the table below depends on that: its pad case starts at 1, asks "Turn
    // Pad off?" and ends at 0.
    Tap(Ui().mPadSwitch);
    Settle();
    EXPECT_EQ(Page()->GetBlockedPopup(), nullptr);
    EXPECT_EQ(Ui().mPadSwitch->GetCurrentState(), 1);

    SetPreampOption(input, 1);
    EXPECT_EQ(Ui().mPreampOnSurfaceButton->GetCurrentState(), 1);

    struct sCase {
        const char* what;
        cSwitchWidget* button;
        UWORD parameter;
        bool answer;
    };
    // The "no" case comes before the "yes" case on the same switch, so refusing has to leave both
    // the state and the next question as they were.
    const sCase cases[] = {
        {"48V, no", Ui().m48VSwitch, 4105, false},
        {"48V, yes", Ui().m48VSwitch, 4105, true},
        {"pad, yes", Ui().mPadSwitch, 4106, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        const UBYTE before = c.button->GetCurrentState();
        // Cleared before the tap, so that an empty result after "no" proves nothing went out for
        // this press.
        mSelector->ClearReceived();
        Tap(c.button);
        Settle();
        cPopupMessage* popup = Page()->GetBlockedPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsDisplaying());
        const char* name = c.button == Ui().m48VSwitch ? "48V" : "Pad";
        const std::string expected = std::string("Warning: Preamp ") + name +
                                     "|Preamp on Surface is disabled.|Turn " + name + (before ? " off?" : " on?");
        EXPECT_EQ(PopupText(popup), expected);
        // The press itself changed nothing.
        EXPECT_EQ(c.button->GetCurrentState(), before);
        if (c.answer)
            popup->ReportPositiveAction();
        else
            popup->ReportNegativeAction();
        Settle();
        EXPECT_EQ(Page()->GetBlockedPopup(), nullptr);
        EXPECT_EQ(c.button->GetCurrentState(), c.answer ? 1 - before : before);
        EXPECT_EQ(LastSentToSelector(c.parameter),
                  c.answer ? std::vector<UBYTE>({UBYTE(1 - before)}) : std::vector<UBYTE>());
    }

    // Gain asks once; after "Yes" the next touch goes through, a hide asks again.
    QTest::mousePress(Ui().mGainValue, Qt::LeftButton, Qt::NoModifier, Ui().mGainValue->rect().center());
    Settle();
    ASSERT_NE(Page()->GetBlockedPopup(), nullptr);
    EXPECT_EQ(PopupText(Page()->GetBlockedPopup()),
              "Warning: Preamp Gain|Preamp on Surface is disabled.|Modify Preamp Gain?");
    // Ends the touch that raised the question before it is answered, so the tap that follows the
    // answer starts as a new touch.
    QTest::mouseRelease(Ui().mGainValue, Qt::LeftButton, Qt::NoModifier, Ui().mGainValue->rect().center());
    Page()->GetBlockedPopup()->ReportPositiveAction();
    Settle();
    EXPECT_TRUE(Page()->IsGainEditConfirmed());
    // This touch uses up the confirmation: the next press asks again although the page has not
    // been hidden in between.
    Tap(Ui().mGainValue);
    Settle();
    EXPECT_EQ(Page()->GetBlockedPopup(), nullptr);
    // Confirmed once more, then the page hidden before the touch it allowed.
    QTest::mousePress(Ui().mGainValue, Qt::LeftButton, Qt::NoModifier, Ui().mGainValue->rect().center());
    Settle();
    ASSERT_NE(Page()->GetBlockedPopup(), nullptr);
    QTest::mouseRelease(Ui().mGainValue, Qt::LeftButton, Qt::NoModifier, Ui().mGainValue->rect().center());
    Page()->GetBlockedPopup()->ReportPositiveAction();
    Settle();
    ASSERT_TRUE(Page()->IsGainEditConfirmed());
    // Called directly, as the form's notice that it is about to be hidden. It drops a confirmation
    // that no touch has used yet, so the tap below has to ask again.
    Page()->AboutToHideForm();
    EXPECT_FALSE(Page()->IsGainEditConfirmed());
    Tap(Ui().mGainValue);
    Settle();
    ASSERT_NE(Page()->GetBlockedPopup(), nullptr);
    Page()->GetBlockedPopup()->ReportNegativeAction();
    Settle();

    // Enabled again: no more questions, and 48V needs its hold again.
    SetPreampOption(input, 0);
    EXPECT_EQ(Ui().mPreampOnSurfaceButton->GetCurrentState(), 0);
    Tap(Ui().mPadSwitch);
    Settle();
    EXPECT_EQ(Page()->GetBlockedPopup(), nullptr);
}

TEST_F(PreampFormControlsTest, AMixPageAsksNothingAndGuardsItsExternalInput)
{
    cChannel* mix = FirstMix();
    ASSERT_NE(mix, nullptr);
    Select(Input(2));
    // Disables the option for the input so that the mix has something to ignore: if the page went
    // on using the input's option after the selection moved, the pad tap at the end would raise a
    // question.
    SetPreampOption(Input(2), 1);
    EXPECT_TRUE(Page()->IsContextMenuEnabled());
    EXPECT_TRUE(Shown(Ui().mPreampModelHint));

    Select(mix);
    EXPECT_EQ(Page()->GetHelpTag(), "ExtIn");
    EXPECT_FALSE(Shown(Ui().mPreampModelHint));
    EXPECT_FALSE(Page()->IsContextMenuEnabled());
    // Nor does the Setup key offer the page's options for it.
    {
        // Both objects live in this block alone. They are destroyed in reverse order, the setup
        // manager before the probe for its keys, and the key is switched off before they go.
        cProbeNetObject surfaceKeys(cUISetupSwitchManager::kSurfaceSwitchManagerName, 1);
        cUISetupSwitchManager setup(cUISetupSwitchManager::kObjectName);
        Settle();
        Page()->GetContextMenu()->ConnectSetupSwitch(true);
        setup.SwitchState(true);
        EXPECT_TRUE(Page()->GetContextMenu()->GetSetupIndicator()->isHidden());
        setup.SwitchState(false);
    }
    const bool aux = mix->GetChannelStripKey().mType == eMonoAuxChannelStrip ||
                     mix->GetChannelStripKey().mType == eStereoAuxChannelStrip;
    const bool group = mix->GetChannelStripKey().mType == eMonoGroupChannelStrip ||
                       mix->GetChannelStripKey().mType == eStereoGroupChannelStrip;
    // The permission check below picks between two values, and a mix of another type would fall
    // silently into the group branch. This makes sure the first mix really is an aux or a group.
    ASSERT_TRUE(aux || group);
    EXPECT_EQ(Page()->GetPreampBlock()->GetPermission(), aux ? eUP_MixExtIp : eUP_InputPreamp);
    // The input's option does not reach the mix.
    Tap(Ui().mPadSwitch);
    Settle();
    EXPECT_EQ(Page()->GetBlockedPopup(), nullptr);
}

TEST_F(PreampFormControlsTest, TheStereoWidthHidesForTheModesWithoutOne)
{
    Select(Input(0));
    ASSERT_TRUE(Input(0)->IsStereo());
    EXPECT_TRUE(Shown(Ui().mStereoImageMode));
    EXPECT_EQ(Ui().mStereoImagePanel->GetTitle(), "Stereo Image");
    const char* const modes[] = {"L / R", "R / L", "L -Pol / R", "R -Pol / L", "Mono", "L / L", "R / R", "M / S"};
    // From each mode to the next, ending where the list began.
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 0}) {
        Ui().mStereoImageMode->SetCurrentIndex(mode);
        Settle();
        EXPECT_EQ(Ui().mStereoImageMode->GetSelectedItemText(), modes[mode]);
        // The width goes with modes 0 to 3 and with 7. Mode 3 passes the first test and mode 7 the
        // second, while 4, 5 and 6 (Mono, L / L, R / R) pass neither, so the field hides.
        EXPECT_EQ(Shown(Ui().mStereoImageWidthValue), mode < 4 || mode > 6) << mode;
        EXPECT_EQ(LastSentToSelector(4097), std::vector<UBYTE>({UBYTE(mode)}));
    }
    Select(Input(2));
    EXPECT_FALSE(Shown(Ui().mStereoImageMode));
    EXPECT_FALSE(Shown(Ui().mStereoImageWidthValue));
    EXPECT_EQ(Ui().mStereoImagePanel->GetTitle(), "");

    // A stereo input shown with a mode without a width: the last of them, R / R.
    Ui().mStereoImageMode->SetCurrentIndex(6);
    Settle();
    Select(Input(0));
    EXPECT_EQ(Ui().mStereoImageMode->CurrentIndex(), 6);
    EXPECT_TRUE(Shown(Ui().mStereoImageMode));
    EXPECT_FALSE(Shown(Ui().mStereoImageWidthValue));
}

TEST_F(PreampFormControlsTest, TheModelFaceShowsWhileAModelIsInUse)
{
    Select(Input(2));
    // The model panel and the model face take turns: parameter 4110 at 1 swaps the panel for the
    // face, and 0 takes the face away again. Parameter 4111 lights the In LED on the face.
    EXPECT_TRUE(Shown(Ui().mPreAmpModelPanel));
    EXPECT_FALSE(Shown(Ui().mPreampModelFace));
    mSelector->SetParameter(4110, {1}, true);
    Settle();
    EXPECT_TRUE(Shown(Ui().mPreampModelFace));
    // The skinned face, sized to its picture, with the model's knobs on it.
    EXPECT_EQ(Ui().mPreampModelFace->size(), QSize(280, 404));
    EXPECT_EQ(Ui().mModelHarmonicRotary->size(), QSize(70, 70));
    EXPECT_EQ(Ui().mModelStage2ValveSwitch->GetNumberOfStates(), 3);
    EXPECT_FALSE(Shown(Ui().mPreAmpModelPanel));
    mSelector->SetParameter(4111, {1}, true);
    Settle();
    EXPECT_TRUE(Ui().mModelInLED->GetState());
    mSelector->SetParameter(4110, {0}, true);
    Settle();
    EXPECT_FALSE(Shown(Ui().mPreampModelFace));
}

// The model face, first shown at the small, the desktop and the large
// screen: it and its knobs are their pictures' design sizes scaled with the
// page, every control whole on the face and no knob over another control.
TEST_F(PreampFormControlsTest, TheModelFaceAndItsKnobsScaleWithThePage)
{
    const double before = cScreenScaling::GetScalingFactor();
    cPreampModelImages* images = cUIManagerHolder::Instance()->GetPreampModelImages();
    ASSERT_NE(images, nullptr);
    for (const double factor : {0.7, 1.04, 1.4}) {
        SCOPED_TRACE(testing::Message() << "factor " << factor);
        // The old page goes first and mPage is cleared, so that Page() builds a new one after the
        // factor is set. Kept, the page would have been built under the previous factor and its
        // first showing would not be tested.
        mHolder.reset();
        mPage = nullptr;
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
        Page();
        Select(Input(2));
        mSelector->SetParameter(4110, {1}, true);
        Settle();
        const Ui_cPreampForm& ui = Ui();
        QWidget* face = ui.mPreampModelFace;
        ASSERT_TRUE(Shown(face));
        // The tolerance of one pixel absorbs rounding to whole pixels: at 0.7 the face should be
        // 196 by 282.8, and at 1.04 it should be 291.2 wide.
        EXPECT_NEAR(face->width(), 280 * factor, 1.0);
        EXPECT_NEAR(face->height(), 404 * factor, 1.0);
        EXPECT_TRUE(Page()->rect().contains(face->geometry()));
        // The picture covers the face: its wood strip at the top, the panel
        // by the lower corners, clear of the controls.
        const QImage picture = images->GetSkinnedBackground().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull());
        const QImage shot = face->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The points are in the picture's own coordinates. The picture is read there directly and
        // the screenshot at the scaled place, so (140, 12) at 1.4 is compared with (196, 16) after
        // the fraction is cut off.
        for (const QPoint design : {QPoint(140, 12), QPoint(12, 395), QPoint(265, 395)}) {
            const QColor expected(picture.pixel(design));
            const QColor shown(shot.pixel(int(design.x() * factor), int(design.y() * factor)));
            // Adds the differences of the three colour channels and allows 48 in all, about 16 for
            // each, because a scaled picture does not reproduce its pixels exactly.
            EXPECT_LE(std::abs(shown.red() - expected.red()) + std::abs(shown.green() - expected.green()) +
                          std::abs(shown.blue() - expected.blue()),
                      48)
                << "at " << design.x() << "," << design.y() << ": " << shown.name().toStdString() << " for "
                << expected.name().toStdString();
        }
        const struct {
            cRotaryWidget* rotary;
            sAffinePotImages* pictures;
        } knobs[] = {{ui.mModelHarmonicRotary, images->GetBigRotary()},
                     {ui.mModelStage2BiasRotary, images->GetDuckRotary()},
                     {ui.mModelGridResonanceRotary, images->GetSmallRotary()},
                     {ui.mModelOutTrimRotary, images->GetBigRotary()}};
        for (const auto& knob : knobs) {
            SCOPED_TRACE(knob.rotary->objectName().toStdString());
            // A knob's design size is its dial picture plus the inset on both sides: a dial 60
            // wide with an inset of 5 makes 70, which is 98 at a factor of 1.4.
            const QSize design(knob.pictures->mDialImage.width() + 2 * knob.pictures->mHorizontalInset,
                               knob.pictures->mDialImage.height() + 2 * knob.pictures->mVerticalInset);
            EXPECT_NEAR(knob.rotary->width(), design.width() * factor, 1.0);
            EXPECT_NEAR(knob.rotary->height(), design.height() * factor, 1.0);
        }
        const QList<QWidget*> controls = face->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            // Controls the face keeps hidden in the current state may share a place with visible
            // ones, so they take no part in the checks.
            if (!control->isVisibleTo(face))
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(face->rect().contains(control->geometry()))
                << control->x() << "," << control->y() << " " << control->width() << "x" << control->height()
                << " on " << face->width() << "x" << face->height();
            // The overlap check starts from rotaries alone but compares each with every other
            // visible control, so two controls that are not rotaries may still touch.
            if (!qobject_cast<cRotaryWidget*>(control))
                continue;
            for (QWidget* other : controls)
                if (other != control && other->isVisibleTo(face))
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << "over " << other->objectName().toStdString();
        }
    }
    // The page is destroyed before the former factor is put back, so no widget built at 1.4 lives
    // on under another scale.
    mHolder.reset();
    mPage = nullptr;
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(before);
}

TEST_F(PreampFormControlsTest, TheGlobalOptionsSetEveryInputAfterAYes)
{
    Select(Input(2));
    cGlobalPreAmpOptions* options = Page()->GetGlobalPreAmpOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(Page()->GetContextMenu()->GetPanel(), options->parentWidget());
    EXPECT_EQ(Page()->GetContextMenu()->GetHelpTag(), "InputPreAmpOptions");
    EXPECT_EQ(Page()->GetLibraryForm()->GetLibraryType(), eLibraryTypePreampModel);
    // "No" sends nothing.
    Tap(options->GetDisableButton());
    ASSERT_NE(options->GetDisablePopup(), nullptr);
    EXPECT_EQ(PopupText(options->GetDisablePopup()),
              "Disable Preamp on Surface|Disable Preamp On Surface for all Input channels.|Continue?");
    EXPECT_TRUE(options->GetDisablePopup()->IsDisplaying());
    options->GetDisablePopup()->ReportNegativeAction();
    Settle();
    // Checks all 128 inputs, 0 to 127, and stops at the first wrong one, so a failure prints one
    // number rather than a long list.
    for (int input = 0; input < 128; ++input)
        ASSERT_EQ(PreampOption(input), 0) << input;

    // "Yes" disables every input; the shown input's page shows it.
    Tap(options->GetDisableButton());
    options->GetDisablePopup()->ReportPositiveAction();
    // Checked before Settle: the popup closes on the answer itself, while the options are read
    // once the request has been handled.
    EXPECT_FALSE(options->GetDisablePopup()->IsDisplaying());
    Settle();
    for (int input = 0; input < 128; ++input)
        ASSERT_EQ(PreampOption(input), 1) << input;
    EXPECT_EQ(Ui().mPreampOnSurfaceButton->GetCurrentState(), 1);

    // Both asked before one tick: disable goes first, so all end enabled.
    Tap(options->GetEnableButton());
    options->GetEnablePopup()->ReportPositiveAction();
    Tap(options->GetDisableButton());
    options->GetDisablePopup()->ReportPositiveAction();
    // Both flags have to be read before Settle, while the two requests are still waiting together.
    EXPECT_TRUE(options->GetNetObject()->IsDisableAllRequested());
    EXPECT_TRUE(options->GetNetObject()->IsEnableAllRequested());
    Settle();
    for (int input = 0; input < 128; ++input)
        ASSERT_EQ(PreampOption(input), 0) << input;
    EXPECT_EQ(Ui().mPreampOnSurfaceButton->GetCurrentState(), 0);
}

TEST_F(PreampFormControlsTest, WithoutControlSetupTheMenuAndOptionAreBarred)
{
    Select(Input(2));
    EXPECT_TRUE(Page()->IsContextMenuEnabled());
    EXPECT_FALSE(Page()->GetPreampOnSurfaceBlock()->IsBlocking());
    // The permission is taken out before the signal goes out, so a listener that looks it up on
    // the signal already finds it missing.
    mPermissions.mGranted.erase(eUP_ControlSetup);
    emit mPermissions.PermissionChanged(false, eUP_ControlSetup);
    Settle();
    EXPECT_FALSE(Page()->IsContextMenuEnabled());
    EXPECT_TRUE(Page()->GetPreampOnSurfaceBlock()->IsBlocking());
}

// The model's face is plain enamel between its top band and its rim: its
// stage-2 bias knob stands across where a rule between the stages would run,
// and the rule showed through on both sides of it.
TEST_F(PreampFormControlsTest, TheModelFaceHasNoRuleUnderItsKnobs)
{
    const QImage face = QImage(":/PreampModel/Background.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(face.size(), QSize(280, 404));
    // A row's mean brightness over the enamel's width: a rule is a darker row.
    const auto mean = [&face](int y) {
        double sum = 0;
        // Skips ten columns at either side, so for the 280 wide picture it adds columns 10 to 269
        // and the divisor is the same 260.
        for (int x = 10; x < face.width() - 10; ++x)
            sum += qGray(face.pixel(x, y));
        return sum / (face.width() - 20);
    };
    // Compares rows 40 to 393 with the row above each, which leaves out the top band and the rim.
    // Gentle shading passes, but a row whose mean falls from 150 to 130 differs by 20 and fails.
    for (int y = 40; y < face.height() - 10; ++y)
        EXPECT_LT(std::abs(mean(y) - mean(y - 1)), 12.0) << "row " << y;
}

// The gain field keeps the screen rotary through a change to another input
// the user may edit; only a blocking guard takes it.
using PreampFormControlsRotaryTest = cWithScreenRotary<PreampFormControlsTest>;

TEST_F(PreampFormControlsRotaryTest, TheGainFieldKeepsTheRotaryUnlessTheGuardBlocks)
{
    Select(Input(2));
    Page();
    ASSERT_NE(Rotary(), nullptr);
    // Emits the field's own request for the rotary, which gives it the connection without a
    // simulated touch.
    emit Ui().mGainValue->ConnectionRequested();
    Settle();
    ASSERT_EQ(Rotary()->GetConnectedWidget(), Ui().mGainValue);
    Select(Input(3));
    EXPECT_FALSE(Page()->GetPreampBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->GetConnectedWidget(), Ui().mGainValue);
    // The permission goes while input 3 is shown and another input is selected after that, so the
    // guard is checked on a newly selected channel, as in the allowed case above.
    mPermissions.mGranted.erase(eUP_InputPreamp);
    emit mPermissions.PermissionChanged(false, eUP_InputPreamp);
    Select(Input(4));
    EXPECT_TRUE(Page()->GetPreampBlock()->IsBlocking());
    EXPECT_NE(Rotary()->GetConnectedWidget(), Ui().mGainValue);
}

} // namespace
