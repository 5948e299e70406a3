/*
 * Keeps ten user profiles in a table, mirrors them in one text file each and exchanges them with
 * other network objects. At construction missing files are created with defaults, then the files
 * are read into mProfiles. A changed profile arrives through EntrypointMessage, is written to its
 * file, then stored and finally passed on; UpdateNewObject answers a newly connected object with
 * the stored profile. Profile 0 goes through a merge on each of these ways into the table, so that
 * just its password code, login scene and description can change.
 */
#include "KRX/StageBox/Core/Users/UserProfileManager.h"

#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/SaveFileCommit.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/StoredNameRules.h"
#include "QZNet/Core/QZNetMethods.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {
QString UserProfileManagerFileText(const char* text)
{
    // Stored names and descriptions are single lines: a line break would
    // move every later field of the file.
    return StoredNameRules::StripControlCharacters(QString::fromUtf8(text));
}

// A text line cut to `limit` characters; over-long lines are logged.
QByteArray UserProfileManagerCutLine(const QString& line, int limit, const char* what, const QString& path)
{
    // The length is measured before control characters are stripped, so they count towards the
    // limit and the result can be shorter than `limit`.
    if (line.size() > limit)
        QZ_ERROR("User profile %s longer than %d characters in %s: cut", what, limit, qPrintable(path));
    return StoredNameRules::StripControlCharacters(line.left(limit)).toUtf8();
}

// A number line of at most `max`; false for a line that is missing (a file
// cut short) or holds no such number, which leaves the field as it was: read
// as 0, a cut file gave its user a password nobody knows (the desk locked at
// the next start for the Admin) or Scene 1 as the login scene, recalled over
// the mix at the next login.
bool UserProfileManagerNumberLine(QTextStream& stream, qulonglong max, const char* what, const QString& path,
                                  qulonglong& value)
{
    bool read = false;
    // `value` is overwritten even on failure, so callers may use it only after a true result. A
    // missing line reads as an empty string, which fails the conversion just as a blank line does.
    value = stream.readLine().trimmed().toULongLong(&read);
    if (read && value <= max)
        return true;
    QZ_ERROR("User profile file %s holds no %s: it is left as it was", qPrintable(path), what);
    return false;
}
} // namespace

cUserProfileManager::cUserProfileManager(bool adminReset) : cNetObject(kObjectName, kNumberOfProfiles, false, false)
{
    // Slot 0 needs its fixed fields before anything else runs: Store never copies the name, active
    // flag or permissions into it, so later steps could not supply them.
    mProfiles[0] = cUserProfile::CreateAdminProfile();
    if (adminReset) {
        // Deleting the file first makes CreateMissingUserProfiles see it as missing and write the
        // administrator's defaults, which are then read back like any other profile.
        RemoveAdminUserProfileFile();
        QZ_EVENT("Admin User Profile reset");
    }
    CreateMissingUserProfiles();
    ReadAndStoreAllUserProfiles();
}

cUserProfileManager::~cUserProfileManager() { Unregister(); }

bool cUserProfileManager::IsValidId(UWORD id)
{
    if (id < kNumberOfProfiles)
        return true;
    QZ_ERROR("Invalid User ID %d", id);
    return false;
}

// The id must already be checked by the caller, as it indexes the table directly.
void cUserProfileManager::Store(const cUserProfile& profile, UWORD id)
{
    if (id == 0) {
        cUserProfile& admin = mProfiles[0];
        // A scratch copy for the check and its log message; the three fields stored below come
        // from `profile` itself.
        cUserProfile asked = profile;
        if (cUserProfile::KeepAdminFixedFields(admin, asked))
            QZ_ERROR("The Admin's name, active flag and permissions cannot be changed: kept");
        admin.SetPasswordHash(profile.GetPasswordHash());
        admin.SetSceneToRecall(profile.GetSceneToRecall());
        admin.SetDescription(profile.GetDescription());
        return;
    }
    mProfiles[id] = profile;
}

// Returns a copy, so changing it has no effect on the table until it is passed to SetUserProfile.
// An invalid id gives a default-constructed profile.
cUserProfile cUserProfileManager::GetUserProfile(UWORD id) const
{
    if (!IsValidId(id))
        return cUserProfile();
    return mProfiles[id];
}

void cUserProfileManager::SetUserProfile(const cUserProfile& profile, UWORD id)
{
    if (IsValidId(id))
        Store(profile, id);
}

cUserProfile cUserProfileManager::GetDefaultUserProfile(UWORD id)
{
    if (!IsValidId(id))
        return cUserProfile();
    if (id == 0)
        return cUserProfile::CreateAdminProfile();
    cUserProfile profile;
    // Names count from 1 while ids count from 0: id 1 becomes "User 2" and id 9 becomes "User 10".
    profile.SetName(QStringLiteral("User %1").arg(id + 1).toUtf8().constData());
    return profile;
}

