// The west panel over the holder's whole patch model (inputs 1 and 2 a
// stereo pair) with a probe in place of the surface's channel selector: its
// links, what each kind of channel shows, the filter graphs, the preamp
// model's meter and logo, the highlights and Sel keys of the four areas, and
// the tab each area's release asks for.
#include "KRX/TouchScreen/Forms/WestProcessingForm.h"

#include "FrontEndPageTestSupport.h"
#include "ProcessingTestSupport.h"
#include "KRX/KRXCommon/CopyPaste/CopyPasteResetTypes.h"
#include "KRX/KRXCommon/Monitor/MonitorSourcePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ParametricWidget.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QZCCValueInterpreterQObject.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TextFitTestSupport.h"

#include "RotaryDragTestSupport.h"

#include <QImage>
#include <QSignalSpy>

#include <memory>
#include <tuple>

namespace {

class WestProcessingFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        // The filters' frequencies are words: 100 Hz and 10 kHz.
        mSelector->SetParameter(4098, {0x3A, 0x00}, false);
        mSelector->SetParameter(4101, {0xC0, 0x00}, false);
    }
    void DestroyPages() override { mHolder.reset(); }
    cWestProcessingForm* Form()
    {
        if (!mForm) {
            mForm = new cWestProcessingForm(nullptr);
            mForm->Init();
            mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(112, 541));
            Settle();
        }
        return mForm;
    }
    bool Shown(QWidget* widget) { return widget->isVisibleTo(Form()); }
    cSocket* SocketAt(cSocket::eSocketLocation location, int index) const
    {
        return mSockets->GetInputSockets(location)[index];
    }

    cWestProcessingForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(WestProcessingFormTest, TheControlsAreLinkedToTheSelectorInTheirOrder)
{
    mForm = new cWestProcessingForm(nullptr);
    mForm->Init();
    mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(112, 541));
    // Source parameter, destination, its parameter, two-way; every one asks
    // for the current value.
    using tLink = std::tuple<UWORD, std::string, UWORD, bool>;
    std::vector<tLink> links;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetQueuedCommands())
        if (std::string(command.mSourcePath) == "Control Surface Channel Selector Lite" && !command.mRemove) {
            links.emplace_back(command.mSourceParameter, command.mDestinationPath, command.mDestinationParameter,
                               command.mBidirectional != 0);
            EXPECT_TRUE(command.mSync) << command.mDestinationPath;
        }
    const std::vector<tLink> expected = {
        {4103, "West Preamp Gain Rotary", 4096, true},
        {4106, "West Preamp Pad Exponent Switcher", 4096, false},
        {4104, "West Preamp Trim Rotary", 4096, true},
        {4099, "West Preamp HPF Graph", 4097, false},
        {4098, "West Preamp HPF Graph", 4098, false},
        {4100, "West Preamp HPF Graph", 4099, false},
        {4098, "West Preamp HPF Freq Textfield", 4096, true},
        {4102, "West Preamp LPF Graph", 4096, false},
        {4101, "West Preamp LPF Graph", 4097, false},
        {4101, "West Preamp LPF Freq Textfield", 4096, true},
        {4110, "West Preamp Model Type", 4096, false},
    };
    EXPECT_EQ(links, expected);
    Settle();
    // The graphs show what the selector carries: 100 Hz and 10 kHz, the
    // low-pass filter out.
    mSelector->SetParameter(4102, {1}, true);
    Settle();
    EXPECT_EQ(mForm->GetHPFGraph()->GetHPFGraphFreq(), 0x3A00);
    EXPECT_EQ(mForm->GetLPFGraph()->GetLPFGraphFreq(), 0xC000);
    EXPECT_EQ(mForm->GetHPFGraph()->GetMode(), PEQ_MODE_NARROW_HPF);
    EXPECT_EQ(mForm->GetLPFGraph()->GetMode(), PEQ_MODE_NARROW_LPF);
    // Display only: a touch on a graph edits nothing.
    EXPECT_FALSE(mForm->GetHPFGraph()->isEnabled());
    EXPECT_FALSE(mForm->GetLPFGraph()->isEnabled());
}

