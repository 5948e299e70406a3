// The strip assignment page on a chosen surface: its bank tabs and strip
// names, the paged stores and their labels, a surface change reaching its
// tile, and the layer link moved with the bank shown.
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/KRXQtGUIComponents/TabWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Control/BankWidget.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Setup/Control/BankWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "../ChannelModelTestSupport.h"

namespace {

class StripAssignmentsFormTest : public cChannelModelTest
{
protected:
    // The bank switcher manager takes the surface's banks when it is made.
    void BeforeHolder() override
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(Surface());
    }
    void DestroyObjects() override
    {
        mPage.reset();
        cChannelModelTest::DestroyObjects();
        cSurfaceDiscovery::DeleteInstance();
    }
    virtual eUnitType Surface() const { return eUnitTypeKestrowSurface; }
    std::vector<int> StereoPairs() const override { return {0}; }
    cStripAssignmentsForm* Make()
    {
        mPage = std::make_unique<cStripAssignmentsForm>(nullptr);
        mPage->resize(785, 543);
        mPage->show();
        LinkAll();
        Pump();
        return mPage.get();
    }
    std::unique_ptr<cStripAssignmentsForm> mPage;
};

TEST_F(StripAssignmentsFormTest, AKestrowHasTwoBanksNamedByTheirPlace)
{
    Make();
    ASSERT_NE(mPage->GetBankWidget(eBankLeft), nullptr);
    EXPECT_EQ(mPage->GetBankWidget(eBankLeft)->objectName(), "Bank Widget 0");
    EXPECT_EQ(mPage->GetBankWidget(eBankMiddle), nullptr);
    ASSERT_NE(mPage->GetBankWidget(eBankRight), nullptr);
    EXPECT_EQ(mPage->GetBankWidget(eBankRight)->objectName(), "Bank Widget 2");
    EXPECT_EQ(mPage->GetCurrentBank(), eBankLeft);
    cLayerWidget* right2 = mPage->GetBankWidget(eBankRight)->GetLayer(2);
    ASSERT_EQ(right2->GetStripCount(), 8);
    EXPECT_EQ(right2->GetReceiver(0)->objectName(), "Channel Strip Drop Receiver 25");
    EXPECT_EQ(right2->GetReceiver(7)->objectName(), "Channel Strip Drop Receiver 32");
    EXPECT_EQ(mPage->GetBankWidget(eBankLeft)->GetLayer(0)->GetStripCount(), 12);
    // Every bank shows layer A, the others hidden.
    for (eBank bank : {eBankLeft, eBankRight}) {
        EXPECT_TRUE(mPage->GetBankWidget(bank)->GetLayer(0)->isVisibleTo(mPage->GetBankWidget(bank)));
        EXPECT_FALSE(mPage->GetBankWidget(bank)->GetLayer(3)->isVisibleTo(mPage->GetBankWidget(bank)));
    }
    // The second bank tab shows the right bank, the first the left again.
    mPage->GetUI()->mDestinationTabWidget->ChangeTab(1);
    Pump();
    EXPECT_EQ(mPage->GetCurrentBank(), eBankRight);
    mPage->GetUI()->mDestinationTabWidget->ChangeTab(0);
    Pump();
    EXPECT_EQ(mPage->GetCurrentBank(), eBankLeft);
}

