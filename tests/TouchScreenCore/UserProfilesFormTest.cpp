// The user profiles page: ten rows, the Admin's edit and everyone else's view,
// the fields stored at once, the permissions page, the password machine as
// sequences of events, the Admin's fixed fields in both managers, and the
// password keyboard on the screen over a list that held the rotary.
#include "ConfigPagesTestSupport.h"
#include "ScreenFactorTestSupport.h"
#include "ScreenRotaryStandIn.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/TabBar.h"
#include "KRX/StageBox/Core/Users/UserProfileManager.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/SetPermissionsForm.h"
#include "KRX/TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/QZNetDrivers/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Common ground for the page tests: SetUp fills the holder's user manager, Make builds the page
// over it, and LogIn and SelectUser bring it to the state a test needs. The manager is shared, so
// a test can change a profile through mUsers and watch the page, or press on the page and read
// mUsers. Each helper ends in Pump, and the checks on what the page shows rely on that.
class UserProfilesFormTest : public cConfigPageTest
{
protected:
    void SetUp() override
    {
        // The base makes mHolder, or skips the test. GTEST_SKIP there only leaves the base's own
        // function, so the return below keeps a skipped test from reaching for the holder.
        cConfigPageTest::SetUp();
        if (IsSkipped())
            return;
        mUsers = mHolder->GetUIUserProfileManager();
        ASSERT_NE(mUsers, nullptr);
        // User 0, the Admin, is left as the manager made it. Names run one ahead of the ids, so id
        // 2 is "User 3" and id 9 is "User 10". Ids 1 to 3 are active and 4 to 9 inactive, and only
        // id 2 gets a password; the tests below count on all of this.
        for (UWORD id = 1; id < 10; ++id) {
            cUserProfile user;
            user.SetName(QString("User %1").arg(id + 1).toLocal8Bit().constData());
            user.SetActive(id < 4);
            if (id == 2)
                user.SetPasswordHash(Code("secret"));
            mUsers->SetUserProfile(id, user);
        }
        Pump();
    }
    // mForm does not own the page, so it has to be cleared when the pages go, or it would be left
    // dangling.
    void DestroyConfigPages() override { mForm = nullptr; }
    cUserProfilesForm* Make()
    {
        mForm = Hold(new cUserProfilesForm(nullptr));
        Pump();
        return mForm;
    }
    // The default code suits a user without a password, such as the Admin or id 1 after SetUp; id
    // 2 would need Code("secret"). A failed ASSERT here returns from this helper only, and the
    // test itself goes on.
    void LogIn(UWORD id, ULONG code = BLANK_PASSWORD_HASH)
    {
        ASSERT_TRUE(mUsers->LoginUser(id, code, nullptr));
        Pump();
    }
    void SelectUser(int id)
    {
        mForm->GetUi()->mUserProfileSelect->SetSelectedIndex(id);
        Pump();
    }
    static ULONG Code(const QString& text) { return cProjectUIUtility::EncryptPassword(text); }
    // Draws a row the way the list would, onto an image nobody looks at. The tests paint a row
    // before they ask for its toggle rectangle, so that the x they press belongs to a row drawn
    // 324 wide.
    static void Paint(cUserProfileEditListItem* row)
    {
        QImage image(324, 39, QImage::Format_ARGB32);
        QPainter painter(&image);
        QRect rect(0, 0, 324, 39);
        row->CustomPaint(painter, rect);
    }
    const Ui_cUserProfilesForm& Ui() const { return *mForm->GetUi(); }

    cUIUserProfileManager* mUsers = nullptr;
    cUserProfilesForm* mForm = nullptr;
};

