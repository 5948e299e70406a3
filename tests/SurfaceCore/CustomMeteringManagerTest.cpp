/*
 * Checks how custom meter pages travel between page files, the manager's memory, network messages
 * and a show folder. A file is text: a version line, then one line per row with its keys as
 * type,number; groups. A message carries the same page as bytes with a count before the rows and
 * before each row's keys. The manager reads its files when it is constructed, so tests prepare
 * them before Start; afterwards probes act as network clients, and pages are compared in memory,
 * on disk and in what the probes received.
 */
#include "SurfaceSettingsTestSupport.h"

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"

#include <QDir>

using SurfaceSettingsTest::FileText;
using SurfaceSettingsTest::tBytes;
using SurfaceSettingsTest::WriteFileText;

namespace CustomMeteringManagerTestData {
typedef std::vector<std::vector<std::pair<int, int>>> tRows;

// Keys become pairs of ints, which a test can write in braces and which compare and print without
// any operator of the key type.
tRows RowsOf(const cCustomMeteringManager::tPage& page)
{
    tRows rows;
    for (const cCustomMeteringManager::tRow& row : page) {
        rows.emplace_back();
        for (const sChannelStripKey& key : row)
            rows.back().emplace_back(int(key.mType), int(key.mNumber));
    }
    return rows;
}

QString PagePath(int page)
{
    // File names count from 1 and pages from 0, so page 1 is Custom2.dat.
    return cFileLocations::CustomMetersDirectory() + QStringLiteral("Custom%1.dat").arg(page + 1);
}
} // namespace CustomMeteringManagerTestData

using CustomMeteringManagerTestData::PagePath;
using CustomMeteringManagerTestData::RowsOf;
using CustomMeteringManagerTestData::tRows;

class CustomMeteringManagerTest : public cSurfaceSettingsTest
{
protected:
    // The probes go first, while the manager they are linked to still exists.
    void DestroyObjects() override
    {
        DestroyProbes();
        mManager.reset();
    }
    void Start() { mManager = std::make_unique<cCustomMeteringManager>(); }
    tRows Page(int page) const { return RowsOf(mManager->GetPage(page)); }
    // Needs a started manager for its handle. The pump delivers the message, so its effects can be
    // checked on return.
    void SendToManager(cProbeNetObject& probe, UWORD method, const tBytes& data)
    {
        probe.Send(0, mManager->GetHandle(), method, data);
        Pump();
    }
    // Every page file rewritten from memory, through a show without files.
    void RewriteFromMemory()
    {
        QDir empty(TempPath() + "/empty-show");
        // A dot makes the folder that the QDir itself names. It holds no page file, so no page is
        // replaced while all of them are written.
        empty.mkpath(".");
        mManager->LoadFromShowFile(empty);
        Pump();
    }

    std::unique_ptr<cCustomMeteringManager> mManager;
};

TEST_F(CustomMeteringManagerTest, FirstStartWritesFourFilesHoldingOnlyTheVersion)
{
    Start();
    EXPECT_EQ(Pump(), 0);
    for (int page = 0; page < cCustomMeteringManager::kNumberOfPages; ++page) {
        EXPECT_EQ(FileText(PagePath(page)), "1\n") << page;
        EXPECT_TRUE(Page(page).empty());
    }
}

