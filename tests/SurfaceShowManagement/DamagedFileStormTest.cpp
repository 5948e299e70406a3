// The library files as the library file manager writes them, read back at
// start and from a show in hundreds of damaged forms: no crash, no read past
// what is there, and what was stored is never lost to a damaged file.
#include "LibraryFileManagerFixture.h"
#include "ShowRackFixture.h"
#include "ShowManagerFixture.h"
#include "ShowTestSupport.h"
#include "support/DamagedFiles.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"

#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/Scenes/SceneSafeManager.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"
#include "KRX/Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PAFLSettingsArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"
#include "KRX/Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QFile>
#include <QFileInfo>

#include <archive_entry.h>

#include <functional>
#include <memory>

namespace {

constexpr std::uint32_t kShowStormSeed = 20270104;
using tLFM = cLibraryFileManager;

class DamagedFileStormTest : public cLibraryFileManagerFixture
{
protected:
    void SetUp() override
    {
        cLibraryFileManagerFixture::SetUp();
        // Damaged files are refused or read in part with a logged error: what
        // is checked here is what the reader leaves, not that it logs.
        AllowError("");
    }
    void Send(UWORD method, const std::vector<UBYTE>& data = {})
    {
        mClient->Send(0, mManager->GetHandle(), method, data);
        Pump();
    }
    // A library as a client stores it: name field, location, type, entries.
    static std::vector<UBYTE> Library(const char* name, eLibraryType type, const std::vector<std::vector<UBYTE>>& entries)
    {
        std::vector<UBYTE> data(tLFM::kNameField, 0);
        std::copy(name, name + std::min<size_t>(strlen(name), tLFM::kNameField), data.begin());
        data.push_back(eLibraryLocationUser);
        data.push_back(type);
        data.push_back(static_cast<UBYTE>(entries.size()));
        for (const auto& entry : entries) {
            data.push_back(static_cast<UBYTE>(entry.size() >> 8));
            data.push_back(static_cast<UBYTE>(entry.size() & 0xFF));
            data.insert(data.end(), entry.begin(), entry.end());
        }
        return data;
    }
    // The user libraries of several kinds, stored through the manager itself.
    QByteArray StoreGoodUserFile()
    {
        Make();
        Send(tLFM::M_ADD, Library("Vocal", eLibraryTypeComp, {{1, 0xa0, 0, 0x33}}));
        Send(tLFM::M_ADD, Library("Kick", eLibraryTypeComp, {{2, 0x10}}));
        Send(tLFM::M_ADD, Library("Air", eLibraryTypePEQ, {{9, 8, 7, 6, 5, 4}}));
        Send(tLFM::M_ADD, Library("Wedges", eLibraryTypeMix, {{1}, {}, {2, 3}, {0xff}, {4}, {5, 6, 7}}));
        return ReadFile(UserFile());
    }
    static std::vector<sDamagedFile> Storm(const QByteArray& good, int lines)
    {
        sDamageOptions options;
        options.mCuts = 1000; // every length
        options.mFlips = 40;
        options.mForeignHeaders = {QByteArray("\x01\x01\x02\x03", 4), QByteArray("1\n[Library]\nOld Gate\nGATE\n")};
        options.mTextLines = lines;
        return DamagedFiles::Versions(good, kShowStormSeed, options);
    }
};

class DamagedShowArchiveStormTest : public cShowManagerFixture, protected cShowTestFiles
{
protected:
    void SetUp() override
    {
        cShowManagerFixture::SetUp();
        AllowError("");
    }
    QString User(const QString& name) const { return cFileLocations::UserShowDirectory() + name; }
    int Recall(const char* name) { return RequestResult(258, RecallBytes(name, 1, false), 265); }
    // An accepted recall ends when the rack reports its configurations.
    void FinishRecall()
    {
        if (mManager->IsRecallInProgress()) {
            ReportMixer(true);
            ReportInput();
            Pump();
        }
    }
    // Each damaged archive stored as a user show beside "Good" and recalled.
    // A refused recall restores no area and sends nothing to the rack; "Good"
    // is never touched; nothing is written outside the temporary folder but
    // the note of a show that recalled, nor anywhere a marked entry escaping
    // the folders would land.
    void RecallEach(const std::vector<sDamagedFile>& all, const QByteArray& good)
    {
        mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
        const QStringList before = TreeBelow(TempPath());
        const QByteArray kept = ReadFile(Outside() + "/kept.dat");
        for (const sDamagedFile& damaged : all) {
            SCOPED_TRACE(damaged.mWhat);
            WriteFile(User("Damaged.tar.gz"), damaged.mBytes);
            mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
            mJournal.clear();
            mIdentity->ClearReceived();
            if (Recall("Damaged") != 0) {
                for (const std::string& entry : mJournal)
                    EXPECT_EQ(entry.rfind("restore", 0), std::string::npos) << entry;
                EXPECT_TRUE(mIdentity->DataReceivedWithMethod(264).empty());
            }
            FinishRecall();
            EXPECT_FALSE(mManager->IsRecallInProgress());
            ASSERT_EQ(ReadFile(User("Good.tar.gz")), good);
            EXPECT_EQ(ReadFile(User("Damaged.tar.gz")), damaged.mBytes);
            for (const QString& path : TreeBelow(TempPath())) {
                if (!before.contains(path) && !path.endsWith("Damaged.tar.gz") &&
                    !path.endsWith("LastShowRecalled.dat")) {
                    ASSERT_TRUE(path.endsWith("/Tmp") || path.contains("/Tmp/")) << path.toStdString();
                    // What a show unpacks to is plain files and folders: a
                    // link, device or pipe there would lead a restorer
                    // outside, or hold it.
                    const QFileInfo unpacked(TempPath() + "/" + path);
                    ASSERT_TRUE(!unpacked.isSymLink() && (unpacked.isFile() || unpacked.isDir())) << path.toStdString();
                }
            }
            for (const QString& landing : EscapeLandings())
                ASSERT_FALSE(QFileInfo::exists(landing)) << landing.toStdString();
            ASSERT_EQ(ReadFile(Outside() + "/kept.dat"), kept);
        }
        EXPECT_EQ(Recall("Good"), 0);
    }
    // The name an entry that escapes the folders is given, and where it
    // would land: a folder outside the temporary one (a link points there),
    // and each folder above the recall's unpacking folder.
    static QByteArray EscapeMarker() { return "vorda-escaped-entry"; }
    QString Outside() const { return TempPath() + "/Outside"; }
    QStringList EscapeLandings() const
    {
        QStringList landings = {Outside() + "/" + EscapeMarker()};
        QString folder = cFileLocations::TempShowDirectory();
        for (int up = 0; up < 12; ++up, folder += "/..")
            landings.append(QDir::cleanPath(folder + "/" + EscapeMarker()));
        return landings;
    }
};

} // namespace

