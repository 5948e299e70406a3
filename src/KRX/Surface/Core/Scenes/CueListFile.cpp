/*
 * Converts a cue list to and from its file bytes, checks and builds its file name, and writes the
 * file. Encode leaves gaps out and Decode packs from the start, so a round trip keeps the order of
 * the entries but not their positions.
 */
#include "KRX/Surface/Core/Scenes/CueListFile.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"

#include <QSaveFile>

namespace CueListFile {

QByteArray Encode(const UWORD* list)
{
    // For example, the entries 3, empty, 258 become the bytes 01 03 00 02 01, and Decode returns
    // them as 3, 258.
    QByteArray bytes(1, '\x01');
    for (int i = 0; i < kEntries; ++i) {
        if (list[i] == kEmpty)
            continue;
        bytes.append(static_cast<char>(list[i] & 0xFF));
        bytes.append(static_cast<char>(list[i] >> 8));
    }
    return bytes;
}

void Decode(const QByteArray& bytes, UWORD* list)
{
    for (int i = 0; i < kEntries; ++i)
        list[i] = kEmpty;
    int next = 0;
    for (int at = 1; at < bytes.size() && next < kEntries; at += 2) {
        // The cast to UBYTE stops a byte of 0x80 or more from being sign-extended where char is
        // signed.
        UWORD value = static_cast<UBYTE>(bytes[at]);
        if (at + 1 < bytes.size())
            value = static_cast<UWORD>(value | (static_cast<UBYTE>(bytes[at + 1]) << 8));
        // A dropped value uses up no slot: 2, 501, 7 loads as 2, 7.
        if (value <= kHighestEntry)
            list[next++] = value;
    }
}

bool IsSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

QString FileNameOf(const QString& name)
{
    return name == CUE_LIST_FILE_NAME ? name : name + QLatin1String(kExtension);
}

bool WriteAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    // After a short write Commit is not reached, and QSaveFile discards its temporary file when
    // destroyed uncommitted.
    if (file.write(bytes) != bytes.size() || !cSaveFileCommit::Commit(file)) {
        QZ_ERROR("Could not write file %s", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace CueListFile
