#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Storage/ArchiveProgressListener.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <sys/stat.h>
#include <memory>

namespace ArchiveManagerLocal {

struct sArchiveWriteDeleter {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct sArchiveReadDeleter {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct sArchiveEntryDeleter {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};
using tWriter = std::unique_ptr<archive, sArchiveWriteDeleter>;
using tReader = std::unique_ptr<archive, sArchiveReadDeleter>;
using tEntry = std::unique_ptr<archive_entry, sArchiveEntryDeleter>;

tWriter OpenWriter(const QString& path, cArchiveManager::eCompressionType type)
{
    tWriter writer(archive_write_new());
    if (!writer)
        return writer;
    int result = ARCHIVE_OK;
    switch (type) {
    case cArchiveManager::eCompressionBzip2: result = archive_write_add_filter_bzip2(writer.get()); break;
    case cArchiveManager::eCompressionGzip: result = archive_write_add_filter_gzip(writer.get()); break;
    default: result = archive_write_add_filter_none(writer.get()); break;
    }
    if (result != ARCHIVE_OK || archive_write_set_format_ustar(writer.get()) != ARCHIVE_OK ||
        archive_write_open_filename(writer.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK) {
        QZ_ERROR("Could not open archive %s for writing: %s", qPrintable(path), archive_error_string(writer.get()));
        writer.reset();
    }
    return writer;
}

tReader OpenReader(const QString& path)
{
    tReader reader(archive_read_new());
    if (!reader)
        return reader;
    // Tar in all its forms (ustar, pax, GNU, v7), plain or compressed as this
    // program writes it, and nothing else: formats such as mtree describe
    // files by size alone and would have them written full of zeros, and
    // some filters run outside programs.
    archive_read_support_format_tar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_bzip2(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), cArchiveManager::kReadBlockSize) !=
        ARCHIVE_OK) {
        QZ_ERROR("Could not open tar file %s", qPrintable(path));
        reader.reset();
    }
    return reader;
}

// Owner and group names by id: looking a name up reads the user database,
// which would otherwise cost more than packing a small file.
class cArchiveOwnerNames
{
public:
    const QByteArray& Owner(const QFileInfo& info) { return Lookup(mOwners, info.ownerId(), info, true); }
    const QByteArray& Group(const QFileInfo& info) { return Lookup(mGroups, info.groupId(), info, false); }

private:
    const QByteArray& Lookup(QHash<uint, QByteArray>& names, uint id, const QFileInfo& info, bool owner)
    {
        auto it = names.find(id);
        if (it == names.end())
            it = names.insert(id, (owner ? info.owner() : info.group()).toLocal8Bit());
        return it.value();
    }
    QHash<uint, QByteArray> mOwners;
    QHash<uint, QByteArray> mGroups;
};

void FillEntry(archive_entry* entry, const QFileInfo& info, const QString& name, cArchiveOwnerNames& names)
{
    archive_entry_set_pathname(entry, QFile::encodeName(name).constData());
    archive_entry_set_size(entry, info.isFile() ? info.size() : 0);
    archive_entry_set_uname(entry, names.Owner(info).constData());
    archive_entry_set_gname(entry, names.Group(info).constData());
    archive_entry_set_atime(entry, info.lastRead().toSecsSinceEpoch(), 0);
    const qint64 created = info.birthTime().isValid() ? info.birthTime().toSecsSinceEpoch()
                                                      : info.metadataChangeTime().toSecsSinceEpoch();
    archive_entry_set_birthtime(entry, created, 0);
    archive_entry_set_ctime(entry, created, 0);
    archive_entry_set_mtime(entry, info.lastModified().toSecsSinceEpoch(), 0);
    archive_entry_set_filetype(entry, static_cast<unsigned int>(cArchiveManager::GetFileType(info)));
    archive_entry_set_perm(entry, static_cast<mode_t>(cArchiveManager::GetFilePermissions(info)));
}

// Hands the file's data to the writer in chunks of at most 8 KB, so memory
// does not grow with the file. The chunks are read rather than mapped: every
// unmapping costs a TLB flush on each core the process runs on, which made
// packing a show of a thousand small scene files more than twice as slow.
// False when the writer refused a chunk; a file that cannot be read is logged
// and leaves its entry without data.
bool WriteFileData(archive* writer, const QString& path, qint64& written, qint64 total,
                   cArchiveProgressListener* listener)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return true;
    }
    char chunk[cArchiveManager::kChunkSize];
    for (;;) {
        const qint64 length = file.read(chunk, cArchiveManager::kChunkSize);
        if (length == 0)
            return true;
        if (length < 0) {
            QZ_ERROR("Could not read file %s", qPrintable(path));
            return false;
        }
        if (archive_write_data(writer, chunk, static_cast<size_t>(length)) != length) {
            QZ_ERROR("Could not write the data of %s: %s", qPrintable(path), archive_error_string(writer));
            return false;
        }
        written += length;
        if (listener)
            listener->ProgressUpdate(written, total);
    }
}

