// The talkback and signal generator assignment pages over the real channel
// mapper: every strip's switch name and channel mapper parameter, the mains
// question, and the global talkback page's popups on the dialog's layer.
#include "KRX/TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"
#include "KRX/TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "AudioSetupPageTestSupport.h"
#include "ScreenFactorTestSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/GlobalLayerHost.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignContainerWidget.h"
#include "KRX/TouchScreen/AssignGrid/ChannelStripAssignWidget.h"
#include "KRX/TouchScreen/Highlights/HighlightWidget.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QFontMetrics>

#include <memory>
#include <string>

namespace {

// A dialog's global layer that records what comes and goes.
class cMixAssignmentLayerHost : public cGlobalLayerHost
{
public:
    // The request is recorded rather than carried out, so a test can compare the widget, layer,
    // blocking flag and rectangle the page asked for.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mAdded.push_back(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved.push_back(widget); }
    std::vector<sLayeredWidgetDetail> mAdded;
    std::vector<QWidget*> mRemoved;
};

// Each test builds either a local page inside mHolder or a global one in mGlobal, with mHost
// standing in for the dialog. Tiles are then looked up by strip type and pressed through their
// highlight.
class MixAssignmentFormsTest : public cAudioSetupPageTest
{
protected:
    void SetUp() override
    {
        cAudioSetupPageTest::SetUp();
        if (IsSkipped())
            return;
        // The pages put a block over themselves without this permission, so it is granted here and
        // taken away again in the one test that wants the block.
        mPermissions.mGranted.insert(eUP_AudioSettings);
        // Registers a pointer to a member of this fixture, which is why DestroyPages has to clear
        // it before the fixture goes.
        cGlobalLayerHost::RegisterSecondDialog(&mHost);
    }
    void DestroyPages() override
    {
        // The pages go first and the layer host is unregistered last, so a page that takes its
        // popups off the layer while being destroyed still finds mHost.
        mHolder.reset();
        // The global page has neither a parent nor a holder, so the fixture deletes it itself. In
        // a test that made no global page the pointer is null and the delete does nothing.
        delete mGlobal;
        mGlobal = nullptr;
        cGlobalLayerHost::RegisterSecondDialog(nullptr);
    }
    // A page in a holder, as the setup screen keeps it; the links it made recorded.
    template <typename tPage> tPage* Local(tPage* page)
    {
        // The caller's new expression has already run at this point, so the snapshot falls after
        // the page's constructor and before the holder, Settle and Tick.
        mMade = Recorded();
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, page, QSize(790, 600));
        Settle();
        Tick();
        return page;
    }
    cTalkbackAssignmentForm* Global()
    {
        mGlobal = new cTalkbackAssignmentForm(false, nullptr);
        Settle();
        Tick();
        return mGlobal;
    }
    static std::string SwitchName(cChannelStripAssignWidget* tile)
    {
        cNetObject* object = tile->GetSwitchDriver()->GetAudioObject();
        // A tile without a switch object gives an empty name. ExpectGrid then reports a failed
        // prefix check instead of crashing on a null pointer.
        return object ? object->GetObjectName() : "";
    }
    static UWORD MixOf(cChannelStripAssignWidget* tile)
    {
        // Read from the stage box object on each call, so the mix number fits the configuration
        // stored at that moment.
        const sMixerConfigurationSettings mixer =
            cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration();
        return mixer.GetNumberOfMixChannel(tile->GetChannel()->GetChannelStripKey());
    }
    // Gives the first match in the container's own order, and null when the page has no tile of
    // that type.
    static cChannelStripAssignWidget* FirstOf(cMixAssignmentFormBase* page, eChannelStripType type)
    {
        for (cChannelStripAssignWidget* tile : page->GetContainer()->GetTiles())
            if (tile->GetChannel()->GetChannelStripKey().mType == type)
                return tile;
        return nullptr;
    }
    void Press(cChannelStripAssignWidget* tile)
    {
        // The touch goes to the highlight, not to the tile itself. Settle and Tick must follow,
        // since callers read the switch state and the popup straight afterwards.
        QTest::mousePress(tile->GetHighlight(), Qt::LeftButton);
        QTest::mouseRelease(tile->GetHighlight(), Qt::LeftButton);
        Settle();
        Tick(2);
    }
    void ExpectGrid(cMixAssignmentFormBase* page, const std::string& base, UWORD first)
    {
        const QList<cChannelStripAssignWidget*> tiles = page->GetContainer()->GetTiles();
        // An empty grid would pass the tile loop below without checking anything. The assertion
        // leaves this helper only; the calling test carries on.
        ASSERT_FALSE(tiles.isEmpty());
        for (eChannelStripType type : cMixAssignmentFormBase::AssignableTypes())
            EXPECT_NE(FirstOf(page, type), nullptr) << int(type);
        for (cChannelStripAssignWidget* tile : tiles) {
            const std::string name = SwitchName(tile);
            // rfind with position 0 can match at the start only, so it returns 0 for the right
            // prefix and npos otherwise. The added space makes the base name end there.
            EXPECT_EQ(name.rfind(base + " ", 0), 0u) << name;
            // The parameter is the page's first one plus the strip's mix number: mix 3 links 4126
            // on the talkback page (first 4123) and 4195 on the signal generator page (first
            // 4192).
            EXPECT_TRUE(Linked("Channel Mapper", UWORD(first + MixOf(tile)))) << name;
        }
    }

