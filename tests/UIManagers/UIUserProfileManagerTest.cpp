// The touch screen's users: logins, what the surface and the mix rack report,
// the profiles sent back on the tick, and the permission notice.
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "support/NetObjectFixture.h"

#include <string>
#include <vector>

namespace {

// The password hash shared by the test users. Logins compare hashes, so no password text is needed
// here.
constexpr ULONG kHash = 0x12345678;

std::vector<UBYTE> Packed(const cUserProfile& profile)
{
    cQZNetMessage message(300);
    cUserProfile::PackQZNetMessage(profile, message);
    return cProbeNetObject::Bytes(message);
}

// Starts from the default profile, which grants every permission and recalls no scene, so a test
// only takes away or adds what it is about. It has to be made active, because an inactive user
// cannot log in.
cUserProfile ActiveUser(const char* name, ULONG hash = kHash)
{
    cUserProfile profile;
    profile.SetName(name);
    profile.SetActive(true);
    profile.SetPasswordHash(hash);
    return profile;
}

// The fixture is itself the login listener and writes LoginResult into the same log as the
// manager's signals. One comparison of that log therefore checks the order between the callback
// and the signals as well as their contents.
class UIUserProfileManagerTest : public cNetObjectFixture, public cUserLoginListener
{
protected:
    void SetUp() override
    {
        cNetObjectFixture::SetUp();
        // Of the surface's 14 parameters, 0x1000 is the current user, with 0xFFFF for nobody,
        // 0x1001 the last user and 0x100D the report of a blocked control.
        mSurface = Probe("Surface User Identification", 14);
        mSurface->SetParameter(0x1000, Word(0xFFFF), false);
        mSurface->SetParameter(0x1001, Word(2), false);
        mRack = Probe("User Profile Manager", 10);
        // User n has its profile at 0x1000 + n. User 0 is the admin and the other nine begin with
        // default, inactive profiles.
        for (UWORD i = 0; i < 10; ++i)
            mRack->SetParameter(UWORD(0x1000 + i), Packed(i == 0 ? cUserProfile::CreateAdminProfile() : cUserProfile()),
                                false);
        mUsers = new cUIUserProfileManager("", &mNotices);
        // The signals must be connected before linking, since the inquiry completes while the
        // links are made and its signal would otherwise be missed.
        Record();
        LinkAll();
        mSurface->ClearReceived();
        mRack->ClearReceived();
    }
    void DestroyObjects() override
    {
        // This fixture owns the manager and deletes it before the base class clears up its own
        // objects.
        delete mUsers;
        cSurfaceDiscovery::DeleteInstance();
        cNetObjectFixture::DestroyObjects();
    }
    void LoginResult(UWORD UserID, bool Success) override
    {
        mLog.push_back("LoginResult " + std::to_string(UserID) + " " + std::to_string(Success));
    }
    void Record()
    {
        // Each connection below holds its own copy of this lambda, so it stays valid after Record
        // returns.
        auto add = [this](std::string text) { mLog.push_back(std::move(text)); };
        QObject::connect(mUsers, &cUIUserProfileManager::InitialLogin, [add] { add("InitialLogin"); });
        QObject::connect(mUsers, &cUIUserProfileManager::UserLogin,
                         [add](UWORD id) { add("UserLogin " + std::to_string(id)); });
        QObject::connect(mUsers, &cUIUserProfileManager::CurrentUserChanged,
                         [add](UWORD id) { add("CurrentUserChanged " + std::to_string(id)); });
        QObject::connect(mUsers, &cUIUserProfileManager::PermissionChanged, [add](bool state, eUserPermissions p) {
            add("PermissionChanged " + std::to_string(state) + " " + std::to_string(int(p)));
        });
        QObject::connect(mUsers, &cUIUserProfileManager::UserProfileChanged,
                         [add](UWORD id) { add("UserProfileChanged " + std::to_string(id)); });
        QObject::connect(mUsers, &cUIUserProfileManager::NumberOfActiveUsersChanged,
                         [add] { add("NumberOfActiveUsersChanged"); });
        QObject::connect(mUsers, &cUIUserProfileManager::UserProfileInquiryComplete,
                         [add] { add("UserProfileInquiryComplete"); });
    }
    // Gives user 3 an active profile without Trim and EQ, as the mix rack reports it.
    void ReportUser3()
    {
        // The log is emptied at the end, so a test that starts from here sees only what its own
        // steps cause.
        cUserProfile user = ActiveUser("Sam");
        user.SetPermission(false, eUP_InputTrim);
        user.SetPermission(false, eUP_InputEQ);
        mRack->SetParameter(0x1003, Packed(user), true);
        Pump();
        mLog.clear();
    }
    std::vector<std::string> Take()
    {
        // Hands over the entries and leaves the log empty, so each call gives what happened since
        // the one before.
        std::vector<std::string> log;
        log.swap(mLog);
        return log;
    }

