/*
 * Keeps the factory, user and USB libraries in one list per location, each backed by a text file,
 * and serves them to other objects by message. A request that adds, deletes or updates a library
 * changes the list first and then rewrites the file. When the write fails, the list is taken back
 * from the file or from text saved beforehand, so that text must be made before the list is
 * touched. EntrypointMessage passes a request on to the linked objects when its handler returns
 * true.
 */
#include "KRX/Surface/Core/ShowManagement/LibraryFileManager.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace LibraryFileManagerLocal {
constexpr const char* kRecordLine = "[Library]";
constexpr const char* kVersionStart = "{START_QZ_VERSION}";
constexpr const char* kVersionEnd = "{END_QZ_VERSION}";
constexpr const char* kUnreadName = "NoNameSetYet";

// A name a request may carry: one the file manager sends is one it takes back.
bool IsRequestableName(const QString& name)
{
    // Stripping must leave the name as it was: "Hall" passes, while "Hall" with a tab in it comes
    // back shorter and is refused.
    return !name.isEmpty() && StoredNameRules::StripControlCharacters(name) == name;
}
} // namespace LibraryFileManagerLocal

cLibraryFileManager::cLibraryFileManager(cUSBHotPlugFileManager* usb)
    : cLibraryFileManager(usb, cFileLocations::FactoryLibraryFilePath(), cFileLocations::UserLibraryFilePath())
{
}

cLibraryFileManager::cLibraryFileManager(cUSBHotPlugFileManager* usb, const QString& factoryFilePath,
                                         const QString& userFilePath)
    : cNetObject(kObjectName, kNumberOfParameters, false, false), mUSB(usb)
{
    // The paths have to be in place before the files are validated below. The USB path stays empty
    // until USBHotplugChanged finds a drive, and an empty path makes the file methods return
    // early.
    mFilePaths[eLibraryLocationFactory] = factoryFilePath;
    mFilePaths[eLibraryLocationUser] = userFilePath;
    CreateAssignments();
    ValidateVersionString(eLibraryLocationFactory);
    ValidateVersionString(eLibraryLocationUser);
}

cLibraryFileManager::~cLibraryFileManager() { Unregister(); }

void cLibraryFileManager::CreateAssignments()
{
    // The hot-plug watcher reports the drive's state at once through the sync.
    CreateAssignmentsUtility(cUSBHotPlugFileManager::kObjectName, cUSBHotPlugFileManager::M_USB_PRESENT, kObjectName,
                             M_USB_PRESENT, false, 0, 1);
}

// ---------------------------------------------------------------- lists

bool cLibraryFileManager::IsKnownLocation(int location)
{
    return sLibraryKey::IsKnownLocation(location);
}

cLibraryFileManager::tLibraryList* cLibraryFileManager::ListOf(eLibraryLocation location)
{
    return IsKnownLocation(location) ? &mLibraries[location] : nullptr;
}

const cLibraryFileManager::tLibraryList* cLibraryFileManager::GetLibrariesList(eLibraryLocation location) const
{
    return IsKnownLocation(location) ? &mLibraries[location] : nullptr;
}

QString cLibraryFileManager::GetLibraryFilePath(eLibraryLocation location) const
{
    return IsKnownLocation(location) ? mFilePaths[location] : QString();
}

// The list keeps ownership of the library returned, so the pointer must not be held past a delete
// or a reload of that location. Null stands for an unknown location as well as for an absent key.
cLibraryData* cLibraryFileManager::GetLibraryData(const sLibraryKey& key) const
{
    const tLibraryList* list = GetLibrariesList(key.mLocation);
    if (!list)
        return nullptr;
    for (const auto& library : *list)
        if (library->GetKey() == key)
            return library.get();
    return nullptr;
}

// Unlike GetLibraryData this gives the list's own entry, so a caller that alters the library can
// also clear its cached text. The pointer leads into the list and has to be used before the list
// changes.
cLibraryFileManager::sLibraryEntry* cLibraryFileManager::FindEntry(const sLibraryKey& key)
{
    tLibraryList* list = ListOf(key.mLocation);
    if (!list)
        return nullptr;
    for (sLibraryEntry& entry : *list)
        if (entry->GetKey() == key)
            return &entry;
    return nullptr;
}

