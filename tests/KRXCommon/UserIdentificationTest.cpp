/*
 * Tests how a surface decides who its current user is from ten user profiles sent by the rack's
 * manager. A probe plays that manager, a test subclass records the save and change callbacks in
 * order, and a second probe watches what is passed on. Profiles come in by direct message, through
 * links or by a plain handler call, and the saved user is considered once all ten are there. Until
 * then no permission is granted, even to a user who is already chosen.
 */
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/Surface/UserIdentification.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Replaces the storage and the notification hooks of the base class. All callbacks go into one
// list, so a test checks their order as well as their presence.
class cTestUserIdentification : public cUserIdentification
{
public:
    explicit cTestUserIdentification(UWORD saved) : cUserIdentification("Test User Identification", 14), mSaved(saved)
    {
    }
    UWORD LoadSavedUserID() override { return mSaved; }
    // Only records the call and leaves mSaved alone, so a later GetSavedUserID shows what the base
    // class keeps for itself.
    void SaveUserID(UWORD id) override { mEvents.push_back("save " + std::to_string(id)); }
    void UserIDChanged(UWORD id) override { mEvents.push_back("changed " + std::to_string(id)); }
    void UserValidityChanged(bool valid) override { mEvents.push_back(valid ? "valid" : "invalid"); }

    UWORD mSaved;
    std::vector<std::string> mEvents;
};

// Uses the profile's own packing, so the bytes sent by the tests follow the format that the
// receiver unpacks.
std::vector<UBYTE> Packed(const cUserProfile& profile)
{
    cQZNetMessage message;
    cUserProfile::PackQZNetMessage(profile, message);
    return cProbeNetObject::Bytes(message);
}

// The default hash means no password, which lets a saved user be logged in without being asked.
// Tests that want nobody logged in at the start pass another hash.
cUserProfile Active(ULONG hash = BLANK_PASSWORD_HASH)
{
    cUserProfile p;
    p.SetActive(true);
    p.SetPasswordHash(hash);
    return p;
}
} // namespace

class UserIdentificationTest : public cQZNetTest
{
protected:
    // Init is left to the tests, because some store profiles first and others send them
    // afterwards.
    void Make(UWORD saved)
    {
        mManager = std::make_unique<cProbeNetObject>("User Profile Manager", 10);
        mIdentity = std::make_unique<cTestUserIdentification>(saved);
        mWatcher = std::make_unique<cProbeNetObject>("Identity Watcher", 14);
    }
    void DestroyObjects() override
    {
        // The identity goes first, while the objects it is linked to still exist.
        mIdentity.reset();
        mManager.reset();
        mWatcher.reset();
    }
    // Publishes profile i on the rack's manager (sync value and inform).
    void Publish(int i, const cUserProfile& profile)
    {
        mManager->SetParameter(static_cast<UWORD>(PARAMETER_BASE + i), Packed(profile), true);
        Pump();
    }

    std::unique_ptr<cProbeNetObject> mManager;
    std::unique_ptr<cTestUserIdentification> mIdentity;
    std::unique_ptr<cProbeNetObject> mWatcher;
};

TEST_F(UserIdentificationTest, SavedUserWithoutPasswordLogsInWhenTheTenthProfileArrives)
{
    Make(3);
    // The rack's manager has no profiles yet, so the links' first sync finds nothing.
    AllowError("UpdateNewObject needs overloading");
    mIdentity->Init();
    // 0xFFFF stands for no user. The saved id 3 does not count yet, as no profile has arrived to
    // confirm it.
    EXPECT_EQ(mIdentity->GetCurrentUserID(), 0xFFFF);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(mIdentity->IsInquiryComplete());
        // The ten profile methods have consecutive ids, so the method for profile i is the first
        // one plus i. Only profile 3 is active here.
        mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), static_cast<UWORD>(cUserIdentification::M_USER_PROFILE_0 + i),
                       Packed(i == 3 ? Active() : cUserProfile()));
        Pump();
    }
    EXPECT_TRUE(mIdentity->IsInquiryComplete());
    EXPECT_EQ(mIdentity->GetCurrentUserID(), 3);
    EXPECT_EQ(mIdentity->GetPreviousUserID(), 0xFFFF);
    // The first change is reported even though the saved id equals the previous one.
    EXPECT_EQ(mIdentity->mEvents, (std::vector<std::string>{"save 3", "changed 3", "valid"}));
    EXPECT_TRUE(mIdentity->GetCurrentUserPermission(eUP_SceneRecall));
}

