/*
 * Prepares the files and archives the show tests feed in, and reads back what came out. Archives
 * are built and unpacked in process with libarchive, while listings come from the tar program, so
 * a second implementation judges them. The helpers keep no state between calls and report trouble
 * as GoogleTest failures, so they belong inside a running test. Each libarchive handle follows one
 * order: choose filter and format, open, header, data, then close or free.
 */
#include "ShowTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <archive.h>
#include <archive_entry.h>

// ASSERT_EQ returns from the function it stands in, which is why this one is void. A failed open
// ends this helper but not the calling test.
void cShowTestFiles::WriteRawArchive(const QString& path, const std::vector<sRawEntry>& entries)
{
    archive* writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const sRawEntry& raw : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.mName.c_str());
        archive_entry_set_filetype(entry, raw.mType);
        archive_entry_set_perm(entry, static_cast<mode_t>(raw.mPerm));
        if (!raw.mLink.empty())
            archive_entry_set_symlink(entry, raw.mLink.c_str());
        if (!raw.mHardLink.empty())
            archive_entry_set_hardlink(entry, raw.mHardLink.c_str());
        // The declared size tells a tar reader how many bytes follow the header. Only a regular
        // file with its own contents has any: "hello" declares 5, a link or folder 0.
        archive_entry_set_size(entry, raw.mType == AE_IFREG && raw.mHardLink.empty()
                                          ? static_cast<la_int64_t>(raw.mData.size())
                                          : 0);
        EXPECT_EQ(archive_write_header(writer, entry), ARCHIVE_OK) << raw.mName;
        if (raw.mType == AE_IFREG && !raw.mData.empty())
            archive_write_data(writer, raw.mData.data(), raw.mData.size());
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
}

QByteArray cShowTestFiles::Gunzip(const QByteArray& compressed)
{
    QByteArray bytes;
    archive* reader = archive_read_new();
    archive_read_support_filter_gzip(reader);
    // The raw format presents the whole decompressed stream as one entry, so a single header read
    // is enough.
    archive_read_support_format_raw(reader);
    archive_entry* entry = nullptr;
    if (archive_read_open_memory(reader, compressed.constData(), size_t(compressed.size())) == ARCHIVE_OK &&
        archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
        char block[16384];
        for (la_ssize_t got; (got = archive_read_data(reader, block, sizeof(block))) > 0;)
            bytes.append(block, int(got));
    }
    // Empty contents fail the test as well as a failed open, so this cannot be used on a gzip of
    // nothing.
    EXPECT_FALSE(bytes.isEmpty()) << archive_error_string(reader);
    archive_read_free(reader);
    return bytes;
}

QByteArray cShowTestFiles::Gzip(const QByteArray& bytes)
{
    // The memory writer cannot grow its buffer. The extra 65536 bytes leave room for gzip's own
    // bytes when the data does not shrink.
    std::vector<char> buffer(size_t(bytes.size()) + 65536);
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_raw(writer);
    archive_write_set_bytes_in_last_block(writer, 1);
    EXPECT_EQ(archive_write_open_memory(writer, buffer.data(), buffer.size(), &used), ARCHIVE_OK);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, bytes.size());
    EXPECT_EQ(archive_write_header(writer, entry), ARCHIVE_OK) << archive_error_string(writer);
    EXPECT_EQ(archive_write_data(writer, bytes.constData(), size_t(bytes.size())), bytes.size());
    archive_entry_free(entry);
    // Closing flushes the compressor, so the used count is final only from here on.
    EXPECT_EQ(archive_write_close(writer), ARCHIVE_OK) << archive_error_string(writer);
    archive_write_free(writer);
    return QByteArray(buffer.data(), int(used));
}

void cShowTestFiles::WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray cShowTestFiles::ReadFile(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened distinct from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray cShowTestFiles::RunTar(const QStringList& arguments)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), arguments);
    EXPECT_TRUE(tar.waitForFinished(30000));
    EXPECT_EQ(tar.exitCode(), 0) << tar.readAllStandardError().toStdString();
    return tar.readAllStandardOutput();
}

QStringList cShowTestFiles::TarList(const QString& archive)
{
    QStringList names = QString::fromLocal8Bit(RunTar({QStringLiteral("-tzf"), archive})).split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

QStringList cShowTestFiles::TreeBelow(const QString& folder)
{
    QStringList paths;
    const QDir base(folder);
    // Hidden and System bring in dot files, pipes and broken links too. Links to folders are
    // listed but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(base.relativeFilePath(it.next()));
    paths.sort();
    return paths;
}