bool cLibraryFileManager::CheckLibraryIsUnique(const sLibraryKey& key) const { return !GetLibraryData(key); }

// Ownership moves only on success: the caller's pointer is then empty, so a key needed afterwards
// must be copied first. On false the caller still holds the library and the list is unchanged.
bool cLibraryFileManager::AddLibrary(std::unique_ptr<cLibraryData>& library)
{
    tLibraryList* list = ListOf(library->GetKey().mLocation);
    if (!list || !CheckLibraryIsUnique(library->GetKey()))
        return false;
    list->emplace_back(std::move(library));
    return true;
}

// Touches memory alone; the file and the linked objects keep the libraries until a caller writes
// or resyncs.
void cLibraryFileManager::RemoveLibrariesByLocation(eLibraryLocation location)
{
    if (tLibraryList* list = ListOf(location))
        list->clear();
}

void cLibraryFileManager::LogNotUnique(const sLibraryKey& key)
{
    QZ_ERROR("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", qPrintable(key.mName),
             static_cast<int>(key.mLocation), qPrintable(key.GetTypeAlias()));
}

// ---------------------------------------------------------------- files

void cLibraryFileManager::ValidateVersionString(eLibraryLocation location)
{
    const QString path = GetLibraryFilePath(location);
    if (path.isEmpty())
        return;
    QFile file(path);
    // A missing or empty file is made anew with the version line and whatever the list holds,
    // which at start-up is nothing.
    if (!file.exists() || file.size() == 0) {
        UpdateLibraryFile(location);
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    LoadFromTextStreamByVersionString(stream, location);
}

bool cLibraryFileManager::LoadFromTextStreamByVersionString(QTextStream& stream, eLibraryLocation location)
{
    using namespace LibraryFileManagerLocal;
    // The version stands either bare or between the two markers. In
    // "{START_QZ_VERSION}1{END_QZ_VERSION}" the markers take 18 and 16 characters of 35, so
    // mid(18, 1) leaves "1". The size test keeps that length from going negative, and the limit of
    // 64 keeps a file without line breaks from being read whole.
    QString line = stream.readLine(64);
    if (line.startsWith(QLatin1String(kVersionStart)) && line.endsWith(QLatin1String(kVersionEnd)) &&
        line.size() >= static_cast<int>(strlen(kVersionStart) + strlen(kVersionEnd)))
        line = line.mid(static_cast<int>(strlen(kVersionStart)),
                        line.size() - static_cast<int>(strlen(kVersionStart) + strlen(kVersionEnd)));
    // Text that is no number gives 0, which is neither accepted version, so a foreign file is
    // refused before a record is read.
    const UBYTE version = static_cast<UBYTE>(line.toInt(nullptr, 10) & 0xFF);
    if (version != 1 && version != kFileVersion) {
        QZ_ERROR("Library Version %d unsuported", static_cast<int>(version));
        return false;
    }
    AddLibrariesFromFile(stream, location, version == 1);
    return true;
}

void cLibraryFileManager::AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, bool legacy)
{
    using namespace LibraryFileManagerLocal;
    while (!stream.atEnd()) {
        // Anything that is not a record line is skipped, which covers the blank line after each
        // record and lets reading pick up at the next record after a damaged one.
        if (stream.readLine(cLibraryData::kMaxTextLineLength + 1) != QLatin1String(kRecordLine))
            continue;
        auto library = std::make_unique<cLibraryData>(QString::fromLatin1(kUnreadName), location, eLibraryTypeInvalid);
        if (legacy)
            library->ConvertLegacyV1Library(stream);
        else
            stream >> *library;
        // A record that did not read keeps the placeholder key: never stored.
        const sLibraryKey key = library->GetKey();
        if (key.mType <= eLibraryTypeInvalid || key.mType >= eLibraryTypeCount) {
            QZ_ERROR("Library record in the file of location %d could not be read: dropped",
                     static_cast<int>(location));
            continue;
        }
        // Of two records with the same key the first in the file stays, and the later one is
        // logged and dropped.
        if (!AddLibrary(library))
            LogNotUnique(key);
    }
}

