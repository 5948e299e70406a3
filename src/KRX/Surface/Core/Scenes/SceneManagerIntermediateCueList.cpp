// The cue-list half of the surface scene intermediary: the current list and
// its file, the named lists beside it, and the file actions announced to the
// touch screen and the peer.
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/KRXCommon/Scene/SceneNumbers.h"
#include "KTS-Standards/ValueEncodings.h"

#include <QDir>
#include <QFile>

#include <cstring>

QString cSceneManagerIntermediate::CueFilePath(const QString& name) const
{
    return mCueListFolder + CueListFile::FileNameOf(name);
}

// Reads the name byte by byte from offset up to a NUL, the end of the message or kMaxNameLength
// bytes, whichever comes first, so a field without a terminator is still bounded. An empty result
// means there is no usable name, and callers have to test for it before going on, since the name
// becomes a file name.
QString cSceneManagerIntermediate::CueListNameFromMessage(const cQZNetMessage& message, int offset) const
{
    QByteArray bytes;
    for (int at = offset; at < message.GetLength() && at < offset + CueListFile::kMaxNameLength; ++at) {
        const char c = static_cast<char>(message.GetDataBufferUBYTE(at));
        if (c == '\0')
            break;
        bytes.append(c);
    }
    const QString name = QString::fromLocal8Bit(bytes);
    if (!CueListFile::IsSafeName(name)) {
        QZ_ERROR("%s - cue list name \"%s\" refused", mObjectName, bytes.constData());
        return QString();
    }
    return name;
}

// Returns true for a cue-list method even when its message is too short or its name refused,
// because the method has still been dealt with; false means the method is not one of these and the
// caller has to handle it.
bool cSceneManagerIntermediate::HandleCueListMethod(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SELECT_CUE_LIST:
        if (message.RequireLength(1, mObjectName))
            SetCueListSelected(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return true;
    case M_SET_CUE_LIST:
        if (!message.RequireLength(2 * CueListFile::kEntries, mObjectName))
            return true;
        SetCueListData(message, CUE_LIST_FILE_NAME, mCueList, 0);
        CueListChanged();
        CueListFileStatusChanged(eCueFileChanged, CUE_LIST_FILE_NAME);
        // An edit of a list that is already dirty would only repeat the same announcement, so the
        // flag is sent on its first change.
        if (!*mCueListDirty)
            SetCueListDirty(true);
        return true;
    case M_LOAD_CUE_LIST:
    case M_SAVE_CUE_LIST:
    case M_DELETE_CUE_LIST: {
        const QString name = CueListNameFromMessage(message, 0);
        if (name.isEmpty())
            return true;
        if (message.mMethod == M_LOAD_CUE_LIST) {
            LoadCuelistFile(name);
            CueListFileStatusChanged(eCueFileLoaded, name);
        } else if (message.mMethod == M_SAVE_CUE_LIST) {
            // No status call here, unlike load and delete: SaveCuelistFile reports the action
            // itself, as it knows whether the file was added or changed.
            SaveCuelistFile(name);
        } else {
            DeleteCuelistFile(name);
            CueListFileStatusChanged(eCueFileDeleted, name);
        }
        return true;
    }
    case M_LIST_CUE_FILES: SyncCueFileList(message.mConnectionId, message.mSource); return true;
    case M_DOWNLOAD_CUE_LIST: DownloadCueListFile(message); return true;
    case M_UPLOAD_CUE_LIST: UploadCueListFile(message); return true;
    case P_CUE_FILE_NAME: RemoteAddCueFileToList(message); return true;
    case P_CUE_FILE_STATUS: RemoteCueListFileStatusChanged(message); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------- files

void cSceneManagerIntermediate::ReadCuelistFile(const QString& fileName, UWORD* list)
{
    // Clearing first makes a missing file read as an empty list and gives scratch arrays, which
    // callers pass uninitialised, a defined content.
    for (int i = 0; i < CueListFile::kEntries; ++i)
        list[i] = CueListFile::kEmpty;
    const QString path = mCueListFolder + fileName;
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            QZ_ERROR("Could not open file %s", qPrintable(path));
            return;
        }
        CueListFile::Decode(file.readAll(), list);
    }
    // The pointer tells the current list from a scratch array: reading a named list for a transfer
    // must not announce it or move the scene indexes.
    if (list == mCueList)
        CueListChanged();
}

void cSceneManagerIntermediate::WriteCuelistFile(const QString& fileName, const UWORD* list)
{
    if (!QDir().mkpath(mCueListFolder)) {
        QZ_ERROR("Could not create directory %s", qPrintable(mCueListFolder));
        return;
    }
    CueListFile::WriteAtomically(mCueListFolder + fileName, CueListFile::Encode(list));
    SyncFS();
}

// Copies kEntries two-byte entries starting at offset and writes them to fileName. It does not
// check the length, so the caller must already have required offset + 2 * kEntries bytes. With
// offset 10, entry 3 would be read at 16. Nothing is announced: after filling mCueList, callers
// follow up with CueListChanged.
void cSceneManagerIntermediate::SetCueListData(const cQZNetMessage& message, const QString& fileName, UWORD* list,
                                               UWORD offset)
{
    for (int i = 0; i < CueListFile::kEntries; ++i)
        list[i] = message.GetDataBufferUWORD(offset + 2 * i);
    WriteCuelistFile(fileName, list);
}

