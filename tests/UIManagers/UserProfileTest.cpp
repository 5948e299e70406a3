/*
 * Checks the user profile as a plain value, with no manager or network link around it. Profiles
 * are built with their setters, packed into a message and unpacked again, and compared as a whole,
 * so a field lost on the way shows up as an inequality. Input that does not fit is covered too:
 * unknown permissions, texts longer than their field, other versions and messages cut short, where
 * unpacking falls back to the default profile. The last test covers the permission groups and how
 * they divide the permissions.
 */
#include "KRX/KRXCommon/Security/Encryption.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "QZNet/Core/QZNetMessage.h"

#include "support/QZTestFixture.h"

#include <string>

class UserProfileTest : public cTraceTest
{
};

TEST_F(UserProfileTest, DefaultAndAdminProfiles)
{
    const cUserProfile profile;
    for (int p = 0; p < eUP_NumberOfPermissions; ++p)
        EXPECT_TRUE(profile.HasPermission(static_cast<eUserPermissions>(p)));
    EXPECT_FALSE(profile.IsActive());
    EXPECT_EQ(profile.GetSceneToRecall(), 0xFFFF);
    EXPECT_EQ(profile.GetPasswordHash(), BLANK_PASSWORD_HASH);
    EXPECT_STREQ(profile.GetName(), "");

    cUserProfile admin = cUserProfile::CreateAdminProfile();
    EXPECT_STREQ(admin.GetName(), "Admin");
    EXPECT_TRUE(admin.IsActive());
    EXPECT_NE(admin, profile);
    // Once the name and the active flag are taken away, the admin must equal the default profile,
    // so these two are all that sets it apart.
    admin.SetName("");
    admin.SetActive(false);
    EXPECT_EQ(admin, profile);
}

TEST_F(UserProfileTest, PermissionsOutOfRangeAreRefused)
{
    // Permissions run from 0 to 39, so 40 is the first unknown one. Setting it and asking for it
    // each log the error, hence the count of two, and the answer to the question is no.
    ExpectError("Unknown permission 40");
    cUserProfile profile;
    profile.SetPermission(false, static_cast<eUserPermissions>(40));
    EXPECT_FALSE(profile.HasPermission(static_cast<eUserPermissions>(40)));
    EXPECT_EQ(ErrorCount("Unknown permission 40"), 2);
    // The log line names the file below src/, not the build machine's path.
    const auto errors = Logger().Texts(cTestEventLogger::eError);
    ASSERT_FALSE(errors.empty());
    // Searching backwards from position 0 can only match at the start, so this tests how the line
    // begins and leaves the source line number after the colon open.
    EXPECT_EQ(errors[0].rfind("ERROR: Unknown permission 40\t(KRX/KRXCommon/UserProfile/UserProfile.cpp:", 0), 0u) << errors[0];
    profile.SetPermission(false, eUP_SceneStore);
    EXPECT_FALSE(profile.HasPermission(eUP_SceneStore));
    cUserProfile other;
    other.CopyPermissions(profile);
    EXPECT_FALSE(other.HasPermission(eUP_SceneStore));
}

// Version, hash, active flag and scene lie within the first 10 bytes, and 40 permissions follow
// with one byte each, which makes 50. The hash and the scene go high byte first: 0x0102 is sent as
// 1, 2.
TEST_F(UserProfileTest, EmptyProfilePacksTo50Bytes)
{
    cUserProfile profile;
    profile.SetActive(true);
    profile.SetPasswordHash(0x11223344);
    profile.SetSceneToRecall(0x0102);
    profile.SetPermission(false, eUP_AudioSettings);
    cQZNetMessage message;
    cUserProfile::PackQZNetMessage(profile, message);
    ASSERT_EQ(message.GetLength(), 50);
    const UBYTE head[] = {1, 0, 0x11, 0x22, 0x33, 0x44, 1, 0, 0x01, 0x02};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), head[i]) << i;
    // Permission n is at byte 10 + n, so clearing permission 0 changes byte 10 and leaves bytes 11
    // to 49 at 1.
    EXPECT_EQ(message.GetDataBufferUBYTE(10), 0); // permission 0 cleared
    for (int i = 11; i < 50; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), 1) << i;
}

TEST_F(UserProfileTest, PackThenUnpackGivesAnEqualProfile)
{
    cUserProfile profile;
    profile.SetName("Engineer");
    profile.SetDescription("Front of house");
    profile.SetActive(true);
    profile.SetPasswordHash(cEncryption::EncryptPassword("pw              "));
    profile.SetSceneToRecall(42);
    profile.SetPermission(false, eUP_MIDI);
    cQZNetMessage message;
    cUserProfile::PackQZNetMessage(profile, message);
    // The 8 letters of the name and the 14 characters of the description come on top of the 50
    // bytes of an empty profile, 72 in all.
    EXPECT_EQ(message.GetLength(), 8 + 14 + 50);
    EXPECT_EQ(cUserProfile::UnpackQZNetMessage(message), profile);
}

