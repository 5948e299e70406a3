/*
 * Keeps the lists of show files by location and serves network requests to list, store, recall,
 * delete, rename and copy them. A store has every area write into a temporary folder, waits for
 * them over ticks, then packs the folder and reports through a message to itself. A recall unpacks
 * into the same folder, sends the mixer and input configurations first, and restores the other
 * areas once both are reported in or the wait runs out. Both use one temporary folder and one tick
 * counter, so they must not overlap; requests are refused while IsBusy() holds.
 */
#include "KRX/Surface/Core/ShowManagement/ShowFileManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/Surface/Core/ShowManagement/ArchiveManager.h"
#include "KRX/Surface/Core/ShowManagement/InputConfigurationArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/MixConfigurationArchiverRestorer.h"
#include "KRX/Surface/Core/ShowManagement/Show.h"
#include "KRX/Surface/Core/ShowManagement/ShowApplicationInterface.h"
#include "KRX/Surface/Core/ShowManagement/ShowRecallSceneInterface.h"
#include "KRX/Surface/Core/ShowManagement/ShowSurfaceInterface.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/Syscall.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace ShowFileManagerLocal {
constexpr const char* kUSBHotplugName = "USB Hotplug File Manager";
constexpr const char* kLastShowRecalledName = "Last Show Recalled Manager";

// Empty when there is no discovery object; names built with it then carry no rack path.
QString RackPrefix()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return discovery ? QString::fromLocal8Bit(discovery->GetHostPrefix()) : QString();
}

bool IsListedLocation(eShowLocation location)
{
    return location == eShowLocationFactory || location == eShowLocationUser || location == eShowLocationUSB ||
           location == eShowLocationInternal;
}
} // namespace ShowFileManagerLocal

cShowFileManager::cShowFileManager(cShowApplicationInterface* application, cShowSurfaceInterface* surface)
    : cShowFileManager(application, surface, ShowAreaArchivers::Create(ShowFileManagerLocal::RackPrefix(), surface))
{
}

// Takes the area archivers ready made, in restore order. The public lists are filled and the
// network assignments made before the constructor returns.
cShowFileManager::cShowFileManager(cShowApplicationInterface* application, cShowSurfaceInterface* surface,
                                   tShowArchiverList areaArchivers)
    : QObject(nullptr), cNetObject(kObjectName, kNumberOfParameters, true, false), mApplication(application),
      mSurface(surface), mArchivers(std::move(areaArchivers)), mTotalArchiveSteps(0), mTotalRestoreSteps(0),
      mArchiveProgress(0), mCompressionProgress(0), mArchiveProgressReporting(false), mRestoreProgress(0),
      mStoring(false), mPacking(false), mRecallInProgress(false), mAwaitingConfigurations(false),
      mRestoringRemainingAreas(false), mMixerConfigurationIn(false), mInputConfigurationIn(false), mRecallVersion(0),
      mWaitTicks(0)
{
    const QString internal = cFileLocations::InternalShowDirectory();
    if (!QDir().mkpath(internal))
        QZ_ERROR("Could not create directory %s", qPrintable(internal));
    // Clears what a store or recall cut short by the end of the last run may have left.
    RemoveTempDirectory();

    mMixConfigurationArchiver = std::make_unique<cMixConfigurationArchiverRestorer>();
    mInputConfigurationArchiver = std::make_unique<cInputConfigurationArchiverRestorer>();
    // The totals are fixed here and later divide the progress sums. The mix configuration's steps
    // count for storing only.
    mTotalRestoreSteps = mInputConfigurationArchiver->GetProgressStepCount();
    for (const auto& archiver : mArchivers)
        mTotalRestoreSteps = static_cast<UWORD>(mTotalRestoreSteps + archiver->GetProgressStepCount());
    mTotalArchiveSteps = static_cast<UWORD>(mTotalRestoreSteps + mMixConfigurationArchiver->GetProgressStepCount());

    InitalizeShowFileLists();
    // Queued, so that packing starts from the event loop and not inside the CheckArchiveComplete
    // call that emits the signal. A store whose areas all finish at once can thus still answer its
    // request before the packing begins.
    connect(this, &cShowFileManager::StartShowCompression, this, &cShowFileManager::CompressNewShow,
            Qt::QueuedConnection);
}

cShowFileManager::~cShowFileManager() { Unregister(); }

// ---------------------------------------------------------------- lists

void cShowFileManager::InitalizeShowFileLists()
{
    // The USB list is not built here; USBHotplugChanged fills it.
    BuildFileListForLocation(cFileLocations::FactoryShowDirectory(), eShowLocationFactory);
    BuildFileListForLocation(cFileLocations::UserShowDirectory(), eShowLocationUser);
    BuildFileListForLocation(cFileLocations::InternalShowDirectory(), eShowLocationInternal);
    CreateAssignments();
}

void cShowFileManager::CreateAssignments()
{
    using namespace ShowFileManagerLocal;
    // The last show recalled is known to an object on the rack, hence the prefix; the hot-plug
    // manager is sought without one. The methods linked here end up in USBHotplugChanged,
    // ShowCompleteReceived and LastShowNameReceived.
    const QByteArray rack = (RackPrefix() + QLatin1String(kLastShowRecalledName)).toLocal8Bit();
    CreateAssignmentsUtility(kUSBHotplugName, 0x1000, kObjectName, M_USB_CHANGED, false, 0, 1);
    CreateAssignmentsUtility(rack.constData(), 0x1000, kObjectName, M_SHOW_COMPLETE, true, 0, 0);
    CreateAssignmentsUtility(rack.constData(), 0x1001, kObjectName, M_LAST_SHOW_NAME, false, 0, 1);
}

