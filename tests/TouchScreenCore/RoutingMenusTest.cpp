// The routing screen's two menus: the selected DCA's "fader to 0 dB" switch
// and the rack's global direct-output source and follow switches.
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "KRX/TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "ProcessingTestSupport.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "support/ProbeNetObject.h"

namespace {

class RoutingMenusTest : public cProcessingPageTest
{
protected:
    void DestroyPages() override
    {
        mDCAMenu.reset();
        mDirectOutMenu.reset();
        mRack.reset();
    }

    std::unique_ptr<cDCASettingsMenu> mDCAMenu;
    std::unique_ptr<cDirectOutSourceSelectMenu> mDirectOutMenu;
    std::unique_ptr<cProbeNetObject> mRack;
};

TEST_F(RoutingMenusTest, TheDCASwitchFollowsTheSelectedDCAOnly)
{
    mRack = std::make_unique<cProbeNetObject>("DCA Levels and Mutes", 4546 - 4096 + 1);
    for (UWORD parameter = 4530; parameter <= 4545; ++parameter)
        mRack->SetParameter(parameter, {0}, false);
    mRack->SetParameter(4530, {1}, false);
    mDCAMenu = std::make_unique<cDCASettingsMenu>(nullptr);
    EXPECT_EQ(mDCAMenu->GetLabel()->GetText(), "DCA Fader\nto Zero dB");
    EXPECT_EQ(QString(mDCAMenu->GetDriver()->GetAudioObject()->GetObjectName()), "DCA Settings Zero Fader");

    Select(Channel(eDCAChannelStrip, 0));
    LinkAll();
    Pump();
    EXPECT_EQ(mDCAMenu->GetSwitch()->GetCurrentState(), 1);

    // DCA 4: the first link goes, 4533 comes with its value.
    Select(Channel(eDCAChannelStrip, 3));
    LinkAll();
    Pump();
    EXPECT_EQ(mDCAMenu->GetSwitch()->GetCurrentState(), 0);
    mRack->SetParameter(4530, {1}, true);
    Pump();
    EXPECT_EQ(mDCAMenu->GetSwitch()->GetCurrentState(), 0);
    Tick(); // the switch's driver learns the state, then sends a change on a tick
    mRack->ClearReceived();
    mDCAMenu->GetSwitch()->SetState(1);
    Tick();
    EXPECT_FALSE(mRack->DataReceivedWithMethod(4533).empty());
    EXPECT_TRUE(mRack->DataReceivedWithMethod(4530).empty());

    // An input leaves the switch unlinked, showing its last value.
    Select(Channel(eInputChannelStrip, 0));
    LinkAll();
    mRack->SetParameter(4533, {0}, true);
    Pump();
    EXPECT_EQ(mDCAMenu->GetSwitch()->GetCurrentState(), 1);
}

TEST_F(RoutingMenusTest, AUserWithoutDCAOptionIsBlocked)
{
    mPermissions.Refuse(eUP_DCAOption);
    mDCAMenu = std::make_unique<cDCASettingsMenu>(nullptr);
    EXPECT_TRUE(mDCAMenu->GetPermissionBlock()->GetBlockingEnabled());
}

TEST_F(RoutingMenusTest, TheDirectOutputSourceGoesBothWaysAndBadValuesChangeNothing)
{
    mRack = std::make_unique<cProbeNetObject>("Global Direct Outputs", 3);
    mRack->SetParameter(4096, {3}, false);
    mRack->SetParameter(4097, {1}, false);
    mRack->SetParameter(4098, {0}, false);
    mDirectOutMenu = std::make_unique<cDirectOutSourceSelectMenu>(nullptr);
    LinkAll();
    Pump();
    cListSelectionWidget* list = mDirectOutMenu->GetSourceList();
    EXPECT_EQ(list->Count(), 8);
    EXPECT_EQ(list->GetSelectedItemText(), "Post Ins A Ret");
    EXPECT_EQ(mDirectOutMenu->GetFollowFaderButton()->GetCurrentState(), 1);
    EXPECT_EQ(mDirectOutMenu->GetFollowMuteButton()->GetCurrentState(), 0);

    // Choosing "Post Gate" sends 2.
    mRack->ClearReceived();
    list->SetCurrentIndex(2);
    Pump();
    EXPECT_EQ(mRack->DataReceivedWithMethod(4096), (std::vector<std::vector<UBYTE>>{{2}}));

    // The rack reporting 6 selects "Post Ins B Ret".
    mRack->SetParameter(4096, {6}, true);
    Pump();
    EXPECT_EQ(list->GetSelectedItemText(), "Post Ins B Ret");

    // A value outside the list, or no value at all, leaves the row.
    for (UBYTE outside : {8, 9, 255}) {
        mRack->SetParameter(4096, {outside}, true);
        Pump();
        EXPECT_EQ(list->CurrentIndex(), 6) << int(outside);
    }
    ExpectError("Direct Out Source Menu");
    mRack->SetParameter(4096, {}, true);
    Pump();
    EXPECT_EQ(list->CurrentIndex(), 6);
    VerifyAndClearErrors();
    // Nor is a row past the list ever sent to the rack.
    mRack->ClearReceived();
    for (int row : {-1, 8})
        mDirectOutMenu->SourcePointComboChanged(row);
    Pump();
    EXPECT_TRUE(mRack->DataReceivedWithMethod(4096).empty());

    // The follow switches are the rack's.
    Tick();
    mRack->ClearReceived();
    mDirectOutMenu->GetFollowMuteButton()->SetState(1);
    Tick();
    EXPECT_FALSE(mRack->DataReceivedWithMethod(4098).empty());
}

TEST_F(RoutingMenusTest, AUserWithoutAudioSettingsIsBlockedFromTheDirectOutputs)
{
    mPermissions.Refuse(eUP_AudioSettings);
    mDirectOutMenu = std::make_unique<cDirectOutSourceSelectMenu>(nullptr);
    EXPECT_TRUE(mDirectOutMenu->GetPermissionBlock()->GetBlockingEnabled());
}

} // namespace
