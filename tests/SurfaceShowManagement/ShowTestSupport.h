#pragma once
// Helpers of the show tests: files, real tar runs and archives built entry by
// entry with libarchive (for entries no file system would hand us).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <string>
#include <vector>

// Fixtures inherit these as static members, so tests call them unqualified.
class cShowTestFiles
{
public:
    struct sRawEntry {
        std::string mName;
        mode_t mType;          // AE_IFREG, AE_IFDIR, AE_IFLNK, AE_IFIFO, AE_IFCHR ...
        std::string mData;     // file contents
        std::string mLink;     // symbolic link target
        std::string mHardLink; // hard link target
        int mPerm = 0644;
    };

    // Writes a gzip-compressed archive entry by entry.
    static void WriteRawArchive(const QString& path, const std::vector<sRawEntry>& entries);

    // The gzip layer alone, taken off or put on whole (libarchive's raw format).
    static QByteArray Gunzip(const QByteArray& compressed);
    static QByteArray Gzip(const QByteArray& bytes);

    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);

    // Runs tar with the arguments; returns its standard output, fails the test
    // when it does not exit with 0.
    static QByteArray RunTar(const QStringList& arguments);
    // The entry names of an archive as tar lists them, sorted.
    static QStringList TarList(const QString& archive);

    // Every path below a folder (relative, sorted), to prove nothing else was written.
    static QStringList TreeBelow(const QString& folder);
};