bool IsRegularOrFolder(archive_entry* entry)
{
    const mode_t type = archive_entry_filetype(entry);
    return (type == AE_IFREG || type == AE_IFDIR) && !archive_entry_hardlink(entry) && !archive_entry_symlink(entry);
}

// True when nothing on the way from the output folder to the entry is a
// symbolic link, so the entry cannot be written elsewhere through one the
// folder already held (the archive cannot add any: its links are refused).
// Folders found sound, or created by this extraction, are remembered, which
// keeps the check to about one lstat per entry; libarchive's own guard looks
// at every component of the absolute path for every entry and doubled the
// time to unpack a show.
bool HasNoLinkOnTheWay(const QString& root, const QString& name, QSet<QString>& soundFolders)
{
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = root;
    for (int i = 0; i < parts.size(); ++i) {
        path += parts.at(i);
        const bool last = i == parts.size() - 1;
        if (last || !soundFolders.contains(path)) {
            struct stat info {};
            if (lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode))
                return false;
            if (!last)
                soundFolders.insert(path);
        }
        path += QLatin1Char('/');
    }
    return true;
}

// Copies one entry's data to the disk writer, counting it against the cap.
bool CopyEntryData(archive* reader, archive* writer, qint64& bytes, qint64 maxBytes, const QString& archivePath)
{
    for (;;) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int result = archive_read_data_block(reader, &block, &size, &offset);
        if (result == ARCHIVE_EOF)
            return true;
        if (result < ARCHIVE_WARN) {
            QZ_ERROR("Error reading data: %s", archive_error_string(reader));
            return false;
        }
        bytes += static_cast<qint64>(size);
        if (bytes > maxBytes) {
            QZ_ERROR("Archive %s holds more than %lld bytes: refused", qPrintable(archivePath),
                     static_cast<long long>(maxBytes));
            return false;
        }
        // The disk writer reports a failed or short write (a full disk, a file
        // size limit) as a warning, yet the file is then cut short: a show
        // unpacked that way must not be taken for a whole one.
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK) {
            QZ_ERROR("Error writing data: %s", archive_error_string(writer));
            return false;
        }
    }
}

} // namespace ArchiveManagerLocal

QString cArchiveManager::GetCompleteSuffix(eCompressionType type)
{
    switch (type) {
    case eCompressionNone: return QStringLiteral("tar");
    case eCompressionBzip2: return QStringLiteral("tar.bz2");
    case eCompressionGzip: return QStringLiteral("tar.gz");
    default: return QString();
    }
}

QString cArchiveManager::ArchiveName(const QString& name, eCompressionType type)
{
    const QString suffix = GetCompleteSuffix(type);
    QString result = name;
    const QString complete = QFileInfo(name).completeSuffix();
    if (complete != suffix) {
        result.chop(complete.size());
        if (!result.endsWith(QLatin1Char('.')))
            result += QLatin1Char('.');
        result += suffix;
    }
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

bool cArchiveManager::ArchiveFile(const QString& path, eCompressionType type)
{
    const QFileInfo info(path);
    return Archive({info.absoluteFilePath()}, info.size(), {info.fileName()}, ArchiveName(path, type), type, nullptr);
}

bool cArchiveManager::ArchiveDirectory(const QString& folder, const QString& destination, eCompressionType type,
                                       cArchiveProgressListener* listener)
{
    const QDir input(folder);
    if (!input.exists()) {
        QZ_ERROR("Input directory %s does not exist", qPrintable(input.absolutePath()));
        return false;
    }
    qint64 total = 0;
    const QStringList paths = GetRecursiveFilePathList(input.absolutePath(), total);
    QDir parent(input.absolutePath());
    parent.cdUp();
    const QStringList names = GetArchiveFilePathList(paths, parent.absolutePath());

    const QString destinationFolder = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(destinationFolder)) {
        QZ_ERROR("Archive destination doesn't exist. Failed to created it");
        return false;
    }
    return Archive(paths, total, names, ArchiveName(destination, type), type, listener);
}

