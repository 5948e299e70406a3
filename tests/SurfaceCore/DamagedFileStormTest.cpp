// The cue-list files as the scene intermediary writes them, read back in
// hundreds of damaged forms at start, when a named list is loaded and when a
// show's scenes folder is restored: no crash, no read past what is there,
// every entry a scene or empty, and the files beside the damaged one never
// touched.
//
// The scenes of both units a show carries, and the surface's own settings
// files in it (quick names, preferences,
// custom meter pages), written by their managers, then recalled from a show
// in hundreds of damaged forms as the show's areas hand them over: no crash,
// the show's file is never rewritten, and the surface's own file still holds
// whole what the manager holds.
#include "CueListTestSupport.h"
#include "SceneManagerIntermediateTestSupport.h"
#include "SurfaceSettingsTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"
#include "KRX/Surface/Core/Settings/PreferencesManager.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneMiscArchiverRestorer.h"

#include "support/DamagedFiles.h"

#include <QDir>
#include <QTextStream>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr std::uint32_t kCueListStormSeed = 20270104;

class CueListDamagedFileStormTest : public cCueListTest
{
protected:
    void SetUp() override
    {
        cCueListTest::SetUp();
        // Damaged files are read in part or refused with a logged error: what
        // is checked here is what the reader leaves, not that it logs.
        AllowError("");
    }
    QString Current() const { return Folder("Local") + "Cuelist.dat"; }
    QString Named(const char* name) const { return Folder("Local") + name + ".cue"; }
    // A list of many entries in an order nobody would type, with the edge
    // scenes in it, stored through the messages a touch screen sends, and
    // saved under a name as well.
    QByteArray StoreGoodList()
    {
        std::mt19937 random(kCueListStormSeed);
        std::uniform_int_distribution<int> scene(0, CueListFile::kHighestEntry);
        tSceneBytes message(2 * CueListFile::kEntries, 0xFF);
        mGoodList = {CueListFile::kHighestEntry, 0, 17};
        while (mGoodList.size() < 240)
            mGoodList.push_back(static_cast<UWORD>(scene(random)));
        for (size_t i = 0; i < mGoodList.size(); ++i) {
            message[2 * i] = static_cast<UBYTE>(mGoodList[i] >> 8);
            message[2 * i + 1] = static_cast<UBYTE>(mGoodList[i] & 0xFF);
        }
        ToLocal(tIM::M_SET_CUE_LIST, message);
        ToLocal(tIM::M_SAVE_CUE_LIST, NameField("Tour"));
        EXPECT_EQ(Packed(mLocal->GetCueList()), mGoodList);
        EXPECT_EQ(ReadFile(Named("Tour")), ReadFile(Current()));
        return ReadFile(Current());
    }
    std::vector<sDamagedFile> Storm(const QByteArray& good, int cuts, int flips) const
    {
        sDamageOptions options;
        options.mCuts = cuts;
        options.mFlips = flips;
        options.mFields = {{0, 1}, {1, 2, false}, {int(good.size()) - 2, 2, false}};
        options.mForeignHeaders = {QByteArray("\x02\x00\x00\x00\x10", 5), QByteArray("2\n[Library]\n")};
        std::vector<sDamagedFile> all = DamagedFiles::Versions(good, kCueListStormSeed, options);
        // More entries than a list holds, and every entry out of range.
        all.push_back({"three lists in one", good + good.mid(1) + good.mid(1)});
        all.push_back({"every entry above the last scene", QByteArray(1, '\x01') + QByteArray(600, '\xF5')});
        all.push_back({"a lone byte after the version", QByteArray("\x01\x07", 2)});
        return all;
    }
    // What every read list must be: scenes packed from the start, nothing
    // after the first empty entry; a file cut short keeps the entries it holds.
    void ExpectSoundList(const sDamagedFile& damaged, const QByteArray& good) const
    {
        const UWORD* list = mLocal->GetCueList();
        bool ended = false;
        for (int i = 0; i < CueListFile::kEntries; ++i) {
            if (list[i] == CueListFile::kEmpty) {
                ended = true;
                continue;
            }
            ASSERT_FALSE(ended) << "entry " << i << " after an empty one";
            ASSERT_LE(list[i], CueListFile::kHighestEntry) << "entry " << i;
        }
        if (!damaged.mBytes.isEmpty() && good.startsWith(damaged.mBytes)) {
            const size_t whole = size_t(damaged.mBytes.size() - 1) / 2;
            const std::vector<UWORD> read = Packed(list);
            ASSERT_GE(read.size(), whole);
            EXPECT_EQ(std::vector<UWORD>(read.begin(), read.begin() + long(whole)),
                      std::vector<UWORD>(mGoodList.begin(), mGoodList.begin() + long(whole)));
        }
    }

