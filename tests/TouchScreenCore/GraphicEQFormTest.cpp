// The graphic EQ page over the holder's whole patch model, with probes in
// place of the surface's channel selector and the metering repeater: its
// names, the fader skin each GEQ type gives (restyled on the GUI thread only),
// what GEQ out shows, the meter's width and the guard of each kind of mix,
// the rotary let go when the guard blocks, and a dragged band fader as the X
// server shows it.
#include "FrontEndPageTestSupport.h"
#include "PageOnScreenSupport.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FaderStyleNames.h"
#include "KRX/KRXQtGUIComponents/FaderStyles.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "KRX/KRXQtGUIComponents/GraphicEQWidget.h"
#include "KRX/TouchScreen/Forms/LibraryForm.h"
#include "KRX/TouchScreen/Forms/Processing/GraphicEQForm.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/TouchScreen/Highlights/CPRHighlightWidget.h"
#include "KRX/TouchScreen/Highlights/ListenHighlightWidget.h"
#include "ProcessingTestSupport.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

constexpr UWORD kGEQOut = 4206;
constexpr UWORD kGEQType = 4207;

// The selector's GEQ parameters: every band at 0 dB, GEQ in, the first type
// and a flat curve.
void GiveFlatGEQ(cProbeNetObject& selector)
{
    for (UWORD band = 0; band < 28; ++band)
        selector.SetParameter(UWORD(4178 + band), {0x80, 0x00}, false);
    selector.SetParameter(kGEQOut, {0}, false);
    selector.SetParameter(kGEQType, {0}, false);
    // One band's curve: the band, then five words of four bytes (flat).
    std::vector<UBYTE> curve(21, 0);
    curve[4] = 0x01;
    selector.SetParameter(4209, curve, false);
}

