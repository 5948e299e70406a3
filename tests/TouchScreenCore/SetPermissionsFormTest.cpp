// The set permissions page: nine group tabs, rows with ticks and crosses, the
// Active switch and Enable All / Disable All on the shown group, view-only
// mode, and the working profile read back by the opener.
#include "ConfigPagesTestSupport.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/KRXQtGUIComponents/Tab.h"
#include "KRX/TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TextFitTestSupport.h"

#include <QImage>
#include <QPainter>

namespace {

// Drives a permissions page built from a chosen user profile and checks what its tabs, rows,
// switch and buttons do to the working profile. Each test builds the page through Make, lets
// pending work run with Pump, then calls the handlers or presses the row icons directly and reads
// the result back from the rows, the Active switch and GetWorkingProfile. The fixture owns the one
// page under test, while the row pointers it hands out belong to the list and are fetched again
// after a tab change.
class SetPermissionsFormTest : public cConfigPageTest
{
protected:
    // Destroys the page at this hook; left to the fixture's own member destruction, it would
    // outlive the test's TearDown.
    void DestroyConfigPages() override { mForm.reset(); }
    cSetPermissionsForm* Make(cUserProfile profile)
    {
        mForm = std::make_unique<cSetPermissionsForm>(profile, nullptr);
        Pump();
        return mForm.get();
    }
    QList<cPermissionListItem*> Rows() const
    {
        QList<cPermissionListItem*> rows;
        for (cAbstractListItem* item : mForm->GetUi()->mPermissionsSelect->GetItems())
            rows << qobject_cast<cPermissionListItem*>(item);
        return rows;
    }
    QStringList RowNames() const
    {
        QStringList names;
        // Pairs the permission's number with its text, so one comparison checks the order of the
        // rows and which permission each one stands for.
        for (cPermissionListItem* row : Rows())
            names << QString("%1 %2").arg(int(row->GetPermission())).arg(row->GetDescription());
        return names;
    }
    // Paints a row as the list would, so that its icon has a place.
    static void Paint(cPermissionListItem* row)
    {
        QImage image(290, 48, QImage::Format_ARGB32);
        QPainter painter(&image);
        QRect rect(0, 0, 290, 48);
        row->CustomPaint(painter, rect);
    }
    // Lists the permissions to clear, not those to grant. The others keep the default profile's
    // value, which the tests count on being set: Profile({4, 30}) leaves 5 on.
    static cUserProfile Profile(std::initializer_list<int> cleared)
    {
        cUserProfile profile;
        for (int p : cleared)
            profile.SetPermission(false, eUserPermissions(p));
        return profile;
    }

    std::unique_ptr<cSetPermissionsForm> mForm;
};

TEST_F(SetPermissionsFormTest, NineGroupTabsShowTheirPermissionsInTableOrder)
{
    // Permission 4 is the second row of the first tab and 30 the first row of tab 2, so a cleared
    // flag is seen both beside the selection and under it.
    Make(Profile({4, 30}));
    const QStringList labels = {"Setup", "Memories", "Routing",    "Input/Grp", "Mix",
                                "FX",    "DCA",      "MIDI Strip", "Mute Group"};
    // Has to stop the test on a mismatch, because the loop below indexes the tabs by the label
    // count.
    ASSERT_EQ(mForm->GetUi()->mTabBar->GetStyledTabs().size(), labels.size());
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ(mForm->GetUi()->mTabBar->GetStyledTabs()[i]->GetTab()->GetLabel(), labels[i]);
    EXPECT_EQ(RowNames(), QStringList({"5 Utility", "4 Configuration", "1 Control Setup", "6 Rotary Function Keys",
                                       "7 Sel keys", "8 Mix keys", "0 Audio Settings"}));
    EXPECT_EQ(mForm->GetUi()->mPermissionsSelect->GetSelectedIndex(), 0);
    EXPECT_EQ(mForm->GetSelectedPermission(), eUP_Utility);
    EXPECT_TRUE(Rows()[0]->IsActive());
    EXPECT_FALSE(Rows()[1]->IsActive());
    EXPECT_EQ(mForm->GetUi()->mDetailsTextDisplay->GetText(), "Date and Time setup\nFirmware update");
    EXPECT_EQ(QString(mForm->GetListDriver()->GetAudioObject()->GetObjectName()), "User Profile Permission Select");

    const struct {
        int tab;
        QStringList rows;
    } tabs[] = {
        {1, {"2 Show Manager", "3 Library Manager", "32 Libraries", "33 Scene Edit", "34 Scene Store",
             "35 Scene Recall"}},
        {2, {"30 Input Patchbay", "31 Output and FX Patchbay", "27 Channel Routing"}},
        {6, {"23 Name and Colour", "28 Assignments", "24 DCA Option"}},
        {8, {"39 Assignment"}},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.tab);
        mForm->TabChanged(UBYTE(tab.tab));
        Pump();
        EXPECT_EQ(mForm->GetCurrentGroup(), tab.tab);
        EXPECT_EQ(RowNames(), tab.rows);
        // Changing tab puts the selection back on the first row of the new group.
        EXPECT_EQ(mForm->GetUi()->mPermissionsSelect->GetSelectedIndex(), 0);
    }
    // The selected row's mark shows on the Active switch.
    mForm->TabChanged(2);
    Pump();
    EXPECT_EQ(mForm->GetUi()->mActiveButton->GetCurrentState(), 0);
    EXPECT_EQ(mForm->GetUi()->mActiveButton->GetLabelText(), "Disabled");
}