TEST_F(StripAssignmentsFormTest, StoresArePagedAndLabelledByWhatTheyCover)
{
    Make();
    ASSERT_FALSE(mPage->GetInputFrames().isEmpty());
    cTabGroup* inputs = mPage->GetInputPageTabs()->GetActiveTabGroup();
    ASSERT_NE(inputs, nullptr);
    // Inputs 1 and 2 are one stereo tile: the first page covers 1 to 33.
    EXPECT_EQ(inputs->GetTab(0)->GetLabel(), "1-33");
    EXPECT_EQ(inputs->GetTab(0)->objectName(), "Input Channel Range Tab 0");
    EXPECT_EQ(mPage->GetInputFrames().first()->objectName(), "Inputs Frame 0");
    EXPECT_EQ(mPage->GetDCAFrame()->GetStrips().size(), 24);
    EXPECT_EQ(mPage->GetMonitorFrame()->GetStrips().size(), 2);
    for (cChannelStripDragSource* tile : mPage->GetFxFrame()->GetStrips())
        EXPECT_TRUE(tile->GetKey().mType == eMonoFXSendChannelStrip || tile->GetKey().mType == eStereoFXSendChannelStrip ||
                    tile->GetKey().mType == eFXReturnChannelStrip);
    for (cStripDragSourcesFrame* frame : mPage->GetMixFrames())
        for (cChannelStripDragSource* tile : frame->GetStrips())
            EXPECT_NE(tile->GetKey().mType, eMonoFXSendChannelStrip);
    // The mix pages count their tiles from 1.
    ASSERT_FALSE(mPage->GetMixFrames().isEmpty());
    cTabGroup* mixes = mPage->GetMixPageTabs()->GetActiveTabGroup();
    ASSERT_NE(mixes, nullptr);
    EXPECT_EQ(mixes->GetTab(0)->GetLabel(), QString("1-%1").arg(mPage->GetMixFrames().first()->GetStrips().size()));

    // Tiles run 16 to a row: the 24 DCAs fill a row of 16 and one of 8.
    auto* stores = mPage->findChild<cTabWidget*>("mSourceTabWidget");
    ASSERT_NE(stores, nullptr);
    stores->ChangeTab(4);
    Pump();
    const QList<cChannelStripDragSource*>& dcas = mPage->GetDCAFrame()->GetStrips();
    ASSERT_EQ(dcas.size(), 24);
    EXPECT_EQ(dcas[15]->y(), dcas[0]->y());
    EXPECT_GT(dcas[15]->x(), dcas[14]->x());
    EXPECT_GT(dcas[16]->y(), dcas[0]->y());
    EXPECT_EQ(dcas[16]->x(), dcas[0]->x());
    EXPECT_EQ(dcas[23]->y(), dcas[16]->y());
}

// The stores follow the configurations: a mixer configuration change
// rebuilds the FX store, an input configuration change the input pages,
// and either ends a block selection.
TEST_F(StripAssignmentsFormTest, ConfigurationChangesRebuildTheirStoresAndEndBlockSelect)
{
    Make();
    cChannelManager* channels = mHolder->GetChannelManager();
    cSwitchWidget* block = mPage->GetBlockSelectSwitch();
    const int fxBefore = mPage->GetFxFrame()->GetStrips().size();
    block->SetState(1);
    cQZNetMessage mixer = MixerConfigurationMessage(MakeMixerConfiguration(2, 1, 4, 2, 2, 1, eMainMixLR, 1, 2, 1));
    ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer));
    mHolder->NewMixerConfiguration(false);
    LinkAll();
    Pump();
    EXPECT_EQ(block->GetCurrentState(), 0);
    EXPECT_EQ(mPage->GetFxFrame()->GetStrips().size(),
              channels->GetVisibleFXSendChannels().size() + channels->GetVisibleFXReturnChannels().size());
    EXPECT_GT(mPage->GetFxFrame()->GetStrips().size(), fxBefore);

    // Inputs 33 and 34 paired too: the first page ends on that pair.
    block->SetState(1);
    ASSERT_TRUE(StoreStereoPairs({0, 16}));
    mHolder->NewInputConfiguration();
    LinkAll();
    Pump();
    EXPECT_EQ(block->GetCurrentState(), 0);
    cTabGroup* pages = mPage->GetInputPageTabs()->GetActiveTabGroup();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetTab(0)->GetLabel(), "1-34");
    EXPECT_EQ(pages->GetTab(1)->GetLabel(), "35-66");
}

// The Block Select switch lies over the stores' top right corner: no tile of
// any store, shown in its tab, may lie under it.
TEST_F(StripAssignmentsFormTest, NoStoresTileLiesUnderBlockSelect)
{
    Make();
    auto* blockSelect = mPage->findChild<cSwitchWidget*>("Block Select Mode Switch");
    ASSERT_NE(blockSelect, nullptr);
    const QRect switchRect(blockSelect->mapTo(mPage.get(), QPoint(0, 0)), blockSelect->size());
    QList<cStripDragSourcesFrame*> frames{mPage->GetFxFrame(), mPage->GetMonitorFrame(), mPage->GetDCAFrame()};
    frames << mPage->GetInputFrames().first() << mPage->GetMixFrames().first();
    cTabWidget* stores = mPage->findChild<cTabWidget*>("mSourceTabWidget");
    ASSERT_NE(stores, nullptr);
    for (int tab = 0; tab < 6; ++tab) {
        stores->ChangeTab(static_cast<UBYTE>(tab));
        Pump();
        for (cStripDragSourcesFrame* frame : frames) {
            if (!frame->isVisibleTo(mPage.get()))
                continue;
            ASSERT_FALSE(frame->GetStrips().isEmpty()) << frame->objectName().toStdString();
            for (cChannelStripDragSource* tile : frame->GetStrips()) {
                const QRect tileRect(tile->mapTo(mPage.get(), QPoint(0, 0)), tile->size());
                EXPECT_FALSE(tileRect.intersects(switchRect))
                    << frame->objectName().toStdString() << " / " << tile->objectName().toStdString() << " at "
                    << tileRect.x() << ", " << tileRect.y() << " under the switch at " << switchRect.x() << ", "
                    << switchRect.y();
            }
        }
    }
}

