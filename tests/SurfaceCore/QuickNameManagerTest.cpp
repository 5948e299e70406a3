/*
 * Tests the manager that keeps fifteen channel names in memory and in a text file, and shares them
 * with network clients. Each test puts a file in place, constructs the manager through Start,
 * which reads or replaces that file at once, and then compares three views of the names: memory,
 * the file text and the bytes that probe clients received. A file meant to be read at start must
 * therefore be written before Start. Messages pass through SendToManager, which pumps before it
 * returns, so the checks can follow directly.
 */
#include "SurfaceSettingsTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"

#include <QDir>

using SurfaceSettingsTest::FileText;
using SurfaceSettingsTest::tBytes;
using SurfaceSettingsTest::WriteFileText;

namespace QuickNameManagerTestData {
QString NamePath()
{
    return cFileLocations::QuickNameDirectory() + "ChannelQuickName.dat";
}

// A quick-name file: the version line, then one line per name.
std::string NameFile(const std::vector<std::string>& names, const std::string& version = "1")
{
    // Each line, the version and empty names included, ends with a line break, so fifteen empty
    // names still give fifteen lines after the version.
    std::string text = version + "\n";
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

std::vector<std::string> Names(std::vector<std::string> first, size_t count = 15)
{
    // Pads with empty names or cuts, so Names({"Kick"}, 14) is Kick and thirteen empty names, one
    // short of a full file.
    first.resize(count);
    return first;
}

// A name as the manager packs it: nine bytes, the text and zeros.
tBytes Packed(const std::string& text)
{
    // The text must not be longer than nine bytes, because the copy does not grow the vector. With
    // eight or fewer the last byte stays zero and ends the name.
    tBytes bytes(9, 0);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

tBytes SetNameRequest(UBYTE type, UBYTE index, const std::string& name)
{
    // SetNameRequest(0, 5, "Bass") gives 0, 5, B, a, s, s, 0: the type, the index, then the text
    // with its terminator. Unlike Packed, the text is not padded.
    tBytes bytes = {type, index};
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    return bytes;
}
} // namespace QuickNameManagerTestData

using QuickNameManagerTestData::NameFile;
using QuickNameManagerTestData::NamePath;
using QuickNameManagerTestData::Names;
using QuickNameManagerTestData::Packed;
using QuickNameManagerTestData::SetNameRequest;

class QuickNameManagerTest : public cSurfaceSettingsTest
{
protected:
    // The probes, which link to the manager's parameters, go first so that none of them outlives
    // it.
    void DestroyObjects() override
    {
        DestroyProbes();
        mManager.reset();
    }
    // The new manager is constructed before the assignment destroys the old one. A test that
    // starts twice must reset mManager first, or two managers exist at once on the same file.
    void Start() { mManager = std::make_unique<cQuickNameManager>(); }
    std::string Name(int index) const { return mManager->GetQuickName(index).toStdString(); }
    void SendToManager(cProbeNetObject& probe, UWORD method, const tBytes& data)
    {
        probe.Send(0, mManager->GetHandle(), method, data);
        Pump();
    }
    // Links a client to every name.
    cProbeNetObject& Client(const char* name)
    {
        cProbeNetObject& probe = Probe(name);
        // The fifteen parameters 0x1000 to 0x100E carry one name each, so the name with index 5
        // travels on 0x1005.
        for (UWORD parameter = 0x1000; parameter < 0x100F; ++parameter)
            Link(cQuickNameManager::kObjectName, parameter, name);
        return probe;
    }

    std::unique_ptr<cQuickNameManager> mManager;
};

TEST_F(QuickNameManagerTest, FilesAtStartAreReadOrReplacedByTheNamesHeld)
{
    struct sCase {
        const char* mWhat;
        std::string mFile;
        std::string mFirstName;
        std::string mFileAfter;
    };
    const std::string empty = NameFile(Names({}));
    const std::string fifteen = NameFile(Names({"Kick", "Snare", "", "Lead Vocal Left"}));
    // A file is taken whole or not at all: with fourteen or sixteen names even the valid Kick is
    // dropped and the file is replaced by empty names. Version 257 passes because 257 modulo 256
    // is 1, and its line stays 257 since an accepted file is not rewritten.
    const std::vector<sCase> cases = {
        {"no file", "(missing)", "", empty},
        {"fifteen names", fifteen, "Kick", fifteen},
        {"fourteen names", NameFile(Names({"Kick"}, 14)), "", empty},
        {"sixteen names", NameFile(Names({"Kick"}, 16)), "", empty},
        {"another version", NameFile(Names({"Kick"}), "2"), "", empty},
        {"the version counted as a byte", NameFile(Names({"Kick"}), "257"), "Kick", NameFile(Names({"Kick"}), "257")},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        // Clears what the previous row left, so that the row without a file really starts without
        // one.
        QFile::remove(NamePath());
        if (c.mFile != "(missing)")
            WriteFileText(NamePath(), c.mFile);
        Start();
        EXPECT_EQ(Name(0), c.mFirstName);
        EXPECT_EQ(FileText(NamePath()), c.mFileAfter);
        mManager.reset();
    }
    // A name longer than a message carries stays whole in memory and file.
    WriteFileText(NamePath(), fifteen);
    Start();
    EXPECT_EQ(Name(3), "Lead Vocal Left");
}

TEST_F(QuickNameManagerTest, NamesAreSentCutToEightBytesOfWholeCharacters)
{
    WriteFileText(NamePath(), NameFile(Names({"", "Lead Vocal Left", "\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84",
                                              "abc\xE2\x82\xAC\xE2\x82\xAC"})));
    Start();
    // Created without links, so each Link in the loop below brings just the value of its own
    // parameter.
    Probe("Name Late");
    struct sCase {
        UWORD mParameter;
        tBytes mSent;
    };
    // A cut at exactly eight bytes would keep two of the three bytes of the second E2 82 AC
    // character. The send stops after six bytes instead, and zeros fill the rest of the nine.
    const std::vector<sCase> cases = {
        {0x1000, Packed("")},
        {0x1001, Packed("Lead Voc")},
        // Five two-byte characters: four fit.
        {0x1002, Packed("\xC3\x84\xC3\x84\xC3\x84\xC3\x84")},
        // Two three-byte characters after three letters: one fits.
        {0x1003, Packed("abc\xE2\x82\xAC")},
    };
    for (const sCase& c : cases) {
        mProbes.back()->ClearReceived();
        Link(cQuickNameManager::kObjectName, c.mParameter, "Name Late", 1);
        EXPECT_EQ(mProbes.back()->DataReceivedWithMethod(c.mParameter), std::vector<tBytes>{c.mSent}) << c.mParameter;
    }
    // The cut applies to the message alone. The line breaks around the name prove that it is a
    // whole line in the file.
    EXPECT_NE(FileText(NamePath()).find("\nLead Vocal Left\n"), std::string::npos);
}

TEST_F(QuickNameManagerTest, ChangesAreAnsweredToEveryLinkOrPassedToTheOthers)
{
    Start();
    cProbeNetObject& client = Client("Name Client");
    cProbeNetObject& other = Client("Name Other");

    // A request on 0x0100 is answered to all links, the sender's included, so that the client sees
    // the value the manager took.
    SendToManager(client, 0x0100, SetNameRequest(0, 5, "Bass"));
    EXPECT_EQ(client.DataReceivedWithMethod(0x1005), std::vector<tBytes>{Packed("Bass")});
    EXPECT_EQ(other.DataReceivedWithMethod(0x1005), std::vector<tBytes>{Packed("Bass")});
    EXPECT_EQ(FileText(NamePath()), NameFile(Names({"", "", "", "", "", "Bass"})));

    client.ClearReceived();
    other.ClearReceived();
    // A value sent on the name's own parameter goes to the other links but not back to its sender.
    // It is passed on as received, four bytes here, not packed to nine.
    SendToManager(client, 0x1005, {'G', 't', 'r', 0});
    EXPECT_TRUE(Params(&client).empty());
    EXPECT_EQ(other.DataReceivedWithMethod(0x1005), (std::vector<tBytes>{{'G', 't', 'r', 0}}));
    EXPECT_EQ(Name(5), "Gtr");
    EXPECT_EQ(FileText(NamePath()), NameFile(Names({"", "", "", "", "", "Gtr"})));
}

TEST_F(QuickNameManagerTest, LineBreaksInNamesFromMessagesAreDropped)
{
    Start();
    cProbeNetObject& client = Client("Name Client");
    // A line break kept in a name would split its line in two. The file would then hold sixteen
    // names and be rejected whole at the next start.
    SendToManager(client, 0x0100, SetNameRequest(0, 0, "Vo\r\nx"));
    SendToManager(client, 0x1001, {'A', '\n', 'B', 0});
    EXPECT_EQ(Name(0), "Vox");
    EXPECT_EQ(Name(1), "AB");
    EXPECT_EQ(FileText(NamePath()), NameFile(Names({"Vox", "AB"})));

    // The file still holds fifteen names at the next start.
    mManager.reset();
    Start();
    EXPECT_EQ(Name(0), "Vox");
    EXPECT_EQ(Name(1), "AB");
}

TEST_F(QuickNameManagerTest, RequestsForNamesThatDoNotExistAreRefused)
{
    Start();
    cProbeNetObject& client = Client("Name Client");
    // The text written at start. A refused request must leave the file exactly like this.
    const std::string stored = FileText(NamePath());
    struct sCase {
        const char* mWhat;
        UWORD mMethod;
        tBytes mData;
    };
    // The rows cover an unknown type, an index just past the last name 14 and at the byte's
    // maximum, and messages that end before their index or terminating zero.
    const std::vector<sCase> cases = {
        {"type 1", 0x0100, SetNameRequest(1, 0, "X")},
        {"index 15", 0x0100, SetNameRequest(0, 15, "X")},
        {"index 255", 0x0100, SetNameRequest(0, 255, "X")},
        {"no index", 0x0100, {0}},
        {"no terminator", 0x0100, {0, 1, 'X', 'Y'}},
        {"an unterminated name on its parameter", 0x1002, {'X', 'Y'}},
        {"an empty message on its parameter", 0x1002, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        client.ClearReceived();
        AllowError("Quick Name Manager");
        SendToManager(client, c.mMethod, c.mData);
        // Asks for at least one logged error, not for an exact number.
        EXPECT_GE(ErrorCount("Quick Name Manager"), 1);
        EXPECT_TRUE(Params(&client).empty());
        EXPECT_EQ(FileText(NamePath()), stored);
        for (int index = 0; index < 15; ++index)
            EXPECT_EQ(Name(index), "");
        VerifyAndClearErrors();
    }
    // Only the channel names have a file.
    ExpectError("Unknown Quick Name type");
    EXPECT_TRUE(cQuickNameManager::GetFile(1, cFileLocations::QuickNameDirectory()).isEmpty());
    // Type 1 has no path to write to, so the write must fail without touching the channel names'
    // file.
    EXPECT_FALSE(mManager->WriteFile(1));
    EXPECT_EQ(FileText(NamePath()), stored);
}

TEST_F(QuickNameManagerTest, ShowRecallSendsOnlyTheChangedNamesAndRewritesTheFile)
{
    WriteFileText(NamePath(), NameFile(Names({"Kick", "Snare", "Hat", "Tom"})));
    Start();
    cProbeNetObject& client = Client("Name Client");

    const QString show = TempPath() + "/show/QuickName/";
    // Differs from the names held in the fourth one alone, so 0x1003 is the single message
    // expected, although all fifteen parameters are linked.
    WriteFileText(show + "ChannelQuickName.dat", NameFile(Names({"Kick", "Snare", "Hat", "Floor Tom"})));
    mManager->LoadFromShowFile(QDir(show));
    Pump();
    ASSERT_EQ(Params(&client).size(), 1u);
    EXPECT_EQ(Params(&client)[0].mMethod, 0x1003);
    EXPECT_EQ(FileText(NamePath()), NameFile(Names({"Kick", "Snare", "Hat", "Floor Tom"})));

    // A show whose file is unusable leaves the names and rewrites the file.
    client.ClearReceived();
    WriteFileText(show + "ChannelQuickName.dat", NameFile(Names({"X"}, 3)));
    // With the manager's own file gone, its return after the recall proves that it was written
    // again from the names in memory.
    QFile::remove(NamePath());
    mManager->LoadFromShowFile(QDir(show));
    Pump();
    EXPECT_TRUE(Params(&client).empty());
    EXPECT_EQ(FileText(NamePath()), NameFile(Names({"Kick", "Snare", "Hat", "Floor Tom"})));
}

TEST_F(QuickNameManagerTest, FilesThatCannotBeOpenedOrFoldersThatCannotBeMadeAreLogged)
{
    // A folder at the file's path exists but cannot be opened as a file. That must not be treated
    // like a missing or rejected file, which would be replaced.
    SurfaceSettingsTest::BlockWithFolder(NamePath());
    ExpectError("Could not open file");
    Start();
    // Not replaced by the empty names held.
    EXPECT_TRUE(QFileInfo(NamePath()).isDir());
    cProbeNetObject& client = Probe("Name Client");
    ExpectError("Could not write to file");
    SendToManager(client, 0x0100, SetNameRequest(0, 2, "Keys"));
    // The name changes in memory even though writing it to the file failed.
    EXPECT_EQ(Name(2), "Keys");
    mManager.reset();
    VerifyAndClearErrors();

    QDir(NamePath()).removeRecursively();
    // A plain file where the directory belongs makes creating the directory fail. The manager
    // still starts, with empty names.
    SurfaceSettingsTest::BlockWithFile(cFileLocations::QuickNameDirectory());
    ExpectError("Could not create directory");
    Start();
    EXPECT_EQ(ErrorCount("Could not create directory"), 1);
    EXPECT_EQ(Name(0), "");
}