    std::vector<UWORD> mGoodList;
};

} // namespace

TEST_F(CueListDamagedFileStormTest, TheCurrentListAtStart)
{
    StartLocal();
    const QByteArray good = StoreGoodList();
    const QByteArray named = ReadFile(Named("Tour"));
    for (const sDamagedFile& damaged : Storm(good, 40, 24)) {
        SCOPED_TRACE(damaged.mWhat);
        mLocal.reset();
        WriteFile(Current(), damaged.mBytes);
        OpenStorage();
        StartLocal();
        ExpectSoundList(damaged, good);
        // Reading never rewrites the file, nor the named list beside it.
        EXPECT_EQ(ReadFile(Current()), damaged.mBytes);
        ASSERT_EQ(ReadFile(Named("Tour")), named);
        EXPECT_EQ(mLocal->GetCueFileList(), QStringList{"Tour"});
    }
    // A folder in the file's place: an empty list.
    mLocal.reset();
    ASSERT_TRUE(DamagedFiles::FolderInstead(Current()));
    OpenStorage();
    StartLocal();
    EXPECT_TRUE(Packed(mLocal->GetCueList()).empty());
}

TEST_F(CueListDamagedFileStormTest, ANamedListLoaded)
{
    StartLocal();
    const QByteArray good = StoreGoodList();
    WriteFile(Named("Spare"), ListFile({3, 4}));
    for (const sDamagedFile& damaged : Storm(good, 1000, 64)) {
        SCOPED_TRACE(damaged.mWhat);
        WriteFile(Named("Tour"), damaged.mBytes);
        ToLocal(tIM::M_LOAD_CUE_LIST, NameField("Tour"));
        // The current list becomes the named one as it is; the named file
        // stays as it was, and so does the other one.
        ExpectSoundList(damaged, good);
        EXPECT_EQ(ReadFile(Current()), damaged.mBytes);
        EXPECT_EQ(ReadFile(Named("Tour")), damaged.mBytes);
        ASSERT_EQ(ReadFile(Named("Spare")), ListFile({3, 4}));
        EXPECT_STREQ(mLocal->GetLoadedCueListName(), "Tour");
        EXPECT_FALSE(mLocal->IsCueListDirty());
    }
    // A folder in the named file's place: the current list stays as it was.
    ToLocal(tIM::M_LOAD_CUE_LIST, NameField("Spare"));
    ASSERT_TRUE(DamagedFiles::FolderInstead(Named("Tour")));
    ToLocal(tIM::M_LOAD_CUE_LIST, NameField("Tour"));
    EXPECT_EQ(Packed(mLocal->GetCueList()), (std::vector<UWORD>{3, 4}));
    EXPECT_EQ(ReadFile(Current()), ListFile({3, 4}));
}

