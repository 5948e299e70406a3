/*
 * Starts the profile manager on real profile files, sends it packed profiles as messages, and
 * compares what it holds in memory, what it writes to disk and what it passes to its subscribers.
 * A profile's id picks both its file and its message number, which is PARAMETER_BASE plus the id.
 * Building a manager again with Make stands for a restart: the files left by the earlier one are
 * read back. Tests that exchange messages call Make, then MakePeers, then SendProfile. Expected
 * errors are announced before the step that logs them.
 */
#include "KRX/StageBox/Core/Users/UserProfileManager.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Security/Encryption.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <string>

namespace {
// Splits at every line feed, so a file that ends with one gives an extra empty string at the end:
// 46 written lines come back as 47 entries. A file that cannot be opened gives an empty list,
// which callers must rule out before indexing.
QStringList UserProfileFileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    return lines;
}

// Truncating drops whatever a longer earlier file held. The ASSERT leaves just this helper when
// the file cannot be opened; the calling test is marked as failed but runs on.
void UserProfileWriteLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// Lines in file order: version, name, password hash, active flag, description, scene to recall,
// then forty permission lines. That makes 46 lines, and permission p stands at index 6 + p.
QStringList UserProfileDefaultLines(const QString& name, const QString& hash, const QString& active)
{
    QStringList lines = {"1", name, hash, active, "", "65535"};
    for (int i = 0; i < 40; ++i)
        lines << "1";
    return lines;
}

// Uses the profile's own packing, so the bytes that tests send and the bytes they expect to hear
// have the same layout.
std::vector<UBYTE> UserProfilePacked(const cUserProfile& profile)
{
    cQZNetMessage message;
    cUserProfile::PackQZNetMessage(profile, message);
    return cProbeNetObject::Bytes(message);
}
} // namespace

class UserProfileManagerTest : public cQZNetTest
{
protected:
    // The manager goes before the objects linked to it. Resetting an empty pointer does nothing,
    // so tests that never made the peers can end here too.
    void DestroyObjects() override
    {
        mManager.reset();
        mPeer.reset();
        mSender.reset();
    }
    void Make(bool adminReset = false)
    {
        // The old manager must be gone first. With the assignment alone, make_unique would build
        // the new one while the old one still existed, and two managers would share the object
        // name and the files.
        mManager.reset();
        mManager = std::make_unique<cUserProfileManager>(adminReset);
        Pump();
    }
    // A subscriber of every profile, and a sender that also subscribes.
    void MakePeers()
    {
        mPeer = std::make_unique<cProbeNetObject>("Profile Peer", 10);
        mSender = std::make_unique<cProbeNetObject>("Profile Sender", 10);
        // Links ten parameters, one for each profile, to the same method number on both probes.
        // The last argument of 0 asks for no value at link time, so the probes start without any
        // profile messages and a test can count exactly what a change sends.
        for (UWORD i = 0; i < 10; ++i) {
            CreateAssignmentsUtility("User Profile Manager", UWORD(PARAMETER_BASE + i), "Profile Peer",
                                     UWORD(PARAMETER_BASE + i), false, 0, 0);
            CreateAssignmentsUtility("User Profile Manager", UWORD(PARAMETER_BASE + i), "Profile Sender",
                                     UWORD(PARAMETER_BASE + i), false, 0, 0);
        }
        LinkAll();
    }
    // Needs Make and MakePeers to have run, since both pointers are used unchecked. Pump delivers
    // the message, so on return the manager has handled it and the effects can be checked.
    void SendProfile(UWORD id, const cUserProfile& profile)
    {
        mSender->Send(0, mManager->GetHandle(), UWORD(PARAMETER_BASE + id), UserProfilePacked(profile));
        Pump();
    }

    std::unique_ptr<cUserProfileManager> mManager;
    // Stays empty unless the test makes it, as does mSender.
    std::unique_ptr<cProbeNetObject> mPeer;
    std::unique_ptr<cProbeNetObject> mSender;
};