std::vector<std::unique_ptr<cShow>>* cShowFileManager::ListOf(eShowLocation location)
{
    switch (location) {
    case eShowLocationFactory: return &mFactoryShows;
    case eShowLocationUser: return &mUserShows;
    case eShowLocationUSB: return &mUSBShows;
    case eShowLocationInternal: return &mInternalShows;
    // A location from a message can be any value, so callers that pass one on must allow for null.
    default: return nullptr;
    }
}

const std::vector<std::unique_ptr<cShow>>* cShowFileManager::GetShowsList(eShowLocation location) const
{
    // The cast only lets the const version share the switch; ListOf changes nothing and the result
    // is const again.
    return const_cast<cShowFileManager*>(this)->ListOf(location);
}

// The list keeps ownership. The pointer is good until that show is erased or its list is cleared,
// which a USB change does to the whole USB list.
cShow* cShowFileManager::GetShow(const sShowKey& key)
{
    if (const auto* list = ListOf(key.mLocation)) {
        for (const auto& show : *list) {
            if (show->GetShowKey() == key)
                return show.get();
        }
    }
    QZ_ERROR("Show not found for Key: %s", qPrintable(key.Description()));
    return nullptr;
}

bool cShowFileManager::CheckShowIsUnique(const sShowKey& key) const
{
    const auto* list = GetShowsList(key.mLocation);
    // A location without a list counts as unique, so this test does not vouch for the location.
    return !list || std::none_of(list->begin(), list->end(),
                                 [&key](const std::unique_ptr<cShow>& show) { return show->GetShowKey() == key; });
}

void cShowFileManager::RemoveShowsByLocation(eShowLocation location)
{
    if (auto* list = ListOf(location))
        list->clear();
}

void cShowFileManager::BuildFileListForLocation(const QString& folder, eShowLocation location)
{
    // Each search from the top starts with an empty set; only its own recursion shares it.
    QSet<QString> searched;
    BuildFileListForLocation(folder, location, searched);
}

// Appends to the list without clearing it, so a rebuild must empty the location first, as
// USBHotplugChanged does.
void cShowFileManager::BuildFileListForLocation(const QString& folder, eShowLocation location,
                                                QSet<QString>& searched)
{
    auto* list = ListOf(location);
    if (!list)
        return;
    // A link on a drive can lead back to a folder above it: each folder is
    // searched once, or its shows would be listed over and over.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The canonical path is empty for a folder that does not exist; the listing below then finds
    // nothing.
    if (!canonical.isEmpty()) {
        if (searched.contains(canonical))
            return;
        searched.insert(canonical);
    }
    // The name filter applies to folders as well, so the recursion enters only folders whose own
    // name ends in the archive suffix.
    const QString pattern = QStringLiteral("*.") + cArchiveManager::GetCompleteSuffix(cArchiveManager::eCompressionGzip);
    const QFileInfoList entries = QDir(folder).entryInfoList({pattern}, QDir::AllEntries | QDir::NoDotAndDotDot,
                                                             QDir::Name | QDir::IgnoreCase);
    cUSBHotPlugFileManager* usb = mApplication ? mApplication->GetUSBHotPlugFileManager() : nullptr;
    for (const QFileInfo& entry : entries) {
        // A stick made so would have any file of the unit copied into the
        // user's shows as one of its own.
        if (location == eShowLocationUSB && (!usb || !usb->IsOnDrive(entry.absoluteFilePath()))) {
            QZ_ERROR("Show file \"%s\" on the USB drive skipped: it leads off the drive",
                     qPrintable(StoredNameRules::StripControlCharacters(entry.fileName())));
            continue;
        }
        if (entry.isDir()) {
            BuildFileListForLocation(entry.absoluteFilePath(), location, searched);
            continue;
        }
        auto show = std::make_unique<cShow>(entry, location);
        // Later paths are built from the name, and lists, popups and the home
        // page draw it on one line: every folder's file must carry a show name.
        if (!IsStorableShowName(show->GetShowKey().mName)) {
            QZ_ERROR("Show file \"%s\" %s skipped: not a show name",
                     qPrintable(StoredNameRules::StripControlCharacters(entry.fileName())),
                     location == eShowLocationUSB ? "on the USB drive" : "in the shows folder");
            continue;
        }
        list->push_back(std::move(show));
    }
}

// The USB path is the drive's directory with the show folder appended, so it means something only
// while a drive is known; check IsUSBPresent before using it. Every location other than internal
// and USB, factory included, gives the user folder.
QString cShowFileManager::LocationFolder(eShowLocation location) const
{
    switch (location) {
    case eShowLocationInternal: return cFileLocations::InternalShowDirectory();
    case eShowLocationUSB: {
        cUSBHotPlugFileManager* usb = mApplication ? mApplication->GetUSBHotPlugFileManager() : nullptr;
        return (usb ? usb->GetUSBDriveDirectory() : QString()) + cFileLocations::USBShowDirectory();
    }
    default: return cFileLocations::UserShowDirectory();
    }
}