    cProbeNetObject* mSurface = nullptr;
    cProbeNetObject* mRack = nullptr;
    cNotificationPopupProxy mNotices;
    cUIUserProfileManager* mUsers = nullptr;
    std::vector<std::string> mLog;
};

TEST_F(UIUserProfileManagerTest, StartsWithAdminAndCompletesTheInquiryOnce)
{
    // The whole log since the signals were connected: the reports that arrive while linking
    // announce no login and no profile change, only the completed inquiry.
    EXPECT_EQ(Take(), std::vector<std::string>{"UserProfileInquiryComplete"});
    EXPECT_TRUE(mUsers->CurrentUserNeedsLogin());
    EXPECT_EQ(mUsers->GetLastUserID(), 2);
    EXPECT_EQ(mUsers->GetUserProfile(0), cUserProfile::CreateAdminProfile());
    // Nobody logged in: every permission.
    EXPECT_TRUE(mUsers->GetCurrentUserPermission(eUP_SceneRecall));
    // 0xFFFF is accepted as the ID for nobody and gives a default profile, unlike 10 further down,
    // which is an error.
    EXPECT_EQ(mUsers->GetUserProfile(0xFFFF), cUserProfile());

    // A second full set of reports completes nothing more.
    mSurface->SetParameter(0x1000, Word(0xFFFF), true);
    for (UWORD i = 0; i < 10; ++i)
        mRack->SetParameter(UWORD(0x1000 + i), Packed(cUserProfile()), true);
    Pump();
    // The changed profiles may well be announced again here, so only the inquiry's signal is ruled
    // out.
    for (const std::string& entry : Take())
        EXPECT_NE(entry, "UserProfileInquiryComplete");

    ExpectError("Unknown User ID 10");
    // An unknown ID is logged and answered with the profile of user 0.
    EXPECT_EQ(mUsers->GetUserProfile(10), mUsers->GetUserProfile(0));
}

TEST_F(UIUserProfileManagerTest, ALoginFromNobodyAnnouncesEveryPermissionAndIsSentOnTheTick)
{
    ReportUser3();
    EXPECT_TRUE(mUsers->LoginUser(3, kHash, this));
    // The listener hears the result before any signal goes out. Then all 40 permissions follow in
    // number order, with 0 for the two that user 3 lacks, 11 and 12, and 1 for the rest.
    std::vector<std::string> expected = {"LoginResult 3 1", "InitialLogin", "UserLogin 3", "CurrentUserChanged 3"};
    for (int p = 0; p < 40; ++p)
        expected.push_back("PermissionChanged " + std::to_string(p != eUP_InputTrim && p != eUP_InputEQ) + " " +
                           std::to_string(p));
    EXPECT_EQ(Take(), expected);
    EXPECT_FALSE(mUsers->GetCurrentUserPermission(eUP_InputEQ));
    // The login already counts on this side, but the surface is only told on the tick.
    EXPECT_TRUE(Params(mSurface).empty());
    Tick();
    EXPECT_EQ(mSurface->DataReceivedWithMethod(0x1000), std::vector<std::vector<UBYTE>>{Word(3)});

    // The same user again: UserLogin only, nothing sent.
    EXPECT_TRUE(mUsers->LoginUser(3, kHash, nullptr));
    EXPECT_EQ(Take(), std::vector<std::string>{"UserLogin 3"});
    // Wrong password, inactive user, unknown user: told, nothing changes.
    EXPECT_FALSE(mUsers->LoginUser(3, kHash + 1, this));
    // User 4 still has the default profile, so the blank hash matches and it is being inactive
    // that refuses the login.
    EXPECT_FALSE(mUsers->LoginUser(4, BLANK_PASSWORD_HASH, this));
    ExpectError("Unknown User ID 12");
    EXPECT_FALSE(mUsers->LoginUser(12, kHash, this));
    EXPECT_EQ(Take(), (std::vector<std::string>{"LoginResult 3 0", "LoginResult 4 0", "LoginResult 12 0"}));
    Tick();
    // Still the single message with user 3 from the first login, as the received list was not
    // cleared in between.
    EXPECT_EQ(Params(mSurface).size(), 1u);

    // Admin (every permission) next: only what user 3 lacked is announced.
    EXPECT_TRUE(mUsers->LoginUser(0, BLANK_PASSWORD_HASH, this));
    // Somebody was already logged in, so InitialLogin is missing, and only the permissions that
    // differ between the two users are announced.
    EXPECT_EQ(Take(), (std::vector<std::string>{"LoginResult 0 1", "UserLogin 0", "CurrentUserChanged 0",
                                                "PermissionChanged 1 11", "PermissionChanged 1 12"}));
}

TEST_F(UIUserProfileManagerTest, TheSurfaceReportsTheUserAndIsNotAnsweredBack)
{
    ReportUser3();
    mSurface->SetParameter(0x1000, Word(3), true);
    Pump();
    std::vector<std::string> log = Take();
    ASSERT_GE(log.size(), 3u);
    // A login reported by the surface gives UserLogin before InitialLogin, the other way round
    // from a login made here, and there is no LoginResult.
    EXPECT_EQ(log[0], "UserLogin 3");
    EXPECT_EQ(log[1], "InitialLogin");
    EXPECT_EQ(log[2], "CurrentUserChanged 3");
    // The three entries above and one for each of the 40 permissions.
    EXPECT_EQ(log.size(), 43u);

    // Logout: the no-user profile gives back what user 3 lacked.
    mSurface->SetParameter(0x1000, Word(0xFFFF), true);
    Pump();
    // A logout changes the current user to 65535, which is 0xFFFF, without a UserLogin. The change
    // of permissions is worked out against the no-user profile, which has them all.
    EXPECT_EQ(Take(), (std::vector<std::string>{"CurrentUserChanged 65535", "PermissionChanged 1 11",
                                                "PermissionChanged 1 12"}));
    EXPECT_TRUE(mUsers->CurrentUserNeedsLogin());
    // Ticks give any queued answer its chance to go out; a user ID that came from the surface must
    // not be sent back to it.
    Tick(2);
    EXPECT_TRUE(Params(mSurface).empty());

    // An ID outside 0-9 changes nothing.
    ExpectError("Unknown User ID 10");
    mSurface->SetParameter(0x1000, Word(10), true);
    ExpectError("Message too short");
    // A user ID takes two bytes, so a single one is refused as too short instead of being read as
    // user 3.
    mSurface->SetParameter(0x1000, {3}, true);
    Pump();
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(mUsers->CurrentUserNeedsLogin());
}

TEST_F(UIUserProfileManagerTest, ProfilesChangedHereAreSentOnTheTickOnlyWhenDifferent)
{
    // Throws away the entry left by the inquiry, so the next check can ask for an empty log.
    Take();
    cUserProfile same = mUsers->GetUserProfile(5);
    mUsers->SetUserProfile(5, same);
    Tick();
    EXPECT_TRUE(Params(mRack).empty());
    EXPECT_TRUE(Take().empty());

    cUserProfile described = same;
    described.SetDescription("Monitor engineer");
    mUsers->SetUserProfile(5, described);
    cUserProfile active = ActiveUser("Lee");
    mUsers->SetUserProfile(6, active);
    // Both changes are announced at once, before the tick. The new description leaves the number
    // of active users alone; user 6 goes from inactive to active and changes it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"UserProfileChanged 5", "UserProfileChanged 6",
                                                "NumberOfActiveUsersChanged"}));
    Tick();
    EXPECT_EQ(mRack->DataReceivedWithMethod(0x1005), std::vector<std::vector<UBYTE>>{Packed(described)});
    EXPECT_EQ(mRack->DataReceivedWithMethod(0x1006), std::vector<std::vector<UBYTE>>{Packed(active)});
    ExpectError("Unknown User ID 10");
    mUsers->SetUserProfile(10, active);
}

