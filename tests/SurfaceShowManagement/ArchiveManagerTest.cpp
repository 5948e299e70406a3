// The archive manager against real archives: names, entries and bytes as tar
// sees them, progress, atomic replacement, and hostile archives refused
// without a byte written outside the output folder.
#include "ShowTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/QZTestFixture.h"

#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/KRXCommon/Storage/ArchiveProgressListener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <utility>
#include <vector>

namespace {

// Keeps each progress pair in arrival order and counts the calls to Finished, so a test can check
// the first pair, the last pair and the steps between them after the call returns.
struct sRecordingListener : cArchiveProgressListener {
    void ProgressUpdate(qint64 done, qint64 total) override { mUpdates.emplace_back(done, total); }
    void Finished() override { ++mFinished; }
    std::vector<std::pair<qint64, qint64>> mUpdates;
    int mFinished = 0;
};

// Path turns a relative name into an absolute one below TempPath, so what a test names through it
// stays under that folder.
class ArchiveManagerTest : public cTraceTest, protected cShowTestFiles
{
protected:
    QString Path(const QString& relative) const { return TempPath() + QLatin1Char('/') + relative; }
    // A folder "Show" in "Tmp" with a version file and two area folders.
    void MakeShowFolder()
    {
        // The sizes matter to the progress test: this file has 2 bytes, the next one 7 and the
        // scene file 20000. Changing any content here means changing the total expected there.
        WriteFile(Path("Tmp/Show/Version.dat"), "6\n");
        WriteFile(Path("Tmp/Show/AudioClockSource/AudioClockSource.dat"), "1\n1,3,\n");
        // Named like an archive but holding only the letter x, so it has to travel as plain bytes
        // and come back unchanged.
        WriteFile(Path("Tmp/Show/Scenes/Scene 1.tar.gz"), QByteArray(20000, 'x'));
        // A folder with no file in it appears in an archive only if folders get entries of their
        // own.
        QDir().mkpath(Path("Tmp/Show/Empty"));
    }
};

TEST_F(ArchiveManagerTest, NamesTheArchiveFromItsCompressionSuffix)
{
    // The cases cover a replaced suffix, a name without one, a name that already ends in .tar.gz
    // and must not get it twice, and backslashes turned into slashes. "/data/b/Scene 1.dat" has
    // "dat" in a folder name as well, so only the end of the file name may change.
    const struct {
        const char* mName;
        cArchiveManager::eCompressionType mType;
        const char* mExpected;
    } cases[] = {
        {"/a/b/Scene 1.dat", cArchiveManager::eCompressionGzip, "/a/b/Scene 1.tar.gz"},
        {"/data/b/Scene 1.dat", cArchiveManager::eCompressionGzip, "/data/b/Scene 1.tar.gz"},
        {"/a/Show A", cArchiveManager::eCompressionGzip, "/a/Show A.tar.gz"},
        {"/a/Show A.tar.gz", cArchiveManager::eCompressionGzip, "/a/Show A.tar.gz"},
        {"/a/Log.txt", cArchiveManager::eCompressionBzip2, "/a/Log.tar.bz2"},
        {"/a/Log.txt", cArchiveManager::eCompressionNone, "/a/Log.tar"},
        {"C:\\x\\Log", cArchiveManager::eCompressionGzip, "C:/x/Log.tar.gz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cArchiveManager::ArchiveName(QString::fromUtf8(c.mName), c.mType).toStdString(), c.mExpected);
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(static_cast<cArchiveManager::eCompressionType>(7)), QString());
}

TEST_F(ArchiveManagerTest, PacksAFolderUnderItsOwnNameWithExactBytesAndProgress)
{
    MakeShowFolder();
    sRecordingListener listener;
    // The output name is given without a suffix and becomes Shows/Mine.tar.gz. Nothing in this
    // test makes the Shows folder first, so the call has to create it.
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("Tmp/Show"), Path("Shows/Mine"),
                                                  cArchiveManager::eCompressionGzip, &listener));
    const QString archive = Path("Shows/Mine.tar.gz");
    // The names start at the packed folder, not at the temporary path above it, and folders end in
    // a slash. There is no entry for "Show/" itself, which makes six entries.
    EXPECT_EQ(TarList(archive),
              QStringList({"Show/AudioClockSource/", "Show/AudioClockSource/AudioClockSource.dat", "Show/Empty/",
                           "Show/Scenes/", "Show/Scenes/Scene 1.tar.gz", "Show/Version.dat"}));
    // With -O tar writes the entry to standard output, so the bytes are compared without unpacking
    // anything to disk.
    EXPECT_EQ(RunTar({"-xzOf", archive, "Show/Version.dat"}), QByteArray("6\n"));
    EXPECT_EQ(RunTar({"-xzOf", archive, "Show/Scenes/Scene 1.tar.gz"}), QByteArray(20000, 'x'));
    EXPECT_TRUE(RunTar({"-tvzf", archive}).contains("Show/Version.dat")); // a ustar archive tar reads whole