TEST_F(StripAssignmentsFormTest, ASurfaceChangeRebuildsItsTileAfterTheHop)
{
    Make();
    cChannelStripDropReceiverBase* hidden = mPage->GetBankWidget(eBankRight)->GetLayer(4)->GetReceiver(3);
    const sChannelStripKey key{eInputChannelStrip, 6};
    mHolder->GetUIBankSwitcherManager()->PerformStripAssignTasks({{eBankRight, 4, 3, key}}, nullptr);
    EXPECT_NE(hidden->GetKey(), key) << "not before the GUI thread's turn";
    Pump();
    EXPECT_EQ(hidden->GetKey(), key);
    EXPECT_EQ(hidden->GetTile()->GetGivenKey(), key);
    EXPECT_EQ(mPage->GetBankWidget(eBankRight)->GetLayer(4)->GetReceiver(2)->GetKey().mType, eNoChannelStrip);
}

TEST_F(StripAssignmentsFormTest, AStripAssignedBeforeThePageIsMadeShowsOnItsLayer)
{
    const sChannelStripKey key{eInputChannelStrip, 9};
    mHolder->GetUIBankSwitcherManager()->PerformStripAssignTasks({{eBankRight, 4, 3, key}}, nullptr);
    Pump();
    Make();
    EXPECT_EQ(mPage->GetBankWidget(eBankRight)->GetLayer(4)->GetReceiver(3)->GetKey(), key);
    EXPECT_NE(mPage->GetBankWidget(eBankRight)->GetLayer(3)->GetReceiver(3)->GetKey(), key);
    EXPECT_NE(mPage->GetBankWidget(eBankRight)->GetLayer(5)->GetReceiver(3)->GetKey(), key);
}

TEST_F(StripAssignmentsFormTest, WithSyncOnABankChangeMovesTheLayerLink)
{
    Make();
    Tap(mPage->GetUI()->mLayerDButton);
    Pump();
    EXPECT_EQ(mPage->GetBankWidget(eBankLeft)->GetSelectedLayer(), 3);
    mPage->GetSyncSwitch()->SetState(1);
    ASSERT_TRUE(mPage->GetSyncLayers());
    // The switch is the preference: it is stored with the preferences client.
    ASSERT_NE(mHolder->GetPreferencesManagerClient(), nullptr);
    EXPECT_TRUE(mHolder->GetPreferencesManagerClient()->GetSyncStripAssignsLayersWithSurface());
    const std::vector<sParameterLinkingCommand> made = gSystemBuilder->GetQueuedCommands();
    ASSERT_FALSE(made.empty());
    EXPECT_STREQ(made.back().mSourcePath, "Channel Left Bank Switcher");
    EXPECT_EQ(made.back().mSourceParameter, 0x1004);
    EXPECT_STREQ(made.back().mDestinationPath, "Strip Assigns Layer Radio");
    EXPECT_EQ(made.back().mRemove, 0);
    LinkAll();
    EXPECT_EQ(mPage->GetLayerRadio()->GetSelectedButtonIndex(), 0) << "the radio takes the surface's layer";
    Tap(mPage->GetUI()->mLayerDButton);
    Tick();
    ASSERT_EQ(mPage->GetLayerRadio()->GetSelectedButtonIndex(), 3);

    // The old link goes first; the radio waits for the builder before it moves.
    mPage->GetBankChangeWait()->SetTimedLooks(false);
    bool busy = true;
    mPage->GetBankChangeWait()->SetBusyTest([&] { return busy; });
    mPage->BankChanged(eBankRight);
    std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
    ASSERT_FALSE(queued.empty());
    EXPECT_STREQ(queued.back().mSourcePath, "Channel Left Bank Switcher");
    EXPECT_EQ(queued.back().mRemove, 1);
    EXPECT_EQ(mPage->GetLayerRadio()->GetSelectedButtonIndex(), 3) << "still waiting";
    busy = false;
    mPage->GetBankChangeWait()->Look();
    EXPECT_EQ(mPage->GetLayerRadio()->GetSelectedButtonIndex(), 0) << "bank 2 remembers layer A";
    queued = gSystemBuilder->GetQueuedCommands();
    EXPECT_STREQ(queued.back().mSourcePath, "Channel Right Bank Switcher");
    EXPECT_EQ(queued.back().mRemove, 0);
    LinkAll();

    // Off from elsewhere: the switch follows and the link goes down.
    mPage->SetSyncLayersWithSurfacePref(false);
    EXPECT_FALSE(mPage->GetSyncSwitch()->GetIsOn());
    queued = gSystemBuilder->GetQueuedCommands();
    ASSERT_FALSE(queued.empty());
    EXPECT_STREQ(queued.back().mSourcePath, "Channel Right Bank Switcher");
    EXPECT_EQ(queued.back().mRemove, 1);
    LinkAll();
}

