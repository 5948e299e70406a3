/*
 * Keeps each page in three forms: row vectors in memory, a versioned text file and a byte-counted
 * message. Both readers build the page in a local variable and move it into mPages only at the
 * end, so a refused message leaves the old page standing. Files come in through ReadPageFile,
 * which also tells the linked objects; messages come in through GetCustomeMetersFromMessage, which
 * writes the file and leaves the telling to EntrypointMessage. Outgoing pages are packed afresh
 * into the shared mOutMessage before each send. Page arguments index mPages directly and must lie
 * in 0 to 3.
 */
#include "KRX/Surface/Core/Settings/CustomMeteringManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsFile.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace CustomMeteringManagerText {
constexpr char kRowDelimiter = ';';
constexpr char kFieldDelimiter = ',';

// A file field as a decimal integer; text that is no number reads as 0.
int FieldValue(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace CustomMeteringManagerText

cCustomMeteringManager::cCustomMeteringManager() : cNetObject(kObjectName, kNumberOfPages, false, false)
{
    const QString folder = cFileLocations::CustomMetersDirectory();
    // A second attempt rides out a folder that another process is making at
    // the same moment.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Pages are read only once the folder exists, because a page without a file is written
        // straight back into it. If both attempts fail, the pages stay empty and nothing is sent.
        if (SurfaceSettingsFile::MakeFolder(folder)) {
            for (int page = 0; page < kNumberOfPages; ++page)
                ReadFile(page, GetFile(page, folder));
            return;
        }
        QZ_ERROR("Could not create directory %s", qPrintable(folder));
    }
}

cCustomMeteringManager::~cCustomMeteringManager()
{
    // Runs while mPages and mOutMessage still exist, since members are destroyed after the
    // destructor body.
    Unregister();
}

QString cCustomMeteringManager::GetFile(int page, const QString& folder)
{
    return folder + CustomMeteringFileName(page);
}

// The read result is not needed here: a page missing from the show keeps its present rows, and one
// that was read must still be copied to the surface's own file.
void cCustomMeteringManager::LoadFromShowFile(const QDir& folder)
{
    // GetFile joins folder and name as they stand, so the separator is added here.
    const QString showFolder = folder.absolutePath() + QLatin1Char('/');
    for (int page = 0; page < kNumberOfPages; ++page) {
        // Whatever the show held, the surface's own file follows memory.
        ReadPageFile(page, GetFile(page, showFolder));
        WriteFile(page);
    }
}

void cCustomMeteringManager::ReadFile(int page, const QString& path)
{
    if (ReadPageFile(page, path) == eReadRewrite)
        WriteFile(page);
}

cCustomMeteringManager::eReadResult cCustomMeteringManager::ReadPageFile(int page, const QString& path)
{
    QFile file(path);
    QTextStream stream;
    switch (SurfaceSettingsFile::OpenVersioned(file, stream, kFileVersion)) {
    case SurfaceSettingsFile::eOpenReady: break;
    // Emptying the page here would have the next write wipe a file that may
    // only be unreadable for a moment.
    case SurfaceSettingsFile::eOpenUnreadable: return eReadLeave;
    default: return eReadRewrite;
    }

    tPage rows;
    int keys = 0;
    bool cut = false;
    while (!stream.atEnd()) {
        // A blank line gives an empty row, which is kept and counts towards kMaxRows.
        tRow row = ReadRowIn(stream);
        for (sChannelStripKey& key : row) {
            // Older files name the mains by a type number since retired.
            if (key.mType == 9)
                key.mType = eMainChannelStrip;
        }
        // The message form counts rows and keys in bytes: what lies past
        // either bound cannot be sent and is left out.
        if (int(rows.size()) >= kMaxRows || keys + int(row.size()) > kMaxKeys) {
            cut = true;
            break;
        }
        keys += int(row.size());
        rows.push_back(std::move(row));
    }
    if (cut)
        QZ_ERROR("Custom meter file %s holds more than %d rows or %d keys: the rest is left out", qPrintable(path),
                 kMaxRows, kMaxKeys);
    // The rows must be in place before InformCustomMeter, which packs its message from mPages.
    mPages[page] = std::move(rows);
    InformCustomMeter(page);
    return eReadDone;
}

cCustomMeteringManager::tRow cCustomMeteringManager::ReadRowIn(QTextStream& stream)
{
    tRow row;
    const QString line = stream.readLine();
    // WriteRowOut ends the last key with a delimiter too, as in "1,5;1,6;". Without SkipEmptyParts
    // the empty piece after it would be logged as an invalid channel.
    const QStringList parts = line.split(QLatin1Char(CustomMeteringManagerText::kRowDelimiter), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList fields = part.split(QLatin1Char(CustomMeteringManagerText::kFieldDelimiter));
        // A malformed key is dropped alone; the other keys of its row are kept and close up.
        if (fields.size() != 2) {
            QZ_ERROR("Invalid channel (%s) from file", qPrintable(part));
            continue;
        }
        row.emplace_back(static_cast<eChannelStripType>(CustomMeteringManagerText::FieldValue(fields[0])),
                         UBYTE(CustomMeteringManagerText::FieldValue(fields[1])));
    }
    return row;
}

void cCustomMeteringManager::WriteRowOut(QTextStream& stream, const tRow& row)
{
    for (const sChannelStripKey& key : row)
        stream << int(key.mType) << CustomMeteringManagerText::kFieldDelimiter << int(key.mNumber)
               << CustomMeteringManagerText::kRowDelimiter;
    stream << '\n';
}