    // Only file contents count towards the total, which is 20009 here; folders and tar headers add
    // nothing.
    const qint64 total = 2 + 7 + 20000;
    // An assertion that ends the test, because front and back on an empty vector are undefined.
    ASSERT_FALSE(listener.mUpdates.empty());
    // The first report comes before any byte is done, so a listener learns the total at the start.
    EXPECT_EQ(listener.mUpdates.front(), std::make_pair(qint64(0), total));
    EXPECT_EQ(listener.mUpdates.back(), std::make_pair(total, total));
    // The 20,000-byte file goes in chunks of at most 8 KB, each reported.
    EXPECT_GE(listener.mUpdates.size(), 1u + 2u + 3u);
    // The least count of six is the opening report, one for each small file and three for the
    // large one, as 20000 = 8192 + 8192 + 3616. This loop checks that no step between two reports
    // is larger than one chunk.
    for (size_t i = 1; i < listener.mUpdates.size(); ++i)
        EXPECT_LE(listener.mUpdates[i].first - listener.mUpdates[i - 1].first, 8192);
    EXPECT_EQ(listener.mFinished, 1);
    // The archive is written under a name ending in .partial and must take its final name on
    // success, leaving nothing behind.
    EXPECT_FALSE(QFileInfo::exists(archive + ".partial"));
}

TEST_F(ArchiveManagerTest, AFolderOfEmptyFilesReportsATotalOfZero)
{
    WriteFile(Path("E/a.dat"), "");
    QDir().mkpath(Path("E/sub"));
    // Starts at -1 so that the zero checked below can only have been set by the call.
    qint64 total = -1;
    // The list holds folders as well as files: a.dat and sub make two.
    EXPECT_EQ(cArchiveManager::GetRecursiveFilePathList(Path("E"), total).size(), 2);
    EXPECT_EQ(total, 0);
    sRecordingListener listener;
    // The folder and the output share the base name E. The archive becomes E.tar.gz beside the
    // folder, not inside it, so it is not among its own input.
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("E"), Path("E"), cArchiveManager::eCompressionGzip, &listener));
    ASSERT_FALSE(listener.mUpdates.empty());
    // A listener can be given a total of zero, so it must not divide by the total without checking
    // it.
    EXPECT_EQ(listener.mUpdates.front(), std::make_pair(qint64(0), qint64(0)));
    EXPECT_EQ(TarList(Path("E.tar.gz")), QStringList({"E/a.dat", "E/sub/"}));
}

TEST_F(ArchiveManagerTest, ArchiveFilePacksOneFileBesideItself)
{
    WriteFile(Path("dat folder/Scene 1.dat"), "scene bytes");
    // No output name is passed: it comes from the input, with .dat replaced by .tar.gz in the same
    // folder. The entry carries the bare file name, without "dat folder/".
    ASSERT_TRUE(cArchiveManager::ArchiveFile(Path("dat folder/Scene 1.dat"), cArchiveManager::eCompressionGzip));
    EXPECT_EQ(TarList(Path("dat folder/Scene 1.tar.gz")), QStringList({"Scene 1.dat"}));
    EXPECT_EQ(RunTar({"-xzOf", Path("dat folder/Scene 1.tar.gz"), "Scene 1.dat"}), QByteArray("scene bytes"));
}