TEST_F(UserProfileTest, DescriptionsDifferingInTheLastCharacterAreNotEqual)
{
    cUserProfile a, b;
    // The texts differ only in character 154, so the field must store that far and the comparison
    // must reach it.
    std::string text(154, 'x');
    a.SetDescription(text.c_str());
    text.back() = 'y';
    b.SetDescription(text.c_str());
    EXPECT_NE(a, b);
    // Longer texts are cut to their field.
    a.SetName("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_STREQ(a.GetName(), "ABCDEFGHIJKLMNOP");
}

// In the first case an a and eight umlauts take 1 + 16 = 17 bytes. The eighth umlaut would need
// bytes 16 and 17, so it goes as a whole and 15 bytes stay. With ab and five euro signs, also 17
// bytes, the last sign starts at byte 15 and 14 bytes stay.
TEST_F(UserProfileTest, ANameCutToItsFieldKeepsWholeCharacters)
{
    struct Case {
        const char* given;
        const char* kept;
    };
    // The field holds 16 bytes of UTF-8: a character that does not fit whole
    // is left out; text that is not UTF-8 is cut at 16 bytes as before.
    const Case cases[] = {
        {"a\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C", // a and eight U-umlauts
         "a\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C"},
        {"\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C",
         "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C"}, // ends on a whole one
        {"a\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", // a and five euro signs: 16 bytes
         "a\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        {"ab\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", // the fifth euro sign half out
         "ab\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        {"abcdefghijklm\xF0\x9F\x8E\x9A", "abcdefghijklm"}, // a four-byte character from byte 14
        {"ABCDEFGHIJKLMNO\xC3\x9C", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP\x9C\x9C", "ABCDEFGHIJKLMNOP"},      // not UTF-8: cut at 16
        {"ABCDEFGHIJKLMNO\x9C\x9C\x9C", "ABCDEFGHIJKLMNO\x9C"}, // not UTF-8: cut at 16
    };
    for (const Case& c : cases) {
        cUserProfile profile;
        profile.SetName(c.given);
        EXPECT_STREQ(profile.GetName(), c.kept) << c.given;
    }
}

TEST_F(UserProfileTest, OtherVersionsAndShortMessagesGiveTheDefaultProfile)
{
    cUserProfile profile;
    profile.SetName("Bob");
    profile.SetActive(true);
    cQZNetMessage message;
    cUserProfile::PackQZNetMessage(profile, message);

    cQZNetMessage wrongVersion(message);
    wrongVersion.SetDataBufferUBYTE(2, 0);
    ExpectError("Version mismatch");
    EXPECT_EQ(cUserProfile::UnpackQZNetMessage(wrongVersion), cUserProfile());

    ExpectError("Message too short");
    // From no data at all to a single byte missing. Each round cuts a fresh copy, so the lengths
    // do not build on one another.
    for (UWORD length : {UWORD(0), UWORD(3), UWORD(20), UWORD(message.GetLength() - 1)}) {
        cQZNetMessage cut(message);
        cut.SetLength(length);
        cUserProfile out;
        // This form reports the failure in its result, and the profile passed in must still equal
        // the default, with nothing half read left in it.
        EXPECT_FALSE(cUserProfile::UnpackQZNetMessage(cut, out)) << length;
        EXPECT_EQ(out, cUserProfile()) << length;
    }
    AllowError("not terminated");
}

TEST_F(UserProfileTest, PermissionGroups)
{
    EXPECT_EQ(cUserPermissionGroups::GetPermissionListForGroup(eUPG_MuteGroup),
              QList<eUserPermissions>{eUP_MuteGroupAssignment});
    const QList<eUserPermissions> setup = cUserPermissionGroups::GetPermissionListForGroup(eUPG_Setup);
    EXPECT_EQ(setup, (QList<eUserPermissions>{static_cast<eUserPermissions>(5), static_cast<eUserPermissions>(4),
                                              static_cast<eUserPermissions>(1), static_cast<eUserPermissions>(6),
                                              static_cast<eUserPermissions>(7), static_cast<eUserPermissions>(8),
                                              static_cast<eUserPermissions>(0)}));
    EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(eUPG_InputGroup), QString("Input/Grp"));
    // Every permission but 11, 29 and 38 is in exactly one group.
    int seen[eUP_NumberOfPermissions] = {};
    for (int g = 0; g < eUPG_NumberOfGroups; ++g)
        for (eUserPermissions p : cUserPermissionGroups::GetPermissionListForGroup(static_cast<eUserPermissionGroups>(g)))
            ++seen[p];
    // A count of 2 would mean that two groups share a permission, and 0 that a new one was not
    // given a group. The groups hold 37 of the 40.
    for (int p = 0; p < eUP_NumberOfPermissions; ++p)
        EXPECT_EQ(seen[p], (p == 11 || p == 29 || p == 38) ? 0 : 1) << p;

    // The groups are numbered 0 to 8, so 9 is the first unknown one; both the list and the name
    // come back empty for it.
    ExpectError("Invalid pemission 9");
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionListForGroup(static_cast<eUserPermissionGroups>(9)).isEmpty());
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionGroupName(static_cast<eUserPermissionGroups>(9)).isEmpty());
}