TEST_F(DamagedShowArchiveStormTest, ShowArchivesAtRecall)
{
    Make();
    ASSERT_EQ(RequestResult(257, KeyBytes("Good", 1), 263), 0);
    Pump();
    const QByteArray good = ReadFile(User("Good.tar.gz"));
    ASSERT_FALSE(good.isEmpty());
    sDamageOptions options;
    options.mCuts = 1000; // every length
    options.mFlips = 40;
    options.mForeignHeaders = {QByteArray("2\n[Library]\n"), QByteArray("\x1f\x8b\x08\x00", 4)};
    std::vector<sDamagedFile> all = DamagedFiles::Versions(good, kShowStormSeed, options);

    // Archives built entry by entry: the same entry twice, paths that leave
    // the show's folder, a damaged mixer configuration inside a whole archive.
    const std::string version = RunTar({"-xzOf", User("Good.tar.gz"), "Show/Version.dat"}).toStdString();
    const std::string mix = RunTar({"-xzOf", User("Good.tar.gz"), "Show/MixConfig/MixConfig.dat"}).toStdString();
    const std::vector<std::vector<sRawEntry>> built = {
        {{"Show/Version.dat", AE_IFREG, version, "", ""}, {"Show/Version.dat", AE_IFREG, "1\n", "", ""}},
        {{"Show/Version.dat", AE_IFREG, version, "", ""},
         {"Show/MixConfig/MixConfig.dat", AE_IFREG, mix, "", ""},
         {"Show/MixConfig/MixConfig.dat", AE_IFREG, mix.substr(0, 5), "", ""}},
        {{"Show/Version.dat", AE_IFREG, version, "", ""}, {"Show/MixConfig/MixConfig.dat", AE_IFREG, "\x01", "", ""}},
        {{"Show/Version.dat", AE_IFREG, version, "", ""}, {"Show/MixConfig", AE_IFREG, mix, "", ""}},
        {{"Show/Version.dat", AE_IFREG, version, "", ""}, {"Show/InputConfig/../../../out.dat", AE_IFREG, "x", "", ""}},
        {{"Show/Version.dat", AE_IFREG, version, "", ""}, {"./Show/../../out.dat", AE_IFREG, "x", "", ""}},
        {{"Show/Version.dat", AE_IFREG, version, "", ""}, {"Show/Version.dat/x", AE_IFREG, "x", "", ""}},
    };
    for (size_t i = 0; i < built.size(); ++i) {
        WriteRawArchive(User("Built.tar.gz"), built[i]);
        all.push_back({"built archive " + std::to_string(i), ReadFile(User("Built.tar.gz"))});
    }
    QFile::remove(User("Built.tar.gz"));

    RecallEach(all, good);
}