QStringList cArchiveManager::GetRecursiveFilePathList(const QString& folder, qint64& total)
{
    total = 0;
    QStringList paths;
    QDirIterator it(QDir(folder).absolutePath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        paths.append(it.next());
        const QFileInfo info = it.fileInfo();
        if (info.isFile())
            total += info.size();
    }
    return paths;
}

QStringList cArchiveManager::GetArchiveFilePathList(const QStringList& paths, QString base)
{
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QStringList names;
    names.reserve(paths.size());
    for (QString path : paths)
        names.append(path.remove(base));
    return names;
}

bool cArchiveManager::Archive(const QStringList& inputPaths, qint64 total, const QStringList& entryNames,
                              const QString& destination, eCompressionType type, cArchiveProgressListener* listener)
{
    using namespace ArchiveManagerLocal;
    if (inputPaths.size() != entryNames.size()) {
        QZ_ERROR("InputFilePathList count %d does not match ArchiveFilePathList count %d", inputPaths.size(),
                 entryNames.size());
        return false;
    }
    const QString partial = destination + QLatin1String(kPartialSuffix);
    QFile::remove(partial);
    bool ok = true;
    tWriter writer = OpenWriter(partial, type);
    ok = writer != nullptr;
    if (listener)
        listener->ProgressUpdate(0, total);
    qint64 written = 0;
    cArchiveOwnerNames names;
    for (int i = 0; ok && i < inputPaths.size(); ++i) {
        const QFileInfo info(inputPaths.at(i));
        tEntry entry(archive_entry_new());
        FillEntry(entry.get(), info, entryNames.at(i), names);
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK) {
            QZ_ERROR("Could not write the entry %s: %s", qPrintable(entryNames.at(i)),
                     archive_error_string(writer.get()));
            ok = false;
            break;
        }
        if (!info.isDir())
            ok = WriteFileData(writer.get(), inputPaths.at(i), written, total, listener);
    }
    if (writer && archive_write_close(writer.get()) != ARCHIVE_OK) {
        QZ_ERROR("Could not close archive %s: %s", qPrintable(destination), archive_error_string(writer.get()));
        ok = false;
    }
    writer.reset();
    // rename(2) replaces an archive of the same name in one step.
    if (ok && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destination).constData()) != 0) {
        QZ_ERROR("Could not rename %s to %s", qPrintable(partial), qPrintable(destination));
        ok = false;
    }
    if (!ok)
        QFile::remove(partial);
    if (listener)
        listener->Finished();
    return ok;
}

bool cArchiveManager::Extract(const QString& archive, const QString& outputFolder)
{
    return Extract(archive, outputFolder, sExtractLimits());
}

