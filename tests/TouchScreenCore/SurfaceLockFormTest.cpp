// The lock screen: its button only where the surface may be unlocked, the
// unlock without a password, and with one only by a login on this screen of
// the user who locked or the administrator.
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/LoginForm.h"
#include "KRX/TouchScreen/Forms/SurfaceLockForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "UnconnectedTestSupport.h"

#include <memory>

namespace {

// Puts the lock form over a connected surface and reads the surface's lock flag to tell whether an
// unlock took place. Locked logs a user in, builds the form inside a holder, locks the surface and
// announces the form. The tests then press the button by emitting Released and play the login by
// emitting the login form's signals, so no password is typed. Users 4 and 7 have passwords, while
// user 0 stands for unlocking without one.
class SurfaceLockFormTest : public cUnconnectedTest
{
protected:
    void SetUp() override
    {
        cUnconnectedTest::SetUp();
        mUsers = new cUIUserProfileManager("");
        cUserProfile none;
        // Blanks users 1 to 9, so that of these just 4 and 7 carry a name and a password, whatever
        // the manager starts with.
        for (UWORD id = 1; id < 10; ++id)
            mUsers->SetUserProfile(id, none);
        auto user = [](const char* name, const char* password) {
            cUserProfile profile;
            profile.SetName(name);
            profile.SetActive(true);
            // The profile holds the result of EncryptPassword and not the plain text, and Locked
            // later logs in with that same hash.
            profile.SetPasswordHash(cProjectUIUtility::EncryptPassword(password));
            return profile;
        };
        cUserProfile bob = user("Bob", "bob's"), carol = user("Carol", "carol's");
        mUsers->SetUserProfile(4, bob);
        mUsers->SetUserProfile(7, carol);
        mSurface = ConnectSurface();
    }
    void DestroyObjects() override
    {
        // The holder goes first because its form was given mUsers; the base cleans up last.
        mHolder.reset();
        delete mUsers;
        cUnconnectedTest::DestroyObjects();
    }
    cSurfaceLockForm* Locked(UWORD user)
    {
        // The login comes before the lock, so that this user is the current one when the form
        // takes note of who locked. EXPECT is used because ASSERT cannot return from a function
        // with a result.
        EXPECT_TRUE(mUsers->LoginUser(user, mUsers->GetUserProfile(user).GetPasswordHash(), nullptr));
        auto* form = new cSurfaceLockForm(eTouchScreenUnified, nullptr);
        form->SetUserProfileManager(mUsers);
        mHolder = std::make_unique<cFormHolder>(eTouchScreenUnified, form, QSize(1024, 768));
        mSurface->SetSurfaceLock(true);
        // No form manager shows the form here, so the call that precedes showing is made by hand.
        form->AboutToShowForm();
        return form;
    }

    cUIUserProfileManager* mUsers = nullptr;
    cSurfaceDiscoveryObjectBase* mSurface = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(SurfaceLockFormTest, TheButtonSitsOverThePictureOnlyWhereTheSurfaceMayBeUnlocked)
{
    for (eTouchScreenType type : {eTouchScreenProcessing, eTouchScreenSettings, eTouchScreenUnified,
                                  eTouchScreenExternal}) {
        cSurfaceLockForm form(type, nullptr);
        EXPECT_EQ(form.objectName(), "cSurfaceLockForm");
        EXPECT_EQ(form.GetUi()->mUnlockButton->geometry(), QRect(422, 490, 180, 30));
        EXPECT_EQ(form.GetUi()->mUnlockButton->GetLabelText(), "Unlock Surface");
        // isHidden tells whether the button itself was hidden. The form is not shown, so isVisible
        // would be false for every type.
        EXPECT_EQ(form.GetUi()->mUnlockButton->isHidden(),
                  type != eTouchScreenSettings && type != eTouchScreenUnified);
        const QPixmap picture = form.GetUi()->mBackgroundImage->GetPixmap();
        // The size must hold before the pixels are read. x = 512 is the middle of the picture and
        // of the button, as 422 + 180 / 2 = 512, and y = 420 lies above its top edge at 490.
        ASSERT_EQ(picture.size(), QSize(1024, 768));
        const QImage image = picture.toImage();
        EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(20, 22, 26));
        EXPECT_EQ(QColor(image.pixel(512, 420)), QColor(249, 237, 50)) << "the padlock above the button";
    }
}

TEST_F(SurfaceLockFormTest, WithoutAPasswordTheCurrentUserUnlocksAtOnce)
{
    cSurfaceLockForm* form = Locked(0);
    emit form->GetUi()->mUnlockButton->Released();
    EXPECT_FALSE(mSurface->GetSurfaceLock());
    // Without a password no login form is even created.
    EXPECT_EQ(form->GetLoginForm(), nullptr);
    // An external close request leaves the screen as it is.
    mSurface->SetSurfaceLock(true);
    form->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mSurface->GetSurfaceLock());
}

TEST_F(SurfaceLockFormTest, OnlyALoginHereByTheLockingUserOrTheAdministratorUnlocks)
{
    cSurfaceLockForm* form = Locked(4);
    EXPECT_EQ(form->GetLockingUser(), 4);
    emit form->GetUi()->mUnlockButton->Released();
    // A second press while the login is open must leave it open.
    emit form->GetUi()->mUnlockButton->Released();
    ASSERT_NE(form->GetLoginForm(), nullptr);
    EXPECT_TRUE(form->GetLoginForm()->IsOpen());
    // A user named over the network, or logged in elsewhere, does not unlock.
    emit mUsers->UserLogin(4);
    // User 4 is the right user, but the signal came from the profile manager and not from this
    // screen's login form, so its source decides.
    EXPECT_TRUE(mSurface->GetSurfaceLock());
    // Another user logging in here does not either.
    emit form->GetLoginForm()->LoginCompleted(7);
    EXPECT_TRUE(mSurface->GetSurfaceLock());
    // A login by the wrong user ends the wait, so the button has to be pressed again before
    // another login counts.
    EXPECT_FALSE(form->IsWaitingForLogin());
    // Cancelling leaves it locked and waiting for nothing.
    emit form->GetUi()->mUnlockButton->Released();
    emit form->GetLoginForm()->LoginCancelled();
    // Even the locking user's login is ignored after a cancel, because the form no longer waits
    // for one.
    emit form->GetLoginForm()->LoginCompleted(4);
    EXPECT_TRUE(mSurface->GetSurfaceLock());
    // The locking user's login here unlocks, once.
    emit form->GetUi()->mUnlockButton->Released();
    emit form->GetLoginForm()->LoginCompleted(4);
    EXPECT_FALSE(mSurface->GetSurfaceLock());
    mSurface->SetSurfaceLock(true);
    // The surface was locked again without a new press, so the same login has no effect the second
    // time.
    emit form->GetLoginForm()->LoginCompleted(4);
    EXPECT_TRUE(mSurface->GetSurfaceLock());
    // The administrator may always unlock.
    emit form->GetUi()->mUnlockButton->Released();
    // The administrator is accepted although user 4 locked, again after a press of the button.
    emit form->GetLoginForm()->LoginCompleted(cSurfaceLockForm::kAdminUserID);
    EXPECT_FALSE(mSurface->GetSurfaceLock());
}

} // namespace