TEST_F(WestProcessingFormTest, EachKindOfChannelShowsItsControls)
{
    cChannel* fxReturn = FirstValid(mChannels->GetAllFXReturnChannels());
    ASSERT_NE(fxReturn, nullptr);
    Select(fxReturn);
    Form();
    EXPECT_FALSE(Shown(mForm->GetGainRotary()));
    EXPECT_FALSE(Shown(mForm->GetTrimRotary()));
    EXPECT_FALSE(Shown(mForm->GetTrimMeter()));
    EXPECT_EQ(Shown(mForm->GetHPFValue()), fxReturn->HasHPF());
    EXPECT_EQ(Shown(mForm->GetLPFValue()), fxReturn->HasLPF());
    EXPECT_EQ(Shown(mForm->GetHPFGraph()), fxReturn->HasHPF());
    EXPECT_EQ(Shown(mForm->GetLPFGraph()), fxReturn->HasLPF());

    // An input from a socket without a preamp: trim, no gain; the socket
    // gaining its preamp shows the gain without a new selection.
    cChannel* input = Input(4);
    cSocket* socket = SocketAt(cSocket::LOC_MIXRACK_LOCAL, 5);
    socket->setExists(false);
    input->SetInputSource(socket->GetSendPoint(), nullptr);
    Select(input);
    ASSERT_EQ(mForm->GetFollowedSocket(), socket);
    EXPECT_FALSE(Shown(mForm->GetGainRotary()));
    EXPECT_TRUE(Shown(mForm->GetTrimRotary()));
    EXPECT_TRUE(Shown(mForm->GetHPFValue()));
    EXPECT_TRUE(Shown(mForm->GetLPFValue()));
    socket->setExists(true);
    Settle();
    ASSERT_TRUE(socket->HasPreamp());
    EXPECT_TRUE(Shown(mForm->GetGainRotary()));

    // No channel: nothing shows.
    mForm->ChangeChannel(nullptr);
    EXPECT_FALSE(Shown(mForm->GetGainRotary()));
    EXPECT_FALSE(Shown(mForm->GetTrimRotary()));
    EXPECT_FALSE(Shown(mForm->GetHPFValue()));
    EXPECT_FALSE(Shown(mForm->GetHPFGraph()));
    EXPECT_FALSE(Shown(mForm->GetLPFGraph()));
}

TEST_F(WestProcessingFormTest, ASocketMadeAfterTheEnginesPatchShowsTheGainOfTheInputItFeeds)
{
    // The panel of an input whose socket is made after the engine fed the
    // input from it, drawn against a fresh panel of the same input.
    cChannel* input = Input(6);
    cSocket* socket = SocketAt(cSocket::LOC_MIXRACK_LOCAL, 8);
    cAudioSendPoint* point = socket->GetSendPoint();
    socket->ReleaseAllSendPoints();
    input->SetInputSource(point, nullptr);
    ASSERT_EQ(input->GetInputSource(), point);
    ASSERT_EQ(input->GetPreampSocket(), nullptr);
    Select(input);
    Form();
    EXPECT_FALSE(Shown(mForm->GetGainRotary()));
    const QImage without = mForm->grab().toImage().convertToFormat(QImage::Format_RGB32);

    socket->ClaimAudioParentage();
    Settle();
    EXPECT_EQ(input->GetPreampSocket(), socket);
    EXPECT_TRUE(Shown(mForm->GetGainRotary()));
    const QImage with = mForm->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(with, without);

    // A panel made now for the same input draws the same.
    mHolder.reset();
    mForm = nullptr;
    EXPECT_EQ(with, Form()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // The phantom power link the socket undid and made again.
    LinkAll();
}

TEST_F(WestProcessingFormTest, TheGainRotaryTurnsOnlyWithThePreampRightOfItsChannel)
{
    // An input past the first whose socket has a preamp.
    cChannel* input = nullptr;
    for (int n = 5; n < 16 && !input; ++n) {
        Select(Input(n));
        if (Shown(Form()->GetGainRotary()))
            input = Input(n);
    }
    ASSERT_NE(input, nullptr);
    cRotaryWidget* gain = mForm->GetGainRotary();
    cPermissionBlockingWidget* blocker = mForm->GetGainBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->GetPermission(), eUP_InputPreamp);
    EXPECT_FALSE(blocker->IsBlocking());

    // The popup goes over the whole touch screen, which the test has not made.
    AllowError("when user interface dialog is NULL");
    // Refused: the drag turns nothing and the touch is told why.
    mPermissions.mGranted.erase(eUP_InputPreamp);
    emit mPermissions.PermissionChanged(false, eUP_InputPreamp);
    EXPECT_TRUE(blocker->IsBlocking());
    EXPECT_EQ(blocker->geometry(), gain->rect());
    const float before = gain->GetPosition();
    DragRotaryUp(gain, 40);
    EXPECT_EQ(gain->GetPosition(), before);
    ASSERT_NE(blocker->GetPopup(), nullptr);
    EXPECT_TRUE(blocker->GetPopup()->IsDisplaying());
    blocker->GetPopup()->Close();

    // Granted again: the same drag turns it.
    mPermissions.mGranted.insert(eUP_InputPreamp);
    emit mPermissions.PermissionChanged(true, eUP_InputPreamp);
    EXPECT_FALSE(blocker->IsBlocking());
    DragRotaryUp(gain, 40);
    EXPECT_GT(gain->GetPosition(), before);

    // An aux's gain is its external input's right.
    cChannel* aux = nullptr;
    for (cChannel* mix : mChannels->GetAllMixOutputChannels())
        if (!aux && mix->IsValid() && mix->GetChannelStripKey().mType == eMonoAuxChannelStrip)
            aux = mix;
    ASSERT_NE(aux, nullptr);
    Select(aux);
    EXPECT_EQ(blocker->GetPermission(), eUP_MixExtIp);
}