TEST_F(UserProfileManagerTest, AFirstStartWritesTenDefaultFilesLineByLine)
{
    Make();
    const QString hash = QString::number(BLANK_PASSWORD_HASH);
    // File names other than the administrator's carry the id plus one, padded to three digits: id
    // 1 gives "User 002.prof" and id 9 gives "User 010.prof". The name stored inside has no
    // padding, so the same profiles are called "User 2" and "User 10".
    EXPECT_EQ(cUserProfileManager::GetUserProfileFilePath(0), cFileLocations::UserProfilesDirectory() + "Admin.prof");
    EXPECT_EQ(cUserProfileManager::GetUserProfileFilePath(1),
              cFileLocations::UserProfilesDirectory() + "User 002.prof");
    EXPECT_EQ(cUserProfileManager::GetUserProfileFilePath(9),
              cFileLocations::UserProfilesDirectory() + "User 010.prof");
    for (UWORD id = 0; id < 10; ++id)
        EXPECT_TRUE(QFile::exists(cUserProfileManager::GetUserProfileFilePath(id))) << id;
    QStringList expected = UserProfileDefaultLines("User 2", hash, "0");
    // Stands for the empty entry after the final line feed; without it the lists would differ in
    // length.
    expected << "";
    EXPECT_EQ(UserProfileFileLines(cUserProfileManager::GetUserProfileFilePath(1)), expected);
    expected = UserProfileDefaultLines("Admin", hash, "1");
    expected << "";
    EXPECT_EQ(UserProfileFileLines(cUserProfileManager::GetUserProfileFilePath(0)), expected);
    EXPECT_STREQ(mManager->GetUserProfile(9).GetName(), "User 10");
    EXPECT_FALSE(mManager->GetUserProfile(9).IsActive());
    EXPECT_STREQ(mManager->GetUserProfile(0).GetName(), "Admin");
}

TEST_F(UserProfileManagerTest, AMessageIsStoredWrittenAndPassedOnButTheAdministratorKeepsItsFixedFields)
{
    Make();
    MakePeers();
    // Differs from a default profile in name, password, active flag, description, scene and one
    // permission, so a field lost on the way to memory, file or peer would show.
    cUserProfile user;
    user.SetName("Sam");
    user.SetPasswordHash(cEncryption::EncryptPassword("secret          "));
    user.SetActive(true);
    user.SetDescription("FOH");
    user.SetSceneToRecall(12);
    user.SetPermission(false, eUP_ShowManager);
    SendProfile(3, user);
    EXPECT_EQ(mManager->GetUserProfile(3), user);
    QStringList lines = UserProfileFileLines(cUserProfileManager::GetUserProfileFilePath(3));
    // Stops the test before the indexing below could run past a short file.
    ASSERT_GE(lines.size(), 46);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"1", "Sam", QString::number(user.GetPasswordHash()), "1", "FOH", "12"}));
    // Permission lines begin at index 6, after the six profile fields, so the enum value is added
    // to that.
    EXPECT_EQ(lines[6 + eUP_ShowManager], "0");
    // Passed on to the other subscriber, not back to the sender.
    ASSERT_EQ(mPeer->DataReceivedWithMethod(PARAMETER_BASE + 3).size(), 1u);
    EXPECT_EQ(mPeer->DataReceivedWithMethod(PARAMETER_BASE + 3)[0], UserProfilePacked(user));
    EXPECT_TRUE(mSender->DataReceivedWithMethod(PARAMETER_BASE + 3).empty());

    // As a copy of Sam's profile it brings a new password hash, scene and description along with
    // the forbidden changes. The message is therefore taken in part: the fixed fields stay, while
    // hash, scene 12 and "FOH" are stored for the administrator.
    cUserProfile intruder = user;
    intruder.SetName("Mallory");
    intruder.SetPermission(false, eUP_AudioSettings);
    intruder.SetPermission(false, eUP_Utility);
    intruder.SetActive(false);
    ExpectError("The Admin's name, active flag and permissions cannot be changed");
    SendProfile(0, intruder);
    const cUserProfile admin = mManager->GetUserProfile(0);
    EXPECT_STREQ(admin.GetName(), "Admin");
    EXPECT_TRUE(admin.IsActive());
    EXPECT_TRUE(admin.HasPermission(eUP_AudioSettings));
    EXPECT_TRUE(admin.HasPermission(eUP_Utility));
    EXPECT_EQ(admin.GetPasswordHash(), user.GetPasswordHash());
    EXPECT_EQ(admin.GetSceneToRecall(), 12);
    EXPECT_STREQ(admin.GetDescription(), "FOH");
    // What the others hear is the administrator as stored.
    cQZNetMessage heard;
    // Takes the newest message for profile 0 and unpacks it, because the bytes passed on must
    // differ from the bytes that were sent in.
    const auto bytes = mPeer->DataReceivedWithMethod(PARAMETER_BASE).back();
    heard.SetData(bytes.data(), UWORD(bytes.size()));
    EXPECT_EQ(cUserProfile::UnpackQZNetMessage(heard), admin);

    // A new start reads the changes back; no log line ever shows a password code.
    Make();
    // The hash is searched for as decimal text, the form in which the file holds it.
    for (const auto& record : Logger().Records())
        EXPECT_EQ(record.mText.find(std::to_string(user.GetPasswordHash())), std::string::npos) << record.mText;
    EXPECT_EQ(mManager->GetUserProfile(3), user);
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordHash(), user.GetPasswordHash());
}

