// Files written aside and put in place: a write the disk does not take
// leaves the old file whole; a full write replaces it.
#include "Common/Qt/SaveFileCommit.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns an empty array for a file that cannot be opened as well as for an empty one, so a match
// with non-empty text also shows that the file exists.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper; the calling test runs on. The bytes reach the disk when
// the local QFile is destroyed, before the caller continues.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(SaveFileCommitTest, AWriteTheDiskDoesNotTakeKeepsTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("Library.dat");
    const QByteArray old = "2\nthe libraries\n";
    Write(path, old);

    bool committed = true;
    {
        // The block destroys the QSaveFile before the folder is listed: its destructor discards a
        // temporary file that was not committed.
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Buffered: the write itself reports every byte taken.
        ASSERT_EQ(file.write(QByteArray(9000, 'x')), 9000);
        // Set only after the write, so that the limit meets the 9000 bytes when the commit flushes
        // them.
        cFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        committed = cSaveFileCommit::Commit(file);
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Library.dat"}) << "no temporary file left";
}

TEST(SaveFileCommitTest, AWholeWriteReplacesTheFileAndAClosedFileIsNotCommitted)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("Settings.txt");
    Write(path, "old");
    {
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new contents");
        EXPECT_TRUE(cSaveFileCommit::Commit(file));
    }
    EXPECT_EQ(Read(path), "new contents");

    // Never opened, so there is nothing to commit and no file may appear.
    QSaveFile never(folder.filePath("Never.txt"));
    EXPECT_FALSE(cSaveFileCommit::Commit(never));
    EXPECT_FALSE(QFile::exists(folder.filePath("Never.txt")));
}

} // namespace
