/*
 * Checks how preferences pass between memory, a text file and linked clients. The manager reads
 * its file when constructed, so a test prepares the disk first and then calls Start. After that, a
 * client message or a show recall can change values, which are written back to the file, and the
 * tests compare the file's full text. Failures on the disk must be logged without losing the
 * values in memory. Clients are probes that record what they receive, and messages move only when
 * pumped.
 */
#include "SurfaceSettingsTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/PreferencesManager.h"
#include "support/FileSizeLimit.h"

#include <QTextStream>

using SurfaceSettingsTest::FileText;
using SurfaceSettingsTest::tBytes;
using SurfaceSettingsTest::WriteFileText;

namespace PreferencesManagerTestData {
// A preferences file: the version line, then one line per text.
std::string PreferencesFile(const std::string& version, const std::vector<std::string>& lines)
{
    // Every line ends in a newline, the last one included, because the result is compared with the
    // file byte for byte.
    std::string text = version + "\n";
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Written out by hand in preference order, one line per index. The "no file" case compares this
// text and the manager's DefaultValue results with the same start, so the two must be kept in
// step.
const std::vector<std::string> kDefaultLines = {"false", "false", "true",  "false", "false", "true",
                                                "true",  "false", "false", "false", "true",  "false",
                                                "false", "false", "false", "false", "false", "true"};
} // namespace PreferencesManagerTestData

using PreferencesManagerTestData::kDefaultLines;
using PreferencesManagerTestData::PreferencesFile;

class PreferencesManagerTest : public cSurfaceSettingsTest
{
protected:
    void DestroyObjects() override
    {
        // The probes are linked to the manager and are removed while it still exists.
        DestroyProbes();
        mManager.reset();
    }
    // Reading, and where needed resetting, the file happens in this constructor.
    void Start() { mManager = std::make_unique<cPreferencesManager>(); }
    bool Preference(int index) const { return mManager->GetPreference(cPreferencesManager::ePreference(index)); }
    std::vector<bool> All() const
    {
        std::vector<bool> values;
        for (int p = 0; p < cPreferencesManager::eNumberOfPreferences; ++p)
            values.push_back(Preference(p));
        return values;
    }
    std::vector<bool> Defaults() const
    {
        std::vector<bool> values;
        for (int p = 0; p < cPreferencesManager::eNumberOfPreferences; ++p)
            values.push_back(cPreferencesManager::DefaultValue(cPreferencesManager::ePreference(p)));
        return values;
    }
    cProbeNetObject& Client(const char* name)
    {
        cProbeNetObject& probe = Probe(name);
        // A preference's parameter is 0x1000 plus its index, so the 18 preferences end at 0x1011.
        // The last one, 0x1012, carries the notice that a control was blocked.
        for (UWORD parameter = 0x1000; parameter <= 0x1012; ++parameter)
            Link(cPreferencesManager::kObjectName, parameter, name);
        return probe;
    }
    void LoadShow(const std::string& text)
    {
        QByteArray bytes = QByteArray::fromStdString(text);
        QTextStream stream(&bytes, QIODevice::ReadOnly);
        mManager->LoadFromShowFile(stream);
        // Any messages the recall sent reach the probes here, so callers can inspect them at once.
        Pump();
    }
    static QString Path() { return cFileLocations::PreferencesFilePath(); }