// The manager's own flag is not enough. The drive's directory must be known, the drive must be
// there at this moment, and the shows folder must lie on it. Store, copy and packing each ask
// again, because a stick can be pulled between two steps.
bool cShowFileManager::IsUSBPresent() const
{
    cUSBHotPlugFileManager* usb = mApplication ? mApplication->GetUSBHotPlugFileManager() : nullptr;
    return usb && usb->IsUSBPresent() && !usb->GetUSBDriveDirectory().isEmpty() && usb->IsDriveThereNow() &&
           IsUSBShowFolderOnTheDrive();
}

bool cShowFileManager::IsUSBShowFolderOnTheDrive() const
{
    // A stick whose shows folder is a link leading elsewhere would have the
    // unit's own shows listed and deleted as its own, and shows written anywhere.
    cUSBHotPlugFileManager* usb = mApplication ? mApplication->GetUSBHotPlugFileManager() : nullptr;
    return usb && usb->IsOnDrive(LocationFolder(eShowLocationUSB));
}

bool cShowFileManager::HasEnoughFreeDiskSpaceForShowArchive() const
{
    return DetermineFreeDiskSpace(cFileLocations::DataDirectory()) > kMinimumFreeBytes;
}

bool cShowFileManager::IsValidShowVersion(UBYTE version)
{
    return version >= kOldestShowVersion && version <= kCurrentShowVersion;
}

bool cShowFileManager::IsStorableShowName(const QString& name)
{
    // The last test refuses a name that stripping would change, instead of storing it under a
    // different one.
    return !name.isEmpty() && StoredNameRules::IsSafeName(name, "Show") && !name.contains(QLatin1Char('.')) &&
           StoredNameRules::StripControlCharacters(name) == name;
}

// The last part of this path is also the folder a recall demands inside the archive, so the two
// must stay the same name.
QString cShowFileManager::TempShowFolderPath()
{
    return cFileLocations::TempShowDirectory() + QLatin1String(kTempShowFolderName);
}

void cShowFileManager::RemoveTempDirectory() { RecursivelyRemoveDirectory(TempShowFolderPath()); }

// ---------------------------------------------------------------- messages

void cShowFileManager::Reply(const cQZNetMessage& request, UWORD method, UBYTE result)
{
    cQZNetMessage reply(1);
    reply.SetDataBufferUBYTE(result, 0);
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = mHandle;
    reply.mMethod = method;
    SyscallSendMessage(reply);
}

void cShowFileManager::SendKey(UWORD connectionId, UWORD handle, UWORD method, const sShowKey& key)
{
    cQZNetMessage message;
    if (!key.PutShowKeyInMessage(message, method))
        return;
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = mHandle;
    SyscallSendMessage(message);
}

void cShowFileManager::InformKey(UWORD method, const sShowKey& key)
{
    // The one inform message is used again for each broadcast, so method, source and the invalid
    // address are set anew each time.
    if (!key.PutShowKeyInMessage(mInformMessage, method))
        return;
    mInformMessage.mConnectionId = INVALID_CONNECTION;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = mHandle;
    InformOtherObjects(mInformMessage);
}

void cShowFileManager::InformByte(UWORD method, UBYTE value)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    mInformMessage.mConnectionId = INVALID_CONNECTION;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = mHandle;
    mInformMessage.mMethod = method;
    InformOtherObjects(mInformMessage);
}

