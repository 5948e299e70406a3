#pragma once
// The file handling the surface's settings managers share. Every settings file
// is small text, rewritten whole on each change: it is written aside and moved
// into place (QSaveFile), so a crash or a full disk never leaves half a file or
// loses the previous one.
#include "Common/Qt/QZTypes.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;
class QTextStream;

namespace SurfaceSettingsFile {

enum eWriteResult {
    eWritten = 0,
    // The temporary file could not be made (folder missing or not writable).
    eOpenFailed = 1,
    // Writing or moving the file into place failed; the old file is untouched.
    eWriteFailed = 2,
    // The folder could not be made (logged as "Could not create directory %s").
    eFolderFailed = 3,
};

enum eOpenResult {
    eOpenMissing = 0,
    // Present but not readable (logged as "Could not open file %s").
    eOpenUnreadable = 1,
    // The version line, taken as a byte, is not the one expected.
    eOpenOtherVersion = 2,
    // Open, positioned after the version line.
    eOpenReady = 3,
};

// Makes the folder and every folder above it; false when it does not exist
// afterwards.
bool MakeFolder(const QString& folder);

// Replaces the file's content with `bytes`.
eWriteResult Write(const QString& path, const QByteArray& bytes);
// Makes the folder, then writes the file, then calls the file-system sync
// hook; the caller logs a failed write in its own words.
eWriteResult WriteInFolder(const QString& folder, const QString& path, const QByteArray& bytes);

// A settings file's text: the version line, then what `body` writes.
QByteArray Text(int version, const std::function<void(QTextStream&)>& body);

// Opens an existing settings file and reads its version line into the stream
// the caller gives (set up for the file's encoding).
eOpenResult OpenVersioned(QFile& file, QTextStream& stream, UBYTE version);

// Opens an existing file read-only as text; false when it cannot be opened.
bool OpenForReading(QFile& file);
// Sets the stream up for the settings files' encoding (UTF-8).
void PrepareStream(QTextStream& stream);

// The first line of the stream as a decimal integer; text that is no number
// gives 0, as does an empty stream.
int ReadVersionLine(QTextStream& stream);

} // namespace SurfaceSettingsFile