TEST_F(UserIdentificationTest, ProfilesArriveThroughTheLinksWithTheirCurrentValues)
{
    Make(0);
    for (int i = 0; i < 10; ++i)
        mManager->SetParameter(static_cast<UWORD>(PARAMETER_BASE + i), Packed(Active(cEncryption::EncryptPassword("pw              "))), false);
    mIdentity->Init();
    // The profiles were stored without informing anyone, so they can only arrive as the current
    // values fetched when the links are made.
    LinkAll();
    EXPECT_TRUE(mIdentity->IsInquiryComplete());
    // A password protects the saved user: nobody is logged in.
    EXPECT_EQ(mIdentity->GetCurrentUserID(), 0xFFFF);
    EXPECT_TRUE(mIdentity->mEvents.empty());
    EXPECT_FALSE(mIdentity->GetCurrentUserPermission(eUP_SceneRecall));
}

TEST_F(UserIdentificationTest, NoRightIsGrantedBeforeEveryProfileHasArrived)
{
    Make(0);
    AllowError("UpdateNewObject needs overloading");
    mIdentity->Init();
    cUserProfile user = Active(0x1234);
    user.SetPermission(false, eUP_SceneStore);
    mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), static_cast<UWORD>(cUserIdentification::M_USER_PROFILE_0 + 2),
                   Packed(user));
    Pump();
    // Choosing a user needs only that user's own profile, which is here and active. The password
    // hash does not stop it, since this call does not ask for a password.
    mIdentity->UpdateCurrentUserID(2);
    ASSERT_EQ(mIdentity->GetCurrentUserID(), 2);
    ASSERT_FALSE(mIdentity->IsInquiryComplete());
    // The profile allows scene recall, so false here comes only from the missing profiles.
    EXPECT_FALSE(mIdentity->GetCurrentUserPermission(eUP_SceneRecall));
    EXPECT_FALSE(mIdentity->GetCurrentUserPermission(eUP_SceneStore));

    for (int i = 0; i < 10; ++i) {
        // Profile 2 is skipped because a fresh one would replace its withheld scene store
        // permission.
        if (i != 2)
            mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(),
                           static_cast<UWORD>(cUserIdentification::M_USER_PROFILE_0 + i), Packed(Active(0x1234)));
    }
    Pump();
    ASSERT_TRUE(mIdentity->IsInquiryComplete());
    // From here the user's own profile decides: recall is allowed and store is not.
    EXPECT_TRUE(mIdentity->GetCurrentUserPermission(eUP_SceneRecall));
    EXPECT_FALSE(mIdentity->GetCurrentUserPermission(eUP_SceneStore));
}

TEST_F(UserIdentificationTest, ChangesOfUser)
{
    Make(0);
    // The profiles go straight to the handler, without Init, links or Pump. The message made
    // inside the call lives until the whole statement ends, so the reference stays valid while the
    // handler runs.
    for (int i = 0; i < 10; ++i)
        mIdentity->NewUserProfileMessage(*std::make_unique<cQZNetMessage>([&] {
            cQZNetMessage m;
            cUserProfile::PackQZNetMessage(i == 5 ? cUserProfile() : Active(0x1234), m);
            return m;
        }()), static_cast<UWORD>(i));
    EXPECT_TRUE(mIdentity->IsInquiryComplete());
    EXPECT_EQ(mIdentity->GetCurrentUserID(), 0xFFFF);

    // Valid ids run from 0 to 9, so 10 is out of range. Id 5 is in range, but its profile was left
    // inactive. Neither attempt may save or change anything.
    ExpectError("User ID 10 is not valid");
    ExpectError("User ID 5 Profile is not active");
    mIdentity->UpdateCurrentUserID(10);
    mIdentity->UpdateCurrentUserID(5);
    EXPECT_TRUE(mIdentity->mEvents.empty());

    mIdentity->UpdateCurrentUserID(0);
    // Going from no user to a user also changes the validity, so "valid" follows the change.
    EXPECT_EQ(mIdentity->mEvents, (std::vector<std::string>{"save 0", "changed 0", "valid"}));
    mIdentity->mEvents.clear();
    mIdentity->UpdateCurrentUserID(0); // the same user again: nothing to report
    // The id is saved again even though the user has not changed.
    EXPECT_EQ(mIdentity->mEvents, (std::vector<std::string>{"save 0"}));
    mIdentity->mEvents.clear();
    mIdentity->UpdateCurrentUserID(2);
    // One valid user replaces another, so the validity stays as it was and is not reported.
    EXPECT_EQ(mIdentity->mEvents, (std::vector<std::string>{"save 2", "changed 2"}));
    EXPECT_EQ(mIdentity->GetPreviousUserID(), 0);
    // The subclass still holds 0 in mSaved, so this 2 is the base class's own record.
    EXPECT_EQ(mIdentity->GetSavedUserID(), 2);
}