// A show's scenes folder with its current list, a named list and the note of
// the loaded list damaged, restored over the stored ones.
TEST_F(CueListDamagedFileStormTest, AShowsCueListsRestored)
{
    StartLocal();
    const QByteArray good = StoreGoodList();
    const QDir show(TempPath() + "/Tmp/Show");
    const QString showScenes = cSceneMiscArchiverRestorer::GetArchiveDirectory(show);
    cSceneMiscArchiverRestorer restorer(mLocal.get(), Folder("Local"));
    restorer.Archive(show);
    const QByteArray note = ReadFile(showScenes + "LastLoadedCuelist.dat");
    ASSERT_EQ(note, QByteArray("Tour\nfalse\n"));
    const QStringList inShow = QDir(showScenes).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(inShow, (QStringList{"Cuelist.dat", "LastLoadedCuelist.dat", "Tour.cue"}));
    std::vector<QByteArray> stored;
    for (const QString& name : inShow)
        stored.push_back(ReadFile(showScenes + name));

    struct sDamagedShowFile {
        const char* mFile;
        std::vector<sDamagedFile> mVersions;
    };
    sDamageOptions noteOptions;
    noteOptions.mCuts = 1000;
    noteOptions.mFlips = 24;
    noteOptions.mTextLines = 2;
    std::vector<sDamagedFile> notes = DamagedFiles::Versions(note, kCueListStormSeed, noteOptions);
    notes.push_back({"a name of 300 bytes", QByteArray(300, 'n') + "\ntrue\n"});
    notes.push_back({"a name of bytes that are no text", QByteArray("\xff\xfe\x80\xc3\0x", 6) + "\ntrue\n"});
    notes.push_back({"a name with a path", QByteArray("../../Outside\ntrue\n")});
    const std::vector<sDamagedShowFile> files = {
        {"Cuelist.dat", Storm(good, 24, 16)},
        {"Tour.cue", Storm(good, 8, 8)},
        {"LastLoadedCuelist.dat", notes},
    };
    for (const sDamagedShowFile& file : files) {
        for (const sDamagedFile& damaged : file.mVersions) {
            SCOPED_TRACE(std::string(file.mFile) + ": " + damaged.mWhat);
            for (int i = 0; i < inShow.size(); ++i)
                WriteFile(showScenes + inShow[i], stored[size_t(i)]);
            WriteFile(showScenes + file.mFile, damaged.mBytes);
            restorer.Restore(show, 0);
            Pump();
            // The current list is the show's one, read as it is; the loaded
            // name fits its field and ends in it.
            if (std::string(file.mFile) == "Cuelist.dat")
                ExpectSoundList(damaged, good);
            const char* name = mLocal->GetLoadedCueListName();
            ASSERT_LT(strnlen(name, CueListFile::kNameField), size_t(CueListFile::kNameField));
            // The show's folder is copied, never changed.
            EXPECT_EQ(ReadFile(showScenes + file.mFile), damaged.mBytes);
            EXPECT_EQ(QDir(showScenes).entryList(QDir::Files | QDir::Hidden), inShow);
            EXPECT_EQ(mLocal->GetCueFileList(), QStringList{"Tour"});
        }
    }

    // Named lists a damaged or hand-made show carries under odd names: each
    // is restored, and every name announced fits its field and ends in it.
    const QString oddNames[] = {".cue", "..cue", " .cue", QString("tab\tname.cue"), QString(200, 'L') + ".cue",
                                QString::fromUtf8("\xc3\x9cn\xc3\xafc\xc3\xb6d\xc3\xa9 \xc5\xa6our.cue"),
                                QString::fromLatin1("\x01\x7f.cue")};
    for (const QString& odd : oddNames) {
        SCOPED_TRACE(odd.toStdString());
        for (int i = 0; i < inShow.size(); ++i)
            WriteFile(showScenes + inShow[i], stored[size_t(i)]);
        WriteFile(showScenes + odd, good);
        mClient->ClearReceived();
        restorer.Restore(show, 0);
        Pump();
        // A hidden one is copied but not listed: no name that starts with a dot can be loaded.
        const bool hidden = odd.startsWith('.');
        EXPECT_EQ(mLocal->GetCueFileList().contains(odd.left(odd.size() - 4)), !hidden);
        const auto announced = mClient->DataReceivedWithMethod(tIM::P_CUE_FILE_NAME);
        EXPECT_EQ(announced.size(), hidden ? 1u : 2u);
        for (const tSceneBytes& field : announced) {
            ASSERT_EQ(field.size(), size_t(CueListFile::kNameField));
            EXPECT_EQ(field.back(), 0);
        }
        EXPECT_EQ(ReadFile(Folder("Local") + odd), good);
        QFile::remove(showScenes + odd);
    }
}

