// The scene side files of a show: which files of the scenes folder travel,
// the last-loaded-cue-list file, and the hand-over to the intermediary.
#include "ShowTestSupport.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/ShowManagement/CueListShowInterface.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiveIntermediateInterface.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/ShowAreaArchivers.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "KRX/Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QDir>

#include <string>

namespace {

// Records what the archiver hands over and supplies the loaded list name and dirty flag that a
// store writes down. The first tests run the archiver between a scenes folder and a show folder
// below the temporary path, in both directions. The last test builds the complete list of show
// areas and checks where the scene areas stand in it, and that they are absent when the surface
// offers no scene interfaces.
class cSceneMiscCueLists : public cCueListShowInterface
{
public:
    // The pointer refers to mName's own buffer, so it holds only until mName is next changed or
    // destroyed.
    const char* GetLoadedCueListName() const override { return mName.c_str(); }
    bool IsCueListDirty() const override { return mDirty; }
    void CuelistFilesRestored(const char* name, bool dirty) override
    {
        ++mRestored;
        // Copied into a string, so the check after Restore() does not depend on how long the
        // caller's buffer lives. The name must not be null.
        mRestoredName = name;
        mRestoredDirty = dirty;
    }
    std::string mName;
    bool mDirty = false;
    int mRestored = 0;
    std::string mRestoredName;
    bool mRestoredDirty = false;
};

class SceneMiscArchiverRestorerTest : public cTraceTest
{
protected:
    QString Scenes() const { return TempPath() + "/Data/Scenes/"; }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }
    QString ShowScenes() const { return TempPath() + "/Tmp/Show/Scenes/"; }

    cSceneMiscCueLists mCueLists;
};

TEST_F(SceneMiscArchiverRestorerTest, AStoreCarriesTheFiveKindsOfFileAndNothingElse)
{
    // The last four must stay behind: another extension, ".cue" that is not at the end, the right
    // name in the wrong case, and a file in a subfolder. The fifth file in the show,
    // LastLoadedCuelist.dat, is not copied but written from the name and flag set below.
    for (const char* name : {"Cuelist.dat", "Gig.cue", "Tour.cue", "SceneUpdateFilters.dat", "Notes.txt",
                             "Gig.cue.bak", "CUELIST.DAT", "Surface/Scene 1.dat"})
        cShowTestFiles::WriteFile(Scenes() + name, QByteArray(name));
    mCueLists.mName = "Gig";
    mCueLists.mDirty = true;
    cSceneMiscArchiverRestorer archiver(&mCueLists, Scenes());
    archiver.Archive(ShowFolder());
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_EQ(cShowTestFiles::TreeBelow(ShowScenes()),
              (QStringList{"Cuelist.dat", "Gig.cue", "LastLoadedCuelist.dat", "SceneUpdateFilters.dat", "Tour.cue"}));
    EXPECT_EQ(cShowTestFiles::ReadFile(ShowScenes() + "LastLoadedCuelist.dat"), QByteArray("Gig\ntrue\n"));
    EXPECT_EQ(cShowTestFiles::ReadFile(ShowScenes() + "Gig.cue"), QByteArray("Gig.cue"));
}

TEST_F(SceneMiscArchiverRestorerTest, ARecallReplacesTheFilesAndHandsBackTheNameAndFlag)
{
    cShowTestFiles::WriteFile(Scenes() + "Old.cue", "old");
    cShowTestFiles::WriteFile(Scenes() + "Cuelist.dat", "old current");
    cShowTestFiles::WriteFile(Scenes() + "Keep.txt", "kept");
    cShowTestFiles::WriteFile(ShowScenes() + "Cuelist.dat", "show current");
    // Both lines test a limit. The name is cut to its first 20 characters, and "True" is not
    // "true", so the flag is handed back as false.
    cShowTestFiles::WriteFile(ShowScenes() + "LastLoadedCuelist.dat", "A name longer than twenty\nTrue\n");
    cSceneMiscArchiverRestorer archiver(&mCueLists, Scenes());
    archiver.Restore(ShowFolder(), 6);
    EXPECT_TRUE(archiver.GetRestoreComplete());
    // A show without named lists leaves none behind.
    EXPECT_FALSE(QFile::exists(Scenes() + "Old.cue"));
    EXPECT_EQ(cShowTestFiles::ReadFile(Scenes() + "Cuelist.dat"), QByteArray("show current"));
    // The recall clears out old cue lists but must not empty the folder: a file of a kind that
    // does not travel stays.
    EXPECT_EQ(cShowTestFiles::ReadFile(Scenes() + "Keep.txt"), QByteArray("kept"));
    ASSERT_EQ(mCueLists.mRestored, 1);
    EXPECT_EQ(mCueLists.mRestoredName, "A name longer than t");
    EXPECT_FALSE(mCueLists.mRestoredDirty);
}