    cMixAssignmentLayerHost mHost;
    cTalkbackAssignmentForm* mGlobal = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(MixAssignmentFormsTest, EveryStripLinksTheChannelMapperParameterOfItsSourceAndMix)
{
    auto* talkback = Local(new cTalkbackAssignmentForm(true, nullptr));
    EXPECT_EQ(talkback->objectName(), "cTalkbackAssignmentForm");
    EXPECT_EQ(talkback->GetHelpTag(), "Talkback");
    ExpectGrid(talkback, "Local Talkback Assign Switch", 4123);
    EXPECT_EQ(SwitchName(FirstOf(talkback, eStereoAuxChannelStrip)), "Local Talkback Assign Switch St Aux 0");
    EXPECT_EQ(SwitchName(FirstOf(talkback, eMonoMatrixChannelStrip)), "Local Talkback Assign Switch Mtx 0");
    // Local's argument is constructed before mHolder is replaced, so without this reset the
    // talkback page would still exist while the signal generator page is being built.
    mHolder.reset();

    auto* sigGen = Local(new cSigGenAssignmentForm(nullptr));
    EXPECT_EQ(sigGen->objectName(), "cSigGenAssignmentForm");
    EXPECT_EQ(sigGen->GetHelpTag(), "SigGen");
    ExpectGrid(sigGen, "SigGen Assign Switch", 4192);
    EXPECT_EQ(SwitchName(FirstOf(sigGen, eMonoAuxChannelStrip)), "SigGen Assign Switch Aux 0");
    // The stereo aux sits on its first leg.
    cChannelStripAssignWidget* stereo = FirstOf(sigGen, eStereoAuxChannelStrip);
    // MixOf gives one number for a stereo strip. It has to be the left leg's, because that number
    // selects the parameter ExpectGrid found linked.
    EXPECT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration().IsMixChannelStereoLHS(
        UBYTE(MixOf(stereo))));
}