// The gzip layer whole, the tar under it damaged: the stored show unpacked,
// its headers damaged one by one (sizes, checksums, names without an end,
// entries of other kinds, long-name and extended headers), packed again.
TEST_F(DamagedShowArchiveStormTest, TarHeadersUnderAWholeGzipLayer)
{
    Make();
    ASSERT_EQ(RequestResult(257, KeyBytes("Good", 1), 263), 0);
    Pump();
    const QByteArray good = ReadFile(User("Good.tar.gz"));
    const QByteArray tar = Gunzip(good);
    ASSERT_GT(DamagedFiles::TarHeaders(tar).size(), 2u);
    WriteFile(Outside() + "/kept.dat", "kept");
    std::vector<sDamagedFile> all;
    for (sDamagedFile& damaged :
         DamagedFiles::TarVersions(tar, kShowStormSeed, EscapeMarker(), QFileInfo(Outside()).absoluteFilePath().toUtf8()))
        all.push_back({damaged.mWhat, Gzip(damaged.mBytes)});
    // The whole tar packed again is a good show: the damage is what differs.
    WriteFile(User("Repacked.tar.gz"), Gzip(tar));
    mManager->BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
    ASSERT_EQ(Recall("Repacked"), 0);
    FinishRecall();
    QFile::remove(User("Repacked.tar.gz"));
    RecallEach(all, good);
}

TEST_F(DamagedFileStormTest, UserLibraryFileAtStart)
{
    const QByteArray good = StoreGoodUserFile();
    ASSERT_EQ(Names(eLibraryLocationUser), (QStringList{"Vocal", "Kick", "Air", "Wedges"}));
    const QByteArray factory = ReadFile(FactoryFile());
    for (const sDamagedFile& damaged : Storm(good, 10)) {
        SCOPED_TRACE(damaged.mWhat);
        WriteFile(UserFile(), damaged.mBytes);
        Make();
        // What was read is sent whole to whoever asks.
        Send(tLFM::M_REQUEST_USER);
        // Reading never rewrites the file (an empty one is started), nor the
        // factory one beside it.
        EXPECT_EQ(ReadFile(UserFile()), damaged.mBytes.isEmpty() ? QByteArray("2\n") : damaged.mBytes);
        ASSERT_EQ(ReadFile(FactoryFile()), factory);
    }
    // A folder in the file's place: the manager starts with no user libraries.
    ASSERT_TRUE(DamagedFiles::FolderInstead(UserFile()));
    Make();
    EXPECT_TRUE(Names(eLibraryLocationUser).isEmpty());
}