class GraphicEQFormTest : public cFrontEndPageTest
{
protected:
    void SetUp() override
    {
        cFrontEndPageTest::SetUp();
        if (IsSkipped())
            return;
        GiveFlatGEQ(*mSelector);
        mPermissions.mGranted.insert(eUP_MixGEQ);
        mPermissions.mGranted.insert(eUP_InputEQ);
        // The analyser's peak-band switch lives on the surface's bank switcher.
        mBankSwitcher = Probe("Bank Switcher Manager", 16);
        for (UWORD p = 0; p < 16; ++p)
            mBankSwitcher->SetParameter(UWORD(4096 + p), {0}, false);
        mFlip = Probe("Control Surface GEQ Fader Flip Switch", 1);
        mFlip->SetParameter(4096, {0}, false);
        LinkAll();
    }
    void DestroyPages() override
    {
        delete mPage;
        mPage = nullptr;
        mHolder.reset();
    }
    void MakePage()
    {
        mPage = new cGraphicEQForm(nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPage, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
        Settle();
    }
    void SendSelector(UWORD parameter, std::vector<UBYTE> value)
    {
        mSelector->SetParameter(parameter, value, true);
        Settle();
        QCoreApplication::processEvents();
    }
    cChannel* Mix(eChannelStripType type) const { return mChannels->GetChannel(type, 0); }
    // The skins of the 28 faders, when they all agree; "mixed" otherwise.
    QString FaderSkin() const
    {
        QString skin;
        for (int band = 0; band < 28; ++band) {
            auto* styles = dynamic_cast<cFaderStyles*>(mPage->GetGEQWidget()->GetFader(band)->GetFaderImageData());
            const QString own = styles ? styles->mStyle : QString("none");
            if (band == 0)
                skin = own;
            else if (own != skin)
                return "mixed";
        }
        return skin;
    }
    static cQZNetMessage TypeMessage(std::vector<UBYTE> data)
    {
        cQZNetMessage message(UWORD(data.size() + 1));
        message.SetLength(UWORD(data.size()));
        for (size_t i = 0; i < data.size(); ++i)
            message.SetDataBufferUBYTE(data[i], int(i));
        message.mMethod = cGraphicEQTypeDriver::kTypeMethod;
        return message;
    }

    cGraphicEQForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cProbeNetObject* mBankSwitcher = nullptr;
    cProbeNetObject* mFlip = nullptr;
};

TEST_F(GraphicEQFormTest, NamesLayoutAndTheTypeList)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    EXPECT_EQ(mPage->objectName(), "cGraphicEQForm");
    EXPECT_EQ(mPage->size(), QSize(790, 560));
    EXPECT_EQ(mPage->GetHelpTag(), "GEQ");
    EXPECT_EQ(mPage->GetLibraryForm()->GetLibraryType(), eLibraryTypeGEQ);
    EXPECT_EQ(mPage->findChild<QWidget*>("mInOutComponentPanel")->geometry(), QRect(10, 427, 770, 122));
    EXPECT_EQ(mPage->findChild<QWidget*>("mGEQTypeCombo")->geometry(), QRect(270, 30, 201, 60));
    for (const char* name : {"GEQ Form Type Driver", "GEQ In Out Switch", "GEQ Type Select Combo",
                             "GEQ Fader Flip Switch", "Processing GEQ Widget", "Processing GEQ Freq Response Graph",
                             "Processing RTA Widget Driver", "Processing GEQ Widget Fader 01",
                             "Processing GEQ Widget Fader 28"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    ASSERT_EQ(mPage->GetTypeList()->Count(), 4);
    EXPECT_EQ(mPage->GetTypeList()->GetSelectedItemText(), "Constant-Q");
    SendSelector(kGEQType, {1});
    EXPECT_EQ(mPage->GetTypeList()->GetSelectedItemText(), "Proportional-Q");
    // A type picked on the page goes to the selector.
    mSelector->ClearReceived();
    mPage->GetTypeList()->SetCurrentIndex(3);
    Settle();
    EXPECT_EQ(LastSentToSelector(kGEQType), std::vector<UBYTE>{3});
    // The fader flip switch mirrors the surface's key.
    mFlip->SetParameter(4096, {1}, true);
    Settle();
    EXPECT_EQ(mPage->GetFaderFlipSwitch()->GetCurrentState(), 1);
}

TEST_F(GraphicEQFormTest, EachTypeSkinsAllTwentyEightFaders)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    EXPECT_EQ(FaderSkin(), BACK_IN_BLACK_FADER);
    struct sCase {
        UBYTE type;
        QString skin;
    };
    for (const sCase& c : {sCase{2, MINORITY_REPORT_FADER}, sCase{1, BRUSHED_ALU_FADER}, sCase{3, BAD_SCIENCE_FADER},
                           sCase{0, BACK_IN_BLACK_FADER}, sCase{2, MINORITY_REPORT_FADER}}) {
        SendSelector(kGEQType, {c.type});
        EXPECT_EQ(FaderSkin(), c.skin) << int(c.type);
        EXPECT_EQ(mPage->GetGEQWidget()->GetStyle(), c.skin) << int(c.type);
    }
    // A type out of range (the selector's list would clamp it first) reaching
    // the page's own object gives the first type's skin and is logged.
    ExpectError("UnhandledGEQType");
    cQZNetMessage unknown = TypeMessage({9});
    mPage->EntrypointMessage(unknown);
    QCoreApplication::processEvents();
    EXPECT_EQ(FaderSkin(), BACK_IN_BLACK_FADER);
}

TEST_F(GraphicEQFormTest, ATypeFromTheDispatchThreadIsAppliedOnTheGuiThreadAndAnEmptyOneIsRefused)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    std::thread dispatch([this] {
        cQZNetMessage message = TypeMessage({2});
        mPage->EntrypointMessage(message);
    });
    dispatch.join();
    // Nothing changed on the other thread; the GUI thread applies it.
    EXPECT_EQ(FaderSkin(), BACK_IN_BLACK_FADER);
    QCoreApplication::processEvents();
    EXPECT_EQ(FaderSkin(), MINORITY_REPORT_FADER);

    ExpectError("Message too short: \"GEQ Form Type Driver\"");
    cQZNetMessage empty = TypeMessage({});
    mPage->EntrypointMessage(empty);
    QCoreApplication::processEvents();
    EXPECT_EQ(FaderSkin(), MINORITY_REPORT_FADER);
}