TEST_F(ArchiveManagerTest, AFailedWriteLeavesTheEarlierArchiveWhole)
{
    MakeShowFolder();
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("Tmp/Show"), Path("Shows/Mine"),
                                                  cArchiveManager::eCompressionGzip, nullptr));
    // Taken after a successful run, these bytes are the reference for every failure below.
    const QByteArray before = ReadFile(Path("Shows/Mine.tar.gz"));

    // The partial file's place is taken by a folder: the writer cannot open it.
    QDir().mkpath(Path("Shows/Mine.tar.gz.partial/x"));
    sRecordingListener listener;
    ExpectError("Could not open archive");
    EXPECT_FALSE(cArchiveManager::ArchiveDirectory(Path("Tmp/Show"), Path("Shows/Mine"),
                                                   cArchiveManager::eCompressionGzip, &listener));
    EXPECT_EQ(ReadFile(Path("Shows/Mine.tar.gz")), before);
    // Finished is called once on failure too, so it tells a listener that the work is over, not
    // that it succeeded.
    EXPECT_EQ(listener.mFinished, 1);

    // The two lists run in parallel, one name in the archive for each input file, so unequal
    // lengths are refused. The target is the existing archive, and the last check of this test
    // shows that the refusal left it alone.
    ExpectError("InputFilePathList count 1 does not match ArchiveFilePathList count 0");
    EXPECT_FALSE(cArchiveManager::Archive({Path("Tmp/Show/Version.dat")}, 2, {}, Path("Shows/Mine.tar.gz"),
                                          cArchiveManager::eCompressionGzip, nullptr));
    ExpectError("Input directory");
    EXPECT_FALSE(cArchiveManager::ArchiveDirectory(Path("Nothing"), Path("Shows/X"),
                                                   cArchiveManager::eCompressionGzip, nullptr));
    EXPECT_EQ(ReadFile(Path("Shows/Mine.tar.gz")), before);
}

TEST_F(ArchiveManagerTest, ExtractsATarBuiltArchiveIntoANewFolderAndKeepsTheWorkingDirectory)
{
    MakeShowFolder();
    // With -C tar changes into Tmp first, so the entry names begin with "Show/" instead of a full
    // path.
    RunTar({"--format=ustar", "-czf", Path("show.tar.gz"), "-C", Path("Tmp"), "Show"});
    // The working directory belongs to the whole process. If extraction changed it and did not
    // restore it, relative paths used elsewhere would point to another place.
    const QString cwd = QDir::currentPath();
    // Neither Out nor Out/New exists yet, so extraction has to create both levels.
    ASSERT_TRUE(cArchiveManager::Extract(Path("show.tar.gz"), Path("Out/New")));
    EXPECT_EQ(QDir::currentPath(), cwd);
    EXPECT_EQ(ReadFile(Path("Out/New/Show/Version.dat")), QByteArray("6\n"));
    EXPECT_EQ(ReadFile(Path("Out/New/Show/Scenes/Scene 1.tar.gz")), QByteArray(20000, 'x'));
    EXPECT_TRUE(QFileInfo(Path("Out/New/Show/Empty")).isDir());
    EXPECT_EQ(cArchiveManager::GetFileList(Path("show.tar.gz")).size(), 7); // tar lists "Show/" as well
}