// Grows a message that is too short but leaves a longer one at its length. A caller reusing a
// message that should hold only the list therefore sets its length to 0 first, as
// DownloadCueListFile does.
void cSceneManagerIntermediate::PutCueListInMessage(cQZNetMessage& message, const UWORD* list, UWORD offset)
{
    if (message.GetLength() < offset + 2 * CueListFile::kEntries)
        message.SetLength(static_cast<UWORD>(offset + 2 * CueListFile::kEntries));
    for (int i = 0; i < CueListFile::kEntries; ++i)
        message.SetDataBufferUWORD(list[i], offset + 2 * i);
}

// ---------------------------------------------------------------- the current list

void cSceneManagerIntermediate::CueListChanged()
{
    std::vector<UBYTE> data;
    Payload(P_CUE_LIST, data);
    Announce(P_CUE_LIST, data);
    if (!mCueListSelected)
        return;
    // Positions in the old list mean nothing in the new one, so both indexes restart at the first
    // entry, or at kNone when that entry is empty.
    if (mCueList[0] == CueListFile::kEmpty)
        SetCurrentAndGoSceneIndex(SceneNumbers::kNone, SceneNumbers::kNone, true);
    else
        SetCurrentAndGoSceneIndex(0, 0, true);
}

// Switches the current and go indexes between scene numbers and positions in mCueList while trying
// to keep the same scenes. Turning the list off sets each index to its scene number, or to 0 if
// there was none.
void cSceneManagerIntermediate::SetCueListSelected(bool selected)
{
    // Both numbers are taken before mCueListSelected changes, while the indexes still belong to
    // the old mode.
    const UWORD current = SceneIndexToNumber(mCurrentSceneIndex);
    const UWORD go = SceneIndexToNumber(mGoSceneIndex);
    mCueListSelected = selected;
    Announce(P_CUE_LIST_SELECTED, std::vector<UBYTE>{BoolToUBYTE(selected)});
    if (!selected) {
        SetCurrentAndGoSceneIndex(current == SceneNumbers::kNone ? 0 : current, go == SceneNumbers::kNone ? 0 : go,
                                  true);
        return;
    }
    bool currentFound = false;
    bool goFound = false;
    bool anyEntry = false;
    // Looks for the first position holding each scene and stops once both are found. With entries
    // 5, empty, 7, 5, current 5 and go 7, current becomes position 0 and go position 2; the second
    // 5 is not reached.
    for (UWORD position = 0; position < CueListFile::kEntries && !(currentFound && goFound); ++position) {
        const UWORD entry = mCueList[position];
        if (entry == CueListFile::kEmpty)
            continue;
        anyEntry = true;
        const bool isCurrent = !currentFound && entry == current;
        const bool isGo = !goFound && entry == go;
        if (isCurrent && isGo)
            SetCurrentAndGoSceneIndex(position, position, true);
        else if (isCurrent)
            SetCurrentSceneIndex(position, true);
        else if (isGo)
            SetGoSceneIndex(position, true);
        currentFound = currentFound || isCurrent;
        goFound = goFound || isGo;
    }
    // A scene that is not in the list falls back to position 0, while a list without entries
    // leaves both indexes at kNone.
    if (!anyEntry)
        SetCurrentAndGoSceneIndex(SceneNumbers::kNone, SceneNumbers::kNone, true);
    else if (!currentFound && !goFound)
        SetCurrentAndGoSceneIndex(0, 0, true);
    else if (!currentFound)
        SetCurrentSceneIndex(0, true);
    else if (!goFound)
        SetGoSceneIndex(0, true);
}

// ---------------------------------------------------------------- named lists

void cSceneManagerIntermediate::BuildCueFileList()
{
    mCueFileList.clear();
    const QString pattern = QLatin1String("*") + QLatin1String(CueListFile::kExtension);
    for (const QString& file : QDir(mCueListFolder).entryList({pattern}, QDir::Files, QDir::NoSort))
        mCueFileList.append(file.left(file.size() - 4));
    ReSyncCueFileList();
}

void cSceneManagerIntermediate::ReSyncCueFileList()
{
    Announce(P_CUE_FILES_CLEARED, std::vector<UBYTE>());
    for (const QString& name : mCueFileList)
        Announce(P_CUE_FILE_NAME, NameField(name));
}

void cSceneManagerIntermediate::StoreLoadedCueListName(const QString& name)
{
    const std::vector<UBYTE> field = NameField(name);
    std::memcpy(mLoadedCueListName, field.data(), CueListFile::kNameField);
    std::vector<UBYTE> data;
    Payload(P_LOADED_CUE_LIST_NAME, data);
    Announce(P_LOADED_CUE_LIST_NAME, data);
}