TEST_F(UIUserProfileManagerTest, ProfilesOfAnotherVersionResetAndBrokenOnesAreDropped)
{
    ReportUser3();
    // Another version: logged, and the copy becomes a default profile.
    ExpectError("Version mismatch");
    std::vector<UBYTE> other = Packed(ActiveUser("Kim"));
    // The first byte of a packed profile is its version, which is 1 for the profiles packed here.
    other[0] = 2;
    mRack->SetParameter(0x1003, other, true);
    Pump();
    EXPECT_EQ(mUsers->GetUserProfile(3), cUserProfile());
    // User 3 was active and the default profile is not, so the number of active users changes too.
    EXPECT_EQ(Take(), (std::vector<std::string>{"UserProfileChanged 3", "NumberOfActiveUsersChanged"}));
    VerifyAndClearErrors();

    // A cut message keeps what was stored.
    cUserProfile kim = ActiveUser("Kim");
    // A whole profile is stored first, so that the cut one has something to overwrite if it were
    // taken.
    mRack->SetParameter(0x1004, Packed(kim), true);
    Pump();
    std::vector<UBYTE> cut = Packed(ActiveUser("Jo"));
    cut.resize(cut.size() - 3);
    ExpectError("Message too short");
    mRack->SetParameter(0x1004, cut, true);
    Pump();
    EXPECT_EQ(mUsers->GetUserProfile(4), kim);
}