TEST_F(ArchiveManagerTest, HostileEntriesAreRefusedAndNothingLandsOutsideTheOutputFolder)
{
    const std::string outside = Path("outside.txt").toStdString();
    // The fields of an entry are its name, type, content, symbolic link target and hard link
    // target; a sixth, the permissions, is given only where a test needs it. Both dot-dot names
    // lead to outside.txt: from Out, "Show/../../outside.txt" goes down one level and up two. The
    // symbolic link case gets there in two steps, first a link to the temporary folder and then a
    // file written through it.
    const struct {
        const char* mWhat;
        std::vector<sRawEntry> mEntries;
    } cases[] = {
        {"absolute path", {{outside, AE_IFREG, "pwned", "", ""}}},
        {"dot-dot", {{"Show/../../outside.txt", AE_IFREG, "pwned", "", ""}}},
        {"dot-dot at the start", {{"../outside.txt", AE_IFREG, "pwned", "", ""}}},
        {"symbolic link", {{"Show/link", AE_IFLNK, "", TempPath().toStdString(), ""},
                           {"Show/link/outside.txt", AE_IFREG, "pwned", "", ""}}},
        {"hard link", {{"Show/hard", AE_IFREG, "", "", outside}}},
        {"fifo", {{"Show/fifo", AE_IFIFO, "", "", ""}}},
        {"character device", {{"Show/null", AE_IFCHR, "", "", ""}}},
        {"outside the show folder", {{"Other/file.txt", AE_IFREG, "x", "", ""}}},
    };
    cArchiveManager::sExtractLimits limits;
    // "Other/file.txt" would stay inside the output folder, so this setting is what makes that
    // case fail.
    limits.mRequiredFolder = "Show";
    AllowError("refused");
    AllowError("Error extracting");
    AllowError("Fatal error");
    for (const auto& c : cases) {
        // Each case starts without an output folder, so a leftover from one cannot hide or cause a
        // result in the next.
        QDir(Path("Out")).removeRecursively();
        WriteRawArchive(Path("hostile.tar.gz"), c.mEntries);
        EXPECT_FALSE(cArchiveManager::Extract(Path("hostile.tar.gz"), Path("Out"), limits)) << c.mWhat;
        EXPECT_FALSE(QFileInfo::exists(Path("outside.txt"))) << c.mWhat;
        for (const QString& path : TreeBelow(Path("Out")))
            EXPECT_FALSE(QFileInfo(Path("Out/" + path)).isSymLink()) << c.mWhat;
    }
    // Paths from TreeBelow are relative to the folder given, so the pattern finds names at the top
    // of the temporary folder that begin with "outside".
    EXPECT_EQ(TreeBelow(TempPath()).filter(QRegularExpression("^outside")), QStringList());
}

// A scene archive is unpacked with no folder required of its entries: an
// absolute name or a hard link to a file that exists outside is refused all
// the same, and the outside file keeps its bytes and its single name.
TEST_F(ArchiveManagerTest, WithoutARequiredFolderAbsoluteNamesAndHardLinksOutsideAreRefused)
{
    WriteFile(Path("outside.txt"), "mine");
    const std::string outside = Path("outside.txt").toStdString();
    // The absolute case aims at elsewhere.txt, leaving outside.txt to the hard link case, where
    // the file has to exist for a link to it to be possible.
    const struct {
        const char* mWhat;
        std::vector<sRawEntry> mEntries;
    } cases[] = {
        {"absolute path", {{Path("elsewhere.txt").toStdString(), AE_IFREG, "pwned", "", ""}}},
        {"hard link to an existing file", {{"Scene001.dat", AE_IFREG, "", "", outside}}},
    };
    AllowError("refused");
    AllowError("Error extracting");
    AllowError("Fatal error");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        QDir(Path("Out")).removeRecursively();
        WriteRawArchive(Path("hostile.tar.gz"), c.mEntries);
        EXPECT_FALSE(cArchiveManager::Extract(Path("hostile.tar.gz"), Path("Out")));
        // Each archive here holds a single entry, so refusing it must leave the output folder
        // empty or absent.
        EXPECT_EQ(TreeBelow(Path("Out")), QStringList());
        EXPECT_EQ(ReadFile(Path("outside.txt")), QByteArray("mine"));
        struct stat info {};
        ASSERT_EQ(stat(outside.c_str(), &info), 0);
        // Comparing bytes would not reveal a new hard link, since linking leaves the content as it
        // was. The link count would rise from 1 to 2.
        EXPECT_EQ(info.st_nlink, 1u);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("elsewhere.txt")));
}