TEST_F(WestProcessingFormTest, TheDualStageModelShowsItsMeterAndMovesTheTrimMeter)
{
    Select(Input(4));
    Form();
    EXPECT_FALSE(Shown(mForm->GetPreampModelMeter()));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(84, 21, 11, 93));
    mSelector->SetParameter(4110, {1}, true);
    Settle();
    EXPECT_TRUE(Shown(mForm->GetPreampModelMeter()));
    EXPECT_TRUE(Shown(mForm->GetPreampModelLogo()));
    EXPECT_FALSE(mForm->GetPreampModelLogoImage()->GetPixmap().isNull());
    EXPECT_EQ(mForm->GetPreampModelLogoImage()->geometry(), QRect(0, 0, 24, 16));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(75, 11, 11, 93));
    // A mix never shows the model's meter.
    Select(FirstMix());
    EXPECT_FALSE(Shown(mForm->GetPreampModelMeter()));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(84, 21, 11, 93));
    Select(Input(4));
    mSelector->SetParameter(4110, {0}, true);
    Settle();
    EXPECT_FALSE(Shown(mForm->GetPreampModelLogo()));
    EXPECT_EQ(mForm->GetTrimMeter()->geometry(), QRect(84, 21, 11, 93));
}

TEST_F(WestProcessingFormTest, AReleaseInAnAreaAsksForItsTab)
{
    Select(Input(4));
    Form();
    mHolder->show();
    QSignalSpy asked(mForm, &cWestProcessingForm::ProcessingTabRequested);
    const struct
    {
        int mArea;
        QPoint mAt;
        int mTab;
    } cases[] = {
        {0, QPoint(5, 5), 0},   // gain area, outside the rotary
        {1, QPoint(105, 130), 0},
        {2, QPoint(50, 30), 10}, // over the HPF's graph
        {2, QPoint(50, 110), 10}, // over the HPF's value
        {3, QPoint(50, 120), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mArea);
        asked.clear();
        QWidget* target = mForm->childAt(mForm->GetArea(c.mArea)->mapTo(mForm, c.mAt));
        ASSERT_EQ(target, mForm->GetArea(c.mArea));
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, c.mAt);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, c.mAt);
        ASSERT_EQ(asked.count(), 1);
        EXPECT_EQ(asked.at(0).at(0).toInt(), c.mTab);
    }
}