// The message must already be kShowCompleteLength bytes long. Byte 0 takes the result and the name
// starts at byte 1, cut to kNameBytes; clearing first leaves zeros behind a short name.
void cShowFileManager::FillShowComplete(cQZNetMessage& message, const QString& name, UBYTE result)
{
    memset(message.GetDataBuffer(), 0, kShowCompleteLength);
    message.GetDataBuffer()[0] = result;
    const QByteArray bytes = StoredNameRules::WireBytesCut(name, sShowKey::kNameBytes);
    memcpy(message.GetDataBuffer() + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
    message.mMethod = M_SHOW_COMPLETE;
}

void cShowFileManager::SendShowCompleteMessage(bool inform, UWORD connectionId, UWORD handle, const QString& name,
                                               UBYTE result)
{
    cQZNetMessage message(kShowCompleteLength);
    FillShowComplete(message, name, result);
    message.mSource = mHandle;
    // Informing goes to all linked objects and ignores the address arguments; otherwise exactly
    // one client is told.
    if (inform) {
        message.mConnectionId = INVALID_CONNECTION;
        message.mDestination = INVALID_HANDLE;
        InformOtherObjects(message);
        return;
    }
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    SyscallSendMessage(message);
}

// On false the refusal has already been sent, so the caller must return without replying again. On
// true the key is valid in form only: whether such a show exists is still to be looked up.
bool cShowFileManager::ReadRequestKey(const cQZNetMessage& message, UWORD length, UWORD replyMethod,
                                      UBYTE refusal, sShowKey& key)
{
    if (message.RequireLength(length, mObjectName)) {
        key = sShowKey::GetShowKeyFromMessage(message);
        if (key.IsValid())
            return true;
        QZ_ERROR("Request %d with a malformed show key: refused", message.mMethod);
    }
    Reply(message, replyMethod, refusal);
    return false;
}

void cShowFileManager::LogShowError(const char* text, const sShowKey& key)
{
    QZ_ERROR("%s", text);
    QZ_ERROR("Show details: %s", qPrintable(key.Description()));
}

void cShowFileManager::EntrypointMessage(cQZNetMessage& message)
{
    switch (message.mMethod) {
    case M_SYNC: Sync(message.mConnectionId, message.mSource); return;
    case M_STORE: StoreRequest(message); return;
    case M_RECALL: RecallRequest(message); return;
    case M_DELETE: DeleteRequest(message); return;
    case M_RENAME: RenameRequest(message); return;
    case M_COPY: CopyRequest(message); return;
    case M_FREE_SPACE: Reply(message, M_FREE_SPACE_RESULT, HasEnoughFreeDiskSpaceForShowArchive() ? 1 : 0); return;
    case M_ARCHIVE_COMPLETE: ActionArchiveComplete(message); return;
    case M_SHOW_COMPLETE: ShowCompleteReceived(message); return;
    case M_LAST_SHOW_NAME: LastShowNameReceived(message); return;
    case M_USB_CHANGED: USBHotplugChanged(); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cShowFileManager::Sync(UWORD connectionId, UWORD handle)
{
    // A new client gets one added message for each show in all four lists, then the current show
    // name, which may still be empty.
    for (eShowLocation location : {eShowLocationFactory, eShowLocationUser, eShowLocationUSB, eShowLocationInternal}) {
        for (const auto& show : *ListOf(location))
            SendKey(connectionId, handle, M_SHOW_ADDED, show->GetShowKey());
    }
    SendShowCompleteMessage(false, connectionId, handle, mCurrentShowName);
    const std::pair<UWORD, UWORD> client(connectionId, handle);
    // A client that synchronises twice is kept once, so that a later show name reaches it only
    // once.
    if (std::find(mSynchronisedClients.begin(), mSynchronisedClients.end(), client) == mSynchronisedClients.end())
        mSynchronisedClients.push_back(client);
}

void cShowFileManager::ConnectionTerminated(UWORD connectionId)
{
    // One connection can carry several clients, so all its entries go. Left in, they would have
    // show names sent to a connection that has ended.
    mSynchronisedClients.erase(std::remove_if(mSynchronisedClients.begin(), mSynchronisedClients.end(),
                                              [connectionId](const std::pair<UWORD, UWORD>& client) {
                                                  return client.first == connectionId;
                                              }),
                               mSynchronisedClients.end());
    cNetObject::ConnectionTerminated(connectionId);
}

void cShowFileManager::ShowCompleteReceived(cQZNetMessage& message)
{
    // Two bytes are the least that can hold a result and the terminator of an empty name.
    if (!message.RequireLength(2, mObjectName) || !message.HasStringAt(1)) {
        QZ_ERROR("%s: show-complete message without a terminated name: ignored", mObjectName);
        return;
    }
    mCurrentShowName = QString::fromUtf8(message.GetDataBufferString(1));
    // Passed on as it came, with the sender's result byte.
    InformOtherObjects(message);
}

void cShowFileManager::LastShowNameReceived(const cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName) || !message.HasStringAt(0)) {
        QZ_ERROR("%s: last show name without a terminator: ignored", mObjectName);
        return;
    }
    const QString name = QString::fromUtf8(message.GetDataBufferString(0));
    // A repeated name is dropped here, so clients hear only of a change.
    if (name == mCurrentShowName)
        return;
    mCurrentShowName = name;
    // The rack's name can come after a client has synchronised and taken the
    // empty one, and before that client's links are made: a client finds this
    // object and asks for the lists while its link commands still wait in the
    // system builder's queue. So each client that synchronised is told
    // directly, not through the links; the rack is no such client and does
    // not hear its name back.
    for (const auto& client : mSynchronisedClients)
        SendShowCompleteMessage(false, client.first, client.second, name);
}

void cShowFileManager::USBHotplugChanged()
{
    // Emptied before the drive is looked at, so that a pulled stick leaves no shows behind.
    RemoveShowsByLocation(eShowLocationUSB);
    if (IsUSBPresent())
        BuildFileListForLocation(LocationFolder(eShowLocationUSB), eShowLocationUSB);
    else if (mApplication && mApplication->GetUSBHotPlugFileManager() &&
             mApplication->GetUSBHotPlugFileManager()->IsUSBPresent() && !IsUSBShowFolderOnTheDrive())
        QZ_ERROR("USB show folder %s leads off the USB drive: not used",
                 qPrintable(LocationFolder(eShowLocationUSB)));
    // Sent whether or not a drive was found: with no drive, clients are told to clear the location
    // and get nothing after it.
    ReSyncUSB();
}

// Clients are told to clear the location before the shows come, or they would keep entries from
// the previous stick.
void cShowFileManager::ReSyncUSB()
{
    InformByte(M_LOCATION_CLEARED, eShowLocationUSB);
    for (const auto& show : mUSBShows)
        InformKey(M_SHOW_ADDED, show->GetShowKey());
}

// ---------------------------------------------------------------- delete, rename, copy

void cShowFileManager::DeleteRequest(const cQZNetMessage& message)
{
    // The key is a copy read from the message, so it can still be compared and announced after the
    // show has been erased.
    sShowKey key;
    if (!ReadRequestKey(message, sShowKey::kKeyMessageLength, M_DELETE_RESULT, eDeleteNoSuchShow, key))
        return;
    UBYTE result = eDeleted;
    cShow* show = GetShow(key);
    if (!show) {
        LogShowError("Cannot delete show, no show with this name exists.", key);
        // The list entry goes only once the file is gone. If the file is missing or cannot be
        // removed, the show stays listed and the client gets a file error.
        result = eDeleteNoSuchShow;
    } else if (show->GetFileInfo().exists() && QFile::remove(show->GetFileInfo().absoluteFilePath())) {
        auto* list = ListOf(key.mLocation);
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&key](const std::unique_ptr<cShow>& s) { return s->GetShowKey() == key; }),
                    list->end());
        SyncFS();
        InformKey(M_SHOW_REMOVED, key);
    } else {
        QZ_ERROR("Error Removing Show File: %s", qPrintable(key.Description()));
        result = eDeleteFileError;
    }
    Reply(message, M_DELETE_RESULT, result);
}