// The report carries no text: the wording and the 2500 milliseconds come from the manager, which
// passes them to the popup proxy it was given when it was made.
TEST_F(UIUserProfileManagerTest, ABlockedControlOnTheSurfaceShowsTheNotice)
{
    std::vector<std::tuple<QString, int, int>> notices;
    QObject::connect(&mNotices, &cNotificationPopupProxy::NewTimedPopup,
                     [&](const QString& text, int msec, int id) { notices.emplace_back(text, msec, id); });
    mSurface->SetParameter(0x100D, {1}, true);
    Pump();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(std::get<0>(notices[0]), "Current user does not have permission to use these controls");
    EXPECT_EQ(std::get<1>(notices[0]), 2500);
    EXPECT_EQ(std::get<2>(notices[0]), 1);
}

TEST_F(UIUserProfileManagerTest, ALoginRecallsAScene)
{
    cUserProfile withScene = ActiveUser("Ana");
    withScene.SetSceneToRecall(12);
    for (UWORD id : {UWORD(1), UWORD(2), UWORD(3)})
        mUsers->SetUserProfile(id, withScene);
    // Nobody logged in, the surface's last user was 2.
    EXPECT_TRUE(mUsers->LoginWillCauseSceneRecall(1));
    EXPECT_FALSE(mUsers->LoginWillCauseSceneRecall(2));
    EXPECT_FALSE(mUsers->LoginWillCauseSceneRecall(4));
    ASSERT_TRUE(mUsers->LoginUser(1, kHash, nullptr));
    EXPECT_FALSE(mUsers->LoginWillCauseSceneRecall(1));
    // Now user 1 is logged in and the comparison is with the current user, so user 2 would recall
    // its scene although the surface still names it as the last user.
    EXPECT_TRUE(mUsers->LoginWillCauseSceneRecall(2));
    EXPECT_TRUE(mUsers->LoginWillCauseSceneRecall(3));
    // No last user known: a login from nobody recalls nothing.
    mSurface->SetParameter(0x1001, Word(0xFFFF), true);
    mSurface->SetParameter(0x1000, Word(0xFFFF), true);
    Pump();
    // User 3 has a scene and would have recalled it a moment ago; without a last user to compare
    // with, the answer is no.
    EXPECT_FALSE(mUsers->LoginWillCauseSceneRecall(3));
}

} // namespace
