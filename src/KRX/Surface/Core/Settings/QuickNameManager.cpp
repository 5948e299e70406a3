/*
 * Keeps a fixed list of names in step between memory, a text file and the linked objects.
 * ReadNameFile checks a whole file before it touches a name and reports whether the file should be
 * rewritten; ReadFile acts on that answer, while loading from a show writes the surface's own file
 * regardless. A client request goes through SetQuickNameAndInform, which packs the stored name
 * anew for everyone, whereas a change on a name's own parameter is stored and the received message
 * itself is passed on.
 */
#include "KRX/Surface/Core/Settings/QuickNameManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsFile.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstring>

cQuickNameManager::cQuickNameManager() : cNetObject(kObjectName, kNamesPerType, false, false)
{
    const QString folder = cFileLocations::QuickNameDirectory();
    if (!SurfaceSettingsFile::MakeFolder(folder)) {
        QZ_ERROR("Could not create directory %s", qPrintable(folder));
        return;
    }
    // The names are still empty at this point, so a missing file is created with fifteen empty
    // lines.
    ReadFile(eChannelQuickName, GetFile(eChannelQuickName, folder));
}

cQuickNameManager::~cQuickNameManager()
{
    Unregister();
}

QString cQuickNameManager::GetFile(int type, const QString& folder)
{
    if (type != eChannelQuickName) {
        QZ_ERROR("Unknown Quick Name type");
        return QString();
    }
    return folder + QUICK_NAME_FILE_NAME;
}

void cQuickNameManager::LoadFromShowFile(const QDir& folder)
{
    const QString path = GetFile(eChannelQuickName, folder.absolutePath() + QLatin1Char('/'));
    // Whatever the show held, the surface's own file follows memory.
    ReadNameFile(eChannelQuickName, path);
    WriteFile(eChannelQuickName);
}

void cQuickNameManager::ReadFile(int type, const QString& path)
{
    // Only a file found unfit is rewritten; one that could not be read, or an empty path, leaves
    // the disk untouched.
    if (ReadNameFile(type, path) == eReadRewrite)
        WriteFile(type);
}

cQuickNameManager::eReadResult cQuickNameManager::ReadNameFile(int type, const QString& path)
{
    if (path.isEmpty())
        return eReadLeave;
    QFile file(path);
    QTextStream stream;
    switch (SurfaceSettingsFile::OpenVersioned(file, stream, kFileVersion)) {
    case SurfaceSettingsFile::eOpenReady: break;
    // Rewriting it from the names held would wipe names that may only be
    // unreadable for a moment.
    case SurfaceSettingsFile::eOpenUnreadable: return eReadLeave;
    default: return eReadRewrite;
    }
    QStringList lines;
    // Reading stops at the sixteenth line, which is enough to show that a file is too long without
    // loading all of it.
    while (!stream.atEnd() && lines.size() <= kNamesPerType)
        lines.append(stream.readLine());
    // The lines are counted before any is used, so a file with 14 or 16 names changes nothing in
    // memory.
    if (lines.size() != kNamesPerType || !stream.atEnd())
        return eReadRewrite;
    for (int index = 0; index < kNamesPerType; ++index) {
        // Just the names that differ are sent, so reading an unchanged file causes no messages.
        if (lines[index] != mNames[index])
            SetQuickNameAndInform(type, index, lines[index]);
    }
    return eReadDone;
}

bool cQuickNameManager::WriteFile(int type)
{
    const QString folder = cFileLocations::QuickNameDirectory();
    const QString path = GetFile(type, folder);
    if (path.isEmpty())
        return false;
    // The version line comes first, then one name per line in index order, which is how
    // ReadNameFile assigns them again.
    const QByteArray text = SurfaceSettingsFile::Text(kFileVersion, [this](QTextStream& stream) {
        for (const QString& name : mNames)
            stream << name << '\n';
    });
    switch (SurfaceSettingsFile::WriteInFolder(folder, path, text)) {
    case SurfaceSettingsFile::eWritten: return true;
    case SurfaceSettingsFile::eFolderFailed: return false;
    default: QZ_ERROR("Could not write to file %s", qPrintable(path)); return false;
    }
}

void cQuickNameManager::PackName(int index)
{
    // The cut applies to the message alone; memory and the file keep the name at full length.
    const QByteArray bytes = StoredNameRules::WireBytesCut(mNames[index], kWireNameBytes);
    mOutMessage.SetLength(kNameMessageLength);
    // The message is reused and has a fixed length, so without clearing it a short name would be
    // followed by the end of the longer one packed before.
    std::memset(mOutMessage.GetDataBuffer(), 0, kNameMessageLength);
    std::memcpy(mOutMessage.GetDataBuffer(), bytes.constData(), size_t(bytes.size()));
}

void cQuickNameManager::SetQuickNameAndInform(int type, int index, const QString& name)
{
    if (type != eChannelQuickName || index < 0 || index >= kNamesPerType) {
        QZ_ERROR("%s: no quick name %d of type %d", mObjectName, index, type);
        return;
    }
    // Storing comes first because PackName takes its text from the list. The file is not written
    // here, which lets ReadNameFile set many names without a write for each; callers write it
    // afterwards if needed.
    mNames[index] = name;
    PackName(index);
    SurfaceSettingsMessage::InformAll(*this, mOutMessage, UWORD(M_NAME + index));
}

bool cQuickNameManager::NameFromMessage(const cQZNetMessage& message, int position, QString& name) const
{
    // The check must come before the string is read, since the read relies on a terminator within
    // the data. On failure `name` is left unchanged.
    if (!message.HasStringAt(position)) {
        QZ_ERROR("%s: method 0x%X carries no terminated name at %d (%d bytes)", mObjectName, message.mMethod,
                 position, message.GetLength());
        return false;
    }
    name = StoredNameRules::StripControlCharacters(QString::fromUtf8(message.GetDataBufferString(position)));
    return true;
}

void cQuickNameManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_SET_NAME) {
        // Byte 0 is the type, byte 1 the index, and the name starts at byte 2. This check covers
        // the first two; NameFromMessage checks the name.
        if (!message.RequireLength(2, mObjectName))
            return;
        const UBYTE type = message.GetDataBufferUBYTE(0);
        const UBYTE index = message.GetDataBufferUBYTE(1);
        if (type >= eNumberOfQuickNameTypes || index >= kNamesPerType) {
            QZ_ERROR("%s: quick name %d of type %d does not exist: refused", mObjectName, index, type);
            return;
        }
        QString name;
        if (!NameFromMessage(message, 2, name))
            return;
        SetQuickNameAndInform(type, index, name);
        WriteFile(type);
        return;
    }
    // The parameter gives the index: 0x1003 carries name 3. The type is not in the message,
    // because the channel names are the only list.
    if (method >= M_NAME && method < M_NAME + kNamesPerType) {
        QString name;
        if (!NameFromMessage(message, 0, name))
            return;
        mNames[method - M_NAME] = name;
        WriteFile(eChannelQuickName);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cQuickNameManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod >= M_NAME && sourceMethod < M_NAME + kNamesPerType) {
        // Packed from memory at the moment of linking, so the new object starts with the current
        // name.
        PackName(sourceMethod - M_NAME);
        SurfaceSettingsMessage::SendTo(*this, mOutMessage, connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