TEST_F(WestProcessingFormTest, EachAreaHasItsHighlightsSelKeyAndLabel)
{
    Select(Input(4));
    Form();
    const struct
    {
        const char* mName;
        eCopyPasteResetTarget mTarget;
        eMonitorSourcePoint mPoint;
        int mTop;
        const char* mSel;
    } cases[] = {
        {"mPreampCPRHighlight", eCPRTargetPreamp, eMonitorPreamp, 0, "West Preamp Gain Sel Switch"},
        {"mTrimCPRHighlight", eCPRTargetTrim, eMonitorTrim, 136, "West Preamp Trim Sel Switch"},
        {"mHPFCPRHighlight", eCPRTargetHighPassFilter, eMonitorHPF, 271, "West Preamp HPF Sel Switch"},
        {"mLPFCPRHighlight", eCPRTargetLowPassFilter, eMonitorLPF, 406, "West Preamp LPF Sel Switch"},
    };
    for (int area = 0; area < 4; ++area) {
        const auto& c = cases[area];
        SCOPED_TRACE(c.mName);
        cCPRHighlightWidget* copy = mForm->GetCPRHighlight(area);
        cListenHighlightWidget* listen = mForm->GetListenHighlight(area);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(listen, nullptr);
        EXPECT_EQ(copy->objectName(), c.mName);
        EXPECT_EQ(copy->GetTarget(), c.mTarget);
        EXPECT_EQ(listen->GetMonitorSourcePoint(), c.mPoint);
        EXPECT_EQ(listen->GetText(), "Listen");
        // A quarter of the form each, from just outside its left edge.
        for (QWidget* highlight : {static_cast<QWidget*>(copy), static_cast<QWidget*>(listen)}) {
            EXPECT_EQ(highlight->parentWidget(), mForm);
            EXPECT_EQ(highlight->geometry(), QRect(-3, c.mTop, 114, 136));
            EXPECT_FALSE(Shown(highlight));
        }
        // The Sel key's driver stands; its switch never takes a touch.
        EXPECT_NE(gRegistryRouter->FindObjectByName(c.mSel), nullptr);
        ASSERT_NE(mForm->GetSelSwitch(area), nullptr);
        EXPECT_FALSE(Shown(mForm->GetSelSwitch(area)));
        EXPECT_TRUE(mForm->GetSelSwitch(area)->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // The labelled controls hold their controls.
    EXPECT_TRUE(mForm->GetGainControl()->isAncestorOf(mForm->GetGainRotary()));
    EXPECT_TRUE(mForm->GetTrimControl()->isAncestorOf(mForm->GetTrimRotary()));
    EXPECT_TRUE(mForm->GetHPFGraphControl()->isAncestorOf(mForm->GetHPFGraph()));
    EXPECT_TRUE(mForm->GetLPFGraphControl()->isAncestorOf(mForm->GetLPFGraph()));
    EXPECT_EQ(mForm->GetGainControl()->geometry(), QRect(22, 21, 66, 93));
    EXPECT_EQ(mForm->GetHPFGraphControl()->geometry(), QRect(10, 282, 90, 85));
}

// The panel over the holder as the touch screen makes it, its listen
// manager with it.
class WestProcessingFormListenTest : public cProcessingPageTest
{
protected:
    void DestroyPages() override { mWestHolder.reset(); }
    void Build()
    {
        mForm = new cWestProcessingForm(nullptr);
        mForm->Init();
        mWestHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mForm, QSize(112, 541));
        mWestHolder->show();
        Pump();
    }
    bool Shown(QWidget* widget) const { return widget->isVisibleTo(mForm); }
    // Input 3 fed from a rack socket, so it has a trim, selected under a new
    // panel; the main mix, whose trim area is empty.
    void BuildOnInputWithTrim(cChannel*& input, cChannel*& main)
    {
        ASSERT_NE(mHolder->GetUIListenManager(), nullptr);
        input = Channel(eInputChannelStrip, 2);
        main = Channel(eMainChannelStrip, 0);
        ASSERT_NE(input, nullptr);
        ASSERT_NE(main, nullptr);
        const QList<cSocket*> sockets = mHolder->GetSocketManager()->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL);
        ASSERT_GT(sockets.size(), 2);
        input->SetInputSource(sockets[2]->GetSendPoint(), nullptr);
        Select(input);
        Build();
    }
    // Listen switched as the surface's key reaches the overlays.
    void SwitchListen(bool on)
    {
        emit mHolder->GetUIListenManager()->ListenSwitchStatusChanged(on);
        Pump();
    }

    cWestProcessingForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mWestHolder;
};

// The input's trim being listened to: away on a mix without a trim and back,
// the west trim shows it as the listened point, not as a prompt.
TEST_F(WestProcessingFormListenTest, TheListenedTrimIsMarkedAgainWhenItsChannelComesBack)
{
    cChannel* input = nullptr;
    cChannel* main = nullptr;
    ASSERT_NO_FATAL_FAILURE(BuildOnInputWithTrim(input, main));
    cListenHighlightWidget* trim = mForm->GetListenHighlight(1);
    SwitchListen(true);
    emit mHolder->GetUIListenManager()->CurrentPAFLSourceAndChannel(eMonitorTrim, input->GetChannelStripKey());
    Pump();
    ASSERT_TRUE(trim->IsHighlighted());

    Select(main);
    Select(input);
    EXPECT_TRUE(Shown(trim));
    EXPECT_TRUE(trim->IsHighlighted());
    SwitchListen(false);
}

