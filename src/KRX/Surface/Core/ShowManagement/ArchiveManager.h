#pragma once
// The program's one gateway to tar archives: packs a file or a folder tree
// into a ustar archive (gzip, bzip2 or no compression) and extracts or lists
// an archive of any format and compression.
//
// An archive is written beside its final name and renamed over it only once
// libarchive has accepted every byte, so a failed write never destroys the
// archive that was there before. Extraction trusts nothing in the archive:
// it takes regular files and folders only, never an absolute path, a ".."
// component or a link, writes below the output folder alone (without
// touching the process's working directory), restores no owner or set-id
// bit, and stops at a cap on entries and bytes.
#include <QString>
#include <QStringList>

class QFileInfo;
class cArchiveProgressListener;

class cArchiveManager
{
public:
    enum eCompressionType {
        eCompressionNone = 0,
        eCompressionBzip2 = 1,
        eCompressionGzip = 2,
    };

    // What one extraction may write. A required folder (a bare name such as
    // "Show") limits the entries to that folder and what lies below it.
    struct sExtractLimits {
        qint64 mMaxBytes = kDefaultMaxExtractBytes;
        int mMaxEntries = kDefaultMaxExtractEntries;
        QString mRequiredFolder;
    };
    static constexpr qint64 kDefaultMaxExtractBytes = qint64(1) << 30;
    static constexpr int kDefaultMaxExtractEntries = 20000;
    static constexpr int kReadBlockSize = 10240;
    static constexpr qint64 kChunkSize = 8192;
    static constexpr const char* kPartialSuffix = ".partial";

    cArchiveManager() = default;

    static QString GetCompleteSuffix(eCompressionType type);
    // The archive's name for a file or destination name: its complete suffix
    // replaced by the compression's suffix, back slashes made forward.
    static QString ArchiveName(const QString& name, eCompressionType type);

    // Packs one file into an archive beside it.
    static bool ArchiveFile(const QString& path, eCompressionType type);
    // Packs a folder tree; the entries begin with the folder's own name.
    static bool ArchiveDirectory(const QString& folder, const QString& destination, eCompressionType type,
                                 cArchiveProgressListener* listener);
    // Every file and folder below the folder, as absolute paths, and the sum
    // of the files' sizes.
    static QStringList GetRecursiveFilePathList(const QString& folder, qint64& total);
    // The paths with the base folder taken off.
    static QStringList GetArchiveFilePathList(const QStringList& paths, QString base);
    // Writes the files under the entry names; false when the archive could
    // not be written whole (nothing is then left at the destination's name
    // that was not there before).
    static bool Archive(const QStringList& inputPaths, qint64 total, const QStringList& entryNames,
                        const QString& destination, eCompressionType type, cArchiveProgressListener* listener);

    static bool Extract(const QString& archive, const QString& outputFolder);
    static bool Extract(const QString& archive, const QString& outputFolder, const sExtractLimits& limits);
    static QStringList GetFileList(const QString& archive);

    // libarchive's file type of the path (a link to a file counts as a file).
    static int GetFileType(const QString& path);
    static int GetFileType(const QFileInfo& info);
    // The nine rwx bits of the path.
    static int GetFilePermissions(const QString& path);
    static int GetFilePermissions(const QFileInfo& info);

    // Whether an archive's entry name may be written below an output folder:
    // relative, without a ".." component, below the required folder if any.
    static bool IsSafeEntryName(const QString& name, const QString& requiredFolder);
};