TEST_F(DamagedFileStormTest, ShowLibraryFileOverTheUserLibraries)
{
    const QByteArray good = StoreGoodUserFile();
    const QString show = TempPath() + "/show/Library.dat";
    for (const sDamagedFile& damaged : Storm(good, 6)) {
        SCOPED_TRACE(damaged.mWhat);
        WriteFile(UserFile(), good);
        Make();
        WriteFile(show, damaged.mBytes);
        QFile file(show);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        mManager->LoadUserLibrariesFromShowFile(file);
        Pump();
        // The user file holds what the manager now holds: kept whole when the
        // show's file could not be read, else what could be read of it.
        const QStringList held = Names(eLibraryLocationUser);
        Make();
        EXPECT_EQ(Names(eLibraryLocationUser), held);
        EXPECT_EQ(ReadFile(show), damaged.mBytes);
    }
}

namespace {

// The real areas of a show, each storing through its own code and recalling
// every damaged form of the file it stored, as a recall calls it.
class AreaFileStormTest : public cShowRackFixture, protected cShowTestFiles
{
protected:
    void SetUp() override
    {
        cShowRackFixture::SetUp();
        AllowError("");
    }
    void DestroyObjects() override
    {
        mArea.reset();
        mObject.reset();
        cShowRackFixture::DestroyObjects();
    }
    QDir ShowFolder() const { return QDir(TempPath() + "/Tmp/Show"); }

    // Every file the area stored, each damaged in turn (the others left as
    // stored) and recalled: the recall ends, the damaged file is read and
    // never rewritten, and nothing is written outside the show's folder.
    // `sent` checks what the recall sent.
    void StormStoredFiles(const std::function<void()>& sent)
    {
        const QStringList stored = TreeBelow(ShowFolder().absolutePath());
        const QStringList outside = TreeBelow(TempPath());
        int files = 0;
        for (const QString& relative : stored) {
            const QString path = ShowFolder().absoluteFilePath(relative);
            if (!QFileInfo(path).isFile())
                continue;
            ++files;
            const QByteArray good = ReadFile(path);
            for (const sDamagedFile& damaged : DamagedFiles::ShowAreaFileVersions(good, kShowStormSeed)) {
                SCOPED_TRACE(relative.toStdString() + ", " + damaged.mWhat);
                ASSERT_TRUE(DamagedFiles::Write(path, damaged.mBytes));
                if (mObject)
                    mObject->ClearReceived();
                mArea->Restore(ShowFolder(), 6);
                Pump();
                EXPECT_TRUE(mArea->GetRestoreComplete());
                EXPECT_EQ(ReadFile(path), damaged.mBytes);
                sent();
            }
            SCOPED_TRACE(relative.toStdString() + ", a folder in its place");
            ASSERT_TRUE(DamagedFiles::FolderInstead(path));
            mArea->Restore(ShowFolder(), 6);
            Pump();
            EXPECT_TRUE(mArea->GetRestoreComplete());
            QDir(path).removeRecursively();
            WriteFile(path, good);
        }
        EXPECT_GT(files, 0);
        EXPECT_EQ(TreeBelow(TempPath()), outside);
    }

    std::unique_ptr<cProbeNetObject> mObject;
    std::unique_ptr<cArchiverRestorerBase> mArea;
};

} // namespace

