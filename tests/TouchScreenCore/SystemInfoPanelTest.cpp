// The home screen's system information panel: its columns and texts, where
// the units' notifications go, the choice of the device in the worst state,
// the slide-out fixed by the first resize, and locking the surface as the
// current user.
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/PopupMessage.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Core/DeviceStatusWidget.h"
#include "KRX/TouchScreen/Core/SystemInfoPanel.h"
#include "KRX/TouchScreen/Core/SystemInfoPanelUi.h"
#include "KRX/TouchScreen/Forms/KeyboardForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "UnconnectedTestSupport.h"

#include <QParallelAnimationGroup>
#include <QStackedWidget>

#include <memory>

namespace {

// Each test gets a fresh panel inside a form holder, built but not shown; a test that needs real
// geometry shows the holder itself. The fixture never deletes mPanel, because the panel goes with
// its holder. The users are optional and come with UseUsers().
class SystemInfoPanelTest : public cUnconnectedTest
{
protected:
    void SetUp() override
    {
        cUnconnectedTest::SetUp();
        mPanel = new cSystemInfoPanel(nullptr);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, mPanel, QSize(780, 554));
    }
    // The holder and its panel go first, since the panel was handed the user manager and must not
    // outlive it. Deleting mUsers is harmless in tests that never called UseUsers(), as it is
    // still null there.
    void DestroyObjects() override
    {
        mHolder.reset();
        delete mUsers;
        cUnconnectedTest::DestroyObjects();
    }
    // Gives the panel two known users: Alice as number 1 with a blank password and Bob as number 4
    // with a real one. Numbers 1 to 9 are overwritten first, so no other profile there can affect
    // a test. Call it once per test, since a second call would lose the first manager.
    void UseUsers()
    {
        mUsers = new cUIUserProfileManager("");
        // The Admin (0) keeps its fixed name and rights; the others start empty.
        cUserProfile none;
        for (UWORD id = 1; id < 10; ++id)
            mUsers->SetUserProfile(id, none);
        auto user = [](const char* name, ULONG hash) {
            cUserProfile profile;
            profile.SetName(name);
            profile.SetActive(true);
            profile.SetPasswordHash(hash);
            return profile;
        };
        cUserProfile alice = user("Alice", BLANK_PASSWORD_HASH);
        cUserProfile bob = user("Bob", cProjectUIUtility::EncryptPassword("open sesame"));
        mUsers->SetUserProfile(1, alice);
        mUsers->SetUserProfile(4, bob);
        mPanel->SetUserProfileManager(mUsers);
    }
    // Raises a page's status through a notification, so the page works out GetCurrentStatus()
    // itself. The notification is of the kept kind, so the status is still there in the later
    // steps of a test.
    static void Warn(cDeviceStatusWidget* page, eDeviceStatus status)
    {
        page->AddNotification("odd", status, SCREEN_STATE_NO_CHANGE, cDeviceStatusWidget::PERSISTENCE_KEPT_WHEN_TAPPED,
                              false, "failed", "recovered");
    }

    cSystemInfoPanel* mPanel = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cUIUserProfileManager* mUsers = nullptr;
};

TEST_F(SystemInfoPanelTest, ThreeColumnsWithTheStatusTitleTheLogoAndFourLines)
{
    Ui_cSystemInfoPanel* ui = mPanel->GetUi();
    EXPECT_EQ(mPanel->objectName(), "cSystemInfoPanel");
    EXPECT_EQ(ui->mSystemStatusPanel->GetTitle(), "System Status");
    EXPECT_TRUE(ui->mSystemStatusPanel->HasSideTitle());
    EXPECT_EQ(ui->mKRXLogo->size(), QSize(254, 71));
    EXPECT_FALSE(ui->mKRXLogo->GetPixmap().isNull());
    EXPECT_EQ(ui->mFirmwareVersionLabel->GetText(), "Firmware:");
    EXPECT_EQ(ui->mCurrentUserLabel->GetText(), "Current User:");
    EXPECT_EQ(ui->mLastShowLabel->GetText(), "Last Show:");
    EXPECT_EQ(ui->mLastSceneLabel->GetText(), "Last Scene:");
    EXPECT_EQ(ui->mFirmwareVersionText->GetText(), "V1.30 - Rev. 27648");
    EXPECT_EQ(ui->mStageBoxDeviceButton->GetLabelText(), "MixRack");
    EXPECT_EQ(ui->mSurfaceDeviceButton->GetLabelText(), "Surface");
    for (QWidget* hidden : {static_cast<QWidget*>(ui->mLockButton), static_cast<QWidget*>(ui->mUsersButton),
                            static_cast<QWidget*>(ui->mPowerDownButton), static_cast<QWidget*>(ui->mLockLabel)})
        EXPECT_TRUE(hidden->isHidden());
    // Five pages make one each for the MixRack, the Surface and the three expander slots, whose
    // buttons start hidden.
    EXPECT_EQ(mPanel->GetDeviceStack()->count(), 5);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(mPanel->GetExpanderButton(slot)->isHidden());
    UseUsers();
    // Bob's stored hash was made by the same EncryptPassword() call, so the login compares like
    // with like. The step is asserted because the name checks below mean nothing without a user.
    ASSERT_TRUE(mUsers->LoginUser(4, cProjectUIUtility::EncryptPassword("open sesame"), nullptr));
    Pump();
    EXPECT_EQ(ui->mCurrentUserText->GetText(), "Bob");
    // Another user's profile edited: the line stays.
    cUserProfile renamed = mUsers->GetUserProfile(1);
    renamed.SetName("Alicia");
    mUsers->SetUserProfile(1, renamed);
    Pump();
    EXPECT_EQ(ui->mCurrentUserText->GetText(), "Bob");
}