TEST_F(UserProfilesFormTest, TenRowsAndAViewOnlyPageWhileTheAdminIsNotLoggedIn)
{
    Make();
    EXPECT_EQ(mForm->objectName(), "cUserProfilesForm - NULL");
    EXPECT_EQ(mForm->GetHelpTag(), "UserProfiles");
    ASSERT_EQ(Ui().mUserProfileSelect->GetItems().size(), 10);
    EXPECT_EQ(mForm->GetRow(0)->GetDescription(), "Admin");
    EXPECT_EQ(mForm->GetRow(9)->GetDescription(), "User 10");
    EXPECT_TRUE(mForm->GetRow(2)->HasPassword());
    // 500 scenes and one entry in front of them for no scene.
    EXPECT_EQ(Ui().mSceneSelect->Count(), 501);
    EXPECT_EQ(QString(mForm->GetUserListDriver()->GetAudioObject()->GetObjectName()), "User Profile User Select");
    EXPECT_EQ(QString(mForm->GetSceneListDriver()->GetAudioObject()->GetObjectName()), "User Profile Scene Select");
    EXPECT_EQ(mForm->GetSelectedUserID(), 0);
    EXPECT_EQ(Ui().mUserNameEdit->GetLabelText(), "Admin");
    EXPECT_EQ(Ui().mPasswordEdit->GetLabelText(), "Set Password");

    // Nobody, then a user other than the Admin: nothing can be changed.
    for (UWORD who : {UWORD(0xFFFF), UWORD(1)}) {
        // 0xFFFF stands for nobody here and skips the login, so the first round runs on the page
        // as built and the second with user 1 logged in.
        SCOPED_TRACE(who);
        if (who != 0xFFFF)
            LogIn(who);
        SelectUser(3);
        EXPECT_FALSE(mForm->AreModificationsEnabled());
        EXPECT_EQ(Ui().mSetPermissionsButton->GetLabelText(), "View Permissions");
        EXPECT_FALSE(Ui().mUserNameEdit->isEnabled());
        EXPECT_FALSE(Ui().mPasswordEdit->isEnabled());
        EXPECT_FALSE(Ui().mCommentEdit->isEnabled());
        EXPECT_FALSE(Ui().mActiveButton->isEnabled());
        // The scene list is not disabled like the edits: it lets mouse events pass through, so it
        // is this attribute that tells whether it can be changed.
        EXPECT_TRUE(Ui().mSceneSelect->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The one control left on, since it still leads to the permissions for viewing.
        EXPECT_TRUE(Ui().mSetPermissionsButton->isEnabled());
        // User 3 starts active, so a press that got through would turn the flag off; both the
        // refused press and the unchanged flag are checked.
        cUserProfileEditListItem* row = mForm->GetRow(3);
        Paint(row);
        EXPECT_FALSE(row->MousePressed(row->GetToggleRect().center().x()));
        EXPECT_TRUE(row->IsActive());
    }
    // User 1 is still logged in from the last round, so the permissions page must open for viewing
    // only. While it is open the help tag is empty, and closing it brings the page's own tag back.
    mForm->SetPermissionsButtonPressed();
    ASSERT_NE(mForm->GetSetPermissionsForm(), nullptr);
    EXPECT_FALSE(mForm->GetSetPermissionsForm()->AreModificationsEnabled());
    EXPECT_TRUE(mForm->GetHelpTag().isEmpty());
    mForm->GetSetPermissionsForm()->CancelButtonPressed();
    EXPECT_EQ(mForm->GetHelpTag(), "UserProfiles");
}

// The users list is as tall as its ten rows, scaled once with its fonts:
// scaled again with the page's children it ran past its panel's bottom edge
// and under the Active button at 1.4, and cut its last rows at 0.7.
TEST_F(UserProfilesFormTest, TheUsersListShowsItsTenRowsAboveTheActiveButtonAtEveryScale)
{
    // The scaling factor is shared by the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const double before = cScreenScaling::GetScalingFactor();
    for (const double factor : {0.7, 1.04, 1.4}) {
        // The factor comes before Make, so that the page is built at it from the start and not
        // rescaled afterwards.
        cScreenAtFactor::Use(factor);
        Make();
        mHolderForm->show();
        Pump();
        const std::string where = "at " + std::to_string(factor);
        const cKRXListboxWidget* list = Ui().mUserProfileSelect;
        const cStyledPanel* panel = Ui().mUserProfilePanel;
        const QWidget* active = Ui().mActiveButton;
        EXPECT_EQ(list->height(), cListboxWidget::GetListItemMargin() + 10 * list->GetItemHeight()) << where;
        // geometry() is in the parent's coordinates and rect() in the panel's own, so the two can
        // be compared only while the list and the button are direct children of the panel.
        EXPECT_TRUE(panel->rect().contains(list->geometry())) << where;
        EXPECT_TRUE(panel->rect().contains(active->geometry())) << where;
        // QRect's bottom() is the last row inside, top + height - 1. A list ending at 99 with the
        // button starting at 100 therefore passes: they may touch but not overlap.
        EXPECT_LT(list->geometry().bottom(), active->geometry().top()) << where;
        // The page goes with its holder form, so mForm is cleared right after; the next round's
        // Make builds a new one at the next factor.
        mHolderForm.reset();
        mForm = nullptr;
        Pump();
    }
    // The checks in the loop are EXPECTs, which do not leave the function, so a failed one still
    // lets the old factor be restored.
    cScreenAtFactor::Use(before);
}

TEST_F(UserProfilesFormTest, TheAdminEditsEveryoneElseAndOnlyTheirOwnPasswordAndComment)
{
    Make();
    // The Admin is both the user logged in and the row selected at first, which is the case where
    // only password and comment may be edited. Selecting user 2 below opens the rest.
    LogIn(0);
    EXPECT_TRUE(mForm->AreModificationsEnabled());
    EXPECT_EQ(Ui().mSetPermissionsButton->GetLabelText(), "Set Permissions");
    // The Admin's own row: name, active flag and permissions stay.
    EXPECT_FALSE(Ui().mUserNameEdit->isEnabled());
    EXPECT_FALSE(Ui().mActiveButton->isEnabled());
    EXPECT_FALSE(Ui().mSetPermissionsButton->isEnabled());
    EXPECT_TRUE(Ui().mPasswordEdit->isEnabled());
    EXPECT_TRUE(Ui().mCommentEdit->isEnabled());
    cUserProfileEditListItem* admin = mForm->GetRow(0);
    Paint(admin);
    EXPECT_FALSE(admin->MousePressed(admin->GetToggleRect().center().x()));

    SelectUser(2);
    EXPECT_TRUE(Ui().mUserNameEdit->isEnabled());
    EXPECT_TRUE(Ui().mActiveButton->isEnabled());
    EXPECT_FALSE(Ui().mSceneSelect->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(Ui().mPasswordEdit->GetLabelText(), "Change Password");
    EXPECT_EQ(Ui().mActiveButton->GetLabelText(), "Active");

    // The keyboard opens with the stored name in it. The test then calls KeyboardResult itself, as
    // Apply would; the form tells its keyboards apart by the pointer it is given.
    mForm->UserNameButtonPressed();
    ASSERT_TRUE(mForm->GetUserNameKeyboard()->IsOpen());
    EXPECT_EQ(mForm->GetUserNameKeyboard()->GetText(), "User 3");
    mForm->GetUserNameKeyboard()->SetText("Sixteen Letters1");
    mForm->KeyboardResult(mForm->GetUserNameKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(mForm->GetUserNameKeyboard()->IsOpen());
    // The name is in the manager as soon as KeyboardResult returns, while the row's text is
    // checked only after Pump.
    EXPECT_STREQ(mUsers->GetUserProfile(2).GetName(), "Sixteen Letters1");
    Pump();
    EXPECT_EQ(mForm->GetRow(2)->GetDescription(), "Sixteen Letters1");
    // The name keyboard takes letters, digits and spaces only, 16 of them.
    mForm->UserNameButtonPressed();
    QLineEdit* edit = mForm->GetUserNameKeyboard()->GetUI()->mTextEdit;
    EXPECT_EQ(edit->maxLength(), 16);
    mForm->KeyboardResult(mForm->GetUserNameKeyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(mForm->GetUserNameKeyboard()->IsOpen());

    // A change after the sixteenth character of a comment is stored too.
    const QString comment = QString("0123456789abcdefXYZ");
    // The two comments are 19 characters long and differ only in the last, Z against W. A
    // comparison that stopped at 16 would take them for equal and leave the first one stored.
    mForm->CommentButtonPressed();
    mForm->GetCommentKeyboard()->SetText(comment);
    mForm->KeyboardResult(mForm->GetCommentKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    mForm->CommentButtonPressed();
    mForm->GetCommentKeyboard()->SetText(QString("0123456789abcdefXYW"));
    mForm->KeyboardResult(mForm->GetCommentKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_STREQ(mUsers->GetUserProfile(2).GetDescription(), "0123456789abcdefXYW");

    struct sScene {
        int entry;
        UWORD stored;
    };
    // The entry is the scene plus one: entry 0 stores 0xFFFF for no scene, entry 1 stores scene 0
    // and entry 500 stores scene 499. Scene 0 is a real scene, so the row must show it as one.
    for (const sScene& s : {sScene{0, 0xFFFF}, sScene{1, 0}, sScene{500, 499}}) {
        SCOPED_TRACE(s.entry);
        Ui().mSceneSelect->SetCurrentIndex(s.entry);
        Pump();
        EXPECT_EQ(mUsers->GetUserProfile(2).GetSceneToRecall(), s.stored);
        EXPECT_EQ(mForm->GetRow(2)->HasUserScene(), s.stored != 0xFFFF);
    }
    // Going to another user and back makes the page load the scene from the profile again: 499
    // stored has to come back as entry 500.
    SelectUser(1);
    SelectUser(2);
    EXPECT_EQ(Ui().mSceneSelect->CurrentIndex(), 500);
}

TEST_F(UserProfilesFormTest, ActiveFollowsTheSwitchTheRowAndOtherUnits)
{
    Make();
    LogIn(0);
    SelectUser(3);
    // State 0 is inactive and 1 active. One change of the switch has to reach the stored profile,
    // the row and the switch's own label.
    Ui().mActiveButton->SetState(0);
    Pump();
    EXPECT_FALSE(mUsers->GetUserProfile(3).IsActive());
    EXPECT_FALSE(mForm->GetRow(3)->IsActive());
    EXPECT_EQ(Ui().mActiveButton->GetLabelText(), "Inactive");

    // The row's toggle flips the switch of the selected user without selecting.
    cUserProfileEditListItem* row = mForm->GetRow(3);
    Paint(row);
    // The toggle's edges: one pixel left of the rectangle is refused, while left() and, further
    // down, right() are both inside, as QRect counts its last column in.
    EXPECT_FALSE(row->MousePressed(row->GetToggleRect().left() - 1));
    EXPECT_TRUE(row->MousePressed(row->GetToggleRect().left()));
    Pump();
    EXPECT_TRUE(mUsers->GetUserProfile(3).IsActive());
    EXPECT_EQ(Ui().mActiveButton->GetCurrentState(), 1);
    EXPECT_EQ(mForm->GetSelectedUserID(), 3);
    // User 5 starts inactive, so one press turns it on. The selection must stay on user 3, as a
    // press on a toggle is not a press on the row.
    cUserProfileEditListItem* other = mForm->GetRow(5);
    Paint(other);
    EXPECT_TRUE(other->MousePressed(other->GetToggleRect().right()));
    Pump();
    EXPECT_TRUE(mUsers->GetUserProfile(5).IsActive());
    EXPECT_EQ(mForm->GetSelectedUserID(), 3);
    // Another user's toggle leaves the selected user's switch as it is.
    cUserProfileEditListItem* first = mForm->GetRow(1);
    Paint(first);
    EXPECT_TRUE(first->MousePressed(first->GetToggleRect().left()));
    Pump();
    EXPECT_FALSE(mUsers->GetUserProfile(1).IsActive());
    EXPECT_EQ(Ui().mActiveButton->GetCurrentState(), 1);

    // Another unit changes the selected user: panel and row follow.
    cUserProfile renamed = mUsers->GetUserProfile(3);
    renamed.SetName("Elsewhere");
    renamed.SetSceneToRecall(7);
    mUsers->SetUserProfile(3, renamed);
    Pump();
    EXPECT_EQ(Ui().mUserNameEdit->GetLabelText(), "Elsewhere");
    // Scene 7 sits at entry 8, as entry 0 means no scene.
    EXPECT_EQ(Ui().mSceneSelect->CurrentIndex(), 8);
    EXPECT_EQ(mForm->GetRow(3)->GetDescription(), "Elsewhere");
    EXPECT_TRUE(mForm->GetRow(3)->HasUserScene());
}

TEST_F(UserProfilesFormTest, PermissionsAreCopiedOnApplyAndKeptOnCancel)
{
    Make();
    LogIn(0);
    SelectUser(4);
    mForm->SetPermissionsButtonPressed();
    // This pointer is used again after the page is closed and reopened, which works because the
    // form keeps one permissions page and shows it again.
    cSetPermissionsForm* page = mForm->GetSetPermissionsForm();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->AreModificationsEnabled());
    EXPECT_EQ(page->GetLocation(), QRect(75, 78, 650, 443));
    page->TabChanged(2);
    Pump();
    // The page edits a working copy of the profile. Cancel leaves the stored one alone, and
    // opening again has to load the copy afresh, or the rights disabled here would still be off in
    // it.
    page->DisableAllPressed();
    page->CancelButtonPressed();
    EXPECT_TRUE(mUsers->GetUserProfile(4).HasPermission(eUP_InputPatchbay));
    mForm->SetPermissionsButtonPressed();
    EXPECT_TRUE(page->GetWorkingProfile().HasPermission(eUP_InputPatchbay));
    page->TabChanged(2);
    Pump();
    page->DisableAllPressed();
    // Apply copies the working profile to the manager. Only the open tab was disabled, so the
    // input patchbay right is gone while the utility right, on another tab, is still there.
    page->ApplyButtonPressed();
    EXPECT_FALSE(mUsers->GetUserProfile(4).HasPermission(eUP_InputPatchbay));
    EXPECT_TRUE(mUsers->GetUserProfile(4).HasPermission(eUP_Utility));
    EXPECT_EQ(mForm->GetHelpTag(), "UserProfiles");
    // A change of the logged-in user reaches the open page.
    LogIn(1);
    EXPECT_FALSE(page->AreModificationsEnabled());
}

TEST_F(UserProfilesFormTest, EachPermissionTabDescribesItsOwnRightAsTouched)
{
    // As a user sets up a restricted profile: the page on the screen, Disable
    // All on the Setup tab, then the Memories tab touched.
    Make();
    LogIn(0);
    // Tap presses the widgets themselves instead of calling the form's methods, so the window is
    // shown and made active first.
    mHolderForm->show();
    QApplication::setActiveWindow(mHolderForm.get());
    SelectUser(4);
    Tap(Ui().mSetPermissionsButton);
    Pump();
    cSetPermissionsForm* page = mForm->GetSetPermissionsForm();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetUi()->mDetailsTextDisplay->GetText(), "Date and Time setup\nFirmware update");
    Tap(page->GetUi()->mDisableAllButton);
    Pump();
    Tap(page->GetUi()->mTabBar->GetStyledTabs()[1]);
    Pump();
    // Changing the tab has to move the selected right along with it. Otherwise the details would
    // go on describing a right of the tab before, and the next Disable All would be judged against
    // the wrong group.
    ASSERT_EQ(page->GetCurrentGroup(), 1);
    EXPECT_EQ(page->GetSelectedPermission(), eUP_ShowManager);
    EXPECT_EQ(page->GetUi()->mDetailsTextDisplay->GetText(), "Show Store, Recall and management");
    Tap(page->GetUi()->mDisableAllButton);
    Pump();
    Tap(page->GetUi()->mTabBar->GetStyledTabs()[0]);
    Pump();
    // The Setup rights were all disabled earlier, yet the text is the same as at first: it
    // describes the right and does not depend on whether it is granted.
    EXPECT_EQ(page->GetUi()->mDetailsTextDisplay->GetText(), "Date and Time setup\nFirmware update");
}

// One step of a password change and what the page shows after it.
struct sPasswordStep {
    enum eDo { BUTTON, APPLY, CANCEL, POPUP_OK, POPUP_CANCEL } mDo;
    // Null for every step but APPLY, which is the only one to read it.
    const char* mText;     // typed before Apply
    // As the cases use them: 0 idle, 1 asking for the current password, 2 wrong password popup, 3
    // asking for the new one, 4 asking to confirm it, 5 mismatch popup.
    int mState;            // the machine's state after the step
    const char* mTitle;    // the open keyboard's title, null when closed
    const char* mPopup;    // the popup shown, null for none
};

struct sPasswordCase {
    const char* mWhat;
    UWORD mUser;
    const char* mStoredBefore; // null: no password
    std::vector<sPasswordStep> mSteps;
    const char* mStoredAfter;  // null: no password
};

// Each case sets a stored password, selects the user, plays its steps and checks the page after
// every one, then the stored hash. The Admin is logged in throughout. Only the Admin's own
// existing password is asked for first; other users start at the new one. For instance, "one" then
// "two" gives state 5, OK goes back to 3, and "three" twice stores it and returns to 0.
TEST_F(UserProfilesFormTest, ThePasswordMachineAsSequencesOfEvents)
{
    using S = sPasswordStep;
    const char* current = "Enter Current Password";
    const char* next = "Enter New Password";
    const char* confirm = "Confirm New Password";
    // The popup checks further down compare these pointers, not the text, so a step must name
    // wrong or differ itself; the same words typed again in the table might not match.
    const char* wrong = "Incorrect Password";
    const char* differ = "Passwords Do Not Match";
    const sPasswordCase cases[] = {
        {"Admin with a password",
         0,
         "abc",
         {{S::BUTTON, nullptr, 1, current, nullptr},
          {S::APPLY, "abc", 3, next, nullptr},
          {S::APPLY, "new1", 4, confirm, nullptr},
          {S::APPLY, "new1", 0, nullptr, nullptr}},
         "new1"},
        {"Admin, wrong current password, OK then Cancel",
         0,
         "abc",
         {{S::BUTTON, nullptr, 1, current, nullptr},
          {S::APPLY, "abd", 2, nullptr, wrong},
          {S::POPUP_OK, nullptr, 1, current, nullptr},
          {S::APPLY, "zzz", 2, nullptr, wrong},
          {S::POPUP_CANCEL, nullptr, 0, nullptr, nullptr}},
         "abc"},
        {"Admin without a password",
         0,
         nullptr,
         {{S::BUTTON, nullptr, 3, next, nullptr},
          {S::APPLY, "first", 4, confirm, nullptr},
          {S::APPLY, "first", 0, nullptr, nullptr}},
         "first"},
        {"another user goes straight to the new password",
         2,
         "secret",
         {{S::BUTTON, nullptr, 3, next, nullptr},
          {S::APPLY, "one", 4, confirm, nullptr},
          {S::APPLY, "two", 5, nullptr, differ},
          {S::POPUP_OK, nullptr, 3, next, nullptr},
          {S::APPLY, "three", 4, confirm, nullptr},
          {S::APPLY, "three", 0, nullptr, nullptr}},
         "three"},
        {"mismatch then Cancel",
         3,
         nullptr,
         {{S::BUTTON, nullptr, 3, next, nullptr},
          {S::APPLY, "one", 4, confirm, nullptr},
          {S::APPLY, "two", 5, nullptr, differ},
          {S::POPUP_CANCEL, nullptr, 0, nullptr, nullptr}},
         nullptr},
        {"Cancel while asked for the current password",
         0,
         "abc",
         {{S::BUTTON, nullptr, 1, current, nullptr}, {S::CANCEL, nullptr, 0, nullptr, nullptr}},
         "abc"},
        {"Cancel while asked for the new password",
         2,
         "secret",
         {{S::BUTTON, nullptr, 3, next, nullptr}, {S::CANCEL, nullptr, 0, nullptr, nullptr}},
         "secret"},
        {"Cancel while asked to confirm",
         2,
         "secret",
         {{S::BUTTON, nullptr, 3, next, nullptr},
          {S::APPLY, "x", 4, confirm, nullptr},
          {S::CANCEL, nullptr, 0, nullptr, nullptr}},
         "secret"},
        {"the button in the middle of a change, then afresh",
         2,
         "secret",
         {{S::BUTTON, nullptr, 3, next, nullptr},
          {S::APPLY, "x", 4, confirm, nullptr},
          {S::BUTTON, nullptr, 0, nullptr, nullptr},
          {S::BUTTON, nullptr, 3, next, nullptr},
          {S::APPLY, "y", 4, confirm, nullptr},
          {S::APPLY, "y", 0, nullptr, nullptr}},
         "y"},
        {"an empty password twice clears it",
         2,
         "secret",
         {{S::BUTTON, nullptr, 3, next, nullptr},
          {S::APPLY, "", 4, confirm, nullptr},
          {S::APPLY, "", 0, nullptr, nullptr}},
         nullptr},
    };
    // One page serves all the cases, so each has to leave the machine idle for the next.
    Make();
    LogIn(0);
    for (const sPasswordCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // The password is set afresh for each case, because earlier ones change it: user 2 ends
        // one case with "three" and begins the next with "secret".
        cUserProfile before = mUsers->GetUserProfile(c.mUser);
        before.SetPasswordHash(c.mStoredBefore ? Code(c.mStoredBefore) : BLANK_PASSWORD_HASH);
        mUsers->SetUserProfile(c.mUser, before);
        SelectUser(c.mUser);
        // A case that stopped halfway ends the test here, since every later one would start from
        // the wrong state.
        ASSERT_EQ(mForm->GetPasswordState(), 0);
        for (std::size_t i = 0; i < c.mSteps.size(); ++i) {
            const sPasswordStep& step = c.mSteps[i];
            SCOPED_TRACE(i);
            switch (step.mDo) {
            case S::BUTTON: mForm->PasswordButtonPressed(); break;
            case S::APPLY:
                // The text goes in before the result is reported, as the form reads it from the
                // keyboard while handling the result.
                mForm->GetPasswordKeyboard()->SetText(step.mText);
                mForm->KeyboardResult(mForm->GetPasswordKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
                break;
            case S::CANCEL: mForm->KeyboardResult(mForm->GetPasswordKeyboard(), MESSAGE_RESULT_NO_ACTION); break;
            case S::POPUP_OK:
            case S::POPUP_CANCEL: {
                // At most one popup is up at a time. If the wrong password one is not, the
                // mismatch one is taken, and the ASSERT catches the case where neither is showing.
                cPopupMessage* shown =
                    mForm->GetIncorrectPopup()->IsDisplaying() ? mForm->GetIncorrectPopup() : mForm->GetMismatchPopup();
                ASSERT_TRUE(shown->IsDisplaying());
                if (step.mDo == S::POPUP_OK)
                    shown->ReportPositiveAction();
                else
                    shown->ReportNoAction();
                break;
            }
            }
            Pump();
            EXPECT_EQ(mForm->GetPasswordState(), step.mState);
            cKeyboardForm* keyboard = mForm->GetPasswordKeyboard();
            // The form's own idea of the keyboard and the keyboard's state are checked apart, so
            // that they cannot drift from each other. A popup step has no title, so the keyboard
            // must be closed beneath it.
            EXPECT_EQ(mForm->IsPasswordKeyboardOpen(), step.mTitle != nullptr);
            EXPECT_EQ(keyboard->IsOpen(), step.mTitle != nullptr);
            if (step.mTitle) {
                EXPECT_EQ(keyboard->GetUI()->mTitleTextDisplay->GetText(), step.mTitle);
                // Every question starts from an empty, hidden field.
                EXPECT_EQ(keyboard->GetText(), "");
                EXPECT_EQ(keyboard->GetUI()->mTextEdit->echoMode(), QLineEdit::Password);
            }
            EXPECT_EQ(mForm->GetIncorrectPopup()->IsDisplaying(), step.mPopup == wrong);
            EXPECT_EQ(mForm->GetMismatchPopup()->IsDisplaying(), step.mPopup == differ);
        }
        // The hash is what is stored and compared; BLANK_PASSWORD_HASH means no password, and both
        // the button's label and the row's mark have to agree with it.
        const ULONG after = c.mStoredAfter ? Code(c.mStoredAfter) : BLANK_PASSWORD_HASH;
        EXPECT_EQ(mUsers->GetUserProfile(c.mUser).GetPasswordHash(), after);
        EXPECT_EQ(Ui().mPasswordEdit->GetLabelText(), c.mStoredAfter ? "Change Password" : "Set Password");
        EXPECT_EQ(mForm->GetRow(c.mUser)->HasPassword(), c.mStoredAfter != nullptr);
    }
    // No password text reached the log.
    for (const auto& record : Logger().Records())
        for (const char* text : {"abc", "abd", "new1", "secret", "three"})
            EXPECT_EQ(record.mText.find(text), std::string::npos) << record.mText;
}

TEST_F(UserProfilesFormTest, TheAdminsNameActiveFlagAndPermissionsStayInBothManagers)
{
    cUserProfile admin = mUsers->GetUserProfile(0);
    admin.SetName("Intruder");
    admin.SetActive(false);
    admin.SetPermission(false, eUP_Configuration);
    admin.SetDescription("kept");
    // Has to come before the call that reports the error. The profile is not refused as a whole:
    // name, active flag and permissions keep their old values, and the description is stored.
    ExpectError("The Admin's name, active flag and permissions cannot be changed");
    mUsers->SetUserProfile(0, admin);
    const cUserProfile stored = mUsers->GetUserProfile(0);
    EXPECT_STREQ(stored.GetName(), "Admin");
    EXPECT_TRUE(stored.IsActive());
    EXPECT_TRUE(stored.HasPermission(eUP_Configuration));
    EXPECT_STREQ(stored.GetDescription(), "kept");

    // The rack's own manager, beside the stand-in of the same name.
    AllowError("Net object name is not unique, User Profile Manager");
    cUserProfileManager rack(false);
    // This manager takes the profile first and the id second, the other way round from mUsers.
    rack.SetUserProfile(admin, 0);
    // Both managers report the same text, one error each, so the count is 2.
    EXPECT_EQ(ErrorCount("The Admin's name, active flag and permissions cannot be changed"), 2);
    EXPECT_STREQ(rack.GetUserProfile(0).GetName(), "Admin");
    EXPECT_TRUE(rack.GetUserProfile(0).IsActive());
    EXPECT_STREQ(rack.GetUserProfile(0).GetDescription(), "kept");
    // The expected errors are settled and cleared here, so that one reported for the ordinary user
    // below would stand out.
    VerifyAndClearErrors();
    // Another user's profile is taken whole, silently.
    cUserProfile user = mUsers->GetUserProfile(5);
    user.SetName("Renamed");
    mUsers->SetUserProfile(5, user);
    EXPECT_STREQ(mUsers->GetUserProfile(5).GetName(), "Renamed");
}

// The password keyboard over a users list that holds the screen's rotary, as
// the X server shows it. The keyboard is blocking: the list lets the rotary
// go and loses its glow. While the list kept it, its glow (a drop shadow)
// had Qt draw the list over the whole box around the keyboard's next
// repaint, the new title and the emptied field, while the keyboard above
// drew only those two: the gap between them showed a strip of the list.
class UserProfilesRotaryTest : public UserProfilesFormTest
{
protected:
    // The holder makes the editor's rotary manager; a probe stands in for the
    // surface's rotary object it links the attached control to.
    void SetUp() override
    {
        // Before the base SetUp, because the holder made there picks its rotary manager then.
        UseScreenRotaryManager(true);
        // A field's cursor blinking on a timer could change between the grab
        // of the screen and the fresh drawing compared with it: it stays on.
        QApplication::setCursorFlashTime(0);
        UserProfilesFormTest::SetUp();
        if (IsSkipped())
            return;
        // After the base SetUp, as LinkAll needs both the holder's objects and this one.
        mRotaryObject = ScreenRotaryObject();
        LinkAll();
    }
    void DestroyConfigPages() override
    {
        // The pages go first, while the rotary object their controls may be linked to is still
        // there.
        UserProfilesFormTest::DestroyConfigPages();
        mRotaryObject.reset();
    }
    // GoogleTest runs TearDown even if SetUp skipped the test, so these two process-wide settings
    // are put back in that case too.
    void TearDown() override
    {
        UserProfilesFormTest::TearDown();
        UseScreenRotaryManager(false);
        QApplication::setCursorFlashTime(mFlashTime);
    }
    cExternalControllerManagerBase* Rotary() const { return mHolder->GetExternalControllerManager(); }

    std::unique_ptr<cProbeNetObject> mRotaryObject;
    // Read when the fixture is constructed, before SetUp turns blinking off, so it holds the value
    // to restore.
    int mFlashTime = QApplication::cursorFlashTime();
};

TEST_F(UserProfilesRotaryTest, TheConfirmKeyboardOnTheScreenShowsNothingOfTheListBeneath)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "the screen is read back from the X server";
    Make();
    LogIn(0);
    QWidget* window = mHolderForm.get();
    window->move(0, 0);
    mHolderForm->AboutToShowForm();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
    // Handling one event can post others, such as a layout that asks for a repaint, so a single
    // pass might leave the screen half updated.
    auto settle = [] {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    settle();
    // The keyboard's panel as the screen shows it, and as the same window
    // drawn afresh shows it.
    auto panelOnScreen = [&](cKeyboardForm* keyboard) {
        const QWidget* panel = keyboard->GetUI()->mMainPanel;
        const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
        return QGuiApplication::primaryScreen()
            ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // grab() has the widgets draw themselves anew, so it shows what the screen ought to look like
    // without any leftovers.
    auto panelDrawnAfresh = [&](cKeyboardForm* keyboard) {
        const QWidget* panel = keyboard->GetUI()->mMainPanel;
        return window->grab(QRect(panel->mapTo(window, QPoint(0, 0)), panel->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };

    // The Admin's row touched: the list takes the rotary and glows.
    cKRXListboxWidget* users = Ui().mUserProfileSelect;
    SelectUser(0);
    // Asks for the rotary as a touch on the list would. The ASSERTs after it make sure that the
    // list holds it and glows; without that the comparison could pass and prove nothing.
    emit users->ConnectionRequested();
    Pump();
    settle();
    ASSERT_EQ(Rotary()->GetConnectedWidget(), users);
    ASSERT_NE(users->GetExternalControlEffect(), nullptr);
    ASSERT_TRUE(users->GetExternalControlEffect()->isEnabled());

    mForm->PasswordButtonPressed();
    Pump();
    settle();
    cKeyboardForm* keyboard = mForm->GetPasswordKeyboard();
    ASSERT_TRUE(keyboard->IsOpen());
    // The Admin has no password in this test, so the first question is already the new one.
    ASSERT_EQ(keyboard->GetUI()->mTitleTextDisplay->GetText(), "Enter New Password");
    EXPECT_EQ(Rotary()->GetConnectedWidget(), nullptr);
    // The effect object stays on the list and is only switched off, so it can still be asked here.
    EXPECT_FALSE(users->GetExternalControlEffect()->isEnabled());
    EXPECT_EQ(panelOnScreen(keyboard), panelDrawnAfresh(keyboard));
    keyboard->SetText("pw1");
    // The typed text has to be on the screen before the result is reported, so that the emptied
    // field and the new title are both real repaints.
    settle();
    mForm->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    settle();
    ASSERT_TRUE(keyboard->IsOpen());
    ASSERT_EQ(keyboard->GetUI()->mTitleTextDisplay->GetText(), "Confirm New Password");
    EXPECT_EQ(keyboard->GetText(), "");
    // The screen is read before the window is drawn afresh. This is the decisive moment: the
    // keyboard has stayed open and repainted only its title and field, so anything drawn by the
    // list would show between them.
    const QImage shown = panelOnScreen(keyboard);
    EXPECT_EQ(shown, panelDrawnAfresh(keyboard)) << "the keyboard on the screen shows part of the list beneath";
}

} // namespace