// A damaged named list on the side that leads, uploaded when the peer is
// found: the peer stores the list as this side reads it, the sync ends, and
// this side's file stays as it was.
TEST_F(CueListDamagedFileStormTest, ANamedListUploadedToThePeer)
{
    StartLocal();
    const QByteArray good = StoreGoodList();
    for (const sDamagedFile& damaged : Storm(good, 12, 12)) {
        SCOPED_TRACE(damaged.mWhat);
        mLocal.reset();
        mPeer.reset();
        QDir(Folder("Peer")).removeRecursively();
        WriteFile(Named("Tour"), damaged.mBytes);
        StartBoth();
        Connect(true);
        EXPECT_FALSE(mLocal->IsSyncing());
        EXPECT_EQ(mLocal->GetSyncQueueSize(), 0u);
        UWORD read[CueListFile::kEntries];
        CueListFile::Decode(damaged.mBytes, read);
        EXPECT_EQ(ReadFile(Folder("Peer") + "Tour.cue"), CueListFile::Encode(read));
        EXPECT_EQ(ReadFile(Named("Tour")), damaged.mBytes);
    }
}

namespace {

constexpr std::uint32_t kSurfaceStormSeed = 20270104;

class SurfaceShowFileStormTest : public cSurfaceSettingsTest
{
protected:
    void SetUp() override
    {
        cSurfaceSettingsTest::SetUp();
        // Damaged files are refused or read in part with a logged error.
        AllowError("");
    }
    void DestroyObjects() override
    {
        DestroyProbes();
        mQuickNames.reset();
        mPreferences.reset();
        mMeters.reset();
    }
    QString ShowFolder() const { return TempPath() + "/Tmp/Show/Area/"; }

    // Each damaged form of the show's copy at `showFile` recalled by
    // `recall`; `ownFileHoldsMemory` checks the surface's own file after.
    void StormShowFile(const QString& showFile, const QByteArray& good, const std::function<void()>& recall,
                       const std::function<void()>& ownFileHoldsMemory)
    {
        QDir().mkpath(ShowFolder());
        for (const sDamagedFile& damaged : DamagedFiles::ShowAreaFileVersions(good, kSurfaceStormSeed)) {
            SCOPED_TRACE(damaged.mWhat);
            ASSERT_TRUE(DamagedFiles::Write(showFile, damaged.mBytes));
            recall();
            Pump();
            EXPECT_EQ(DamagedFiles::Read(showFile), damaged.mBytes);
            ownFileHoldsMemory();
        }
        SCOPED_TRACE("a folder in place of the show's file");
        ASSERT_TRUE(DamagedFiles::FolderInstead(showFile));
        recall();
        Pump();
        ownFileHoldsMemory();
    }

    std::unique_ptr<cQuickNameManager> mQuickNames;
    std::unique_ptr<cPreferencesManager> mPreferences;
    std::unique_ptr<cCustomMeteringManager> mMeters;
};

} // namespace

TEST_F(SurfaceShowFileStormTest, QuickNamesFromAShow)
{
    const QString own = cFileLocations::QuickNameDirectory() + "ChannelQuickName.dat";
    mQuickNames = std::make_unique<cQuickNameManager>();
    cProbeNetObject& editor = Probe("Quick Name Editor");
    for (const auto& [index, name] : {std::pair<UBYTE, std::string>{4, "Lead Vox"}, {11, "Kick & In"}}) {
        std::vector<UBYTE> request = {UBYTE(cQuickNameManager::eChannelQuickName), index};
        request.insert(request.end(), name.begin(), name.end());
        request.push_back(0);
        editor.Send(0, mQuickNames->GetHandle(), cQuickNameManager::M_SET_NAME, request);
        Pump();
    }
    ASSERT_EQ(mQuickNames->GetQuickName(11).toStdString(), "Kick & In");
    const QByteArray good = DamagedFiles::Read(own);
    StormShowFile(ShowFolder() + "ChannelQuickName.dat", good,
                  [this] { mQuickNames->LoadFromShowFile(QDir(ShowFolder())); },
                  [this, &own] {
                      // The own file is the version and one line per name held.
                      QByteArray expected = "1\n";
                      for (int index = 0; index < cQuickNameManager::kNamesPerType; ++index)
                          expected += mQuickNames->GetQuickName(index).toUtf8() + "\n";
                      EXPECT_EQ(DamagedFiles::Read(own), expected);
                  });
}