// The nine group tabs share the bar's width: each label, "Mute Group" on
// two lines among them, reads whole in its tab, as the page's other texts do
// (again at QT_SCALE_FACTOR=2).
TEST_F(SetPermissionsFormTest, TextFitEveryTabAndTextReadsWhole)
{
    Make(Profile({}));
    mForm->show();
    Pump();
    SettleLayouts();
    ASSERT_EQ(mForm->GetUi()->mTabBar->GetStyledTabs().size(), 9);
    EXPECT_EQ(StyledTabCutsUnder(mForm.get()), "");
    EXPECT_EQ(TextCutsUnder(mForm.get()), "");
}

TEST_F(SetPermissionsFormTest, EnableAllAndDisableAllTouchOnlyTheShownGroup)
{
    // 30, 31 and 27 make up tab 2, 3 belongs to tab 1, and 11 and 29 to no group. Enable All on
    // tab 2 should therefore leave just 3, 11 and 29 cleared.
    Make(Profile({30, 31, 27, 3, 11, 29}));
    mForm->TabChanged(2);
    Pump();
    mForm->EnableAllPressed();
    cUserProfile expected = Profile({3, 11, 29});
    // Compares every flag, so a permission changed outside the group fails the test as surely as
    // one missed inside it.
    for (int p = 0; p < eUP_NumberOfPermissions; ++p)
        EXPECT_EQ(mForm->GetWorkingProfile().HasPermission(eUserPermissions(p)),
                  expected.HasPermission(eUserPermissions(p)))
            << p;
    EXPECT_EQ(mForm->GetUi()->mActiveButton->GetCurrentState(), 1);
    // Every tab's Disable All leaves the three permissions of no group alone.
    for (int tab = 0; tab < cSetPermissionsForm::kGroups; ++tab) {
        mForm->TabChanged(UBYTE(tab));
        Pump();
        mForm->DisableAllPressed();
    }
    for (int p = 0; p < eUP_NumberOfPermissions; ++p) {
        const bool ungrouped = p == 11 || p == 29 || p == 38;
        // 11 and 29 were cleared from the start and must not be set, while 38 was set and must not
        // be cleared. For 29 the expected value is true && false, so off; for 38 it is on.
        EXPECT_EQ(mForm->GetWorkingProfile().HasPermission(eUserPermissions(p)), ungrouped && p == 38) << p;
    }
}

