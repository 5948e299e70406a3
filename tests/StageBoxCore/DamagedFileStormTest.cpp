// The user profiles as the manager writes them, and the rack's note of the
// last recalled show, read back at start in hundreds of damaged forms: no
// crash, no name or description past its field, and the other users'
// profiles are never touched.
#include "LastShowRecalledManagerFixture.h"

#include "KRX/StageBox/Core/Users/UserProfileManager.h"

#include "support/DamagedFiles.h"
#include "support/QZTestFixture.h"

#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t kDamageSeed = 20270104;

class DamagedFileStormTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // Damaged files are refused or read in part with a logged error: what
        // is checked here is what the reader leaves, not that it logs.
        AllowError("");
    }
    void DestroyObjects() override { mManager.reset(); }
    void Make()
    {
        mManager.reset();
        mManager = std::make_unique<cUserProfileManager>(false);
        Pump();
    }

    std::unique_ptr<cUserProfileManager> mManager;
};

// The rack's note of the last recalled show, the other file the rack keeps.
class LastShowDamagedFileStormTest : public cLastShowRecalledManagerFixture
{
protected:
    void SetUp() override
    {
        cLastShowRecalledManagerFixture::SetUp();
        AllowError("");
    }
};

} // namespace

TEST_F(LastShowDamagedFileStormTest, TheLastShowNoteAtStart)
{
    // Stored as a show recall reports it: a name of the user's, longer than
    // the answer's field.
    Make();
    cProbeNetObject reporter("Reporter", 2);
    const char name[] = "Matinee, second house (tour)";
    reporter.Send(0, mManager->GetHandle(), cLastShowRecalledManager::M_LAST_SHOW_NAME, Text(name, false));
    Pump();
    const QString path = cFileLocations::StageBoxLastRecalledShowFilePath();
    const QByteArray good = DamagedFiles::Read(path);
    ASSERT_EQ(good, QByteArray(name) + "\n");

    sDamageOptions options;
    options.mCuts = 1000; // every length
    options.mFlips = 40;
    options.mTextLines = 2;
    std::vector<sDamagedFile> all = DamagedFiles::Versions(good, kDamageSeed, options);
    all.push_back({"one line of 1 MiB", QByteArray(1 << 20, 'x')});
    all.push_back({"bytes that are no text", QByteArray("\xff\xfe\0\x80\xc3(\x1b[2J\r\n", 11)});
    for (const sDamagedFile& damaged : all) {
        SCOPED_TRACE(damaged.mWhat);
        mManager.reset();
        ASSERT_TRUE(DamagedFiles::Write(path, damaged.mBytes));
        Make();
        // The answer is the field's 17 bytes, ended, and never rewrites the note.
        const std::vector<UBYTE> answer = LinkAnswer();
        ASSERT_EQ(answer.size(), 17u);
        EXPECT_EQ(answer.back(), 0);
        if (good.startsWith(damaged.mBytes) && !damaged.mBytes.isEmpty()) {
            const QByteArray first = damaged.mBytes.split('\n').first().left(16);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(answer.data())), first);
        }
        EXPECT_EQ(DamagedFiles::Read(path), damaged.mBytes);
    }
    // A folder in the note's place: no name.
    mManager.reset();
    ASSERT_TRUE(DamagedFiles::FolderInstead(path));
    Make();
    EXPECT_EQ(LinkAnswer(), std::vector<UBYTE>(17, 0));
}

TEST_F(DamagedFileStormTest, UserProfilesAtStart)
{
    Make();
    cUserProfile user;
    user.SetName("Monitor Desk");
    user.SetDescription("Stage left, wedges 1 to 8");
    user.SetPasswordHash(0x12345678);
    user.SetActive(true);
    user.SetSceneToRecall(41);
    user.SetPermission(false, eUP_ShowManager);
    for (UWORD id : {3, 6}) {
        mManager->SetUserProfile(user, id);
        ASSERT_TRUE(mManager->WriteUserProfile(id));
    }
    const QString path = cUserProfileManager::GetUserProfileFilePath(3);
    const QString other = cUserProfileManager::GetUserProfileFilePath(6);
    const QByteArray good = DamagedFiles::Read(path);
    const QByteArray otherBytes = DamagedFiles::Read(other);
    ASSERT_FALSE(good.isEmpty());

    sDamageOptions options;
    options.mCuts = 400; // every length
    options.mFlips = 60;
    options.mForeignHeaders = {QByteArray("2\n[Library]\n"), QByteArray("\x01\x01\x02", 3)};
    options.mTextLines = 16;
    std::vector<sDamagedFile> all = DamagedFiles::Versions(good, kDamageSeed, options);
    for (const sDamagedFile& damaged : all) {
        SCOPED_TRACE(damaged.mWhat);
        ASSERT_TRUE(DamagedFiles::Write(path, damaged.mBytes));
        Make();
        const cUserProfile read = mManager->GetUserProfile(3);
        EXPECT_LE(std::strlen(read.GetName()), size_t(cUserProfile::kNameLength));
        EXPECT_LE(std::strlen(read.GetDescription()), size_t(cUserProfile::kDescriptionLength));
        // The user beside it keeps what was stored.
        ASSERT_EQ(DamagedFiles::Read(other), otherBytes);
        EXPECT_EQ(mManager->GetUserProfile(6), user);
    }
    ASSERT_TRUE(DamagedFiles::Write(path, good));
    Make();
    EXPECT_EQ(mManager->GetUserProfile(3), user);
    ASSERT_TRUE(DamagedFiles::FolderInstead(path));
    Make();
    EXPECT_EQ(mManager->GetUserProfile(6), user);
}