// Builds the whole file from text cached per entry, so a change to one library formats only that
// one again. Whoever alters an entry's data or key must clear its mRecord, or the old text goes
// back into the file. The location indexes the array directly and must be a known one.
QByteArray cLibraryFileManager::FileText(eLibraryLocation location)
{
    using namespace LibraryFileManagerLocal;
    QByteArray text = QByteArray::number(kFileVersion) + '\n';
    for (sLibraryEntry& entry : mLibraries[location]) {
        if (entry.mRecord.isEmpty()) {
            // The stream lives only in this block: its destructor flushes the buffered text into
            // mRecord before the line below reads it.
            QTextStream stream(&entry.mRecord, QIODevice::WriteOnly);
            stream << kRecordLine << '\n' << *entry << '\n';
        }
        text += entry.mRecord;
    }
    return text;
}

// True means the new text is committed; every false leaves the earlier file in place. List and
// linked objects are not touched here, so a caller that changed the list has to undo that itself,
// as FileChanged does.
bool cLibraryFileManager::UpdateLibraryFile(eLibraryLocation location)
{
    using namespace LibraryFileManagerLocal;
    const QString path = GetLibraryFilePath(location);
    if (path.isEmpty())
        return false;
    // The drive is asked at the moment of writing, because the path stays set until the hot-plug
    // message arrives and could by then name a folder with no drive behind it.
    if (location == eLibraryLocationUSB && (!mUSB || !mUSB->IsDriveThereNow())) {
        QZ_ERROR("Library file %s not written: the USB drive has gone", qPrintable(path));
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        QZ_ERROR("Could not create directory %s", qPrintable(folder));

    const QByteArray text = FileText(location);
    // Written aside and renamed over the old file: a crash or a pulled drive
    // mid-write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    if (file.write(text) != text.size() || !cSaveFileCommit::Commit(file)) {
        QZ_ERROR("Could not write file %s: the earlier file is kept", qPrintable(path));
        file.cancelWriting();
        return false;
    }
    return true;
}

// Finishes a change within one location. The caller has already altered the list and passes the
// file text from before that. On false the request must not be passed on: TakeBack has put the
// earlier list back, and for user and USB libraries has sent it out again.
bool cLibraryFileManager::FileChanged(eLibraryLocation location, const QByteArray& before)
{
    const bool written = UpdateLibraryFile(location);
    if (!written)
        TakeBack(location, before);
    if (location == eLibraryLocationUSB)
        SyncFS();
    return written;
}

// A change the file could not take (a read-only or full drive, one pulled
// mid-write) would otherwise stay in memory and in every linked list: a copy,
// rename or delete shown as done that the drive does not hold.
//
// The file is read again when it can be; one that cannot be read (made a
// folder, gone with a drive the watcher has not yet missed) would otherwise
// leave the list empty, and the next change written to a drive that is
// readable again would then hold that change alone: every other library on
// it lost. The list as it was before the change is restored instead.
void cLibraryFileManager::TakeBack(eLibraryLocation location, QByteArray before)
{
    // Emptied first because loading only appends: the changed entry would otherwise stay, and the
    // others would be reported as duplicates of themselves.
    RemoveLibrariesByLocation(location);
    QFile file(GetLibraryFilePath(location));
    if (file.exists() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        LoadFromTextStreamByVersionString(stream, location);
    } else {
        QTextStream stream(&before, QIODevice::ReadOnly);
        LoadFromTextStreamByVersionString(stream, location);
    }
    // Factory libraries are left out because ReSync refuses them.
    if (location == eLibraryLocationUser || location == eLibraryLocationUSB)
        ReSync(location);
}