void cShowFileManager::RenameRequest(const cQZNetMessage& message)
{
    sShowKey key;
    if (!ReadRequestKey(message, sShowKey::kRenameMessageLength, M_RENAME_RESULT, eRenameNoSuchShow, key))
        return;
    UBYTE result = eRenamed;
    cShow* show = GetShow(key);
    const QString newName = sShowKey::GetNewNameFromMessage(message);
    // The wanted key takes size and date from the old one, as a rename does not alter the file's
    // contents.
    const sShowKey newKey(newName, key.mLocation, key.mSize, key.mLastModified);
    if (!show) {
        LogShowError("Cannot rename show, no show with this name exists.", key);
        result = eRenameNoSuchShow;
    } else if (!IsStorableShowName(newName)) {
        QZ_ERROR("Cannot rename show to \"%s\": not a show file name", qPrintable(newName));
        result = eRenameFileError;
    } else if (!CheckShowIsUnique(newKey)) {
        LogShowError("Cannot rename show, a show with this name already exists.", newKey);
        result = eRenameNameExists;
    } else if (show->ReNameShowFile(newName)) {
        // Renaming rebuilds the show's own key, while the local key still holds the old values.
        // Clients therefore get the old key removed and the new one added; they know no separate
        // rename message.
        InformKey(M_SHOW_REMOVED, key);
        InformKey(M_SHOW_ADDED, show->GetShowKey());
    } else {
        result = eRenameFileError;
    }
    Reply(message, M_RENAME_RESULT, result);
}

void cShowFileManager::CopyRequest(const cQZNetMessage& message)
{
    sShowKey key;
    if (!ReadRequestKey(message, sShowKey::kKeyMessageLength, M_COPY_RESULT, eCopyNoSuchShow, key))
        return;
    UBYTE result = eCopied;
    cShow* show = GetShow(key);
    // The direction follows from the source: a show on the stick goes to the user folder, and one
    // from anywhere else goes to the stick.
    const eShowLocation destination = key.mLocation == eShowLocationUSB ? eShowLocationUser : eShowLocationUSB;
    const sShowKey newKey(key.mName, destination, key.mSize, key.mLastModified);
    if (!show) {
        LogShowError("Cannot copy show, no show with this name exists.", key);
        result = eCopyNoSuchShow;
    } else if (destination == eShowLocationUSB && !IsUSBPresent()) {
        QZ_ERROR("Cannot copy show to USB: no drive present");
        result = eCopyFileError;
    } else if (!CheckShowIsUnique(newKey)) {
        LogShowError("Cannot copy show, a show with this name already exists.", newKey);
        result = eCopyNameExists;
    } else {
        const QString folder = LocationFolder(destination);
        const QString target = folder + show->GetFileInfo().fileName();
        // The folder is made when missing, for example on a fresh stick. QFile::copy refuses an
        // existing target, so a file that is on disk but not in the list is not overwritten.
        if (!QDir().mkpath(folder) || !QFile::copy(show->GetFileInfo().absoluteFilePath(), target)) {
            result = eCopyFileError;
        } else {
            // The new entry's key is built from the copied file itself, so its date may differ
            // from that of the key tested above.
            ListOf(destination)->push_back(std::make_unique<cShow>(QFileInfo(target), destination));
            if (destination == eShowLocationUSB)
                SyncFS();
            InformKey(M_SHOW_ADDED, ListOf(destination)->back()->GetShowKey());
        }
    }
    Reply(message, M_COPY_RESULT, result);
}

// ---------------------------------------------------------------- store

void cShowFileManager::StoreRequest(const cQZNetMessage& message)
{
    sShowKey key;
    if (!ReadRequestKey(message, sShowKey::kKeyMessageLength, M_STORE_RESULT, eArchiveBadLocation, key))
        return;
    // A location that none of the branches accepts, such as factory, keeps this result.
    UBYTE result = eArchiveBadLocation;
    if (IsBusy()) {
        QZ_ERROR("Cannot store show \"%s\": a show store or recall is running", qPrintable(key.mName));
        result = eArchiveCannotWriteVersion;
    } else if (!IsStorableShowName(key.mName)) {
        QZ_ERROR("Cannot store show \"%s\": not a show file name", qPrintable(key.mName));
        result = eArchiveBadLocation;
    } else if (key.mLocation == eShowLocationUSB && !IsUSBPresent()) {
        QZ_ERROR("Cannot store show to USB: no drive present");
        result = eArchiveBadLocation;
    } else if (key.mLocation == eShowLocationUser || key.mLocation == eShowLocationUSB) {
        if (!CheckShowIsUnique(key)) {
            LogShowError("Cannot store show, a show with this name already exists.", key);
            result = eArchiveNameExists;
        } else {
            // Accepted means only that storing has begun. The outcome follows later as a broadcast
            // M_SHOW_STORED.
            result = ArchiveShow(key);
        }
    } else if (key.mLocation == eShowLocationInternal) {
        result = ArchiveShow(key);
    } else {
        QZ_ERROR("Unhandled show location: %d", static_cast<int>(key.mLocation));
    }
    Reply(message, M_STORE_RESULT, result);
}

