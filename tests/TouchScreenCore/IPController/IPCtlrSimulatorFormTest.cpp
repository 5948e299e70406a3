// The simulator page: the simulated models and their names, the link table,
// the manager paths, the links queued for a selection in their groups (each
// group only once the builder is idle) and the old slot's links removed
// before the new ones.
#include "KRX/KRXQtGUIComponents/IPController/Sim/IPCtlrSimWidget.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "IPCtlrPagesTestSupport.h"

#include <string>
#include <vector>

namespace {

// Follows the parameter links that tie the on-screen simulator to the screen and control managers
// of the selected slot. The form puts its link commands into the global system builder, and the
// tests read them from its queue without needing a real unit. A new selection first queues
// removals for the old slot and then links for the new one, split into groups that the idle wait
// releases one by one. Setup therefore provides the managers of both slots, Lumo 6 slot 0 and Lumo
// 8 slot 2, before a form exists.
class IPCtlrSimulatorFormTest : public cIPCtlrPagesTest
{
protected:
    void SetUp() override
    {
        cIPCtlrPagesTest::SetUp();
        AllLumoManagers(false);
        // The screen managers of the two slots the tests select.
        ScreenManagers("Surface Lumo6 - 1", 6);
        // Object names count from 1, so "Lumo8 - 3" belongs to slot 2, the index used for its
        // manager below.
        ScreenManagers("Surface Lumo8 - 3", 8);
        FillSimulatorLinks(mPeers->mManagerPeers.mSurfaceLumo6, eIPControllerLumo6);
        FillSimulatorLinks(LumoManager(false, eIPControllerLumo8, 2), eIPControllerLumo8);
        Adopt();
    }
    struct sLink {
        std::string mSource;
        UWORD mSourceParameter;
        std::string mDestination;
        UWORD mDestinationParameter;
        int mRemove;
    };
    // Takes a copy of the commands now waiting in the builder. It has to be called before the next
    // LinkAll, which works the queue off.
    static std::vector<sLink> Queued()
    {
        std::vector<sLink> links;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands())
            links.push_back({c.mSourcePath, c.mSourceParameter, c.mDestinationPath, c.mDestinationParameter, c.mRemove});
        return links;
    }
    // Compares all five fields, so a link with the right ends but the wrong remove flag does not
    // count. Position is ignored.
    static bool Has(const std::vector<sLink>& links, const std::string& source, UWORD sp, const std::string& dest,
                    UWORD dp, int remove)
    {
        for (const sLink& l : links)
            if (l.mSource == source && l.mSourceParameter == sp && l.mDestination == dest &&
                l.mDestinationParameter == dp && l.mRemove == remove)
                return true;
        return false;
    }
};

TEST_F(IPCtlrSimulatorFormTest, EachModelHasItsSimulatorLinkTableAndPaths)
{
    auto* form = Hold(new cIPCtlrSimulatorForm(false, nullptr));
    EXPECT_EQ(form->GetHelpTag(), "IPCtrlrSimulation");
    EXPECT_EQ(form->GetPrefix(), "SF Sim ");
    cIPCtlrSimWidget* lumo6 = form->GetSimulator(eIPControllerLumo6);
    ASSERT_NE(lumo6, nullptr);
    EXPECT_EQ(lumo6->GetPrefix(), "SF Sim Lumo6 ");
    // Centred in 775 by 520 with integer division: (775 - 510) / 2 gives 132 and (520 - 410) / 2
    // gives 55.
    EXPECT_EQ(lumo6->geometry(), QRect((775 - 510) / 2, (520 - 410) / 2, 510, 410));
    EXPECT_EQ(form->GetSimulator(eIPControllerLumo8)->geometry(), QRect((775 - 640) / 2, (520 - 430) / 2, 640, 430));
    EXPECT_EQ(form->GetCurrentSimulator(), lumo6);
    // isVisibleTo also answers for a form that is not on screen, where isVisible would be false
    // for both simulators.
    EXPECT_FALSE(form->GetSimulator(eIPControllerLumo8)->isVisibleTo(form));
    struct sCase {
        eIPControllerManagerType mType;
        cIPCtlrSimulatorForm::sLinkTable mTable;
    };
    // The ranges adjoin: 19 keys from 0x100B end where the LEDs start, at 0x101E, and 12 encoder
    // values from 0x111B end at 0x1127, where the encoder ranges start. For Lumo 8 it is 0x100B +
    // 23 = 0x1022 and 0x114D + 8 = 0x1155. A changed count has to move the start that follows it.
    for (const sCase& c : {sCase{eIPControllerLumo6, {19, 19, 12, 6, 0x100B, 0x101E, 0x111B, 0x1127}},
                           sCase{eIPControllerLumo8, {23, 23, 8, 8, 0x100B, 0x1022, 0x114D, 0x1155}}}) {
        const cIPCtlrSimulatorForm::sLinkTable t = cIPCtlrSimulatorForm::LinkTable(c.mType);
        EXPECT_EQ(std::vector<UWORD>({t.mKeys, t.mLEDs, t.mEncoders, t.mScreens, t.mFirstKey, t.mFirstLED,
                                      t.mFirstEncoderValue, t.mFirstEncoderRange}),
                  std::vector<UWORD>({c.mTable.mKeys, c.mTable.mLEDs, c.mTable.mEncoders, c.mTable.mScreens,
                                      c.mTable.mFirstKey, c.mTable.mFirstLED, c.mTable.mFirstEncoderValue,
                                      c.mTable.mFirstEncoderRange}));
    }
    EXPECT_EQ(form->GetLCDScreenManagerPath(eIPControllerLumo6, 0, 0), "Surface Lumo6 - 1 LCD Screen Manager 01");
    EXPECT_EQ(form->GetSoftControlManagerPath(eIPControllerLumo8, 2), "Surface Lumo8 Manager 03");
    ExpectError("Unknown Manager type");
    EXPECT_EQ(form->GetSoftControlManagerPath(eIPControllerManagerType(2), 0), "");
    cIPCtlrSimulatorForm rack(true, nullptr);
    // The two paths write the rack side differently, "Stagebox" here and "StageBox" below, and
    // each must match exactly.
    EXPECT_EQ(rack.GetLCDScreenManagerPath(eIPControllerLumo6, 0, 0), "Stagebox Lumo6 - 1 LCD Screen Manager 01");
    EXPECT_EQ(rack.GetSoftControlManagerPath(eIPControllerLumo6, 0), "StageBox Lumo6 Manager 01");
}