TEST_F(SurfaceShowFileStormTest, PreferencesFromAShow)
{
    const QString own = cFileLocations::PreferencesFilePath();
    mPreferences = std::make_unique<cPreferencesManager>();
    cProbeNetObject& editor = Probe("Preferences Editor");
    // Another preference than the first, set the way an editor sets it.
    editor.Send(0, mPreferences->GetHandle(), cPreferencesManager::M_PREFERENCE + 5, {0});
    editor.Send(0, mPreferences->GetHandle(), cPreferencesManager::M_PREFERENCE + 9, {1});
    Pump();
    const QByteArray good = DamagedFiles::Read(own);
    ASSERT_TRUE(good.startsWith("2\n"));
    const QString showFile = ShowFolder() + "Preferences.dat";
    StormShowFile(showFile, good,
                  [this, &showFile] {
                      QFile file(showFile);
                      if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                          return;
                      QTextStream stream(&file);
                      mPreferences->LoadFromShowFile(stream);
                  },
                  [this, &own] {
                      QByteArray expected = "2\n";
                      for (int p = 0; p < cPreferencesManager::eNumberOfPreferences; ++p)
                          expected += mPreferences->GetPreference(cPreferencesManager::ePreference(p)) ? "true\n"
                                                                                                       : "false\n";
                      EXPECT_EQ(DamagedFiles::Read(own), expected);
                  });
}

TEST_F(SurfaceShowFileStormTest, CustomMeterPagesFromAShow)
{
    // Page 2 as the manager writes it back from what it read.
    const QString page2 = cFileLocations::CustomMetersDirectory() + "Custom2.dat";
    SurfaceSettingsTest::WriteFileText(page2, "1\n1,0;1,1;\n8,0;\n\n5,17;2,3;\n");
    mMeters = std::make_unique<cCustomMeteringManager>();
    ASSERT_EQ(mMeters->GetPage(1).size(), 4u);
    QDir empty(TempPath() + "/Tmp/Empty");
    empty.mkpath(".");
    mMeters->LoadFromShowFile(empty);
    Pump();
    const QByteArray good = DamagedFiles::Read(page2);
    ASSERT_FALSE(good.isEmpty());
    const std::function<std::string()> held = [this] {
        std::string text;
        for (const cCustomMeteringManager::tRow& row : mMeters->GetPage(1)) {
            for (const sChannelStripKey& key : row)
                text += std::to_string(int(key.mType)) + "," + std::to_string(int(key.mNumber)) + ";";
            text += "\n";
        }
        return text;
    };
    StormShowFile(ShowFolder() + "Custom2.dat", good, [this] { mMeters->LoadFromShowFile(QDir(ShowFolder())); },
                  [this, &page2, &held] {
                      EXPECT_LE(mMeters->GetPage(1).size(), size_t(cCustomMeteringManager::kMaxRows));
                      EXPECT_EQ(DamagedFiles::Read(page2).toStdString(), "1\n" + held());
                  });
}