// Prepares the temporary folder and starts every area. Failures up to the version file return
// before mStoring is set, so the manager is not left waiting for areas that never started.
UBYTE cShowFileManager::ArchiveShow(const sShowKey& key)
{
    // Kept in a member because packing and completion run after the request has been answered.
    mShowKey = key;
    RemoveTempDirectory();
    const QString folder = TempShowFolderPath();
    QDir().mkpath(folder);
    const QString versionPath = QDir(folder).absolutePath() + QDir::separator() + QLatin1String(kVersionFileName);
    QFile version(versionPath);
    if (!version.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(versionPath));
        return eArchiveCannotWriteVersion;
    }
    const QByteArray text = QByteArray::number(kCurrentShowVersion) + '\n';
    // A short write counts as failure: recall reads this file before anything else and refuses a
    // show without a valid version.
    const bool written = version.write(text) == text.size();
    version.close();
    if (!written) {
        QZ_ERROR("Could not write file %s", qPrintable(versionPath));
        return eArchiveCannotWriteVersion;
    }

    // Must be set before CheckArchiveComplete is called below, which starts packing only while it
    // is set.
    mStoring = true;
    mArchiveProgressReporting = true;
    mArchiveProgress = 0;
    mCompressionProgress = 0;
    mWaitTicks = 0;
    const QDir showFolder(folder);
    mMixConfigurationArchiver->Archive(showFolder);
    mInputConfigurationArchiver->Archive(showFolder);
    for (const auto& archiver : mArchivers)
        archiver->Archive(showFolder);
    // Areas that finish at once need not wait for the next tick; the slower ones are checked again
    // from ActionTick.
    CheckArchiveComplete();
    return eArchiveAccepted;
}

// Works out the store's progress, drops areas that take too long, and starts the packing once when
// all are complete. It is called directly after the areas start and then on every tick.
void cShowFileManager::CheckArchiveComplete()
{
    // The two configurations come first, so the number logged for an area is its index in
    // mArchivers plus two.
    std::vector<cArchiverRestorerBase*> all{mMixConfigurationArchiver.get(), mInputConfigurationArchiver.get()};
    for (const auto& archiver : mArchivers)
        all.push_back(archiver.get());

    // Late areas are abandoned instead of failing the store, so one silent object costs the show
    // only its own settings. This comes before the completeness check so that the same pass can
    // already count them as done.
    if (mWaitTicks > kAreaWaitTicks) {
        for (size_t i = 0; i < all.size(); ++i) {
            if (!all[i]->GetArchiveComplete()) {
                QZ_ERROR("Show area %d was not stored within %d ticks: left out", static_cast<int>(i), kAreaWaitTicks);
                all[i]->AbandonArchive();
            }
        }
    }
    bool complete = true;
    UWORD sum = 0;
    for (cArchiverRestorerBase* archiver : all) {
        complete = complete && archiver->GetArchiveComplete();
        sum = static_cast<UWORD>(sum + archiver->GetArchiveProgress());
    }
    // Scales the finished steps to a byte: 10 of 40 steps give 10 * 255 / 40 = 63. The widening
    // keeps the product from overflowing, and a total of zero gives 0 instead of a division by
    // zero.
    mArchiveProgress = mTotalArchiveSteps ? static_cast<UBYTE>(qMin<ULONG>(255, ULONG(sum) * 255 / mTotalArchiveSteps)) : 0;
    // Clearing mStoring here lets the signal go out only once and stops the ticks from checking
    // again. mPacking takes over until the completion message arrives.
    if (complete && mStoring) {
        mStoring = false;
        mPacking = true;
        emit StartShowCompression();
    }
}

void cShowFileManager::CompressNewShow()
{
    // The drive may have gone while the areas were stored: its folder would
    // then be a path relative to wherever the process happens to be.
    const bool driveGone = mShowKey.mLocation == eShowLocationUSB && !IsUSBPresent();
    if (driveGone) {
        QZ_ERROR("Show \"%s\": the USB drive has gone", qPrintable(mShowKey.mName));
        // No archiver will run to report its end, so the progress is closed by hand.
        Finished();
    }
    const QString destination = LocationFolder(mShowKey.mLocation) + mShowKey.mName;
    // The drive test comes first in the expression, so nothing is written once the drive has gone.
    const bool written = !driveGone && cArchiveManager::ArchiveDirectory(TempShowFolderPath(), destination,
                                                                         cArchiveManager::eCompressionGzip, this);
    if (mShowKey.mLocation == eShowLocationUSB)
        SyncFS();
    RemoveTempDirectory();
    // The result goes through this object's own message queue, and the lists are updated in
    // ActionArchiveComplete. Connection, source and mPacking are checked there, so they must match
    // what is set here.
    cQZNetMessage message(1);
    message.SetDataBufferUBYTE(written ? eArchiveWritten : eArchiveFailed, 0);
    message.mConnectionId = LOCAL_CONNECTION;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = M_ARCHIVE_COMPLETE;
    SyscallSendMessage(message);
}