void cSceneManagerIntermediate::SetCueListDirty(bool dirty)
{
    *mCueListDirty = dirty ? 1 : 0;
    Announce(P_CUE_LIST_DIRTY, std::vector<UBYTE>{BoolToUBYTE(dirty)});
}

void cSceneManagerIntermediate::LastCuelistFileNameChanged(bool dirty)
{
    std::vector<UBYTE> data;
    Payload(P_LOADED_CUE_LIST_NAME, data);
    Announce(P_LOADED_CUE_LIST_NAME, data);
    SetCueListDirty(dirty);
}

// A name without a file returns early, leaving the current list, the loaded name and the dirty
// flag as they were.
void cSceneManagerIntermediate::LoadCuelistFile(const QString& name)
{
    QFile named(CueFilePath(name));
    if (!named.exists())
        return;
    // The current list is replaced through a temporary file: it is never
    // missing, and stays as it was when the named file cannot be read.
    if (named.open(QIODevice::ReadOnly))
        CueListFile::WriteAtomically(CueFilePath(CUE_LIST_FILE_NAME), named.readAll());
    else
        QZ_ERROR("Could not open file %s", qPrintable(named.fileName()));
    ReadCuelistFile(CUE_LIST_FILE_NAME, mCueList);
    StoreLoadedCueListName(name);
    SetCueListDirty(false);
}

// Copies the current list's file rather than mCueList, which works because SetCueListData writes
// that file with each change it makes.
void cSceneManagerIntermediate::SaveCuelistFile(const QString& name)
{
    const QString path = CueFilePath(name);
    // Asked before the write, after which a new file could no longer be told from an old one.
    const bool existed = QFile::exists(path);
    QFile current(CueFilePath(CUE_LIST_FILE_NAME));
    if (current.open(QIODevice::ReadOnly))
        CueListFile::WriteAtomically(path, current.readAll());
    else
        QZ_ERROR("Could not open file %s", qPrintable(current.fileName()));
    StoreLoadedCueListName(name);
    SetCueListDirty(false);
    SyncFS();
    if (existed) {
        CueListFileStatusChanged(eCueFileChanged, name);
        return;
    }
    if (!mCueFileList.contains(name))
        mCueFileList.append(name);
    Announce(P_CUE_FILE_NAME, NameField(name));
    CueListFileStatusChanged(eCueFileAdded, name);
}

void cSceneManagerIntermediate::DeleteCuelistFile(const QString& name)
{
    QFile file(CueFilePath(name));
    if (file.exists() && !file.remove())
        QZ_ERROR("Unable to delete file %s", qPrintable(name));
    // Deleting the loaded list leaves its entries current but without a name. The comparison uses
    // local 8-bit bytes cut to kMaxNameLength, the same limit that names read from messages have.
    if (name.toLocal8Bit().left(CueListFile::kMaxNameLength) == QByteArray(mLoadedCueListName)) {
        StoreLoadedCueListName(QString());
        SetCueListDirty(false);
    }
    mCueFileList.removeAll(name);
    SyncFS();
    Announce(P_CUE_FILE_DELETED, NameField(name));
}

// Without a peer an action is only announced. With one, an added or changed list is queued for
// upload, and a transfer is started only if none is running, since the queue moves on by itself
// with each good answer.
void cSceneManagerIntermediate::CueListFileStatusChanged(eCueFileAction action, const QString& name)
{
    if (!mRemoteFound) {
        InformOtherObjectsOfCueFileListStatusChanged(action, name);
        return;
    }
    switch (action) {
    case eCueFileAdded:
    case eCueFileChanged:
        AddCueListToSyncQueue(name, eSyncUpload);
        if (!mSyncing) {
            mSyncing = true;
            SyncRemoteCueFileLists(nullptr);
        }
        return;
    case eCueFileDeleted:
    case eCueFileLoaded: InformOtherObjectsOfCueFileListStatusChanged(action, name); return;
    default: QZ_ERROR("Unhandled  eCueFileAction %d", static_cast<int>(action)); return;
    }
}

void cSceneManagerIntermediate::InformOtherObjectsOfCueFileListStatusChanged(eCueFileAction action,
                                                                           const QString& name)
{
    std::vector<UBYTE> data = {static_cast<UBYTE>(action)};
    const std::vector<UBYTE> field = NameField(name);
    data.insert(data.end(), field.begin(), field.end());
    Announce(P_CUE_FILE_STATUS, data);
}

void cSceneManagerIntermediate::CuelistFilesRestored(const char* name, bool dirty)
{
    ReadCuelistFile(CUE_LIST_FILE_NAME, mCueList);
    CueListFileStatusChanged(eCueFileChanged, CUE_LIST_FILE_NAME);
    BuildCueFileList();
    // Loops over a copy, because a sync that ends during the loop would rebuild mCueFileList.
    for (const QString& file : QStringList(mCueFileList))
        CueListFileStatusChanged(eCueFileChanged, file);
    const QByteArray bounded = QByteArray(name ? name : "").left(CueListFile::kMaxNameLength);
    StoreLoadedCueListName(QString::fromLocal8Bit(bounded));
    SetCueListDirty(dirty);
}