TEST_F(IPCtlrSimulatorFormTest, ANewSelectionRemovesTheOldLinksBeforeQueuingItsOwnEachGroupOnAnIdleBuilder)
{
    auto* form = Hold(new cIPCtlrSimulatorForm(false, nullptr));
    cBuilderIdleWait* wait = form->GetIdleWait();
    // Without timed looks the wait moves on only when the test calls Look, so the groups can be
    // counted one at a time.
    wait->SetTimedLooks(false);
    Settle();
    wait->Look();
    Settle();
    // The links of the first selection must be through, or their groups would be counted with the
    // four expected below.
    ASSERT_EQ(form->GetPendingLinkGroups(), 0);
    UIManager(false)->SelectedSlotChanged(eIPControllerLumo8, 2);
    // Runs a little past the manager's relink delay, after which the form takes up the new slot.
    Tick(cIPCtlrUIManager::kRelinkTicks + 2);
    Pump();
    QCoreApplication::processEvents();
    ASSERT_EQ(form->GetCurrentSimulator(), form->GetSimulator(eIPControllerLumo8));
    // Four groups wait, each for an idle builder: old screens, old controls, new screens, new controls.
    EXPECT_EQ(form->GetPendingLinkGroups(), 4);
    std::vector<sLink> all;
    for (int group = 0; group < 4; ++group) {
        SCOPED_TRACE(group);
        // LinkAll empties the builder so that the following Look finds it idle and releases
        // exactly one group. The queue then holds that group alone.
        LinkAll();
        wait->Look();
        EXPECT_EQ(form->GetPendingLinkGroups(), 3 - group);
        const std::vector<sLink> queued = Queued();
        if (group == 0) {
            EXPECT_TRUE(Has(queued, "Surface Lumo6 - 1 LCD Screen Manager 01", 0x1000,
                            "SF Sim Lumo6 IP Controller LCD Screen 01", 0x1000, 1));
            // Six Lumo 6 screens with 13 links each, 78 in all. The exact size shows that no other
            // group came along.
            EXPECT_EQ(queued.size(), 6u * 13u);
        }
        all.insert(all.end(), queued.begin(), queued.end());
    }
    LinkAll();
    // The old slot's key links went, the new ones came, in that order.
    auto index = [&](const std::string& s, UWORD sp, const std::string& d, UWORD dp, int remove) {
        // Gives the position over all four groups in the order they were queued, or -1 if the link
        // is missing.
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].mSource == s && all[i].mSourceParameter == sp && all[i].mDestination == d &&
                all[i].mDestinationParameter == dp && all[i].mRemove == remove)
                return int(i);
        return -1;
    };
    const int oldKey = index("SF Sim Lumo6 IP Controller Soft Switch 01", 0x1000, "Surface Lumo6 Manager 01", 0x100B, 1);
    // Key 23 is the last one: 0x100B + 22 = 0x1021. LED 23 below is 0x1022 + 22 = 0x1038. Switches
    // are the source of their link and LEDs the destination.
    const int newKey = index("SF Sim Lumo8 IP Controller Soft Switch 23", 0x1000, "Surface Lumo8 Manager 03", 0x1021, 0);
    const int newLED = index("Surface Lumo8 Manager 03", 0x1038, "SF Sim Lumo8 IP Controller Soft LED 23", 0x1000, 0);
    const int newScreen = index("Surface Lumo8 - 3 LCD Screen Manager 08", 0x100C, "SF Sim Lumo8 IP Controller LCD Screen 08",
                                0x100C, 0);
    // Needed before the order check, because a missing removal gives -1 and every found key would
    // pass as later.
    EXPECT_GE(oldKey, 0);
    EXPECT_GT(newKey, oldKey);
    EXPECT_GE(newLED, 0);
    EXPECT_GE(newScreen, 0);
    // Screens of the new slot are linked a group ahead of its controls.
    EXPECT_LT(newScreen, newKey);
}

} // namespace