TEST_F(CustomMeteringManagerTest, PageFilesAreReadAtStartAndWrittenBackFromMemory)
{
    // mPage is what the manager holds after reading mFile, mWrittenBack is the file once that page
    // has been written again, and mErrors are the messages expected while reading.
    struct sCase {
        const char* mWhat;
        std::string mFile;
        tRows mPage;
        std::string mWrittenBack;
        std::vector<std::string> mErrors;
    };
    // 300 does not fit a byte and becomes 300 - 256 = 44. In the row of malformed keys, 1 has no
    // comma and 1,2,3 has two, so both are logged and skipped, while a lone comma has exactly one
    // and its two empty halves read as 0,0. A line without keys still counts as a row.
    const std::vector<sCase> cases = {
        {"two rows", "1\n1,0;1,1;\n8,0;\n", {{{1, 0}, {1, 1}}, {{8, 0}}}, "1\n1,0;1,1;\n8,0;\n", {}},
        {"an empty row", "1\n\n8,1;\n", {{}, {{8, 1}}}, "1\n\n8,1;\n", {}},
        {"the retired main type 9 reads as 8", "1\n9,3;\n", {{{8, 3}}}, "1\n8,3;\n", {}},
        {"empty parts are dropped", "1\n1,2;;1,3;\n", {{{1, 2}, {1, 3}}}, "1\n1,2;1,3;\n", {}},
        {"keys without exactly one comma are skipped", "1\n1;1,2,3;,;\n", {{{0, 0}}}, "1\n0,0;\n",
         {"Invalid channel (1) from file", "Invalid channel (1,2,3) from file"}},
        {"channel numbers wrap to a byte", "1\n1,300;\n", {{{1, 44}}}, "1\n1,44;\n", {}},
        {"another version is replaced by the page held", "2\n1,0;\n", {}, "1\n", {}},
        {"a file without lines", "", {}, "1\n", {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        WriteFileText(PagePath(1), c.mFile);
        // Errors are announced before Start because the files are read in the constructor.
        for (const std::string& error : c.mErrors)
            ExpectError(error);
        Start();
        EXPECT_EQ(Page(1), c.mPage);
        // A file that was read stays as it is until the page is next written.
        EXPECT_EQ(FileText(PagePath(1)), c.mPage.empty() ? std::string("1\n") : c.mFile);
        // Before this step the file still has its original text if it was read. Only the rewrite
        // shows the dropped keys and converted numbers on disk.
        RewriteFromMemory();
        EXPECT_EQ(FileText(PagePath(1)), c.mWrittenBack);
        // The manager is released so that the next case reads its own file from a fresh start, and
        // the errors are settled here so that none counts for a later case.
        mManager.reset();
        VerifyAndClearErrors();
    }
}

TEST_F(CustomMeteringManagerTest, EditsAreAnsweredToEveryLinkOrPassedToTheOthers)
{
    Start();
    cProbeNetObject& client = Probe("Meter Client");
    cProbeNetObject& other = Probe("Meter Other");
    Link(cCustomMeteringManager::kObjectName, 0x1001, "Meter Client");
    Link(cCustomMeteringManager::kObjectName, 0x1001, "Meter Other");

    // {Input 0, Input 1} and an empty row.
    const tBytes page = {2, 2, 1, 0, 1, 1, 0};
    // The bytes are 2 rows, then 2 keys with the pairs 1,0 and 1,1, then 0 keys for the second
    // row. The last digit of the method is the page, and an edit on 0x0101 comes back on 0x1001 to
    // the sender too.
    SendToManager(client, 0x0101, page);
    EXPECT_EQ(client.DataReceivedWithMethod(0x1001), std::vector<tBytes>{page});
    EXPECT_EQ(other.DataReceivedWithMethod(0x1001), std::vector<tBytes>{page});
    EXPECT_EQ(FileText(PagePath(1)), "1\n1,0;1,1;\n\n");
    EXPECT_EQ(Page(1), (tRows{{{1, 0}, {1, 1}}, {}}));

    client.ClearReceived();
    other.ClearReceived();
    const tBytes main = {1, 1, 8, 0};
    // Sent on the parameter itself, the same kind of edit reaches the other link but is not echoed
    // to its sender.
    SendToManager(client, 0x1001, main);
    EXPECT_TRUE(client.DataReceivedWithMethod(0x1001).empty());
    EXPECT_EQ(other.DataReceivedWithMethod(0x1001), std::vector<tBytes>{main});
    EXPECT_EQ(FileText(PagePath(1)), "1\n8,0;\n");

    // A row count of 0 empties the page.
    SendToManager(client, 0x0101, {0});
    EXPECT_TRUE(Page(1).empty());
    EXPECT_EQ(FileText(PagePath(1)), "1\n");

    // A new link asking for the current value gets the page packed.
    SendToManager(client, 0x0102, page);
    Probe("Meter Late");
    Link(cCustomMeteringManager::kObjectName, 0x1002, "Meter Late", 1);
    // The last entry of mProbes is the late probe, made just above.
    EXPECT_EQ(mProbes.back()->DataReceivedWithMethod(0x1002), std::vector<tBytes>{page});
}

TEST_F(CustomMeteringManagerTest, PagesShorterThanTheirCountsOrTooLargeAreRefused)
{
    Start();
    cProbeNetObject& client = Probe("Meter Client");
    cProbeNetObject& other = Probe("Meter Other");
    Link(cCustomMeteringManager::kObjectName, 0x1000, "Meter Client");
    Link(cCustomMeteringManager::kObjectName, 0x1000, "Meter Other");
    // A valid page is stored first, so that each refusal below can be shown to leave both memory
    // and file untouched.
    SendToManager(client, 0x0100, {1, 1, 12, 3});
    const std::string stored = FileText(PagePath(0));
    ASSERT_EQ(stored, "1\n12,3;\n");

    // Two rows of 200 and 100 keys, in 2 + 400 + 1 + 200 = 603 bytes. Each count fits its byte and
    // no data is missing, so only the total of 300 keys can be the reason for refusal.
    tBytes tooManyKeys = {2, 200};
    tooManyKeys.resize(2 + 400, 1);
    tooManyKeys.push_back(100);
    tooManyKeys.resize(tooManyKeys.size() + 200, 1);
    struct sCase {
        const char* mWhat;
        tBytes mData;
    };
    // A message without any byte is refused, unlike a row count of 0, which empties the page. The
    // next three end before their counts are met: {2, 1, 1, 0} announces two rows and holds one.
    const std::vector<sCase> cases = {
        {"no row count", {}},
        {"rows missing", {2, 1, 1, 0}},
        {"keys missing", {1, 3, 1, 0, 1, 1}},
        {"the last key's number missing", {1, 2, 1, 0, 1}},
        {"more than 255 keys", tooManyKeys},
    };
    // An edit may arrive as a request or on the parameter itself, and both ways have to refuse the
    // same data.
    for (UWORD method : {UWORD(0x0100), UWORD(0x1000)}) {
        for (const sCase& c : cases) {
            SCOPED_TRACE(c.mWhat);
            client.ClearReceived();
            other.ClearReceived();
            AllowError("Custom Metering Manager Name");
            SendToManager(client, method, c.mData);
            // At least one error must be logged for each refusal; how many is left open.
            EXPECT_GE(ErrorCount("Custom Metering Manager Name"), 1);
            // Neither link hears of a refused page, not even the sender.
            EXPECT_TRUE(Params(&client).empty());
            EXPECT_TRUE(Params(&other).empty());
            EXPECT_EQ(Page(0), (tRows{{{12, 3}}}));
            EXPECT_EQ(FileText(PagePath(0)), stored);
        }
    }
}

TEST_F(CustomMeteringManagerTest, ShowRecallReloadsEveryPageAndRewritesTheCurrentFiles)
{
    // Each page starts with a different channel number, so a page that ended up in another's place
    // would show.
    WriteFileText(PagePath(0), "1\n1,0;\n");
    WriteFileText(PagePath(1), "1\n1,1;\n");
    WriteFileText(PagePath(2), "1\n1,2;\n");
    WriteFileText(PagePath(3), "1\n1,3;\n");
    Start();
    cProbeNetObject& client = Probe("Meter Client");
    for (UWORD parameter = 0x1000; parameter < 0x1004; ++parameter)
        Link(cCustomMeteringManager::kObjectName, parameter, "Meter Client");

    const QString show = TempPath() + "/show/CustomMetering/";
    WriteFileText(show + "Custom1.dat", "1\n8,0;8,1;\n");
    // The version here is not 1, so this file is not taken and page 1 keeps the key 1,1 it had.
    WriteFileText(show + "Custom2.dat", "2\n8,0;\n");
    // No Custom3.dat; Custom4.dat cannot be opened.
    SurfaceSettingsTest::BlockWithFolder(show + "Custom4.dat");
    // A folder in the file's place makes opening Custom4.dat fail, which is logged.
    ExpectError("Could not open file");
    mManager->LoadFromShowFile(QDir(show));
    Pump();

    // Only page 0 changes. The other three keep what memory held, for three different reasons:
    // wrong version, no file and a file that does not open.
    EXPECT_EQ(Page(0), (tRows{{{8, 0}, {8, 1}}}));
    EXPECT_EQ(Page(1), (tRows{{{1, 1}}}));
    EXPECT_EQ(Page(2), (tRows{{{1, 2}}}));
    EXPECT_EQ(Page(3), (tRows{{{1, 3}}}));
    EXPECT_EQ(FileText(PagePath(0)), "1\n8,0;8,1;\n");
    EXPECT_EQ(FileText(PagePath(1)), "1\n1,1;\n");
    EXPECT_EQ(FileText(PagePath(2)), "1\n1,2;\n");
    EXPECT_EQ(FileText(PagePath(3)), "1\n1,3;\n");
    // Only the page read from the show is sent.
    ASSERT_EQ(Params(&client).size(), 1u);
    EXPECT_EQ(Params(&client)[0].mMethod, 0x1000);
}

TEST_F(CustomMeteringManagerTest, AFileThatCannotBeOpenedIsLeftAsItWas)
{
    // The folder has to be in the way before Start, since that is when the page files are read.
    SurfaceSettingsTest::BlockWithFolder(PagePath(2));
    ExpectError("Could not open file");
    Start();
    // The path is still a folder, so the manager did not replace it with a fresh page file. The
    // other pages are set up as usual.
    EXPECT_TRUE(QFileInfo(PagePath(2)).isDir());
    EXPECT_EQ(FileText(PagePath(0)), "1\n");
}

TEST_F(CustomMeteringManagerTest, AFolderThatCannotBeMadeLeavesThePagesEmpty)
{
    // A plain file under the folder's name keeps the folder from being created.
    SurfaceSettingsTest::BlockWithFile(cFileLocations::CustomMetersDirectory());
    ExpectError("Could not create directory");
    Start();
    EXPECT_EQ(ErrorCount("Could not create directory"), 2);
    cProbeNetObject& client = Probe("Meter Client");
    SendToManager(client, 0x0100, {1, 1, 1, 0});
    // The count runs on from the start: two failures there and one more from this edit make 3.
    EXPECT_EQ(ErrorCount("Could not create directory"), 3);
    // The page is kept in memory even though no file could be written.
    EXPECT_EQ(Page(0), (tRows{{{1, 0}}}));
}

TEST_F(CustomMeteringManagerTest, AFileBeyondWhatAMessageCountsIsCutAtTheBound)
{
    // 300 empty rows, and a page whose third row would take the keys past 255.
    WriteFileText(PagePath(0), "1\n" + std::string(300, '\n'));
    // Each row has 100 keys. Two rows make 200, and a third would make 300, past the limit of 255.
    std::string keys;
    for (int i = 0; i < 100; ++i)
        keys += "1," + std::to_string(i) + ";";
    WriteFileText(PagePath(1), "1\n" + keys + "\n" + keys + "\n" + keys + "\n");
    ExpectError("holds more than 255 rows or 255 keys");
    Start();
    // Each of the two files over a limit logs the error once.
    EXPECT_EQ(ErrorCount("holds more than 255 rows or 255 keys"), 2);
    // 300 rows are cut to 255. In the other file the third row is left out whole, not trimmed to
    // the 55 keys that would still fit.
    EXPECT_EQ(Page(0).size(), 255u);
    EXPECT_EQ(Page(1).size(), 2u);

    // What is held still packs with counts that fit their bytes.
    Probe("Meter Late");
    Link(cCustomMeteringManager::kObjectName, 0x1000, "Meter Late", 1);
    Link(cCustomMeteringManager::kObjectName, 0x1001, "Meter Late", 1);
    const std::vector<tBytes> first = mProbes.back()->DataReceivedWithMethod(0x1000);
    const std::vector<tBytes> second = mProbes.back()->DataReceivedWithMethod(0x1001);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // One byte for the row count and 255 key counts of 0 make 256.
    EXPECT_EQ(first[0].size(), 256u);
    EXPECT_EQ(first[0][0], 255);
    // One row count, two key counts and 200 keys of two bytes each make 403 bytes.
    EXPECT_EQ(second[0].size(), 1u + 2u + 400u);
    EXPECT_EQ(second[0][0], 2);
    EXPECT_EQ(second[0][1], 100);
}

TEST_F(CustomMeteringManagerTest, AFileAtTheBoundIsReadWhole)
{
    // 255 empty rows, and 255 keys in three rows: both just fit a message.
    WriteFileText(PagePath(0), "1\n" + std::string(255, '\n'));
    // Builds a row of count keys numbered from 0, so keys(2) gives 1,0;1,1; without a line end.
    auto keys = [](int count) {
        std::string row;
        for (int i = 0; i < count; ++i)
            row += "1," + std::to_string(i) + ";";
        return row;
    };
    // 100 + 100 + 55 is exactly 255 keys.
    WriteFileText(PagePath(1), "1\n" + keys(100) + "\n" + keys(100) + "\n" + keys(55) + "\n");
    Start();
    EXPECT_EQ(Page(0).size(), 255u);
    ASSERT_EQ(Page(1).size(), 3u);
    // A row that goes over the limit is dropped whole, so finding all 55 keys here shows that 255
    // itself is still allowed.
    EXPECT_EQ(Page(1)[2].size(), 55u);
}
