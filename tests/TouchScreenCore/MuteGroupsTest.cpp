// The mute groups page and its member grid against recording stand-ins of
// the mix rack's "DCA Levels and Mutes", the mixers holding the memberships
// and the surface's "Bank Switcher Manager": which parameters the switches
// and tiles act on for the shown group and PAFL bus, the tabs and tiles of
// the grid, the permission, and the bad inputs.
#include "KRX/KRXCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/MixrackSetupForm.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingSendData.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"
#include "KRX/TouchScreen/Forms/Setup/SetupHubTabs.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Setup/TabbedForm.h"
#include "ChannelModelTestSupport.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/QZNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"

#include <QQuickItem>
#include <QTest>
#include <QScreen>
#include <QGuiApplication>

#include <memory>

namespace {

class MuteGroupsTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mLevelsAndMutes = std::make_unique<cProbeNetObject>(cMuteGroupsForm::kEngineObject, 0x200);
        for (UWORD method = 0x1000; method < 0x1200; ++method)
            mLevelsAndMutes->SetParameter(method, {0}, false);
        mBankSwitcherManager = dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName("Bank Switcher Manager"));
        ASSERT_NE(mBankSwitcherManager, nullptr);
    }
    void DestroyObjects() override
    {
        // The pages' links are made before they go, as the dispatch thread would.
        Settle();
        mHolderWidget.reset();
        Settle();
        mLevelsAndMutes.reset();
        cChannelModelTest::DestroyObjects();
    }
    template <class tForm> tForm* Show(tForm* form)
    {
        mHolderWidget = std::make_unique<cFormHolder>(eTouchScreenUnified, form, QSize(790, 600));
        mHolderWidget->show();
        Settle();
        return form;
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            LinkAll();
            Pump();
            QCoreApplication::processEvents();
        }
    }
    // The switch's press as the user gives it, and the parameters the rack's object was sent.
    std::vector<UWORD> Press(cSwitchWidget* button)
    {
        // The current values the last links asked for arrive, and the switches
        // read their state once, as the 20 ms tick has them do.
        Settle();
        Tick();
        Pump();
        mLevelsAndMutes->ClearReceived();
        const bool wasOn = button->GetIsOn();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_NE(button->GetIsOn(), wasOn) << button->objectName().toStdString();
        Tick();
        Pump();
        std::vector<UWORD> methods;
        for (const cQZNetMessage& message : Params(mLevelsAndMutes.get()))
            methods.push_back(message.mMethod);
        return methods;
    }
    // The membership parameter of a channel in a mute group, as the mixer holds it.
    static UWORD MembershipOf(cChannel* group, cChannel* channel, std::string& mixer)
    {
        cRoutingManager* routing = cUIManagerHolder::Instance()->GetRoutingManager();
        const sRoutingParams params = routing->GetRoutingInfo(group, channel);
        char name[cRoutingSendData::kObjectNameSize] = {};
        const int offset = params.GetParamOffset(group, channel, name);
        mixer = name;
        return UWORD(params.mOnBase + offset);
    }
    cRoutingSendData* Tile(cMuteGroupsQuickWidget* grid, int tab, int index) const
    {
        cMuteGroupsQuickWidget::RoutingModel* model = grid->GetModel(tab);
        return model ? model->at(index) : nullptr;
    }

    std::unique_ptr<cProbeNetObject> mLevelsAndMutes;
    cProbeNetObject* mBankSwitcherManager = nullptr;
    std::unique_ptr<cFormHolder> mHolderWidget;
};

