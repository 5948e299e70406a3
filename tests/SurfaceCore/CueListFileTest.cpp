/*
 * Checks how cue lists are turned into file bytes and back, which list names are accepted and how
 * a list file is replaced on disk. Decoded lists are compared without their empty entries and file
 * contents are spelled out as integers, so a table row shows bytes and expected scenes side by
 * side. Only the last test touches the disk, in the temporary folder.
 */
#include "KRX/Surface/Core/Scenes/CueListFile.h"

#include "support/QZTestFixture.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace {

std::vector<UWORD> CueListFileDecoded(const QByteArray& bytes)
{
    // The array starts uninitialised, so this helper relies on Decode to write every position, the
    // empty ones included.
    UWORD list[CueListFile::kEntries];
    CueListFile::Decode(bytes, list);
    std::vector<UWORD> packed;
    for (UWORD entry : list)
        if (entry != CueListFile::kEmpty)
            packed.push_back(entry);
    return packed;
}

QByteArray CueListFileBytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    // Taking ints lets a test write bytes such as 0xF4 in braces, which a list of signed char
    // would reject as narrowing.
    for (int b : bytes)
        result.append(static_cast<char>(b));
    return result;
}

} // namespace

class CueListFileTest : public cTraceTest
{
};

TEST_F(CueListFileTest, ListsAreWrittenPackedLowByteFirstAfterTheVersionByte)
{
    UWORD list[CueListFile::kEntries];
    for (UWORD& entry : list)
        entry = CueListFile::kEmpty;
    EXPECT_EQ(CueListFile::Encode(list), CueListFileBytes({0x01}));
    // The gaps between positions 0, 5 and 499 leave no trace in the file: three entries take 1 + 3
    // * 2 = 7 bytes. 500 is 0x01F4 and so is written as F4 01.
    list[0] = 3;
    list[5] = 0x0102;
    list[499] = 500;
    EXPECT_EQ(CueListFile::Encode(list), CueListFileBytes({0x01, 3, 0, 0x02, 0x01, 0xF4, 0x01}));
}

TEST_F(CueListFileTest, FilesAreReadPackedWithOddValuesAndOddLengthsHandled)
{
    struct sRow {
        const char* mWhat;
        QByteArray mBytes;
        std::vector<UWORD> mList;
    };
    // Pairs are low byte first, so 0xF5, 0x01 is 0x01F5 or 501. A lone last byte is taken as a low
    // byte with a high byte of 0, which makes the 9 read as 9.
    const std::vector<sRow> table = {
        {"empty file", QByteArray(), {}},
        {"version byte only", CueListFileBytes({0x01}), {}},
        {"the first byte is not looked at", CueListFileBytes({0x55, 2, 0}), {2}},
        {"two values", CueListFileBytes({0x01, 3, 0, 0x02, 0x01}), {3, 0x0102}},
        {"500 is taken, 501 dropped and the next moves up", CueListFileBytes({1, 0xF5, 0x01, 0xF4, 0x01, 7, 0}),
         {500, 7}},
        {"a lone last byte is one more value", CueListFileBytes({1, 4, 0, 9}), {4, 9}},
        {"0xFFFF is dropped", CueListFileBytes({1, 0xFF, 0xFF, 1, 0}), {1}},
    };
    for (const sRow& row : table)
        EXPECT_EQ(CueListFileDecoded(row.mBytes), row.mList) << row.mWhat;

    // More than 500 values fill the 500 positions and no more.
    QByteArray many(1, '\x01');
    // The values stay below 200, so a high byte of 0 is right for each and none is dropped for
    // being out of range.
    for (int i = 0; i < 600; ++i)
        many.append(CueListFileBytes({i % 256 % 200, 0}));
    const std::vector<UWORD> list = CueListFileDecoded(many);
    ASSERT_EQ(list.size(), 500u);
    // 499 % 256 is 243 and 243 % 200 is 43. Had the last 500 values been kept instead, 599 % 256 =
    // 87 would stand here.
    EXPECT_EQ(list[499], 499 % 256 % 200);
}

TEST_F(CueListFileTest, NamesThatCouldLeaveTheFolderOrHideAreRefused)
{
    // Two dots in a row are refused even inside a name, while a single inner dot passes.
    const std::vector<std::pair<QString, bool>> table = {
        {"Show A", true},        {"Cuelist.dat", true},  {"a.b", true},        {"", false},
        {"../Show", false},      {"..", false},          {"a/b", false},       {"a\\b", false},
        {".hidden", false},      {"tab\tname", false},   {QString("x") + QChar(0x7F), false},
        {"Sub..Dir", false}};
    for (const auto& row : table)
        EXPECT_EQ(CueListFile::IsSafeName(row.first), row.second) << qPrintable(row.first);
}

TEST_F(CueListFileTest, AFileIsReplacedWholeOrKeptAsItWas)
{
    const QString path = TempPath() + "/list.cue";
    // The second write finds a file at the path already, so it checks replacing and not only
    // creating.
    ASSERT_TRUE(CueListFile::WriteAtomically(path, CueListFileBytes({1, 2, 0})));
    ASSERT_TRUE(CueListFile::WriteAtomically(path, CueListFileBytes({1, 3, 0})));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), CueListFileBytes({1, 3, 0}));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(TempPath()).entryList({"list.cue*"}, QDir::Files | QDir::Hidden).size(), 1);

    // The parent folders do not exist and the call must not make them: it reports false.
    ExpectError("Could not open file");
    EXPECT_FALSE(CueListFile::WriteAtomically(TempPath() + "/missing/folder/x.cue", QByteArray("\x01")));
}