void cUserProfileManager::SetDefaultUserProfile(UWORD id)
{
    if (IsValidId(id))
        Store(GetDefaultUserProfile(id), id);
}

bool cUserProfileManager::WriteDefaultUserProfile(UWORD id)
{
    if (!IsValidId(id))
        return false;
    // Writes the file alone; callers that want the table to match also call SetDefaultUserProfile.
    return WriteUserProfile(GetUserProfileFilePath(id), GetDefaultUserProfile(id));
}

bool cUserProfileManager::WriteUserProfile(UWORD id)
{
    if (!IsValidId(id))
        return false;
    return WriteUserProfile(GetUserProfileFilePath(id), mProfiles[id]);
}

// ReadUserProfile finds fields by position, so the order here and there must stay the same:
// version, name, password code, active flag, description, login scene, then one line per
// permission in enum order.
QTextStream& operator<<(QTextStream& stream, const cUserProfile& profile)
{
    stream << cUserProfileManager::kFileVersion << '\n';
    stream << UserProfileManagerFileText(profile.GetName()) << '\n';
    stream << profile.GetPasswordHash() << '\n';
    stream << (profile.IsActive() ? 1 : 0) << '\n';
    stream << UserProfileManagerFileText(profile.GetDescription()) << '\n';
    stream << profile.GetSceneToRecall() << '\n';
    for (int i = 0; i < eUP_NumberOfPermissions; ++i)
        stream << (profile.HasPermission(static_cast<eUserPermissions>(i)) ? 1 : 0) << '\n';
    return stream;
}

bool cUserProfileManager::WriteUserProfile(const QString& path, const cUserProfile& profile)
{
    // Written aside and moved into place: a failed write never leaves half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << profile;
    // The stream buffers its text, so it must be flushed before its status means anything and
    // before the file is committed. If the status is bad, Commit is not reached and QSaveFile
    // discards the new text, leaving the old file in place.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !cSaveFileCommit::Commit(file)) {
        QZ_ERROR("Could not write file %s", qPrintable(path));
        return false;
    }
    return true;
}

bool cUserProfileManager::ReadUserProfile(const QString& path, cUserProfile& profile)
{
    QFile file(path);
    // A missing file counts as success and leaves `profile` untouched, so the caller carries on
    // with the values it passed in.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QZ_ERROR("Could not open file %s", qPrintable(path));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // An empty file or a first line that is no number gives 0, which differs from kFileVersion and
    // is refused like any other version.
    const int version = stream.readLine().trimmed().toInt();
    if (version != kFileVersion) {
        QZ_ERROR("Bad version number %d. User profile file is corrupt", version);
        return false;
    }
    // Fields are read into a copy that starts from the caller's values: a number line that fails
    // keeps the earlier value, and `profile` is assigned just once, after the last field.
    cUserProfile read = profile;
    read.SetName(UserProfileManagerCutLine(stream.readLine(), cUserProfile::kNameLength, "name", path).constData());
    qulonglong number = 0;
    if (UserProfileManagerNumberLine(stream, 0xFFFFFFFFu, "password code", path, number))
        read.SetPasswordHash(static_cast<ULONG>(number));
    read.SetActive(stream.readLine().trimmed().toInt() != 0);
    read.SetDescription(
        UserProfileManagerCutLine(stream.readLine(), cUserProfile::kDescriptionLength, "description", path).constData());
    if (UserProfileManagerNumberLine(stream, 0xFFFF, "login scene", path, number))
        read.SetSceneToRecall(static_cast<UWORD>(number));
    // An empty or missing line counts as granted, so a file with fewer permission lines than the
    // enum still loads. Text that converts to 0 denies the permission.
    for (int i = 0; i < eUP_NumberOfPermissions; ++i) {
        const QString line = stream.readLine().trimmed();
        read.SetPermission(line.isEmpty() || line.toInt() != 0, static_cast<eUserPermissions>(i));
    }
    profile = read;
    return true;
}

void cUserProfileManager::ReadAndStoreUserProfile(UWORD id)
{
    if (!IsValidId(id))
        return;
    // The current entry is the starting point, so fields the file does not supply as valid numbers
    // keep what the table holds.
    cUserProfile profile = mProfiles[id];
    if (ReadUserProfile(GetUserProfileFilePath(id), profile)) {
        Store(profile, id);
        return;
    }
    // Reached when the file cannot be opened or has another version. Defaults replace both the
    // file and the table entry, and the table is set even if the write fails.
    WriteDefaultUserProfile(id);
    SetDefaultUserProfile(id);
}