TEST_F(MixAssignmentFormsTest, AMainIsAskedForAndNoLeavesItOff)
{
    auto* page = Local(new cTalkbackAssignmentForm(true, nullptr));
    cChannelStripAssignWidget* main = FirstOf(page, eMainChannelStrip);
    ASSERT_NE(main, nullptr);
    Press(main);
    ASSERT_TRUE(page->GetMainsPopup()->IsDisplaying());
    // "cPopupMessage - Activate Mains?" is 31 characters long; whatever follows it in the object
    // name is not compared.
    EXPECT_EQ(page->GetMainsPopup()->objectName().left(31), "cPopupMessage - Activate Mains?");
    // On the page's own layer, not the dialog's.
    EXPECT_TRUE(mHost.mAdded.empty());
    // The answer is passed straight to the page's handler, as the popup would report it, so the
    // test needs no click on a popup button.
    page->ActionPopupResult(page->GetMainsPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    Tick(2);
    EXPECT_EQ(main->GetSwitch()->GetCurrentState(), 0);
    EXPECT_FALSE(main->IsAwaitingMainsConfirmation());
    // Asked again, and Yes routes it.
    Press(main);
    EXPECT_TRUE(main->IsAwaitingMainsConfirmation());
    page->ActionPopupResult(page->GetMainsPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    Tick(2);
    EXPECT_EQ(main->GetSwitch()->GetCurrentState(), 1);
    // An assigned main goes off at once.
    Press(main);
    EXPECT_EQ(main->GetSwitch()->GetCurrentState(), 0);
    // Another page's popup is not this page's answer.
    Press(main);
    // This popup differs from the page's own in identity, and its Yes must be ignored: the main
    // pressed just before goes on waiting for its answer.
    cPopupMessage other(page, "Other", "Other", POPUP_BUTTONS_YES_NO, MESSAGE_ICON_WARNING, true, true);
    page->ActionPopupResult(&other, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(main->IsAwaitingMainsConfirmation());
}

TEST_F(MixAssignmentFormsTest, TheSignalGeneratorPageAsksForAMainToo)
{
    auto* page = Local(new cSigGenAssignmentForm(nullptr));
    cChannelStripAssignWidget* main = FirstOf(page, eMainChannelStrip);
    ASSERT_NE(main, nullptr);
    Press(main);
    EXPECT_TRUE(page->GetMainsPopup()->IsDisplaying());
    EXPECT_TRUE(main->IsAwaitingMainsConfirmation());
}

TEST_F(MixAssignmentFormsTest, TheGlobalPagesPopupsGoOnTheDialogsLayerAndLeaveBeforeIt)
{
    cTalkbackAssignmentForm* page = Global();
    ASSERT_NE(page->GetPermissionPopup(), nullptr);
    cChannelStripAssignWidget* main = FirstOf(page, eMainChannelStrip);
    Press(main);
    ASSERT_EQ(mHost.mAdded.size(), 1u);
    EXPECT_EQ(mHost.mAdded[0].mWidget, page->GetMainsPopup());
    // The blocking flag and the layer number belong to the request the page makes, and the
    // rectangle must be the popup's own Location().
    EXPECT_EQ(mHost.mAdded[0].mLayer, 7);
    EXPECT_TRUE(mHost.mAdded[0].mBlocking);
    EXPECT_EQ(mHost.mAdded[0].mRect, page->GetMainsPopup()->Location());

    // The assign key goes off with the popup open: the popups leave, nothing is assigned.
    page->AboutToBeRemovedFromGlobalLayer();
    // Both popups are taken off, the mains popup first, although mAdded shows that the permission
    // popup was never put on the layer.
    EXPECT_EQ(mHost.mRemoved,
              (std::vector<QWidget*>{page->GetMainsPopup(), page->GetPermissionPopup()}));
    EXPECT_EQ(main->GetSwitch()->GetCurrentState(), 0);

    // Without a dialog nothing is added, and that is logged.
    cGlobalLayerHost::RegisterSecondDialog(nullptr);
    ExpectError("Request to AddToGlobalLayer when user interface dialog is NULL");
    // Called directly to reach the request for the mains popup without a tile press. The expected
    // error has to be announced before this call logs it.
    page->MainsChannelSelectedSlot();
}

TEST_F(MixAssignmentFormsTest, WithoutAudioSettingsATouchShowsThePermissionPopupWhereThePageLives)
{
    // Taken away before the page is built, so the page starts out without the permission.
    mPermissions.mGranted.erase(eUP_AudioSettings);
    cTalkbackAssignmentForm* page = Global();
    // Shown as the talk assign key shows it.
    page->show();
    Pump();
    ASSERT_TRUE(page->GetBlock()->isVisibleTo(page));
    Tap(page->GetBlock());
    Settle();
    ASSERT_EQ(mHost.mAdded.size(), 1u);
    EXPECT_EQ(mHost.mAdded[0].mWidget, page->GetPermissionPopup());

    // The local page's overlay shows its own popup on the page's layer.
    auto* local = Local(new cTalkbackAssignmentForm(true, nullptr));
    mHolder->show();
    Pump();
    ASSERT_TRUE(local->GetBlock()->isVisibleTo(local));
    Tap(local->GetBlock());
    Settle();
    // The count is still the one from the global page: the local page's popup did not go through
    // the dialog's layer.
    EXPECT_EQ(mHost.mAdded.size(), 1u);
    EXPECT_FALSE(local->GetLocalLayerWidgets().isEmpty());
}

// Both pages at each screen factor, with the fonts the program makes for it:
// every tile's type ("Main (LR)" the widest) reads on one line, its display
// as wide as the line, inside the tile.
TEST_F(MixAssignmentFormsTest, EveryTilesTypeReadsOnOneLineAtEveryScale)
{
    // A stereo main: its tile reads "Main (LR)".
    sMixerConfigurationSettings mixer = WorkedExampleMixerConfiguration();
    mixer.mMainLRStereo = true;
    cQZNetMessage message = MixerConfigurationMessage(mixer);
    ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&message));
    // The main's text comes from process-wide state in cProjectUIUtility, so storing the
    // configuration on the stage box object is not enough.
    cProjectUIUtility::MixerConfigurationChanged(mixer);
    Pump();
    for (const double factor : {0.7, 1.04, 1.4}) {
        SCOPED_TRACE(factor);
        // Must exist before the page is built, so the page is made with this factor's fonts, and
        // it outlives the page, which is reset at the end of the inner loop.
        const cScreenAtFactor screen(factor);
        for (const bool talkback : {true, false}) {
            SCOPED_TRACE(talkback ? "talkback" : "signal generator");
            // The two branches give pointers to different classes. Casting one to the common base
            // lets the other convert to it.
            cMixAssignmentFormBase* page = talkback ? static_cast<cMixAssignmentFormBase*>(Local(
                                                          new cTalkbackAssignmentForm(true, nullptr)))
                                                    : Local(new cSigGenAssignmentForm(nullptr));
            ASSERT_NE(FirstOf(page, eMainChannelStrip), nullptr);
            EXPECT_EQ(FirstOf(page, eMainChannelStrip)->GetTypeText()->GetText(), "Main (LR)");
            for (cChannelStripAssignWidget* tile : page->GetContainer()->GetTiles()) {
                cTextDisplay* type = tile->GetTypeText();
                // Measured with the font the display really uses, as one unbroken line. The text
                // fits without wrapping when this advance is no more than the display's width.
                const int line = QFontMetrics(type->GetFontStyle().mFont->mQFont).horizontalAdvance(type->GetText());
                EXPECT_LE(line, type->width()) << qPrintable(type->GetText());
                // geometry() is in the parent's coordinates and rect() in the tile's own, so the
                // comparison relies on the display being a direct child of the tile.
                EXPECT_TRUE(tile->rect().contains(type->geometry())) << qPrintable(type->GetText());
            }
            mHolder.reset();
            Pump();
        }
    }
    // The process-wide main texts as they were: "Main 1", "Main 2" ...
    sMixerConfigurationSettings none = mixer;
    none.mMainMixMode = eMainMixNone;
    // The texts outlive this fixture, so leaving the stereo main in place would change what later
    // tests in the same process read.
    cProjectUIUtility::MixerConfigurationChanged(none);
}

} // namespace