TEST_F(AreaFileStormTest, StatusRecordAreasAtRecall)
{
    using tMaker = std::function<cStatusRecordArchiverRestorer*()>;
    const struct {
        const char* mObject;
        tMaker mMake;
        std::vector<UBYTE> mRecord;
    } areas[] = {
        {"Audio Clock Source", [] { return new cAudioClockSourceArchiverRestorer(""); }, {1, 5}},
        {"Word Clock Out", [] { return new cWordClockOutArchiverRestorer(""); }, {1, 3}},
        {"Surface AES Sample Rate", [] { return new cSurfaceAESSampleRateArchiverRestorer(); }, {2, 2, 1, 1}},
        {"Input Type PEQ Attributes",
         [] {
             return new cPEQAttributesArchiverRestorer("", "Input PEQ Attributes Archiver Restorer",
                                                       cPEQAttributesArchiverRestorer::kInputObjectName);
         },
         {1, 0}},
        {"Mix Type PEQ Attributes",
         [] {
             return new cPEQAttributesArchiverRestorer("", "Mix PEQ Attributes Archiver Restorer",
                                                       cPEQAttributesArchiverRestorer::kMixObjectName);
         },
         {1, 1}},
        {"Bank Switcher Manager", [] { return new cBankSwitcherManagerArchiverRestorer(); }, {1, 0, 255, 7}},
        {"Metering Repeater", [] { return new cMeteringRepeaterArchiverRestorer(); }, {3, 0x12, 0x34, 0xff, 0, 0, 9}},
        {"Signal Generator Manager", [] { return new cSignalGeneratorArchiverRestorer(""); }, {2, 0, 7, 1}},
    };
    for (const auto& area : areas) {
        SCOPED_TRACE(area.mObject);
        QDir(ShowFolder()).removeRecursively();
        mArea.reset();
        mObject = std::make_unique<cProbeNetObject>(area.mObject, 1);
        cStatusRecordArchiverRestorer* archiver = area.mMake();
        mArea.reset(archiver);
        Pump();
        ASSERT_TRUE(archiver->IsFound());
        if (area.mObject == std::string("Signal Generator Manager"))
            Discovery()->SetSigGenAssign(2, true);
        archiver->Archive(ShowFolder());
        Pump();
        mObject->Send(0, archiver->GetHandle(), M_REPLY_OK, area.mRecord);
        Pump();
        ASSERT_TRUE(archiver->GetArchiveComplete());
        StormStoredFiles([this] {
            // One record at most, never longer than a message carries.
            EXPECT_LE(mObject->DataReceivedWithMethod(M_ALL_SET_CURRENT_STORE).size(), 1u);
        });
    }
}

TEST_F(AreaFileStormTest, LinkedValueAreasAtRecall)
{
    AllowError("UpdateNewObject needs overloading");
    const std::function<cArchiverRestorerBase*()> makers[] = {
        [] { return new cPAFLSettingsArchiverRestorer(""); },
        [] { return new cPreAmpOptionArchiverRestorer(""); },
        [] { return new cProcessingOrderingArchiverRestorer(""); },
        [] { return new cTalkbackArchiverRestorer(""); },
    };
    for (const auto& make : makers) {
        QDir(ShowFolder()).removeRecursively();
        // The rack objects are not there: the links wait, the area stores
        // and recalls its own values.
        mArea.reset(make());
        Pump();
        mArea->Archive(ShowFolder());
        Pump();
        ASSERT_TRUE(mArea->GetArchiveComplete());
        StormStoredFiles([] {});
    }
}