void cUserProfileManager::ReadAndStoreAllUserProfiles()
{
    for (UWORD id = 0; id < kNumberOfProfiles; ++id)
        ReadAndStoreUserProfile(id);
}

// Has to run before the files are read at start, since it also makes the folder. The result tells
// whether the folder is there, not whether each default file could be written.
bool cUserProfileManager::CreateMissingUserProfiles()
{
    const QString folder = cFileLocations::UserProfilesDirectory();
    if (!QDir().mkpath(folder)) {
        QZ_ERROR("Could not create directory %s", qPrintable(folder));
        return false;
    }
    for (UWORD id = 0; id < kNumberOfProfiles; ++id) {
        // Existing files are left alone here, even unreadable ones; ReadAndStoreUserProfile deals
        // with those.
        if (QFile::exists(GetUserProfileFilePath(id)))
            continue;
        WriteDefaultUserProfile(id);
        SetDefaultUserProfile(id);
    }
    return true;
}

QString cUserProfileManager::GetUserProfileFilePath(UWORD id)
{
    if (!IsValidId(id))
        return QString();
    // The two parts are joined without a separator, so one of them has to bring it. Backslashes
    // are turned into forward slashes, the form Qt uses on every platform.
    QString path = cFileLocations::UserProfilesDirectory() + UserProfileFileName(id);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

void cUserProfileManager::RemoveAdminUserProfileFile()
{
    const QString path = GetUserProfileFilePath(0);
    if (QFile::exists(path) && !QFile::remove(path))
        QZ_ERROR("Failed to delete file %s", qPrintable(path));
}

// Removes the folder with everything in it, while the table keeps its profiles.
// CreateMissingUserProfiles makes the folder again.
void cUserProfileManager::RemoveAllUserProfilesFiles()
{
    QDir folder(cFileLocations::UserProfilesDirectory());
    if (folder.exists() && !folder.removeRecursively())
        QZ_ERROR("Failed to delete directory %s", qPrintable(folder.path()));
}

// Fills in the payload and source only: the connection, destination and method of mSystemMessage
// must be set beforehand, as UpdateNewObject does.
void cUserProfileManager::SendUserProfileMessage(UWORD id)
{
    if (!IsValidId(id))
        return;
    cUserProfile::PackQZNetMessage(mProfiles[id], mSystemMessage);
    mSystemMessage.mSource = mHandle;
    SendSystemMessage();
}

void cUserProfileManager::NewUserProfileMessage(cQZNetMessage& message, UWORD id)
{
    if (!IsValidId(id))
        return;
    cUserProfile received;
    // A message that cannot be unpacked is dropped before the file or the table is touched.
    if (!cUserProfile::UnpackQZNetMessage(message, received))
        return;
    cUserProfile changed = mProfiles[id];
    // The same merge as in Store, done here on a copy because the finished profile must reach the
    // file before it may enter the table.
    if (id == 0) {
        cUserProfile asked = received;
        if (cUserProfile::KeepAdminFixedFields(changed, asked))
            QZ_ERROR("The Admin's name, active flag and permissions cannot be changed: kept");
        changed.SetPasswordHash(received.GetPasswordHash());
        changed.SetSceneToRecall(received.GetSceneToRecall());
        changed.SetDescription(received.GetDescription());
    } else {
        changed = received;
    }
    // The file is the profile's lasting form: a change that cannot be kept
    // there is refused rather than lost at the next start.
    if (!WriteUserProfile(GetUserProfileFilePath(id), changed)) {
        QZ_ERROR("User profile %d not changed: its file could not be written", id);
        return;
    }
    mProfiles[id] = changed;
    // Passed on as stored, so the administrator's fixed fields reach everyone;
    // the sender (source and connection of the message) is skipped.
    cQZNetMessage forward;
    cUserProfile::PackQZNetMessage(mProfiles[id], forward);
    forward.mConnectionId = message.mConnectionId;
    forward.mSource = message.mSource;
    forward.mMethod = message.mMethod;
    InformOtherObjects(forward);
}

void cUserProfileManager::EntrypointMessage(cQZNetMessage& message)
{
    // The method number carries the profile id: PARAMETER_BASE + 3 means profile 3. Numbers
    // outside the ten go to the base class.
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + kNumberOfProfiles) {
        NewUserProfileMessage(message, static_cast<UWORD>(message.mMethod - PARAMETER_BASE));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + kNumberOfProfiles) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply is addressed before SendUserProfileMessage sends it; sourceMethod selects the
    // profile and destinationMethod is where the receiver wants it.
    mSystemMessage.mConnectionId = connectionId;
    mSystemMessage.mDestination = handle;
    mSystemMessage.mMethod = destinationMethod;
    SendUserProfileMessage(static_cast<UWORD>(sourceMethod - PARAMETER_BASE));
}