// Every band's fader shows its own gain, the 28th included: a gain rising
// band by band puts each knob above the one before.
TEST_F(GraphicEQFormTest, EachBandFaderShowsItsOwnGainTheLastIncluded)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    const auto gainOf = [](int band) { return UWORD(0x8000 + (band - 14) * 0x80); };
    for (int band = 0; band < 28; ++band)
        mSelector->SetParameter(UWORD(4178 + band), Word(gainOf(band)), true);
    Settle();
    QCoreApplication::processEvents();
    cGraphicEQWidget* faders = mPage->GetGEQWidget();
    for (int band = 1; band < 28; ++band)
        EXPECT_GT(faders->GetFader(band)->GetKnobOffset(), faders->GetFader(band - 1)->GetKnobOffset())
            << "band " << band << " stands no higher than band " << band - 1;
    // The last band back at 0 dB stands where the band at 0 dB stands.
    SendSelector(4205, Word(0x8000));
    EXPECT_EQ(faders->GetFader(27)->GetKnobOffset(), faders->GetFader(14)->GetKnobOffset());
}

// The engine's word that a response curve is complete redraws the graph, the
// analyser shows the repeater's band levels (the block's first two words lie
// below the GEQ's bands), and the fill option, which no control of the page
// drives, fills the curves only while it is on.
TEST_F(GraphicEQFormTest, ACompleteCurveRedrawsTheAnalyserShowsTheRepeatersLevelsAndFillFollowsItsState)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    QSignalSpy redraws(mPage->GetGEQPlot(), &cGraphicEQFreqResponseGraph::RequestGraphRedraw);
    SendSelector(4210, {1});
    EXPECT_GE(redraws.size(), 1);
    std::vector<UBYTE> levels(63, 0);
    for (size_t word = 0; word < 30; ++word) {
        levels[2 * word] = 0xD0; // -48 dB
        levels[2 * word + 1] = 0x00;
    }
    levels[2 * 7] = 0xF4; // -12 dB in the sixth band
    mMeters->SetParameter(5879, levels, true);
    Settle();
    EXPECT_EQ(mPage->GetGEQPlot()->GetRTALevel(5), -12 * 256);
    EXPECT_EQ(mPage->GetGEQPlot()->GetRTALevel(4), -48 * 256);
    mPage->FillCurvesSwitchStateChanged(1);
    EXPECT_TRUE(mPage->GetGEQPlot()->IsFillingSeparateCurves());
    mPage->FillCurvesSwitchStateChanged(0);
    EXPECT_FALSE(mPage->GetGEQPlot()->IsFillingSeparateCurves());
}

TEST_F(GraphicEQFormTest, GEQOutShowsOutAndBypassesFadersAndGraph)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    EXPECT_EQ(mPage->GetInSwitch()->GetLabelText(), "In");
    EXPECT_FALSE(mPage->GetGEQWidget()->IsBypassed());
    EXPECT_FALSE(mPage->GetGEQPlot()->IsBypassed());
    SendSelector(kGEQOut, {1});
    EXPECT_EQ(mPage->GetInSwitch()->GetLabelText(), "Out");
    EXPECT_TRUE(mPage->GetGEQWidget()->IsBypassed());
    EXPECT_TRUE(mPage->GetGEQPlot()->IsBypassed());
    // A finger on the unlit switch puts the GEQ in: 0 to the selector.
    mSelector->ClearReceived();
    Tap(mPage->GetInSwitch());
    Settle();
    EXPECT_EQ(LastSentToSelector(kGEQOut), std::vector<UBYTE>{0});
    EXPECT_EQ(mPage->GetInSwitch()->GetLabelText(), "In");
}

// Pasting GEQ settings into a mix asks for the user's GEQ right: a user
// without it is not offered this page to paste into, one with it is.
// The page over the holder's whole set of managers, as after the rack's first
// enquiry: its user and copy, paste and reset managers among them.
class GraphicEQFormWithUsersTest : public cProcessingPageTest
{
protected:
    void SetUp() override
    {
        cProcessingPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GiveFlatGEQ(mPeers->mChannelSelector);
        AllowError("UpdateNewObject needs overloading");
        mFlip = std::make_unique<cProbeNetObject>("Control Surface GEQ Fader Flip Switch", 1);
        mFlip->SetParameter(4096, {0}, false);
        mPage = std::make_unique<cGraphicEQForm>(nullptr);
        LinkAll();
        Pump();
    }
    void DestroyPages() override
    {
        mPage.reset();
        mFlip.reset();
    }