bool cArchiveManager::Extract(const QString& archivePath, const QString& outputFolder, const sExtractLimits& limits)
{
    using namespace ArchiveManagerLocal;
    if (!QDir().mkpath(outputFolder)) {
        QZ_ERROR("Could not make output directory %s", qPrintable(outputFolder));
        return false;
    }
    // The canonical path holds no link, so libarchive's link guard only ever
    // meets what the archive itself would create.
    const QString root = QFileInfo(outputFolder).canonicalFilePath() + QLatin1Char('/');
    tReader reader = OpenReader(archivePath);
    if (!reader)
        return false;
    tWriter disk(archive_write_disk_new());
    // No owner, ACL or file flags: an archive from elsewhere must not hand
    // out ownership or set-id bits. Paths are made absolute below the output
    // folder here after checking them, so libarchive's own absolute-path
    // refusal cannot be used, and links on the way are checked here too.
    archive_write_disk_set_options(disk.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    QSet<QString> soundFolders;
    qint64 bytes = 0;
    int entries = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        const int result = archive_read_next_header(reader.get(), &entry);
        if (result == ARCHIVE_EOF)
            return true;
        if (result != ARCHIVE_OK) {
            QZ_ERROR("Error reading header: %s", archive_error_string(reader.get()));
            if (result < ARCHIVE_WARN) {
                QZ_ERROR("Fatal error");
                return false;
            }
        }
        const char* rawName = archive_entry_pathname(entry);
        const QString name = rawName ? QFile::decodeName(rawName) : QString();
        if (!IsSafeEntryName(name, limits.mRequiredFolder) || !IsRegularOrFolder(entry) ||
            !HasNoLinkOnTheWay(root, name, soundFolders)) {
            QZ_ERROR("Archive %s: entry \"%s\" is not a plain file or folder inside the archive: refused",
                     qPrintable(archivePath), qPrintable(name));
            return false;
        }
        if (++entries > limits.mMaxEntries) {
            QZ_ERROR("Archive %s holds more than %d entries: refused", qPrintable(archivePath), limits.mMaxEntries);
            return false;
        }
        if (archive_entry_size(entry) > limits.mMaxBytes - bytes) {
            QZ_ERROR("Archive %s holds more than %lld bytes: refused", qPrintable(archivePath),
                     static_cast<long long>(limits.mMaxBytes));
            return false;
        }
        const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
        archive_entry_set_pathname(entry, QFile::encodeName(root + name).constData());
        archive_entry_set_perm(entry, (archive_entry_perm(entry) & 0777) | (folder ? 0700 : 0600));
        if (archive_write_header(disk.get(), entry) < ARCHIVE_WARN ||
            (!folder && !CopyEntryData(reader.get(), disk.get(), bytes, limits.mMaxBytes, archivePath)) ||
            archive_write_finish_entry(disk.get()) < ARCHIVE_WARN) {
            QZ_ERROR("Error extracting %s: %s", qPrintable(name), archive_error_string(disk.get()));
            QZ_ERROR("Fatal error");
            return false;
        }
    }
}

QStringList cArchiveManager::GetFileList(const QString& archivePath)
{
    using namespace ArchiveManagerLocal;
    QStringList names;
    tReader reader = OpenReader(archivePath);
    if (!reader)
        return names;
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        const char* name = archive_entry_pathname(entry);
        names.append(name ? QFile::decodeName(name) : QString());
        archive_read_data_skip(reader.get());
    }
    if (archive_read_free(reader.release()) != ARCHIVE_OK)
        QZ_ERROR("Could not release tar file %s", qPrintable(archivePath));
    return names;
}

int cArchiveManager::GetFileType(const QString& path) { return GetFileType(QFileInfo(path)); }

int cArchiveManager::GetFileType(const QFileInfo& info)
{
    if (info.isFile())
        return AE_IFREG;
    if (info.isSymLink())
        return AE_IFLNK;
    if (info.isDir())
        return AE_IFDIR;
    return AE_IFREG;
}

int cArchiveManager::GetFilePermissions(const QString& path) { return GetFilePermissions(QFileInfo(path)); }

int cArchiveManager::GetFilePermissions(const QFileInfo& info)
{
    const QFile::Permissions p = info.permissions();
    int bits = 0;
    bits |= p.testFlag(QFile::ReadUser) ? 0400 : 0;
    bits |= p.testFlag(QFile::WriteUser) ? 0200 : 0;
    bits |= p.testFlag(QFile::ExeUser) ? 0100 : 0;
    bits |= p.testFlag(QFile::ReadGroup) ? 040 : 0;
    bits |= p.testFlag(QFile::WriteGroup) ? 020 : 0;
    bits |= p.testFlag(QFile::ExeGroup) ? 010 : 0;
    bits |= p.testFlag(QFile::ReadOther) ? 04 : 0;
    bits |= p.testFlag(QFile::WriteOther) ? 02 : 0;
    bits |= p.testFlag(QFile::ExeOther) ? 01 : 0;
    return bits;
}

bool cArchiveManager::IsSafeEntryName(const QString& name, const QString& requiredFolder)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    if (requiredFolder.isEmpty())
        return true;
    return parts.first() == requiredFolder;
}