TEST_F(UserIdentificationTest, MessagesOnTheParameters)
{
    Make(0);
    // The hash is not the blank one, so saved user 0 is not logged in and the watcher's first
    // message can show that nobody is.
    for (int i = 0; i < 10; ++i)
        Publish(i, Active(0x1));
    mIdentity->Init();
    LinkAll();
    CreateAssignmentsUtility("Test User Identification", cUserIdentification::M_CURRENT_USER_ID, "Identity Watcher",
                             0x1000, false, 0, 1);
    CreateAssignmentsUtility("Test User Identification", cUserIdentification::M_PERMISSION_BLOCKED,
                             "Identity Watcher", 0x100D, false, 0, 0);
    LinkAll();
    // The sync reply carries the current id: nobody yet.
    ASSERT_EQ(mWatcher->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(mWatcher->ReceivedWithMethod(0x1000)[0]), (std::vector<UBYTE>{0xFF, 0xFF}));

    // The id travels as two bytes, high byte first, so 0x00 0x04 is user 4.
    mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), cUserIdentification::M_CURRENT_USER_ID, {0x00, 0x04});
    Pump();
    EXPECT_EQ(mIdentity->GetCurrentUserID(), 4);
    ASSERT_EQ(mWatcher->ReceivedWithMethod(0x1000).size(), 2u); // passed on to the other subscribers

    // This method is accepted without an error and without effect, as the unchanged id below
    // shows.
    mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), cUserIdentification::M_USER_IDENTIFICATION_IGNORED, {1});
    ExpectError("Message too short");
    // One byte is too short for an id; the message is refused and user 4 stays.
    mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), cUserIdentification::M_CURRENT_USER_ID, {0x00});
    Pump();
    EXPECT_EQ(mIdentity->GetCurrentUserID(), 4);

    mIdentity->PermissionBlocked();
    Pump();
    EXPECT_EQ(mWatcher->ReceivedWithMethod(0x100D).size(), 1u);
}

TEST_F(UserIdentificationTest, ProfilesOfAnotherVersionAreRefused)
{
    Make(0);
    Publish(1, Active(0x77));
    std::vector<UBYTE> wrong = Packed(cUserProfile());
    // The first packed byte is the version, so changing it alone is enough to have the profile
    // refused.
    wrong[0] = 2;
    ExpectError("Version mismatch");
    mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), cUserIdentification::M_USER_PROFILE_0 + 1, wrong);
    Pump();
    // Not linked yet, so the publish above did not arrive; send it directly.
    mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), cUserIdentification::M_USER_PROFILE_0 + 2,
                   Packed(Active(0x77)));
    // A valid profile 2 is already held, so this refusal must leave it in place. For profile 1 the
    // refusal leaves nothing received at all.
    mManager->Send(LOCAL_CONNECTION, mIdentity->GetHandle(), cUserIdentification::M_USER_PROFILE_0 + 2, wrong);
    Pump();
    EXPECT_FALSE(mIdentity->IsProfileReceived(1));
    EXPECT_TRUE(mIdentity->IsProfileReceived(2));
    EXPECT_EQ(mIdentity->GetUserProfile(2).GetPasswordHash(), 0x77u); // kept
}
