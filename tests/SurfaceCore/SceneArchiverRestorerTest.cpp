// Scenes in shows: every scene of both units fetched through the real scene
// managers and proxies, written and packed one archive per scene, and set
// back side by side on recall.
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiverRestorer.h"

#include "SceneManagerIntermediateTestSupport.h"

#include <QDirIterator>

// Runs the archiver against an intermediary with both units behind it. Scenes 2, 3 and 5 are put
// in the stores before Start, and the archiver comes last because it takes a pointer to the
// running intermediary.
class SceneArchiverRestorerTest : public cIntermediateTest
{
protected:
    void SetUp() override
    {
        cIntermediateTest::SetUp();
        SceneWithData(2);
        SceneWithData(3, "Verse");
        SceneWithData(5);
        Start();
        mArchiver = std::make_unique<cSceneArchiverRestorer>(mIM.get());
    }
    void DestroyObjects() override
    {
        // The archiver holds the plain pointer from mIM.get(), so it has to go before the base
        // class takes down the objects.
        mArchiver.reset();
        cIntermediateTest::DestroyObjects();
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString ScenesFolder() const { return TempPath() + "/Tmp/Show/Scenes/"; }
    // Ticks (each tick one poll, as the show file manager polls) until done.
    template <class tDone>
    int RunUntil(tDone done, int maxTicks = 5000)
    {
        // The condition is part of the work: GetArchiveComplete counts as a poll, so it is called
        // once per round and once more in the final check. It must therefore still give true when
        // asked again. A run that never completes fails after maxTicks instead of hanging.
        int ticks = 0;
        Pump();
        while (!done() && ticks < maxTicks) {
            Tick();
            ++ticks;
        }
        EXPECT_TRUE(done());
        return ticks;
    }
    QStringList ShowFiles() const
    {
        QStringList files = QDir(ScenesFolder()).entryList(QDir::Files);
        files.sort();
        return files;
    }
    void Store()
    {
        // Archive returns before the work is done; the ticks in RunUntil carry it to the end.
        mArchiver->Archive(ShowFolder());
        RunUntil([this] { return mArchiver->GetArchiveComplete(); });
    }

    std::unique_ptr<cSceneArchiverRestorer> mArchiver;
};

TEST_F(SceneArchiverRestorerTest, AStoreWrites501ArchivesPerSideAndNoSceneFile)
{
    // Two sides with 501 archives each make 1002 steps: 500 scenes and the current settings.
    EXPECT_EQ(mArchiver->GetProgressStepCount(), 1002);
    mArchiver->Archive(ShowFolder());
    EXPECT_EQ(mArchiver->GetArchiveProgress(), 2);
    RunUntil([this] { return mArchiver->GetArchiveComplete(); });
    // Progress is not the same number as the step count: it reads 2 right after Archive and ends a
    // store at 1000, while a recall ends at 1002.
    EXPECT_EQ(mArchiver->GetArchiveProgress(), 1000);
    const QStringList files = ShowFiles();
    ASSERT_EQ(files.size(), 1002);
    // File numbers are one above the scene index, so 001 is scene 0 and 500 is scene 499. The
    // current settings use 65535 instead.
    EXPECT_TRUE(files.contains("StageBoxScene001.tar.gz"));
    EXPECT_TRUE(files.contains("StageBoxScene500.tar.gz"));
    EXPECT_TRUE(files.contains("SurfaceScene65535.tar.gz"));
    EXPECT_TRUE(files.filter(".dat").isEmpty());
    // Each archive holds the one scene file under its bare name.
    const QStringList entries = cArchiveManager::GetFileList(ScenesFolder() + "StageBoxScene004.tar.gz");
    EXPECT_EQ(entries, QStringList{"StageBoxScene004.dat"});
}

TEST_F(SceneArchiverRestorerTest, ASceneThatCannotBeWrittenStillCountsSoTheStoreCompletes)
{
    // A folder in the place of scene 2's file: the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(ScenesFolder() + "SurfaceScene003.dat"));
    ExpectError("Could not open file");
    ExpectError("File not found");
    Store();
    // The scene that failed is counted like the others. If it were left out, the count would stop
    // at 1001 and the store would never complete.
    EXPECT_EQ(mArchiver->GetCompressedSceneCount(), 1002);
    EXPECT_FALSE(QFile::exists(ScenesFolder() + "SurfaceScene003.tar.gz"));
}

TEST_F(SceneArchiverRestorerTest, ARecallSetsBothSidesThenTheCurrentSettings)
{
    Store();
    // The units lose their scenes; the show brings them back.
    for (UWORD scene : {2, 3, 5}) {
        mIM->DeleteScene(scene);
        Settle();
    }
    // Makes sure that the scenes are really gone, so that finding them later is the recall's
    // doing.
    ASSERT_FALSE(mIM->GetSceneExistsWithData(3));
    mArchiver->Restore(ShowFolder(), 6);
    UWORD lastProgress = 0;
    RunUntil([&] {
        // Progress is read before the completion flag, so the final round still records its last
        // value, and a step backwards in any round fails the test.
        EXPECT_GE(mArchiver->GetRestoreProgress(), lastProgress);
        lastProgress = mArchiver->GetRestoreProgress();
        return mArchiver->GetRestoreComplete();
    });
    EXPECT_EQ(lastProgress, 1002);
    Settle();
    cSceneHeader header;
    // Looks into each unit's store directly, the rack for scene 3 and the surface for scene 5, so
    // one side cannot hide a failure of the other.
    mRackStore->LoadSceneHeader(3, header);
    EXPECT_EQ(header.mName, "Verse");
    EXPECT_TRUE(header.mHasData);
    mSurfaceStore->LoadSceneHeader(5, header);
    EXPECT_TRUE(header.mHasData);
    EXPECT_TRUE(mIM->GetSceneExistsWithData(3));
    // The files read were taken out of the temporary show folder.
    EXPECT_TRUE(ShowFiles().isEmpty());
}

TEST_F(SceneArchiverRestorerTest, AMissingSceneEndsTheRecallWithoutTheCurrentSettings)
{
    Store();
    // Number 137 is scene 136, in the middle of the recall, so steps remain on both sides of the
    // gap.
    QFile::remove(ScenesFolder() + "SurfaceScene137.tar.gz");
    ExpectError("SurfaceScene137.dat");
    ExpectError("Failed to set scene");
    mArchiver->Restore(ShowFolder(), 6);
    RunUntil([this] { return mArchiver->GetRestoreComplete(); });
    EXPECT_LT(mArchiver->GetRestoreProgress(), 1002);
    // Files that are read get removed from the folder, so this archive still being there shows
    // that the recall never reached the current settings.
    EXPECT_TRUE(QFile::exists(ScenesFolder() + "SurfaceScene65535.tar.gz"));
}

TEST_F(SceneArchiverRestorerTest, PlainSceneFilesAreReadAndAnotherVersionIsNeverSentAsTheSceneBefore)
{
    Store();
    // Rack scene 3 as its plain file, rack scene 4 as a plain file of another version.
    ASSERT_TRUE(cArchiveManager::Extract(ScenesFolder() + "StageBoxScene004.tar.gz", ScenesFolder()));
    // With the archive gone, the extracted plain file is the one source left for rack scene 3.
    QFile::remove(ScenesFolder() + "StageBoxScene004.tar.gz");
    QFile::remove(ScenesFolder() + "StageBoxScene005.tar.gz");
    {
        QFile bad(ScenesFolder() + "StageBoxScene005.dat");
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        // The file consists of this single byte, which is read as version 7 and refused before any
        // scene data is needed.
        bad.write(QByteArray("\x07", 1));
    }
    // Gives rack scene 4 data and a name of its own after the store, so that the checks can tell a
    // scene left alone from one that was emptied.
    cStageBoxScene kept;
    kept.mHeader.mHasData = true;
    kept.mHeader.SetName("Before");
    mRackStore->SaveScene(4, kept);
    ExpectError("Invalid Scene Version: 7");
    mArchiver->Restore(ShowFolder(), 6);
    RunUntil([this] { return mArchiver->GetRestoreComplete(); });
    Settle();
    cSceneHeader header;
    mRackStore->LoadSceneHeader(3, header);
    EXPECT_EQ(header.mName, "Verse");
    mRackStore->LoadSceneHeader(4, header);
    // Scene 3, named Verse, is read just before scene 4. If the refused file left the previous
    // scene's data to be sent, scene 4 would now be called Verse.
    EXPECT_NE(header.mName, "Verse");
    // The scene saved as Before is not kept either: the refused file leaves scene 4 without data.
    EXPECT_FALSE(header.mHasData);
}

TEST_F(SceneArchiverRestorerTest, AFetchThatFailsEndsTheStoreWithTheArchivesWrittenSoFar)
{
    // Without the surface's scene manager the first surface fetch gets no answer, while the rack
    // side can still deliver.
    mSurface.reset();
    ExpectError("Failed to get scene");
    AllowError("No answer from Surface Scene Manager");
    mArchiver->Archive(ShowFolder());
    RunUntil([this] { return mArchiver->GetArchiveComplete(); });
    EXPECT_TRUE(ShowFiles().filter("Surface").isEmpty());
    // Archives of the rack side finished before the failure are kept, not cleaned up.
    EXPECT_FALSE(ShowFiles().filter("StageBox").isEmpty());
}

namespace {
// An intermediary that takes every request and answers none.
class cSilentSceneIntermediary : public cSceneArchiveIntermediateInterface
{
public:
    // Keeps the pointer so that the test can see the archiver register itself for a run and take
    // itself out with null at the end.
    void SetSceneArchiverRestorer(cSceneArchiverRestorerInterface* archiver) override { mArchiver = archiver; }
    void PostGetStageBoxScene(UWORD) override { ++mRequests; }
    void PostGetSurfaceScene(UWORD) override { ++mRequests; }
    cStageBoxSceneManagerIntermediateData* GetStageBoxData() const override { return nullptr; }
    cSurfaceSceneManagerIntermediateData* GetSurfaceData() const override { return nullptr; }
    void RecallCurrentSettings() override { ++mRecalls; }
    cSceneArchiverRestorerInterface* mArchiver = nullptr;
    int mRequests = 0;
    int mRecalls = 0;
};
} // namespace

TEST_F(SceneArchiverRestorerTest, AFetchNobodyAnswersEndsTheStoreAfterTheTimeOut)
{
    // Declared before the archiver, which keeps its address, so that it is destroyed after it.
    cSilentSceneIntermediary silent;
    cSceneArchiverRestorer archiver(&silent);
    archiver.Archive(ShowFolder());
    // One request per side goes out at once, before the first poll.
    EXPECT_EQ(silent.mRequests, 2);
    EXPECT_EQ(silent.mArchiver, &archiver);
    // Each call is one poll. All the allowed polls must still report an unfinished store, and the
    // one after the loop is the first that may give up.
    for (int poll = 0; poll < cSceneArchiverRestorer::kAnswerTimeoutPolls; ++poll)
        ASSERT_FALSE(archiver.GetArchiveComplete());
    ExpectError("Failed to get scene");
    // The result is ignored because completion is checked after the pump, once the failure has
    // been handled.
    archiver.GetArchiveComplete();
    Pump();
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_EQ(silent.mArchiver, nullptr);
}