TEST_F(ArchiveManagerTest, ALinkAlreadyInTheOutputFolderIsNotWrittenThrough)
{
    QDir().mkpath(Path("Elsewhere"));
    QDir().mkpath(Path("Out"));
    // The archive is harmless, but with this link in place Show/Version.dat would end up as
    // Elsewhere/Version.dat. Checking entry names alone cannot notice that; the folders on disk
    // have to be looked at too.
    ASSERT_TRUE(QFile::link(Path("Elsewhere"), Path("Out/Show")));
    WriteRawArchive(Path("plain.tar.gz"), {{"Show/Version.dat", AE_IFREG, "6\n", "", ""}});
    ExpectError("refused");
    EXPECT_FALSE(cArchiveManager::Extract(Path("plain.tar.gz"), Path("Out")));
    EXPECT_TRUE(TreeBelow(Path("Elsewhere")).isEmpty());

    // Removes the link itself, not the folder it points to, so a real folder can take its place.
    QFile::remove(Path("Out/Show"));
    QDir().mkpath(Path("Out/Show"));
    // Now the last part of the path is the link, and its target does not exist. Opening it for
    // writing in the usual way would create Elsewhere/target.
    ASSERT_TRUE(QFile::link(Path("Elsewhere/target"), Path("Out/Show/Version.dat")));
    EXPECT_FALSE(cArchiveManager::Extract(Path("plain.tar.gz"), Path("Out")));
    EXPECT_TRUE(TreeBelow(Path("Elsewhere")).isEmpty());
}

TEST_F(ArchiveManagerTest, NoSetIdBitIsRestored)
{
    // Mode 06755 is 04000 for set-user-id, 02000 for set-group-id and 0755 for the ordinary
    // permissions.
    WriteRawArchive(Path("suid.tar.gz"), {{"Show", AE_IFDIR, "", "", "", 0755},
                                          {"Show/tool", AE_IFREG, "#!/bin/sh\n", "", "", 06755}});
    // The entry is not refused: extraction succeeds and only the two special bits are dropped.
    ASSERT_TRUE(cArchiveManager::Extract(Path("suid.tar.gz"), Path("Out")));
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(Path("Out/Show/tool")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & (S_ISUID | S_ISGID), 0u);
    EXPECT_EQ(ReadFile(Path("Out/Show/tool")), QByteArray("#!/bin/sh\n"));
}

TEST_F(ArchiveManagerTest, ExtractionStopsAtItsCaps)
{
    WriteRawArchive(Path("big.tar.gz"), {{"Show/a", AE_IFREG, std::string(3000, 'a'), "", ""},
                                         {"Show/b", AE_IFREG, std::string(3000, 'b'), "", ""}});
    cArchiveManager::sExtractLimits bytes;
    // The cap applies to the sum over entries. The first file brings it to 3000, which fits; the
    // second would bring it to 6000, so Show/b must not appear although it is below 5000 by
    // itself.
    bytes.mMaxBytes = 5000;
    ExpectError("holds more than 5000 bytes");
    EXPECT_FALSE(cArchiveManager::Extract(Path("big.tar.gz"), Path("Out1"), bytes));
    EXPECT_FALSE(QFileInfo::exists(Path("Out1/Show/b")));

    cArchiveManager::sExtractLimits entries;
    entries.mMaxEntries = 1;
    ExpectError("holds more than 1 entries");
    EXPECT_FALSE(cArchiveManager::Extract(Path("big.tar.gz"), Path("Out2"), entries));

    // The default limits let both files through, which shows that the failures above came from the
    // caps. Each run has its own output folder, so none sees the files of another.
    EXPECT_TRUE(cArchiveManager::Extract(Path("big.tar.gz"), Path("Out3")));
    EXPECT_EQ(ReadFile(Path("Out3/Show/b")), QByteArray(3000, 'b'));
}

