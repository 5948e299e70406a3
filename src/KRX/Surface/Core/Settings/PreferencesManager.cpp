/*
 * Holds the on/off preferences in one array whose index also gives the parameter number and, in a
 * version 2 file, the line. Values come in from the surface's own file at construction, from a
 * show's text, or from messages of linked objects. Both text sources go through ReadFile and
 * LoadPreference, which sends out just the values that differ; a message goes through
 * SetPreference, which also writes the file. One outgoing message is shared by all senders, so it
 * is packed right before each send.
 */
#include "KRX/Surface/Core/Settings/PreferencesManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Diagnostics/DiskUtilities.h"
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsFile.h"
#include "KRX/Surface/Core/Settings/SurfaceSettingsMessage.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace PreferencesManagerTables {
// The preferences a version 1 file holds, in its line order.
constexpr cPreferencesManager::ePreference kVersion1Order[cPreferencesManager::kVersion1Lines] = {
    cPreferencesManager::eAutoPlayNextUSBAudioTrack,     cPreferencesManager::eAutoRepeatCurrentUSBAudioTrack,
    cPreferencesManager::eDisplayAllUSBAudioTracks,      cPreferencesManager::eDisplayPlaybackUSBAudioTracks,
    cPreferencesManager::eDisplayRecordUSBAudioTracks,   cPreferencesManager::eFillPEQGraphSeparateCurves,
    cPreferencesManager::eSyncStripAssignsLayersWithSurface, cPreferencesManager::eSceneEditingConifmration,
    cPreferencesManager::eSceneAutoUpdate,               cPreferencesManager::eSceneAutoIncrement,
    cPreferencesManager::eSceneMoveCurrentWithEmbedded,  cPreferencesManager::eSceneGoOnTouch,
    cPreferencesManager::eIOConfirmReassign,             cPreferencesManager::eIOAssignMode,
    cPreferencesManager::eIOFullscreen,                  cPreferencesManager::eIORadioMode,
};
} // namespace PreferencesManagerTables

cPreferencesManager::cPreferencesManager() : cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    // The defaults come first because a missing file is written from them. If the file exists but
    // cannot be opened, they stay in force and the file is left as it is.
    SetDefaults();
    const QString path = cFileLocations::PreferencesFilePath();
    QFile file(path);
    if (!file.exists()) {
        WriteFile();
        return;
    }
    if (!SurfaceSettingsFile::OpenForReading(file)) {
        QZ_ERROR("Unable to read preferences file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    SurfaceSettingsFile::PrepareStream(stream);
    ReadFile(stream);
}

cPreferencesManager::~cPreferencesManager()
{
    Unregister();
}

bool cPreferencesManager::DefaultValue(ePreference preference)
{
    switch (preference) {
    case eDisplayAllUSBAudioTracks:
    case eFillPEQGraphSeparateCurves:
    case eSyncStripAssignsLayersWithSurface:
    case eSceneAutoIncrement:
    case eIORadioMode: return true;
    default: return false;
    }
}

void cPreferencesManager::SetDefaults()
{
    for (int p = 0; p < eNumberOfPreferences; ++p)
        mPreferences[p] = DefaultValue(ePreference(p));
}

void cPreferencesManager::LoadFromShowFile(QTextStream& stream)
{
    ReadFile(stream);
    // Reading a show with a known version changes memory only, so the surface's own file is
    // written here to hold the same values at the next start.
    WriteFile();
}

void cPreferencesManager::ReadFile(QTextStream& stream)
{
    const UBYTE version = UBYTE(SurfaceSettingsFile::ReadVersionLine(stream));
    if (version == 2) {
        // The enum order is the line order, so renumbering the enum would change the meaning of
        // stored files as well as the parameter numbers.
        for (int p = 0; p < eNumberOfPreferences; ++p)
            LoadPreference(ePreference(p), UWORD(M_PREFERENCE + p), stream);
        return;
    }
    if (version == 1) {
        // The ninth preference line of a version 1 file belongs to preference 9
        // (eSceneAutoUpdate), not 8, and a change is sent on 0x1009. Preferences 8 and 13 have no
        // line here and keep what they hold: the default at construction, the current value when a
        // show is loaded.
        for (ePreference preference : PreferencesManagerTables::kVersion1Order)
            LoadPreference(preference, UWORD(M_PREFERENCE + preference), stream);
        return;
    }
    QZ_EVENT("Saved preferences file invalid or missing. Resetting.");
    SetDefaults();
    WriteFile();
}

void cPreferencesManager::LoadPreference(ePreference preference, UWORD parameter, QTextStream& stream)
{
    // Only the exact text "true" sets a preference; a missing line reads "".
    const bool value = stream.readLine() == QLatin1String("true");
    if (value == mPreferences[preference])
        return;
    mPreferences[preference] = value;
    // The new value must be stored before packing, because PackPreference reads it from the array.
    PackPreference(preference);
    SurfaceSettingsMessage::InformAll(*this, mOutMessage, parameter);
}

void cPreferencesManager::PackPreference(ePreference preference)
{
    mOutMessage.SetLength(1);
    mOutMessage.SetDataBufferUBYTE(BoolToUBYTE(mPreferences[preference]), 0);
}

bool cPreferencesManager::WriteFile()
{
    const QString folder = QFileInfo(cFileLocations::PreferencesDirectory()).absoluteFilePath();
    if (!SurfaceSettingsFile::MakeFolder(folder)) {
        QZ_ERROR("Unable to create path %s", qPrintable(folder));
        return false;
    }
    // The text is the line "2" followed by eighteen lines of "true" or "false", the exact words
    // LoadPreference compares with.
    QByteArray text = QByteArray::number(kFileVersion) + '\n';
    for (bool value : mPreferences)
        text += value ? "true\n" : "false\n";
    const bool written =
        SurfaceSettingsFile::Write(cFileLocations::PreferencesFilePath(), text) == SurfaceSettingsFile::eWritten;
    if (!written)
        QZ_ERROR("Error Writing Preferences File");
    SyncFS();
    return written;
}

void cPreferencesManager::SetPreference(ePreference preference, const cQZNetMessage& message)
{
    if (!message.RequireLength(1, mObjectName))
        return;
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // A repeated value ends here, which spares a disk write and a round of messages to the linked
    // objects.
    if (value == mPreferences[preference])
        return;
    mPreferences[preference] = value;
    WriteFile();
    InformOtherObjects(message);
}

void cPreferencesManager::ControlBlocked()
{
    cSyscallPollLocker lock;
    // The message has no data: its arrival on the parameter is the whole news. The length is reset
    // because the shared message may still hold a packed preference.
    mOutMessage.SetLength(0);
    SurfaceSettingsMessage::InformAll(*this, mOutMessage, M_CONTROL_BLOCKED);
}

void cPreferencesManager::EntrypointMessage(cQZNetMessage& message)
{
    const UWORD method = message.mMethod;
    // 0x100A gives preference 10, eSceneAutoIncrement. The range ends at 0x1011, so 0x1012, the
    // blocked-control parameter, is left to the base class.
    if (method >= M_PREFERENCE && method < M_PREFERENCE + eNumberOfPreferences) {
        SetPreference(ePreference(method - M_PREFERENCE), message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cPreferencesManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    // A newly linked object gets the current value of the one parameter it linked to, sent to it
    // alone.
    if (sourceMethod >= M_PREFERENCE && sourceMethod < M_PREFERENCE + eNumberOfPreferences) {
        PackPreference(ePreference(sourceMethod - M_PREFERENCE));
        SurfaceSettingsMessage::SendTo(*this, mOutMessage, connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