TEST_F(MuteGroupsTest, TheSwitchesActOnTheShownGroupOnlyAndThePAFLSwitchFollowsTheSurfacesBus)
{
    auto* page = Show(new cMuteGroupsForm(nullptr));
    const Ui_cMuteGroupsForm& ui = page->Ui();
    EXPECT_EQ(page->objectName(), "Mute Groups Form");
    EXPECT_EQ(page->GetHelpTag(), "MuteGroups");
    // No engine link before a group is chosen: the surface's PAFL bus is
    // not asked for at once either, so its answer links nothing.
    EXPECT_TRUE(Press(ui.mMuteSwitch).empty());
    EXPECT_TRUE(Press(ui.mPAFLSwitch).empty());
    page->SetMuteGroupNumber(3);
    Settle();
    page->SetMuteGroupNumber(5);
    Settle();
    EXPECT_EQ(ui.mTitleLabel->GetText(), "Mute Group 6");
    EXPECT_EQ(Press(ui.mMuteSwitch), std::vector<UWORD>{0x1038 + 5});
    EXPECT_EQ(Press(ui.mPAFLSwitch), std::vector<UWORD>{UWORD(0x1040 + 10 * (24 + 5) + 0)});
    // The group's state from the rack reaches the switch at once; group 3's does not.
    mLevelsAndMutes->SetParameter(0x1038 + 3, {1}, true);
    Settle();
    const bool before = ui.mMuteSwitch->GetIsOn();
    mLevelsAndMutes->SetParameter(0x1038 + 5, {UBYTE(before ? 0 : 1)}, true);
    Settle();
    EXPECT_NE(ui.mMuteSwitch->GetIsOn(), before);

    // The surface's PAFL number moves the PAFL switch only.
    mBankSwitcherManager->SetParameter(cMuteGroupsForm::kSurfacePAFLParameter, {3}, true);
    Settle();
    EXPECT_EQ(page->GetPAFLNumber(), 3);
    EXPECT_EQ(Press(ui.mPAFLSwitch), std::vector<UWORD>{UWORD(0x1040 + 10 * (24 + 5) + 3)});
    EXPECT_EQ(Press(ui.mMuteSwitch), std::vector<UWORD>{0x1038 + 5});

    ExpectError("Invalid Mute Group - 8");
    page->SetMuteGroupNumber(8);
    VerifyAndClearErrors();
    EXPECT_EQ(page->GetMuteGroupNumber(), 5);
    EXPECT_EQ(ui.mTitleLabel->GetText(), "Mute Group 6");
    page->SetMuteGroupNumber(0);
    EXPECT_EQ(ui.mTitleLabel->GetText(), "Mute Group 1");
    page->SetMuteGroupNumber(7);
    EXPECT_EQ(ui.mTitleLabel->GetText(), "Mute Group 8");
}

// The group muted from elsewhere (its members' DCA LEDs lit) and unmuted
// again: the page's Mute switch on the screen, read back from the display,
// looks as a freshly drawn switch in that state each time.
TEST_F(MuteGroupsTest, TheMuteSwitchOnTheScreenFollowsTheGroupsMute)
{
    auto* page = Show(new cMuteGroupsForm(nullptr));
    cSwitchWidget* mute = page->Ui().mMuteSwitch;
    page->SetMuteGroupNumber(2);
    Settle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolderWidget.get()));
    QTest::qWait(50);
    for (UBYTE muted : {1, 0, 1}) {
        SCOPED_TRACE(int(muted));
        mLevelsAndMutes->SetParameter(0x1038 + 2, {muted}, true);
        Settle();
        Tick();
        Pump();
        ASSERT_EQ(mute->GetIsOn(), muted == 1);
        // The display's pixels after the window has painted what it was asked to.
        QTest::qWait(50);
        const QPoint at = mute->mapTo(mHolderWidget.get(), QPoint(0, 0));
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(mHolderWidget->winId(), at.x(), at.y(), mute->width(), mute->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = mute->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), fresh.size());
        // The lit face is red, the unlit one grey: count the red pixels.
        const auto red = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c(image.pixel(x, y));
                    count += c.red() > c.green() + 40;
                }
            return count;
        };
        const int area = fresh.width() * fresh.height();
        EXPECT_EQ(red(fresh) > area / 3, muted == 1);
        EXPECT_NEAR(red(shown), red(fresh), area / 10);
    }
}