TEST_F(UserProfileManagerTest, AnEditedAdministratorFileCannotChangeItsFixedFields)
{
    // The first start creates the files; the edit below then replaces one of them before the
    // second start.
    Make();
    // A file edited by hand: another name, inactive, every permission refused.
    QStringList lines = {"1", "Boss", "4321", "0", "Owner", "7"};
    for (int i = 0; i < 40; ++i)
        lines << "0";
    UserProfileWriteLines(cUserProfileManager::GetUserProfileFilePath(0), lines);
    // Must be announced before Make, since the file is read while the manager starts.
    ExpectError("The Admin's name, active flag and permissions cannot be changed");
    Make();
    cUserProfile admin = mManager->GetUserProfile(0);
    EXPECT_STREQ(admin.GetName(), "Admin");
    EXPECT_TRUE(admin.IsActive());
    for (int p = 0; p < eUP_NumberOfPermissions; ++p)
        EXPECT_TRUE(admin.HasPermission(static_cast<eUserPermissions>(p))) << p;
    // Password, description and scene are not fixed, so the edited values are accepted from the
    // same file whose name, flag and permissions were refused.
    EXPECT_EQ(admin.GetPasswordHash(), 4321u);
    EXPECT_STREQ(admin.GetDescription(), "Owner");
    EXPECT_EQ(admin.GetSceneToRecall(), 7);

    // Stored from code, the same holds.
    cUserProfile other;
    other.SetName("Boss");
    other.SetPermission(false, eUP_SceneStore);
    mManager->SetUserProfile(other, 0);
    admin = mManager->GetUserProfile(0);
    EXPECT_STREQ(admin.GetName(), "Admin");
    EXPECT_TRUE(admin.IsActive());
    EXPECT_TRUE(admin.HasPermission(eUP_SceneStore));
    EXPECT_EQ(admin.GetPasswordHash(), BLANK_PASSWORD_HASH);
}

TEST_F(UserProfileManagerTest, AdministratorResetRewritesTheBlankPassword)
{
    Make();
    cUserProfile admin = cUserProfile::CreateAdminProfile();
    admin.SetPasswordHash(0x1234);
    mManager->SetUserProfile(admin, 0);
    // Puts the changed hash on disk, so the next start has something other than the blank password
    // to read.
    ASSERT_TRUE(mManager->WriteUserProfile(0));
    // A start without the reset flag keeps 0x1234. This proves that the blank hash found after the
    // next start comes from the flag and not from the restart.
    Make(false);
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordHash(), 0x1234u);
    Make(true);
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordHash(), BLANK_PASSWORD_HASH);
    // Index 2 is the password line: the reset has to reach the file, or the old password would
    // return at the next normal start.
    EXPECT_EQ(UserProfileFileLines(cUserProfileManager::GetUserProfileFilePath(0))[2],
              QString::number(BLANK_PASSWORD_HASH));
    // Three managers were started and one of them with the reset flag, so the event is logged
    // once.
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Admin User Profile reset"), 1);
}