    std::unique_ptr<cGraphicEQForm> mPage;
    std::unique_ptr<cProbeNetObject> mFlip;
};

TEST_F(GraphicEQFormWithUsersTest, OnlyAUserWithTheGEQRightIsOfferedThePageToPasteInto)
{
    Select(Channel(eMonoAuxChannelStrip, 1));
    auto* overlay = mPage->findChild<cCPRHighlightWidget*>("mCPRHighlightWidget");
    ASSERT_NE(overlay, nullptr);
    cUIUserProfileManager* users = mHolder->GetUIUserProfileManager();
    cUICopyPasteResetManager* cpr = mHolder->GetUICopyPasteResetManager();
    ASSERT_TRUE(users && cpr);
    for (bool allowed : {false, true, false}) {
        SCOPED_TRACE(allowed);
        cUserProfile engineer;
        engineer.SetName("Engineer");
        engineer.SetActive(true);
        engineer.SetPasswordHash(BLANK_PASSWORD_HASH);
        engineer.SetPermission(allowed, eUP_MixGEQ);
        users->SetUserProfile(3, engineer);
        ASSERT_TRUE(users->LoginUser(3, BLANK_PASSWORD_HASH, nullptr));
        emit cpr->MostRecentCopiedTarget(eCPRTargetGEQ);
        QCoreApplication::processEvents();
        EXPECT_EQ(!overlay->isHidden(), allowed);
    }
}

TEST_F(GraphicEQFormTest, TheKindOfMixSetsTheMetersAndTheGuardAndOthersAreIgnored)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    struct sCase {
        eChannelStripType type;
        bool stereo;
        eUserPermissions permission;
    };
    for (const sCase& c : {sCase{eStereoGroupChannelStrip, true, eUP_InputEQ},
                           sCase{eMonoAuxChannelStrip, false, eUP_MixGEQ},
                           sCase{eMonoGroupChannelStrip, false, eUP_InputEQ},
                           sCase{eStereoAuxChannelStrip, true, eUP_MixGEQ},
                           sCase{eStereoMatrixChannelStrip, true, eUP_MixGEQ}}) {
        cChannel* channel = Mix(c.type);
        ASSERT_NE(channel, nullptr) << int(c.type);
        Select(channel);
        EXPECT_EQ(mPage->GetChannel(), channel) << int(c.type);
        EXPECT_EQ(mPage->GetOutputMeter()->IsStereo(), c.stereo) << int(c.type);
        EXPECT_EQ(mPage->GetPermissionBlock()->GetPermission(), c.permission) << int(c.type);
        EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking()) << int(c.type);
    }
    Select(Mix(eMainChannelStrip));
    EXPECT_EQ(mPage->GetPermissionBlock()->GetPermission(), eUP_MixGEQ);
    Select(Mix(eStereoMatrixChannelStrip));
    // An input has no GEQ: nothing changes.
    cChannel* last = mPage->GetChannel();
    Select(Input(4));
    EXPECT_EQ(mPage->GetChannel(), last);
    EXPECT_TRUE(mPage->GetOutputMeter()->IsStereo());

    // Without the EQ permission a group is blocked, an aux is not.
    mPermissions.mGranted.erase(eUP_InputEQ);
    emit mPermissions.PermissionChanged(false, eUP_InputEQ);
    Select(Mix(eMonoGroupChannelStrip));
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
    Select(Mix(eMonoAuxChannelStrip));
    EXPECT_FALSE(mPage->GetPermissionBlock()->IsBlocking());
}

using GraphicEQFormRotaryTest = cWithScreenRotary<GraphicEQFormTest>;