// Listen switched on over an input's trim, then a mix whose trim area is
// empty selected: the prompt goes with the trim, stays away when listen is
// switched off, and does not come back over the input's trim rotary.
TEST_F(WestProcessingFormListenTest, AListenPromptGoesWithTheTrimAreaItCovers)
{
    cChannel* input = nullptr;
    cChannel* main = nullptr;
    ASSERT_NO_FATAL_FAILURE(BuildOnInputWithTrim(input, main));
    cListenHighlightWidget* trim = mForm->GetListenHighlight(1);
    ASSERT_NE(trim, nullptr);
    ASSERT_TRUE(Shown(mForm->GetTrimRotary()));
    SwitchListen(true);
    ASSERT_TRUE(Shown(trim));

    Select(main);
    ASSERT_FALSE(Shown(mForm->GetTrimRotary()));
    EXPECT_FALSE(Shown(trim));
    SwitchListen(false);
    EXPECT_FALSE(Shown(trim));

    // Back on the input with listen off, the trim rotary takes the touch.
    Select(input);
    ASSERT_TRUE(Shown(mForm->GetTrimRotary()));
    EXPECT_FALSE(Shown(trim));
    QWidget* rotary = mForm->GetTrimRotary();
    QWidget* touched = mForm->childAt(rotary->mapTo(mForm, rotary->rect().center()));
    ASSERT_NE(touched, nullptr);
    EXPECT_TRUE(touched == rotary || rotary->isAncestorOf(touched));

    // Listen on again over the input: the prompt is back over its trim.
    SwitchListen(true);
    EXPECT_TRUE(Shown(trim));
    SwitchListen(false);

    // A reset pending as the mix is selected: its overlay goes the same way.
    cCPRHighlightWidget* reset = mForm->GetCPRHighlight(1);
    emit mHolder->GetUICopyPasteResetManager()->CPRHighlightWidgetsVisible(true, eCPRTaskReset);
    Pump();
    ASSERT_TRUE(Shown(reset));
    Select(main);
    EXPECT_FALSE(Shown(reset));
    emit mHolder->GetUICopyPasteResetManager()->CPRHighlightWidgetsVisible(false, eCPRTaskNone);
    Select(input);
    EXPECT_FALSE(Shown(reset));

    // The panel draws as a new one on the input, never listened on, does.
    const QImage shown = mWestHolder->grab().toImage();
    mWestHolder.reset();
    Pump();
    Build();
    EXPECT_EQ(mWestHolder->grab().toImage(), shown);
}

// On this screen a point is 1.33 pixels while the column is laid out for 72
// dots per inch: the captions and every gain, trim and filter frequency the
// column can show, the gain with the pad in too, read whole inside it.
TEST_F(WestProcessingFormTest, EveryNumberAndCaptionReadsWholeAtEveryValue)
{
    Select(Input(4));
    Form();
    mHolder->show();
    Settle();
    ASSERT_TRUE(Shown(mForm->GetGainRotary()));
    QList<cTextDisplay*> displays;
    for (cTextDisplay* display : mForm->findChildren<cTextDisplay*>())
        if (display->isVisibleTo(mForm))
            displays << display;
    EXPECT_GE(displays.size(), 4 + 4 * 2);
    auto over = [&](cUserControlDriverWrapper* driver, int step) {
        return TextCutsOver(displays, mForm, driver->GetControllerRangeLower(), driver->GetControllerRangeUpper(), step,
                            [&](int code) {
                                driver->GetValueInterpreter()->InterpretedValueRequested(UWORD(code));
                                SettleLayouts();
                            });
    };
    EXPECT_EQ(over(mForm->GetGainDriver(), 7), "");
    EXPECT_EQ(over(mForm->GetTrimDriver(), 7), "");
    EXPECT_EQ(over(mForm->GetHPFFreqDriver(), 7), "");
    EXPECT_EQ(over(mForm->GetLPFFreqDriver(), 7), "");
    // The pad shows the gain 20 dB lower: "-15 dB".
    mForm->GetGainDriver()->GetValueInterpreter()->ExponentChangeRequested(cWestProcessingForm::kPadExponent);
    Settle();
    EXPECT_EQ(over(mForm->GetGainDriver(), 7), "");
}

} // namespace