    std::unique_ptr<cPreferencesManager> mManager;
};

TEST_F(PreferencesManagerTest, FilesAtStartAreReadOrReplacedByTheDefaults)
{
    std::vector<std::string> allTrue(18, "true");
    // Version 1 has 16 lines and version 2 has 18.
    std::vector<bool> version1AllTrue(18, true);
    // The two preferences a version 1 file has no line for keep their values.
    version1AllTrue[cPreferencesManager::eSceneDisplayLastRecalled] = false;
    version1AllTrue[cPreferencesManager::eSceneDisableSurfaceControls] = false;
    std::vector<std::string> capitalised = kDefaultLines;
    capitalised[2] = "True";
    std::vector<bool> capitalisedValues = Defaults();
    capitalisedValues[2] = false;

    struct sCase {
        const char* mWhat;
        std::string mFile;
        std::vector<bool> mValues;
        std::string mFileAfter;
    };
    // A file of version 1 or 2 is accepted and left as it is, even when lines are missing.
    // Anything else gives the defaults and is replaced by a version 2 file.
    const std::vector<sCase> cases = {
        {"no file", "(missing)", Defaults(), PreferencesFile("2", kDefaultLines)},
        {"version 2", PreferencesFile("2", allTrue), std::vector<bool>(18, true), PreferencesFile("2", allTrue)},
        {"version 1", PreferencesFile("1", std::vector<std::string>(16, "true")), version1AllTrue,
         PreferencesFile("1", std::vector<std::string>(16, "true"))},
        {"\"True\" is not true", PreferencesFile("2", capitalised), capitalisedValues,
         PreferencesFile("2", capitalised)},
        {"lines missing read as false", PreferencesFile("2", {"true"}), [] {
             std::vector<bool> v(18, false);
             v[0] = true;
             return v;
         }(), PreferencesFile("2", {"true"})},
        {"version 3", PreferencesFile("3", allTrue), Defaults(), PreferencesFile("2", kDefaultLines)},
        {"an empty file", "", Defaults(), PreferencesFile("2", kDefaultLines)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // Each case begins without a file, so the one left by the previous case cannot be read.
        QFile::remove(Path());
        if (c.mFile != "(missing)")
            WriteFileText(Path(), c.mFile);
        Start();
        EXPECT_EQ(All(), c.mValues);
        EXPECT_EQ(FileText(Path()), c.mFileAfter);
        mManager.reset();
    }
    // Three cases end with the defaults but the event is expected only twice, so not every reset
    // logs it.
    EXPECT_EQ(Logger().Count(cTestEventLogger::eEvent, "Saved preferences file invalid or missing. Resetting."), 2);
}

TEST_F(PreferencesManagerTest, AChangeIsWrittenAndPassedToTheOthersAndASameValueDoesNothing)
{
    WriteFileText(Path(), PreferencesFile("1", std::vector<std::string>(16, "true")));
    Start();
    cProbeNetObject& client = Client("Preferences Client");
    cProbeNetObject& other = Client("Preferences Other");

    // Parameter 0x1003 is preference 3. The sender is not told about its own change, while the
    // other linked client gets it once.
    client.Send(0, mManager->GetHandle(), 0x1003, {0});
    Pump();
    EXPECT_FALSE(Preference(cPreferencesManager::eDisplayPlaybackUSBAudioTracks));
    EXPECT_TRUE(Params(&client).empty());
    EXPECT_EQ(other.DataReceivedWithMethod(0x1003), std::vector<tBytes>{{0}});
    // Written whole in the current form: the two newer preferences included.
    std::vector<std::string> lines(18, "true");
    // Index 3 is the change just made; 8 and 13 are the two preferences version 1 lacks, still
    // false.
    lines[3] = "false";
    lines[8] = "false";
    lines[13] = "false";
    EXPECT_EQ(FileText(Path()), PreferencesFile("2", lines));

    // The stored value again: no write (the removed file stays away), no inform.
    other.ClearReceived();
    // With the file gone, any write would create it again and be noticed.
    QFile::remove(Path());
    client.Send(0, mManager->GetHandle(), 0x1003, {0});
    Pump();
    EXPECT_TRUE(Params(&other).empty());
    EXPECT_EQ(FileText(Path()), "(missing)");

    // A message without its byte is refused.
    ExpectError("Preferences Manager");
    client.Send(0, mManager->GetHandle(), 0x1004, {});
    Pump();
    EXPECT_TRUE(Params(&other).empty());
}

TEST_F(PreferencesManagerTest, NewLinksGetTheirValueAndBlockedControlsAreAnnounced)
{
    Start();
    Probe("Preferences Late");
    // The links with the extra argument deliver the current value at once, with no change needed:
    // 1 for preference 2 and 0 for preference 3, both defaults.
    Link(cPreferencesManager::kObjectName, 0x1002, "Preferences Late", 1);
    Link(cPreferencesManager::kObjectName, 0x1003, "Preferences Late", 1);
    Link(cPreferencesManager::kObjectName, 0x1012, "Preferences Late");
    EXPECT_EQ(mProbes.back()->DataReceivedWithMethod(0x1002), std::vector<tBytes>{{1}});
    EXPECT_EQ(mProbes.back()->DataReceivedWithMethod(0x1003), std::vector<tBytes>{{0}});

    mManager->ControlBlocked();
    Pump();
    // The notice arrives as one message with an empty body.
    EXPECT_EQ(mProbes.back()->DataReceivedWithMethod(0x1012), std::vector<tBytes>{{}});
}

TEST_F(PreferencesManagerTest, ShowRecallInformsTheChangedPreferencesAndRewritesTheFile)
{
    Start();
    cProbeNetObject& client = Client("Preferences Client");
    std::vector<std::string> lines = kDefaultLines;
    // Only the first and last preferences differ from the defaults, so exactly two messages are
    // expected: 0x1000 and, for index 17, 0x1011. The other 16 stay silent.
    lines[0] = "true";
    lines[17] = "false";
    LoadShow(PreferencesFile("2", lines));
    std::vector<UWORD> methods;
    for (const cQZNetMessage& message : Params(&client))
        methods.push_back(message.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{0x1000, 0x1011}));
    EXPECT_EQ(FileText(Path()), PreferencesFile("2", lines));

    // An invalid show file resets to the defaults without a word to anyone.
    client.ClearReceived();
    LoadShow("3\ntrue\n");
    EXPECT_TRUE(Params(&client).empty());
    EXPECT_EQ(All(), Defaults());
    EXPECT_EQ(FileText(Path()), PreferencesFile("2", kDefaultLines));
}

TEST_F(PreferencesManagerTest, UnreadableFilesAndFoldersThatCannotBeMadeAreLogged)
{
    // A folder at the file's own path makes reading fail. The manager falls back to the defaults
    // and leaves the folder there.
    SurfaceSettingsTest::BlockWithFolder(Path());
    ExpectError("Unable to read preferences file");
    Start();
    EXPECT_EQ(All(), Defaults());
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    mManager.reset();
    VerifyAndClearErrors();

    QDir(Path()).removeRecursively();
    // Now the parent directory's place is taken by a file, so the path for saving cannot be
    // created.
    SurfaceSettingsTest::BlockWithFile(cFileLocations::PreferencesDirectory());
    ExpectError("Unable to create path");
    Start();
    EXPECT_EQ(All(), Defaults());
    cProbeNetObject& client = Probe("Preferences Client");
    client.Send(0, mManager->GetHandle(), 0x1000, {1});
    Pump();
    // Kept in memory though it could not be written.
    EXPECT_TRUE(Preference(0));
}

TEST_F(PreferencesManagerTest, AFileThatCannotBeWrittenWholeIsLoggedAndTheOldOneKept)
{
    Start();
    const std::string before = FileText(Path());
    ASSERT_EQ(before, PreferencesFile("2", kDefaultLines));
    cProbeNetObject& client = Probe("Preferences Client");
    {
        // A drive with room for only part of the file.
        cFileSizeLimit limit(20);
        ASSERT_TRUE(limit.IsSet());
        ExpectError("Error Writing Preferences File");
        client.Send(0, mManager->GetHandle(), 0x1000, {1});
        Pump();
    }
    // The new value stays in memory although the file still has the old text. The limit ended with
    // its block, before the file is read back.
    EXPECT_TRUE(Preference(0));
    EXPECT_EQ(FileText(Path()), before);
}