QByteArray cCustomMeteringManager::PageText(int page) const
{
    // The same kFileVersion is asked for when reading. Changing it makes existing files count as
    // another version, and ReadFile then replaces them with the page in memory.
    return SurfaceSettingsFile::Text(kFileVersion, [this, page](QTextStream& stream) {
        for (const tRow& row : mPages[page])
            WriteRowOut(stream, row);
    });
}

bool cCustomMeteringManager::WriteFile(int page)
{
    const QString folder = cFileLocations::CustomMetersDirectory();
    const QString path = GetFile(page, folder);
    switch (SurfaceSettingsFile::WriteInFolder(folder, path, PageText(page))) {
    case SurfaceSettingsFile::eWritten: return true;
    case SurfaceSettingsFile::eFolderFailed: return false;
    default: QZ_ERROR("Could not write to file %s", qPrintable(path)); return false;
    }
}

int cCustomMeteringManager::KeyCount(const tPage& page) const
{
    int keys = 0;
    for (const tRow& row : page)
        keys += int(row.size());
    return keys;
}

void cCustomMeteringManager::AddCustomeMetersToMessage(cQZNetMessage& message, int page) const
{
    const tPage& rows = mPages[page];
    // Two rows of 2 and 1 keys take 1 + 2 + 2 x 3 = 9 bytes. At both limits the length is 1 + 255
    // + 510 = 766, which fits a UWORD.
    message.SetLength(UWORD(1 + rows.size() + 2 * KeyCount(rows)));
    int position = 0;
    message.SetDataBufferUBYTE(UBYTE(rows.size()), position++);
    for (const tRow& row : rows) {
        // The count fits a byte because both readers hold the whole page, and so each row, to 255
        // keys.
        message.SetDataBufferUBYTE(UBYTE(row.size()), position++);
        for (const sChannelStripKey& key : row) {
            message.SetDataBufferUBYTE(UBYTE(key.mType), position++);
            message.SetDataBufferUBYTE(key.mNumber, position++);
        }
    }
}

bool cCustomMeteringManager::GetCustomeMetersFromMessage(const cQZNetMessage& message, int page)
{
    if (!message.RequireLength(1, mObjectName))
        return false;
    const int length = message.GetLength();
    const int rowCount = message.GetDataBufferUBYTE(0);
    int position = 1;
    int keys = 0;
    tPage rows;
    rows.reserve(size_t(rowCount));
    for (int r = 0; r < rowCount; ++r) {
        if (position + 1 > length) {
            QZ_ERROR("%s: page %d announces %d rows but ends after %d", mObjectName, page + 1, rowCount, r);
            return false;
        }
        const int keyCount = message.GetDataBufferUBYTE(position++);
        // Checked before any key is read. In a 6-byte message whose first row announces 3 keys,
        // position is 2 and 2 + 6 exceeds 6, so the message is refused.
        if (position + 2 * keyCount > length) {
            QZ_ERROR("%s: row %d of page %d announces %d keys in %d bytes", mObjectName, r, page + 1, keyCount,
                     length - position);
            return false;
        }
        keys += keyCount;
        // Keys are summed over the rows, so two rows of 200 are refused at the second. Rows need
        // no such check, as their count arrives in one byte.
        if (keys > kMaxKeys) {
            QZ_ERROR("%s: page %d holds more than %d keys: refused", mObjectName, page + 1, kMaxKeys);
            return false;
        }
        tRow row;
        row.reserve(size_t(keyCount));
        for (int k = 0; k < keyCount; ++k) {
            const UBYTE type = message.GetDataBufferUBYTE(position++);
            const UBYTE number = message.GetDataBufferUBYTE(position++);
            row.emplace_back(static_cast<eChannelStripType>(type), number);
        }
        rows.push_back(std::move(row));
    }
    // Reached only when every row has been accepted. The result of WriteFile is not passed on: a
    // page that could not be saved still counts as changed and is still sent out.
    mPages[page] = std::move(rows);
    WriteFile(page);
    return true;
}

void cCustomMeteringManager::InformCustomMeter(int page)
{
    AddCustomeMetersToMessage(mOutMessage, page);
    SurfaceSettingsMessage::InformAll(*this, mOutMessage, UWORD(M_PAGE + page));
}

void cCustomMeteringManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= M_PAGE && method < M_PAGE + kNumberOfPages) {
        // Method 0x1002 gives page 2. The received message itself is forwarded, and only if it was
        // accepted.
        if (GetCustomeMetersFromMessage(message, method - M_PAGE))
            InformOtherObjects(message);
        return;
    }
    if (method >= M_EDIT_PAGE && method < M_EDIT_PAGE + kNumberOfPages) {
        const int page = method - M_EDIT_PAGE;
        // The page is packed again from memory and sent as 0x1000 + page, so linked objects see an
        // edit request as an ordinary page change.
        if (GetCustomeMetersFromMessage(message, page))
            InformCustomMeter(page);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cCustomMeteringManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    // A newly linked object gets the page held at once, and it alone is sent it.
    if (sourceMethod >= M_PAGE && sourceMethod < M_PAGE + kNumberOfPages) {
        AddCustomeMetersToMessage(mOutMessage, sourceMethod - M_PAGE);
        SurfaceSettingsMessage::SendTo(*this, mOutMessage, connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