TEST_F(ArchiveManagerTest, AFileThatCannotBeWrittenWholeFailsTheExtraction)
{
    // The order of entries matters: a small file that fits the limit, one that does not, and a
    // last one that shows whether extraction went on after the error.
    WriteRawArchive(Path("show.tar.gz"), {{"Show/Version.dat", AE_IFREG, "6\n", "", ""},
                                          {"Show/Scenes/Scene 1.tar.gz", AE_IFREG, std::string(40000, 's'), "", ""},
                                          {"Show/Zlast.dat", AE_IFREG, "last", "", ""}});
    // Starts as true, so the check after the block passes only if Extract returned false.
    bool extracted = true;
    {
        // The limit lasts for this block only. Version.dat with 2 bytes fits within 8192, the
        // scene file with 40000 does not.
        cFileSizeLimit limit(8192);
        // Without a working limit the extraction would succeed and the expectations below would
        // say nothing.
        ASSERT_TRUE(limit.IsSet());
        ExpectError("Error writing data");
        ExpectError("Error extracting Show/Scenes/Scene 1.tar.gz");
        ExpectError("Fatal error");
        extracted = cArchiveManager::Extract(Path("show.tar.gz"), Path("Out"));
    }
    EXPECT_FALSE(extracted);
    // A short file may stay behind after the failure. The check also holds if there is none, as
    // QFileInfo gives a size of 0 for a missing file.
    EXPECT_LT(QFileInfo(Path("Out/Show/Scenes/Scene 1.tar.gz")).size(), 40000);
    EXPECT_FALSE(QFileInfo::exists(Path("Out/Show/Zlast.dat")));

    // With room again the same archive unpacks whole.
    ASSERT_TRUE(cArchiveManager::Extract(Path("show.tar.gz"), Path("Out")));
    // The second run goes into the same output folder, so it also shows that remains of the failed
    // one do not get in the way.
    EXPECT_EQ(ReadFile(Path("Out/Show/Scenes/Scene 1.tar.gz")), QByteArray(40000, 's'));
    EXPECT_EQ(ReadFile(Path("Out/Show/Zlast.dat")), QByteArray("last"));
}

TEST_F(ArchiveManagerTest, CorruptTruncatedAndForeignFilesAreRefused)
{
    MakeShowFolder();
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("Tmp/Show"), Path("good"), cArchiveManager::eCompressionGzip,
                                                  nullptr));
    const QByteArray good = ReadFile(Path("good.tar.gz"));
    WriteFile(Path("truncated.tar.gz"), good.left(good.size() / 2));
    QByteArray flipped = good;
    // The first 40 bytes stay intact, so the file still starts as gzip and the damage lies further
    // in. XOR with a nonzero value changes every byte it touches.
    for (int i = 40; i < flipped.size(); i += 7)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    WriteFile(Path("corrupt.tar.gz"), flipped);
    // 30 characters repeated 40 times give 1200 bytes, more than two tar blocks of 512, so the
    // file is not refused merely for being short.
    WriteFile(Path("text.tar.gz"), QByteArray("this is not an archive at all\n").repeated(40));
    AllowError("Error reading");
    AllowError("Fatal error");
    AllowError("Error extracting");
    AllowError("Could not open tar file");
    for (const char* name : {"truncated.tar.gz", "corrupt.tar.gz", "text.tar.gz", "missing.tar.gz"})
        EXPECT_FALSE(cArchiveManager::Extract(Path(name), Path("Out"))) << name;
    // The fault may show on opening, on reading or on extracting, depending on the file, so the
    // three counts are added: four bad inputs must give at least four errors.
    EXPECT_GE(ErrorCount("Error reading") + ErrorCount("Could not open tar file") + ErrorCount("Error extracting"), 4);
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("missing.tar.gz")).isEmpty());
}


