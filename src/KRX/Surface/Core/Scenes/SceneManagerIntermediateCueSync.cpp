// The peer half of the surface scene intermediary: finding the peer, the
// queue of cue lists to copy one at a time, and serving the peer's requests.
// The side that was given the peer drives the transfers; the other serves.
#include "KRX/Surface/Core/Scenes/SceneManagerIntermediate.h"

#include "Common/Qt/DebugTrace.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"

#include <QFile>

#include <cstring>

namespace SceneManagerIntermediateCueSync {
const QString& CurrentListName()
{
    static const QString name = CUE_LIST_FILE_NAME;
    return name;
}
} // namespace SceneManagerIntermediateCueSync

// A null path forgets the peer. Otherwise the search only begins here: FoundObject delivers the
// result and makes the peer usable.
void cSceneManagerIntermediate::SetRemoteSceneManagerIntermediate(const char* path, bool localLeads)
{
    if (!path) {
        mRemoteName[0] = '\0';
        mRemoteConnection = mRemoteHandle = 0xFFFF;
        mSyncing = mSeekingRemote = mRemoteFound = mLocalLeads = false;
        return;
    }
    // A cut path would name another object: a path that does not fit is refused whole.
    if (std::strlen(path) >= sizeof(mRemoteName)) {
        QZ_ERROR("%s - remote path of %d characters refused", mObjectName, static_cast<int>(std::strlen(path)));
        return;
    }
    std::strcpy(mRemoteName, path);
    mLocalLeads = localLeads;
    // Set before SeekObject, because FoundObject turns away a result that arrives while no search
    // is marked.
    mSeekingRemote = true;
    SeekObject(mRemoteName);
}

// Takes one result per search. A leading side then uploads its current list and each named list;
// the other side downloads the current list and asks for the names, which come back one by one
// through RemoteAddCueFileToList.
void cSceneManagerIntermediate::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (!mSeekingRemote) {
        QZ_ERROR("FoundObject in Incorrect State");
        return;
    }
    mSeekingRemote = false;
    if (connectionId == 0xFFFF || handle == 0xFFFF) {
        QZ_ERROR("Seek Remote Scene Manager Intermediate Failed");
        return;
    }
    // This has to precede the queueing below, as AddCueListToSyncQueue drops entries while no peer
    // is found.
    mRemoteFound = true;
    mRemoteConnection = connectionId;
    mRemoteHandle = handle;
    CreateAssignmentsUtility(mRemoteName, P_CUE_FILE_STATUS, mObjectName, P_CUE_FILE_STATUS, true, 0, 0);
    const QString& current = SceneManagerIntermediateCueSync::CurrentListName();
    if (!mLocalLeads) {
        AddCueListToSyncQueue(current, eSyncDownload);
        mSyncing = true;
        SyncRemoteCueFileLists(nullptr);
        SendToPeer(M_LIST_CUE_FILES, {});
        return;
    }
    AddCueListToSyncQueue(current, eSyncUpload);
    for (const QString& name : mCueFileList)
        AddCueListToSyncQueue(name, eSyncUpload);
    mSyncing = true;
    SyncRemoteCueFileLists(nullptr);
}

bool cSceneManagerIntermediate::IsPeerAnswer(const cQZNetMessage& message) const
{
    return mRemoteFound && message.mConnectionId == mRemoteConnection && message.mSource == mRemoteHandle;
}

void cSceneManagerIntermediate::AddCueListToSyncQueue(const QString& name, eSyncDirection direction)
{
    if (mRemoteFound)
        mSyncQueue.push_back({name, direction});
}

void cSceneManagerIntermediate::SendToPeer(UWORD method, const std::vector<UBYTE>& data)
{
    ReplyTo(mRemoteConnection, mRemoteHandle, method, data);
}

// Moves the queue one step. A null answer starts the front item; a good answer finishes it,
// removes it and calls again with null for the next. With the current list and one named list
// queued for upload, the first call sends the current list, its M_REPLY_OK sends the named one,
// and the reply to that finds the queue empty and ends the sync. The front item stays queued until
// answered, so one transfer is open at a time.
void cSceneManagerIntermediate::SyncRemoteCueFileLists(cQZNetMessage* answer)
{
    const QString& current = SceneManagerIntermediateCueSync::CurrentListName();
    if (mSyncQueue.empty()) {
        mSyncing = false;
        // Lists downloaded on the way exist as files but are not yet in mCueFileList, so it is
        // rebuilt from disk.
        BuildCueFileList();
        return;
    }
    // A copy, not a reference: the name is still needed for LoadCuelistFile after pop_front has
    // destroyed the element.
    const sSyncItem item = mSyncQueue.front();
    const bool isCurrent = item.mName == current;
    if (item.mDirection == eSyncDownload) {
        if (!answer) {
            SendToPeer(M_DOWNLOAD_CUE_LIST, NameField(item.mName));
            return;
        }
        // SetCueListData reads kEntries values unchecked, so a good reply still needs the full
        // length.
        if (answer->mMethod != M_REPLY_OK || !answer->RequireLength(2 * CueListFile::kEntries, mObjectName)) {
            QZ_ERROR("Sync of Cue List %s Failed", qPrintable(item.mName));
            mSyncing = false;
            return;
        }
        if (isCurrent) {
            SetCueListData(*answer, current, mCueList, 0);
            CueListChanged();
        } else {
            UWORD list[CueListFile::kEntries];
            SetCueListData(*answer, CueListFile::FileNameOf(item.mName), list, 0);
        }
        mSyncQueue.pop_front();
        if (mLoadAfterDownload) {
            mLoadAfterDownload = false;
            LoadCuelistFile(item.mName);
        }
        SyncRemoteCueFileLists(nullptr);
        return;
    }
    if (!answer) {
        UWORD scratch[CueListFile::kEntries];
        const UWORD* list = mCueList;
        // A named list is read from its file when its turn comes, so the upload carries the
        // contents of that moment rather than of the time it was queued.
        if (!isCurrent) {
            ReadCuelistFile(CueListFile::FileNameOf(item.mName), scratch);
            list = scratch;
        }
        // Name field first, entries from kNameField on: the layout UploadCueListFile expects at
        // the other end.
        cQZNetMessage& upload = mSystemMessage;
        upload.SetLength(static_cast<UWORD>(CueListFile::kNameField + 2 * CueListFile::kEntries));
        const std::vector<UBYTE> field = NameField(item.mName);
        std::memcpy(upload.GetDataBuffer(), field.data(), field.size());
        PutCueListInMessage(upload, list, CueListFile::kNameField);
        upload.mConnectionId = mRemoteConnection;
        upload.mDestination = mRemoteHandle;
        upload.mSource = mHandle;
        upload.mMethod = M_UPLOAD_CUE_LIST;
        SendSystemMessage();
        return;
    }
    if (answer->mMethod != M_REPLY_OK) {
        QZ_ERROR("Sync of Cue List %s Failed", qPrintable(item.mName));
        mSyncQueue.clear();
        mSyncing = false;
        return;
    }
    mSyncQueue.pop_front();
    SyncRemoteCueFileLists(nullptr);
}