// The rack's scene safes, stored from the rack's real safe manager and
// recalled into it from every damaged form of the safes file; the surface's
// from a stand-in. A refused file changes no safe; the good file afterwards
// brings back exactly what was stored.
TEST_F(AreaFileStormTest, SceneSafesAtRecall)
{
    cNonVolatileStorageManager storage(TempPath() + "/Audio Core SRAM", 0x10000, false, true);
    auto rackSafes = std::make_unique<cSceneSafeManager>("Scene safe manager", storage, nullptr);
    auto rack = std::make_unique<cStageBoxSceneSafesArchiverRestorer>(QString());
    Pump();
    rackSafes->SetGangingSafe(true);
    rackSafes->SetPreampSafe(37, true);
    rack->Archive(ShowFolder());
    Pump();
    ASSERT_TRUE(rack->GetArchiveComplete());
    const QString file = TempPath() + "/Tmp/Show/SceneSafes/StageBoxSceneSafes.dat";
    const QByteArray good = ReadFile(file);
    ASSERT_GT(good.size(), 2);
    const QByteArray stored = DamagedFiles::Read(file);
    sDamageOptions options;
    options.mCuts = 160;
    options.mFlips = 64;
    options.mFields = {{0, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 4}};
    const std::vector<sDamagedFile> versions = DamagedFiles::Versions(good, kShowStormSeed, options);
    for (const sDamagedFile& damaged : versions) {
        SCOPED_TRACE(damaged.mWhat);
        ASSERT_TRUE(DamagedFiles::Write(file, damaged.mBytes));
        const cStageBoxSceneSafesOrRecallFilter before = rackSafes->GetSafes();
        rack->Restore(ShowFolder(), 6);
        Pump();
        EXPECT_TRUE(rack->GetRestoreComplete());
        EXPECT_EQ(ReadFile(file), damaged.mBytes);
        // A file cut short is refused whole, never half applied.
        if (damaged.mBytes.size() < good.size())
            EXPECT_TRUE(rackSafes->GetSafes() == before);
    }
    rackSafes->SetGangingSafe(false);
    rackSafes->SetPreampSafe(37, false);
    WriteFile(file, stored);
    rack->Restore(ShowFolder(), 6);
    Pump();
    EXPECT_TRUE(rackSafes->GetSafes().mOther.mFlag[sStageBoxOtherSceneSafeRecallFilter::eGanging]);
    EXPECT_TRUE(rackSafes->GetSafes().mPreamp[37].mFlag[0]);
    rack.reset();
    rackSafes.reset();

    // The surface's safes, through the status record shape of the areas above.
    QDir(ShowFolder()).removeRecursively();
    mObject = std::make_unique<cProbeNetObject>("Surface Scene Safe Manager", 204);
    auto* surface = new cSurfaceSceneSafesArchiverRestorer();
    mArea.reset(surface);
    Pump();
    cSurfaceSceneSafesOrRecallFilter safes;
    safes.mSoftKey[4] = true;
    cQZNetMessage status;
    status.SetLength(1);
    status.SetDataBufferUBYTE(1, 0);
    int position = 1;
    safes.AddSceneSafesOrRecallFilterToQZNetMessage(status, position);
    surface->Archive(ShowFolder());
    Pump();
    mObject->Send(0, surface->GetHandle(), M_REPLY_OK, cProbeNetObject::Bytes(status));
    Pump();
    ASSERT_TRUE(surface->GetArchiveComplete());
    StormStoredFiles([this, &status] {
        // Either nothing or a whole status of the record's own length.
        for (const auto& sent : mObject->DataReceivedWithMethod(M_ALL_SET_CURRENT_STORE))
            EXPECT_EQ(sent.size(), size_t(status.GetLength()));
    });
}

// The remote controllers' host names, stored from the holder's answers and
// pushed back from every damaged form of the file: each name sent whole and
// ended, one message per manager at most.
TEST_F(AreaFileStormTest, RemoteControllerNamesAtRecall)
{
    mObject = std::make_unique<cProbeNetObject>("StageBox IP Ctlr Manager Holder", 0);
    auto* names = new cIPCtlrArchiverRestorer("StageBox IP Controller Archiver Restorer", "",
                                              "StageBox IP Ctlr Manager Holder", "Stagebox");
    mArea.reset(names);
    Pump();
    ASSERT_TRUE(names->IsFound());
    names->Archive(ShowFolder());
    Pump();
    for (int k = 0; k < cIPCtlrArchiverRestorer::kAnswers; ++k) {
        const std::string host = k % 5 ? "" : "lumo-stage-" + std::to_string(k);
        std::vector<UBYTE> answer(host.begin(), host.end());
        answer.push_back(0);
        mObject->Send(0, names->GetHandle(), M_REPLY_OK, answer);
        Pump();
    }
    ASSERT_TRUE(names->GetArchiveComplete());
    StormStoredFiles([this] {
        const auto pushed = mObject->DataReceivedWithMethod(cIPCtlrArchiverRestorer::M_SET_TARGET_HOST_NAME);
        EXPECT_LE(pushed.size(), size_t(cIPCtlrArchiverRestorer::kAnswers));
        for (const auto& message : pushed) {
            ASSERT_GE(message.size(), size_t(cIPCtlrArchiverRestorer::kSetOverhead));
            EXPECT_EQ(message.back(), 0);
        }
    });
}