TEST_F(MuteGroupsTest, APAFLBusChangeBeforeAnyGroupLinksThePAFLSwitchForGroupZero)
{
    auto* page = Show(new cMuteGroupsForm(nullptr));
    std::vector<int> presses;
    QObject::connect(page->GetSurfacePAFLDriver(), &cSwitchWidgetDriver::Pressed,
                     [&](UBYTE value) { presses.push_back(value); });
    mBankSwitcherManager->SetParameter(cMuteGroupsForm::kSurfacePAFLParameter, {2}, true);
    Settle();
    ASSERT_EQ(page->GetPAFLNumber(), 2);
    EXPECT_EQ(presses, std::vector<int>{2});
    EXPECT_EQ(Press(page->Ui().mPAFLSwitch), std::vector<UWORD>{UWORD(0x1040 + 10 * 24 + 2)});
    EXPECT_TRUE(Press(page->Ui().mMuteSwitch).empty());
}

TEST_F(MuteGroupsTest, TheGridHasATabPerKindAndItsTilesFollowTheShownGroupsMembership)
{
    auto* page = Show(new cMuteGroupsForm(nullptr));
    cMuteGroupsQuickWidget* grid = page->Ui().mMuteGroupsQuickWidget;
    ASSERT_NE(grid->rootObject(), nullptr);
    EXPECT_EQ(grid->rootObject()->objectName(), "muteGroupAssignments");
    cChannelManager* channels = mHolder->GetChannelManager();
    EXPECT_EQ(grid->GetModel(0)->count(), channels->GetChannels(eInputChannelStrip).size());
    EXPECT_EQ(grid->GetModel(1)->count(), channels->GetChannels(eFXReturnChannelStrip).size());
    EXPECT_EQ(grid->GetModel(5)->count(), channels->GetChannels(eMainChannelStrip).size());
    EXPECT_EQ(grid->routingDataForMuteGroup(), grid->GetModel(0));
    grid->setTabId(2);
    EXPECT_EQ(grid->routingDataForMuteGroup(), grid->GetModel(2));
    // The view follows the tab: its grid holds a tile per channel of that tab.
    QCoreApplication::processEvents();
    QQuickItem* tiles = grid->rootObject()->findChild<QQuickItem*>("muteGroupGrid");
    ASSERT_NE(tiles, nullptr);
    int shown = 0;
    for (QQuickItem* tile : tiles->childItems())
        shown += tile->property("backend").isValid() ? 1 : 0;
    EXPECT_EQ(shown, grid->GetModel(2)->count());
    ASSERT_NE(grid->GetModel(2)->count(), grid->GetModel(0)->count());

    ExpectError("Trying to link to invalid channel");
    grid->Reconstruct();
    Settle();
    VerifyAndClearErrors();

    const QList<cChannel*> groups = channels->GetMuteGroupChannels();
    ASSERT_EQ(groups.size(), 8);
    page->SetMuteGroupNumber(2);
    Settle();
    page->SetMuteGroupNumber(4);
    Settle();
    EXPECT_EQ(grid->GetMuteGroupChannel(), groups.at(4));
    cRoutingSendData* tile = Tile(grid, 0, 3);
    ASSERT_NE(tile, nullptr);
    std::string mixerName;
    const UWORD inGroup4 = MembershipOf(groups.at(4), tile->GetChannel(), mixerName);
    cDCAMixerStandIn* mixer = mPeers->mDCAMixers.Find(mixerName);
    ASSERT_NE(mixer, nullptr) << mixerName;
    std::string other;
    const UWORD inGroup2 = MembershipOf(groups.at(2), tile->GetChannel(), other);
    ASSERT_NE(inGroup2, inGroup4);
    mixer->SetMember(inGroup2, true);
    Settle();
    EXPECT_FALSE(tile->sendOn());
    mixer->SetMember(inGroup4, true);
    Settle();
    EXPECT_TRUE(tile->sendOn());
    // A touch on the tile takes the channel out of group 4, and only group 4.
    Settle();
    Tick();
    Pump();
    mixer->ClearReceived();
    tile->setSendOn(false);
    for (int i = 0; i < 3; ++i) {
        Tick();
        Pump();
    }
    std::vector<UWORD> sent;
    for (const cQZNetMessage& message : Params(mixer))
        sent.push_back(message.mMethod);
    EXPECT_EQ(sent, std::vector<UWORD>{inGroup4});

    ExpectError("Invalid Mute Group - 9");
    grid->SetMuteGroupNumber(9);
    VerifyAndClearErrors();
    EXPECT_EQ(grid->GetMuteGroupNumber(), 4);

    // A new configuration rebuilds the tiles, once the builder is idle, linked to the shown group.
    grid->Reconstruct();
    Settle();
    EXPECT_FALSE(grid->GetReconstructWait()->IsWaiting());
    cRoutingSendData* rebuilt = Tile(grid, 0, 3);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, tile);
    mixer->SetMember(inGroup4, false);
    Settle();
    EXPECT_FALSE(rebuilt->sendOn());
    mixer->SetMember(inGroup4, true);
    Settle();
    EXPECT_TRUE(rebuilt->sendOn());
}

