/*
 * Builds settings text in memory, replaces files through QSaveFile and opens them again by their
 * version line. WriteInFolder runs MakeFolder before Write, while OpenVersioned goes through
 * OpenForReading, PrepareStream and ReadVersionLine. Text and OpenVersioned share PrepareStream,
 * so writing and reading use the same encoding.
 */
#include "KRX/Surface/Core/Settings/SurfaceSettingsFile.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace SurfaceSettingsFile {

bool MakeFolder(const QString& folder)
{
    return QDir().mkpath(QDir(folder).absolutePath());
}

eWriteResult Write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return eOpenFailed;
    // A short write counts as a failure too; cancelling discards the temporary file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return eWriteFailed;
    }
    return cSaveFileCommit::Commit(file) ? eWritten : eWriteFailed;
}

eWriteResult WriteInFolder(const QString& folder, const QString& path, const QByteArray& bytes)
{
    if (!MakeFolder(folder)) {
        QZ_ERROR("Could not create directory %s", qPrintable(folder));
        return eFolderFailed;
    }
    const eWriteResult result = Write(path, bytes);
    // Runs after a failed write as well; the result is kept first and returned unchanged.
    SyncFS();
    return result;
}

QByteArray Text(int version, const std::function<void(QTextStream&)>& body)
{
    QByteArray text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    PrepareStream(stream);
    stream << version << '\n';
    body(stream);
    // The stream buffers its output, so without this flush the returned array could lack its end.
    stream.flush();
    return text;
}

eOpenResult OpenVersioned(QFile& file, QTextStream& stream, UBYTE version)
{
    if (!file.exists())
        return eOpenMissing;
    if (!OpenForReading(file)) {
        QZ_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return eOpenUnreadable;
    }
    // The stream keeps just a pointer, so the caller's file must outlive its reading.
    stream.setDevice(&file);
    PrepareStream(stream);
    // Compares the low byte alone: a line of 258 matches version 2.
    return UBYTE(ReadVersionLine(stream)) == version ? eOpenReady : eOpenOtherVersion;
}

bool OpenForReading(QFile& file)
{
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

void PrepareStream(QTextStream& stream)
{
    stream.setCodec("UTF-8");
}

int ReadVersionLine(QTextStream& stream)
{
    bool ok = false;
    const int version = stream.readLine().trimmed().toInt(&ok, 10);
    return ok ? version : 0;
}

} // namespace SurfaceSettingsFile