namespace {

// One show stored through the real scene managers, then recalled with many
// of its scene files replaced by damaged forms of a good one: a recall reads
// each scene once, so one recall takes them all.
class ShowScenesStormTest : public cIntermediateTest
{
protected:
    void SetUp() override
    {
        cIntermediateTest::SetUp();
        AllowError("");
        SceneWithData(3, "Verse");
        Start();
        mScenes = std::make_unique<cSceneArchiverRestorer>(mIM.get());
    }
    void DestroyObjects() override
    {
        mScenes.reset();
        cIntermediateTest::DestroyObjects();
    }
    QString ScenesFolder() const { return TempPath() + "/Tmp/Show/Scenes/"; }
    // Polled a tick at a time, as the show file manager polls; bounded.
    bool PollUntil(const std::function<bool()>& done)
    {
        Pump();
        for (int tick = 0; tick < 8000 && !done(); ++tick)
            Tick();
        return done();
    }
    // The plain scene file of `name`, taken out of its archive in the show.
    QByteArray PlainScene(const QString& name)
    {
        const QString archive = ScenesFolder() + name + ".tar.gz";
        EXPECT_TRUE(cArchiveManager::Extract(archive, TempPath() + "/Tmp/Plain"));
        return DamagedFiles::Read(TempPath() + "/Tmp/Plain/" + name + ".dat");
    }
    // Damaged forms of a good scene file put in place of scenes `first` on.
    int PutDamaged(const QString& prefix, const QByteArray& good, int bodyStart, int first)
    {
        sDamageOptions options;
        options.mCuts = 60;
        options.mFlips = 40;
        options.mFields = {{328, 1}, {329, 1}, {bodyStart, 1}, {bodyStart + 1, 4}, {bodyStart + 5, 2}};
        options.mPresentSizes = {{{bodyStart + 1, 4}, 300001u}, {{bodyStart + 5, 2}, 0xFFFFu}};
        const std::vector<sDamagedFile> versions = DamagedFiles::Versions(good, kSurfaceStormSeed, options);
        int scene = first;
        for (const sDamagedFile& damaged : versions) {
            const QString name = ScenesFolder() + prefix + QString::asprintf("%03d", scene + 1);
            QFile::remove(name + ".tar.gz");
            EXPECT_TRUE(DamagedFiles::Write(name + ".dat", damaged.mBytes));
            ++scene;
        }
        return scene - first;
    }

    std::unique_ptr<cSceneArchiverRestorer> mScenes;
};

} // namespace

TEST_F(ShowScenesStormTest, DamagedSceneFilesAtRecall)
{
    mScenes->Archive(QDir(TempPath() + "/Tmp/Show"));
    ASSERT_TRUE(PollUntil([this] { return mScenes->GetArchiveComplete(); }));
    const QByteArray rack = PlainScene("StageBoxScene004");
    const QByteArray surface = PlainScene("SurfaceScene004");
    ASSERT_GT(rack.size(), 329 + 3306 + 4);
    const int rackDamaged = PutDamaged("StageBoxScene", rack, 329 + 3306, 10);
    const int surfaceDamaged = PutDamaged("SurfaceScene", surface, 329 + 173, 10);
    ASSERT_GT(rackDamaged, 100);
    ASSERT_GT(surfaceDamaged, 100);

    mScenes->Restore(QDir(TempPath() + "/Tmp/Show"), 6);
    ASSERT_TRUE(PollUntil([this] { return mScenes->GetRestoreComplete(); }));
    Settle();
    // Every scene set came through whole: the good scene among them, and each
    // damaged one as no more than what a scene holds.
    cSceneHeader header;
    mRackStore->LoadSceneHeader(3, header);
    EXPECT_EQ(header.mName, "Verse");
    int withData = 0;
    for (int scene = 10; scene < 10 + rackDamaged; ++scene) {
        SCOPED_TRACE(scene);
        cStageBoxScene loaded;
        mRackStore->LoadScene(UWORD(scene), loaded);
        EXPECT_LE(loaded.mData.GetLength(), 300000u);
        EXPECT_LE(loaded.mHeader.mName.size(), 20u);
        withData += loaded.mHeader.mHasData ? 1 : 0;
    }
    // The recall went through to the rack: the files still read were set.
    EXPECT_GT(withData, 0);
    for (int scene = 10; scene < 10 + surfaceDamaged; ++scene) {
        cSurfaceScene loaded;
        mSurfaceStore->LoadScene(UWORD(scene), loaded);
        EXPECT_LE(loaded.mHeader.mName.size(), 20u);
    }
}
