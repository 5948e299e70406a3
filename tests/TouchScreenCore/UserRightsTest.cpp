// The logged-in user's rights as the pages enforce them: the interface's own
// user profile manager is the widgets' permission source, so a user without
// a right finds the page that right guards covered, and a right given back
// (or taken) while logged in lifts (or lays) the cover at once.
#include "ConfigPagesTestSupport.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "KRX/KRXQtGUIComponents/BlockingWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/LibraryManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/Utility/DateTimeForm.h"

#include <functional>

namespace {

class UserRightsTest : public cConfigPageTest
{
protected:
    void SetUp() override
    {
        cConfigPageTest::SetUp();
        if (IsSkipped())
            return;
        mUsers = mHolder->GetUIUserProfileManager();
        ASSERT_NE(mUsers, nullptr);
        // The holder made the source the widgets ask; this fixture put its own
        // over it, which the test takes away again.
        ASSERT_NE(mHolder->GetUIUserPermissionSource(), nullptr);
        ASSERT_EQ(mPreviousPermissions, mHolder->GetUIUserPermissionSource());
        cUserPermissionSource::Register(mHolder->GetUIUserPermissionSource());
        // "Guest" with a password and every right of the Setup and Memories tabs off.
        cUserProfile guest;
        guest.SetName("Guest");
        guest.SetActive(true);
        guest.SetPasswordHash(cProjectUIUtility::EncryptPassword("1234"));
        for (eUserPermissionGroups group : {eUPG_Setup, eUPG_Memories})
            for (eUserPermissions right : cUserPermissionGroups::GetPermissionListForGroup(group))
                guest.SetPermission(false, right);
        mUsers->SetUserProfile(kGuest, guest);
        Pump();
    }
    void DestroyConfigPages() override { mPage.reset(); }

    void SetGuestRight(eUserPermissions right, bool given)
    {
        cUserProfile guest = mUsers->GetUserProfile(kGuest);
        guest.SetPermission(given, right);
        mUsers->SetUserProfile(kGuest, guest);
        Pump();
    }
    // The page made anew, the old one gone first (its net objects' names are taken).
    void Remake(const std::function<QWidget*()>& make)
    {
        mPage.reset();
        Pump();
        mPage.reset(make());
        Pump();
    }
    cPermissionBlockingWidget* CoverOf(eUserPermissions right) const
    {
        for (cPermissionBlockingWidget* cover : mPage->findChildren<cPermissionBlockingWidget*>())
            if (cover->GetPermission() == right)
                return cover;
        return nullptr;
    }

    static constexpr UWORD kGuest = 1;
    cUIUserProfileManager* mUsers = nullptr;
    std::unique_ptr<QWidget> mPage;
};

TEST_F(UserRightsTest, AGuestWithoutARightFindsItsPageCoveredUntilTheRightIsGivenBack)
{
    struct sGuardedPage
    {
        const char* mName;
        eUserPermissions mRight;
        std::function<QWidget*()> mMake;
    };
    const sGuardedPage pages[] = {
        {"show manager", eUP_ShowManager, [] { return new cShowManagerForm(nullptr); }},
        {"library manager", eUP_LibraryManager, [] { return new cLibraryManagerForm(nullptr); }},
        {"mixer configuration", eUP_Configuration, [this] { return new cMixerConfigForm(nullptr, &mServices); }},
        {"date and time", eUP_Utility, [] { return new cDateTimeForm(nullptr); }},
    };
    ASSERT_TRUE(mUsers->LoginUser(kGuest, cProjectUIUtility::EncryptPassword("1234"), nullptr));
    Pump();
    for (const sGuardedPage& page : pages) {
        SCOPED_TRACE(page.mName);
        ASSERT_FALSE(mUsers->GetCurrentUserPermission(page.mRight));
        Remake(page.mMake);
        Pump();
        cPermissionBlockingWidget* cover = CoverOf(page.mRight);
        ASSERT_NE(cover, nullptr);
        EXPECT_TRUE(cover->IsBlocking());
        // Given back while the guest is logged in: the cover lifts at once,
        // and a page made afterwards has none.
        SetGuestRight(page.mRight, true);
        EXPECT_FALSE(cover->IsBlocking());
        Remake(page.mMake);
        Pump();
        ASSERT_NE(CoverOf(page.mRight), nullptr);
        EXPECT_FALSE(CoverOf(page.mRight)->IsBlocking());
        // Taken away again: covered again, without a new login.
        SetGuestRight(page.mRight, false);
        EXPECT_TRUE(CoverOf(page.mRight)->IsBlocking());
        mPage.reset();
    }
    // The Admin holds every right: the covers lift on the change of user.
    Remake(pages[0].mMake);
    Pump();
    ASSERT_TRUE(CoverOf(eUP_ShowManager)->IsBlocking());
    ASSERT_TRUE(mUsers->LoginUser(0, BLANK_PASSWORD_HASH, nullptr));
    Pump();
    EXPECT_FALSE(CoverOf(eUP_ShowManager)->IsBlocking());
}

} // namespace