// ---------------------------------------------------------------- serving the peer

void cSceneManagerIntermediate::SyncCueFileList(UWORD connectionId, UWORD handle)
{
    for (const QString& name : mCueFileList)
        ReplyTo(connectionId, handle, P_CUE_FILE_NAME, NameField(name));
}

// Serves the current list from memory and a named one from its file, provided mCueFileList knows
// the name; anything else gets M_REPLY_FAIL, so the asking side is not left waiting.
void cSceneManagerIntermediate::DownloadCueListFile(cQZNetMessage& message)
{
    const QString name = CueListNameFromMessage(message, 0);
    UWORD scratch[CueListFile::kEntries];
    const UWORD* list = nullptr;
    if (name == SceneManagerIntermediateCueSync::CurrentListName()) {
        list = mCueList;
    } else if (!name.isEmpty() && mCueFileList.contains(name)) {
        ReadCuelistFile(CueListFile::FileNameOf(name), scratch);
        list = scratch;
    }
    if (!list) {
        ReplyTo(message.mConnectionId, message.mSource, M_REPLY_FAIL, {});
        return;
    }
    // The message is reused, and PutCueListInMessage only grows it, so an earlier longer length
    // has to go first.
    mSystemMessage.SetLength(0);
    PutCueListInMessage(mSystemMessage, list, 0);
    mSystemMessage.mConnectionId = message.mConnectionId;
    mSystemMessage.mDestination = message.mSource;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = M_REPLY_OK;
    SendSystemMessage();
}

// Each way out sends a reply, because the sender keeps the item at the front of its queue until
// one arrives. M_REPLY_OK goes last, after the list has been handled, as it prompts the next
// transfer.
void cSceneManagerIntermediate::UploadCueListFile(cQZNetMessage& message)
{
    if (!message.RequireLength(CueListFile::kNameField + 2 * CueListFile::kEntries, mObjectName)) {
        ReplyTo(message.mConnectionId, message.mSource, M_REPLY_FAIL, {});
        return;
    }
    const QString name = CueListNameFromMessage(message, 0);
    if (name.isEmpty()) {
        ReplyTo(message.mConnectionId, message.mSource, M_REPLY_FAIL, {});
        return;
    }
    if (name == SceneManagerIntermediateCueSync::CurrentListName()) {
        SetCueListData(message, name, mCueList, CueListFile::kNameField);
        CueListChanged();
    } else {
        UWORD list[CueListFile::kEntries];
        SetCueListData(message, CueListFile::FileNameOf(name), list, CueListFile::kNameField);
        BuildCueFileList();
        LoadCuelistFile(name);
    }
    ReplyTo(message.mConnectionId, message.mSource, M_REPLY_OK, {});
}

void cSceneManagerIntermediate::RemoteAddCueFileToList(cQZNetMessage& message)
{
    const QString name = CueListNameFromMessage(message, 0);
    if (name.isEmpty())
        return;
    AddCueListToSyncQueue(name, eSyncDownload);
    // During a running sync the name just waits its turn; starting again would send the front item
    // a second time.
    if (!mSyncing) {
        mSyncing = true;
        SyncRemoteCueFileLists(nullptr);
    }
}

void cSceneManagerIntermediate::RemoteCueListFileStatusChanged(cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const int action = message.GetDataBufferUBYTE(0);
    if (action > eCueFileLoaded) {
        QZ_ERROR("Unhandled  eCueFileAction %d", action);
        return;
    }
    const QString name = CueListNameFromMessage(message, 1);
    if (name.isEmpty())
        return;
    switch (action) {
    case eCueFileAdded:
    case eCueFileChanged:
        if (!mRemoteFound)
            return;
        AddCueListToSyncQueue(name, eSyncDownload);
        if (!mSyncing) {
            // The current list lands in mCueList directly, while a named one is only a file and
            // has to be loaded to take effect.
            if (name != SceneManagerIntermediateCueSync::CurrentListName())
                mLoadAfterDownload = true;
            mSyncing = true;
            SyncRemoteCueFileLists(nullptr);
        }
        return;
    // Delete and load are carried out without CueListFileStatusChanged, so the action is not
    // reported back to the peer it came from.
    case eCueFileDeleted: DeleteCuelistFile(name); return;
    default: LoadCuelistFile(name); return;
    }
}