TEST_F(SystemInfoPanelTest, NotificationsGoToTheirUnitsPage)
{
    // The pages may already hold notifications of their own, so the counts are taken first and
    // compared as differences. Three reports go in: source 4 adds one to the MixRack, source 3 one
    // to the Surface, and source 8 must add to neither, which a count of plus two would betray.
    const int rack = mPanel->GetMixRackStatus()->GetTemporaryNotifications().size();
    const int surface = mPanel->GetSurfaceStatus()->GetTemporaryNotifications().size();
    mPanel->NotificationReported(eEventLogSources(4), "from the rack", SCREEN_STATE_NO_CHANGE);
    mPanel->NotificationReported(eEventLogSources(3), "from here", SCREEN_STATE_NO_CHANGE);
    mPanel->NotificationReported(eEventLogSources(8), "from nowhere", SCREEN_STATE_NO_CHANGE);
    EXPECT_EQ(mPanel->GetMixRackStatus()->GetTemporaryNotifications().size(), rack + 1);
    EXPECT_EQ(mPanel->GetSurfaceStatus()->GetTemporaryNotifications().size(), surface + 1);
}

TEST_F(SystemInfoPanelTest, WorstDeviceIsPickedTiesKeepTheMixRackAndHiddenExpandersNever)
{
    cCorvelDeviceStatusWidget* expander = mPanel->GetExpanderStatus()[1];
    Warn(expander, DEVICE_STATUS_ERROR);
    // Asserted first, since a page that never took the error would also give no pick, and the next
    // check would pass for the wrong reason.
    ASSERT_EQ(expander->GetCurrentStatus(), DEVICE_STATUS_ERROR);
    mPanel->ShowProblemDeviceStatusPanel();
    EXPECT_EQ(mPanel->GetPressedButton(), nullptr) << "a hidden expander is never picked";
    mPanel->GetExpanderButton(1)->show();
    Warn(mPanel->GetMixRackStatus(), DEVICE_STATUS_ERROR);
    mPanel->ShowProblemDeviceStatusPanel();
    EXPECT_EQ(mPanel->GetPressedButton(), mPanel->GetUi()->mStageBoxDeviceButton);
    EXPECT_EQ(mPanel->GetSelectedPage(), mPanel->GetMixRackStatus());
    // Asked again, the pick stays.
    mPanel->ShowProblemDeviceStatusPanel();
    // HandleDeviceButtonPress() toggles, so a repeat that just pressed the same button again would
    // have closed the page.
    EXPECT_EQ(mPanel->GetPressedButton(), mPanel->GetUi()->mStageBoxDeviceButton);
    EXPECT_TRUE(mPanel->GetUi()->mStageBoxDeviceButton->GetIsOn());
    // Pressing the pressed button again deselects it; no button stays on.
    mPanel->HandleDeviceButtonPress(mPanel->GetUi()->mStageBoxDeviceButton);
    EXPECT_EQ(mPanel->GetPressedButton(), nullptr);
    EXPECT_EQ(mPanel->GetSelectedPage(), nullptr);
    EXPECT_FALSE(mPanel->GetUi()->mStageBoxDeviceButton->GetIsOn());
    // The MixRack still has its kept error, so picking the expander shows that UPDATING ranks
    // above ERROR. At equal rank the MixRack would have won again.
    Warn(expander, DEVICE_STATUS_UPDATING);
    mPanel->ShowProblemDeviceStatusPanel();
    EXPECT_EQ(mPanel->GetPressedButton(), mPanel->GetExpanderButton(1));
    EXPECT_EQ(mPanel->GetSelectedPage(), expander);

    // The expander goes while its page is picked: its button and the pick go.
    emit expander->IsPresentChanged(false);
    EXPECT_TRUE(mPanel->GetExpanderButton(1)->isHidden());
    EXPECT_EQ(mPanel->GetPressedButton(), nullptr);
    EXPECT_EQ(mPanel->GetSelectedPage(), nullptr);
}

