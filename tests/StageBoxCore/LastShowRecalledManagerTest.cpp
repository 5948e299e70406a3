// The last recalled show: the one-line file, the messages that set it and the
// 17-byte answer a new link gets.
#include "LastShowRecalledManagerFixture.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

class LastShowRecalledManagerTest : public cLastShowRecalledManagerFixture
{
};

TEST_F(LastShowRecalledManagerTest, WithoutAFileTheNameIsEmpty)
{
    Make();
    EXPECT_EQ(LinkAnswer(), std::vector<UBYTE>(17, 0));
}

TEST_F(LastShowRecalledManagerTest, RecallReportsRewriteTheFileAndSurviveARestart)
{
    Make();
    cProbeNetObject shows("Shows", 6);
    cProbeNetObject remote("Remote", 2);
    CreateAssignmentsUtility("Last Show Recalled Manager", 0x1000, "Shows", 0x1004, true, 0, 0);
    CreateAssignmentsUtility("Last Show Recalled Manager", 0x1000, "Remote", 0x1000, false, 0, 0);
    LinkAll();

    shows.Send(0, mManager->GetHandle(), 0x1000, Text("Matinee", true));
    Pump();
    EXPECT_EQ(FileContents(), QByteArray("Matinee\n"));
    EXPECT_EQ(remote.DataReceivedWithMethod(0x1000), (std::vector<std::vector<UBYTE>>{Text("Matinee", true)}));
    EXPECT_TRUE(shows.DataReceivedWithMethod(0x1004).empty()) << "not sent back to the sender";

    // 0x1001 rewrites the file and is not passed on.
    shows.Send(0, mManager->GetHandle(), 0x1001, Text("A Very Long Show Name Indeed", false));
    Pump();
    EXPECT_EQ(FileContents(), QByteArray("A Very Long Show Name Indeed\n"));
    EXPECT_EQ(remote.DataReceivedWithMethod(0x1000).size(), 1u);

    Make();
    EXPECT_EQ(mManager->GetLastShowName(), QString("A Very Long Show Name Indeed"));
    std::vector<UBYTE> expected = Text("A Very Long Show", false);
    EXPECT_EQ(LinkAnswer(), expected);
}

TEST_F(LastShowRecalledManagerTest, EmptyFirstLineAndUnterminatedNames)
{
    QDir().mkpath(cFileLocations::DataDirectory());
    QFile file(cFileLocations::StageBoxLastRecalledShowFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\nSecond\n");
    file.close();
    Make();
    EXPECT_TRUE(mManager->GetLastShowName().isEmpty());

    // A name without its terminator is refused; the file is kept.
    cProbeNetObject shows("Shows", 6);
    ExpectError("without a terminated show name");
    shows.Send(0, mManager->GetHandle(), 0x1001, {'A', 'B'});
    Pump();
    EXPECT_EQ(FileContents(), QByteArray("\nSecond\n"));
}

} // namespace