// Every form of tar, plain or compressed as the program writes it, is read.
TEST_F(ArchiveManagerTest, EveryFormOfTarIsRead)
{
    MakeShowFolder();
    // All five archives get a name ending in .tar.gz, though some hold bzip2 data or no
    // compression. The reader therefore has to go by the content, not by the suffix.
    const struct {
        const char* mFormat;
        const char* mCompression;
    } cases[] = {
        {"--format=ustar", "-z"}, {"--format=pax", "-j"}, {"--format=gnu", nullptr},
        {"--format=v7", "-z"},    {"--format=oldgnu", "-j"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mFormat) + " " + (c.mCompression ? c.mCompression : "plain"));
        const QString archive = Path(QStringLiteral("show%1.tar.gz").arg(n));
        // The number moves on only here, after the archive name has used it, so show0.tar.gz goes
        // with Out0.
        const QString out = Path(QStringLiteral("Out%1").arg(n++));
        QStringList arguments{QString::fromLatin1(c.mFormat)};
        if (c.mCompression)
            arguments << QString::fromLatin1(c.mCompression);
        arguments << "-cf" << archive << "-C" << Path("Tmp") << "Show";
        RunTar(arguments);
        ASSERT_TRUE(cArchiveManager::Extract(archive, out));
        EXPECT_EQ(ReadFile(out + "/Show/Version.dat"), QByteArray("6\n"));
        EXPECT_EQ(ReadFile(out + "/Show/Scenes/Scene 1.tar.gz"), QByteArray(20000, 'x'));
        // Seven entries: Show itself, its three subfolders and its three files.
        EXPECT_EQ(cArchiveManager::GetFileList(archive).size(), 7);
    }
}

// A show file that is no tar archive is refused before anything is written:
// a few lines of mtree text would otherwise declare files of any size, which
// would be written full of zeros; other archive formats are no show either.
TEST_F(ArchiveManagerTest, OtherArchiveFormatsAreRefusedWithoutWritingAByte)
{
    // The text only describes files and carries no content. Its names lie within Show, so it is
    // the format that must lead to the refusal.
    WriteFile(Path("mtree.tar.gz"), QByteArray("#mtree\n"
                                               "Show type=dir mode=0755\n"
                                               "Show/Version.dat type=file mode=0644 size=6\n"
                                               "Show/Big.dat type=file mode=0644 size=50000000\n"));
    // The same entries as a cpio archive and as a zip archive.
    for (const char* name : {"cpio.tar.gz", "zip.tar.gz"}) {
        archive* writer = archive_write_new();
        // Made a std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(name) == "cpio.tar.gz")
            archive_write_set_format_cpio_newc(writer);
        else
            archive_write_set_format_zip(writer);
        ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(Path(name)).constData()), ARCHIVE_OK);
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, "Show/Version.dat");
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The size goes into the header, so it is set before the header is written and must match
        // the 2 bytes that follow.
        archive_entry_set_size(entry, 2);
        ASSERT_EQ(archive_write_header(writer, entry), ARCHIVE_OK);
        archive_write_data(writer, "6\n", 2);
        archive_entry_free(entry);
        // Closing writes the end of the archive, such as the zip directory, so the file is
        // complete before Extract reads it.
        archive_write_close(writer);
        archive_write_free(writer);
    }
    AllowError("Could not open tar file");
    AllowError("Error reading header");
    AllowError("Fatal error");
    for (const char* name : {"mtree.tar.gz", "cpio.tar.gz", "zip.tar.gz"}) {
        SCOPED_TRACE(name);
        QDir(Path("Out")).removeRecursively();
        EXPECT_FALSE(cArchiveManager::Extract(Path(name), Path("Out")));
        EXPECT_EQ(TreeBelow(Path("Out")), QStringList());
        // Listing must turn these formats away as well, not just extraction.
        EXPECT_EQ(cArchiveManager::GetFileList(Path(name)), QStringList());
    }
    EXPECT_GE(ErrorCount("Could not open tar file") + ErrorCount("Error reading header"), 3);
}

} // namespace
