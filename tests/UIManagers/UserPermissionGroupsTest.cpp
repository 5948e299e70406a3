// The nine permission groups of the setup pages: names and members in order.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UserPermissionGroups.h"

#include "support/QZTestFixture.h"

#include <vector>

namespace {

class UserPermissionGroupsTest : public cTraceTest
{
};

TEST_F(UserPermissionGroupsTest, EveryGroupHasItsNameAndMembersInOrder)
{
    struct sRow
    {
        const char* mName;
        std::vector<int> mMembers;
    };
    // The row's place is the group's number, so the rows must keep the order of the enum. The
    // array takes its size from the enum too: a group added there without a row here gets one with
    // no name or members, and the test fails.
    const sRow rows[eUPG_NumberOfGroups] = {
        {"Setup", {5, 4, 1, 6, 7, 8, 0}},
        {"Memories", {2, 3, 32, 33, 34, 35}},
        {"Routing", {30, 31, 27}},
        {"Input/Grp", {9, 10, 12, 13, 14, 15}},
        {"Mix", {16, 17, 18, 19, 20, 21, 22}},
        {"FX", {25, 26}},
        {"DCA", {23, 28, 24}},
        {"MIDI Strip", {36, 37}},
        {"Mute Group", {39}},
    };
    for (int g = 0; g < eUPG_NumberOfGroups; ++g) {
        const eUserPermissionGroups group = eUserPermissionGroups(g);
        EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(group), rows[g].mName) << g;
        std::vector<int> members;
        for (eUserPermissions p : cUserPermissionGroups::GetPermissionListForGroup(group))
            members.push_back(int(p));
        // Compares whole lists, so a member in the wrong place fails just as a missing one does.
        EXPECT_EQ(members, rows[g].mMembers) << g;
    }
    ExpectError("Invalid pemission -1");
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(-1)).isEmpty());
}

} // namespace