void cLibraryFileManager::LoadUserLibrariesFromShowFile(QFile& file)
{
    // A show file of a version this manager cannot read must not wipe the
    // user libraries: the earlier ones come back when it is refused.
    tLibraryList earlier;
    // The swap leaves the user list empty for the loader while the earlier libraries wait in the
    // local list. They are swapped back on refusal and freed with that list on success.
    earlier.swap(mLibraries[eLibraryLocationUser]);
    QTextStream stream(&file);
    if (!LoadFromTextStreamByVersionString(stream, eLibraryLocationUser)) {
        mLibraries[eLibraryLocationUser].swap(earlier);
        return;
    }
    UpdateLibraryFile(eLibraryLocationUser);
    ReSync(eLibraryLocationUser);
}

// ---------------------------------------------------------------- messages

bool cLibraryFileManager::PutLibraryInMessage(const cLibraryData& library, cQZNetMessage& message)
{
    UWORD method = 0;
    switch (library.GetKey().mLocation) {
    case eLibraryLocationFactory: method = M_FACTORY_LIBRARY; break;
    case eLibraryLocationUser: method = M_ADD; break;
    case eLibraryLocationUSB: method = M_ADD_USB; break;
    default:
        QZ_ERROR("Unhandled Location: %d", static_cast<int>(library.GetKey().mLocation));
        return false;
    }
    // A library whose name the name rules refuse stays in its file, unsent.
    const QString& name = library.GetKey().mName;
    if (!StoredNameRules::IsSafeName(name, "Library"))
        return false;
    // Every request naming it would be refused (ReadName), so a list showing
    // it would show a copy or a delete of it as done.
    if (!LibraryFileManagerLocal::IsRequestableName(name)) {
        QZ_ERROR("Library name \"%s\" is empty or holds control characters: not sent",
                 qPrintable(StoredNameRules::StripControlCharacters(name)));
        return false;
    }
    // Lists would show it cut to the message's name field, and no request
    // naming the cut name finds it: a delete of it would show as done.
    if (name.toUtf8().size() > cLibraryData::kMessageNameBytes) {
        QZ_ERROR("Library name \"%s\" is longer than %d bytes: not sent", qPrintable(name),
                 cLibraryData::kMessageNameBytes);
        return false;
    }
    if (!library.PutLibraryInMessage(message, method)) {
        QZ_ERROR("Library \"%s\" does not fit one message: not sent", qPrintable(library.GetKey().mName));
        return false;
    }
    return true;
}

// Answers one object alone, with one message per library. No clear is sent from here, so
// SyncLocal, which has to replace a list, sends it beforehand.
void cLibraryFileManager::Sync(UWORD connectionId, UWORD handle, eLibraryLocation location)
{
    const tLibraryList* list = GetLibrariesList(location);
    if (!list)
        return;
    for (const auto& library : *list) {
        if (!PutLibraryInMessage(*library, mSystemMessage))
            continue;
        mSystemMessage.mConnectionId = connectionId;
        mSystemMessage.mDestination = handle;
        mSystemMessage.mSource = mHandle;
        SendSystemMessage();
    }
}

void cLibraryFileManager::SendClear(UWORD connectionId, UWORD handle, UWORD method)
{
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mSource = mHandle;
    mSystemMessage.mMethod = method;
    mSystemMessage.SetLength(0);
    SendSystemMessage();
}

void cLibraryFileManager::SyncLocal(UWORD connectionId, UWORD handle)
{
    // The clear goes ahead of the libraries; sent after them it would ask the receiver to drop
    // what it had just been given.
    SendClear(connectionId, handle, M_CLEAR_USER);
    Sync(connectionId, handle, eLibraryLocationUser);
}

// Replaces the list in every linked object: one clear, then one add per library. The clear goes
// out for an empty list too, and that is how a pulled drive empties the others: after the removal
// of a drive with three libraries they hear M_CLEAR_USB and no M_ADD_USB.
void cLibraryFileManager::ReSync(eLibraryLocation location)
{
    if (location == eLibraryLocationFactory) {
        QZ_ERROR("Cannot ReSync Factory Libraries");
        return;
    }
    if (location != eLibraryLocationUser && location != eLibraryLocationUSB) {
        QZ_ERROR("Unhandled Location: %d", static_cast<int>(location));
        return;
    }
    // On its own behalf: every linked object hears it.
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = mHandle;
    mInformMessage.mMethod = location == eLibraryLocationUser ? M_CLEAR_USER : M_CLEAR_USB;
    mInformMessage.SetLength(0);
    InformOtherObjects(mInformMessage);
    for (const auto& library : mLibraries[location]) {
        if (PutLibraryInMessage(*library, mInformMessage))
            InformOtherObjects(mInformMessage);
    }
}

void cLibraryFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    // An object linked to this method needs the whole user list rather than a single value, so it
    // gets the clear and the libraries; other links are left to the net object.
    if (sourceMethod == M_SYNC_LOCAL) {
        SyncLocal(connectionId, handle);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cLibraryFileManager::USBHotplugChanged(bool present)
{
    (void)present; // the hot-plug file manager's own state counts
    // List and path are dropped whatever happened, so a removed drive leaves nothing behind and a
    // changed one starts from an empty list. The path is set again only for a present drive whose
    // library file lies on it.
    RemoveLibrariesByLocation(eLibraryLocationUSB);
    mFilePaths[eLibraryLocationUSB].clear();
    if (mUSB && mUSB->IsUSBPresent() && !mUSB->GetUSBDriveDirectory().isEmpty()) {
        const QString path = mUSB->GetUSBDriveDirectory() + cFileLocations::USBLibraryFilePath();
        const QString folder = QFileInfo(path).absolutePath();
        if (!mUSB->IsOnDrive(path)) {
            // A stick made so would have any file of the unit read as its
            // libraries and overwritten with them, and folders made there.
            QZ_ERROR("USB library file %s leads off the USB drive: not used", qPrintable(path));
        } else {
            if (!QDir(folder).exists() && !QDir().mkpath(folder))
                QZ_ERROR("Failed to Aquire USB File");
            mFilePaths[eLibraryLocationUSB] = path;
            // Tested here because ValidateVersionString would create a missing file. A drive
            // without one gets it only when a library is first written there.
            if (QFile::exists(path))
                ValidateVersionString(eLibraryLocationUSB);
        }
    }
    ReSync(eLibraryLocationUSB);
}

void cLibraryFileManager::EntrypointMessage(cQZNetMessage& message)
{
    // Requests for a list are answered to the sender and return at once. The changes break out of
    // the switch instead, and are passed on only if their handler returns true.
    bool passOn = false;
    switch (message.mMethod) {
    case M_REQUEST_FACTORY:
        Sync(message.mConnectionId, message.mSource, eLibraryLocationFactory);
        return;
    case M_REQUEST_USER:
        SyncLocal(message.mConnectionId, message.mSource);
        return;
    case M_REQUEST_USB:
        Sync(message.mConnectionId, message.mSource, eLibraryLocationUSB);
        return;
    case M_CLEAR_USER:
        // Memory only: the file follows with the next change of a user library.
        RemoveLibrariesByLocation(eLibraryLocationUser);
        passOn = true;
        break;
    case M_DELETE:
    case M_DELETE_USB:
        passOn = DeleteLibrary(message);
        break;
    case M_ADD:
    case M_ADD_USB:
        passOn = AddLibrary(message);
        break;
    case M_UPDATE:
    case M_UPDATE_USB:
        passOn = UpdateLibrary(message);
        break;
    case M_USB_PRESENT:
        USBHotplugChanged(message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Passed on to the other linked objects, never back to the sender.
    if (passOn)
        InformOtherObjects(message);
}

// Takes a name from a fixed field of kNameField bytes that has to include its end. The field is
// not checked against the message's length here, so callers do that with RequireLength first.
bool cLibraryFileManager::ReadName(const cQZNetMessage& message, int offset, QString& name)
{
    const char* field = reinterpret_cast<const char*>(message.GetDataBuffer()) + offset;
    if (!StoredNameRules::ReadWireText(field, kNameField, name)) {
        QZ_ERROR("Library name not ended within its %d bytes: request %d refused", kNameField,
                 static_cast<int>(message.mMethod));
        return false;
    }
    if (!LibraryFileManagerLocal::IsRequestableName(name)) {
        QZ_ERROR("Library name empty or holding control characters: request %d refused",
                 static_cast<int>(message.mMethod));
        return false;
    }
    return StoredNameRules::IsSafeName(name, "Library");
}

// Builds a key from three places in a message whose length the caller has checked. Location and
// type are checked as raw bytes before they become enum values, since the location later indexes
// mLibraries and mFilePaths without another test. On false the key is left as it was.
bool cLibraryFileManager::ReadKey(const cQZNetMessage& message, int nameOffset, int locationOffset, int typeOffset,
                                  sLibraryKey& key) const
{
    eLibraryLocation location = eLibraryLocationInvalid;
    if (!sLibraryKey::LocationFromByte(message.GetDataBufferUBYTE(locationOffset), location))
        return false;
    const int type = message.GetDataBufferUBYTE(typeOffset);
    if (type <= eLibraryTypeInvalid || type >= eLibraryTypeCount) {
        QZ_ERROR("Unknown library type %d: request %d refused", type, static_cast<int>(message.mMethod));
        return false;
    }
    QString name;
    if (!ReadName(message, nameOffset, name))
        return false;
    key = sLibraryKey(name, location, static_cast<eLibraryType>(type));
    return true;
}

bool cLibraryFileManager::DeleteLibrary(const cQZNetMessage& message)
{
    sLibraryKey key;
    if (!message.RequireLength(kKeyLength, kObjectName) || !ReadKey(message, 0, kNameField, kNameField + 1, key))
        return false;
    tLibraryList& list = mLibraries[key.mLocation];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->GetKey() == key) {
            // Taken while the library is still listed, so that a failed write can bring it back.
            const QByteArray before = FileText(key.mLocation);
            list.erase(it);
            // Returns straight from the loop, as the erase has made the iterator invalid.
            return FileChanged(key.mLocation, before);
        }
    }
    // A library that is not listed here counts as deleted: no file is written, but the request is
    // still passed on for objects that may show it.
    return true;
}

// Adds a library or replaces the data of one with the same key. The message is parsed and checked
// in full before list or file is touched, so a refused request changes nothing.
bool cLibraryFileManager::AddLibrary(const cQZNetMessage& message)
{
    sLibraryKey key;
    if (!message.RequireLength(kLibraryHeaderLength, kObjectName) ||
        !ReadKey(message, 0, kNameField, kNameField + 1, key))
        return false;
    // The last header byte is the number of entries; each entry is a two-byte length followed by
    // that many bytes. Two entries of 3 and 5 bytes therefore take 2 + 3 + 2 + 5 = 12 bytes after
    // the header.
    const int count = message.GetDataBufferUBYTE(kLibraryHeaderLength - 1);
    QList<QList<UBYTE>> entries;
    int offset = kLibraryHeaderLength;
    for (int i = 0; i < count; ++i) {
        // Both tests come before the read they guard: this one for the length field, the one below
        // for the bytes it announces. An entry may end exactly at the message's end.
        if (offset + 2 > message.GetLength()) {
            QZ_ERROR("Library \"%s\": entry %d of %d lies past the message's end: refused", qPrintable(key.mName), i,
                     count);
            return false;
        }
        const int length = message.GetDataBufferUWORD(offset);
        offset += 2;
        if (offset + length > message.GetLength()) {
            QZ_ERROR("Library \"%s\": entry %d of %d bytes runs past the message's end: refused",
                     qPrintable(key.mName), i, length);
            return false;
        }
        QList<UBYTE> bytes;
        bytes.reserve(length);
        for (int b = 0; b < length; ++b)
            bytes.append(message.GetDataBufferUBYTE(offset + b));
        offset += length;
        entries.append(bytes);
    }
    const int objects = sLibraryKey::GetLibraryObjects(key.mType).size();
    // The type fixes how many objects a library holds, so a message with fewer or more entries
    // cannot belong to it.
    if (count != objects) {
        QZ_ERROR("Unexpected data sizes, %d != %d", count, objects);
        return false;
    }
    const QByteArray before = FileText(key.mLocation);
    if (sLibraryEntry* existing = FindEntry(key)) {
        (*existing)->AddAllLibraryData(entries);
        // The cached text still shows the old data; cleared, it is written anew by the next
        // FileText.
        existing->mRecord.clear();
    } else {
        auto library = std::make_unique<cLibraryData>(key);
        library->AddAllLibraryData(entries);
        if (!AddLibrary(library)) {
            LogNotUnique(key);
            return false;
        }
    }
    return FileChanged(key.mLocation, before);
}

// Renames a library, moves it to another location, or both; the type stays that of the old key.
// The message holds the old key, then the new name, then the new location in its last byte. As a
// move changes two files, this method writes them itself instead of calling FileChanged.
bool cLibraryFileManager::UpdateLibrary(const cQZNetMessage& message)
{
    sLibraryKey oldKey;
    if (!message.RequireLength(kUpdateLength, kObjectName) ||
        !ReadKey(message, 0, kNameField, kNameField + 1, oldKey))
        return false;
    eLibraryLocation newLocation = eLibraryLocationInvalid;
    if (!sLibraryKey::LocationFromByte(message.GetDataBufferUBYTE(kUpdateLength - 1), newLocation))
        return false;
    QString newName;
    if (!ReadName(message, kNameField + 2, newName))
        return false;
    const sLibraryKey newKey(newName, newLocation, oldKey.mType);

    tLibraryList& from = mLibraries[oldKey.mLocation];
    auto it = from.begin();
    while (it != from.end() && (*it)->GetKey() != oldKey)
        ++it;
    if (it == from.end()) {
        QZ_ERROR("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", qPrintable(oldKey.mName),
                 static_cast<int>(oldKey.mLocation), qPrintable(oldKey.GetTypeAlias()));
        // Nothing changes here, but the request is still passed on to the linked objects.
        return true;
    }
    // A new key equal to the old one ends here too, since the library itself already holds it.
    if (!CheckLibraryIsUnique(newKey)) {
        LogNotUnique(newKey);
        return true;
    }
    // Both texts are needed before the move, because either location may have to be put back. For
    // a plain rename they are the same text.
    const QByteArray fromBefore = FileText(oldKey.mLocation);
    const QByteArray toBefore = FileText(newKey.mLocation);
    // Moved out before the erase, which would otherwise destroy the library. It is then added at
    // the end of its list, so a rename also changes its place in the file: renaming A in A, B, C
    // to D gives B, C, D.
    sLibraryEntry entry = std::move(*it);
    from.erase(it);
    entry->UpdateKey(newKey.mName, newKey.mLocation);
    // The cached text contains the old name, so it has to be formatted again.
    entry.mRecord.clear();
    mLibraries[newKey.mLocation].push_back(std::move(entry));
    // The destination first: a move it cannot take leaves the library where
    // it was, read back from the source's file, which is not yet rewritten.
    bool written = UpdateLibraryFile(newKey.mLocation);
    // Moving a library from user to USB with the drive full, for example, puts back the USB list
    // without it and then the user list with it. A rename has one list only, which the first call
    // restores.
    if (!written) {
        TakeBack(newKey.mLocation, toBefore);
        if (newKey.mLocation != oldKey.mLocation)
            TakeBack(oldKey.mLocation, fromBefore);
    } else if (newKey.mLocation != oldKey.mLocation && !UpdateLibraryFile(oldKey.mLocation)) {
        // Kept in both places rather than in neither, and every list told
        // both places as their files hold them.
        TakeBack(oldKey.mLocation, fromBefore);
        // The destination file already holds the library, so the text to fall back on is made from
        // the list as it is now, not from toBefore.
        TakeBack(newKey.mLocation, FileText(newKey.mLocation));
        written = false;
    }
    // Either end of a move may be the drive, whose file was written or read back above, so both
    // are tested.
    if (oldKey.mLocation == eLibraryLocationUSB || newKey.mLocation == eLibraryLocationUSB)
        SyncFS();
    return written;
}