TEST_F(SystemInfoPanelTest, FirstResizeFixesTheSlideAndPressingSlidesThePageOut)
{
    mHolder->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mPanel->IsGeometryReady());
    Ui_cSystemInfoPanel* ui = mPanel->GetUi();
    // The closed slide-out covers the last 10 pixels of the status panel. With a status panel 250
    // wide it would start at x = 240 and end exactly at the panel's right edge.
    EXPECT_EQ(mPanel->GetSlideoutX(), ui->mSystemStatusPanel->width() - 10);
    EXPECT_EQ(mPanel->GetOpenWidth(), ui->mSystemInfoPanel->width() + 16);
    EXPECT_EQ(mPanel->GetSlideout()->geometry(),
              QRect(mPanel->GetSlideoutX(), 0, 10, ui->mSystemStatusPanel->height()));
    const QRect fixed = mPanel->GetSlideout()->geometry();
    mPanel->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(mPanel->GetSlideout()->geometry(), fixed);
    emit ui->mSurfaceDeviceButton->Pressed();
    ASSERT_NE(mPanel->GetAnimationGroup(), nullptr);
    EXPECT_EQ(mPanel->GetDeviceStack()->currentWidget(), mPanel->GetSurfaceStatus());
    // Jumping to the end of the animation avoids waiting in real time and gives the final widths.
    mPanel->GetAnimationGroup()->setCurrentTime(cSystemInfoPanel::kSlideMs);
    EXPECT_EQ(mPanel->GetSlideout()->width(), mPanel->GetOpenWidth());
    EXPECT_EQ(mPanel->GetDeviceStack()->x(), 10);
}

// The window closes while the page slides out, as the editor's does when it
// ends a pass: the slide ends with the panel still whole.
TEST_F(SystemInfoPanelTest, APanelClosedMidSlideEndsTheSlideWhileStillWhole)
{
    mHolder->show();
    QCoreApplication::processEvents();
    emit mPanel->GetUi()->mSurfaceDeviceButton->Pressed();
    QParallelAnimationGroup* group = mPanel->GetAnimationGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->state(), QAbstractAnimation::Running);
    // The panel is held as a QObject so that dynamic_cast really checks at run time. During the
    // panel's own destructor the cast still succeeds; once the base destructors run, where Qt
    // deletes the children, it gives null. A group left to be deleted as a mere child would
    // therefore fail the check.
    QObject* panel = mPanel;
    bool ended = false;
    bool whole = false;
    QObject::connect(group, &QObject::destroyed, [&] {
        ended = true;
        whole = dynamic_cast<cSystemInfoPanel*>(panel) != nullptr;
    });
    mHolder.reset();
    mPanel = nullptr;
    EXPECT_TRUE(ended);
    EXPECT_TRUE(whole);
}

TEST_F(SystemInfoPanelTest, LockingAsTheCurrentUser)
{
    cSurfaceDiscoveryObjectBase* surface = ConnectSurface();
    UseUsers();
    ASSERT_TRUE(mUsers->LoginUser(1, BLANK_PASSWORD_HASH, nullptr));
    // No password: locked at once, without the keyboard.
    mPanel->ActionPopupResult(mPanel->GetLockPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(surface->GetSurfaceLock());
    EXPECT_EQ(mPanel->GetPasswordKeyboard(), nullptr);
    surface->SetSurfaceLock(false);
    ASSERT_TRUE(mUsers->LoginUser(4, cProjectUIUtility::EncryptPassword("open sesame"), nullptr));
    // Declining creates no keyboard; it is made only when a password is really needed.
    mPanel->ActionPopupResult(mPanel->GetLockPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(mPanel->GetPasswordKeyboard(), nullptr);
    mPanel->ActionPopupResult(mPanel->GetLockPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    cKeyboardForm* keyboard = mPanel->GetPasswordKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    keyboard->SetText("guess");
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    // A wrong password leaves the surface unlocked, closes and empties the keyboard and puts up a
    // popup, and answering that popup brings the same keyboard object back for another try.
    EXPECT_FALSE(surface->GetSurfaceLock());
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_TRUE(keyboard->GetText().isEmpty()) << "the typed password is not kept";
    ASSERT_NE(mPanel->GetWrongPasswordPopup(), nullptr);
    EXPECT_TRUE(mPanel->GetWrongPasswordPopup()->IsDisplaying());
    mPanel->ActionPopupResult(mPanel->GetWrongPasswordPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(keyboard->IsOpen());
    keyboard->SetText("open sesame");
    emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(surface->GetSurfaceLock());
}

} // namespace