void cShowFileManager::ProgressUpdate(qint64 done, qint64 total)
{
    // 50 of 200 bytes give 50 * 255 / 200 = 63. An unknown total counts as no progress, and the
    // bounds keep an odd count within a byte.
    mCompressionProgress = total > 0 ? static_cast<UBYTE>(qBound<qint64>(0, done * 255 / total, 255)) : 0;
}

void cShowFileManager::Finished()
{
    mCompressionProgress = 255;
    // Stops the progress broadcasts from the tick; the result itself is announced separately.
    mArchiveProgressReporting = false;
}

// Ends a store. Any object could send this method, so it is believed only when it came from this
// object over the local connection while packing was under way.
void cShowFileManager::ActionArchiveComplete(const cQZNetMessage& message)
{
    if (message.mConnectionId != LOCAL_CONNECTION || message.mSource != mHandle || !mPacking ||
        !message.RequireLength(1, mObjectName)) {
        QZ_ERROR("%s: archive completion that no store of this manager sent: ignored", mObjectName);
        return;
    }
    mPacking = false;
    mArchiveProgressReporting = false;
    const UBYTE result = message.GetDataBufferUBYTE(0) == eArchiveWritten ? eArchiveWritten : eArchiveFailed;
    if (result == eArchiveWritten) {
        // Must be the same path that CompressNewShow packed to, with the archive suffix added.
        const QString path = LocationFolder(mShowKey.mLocation) + mShowKey.mName + QLatin1Char('.') +
                             cArchiveManager::GetCompleteSuffix(cArchiveManager::eCompressionGzip);
        // Not null here, because StoreRequest starts a store only for the user, USB and internal
        // locations.
        auto* list = ListOf(mShowKey.mLocation);
        list->push_back(std::make_unique<cShow>(QFileInfo(path), mShowKey.mLocation));
        InformKey(M_SHOW_ADDED, list->back()->GetShowKey());
    } else {
        QZ_ERROR("Show \"%s\" could not be written", qPrintable(mShowKey.mName));
    }
    // Broadcast on success and failure alike; after a success the new show has been announced just
    // before.
    InformByte(M_SHOW_STORED, result);
}

// ---------------------------------------------------------------- recall

void cShowFileManager::RecallRequest(const cQZNetMessage& message)
{
    sShowKey key;
    if (!ReadRequestKey(message, sShowKey::kRecallMessageLength, M_RECALL_RESULT, eRecallNoSuchShow, key))
        return;
    // Lets the client insist on a show of an older, still valid version after a first attempt came
    // back with eRecallOldVersion.
    const bool force = sShowKey::GetLegacyBoolFromMessage(message);
    UBYTE result = eRecallNoSuchShow;
    if (IsBusy()) {
        QZ_ERROR("Cannot recall show \"%s\": a show store or recall is running", qPrintable(key.mName));
        result = eRecallExtractionFailed;
    } else if (cShow* show = GetShow(key)) {
        result = RecallShow(show, force);
    } else {
        LogShowError("Cannot recall show, no show with this name exists.", key);
    }
    Reply(message, M_RECALL_RESULT, result);
}

// Unpacks the show and checks its version before any setting is touched. Each return before
// CallRestorers must clear mRecallInProgress, or the tick would go on sending recall progress.
UBYTE cShowFileManager::RecallShow(cShow* show, bool force)
{
    cShowRecallSceneInterface* scenes = mSurface ? mSurface->GetSceneManagerIntermediate() : nullptr;
    if (scenes)
        scenes->ShowRecalled();
    else
        QZ_ERROR("Could not get SceneManagerIntermediate");

    mRecallInProgress = true;
    mRestoreProgress = 0;
    RemoveTempDirectory();
    cArchiveManager::sExtractLimits limits;
    // The archive has to hold the folder that TempShowFolderPath names, as everything after this
    // reads from there.
    limits.mRequiredFolder = QLatin1String(kTempShowFolderName);
    if (!cArchiveManager::Extract(show->GetFileInfo().absoluteFilePath(), cFileLocations::TempShowDirectory(), limits)) {
        mRecallInProgress = false;
        return eRecallExtractionFailed;
    }
    const QString versionPath = QDir(TempShowFolderPath()).absolutePath() + QDir::separator() +
                                QLatin1String(kVersionFileName);
    QFile file(versionPath);
    if (!file.exists()) {
        mRecallInProgress = false;
        return eRecallNoVersionFile;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(versionPath));
        mRecallInProgress = false;
        return eRecallNoVersionFile;
    }
    // Only the first line counts; a line is read at a bounded length.
    const UBYTE version = static_cast<UBYTE>(QString::fromLatin1(file.readLine(64)).trimmed().toInt(nullptr, 10) & 0xFF);
    file.close();
    if (!IsValidShowVersion(version)) {
        RemoveTempDirectory();
        mRecallInProgress = false;
        return eRecallInvalidVersion;
    }
    // Asked after the validity test, so force can admit an older version but never one outside the
    // valid range.
    if (!IsCurrentShowVersion(version) && !force) {
        RemoveTempDirectory();
        mRecallInProgress = false;
        return eRecallOldVersion;
    }
    // Changed only once the show is accepted, so a refused recall leaves the name of the current
    // show standing.
    mCurrentShowName = show->GetShowKey().mName;
    QZ_EVENT("Recalling Show: %s", qPrintable(mCurrentShowName));
    CallRestorers(version);
    return eRecallAccepted;
}