TEST_F(MuteGroupsTest, TheAssignmentPermissionFollowsAtOnceAndASecondInitIsRefused)
{
    auto* page = Show(new cMuteGroupsForm(nullptr));
    cMuteGroupsQuickWidget* grid = page->Ui().mMuteGroupsQuickWidget;
    EXPECT_TRUE(grid->haveMuteGroupAssignmentPermission());
    EXPECT_TRUE(grid->rootObject()->property("havePermission").toBool());
    mPermissions.Refuse(eUP_MuteGroupAssignment);
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid->haveMuteGroupAssignmentPermission());
    EXPECT_FALSE(grid->rootObject()->property("havePermission").toBool());
    // Only the mute group assignment permission counts: another one granted
    // or refused leaves the tiles as they are.
    mPermissions.Refuse(eUP_LibraryManager);
    EXPECT_FALSE(grid->haveMuteGroupAssignmentPermission());
    emit mPermissions.PermissionChanged(true, eUP_LibraryManager);
    EXPECT_FALSE(grid->haveMuteGroupAssignmentPermission());
    EXPECT_FALSE(grid->rootObject()->property("havePermission").toBool());
    ExpectError("Trying to initialize cMuteGroupsQuickWidget twice");
    grid->Init();
}

TEST_F(MuteGroupsTest, TheMixRackHubShowsOneMuteGroupsPageForItsEightTabs)
{
    auto* hub = Show(new cMixrackSetupForm(nullptr));
    cSetupHubTabs* tabs = hub->GetTabs();
    ASSERT_TRUE(tabs->RequestTab("Mute Groups", "1"));
    Settle();
    auto* page = qobject_cast<cMuteGroupsForm*>(tabs->GetPage("Mute Groups"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetMuteGroupNumber(), 0);
    const int pages = tabs->GetNumberOfPages();
    tabs->RequestTab("Mute Groups", "5");
    Settle();
    EXPECT_EQ(tabs->GetPage("Mute Groups"), page);
    EXPECT_EQ(tabs->GetTab("Mute Groups", "5")->GetUserData(), page);
    EXPECT_EQ(page->GetMuteGroupNumber(), 4);
    EXPECT_EQ(tabs->GetNumberOfPages(), pages);
    EXPECT_EQ(page->Ui().mTitleLabel->GetText(), "Mute Group 5");
    EXPECT_EQ(hub->GetActiveChildForm(), page);
    // The eight tabs fit the row: the bar stays within the tab widget.
    cTabBar* bar = hub->Ui().mTabWidget->GetTabBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMaximumLength(), hub->Ui().mTabWidget->width());
    EXPECT_LE(bar->width(), hub->Ui().mTabWidget->width());
    QWidget* last = bar->GetStyledTabs().last();
    EXPECT_LE(last->mapTo(hub, QPoint(last->width(), 0)).x(),
              hub->Ui().mTabWidget->mapTo(hub, QPoint(hub->Ui().mTabWidget->width(), 0)).x());
}

} // namespace