// The page is made before the surface has said which model it is; its bank
// tabs come once the model is known and the holder has made its managers.
class StripAssignmentsFormBeforeTheSurfaceTest : public StripAssignmentsFormTest
{
protected:
    void BeforeHolder() override
    {
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        mPage = std::make_unique<cStripAssignmentsForm>(nullptr);
        mTabsBeforeReport = mPage->GetUI()->mDestinationTabWidget->GetActiveTabGroup() != nullptr;
        mBanksBeforeReport = mPage->GetBankWidget(eBankLeft) != nullptr;
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(eUnitTypeLindaroSurface);
    }
    bool mTabsBeforeReport = true;
    bool mBanksBeforeReport = true;
};

TEST_F(StripAssignmentsFormBeforeTheSurfaceTest, TheBankTabsComeWithTheSurfacesReport)
{
    EXPECT_FALSE(mTabsBeforeReport);
    EXPECT_FALSE(mBanksBeforeReport);
    mPage->resize(785, 543);
    mPage->show();
    LinkAll();
    Pump();
    cTabGroup* tabs = mPage->GetUI()->mDestinationTabWidget->GetActiveTabGroup();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetTabs().size(), 3);
    EXPECT_EQ(tabs->GetTab(2)->GetLabel(), "Bank 3");
    for (eBank bank : {eBankLeft, eBankMiddle, eBankRight})
        ASSERT_NE(mPage->GetBankWidget(bank), nullptr) << int(bank);
    EXPECT_EQ(mPage->GetBankWidget(eBankMiddle)->GetLayer(0)->GetStripCount(), 8);
    EXPECT_EQ(mPage->GetCurrentBank(), eBankLeft);
    EXPECT_TRUE(mPage->GetBankWidget(eBankLeft)->GetLayer(0)->isVisibleTo(mPage->GetBankWidget(eBankLeft)));
    EXPECT_FALSE(mPage->GetBankWidget(eBankLeft)->GetLayer(1)->isVisibleTo(mPage->GetBankWidget(eBankLeft)));

    // The page now follows the bank switcher manager made after it.
    const sChannelStripKey key{eInputChannelStrip, 4};
    mHolder->GetUIBankSwitcherManager()->PerformStripAssignTasks({{eBankMiddle, 2, 7, key}}, nullptr);
    Pump();
    EXPECT_EQ(mPage->GetBankWidget(eBankMiddle)->GetLayer(2)->GetReceiver(7)->GetKey(), key);

    // A later configuration change builds nothing twice.
    cBankWidget* left = mPage->GetBankWidget(eBankLeft);
    mHolder->NewMixerConfiguration(false);
    Pump();
    EXPECT_EQ(mPage->GetBankWidget(eBankLeft), left);
    EXPECT_EQ(mPage->GetUI()->mDestinationTabWidget->GetActiveTabGroup()->GetTabs().size(), 3);
}

} // namespace
// Only the shown bank's page is on the screen: the other banks' pages, whose
// tabs came after their group was added to the tab widget, stood at the
// page's top left corner, over the stores' tabs.
TEST_F(StripAssignmentsFormTest, OnlyTheShownBanksPageIsOnTheScreen)
{
    Make();
    mPage->show();
    Pump();
    int shown = 0;
    for (cBankWidget* bank : mPage->findChildren<cBankWidget*>()) {
        if (!bank->isVisibleTo(mPage.get()))
            continue;
        ++shown;
        EXPECT_NE(bank->mapTo(mPage.get(), QPoint(0, 0)), QPoint(0, 0)) << bank->objectName().toStdString();
    }
    EXPECT_EQ(shown, 1);
    mPage->hide();
}