// First half of a restore: sends the mixer and input configurations and then waits for the rack to
// report them. The other areas follow in CallRemainingRestorers.
void cShowFileManager::CallRestorers(UBYTE version)
{
    mMixerConfigurationIn = false;
    mInputConfigurationIn = false;
    mRecallVersion = version;
    const QDir showFolder(TempShowFolderPath());
    sMixerConfigurationSettings settings = mMixConfigurationArchiver->ExtractMixerConfigurationSettings(showFolder);
    cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // With nobody to send to, no report would ever come, so the other areas are restored without
    // waiting.
    if (!discovery) {
        QZ_ERROR("No mix-rack discovery object: the show's configurations are not sent");
        CallRemainingRestorers();
        return;
    }
    if (!settings.IsValid()) {
        QZ_ERROR("Show: \"%s\" contained an invalid mixer configuration", qPrintable(mCurrentShowName));
        // The rack's present configuration stands in for the unreadable one. A configuration is
        // thus still sent, and the recall can go on with the other areas.
        settings = discovery->GetMixerConfiguration();
    }
    // Set before sending, because reports that arrive while it is false are ignored.
    mAwaitingConfigurations = true;
    mWaitTicks = 0;
    discovery->SendMixerConfigurationSetMessage(&settings, true);
    mInputConfigurationArchiver->Restore(showFolder, version);
    // Nothing was sent, so no report of the input configuration is coming.
    if (!mInputConfigurationArchiver->WasConfigurationSent())
        mInputConfigurationIn = true;
}

void cShowFileManager::NewMixerConfiguration(bool fromShowRecall)
{
    // Configuration changes made outside a recall also arrive here and must not count as the
    // awaited report.
    if (!mAwaitingConfigurations || !fromShowRecall)
        return;
    mMixerConfigurationIn = true;
    if (mInputConfigurationIn)
        CallRemainingRestorers();
}

// The counterpart for the input configuration. Either report may come first; the second one starts
// the remaining areas.
void cShowFileManager::NewInputConfiguration()
{
    if (!mAwaitingConfigurations)
        return;
    mInputConfigurationIn = true;
    if (mMixerConfigurationIn)
        CallRemainingRestorers();
}

void cShowFileManager::CallRemainingRestorers()
{
    // Cleared before the areas run, so that a late or repeated report cannot start them a second
    // time.
    mAwaitingConfigurations = false;
    mMixerConfigurationIn = false;
    mInputConfigurationIn = false;
    mRestoringRemainingAreas = true;
    // The areas get a full wait of their own, however long the configurations took.
    mWaitTicks = 0;
    const QDir showFolder(TempShowFolderPath());
    for (const auto& archiver : mArchivers)
        archiver->Restore(showFolder, mRecallVersion);
    // Finishes the recall at once when no area has to wait for an answer.
    CheckRestoreComplete();
}

void cShowFileManager::CheckRestoreComplete()
{
    if (mWaitTicks > kAreaWaitTicks) {
        // Here the logged number is the plain index in mArchivers, two less than the number the
        // store logs for the same area.
        for (size_t i = 0; i < mArchivers.size(); ++i) {
            if (!mArchivers[i]->GetRestoreComplete()) {
                QZ_ERROR("Show area %d was not restored within %d ticks: left out", static_cast<int>(i),
                         kAreaWaitTicks);
                mArchivers[i]->AbandonRestore();
            }
        }
    }
    bool complete = true;
    UWORD sum = 0;
    for (const auto& archiver : mArchivers) {
        complete = complete && archiver->GetRestoreComplete();
        sum = static_cast<UWORD>(sum + archiver->GetRestoreProgress());
    }
    mRestoreProgress = mTotalRestoreSteps ? static_cast<UBYTE>(qMin<ULONG>(255, ULONG(sum) * 255 / mTotalRestoreSteps)) : 0;
    if (!complete)
        return;
    // Only now, since an area still at work may need its files from the folder.
    RemoveTempDirectory();
    // The recall is marked as ended before the surface and the linked objects are told, so they
    // find it finished if they look.
    mRestoringRemainingAreas = false;
    mRecallInProgress = false;
    if (mSurface)
        mSurface->ShowRecallEnded();
    SendShowCompleteMessage(true, INVALID_CONNECTION, INVALID_HANDLE, mCurrentShowName);
}

// ---------------------------------------------------------------- tick

void cShowFileManager::ActionTick()
{
    if (mStoring) {
        ++mWaitTicks;
        CheckArchiveComplete();
    }
    // The counter moves only while configurations are awaited, as the left side is tested first.
    // After the wait runs out the else branch is passed over, so the areas just started are not
    // charged with this tick.
    if (mAwaitingConfigurations && ++mWaitTicks > kConfigurationWaitTicks) {
        QZ_ERROR("Show \"%s\": the mix rack did not report its configurations within %d ticks; the other areas are "
                 "restored all the same",
                 qPrintable(mCurrentShowName), kConfigurationWaitTicks);
        CallRemainingRestorers();
    } else if (mRestoringRemainingAreas) {
        ++mWaitTicks;
        CheckRestoreComplete();
    }
    // Storing the areas makes up three quarters of the bar and packing one quarter. With all areas
    // stored (255) and packing at 128 this sends 191 + 32 = 223.
    if (mArchiveProgressReporting)
        InformByte(M_STORE_PROGRESS, static_cast<UBYTE>((3 * mArchiveProgress) / 4 + mCompressionProgress / 4));
    if (mRecallInProgress)
        InformByte(M_RECALL_PROGRESS, mRestoreProgress);
}