TEST_F(SceneMiscArchiverRestorerTest, AShowWithoutTheNameFileDoesNotTellTheIntermediary)
{
    cShowTestFiles::WriteFile(ShowScenes() + "Set.cue", "set");
    cSceneMiscArchiverRestorer archiver(&mCueLists, Scenes());
    // The missing name file is reported, yet Set.cue is still copied. Only the hand-over is
    // dropped, since there is no name to pass on.
    ExpectError("LastLoadedCuelist.dat");
    archiver.Restore(ShowFolder(), 6);
    EXPECT_EQ(cShowTestFiles::ReadFile(Scenes() + "Set.cue"), QByteArray("set"));
    EXPECT_EQ(mCueLists.mRestored, 0);

    // A link among the show's files is not followed.
    QFile::link(TempPath() + "/secret", ShowScenes() + "Link.cue");
    // Gives the link a real target. Were it left dangling, the copy would fail even if links were
    // followed, and the check below would prove nothing.
    cShowTestFiles::WriteFile(TempPath() + "/secret", "secret");
    AllowError("Could not open file");
    archiver.Restore(ShowFolder(), 6);
    EXPECT_FALSE(QFile::exists(Scenes() + "Link.cue"));
}

} // namespace

namespace {

// Plays the surface and the scene intermediary in one object. mWithScenes switches the
// intermediary and the cue lists together, so the two scene areas appear or vanish as a pair.
class cSceneAreasSurface : public cShowSurfaceInterface, public cSceneArchiveIntermediateInterface
{
public:
    cShowRecallSceneInterface* GetSceneManagerIntermediate() override { return nullptr; }
    cSceneArchiveIntermediateInterface* GetSceneArchiveIntermediate() override { return mWithScenes ? this : nullptr; }
    cCueListShowInterface* GetCueLists() override { return mWithScenes ? &mCueLists : nullptr; }
    void SetSceneArchiverRestorer(cSceneArchiverRestorerInterface*) override {}
    void PostGetStageBoxScene(UWORD) override {}
    void PostGetSurfaceScene(UWORD) override {}
    cStageBoxSceneManagerIntermediateData* GetStageBoxData() const override { return nullptr; }
    cSurfaceSceneManagerIntermediateData* GetSurfaceData() const override { return nullptr; }
    void RecallCurrentSettings() override {}
    bool mWithScenes = true;
    cSceneMiscCueLists mCueLists;
};

class SceneAreasInTheShowTest : public cQZNetTest
{
};

TEST_F(SceneAreasInTheShowTest, TheScenesAndTheirSideFilesJoinTheShowWhenTheSurfaceHasAnIntermediary)
{
    // The other areas' objects do not exist here: their finds and links fail.
    for (const char* text : {"Can't find =", "mSourcePath =", "SourceParam:", "M_REPLY_FAIL"})
        AllowError(text);
    cSceneAreasSurface surface;
    tShowArchiverList with = ShowAreaArchivers::Create(QString(), &surface);
    // The scenes and their side files come right after the preamp options.
    size_t scenes = 0;
    // Stops at the end of the list if there is no scene archiver; the second assertion below then
    // fails before with[scenes] is used again.
    while (scenes < with.size() && !dynamic_cast<cSceneArchiverRestorer*>(with[scenes].get()))
        ++scenes;
    // Without this, scenes - 1 would wrap round to a huge index when the scenes come first.
    ASSERT_GE(scenes, 1u);
    ASSERT_LT(scenes + 1, with.size());
    EXPECT_NE(dynamic_cast<cPreAmpOptionArchiverRestorer*>(with[scenes - 1].get()), nullptr);
    EXPECT_NE(dynamic_cast<cSceneMiscArchiverRestorer*>(with[scenes + 1].get()), nullptr);
    const size_t withScenes = with.size();
    // The first set of archivers is gone before the second is built, so the two never exist side
    // by side.
    with.clear();
    surface.mWithScenes = false;
    tShowArchiverList without = ShowAreaArchivers::Create(QString(), &surface);
    // The difference is the scenes and their side files; the other areas do not depend on the
    // intermediary.
    EXPECT_EQ(without.size() + 2, withScenes);
    // Emptied before the pump, so what is still queued is handled with the archivers gone and the
    // surface still alive.
    without.clear();
    Pump();
}

} // namespace