TEST_F(SetPermissionsFormTest, AnIconPressTogglesWithoutSelectingAndTheActiveSwitchFollows)
{
    Make(cUserProfile());
    cPermissionListItem* selected = Rows()[0];
    cPermissionListItem* other = Rows()[2];
    // Both rows are painted before any press, since a press is judged by its x position against
    // the icon's rectangle.
    Paint(selected);
    Paint(other);
    // Beside the icon the press is the list's: no toggle.
    EXPECT_FALSE(other->MousePressed(other->GetIconRect().left() - 1));
    EXPECT_TRUE(other->IsActive());
    EXPECT_TRUE(other->MousePressed(other->GetIconRect().center().x()));
    EXPECT_FALSE(other->IsActive());
    EXPECT_FALSE(mForm->GetWorkingProfile().HasPermission(other->GetPermission()));
    // The press changed the third row's flag only: the first row stays selected, so the switch
    // still shows that row's mark.
    EXPECT_EQ(mForm->GetSelectedRow(), selected);
    EXPECT_EQ(mForm->GetUi()->mActiveButton->GetCurrentState(), 1);

    // The icon's left edge already counts as a hit, whereas one pixel further left did not.
    EXPECT_TRUE(selected->MousePressed(selected->GetIconRect().left()));
    EXPECT_EQ(mForm->GetUi()->mActiveButton->GetCurrentState(), 0);
    EXPECT_FALSE(mForm->GetWorkingProfile().HasPermission(selected->GetPermission()));
    // The Active switch writes the selected row back.
    mForm->GetUi()->mActiveButton->SetState(1);
    EXPECT_TRUE(selected->IsActive());
    EXPECT_TRUE(mForm->GetWorkingProfile().HasPermission(selected->GetPermission()));
}

TEST_F(SetPermissionsFormTest, ViewOnlyShowsButChangesNothing)
{
    Make(cUserProfile());
    mForm->SetModificationsEnabled(false);
    EXPECT_TRUE(mForm->GetUi()->mApplyButton->isHidden());
    EXPECT_EQ(mForm->GetUi()->mCancelButton->GetLabelText(), "Close");
    EXPECT_FALSE(mForm->GetUi()->mActiveButton->isEnabled());
    EXPECT_FALSE(mForm->GetUi()->mEnableAllButton->isEnabled());
    EXPECT_FALSE(mForm->GetUi()->mDisableAllButton->isEnabled());
    cPermissionListItem* row = Rows()[1];
    // Without a painted icon the press would miss anyway, and its refusal would prove nothing
    // about view-only mode.
    Paint(row);
    EXPECT_FALSE(row->MousePressed(row->GetIconRect().center().x()));
    EXPECT_TRUE(row->IsActive());
    // A rebuilt list keeps the mode.
    mForm->TabChanged(3);
    Pump();
    // The new tab has new rows, which need painting before a press can reach their icons.
    Paint(Rows()[0]);
    EXPECT_FALSE(Rows()[0]->MousePressed(Rows()[0]->GetIconRect().center().x()));
    mForm->SetModificationsEnabled(true);
    EXPECT_FALSE(mForm->GetUi()->mApplyButton->isHidden());
    EXPECT_EQ(mForm->GetUi()->mCancelButton->GetLabelText(), "Cancel");
}

TEST_F(SetPermissionsFormTest, ANewProfileSignalsEachFlagThatDiffersAndTheButtonsReportToTheOpener)
{
    Make(Profile({5}));
    // Attached after the page is built, so the count covers only the change of profile.
    QSignalSpy changes(mForm.get(), &cSetPermissionsForm::PermissionStateChanged);
    mForm->SetUserProfile(Profile({6, 7}));
    // 5 goes from cleared to set, 6 and 7 from set to cleared: three differences. Flags equal in
    // both profiles send no signal.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(Rows()[0]->IsActive());
    // The fourth row is permission 6, cleared by the new profile; the first is 5, now set again,
    // and as the selected row it also turns the switch on.
    EXPECT_FALSE(Rows()[3]->IsActive());
    EXPECT_EQ(mForm->GetUi()->mActiveButton->GetCurrentState(), 1);

    QSignalSpy applied(mForm.get(), &cSetPermissionsForm::Applied);
    QSignalSpy cancelled(mForm.get(), &cSetPermissionsForm::Cancelled);
    mForm->ApplyButtonPressed();
    // With no parent form set, Apply reports nothing.
    EXPECT_EQ(applied.count(), 0);
    cFormBase* owner = Hold(new cFormBase(nullptr));
    mForm->SetParentForm(owner);
    // From here the owner is also the page's Qt parent. A QWidget deletes its children, so mForm
    // has to release the page before the owner is destroyed.
    owner->AddToLocalLayer(mForm.get(), QRect(75, 78, 650, 443), eUILayer(5), true);
    mForm->ApplyButtonPressed();
    EXPECT_EQ(applied.count(), 1);
    mForm->CancelButtonPressed();
    EXPECT_EQ(cancelled.count(), 1);
    // Apply and Cancel only send their signals; the page is still a child of its owner afterwards.
    EXPECT_EQ(mForm->parentWidget(), owner);
}

} // namespace