TEST_F(GraphicEQFormRotaryTest, AChannelWhoseGuardBlocksTakesTheRotaryFromThePage)
{
    Select(Mix(eMonoAuxChannelStrip));
    MakePage();
    ASSERT_NE(Rotary(), nullptr);
    cListboxWidget* fader = mPage->GetTypeList()->GetUserControl();
    emit fader->ConnectionRequested();
    Settle();
    ASSERT_EQ(Rotary()->GetConnectedWidget(), fader);
    // Allowed on a group: the fader keeps it.
    Select(Mix(eMonoGroupChannelStrip));
    EXPECT_EQ(Rotary()->GetConnectedWidget(), fader);

    mPermissions.mGranted.erase(eUP_MixGEQ);
    emit mPermissions.PermissionChanged(false, eUP_MixGEQ);
    Select(Mix(eStereoAuxChannelStrip));
    EXPECT_TRUE(mPage->GetPermissionBlock()->IsBlocking());
    EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
}

// The page read back from the X server, not drawn afresh for the test.
class GraphicEQFormOnScreenTest : public cPageOnScreenTest<GraphicEQFormTest>
{
protected:
    void DestroyPages() override
    {
        mScreenHolder.reset();
        GraphicEQFormTest::DestroyPages();
    }
    // The page on the screen with its values shown. Without a listen manager
    // nobody tells the page's Listen highlight that listening is off, and it
    // would lie over the faders.
    cGraphicEQForm* ShowPage()
    {
        ShowOnScreen([] { return new cGraphicEQForm(nullptr); }, QSize(790, 600));
        auto* page = static_cast<cGraphicEQForm*>(ScreenPage());
        if (auto* listen = page->findChild<cListenHighlightWidget*>())
            listen->hide();
        SettleScreen();
        return page;
    }
    static void Mouse(QWidget* widget, QEvent::Type type, QPoint at)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

TEST_F(GraphicEQFormOnScreenTest, ADraggedBandFaderShowsItsKnobWhereAFreshPageWithThatGainDoes)
{
    if (!HasScreen())
        GTEST_SKIP() << "the screen is read back from the X server";
    constexpr int kBand = 15; // 1 kHz
    constexpr UWORD kBandGain = UWORD(4178 + kBand);
    Select(Mix(eMonoAuxChannelStrip));
    cGraphicEQForm* page = ShowPage();
    cFaderWidget* fader = page->GetGEQWidget()->GetFader(kBand);
    ASSERT_NE(fader, nullptr);
    const QImage before = SettledOnScreen();

    // The knob taken at its middle and drawn up a quarter of its travel, from
    // 0 to +6 dB, in small steps, each step's events and repaints delivered
    // as they come. A whole quarter puts the knob on the pixel a value from
    // the engine puts it on: a drag rounds the knob's place, a value
    // truncates it.
    ASSERT_EQ(fader->GetTravel() % 4, 0);
    const int rise = fader->GetTravel() / 4;
    mSelector->ClearReceived();
    QPoint at = fader->GetFaderBounds().center();
    Mouse(fader, QEvent::MouseButtonPress, at);
    for (int moved = 0; moved < rise;) {
        const int step = std::min(5, rise - moved);
        at.ry() -= step;
        moved += step;
        Mouse(fader, QEvent::MouseMove, at);
        SettleScreen();
    }
    Mouse(fader, QEvent::MouseButtonRelease, at);
    SettleScreen();
    const QImage dragged = SettledOnScreen();

    // The gain the drag gave the band, as the engine now holds it.
    const std::vector<UBYTE> gain = LastSentToSelector(kBandGain);
    ASSERT_EQ(gain, (std::vector<UBYTE>{0x86, 0x00})) << "+6 dB";
    // The fresh page, drawn whole once its values are in, is what the
    // screen must show.
    mSelector->SetParameter(kBandGain, gain, false);
    ShowPage()->update();
    const QImage fresh = SettledOnScreen();
    SavePageGrabs("GEQ band fader drag", {{"before", before}, {"after", dragged}, {"fresh", fresh}});
    EXPECT_NE(before, fresh) << "the band's gain shows nothing on the page";
    EXPECT_EQ(dragged, fresh) << "the dragged knob is not drawn where its gain puts it";
}

} // namespace