TEST_F(UserProfileManagerTest, DamagedFilesAndBadMessages)
{
    Make();
    const QString hash = QString::number(BLANK_PASSWORD_HASH);
    // Empty permission lines grant; an over-long name is cut (and logged); a
    // first line of 2 is corrupt and replaced by the default.
    QStringList lines = {"1", "ABCDEFGHIJKLMNOPQRST", "77", "1", "d", "3"};
    for (int i = 0; i < 40; ++i)
        lines << (i == 5 ? "0" : "");
    UserProfileWriteLines(cUserProfileManager::GetUserProfileFilePath(2), lines);
    // Just the version is wrong here; name, hash and flag are readable. None of them may be taken
    // over: profile 4 must come back as the default, and its file must be rewritten to match.
    QStringList corrupt = UserProfileDefaultLines("Bad", "5", "1");
    corrupt[0] = "2";
    UserProfileWriteLines(cUserProfileManager::GetUserProfileFilePath(4), corrupt);
    ExpectError("User profile name longer than 16 characters");
    ExpectError("Bad version number 2. User profile file is corrupt");
    Make();
    const cUserProfile two = mManager->GetUserProfile(2);
    EXPECT_STREQ(two.GetName(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(two.GetPasswordHash(), 77u);
    EXPECT_FALSE(two.HasPermission(eUP_Utility));
    EXPECT_TRUE(two.HasPermission(eUP_AudioSettings));
    EXPECT_EQ(mManager->GetUserProfile(4), cUserProfileManager::GetDefaultUserProfile(4));
    QStringList expected = UserProfileDefaultLines("User 5", hash, "0");
    expected << "";
    EXPECT_EQ(UserProfileFileLines(cUserProfileManager::GetUserProfileFilePath(4)), expected);
    // Settles the errors of the start before the message checks, so that the two groups cannot
    // cover for each other.
    VerifyAndClearErrors();

    // A message of another version, a short one and an id past the ten change nothing.
    MakePeers();
    const cUserProfile before = mManager->GetUserProfile(5);
    std::vector<UBYTE> wrongVersion = UserProfilePacked(cUserProfile());
    // Byte 0 of a packed profile is its version, and 1 is the one accepted.
    wrongVersion[0] = 2;
    ExpectError("Version mismatch");
    mSender->Send(0, mManager->GetHandle(), PARAMETER_BASE + 5, wrongVersion);
    ExpectError("User profile name is not terminated");
    // The version is right, but the data ends after one letter, with no zero to close the name.
    mSender->Send(0, mManager->GetHandle(), PARAMETER_BASE + 5, {1, 'A'});
    Pump();
    EXPECT_EQ(mManager->GetUserProfile(5), before);
    // A refused message is not passed on either.
    EXPECT_TRUE(mPeer->Received().empty() || mPeer->DataReceivedWithMethod(PARAMETER_BASE + 5).empty());
    // PARAMETER_BASE is 4096, so id 10 gives method 4096 + 10 = 4106, one past the last profile at
    // 4105.
    ExpectError("Unknown Method: 4106");
    mSender->Send(0, mManager->GetHandle(), PARAMETER_BASE + 10, UserProfilePacked(cUserProfile()));
    Pump();
    // Asking for the profile directly takes another path than the message: it logs this error and
    // returns a default-constructed profile.
    ExpectError("Invalid User ID 10");
    EXPECT_EQ(mManager->GetUserProfile(10), cUserProfile());
}

TEST_F(UserProfileManagerTest, ANumberLineMissingOrUnreadableKeepsThePasswordAndTheLoginScene)
{
    Make();
    const QString hash = QString::number(BLANK_PASSWORD_HASH);
    struct
    {
        const char* mWhat;
        QStringList mLines;
        int mLine; // the line given `mText`, or -1
        const char* mText;
        // Tells whether the case must log the missing password code. It is false where the hash
        // line is intact, even if later lines are cut off.
        bool mPasswordLost;
    } cases[] = {
        {"cut after the name", {"1", "User 4"}, -1, "", true},
        {"cut after the active line", {"1", "User 4", hash, "0"}, -1, "", false},
        {"cut inside the description", {"1", "User 4", hash, "0", "desc"}, -1, "", false},
        {"a password code of letters", UserProfileDefaultLines("User 4", hash, "0"), 2, "x9", true},
        {"a password code past 32 bits", UserProfileDefaultLines("User 4", hash, "0"), 2, "99999999999", true},
        {"a scene line of letters", UserProfileDefaultLines("User 4", hash, "0"), 5, "x5", false},
        {"a scene past 16 bits", UserProfileDefaultLines("User 4", hash, "0"), 5, "95535", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        if (c.mLine >= 0)
            c.mLines[c.mLine] = c.mText;
        UserProfileWriteLines(cUserProfileManager::GetUserProfileFilePath(3), c.mLines);
        if (c.mPasswordLost)
            ExpectError("holds no password code");
        // The scene stands at index 5, so a list of fewer than six lines has none. That covers the
        // three cut files; the other half of the condition covers the two with an unreadable scene
        // line.
        if (c.mLines.size() < 6 || c.mLine == 5)
            ExpectError("holds no login scene");
        Make();
        // Checked inside the loop, so an error missing in one case cannot be made up for by the
        // next.
        VerifyAndClearErrors();
        // The default's blank password and "none", not 0, Scene 1 or a wrapped number.
        const cUserProfile read = mManager->GetUserProfile(3);
        EXPECT_EQ(read.GetPasswordHash(), BLANK_PASSWORD_HASH);
        EXPECT_EQ(read.GetSceneToRecall(), 65535);
        EXPECT_STREQ(read.GetName(), "User 4");
    }
    // An Admin file cut after its name still opens with the blank password.
    UserProfileWriteLines(cUserProfileManager::GetUserProfileFilePath(0), {"1", "Admin"});
    ExpectError("holds no password code");
    ExpectError("holds no login scene");
    // Expected although the name is right: the cut file has no lines for the active flag and the
    // permissions.
    ExpectError("The Admin's name, active flag and permissions cannot be changed");
    Make();
    VerifyAndClearErrors();
    EXPECT_EQ(mManager->GetUserProfile(0).GetPasswordHash(), BLANK_PASSWORD_HASH);

    // Readable numbers are still taken.
    QStringList good = UserProfileDefaultLines("User 4", "4294967295", "0");
    good[5] = "0";
    UserProfileWriteLines(cUserProfileManager::GetUserProfileFilePath(3), good);
    // Reads this one profile into the running manager, without a restart.
    mManager->ReadAndStoreUserProfile(3);
    EXPECT_EQ(mManager->GetUserProfile(3).GetPasswordHash(), 4294967295u);
    EXPECT_EQ(mManager->GetUserProfile(3).GetSceneToRecall(), 0);
}

TEST_F(UserProfileManagerTest, ANameOfOtherLettersIsKeptInWholeLetters)
{
    Make();
    // Nine letters fit the 16 characters a name keeps, but not its 16 bytes:
    // the last letter whose bytes do not all fit is left out, not halved.
    const QString name = QStringLiteral("a") + QString(8, QChar(0x00DC));
    UserProfileWriteLines(cUserProfileManager::GetUserProfileFilePath(3),
                          UserProfileDefaultLines(name, QString::number(BLANK_PASSWORD_HASH), "1"));
    Make();
    EXPECT_EQ(QString::fromUtf8(mManager->GetUserProfile(3).GetName()), name.left(8));
}

TEST_F(UserProfileManagerTest, TextsWithLineBreaksCannotShiftTheFileAndAFailedWriteKeepsTheOldProfile)
{
    Make();
    MakePeers();
    cUserProfile user = cUserProfileManager::GetDefaultUserProfile(6);
    // Written unchanged, the two breaks would push the following lines down by two, and the reader
    // would take "0" for the password and "1" for the active flag.
    user.SetName("Eve\n0\n1");
    user.SetDescription("line\r\n1\n");
    SendProfile(6, user);
    const QStringList lines = UserProfileFileLines(cUserProfileManager::GetUserProfileFilePath(6));
    // 46 lines plus the empty entry after the last line feed; a break left in either text would
    // raise the count.
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines[1], "Eve01");
    EXPECT_EQ(lines[4], "line1");
    EXPECT_EQ(lines[5], "65535");

    // A folder in place of the file: the change cannot be kept and is refused.
    const cUserProfile before = mManager->GetUserProfile(7);
    const QString path = cUserProfileManager::GetUserProfileFilePath(7);
    ASSERT_TRUE(QFile::remove(path));
    // A directory cannot be opened as a file for writing, so the manager's attempt to store
    // profile 7 must fail.
    ASSERT_TRUE(QDir().mkpath(path));
    cUserProfile changed = before;
    changed.SetActive(true);
    AllowError("Could not");
    ExpectError("User profile 7 not changed: its file could not be written");
    SendProfile(7, changed);
    EXPECT_EQ(mManager->GetUserProfile(7), before);
    // Subscribers must not hear a change that was refused, or they would show a profile the
    // manager does not hold.
    EXPECT_TRUE(mPeer->DataReceivedWithMethod(PARAMETER_BASE + 7).empty());
}

TEST_F(UserProfileManagerTest, LinkSynchronisationAnswersTheProfile)
{
    Make();
    mPeer = std::make_unique<cProbeNetObject>("Profile Peer", 10);
    // The final argument of 1 asks for the current value when the link is made. The peer thus
    // hears profile 3 once, without any change having been sent.
    CreateAssignmentsUtility("User Profile Manager", PARAMETER_BASE + 3, "Profile Peer", PARAMETER_BASE + 3, false, 0,
                             1);
    LinkAll();
    const auto heard = mPeer->DataReceivedWithMethod(PARAMETER_BASE + 3);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], UserProfilePacked(mManager->GetUserProfile(3)));
}
