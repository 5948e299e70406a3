/*
 * Builds paths as text, in layers: RootDirectory() gives the base of the user's data tree, the
 * folder operations add names to it, and the file operations add a file name to one of those
 * folders. Results of Folder() end with a separator, which lets the next layer append directly.
 * Writable data is split between a tree below VersionFolderName() and an unversioned tree for the
 * user's shows and libraries. Factory resources are instead searched for around the executable,
 * and the USB save paths have no root at all and stay relative. No result is cached, so each call
 * works its path out anew.
 */
#include "KRX/KRXCommon/FileLocations.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/ShowFileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A backslash on Windows and a slash on the other platforms.
const QChar kSep = QDir::separator();

// Appends each name followed by the separator: the result is a folder.
QString Folder(QString base, std::initializer_list<const char*> names)
{
    // `base` must be empty or already end with a separator, because nothing is put in front of the
    // first name: "a/" with {"b", "c"} gives "a/b/c/". An empty list returns `base` unchanged,
    // which File() relies on when a file sits directly in its folder.
    for (const char* name : names) {
        base += QLatin1String(name);
        base += kSep;
    }
    return base;
}

// Appends the folders, then the file name: the result is a file.
QString File(QString base, std::initializer_list<const char*> folders, const char* file)
{
    return Folder(std::move(base), folders) + QLatin1String(file);
}

// For names that are already a QString. A string literal still picks the overload above, since
// that one needs no conversion to a class.
QString File(QString base, std::initializer_list<const char*> folders, const QString& file)
{
    return Folder(std::move(base), folders) + file;
}

QString WithTrailingSeparator(QString path)
{
    // A plain slash is accepted as well as the native separator, so a Qt-style path on Windows
    // does not end up with both. An empty path would become a lone separator, the file system
    // root, so callers have to rule that out first.
    if (!path.endsWith(kSep) && !path.endsWith(QLatin1Char('/')))
        path += kSep;
    return path;
}

const char* const kEventLogFileName = "EventLog.log";
// Top folder of everything saved to a USB drive; USBSaveDirectory() returns it as a relative path.
const char* const kUSBSaveFolder = "TavroVesko-Vorda";

} // namespace

QString cFileLocations::VersionFolderName()
{
    // Gives "KRXV1.30" without a separator, so callers add kSep themselves. Changing this text
    // moves the data and persistent-data trees to a new folder, and nothing here looks in the
    // previous one.
    return QStringLiteral("KRX") + QStringLiteral("V1.30");
}

QString cFileLocations::RootDirectory()
{
    // The desktop stand-in for the console's own file system: the user's data
    // folder (on macOS this is "Library/Application Support" of the home folder).
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Qt returns an empty string when it cannot determine the location. Without this fallback the
    // tree would start at the file system root.
    if (base.isEmpty())
        base = QDir::homePath() + kSep + QStringLiteral(".local") + kSep + QStringLiteral("share");
    // Separators are made native before the names are appended, because Qt hands out paths with
    // forward slashes. A base of "/data" gives "/data/TavroAndVesko/".
    return Folder(WithTrailingSeparator(QDir::toNativeSeparators(base)), {"TavroAndVesko"});
}

QString cFileLocations::UserDataDirectory()
{
    // "KRX" is a fixed folder name here, not VersionFolderName(), so the user's shows and
    // libraries stay in the same place when the version text changes.
    return Folder(RootDirectory(), {"TavroVesko", "KRX", "KRXData", "Pellanor"});
}

QString cFileLocations::SurfacePersistentDataDirectory()
{
    // The version name is a QString and cannot go into the list of literals, so the path is joined
    // from a head, the version and a relative tail:
    // ".../TavroVesko/KRXV1.30/KRXPersistentData/Surface/".
    return Folder(RootDirectory(), {"TavroVesko"}) + VersionFolderName() + kSep +
           Folder(QString(), {"KRXPersistentData", "Surface"});
}

QString cFileLocations::FactoryDataDirectory()
{
    // "Resources" beside the executable's folder, as in an application bundle.
    // A build tree or an installed tree keeps it elsewhere, so the folders
    // around the executable are looked at in turn; when none exists the bundle
    // form is returned and the caller's file operation reports the failure.
    const QString appDir = QCoreApplication::applicationDirPath();
    // A second QDir is moved to the parent, so `appDir` still names the executable's own folder
    // for the candidates below.
    QDir up(appDir);
    up.cdUp();
    const QString bundleForm = QDir::toNativeSeparators(up.absolutePath()) + kSep +
                               QStringLiteral("Resources") + kSep;
    // Qt gives an empty path when no application object exists yet. The candidates would then lie
    // around the working directory, so the search is skipped.
    if (appDir.isEmpty())
        return bundleForm;

    QStringList candidates;
    // The order is the precedence, as the first existing folder wins. For an executable in
    // /opt/x/bin the candidates are /opt/x/Resources, /opt/x/bin/Resources and
    // /opt/x/share/vorda/Resources, and after them the parents walked below.
    candidates << up.absoluteFilePath(QStringLiteral("Resources"))
               << QDir(appDir).absoluteFilePath(QStringLiteral("Resources"))
               << up.absoluteFilePath(QStringLiteral("share/vorda/Resources"));
    // Build trees put executables a few levels below the source or build root.
    QDir walk(appDir);
    // Climbs at most four levels and stops early at the file system root, where cdUp() fails. The
    // first level repeats the first candidate, which costs one more test and changes nothing.
    for (int level = 0; level < 4 && walk.cdUp(); ++level)
        candidates << walk.absoluteFilePath(QStringLiteral("Resources"));
    for (const QString& candidate : candidates) {
        // A plain file named "Resources" does not count. These tests run again on every call,
        // including those made through the help, firmware, factory show and factory library paths.
        if (QFileInfo(candidate).isDir())
            return QDir::toNativeSeparators(QDir::cleanPath(candidate)) + kSep;
    }
    return bundleForm;
}

QString cFileLocations::BootedDirectory() { return RootDirectory(); }

// Versioned counterpart of UserDataDirectory(): what is placed here is tied to one version folder.
// PersistentDataDirectory() is a sibling below the same version folder, so it changes with the
// version too.
QString cFileLocations::DataDirectory()
{
    return Folder(RootDirectory(), {"TavroVesko"}) + VersionFolderName() + kSep +
           Folder(QString(), {"KRXData", "Pellanor"});
}

QString cFileLocations::PersistentDataDirectory()
{
    return Folder(RootDirectory(), {"TavroVesko"}) + VersionFolderName() + kSep +
           Folder(QString(), {"KRXPersistentData", "Pellanor"});
}

// This and the next operation add no subfolder of their own, so their files share one folder with
// everything else placed directly in DataDirectory().
QString cFileLocations::SouthConfigDirectory() { return DataDirectory(); }
QString cFileLocations::NetworkInterfacesDirectory() { return DataDirectory(); }
QString cFileLocations::TempShowDirectory() { return Folder(DataDirectory(), {"Tmp"}); }

QString cFileLocations::ScenesDirectory() { return Folder(DataDirectory(), {"Scenes"}); }
// The surface and stage box scenes lie inside ScenesDirectory(), so a recursive listing or removal
// there takes them in as well.
QString cFileLocations::SurfaceScenesDirectory() { return Folder(DataDirectory(), {"Scenes", "Surface"}); }
QString cFileLocations::StageBoxScenesDirectory() { return Folder(DataDirectory(), {"Scenes", "StageBox"}); }
QString cFileLocations::LastLoadedCuelistFilePath()
{
    // This file and the update filters sit among the scenes themselves, so code that lists the
    // folder has to expect them.
    return File(ScenesDirectory(), {}, LAST_LOADED_CUE_LIST_FILE_NAME);
}
QString cFileLocations::SceneUpdateFiltersFilePath()
{
    return File(ScenesDirectory(), {}, SCENE_UPDATE_FILTERS_FILE_NAME);
}

QString cFileLocations::FactoryShowDirectory() { return Folder(FactoryDataDirectory(), {"Factory Shows"}); }
QString cFileLocations::FactoryShowsVersionFile() { return File(FactoryShowDirectory(), {}, VERSION_FILE_NAME); }
// User shows live in the unversioned tree, while the internal shows of the next operation belong
// to the version folder.
QString cFileLocations::UserShowDirectory() { return Folder(UserDataDirectory(), {"Shows", "User"}); }
QString cFileLocations::InternalShowDirectory() { return Folder(DataDirectory(), {"Shows", "Internal"}); }
QString cFileLocations::USBShowDirectory() { return Folder(USBSaveDirectory(), {"Shows"}); }
QString cFileLocations::StageBoxLastRecalledShowFilePath()
{
    return File(DataDirectory(), {}, "StageBoxLastShowRecalled.dat");
}
QString cFileLocations::SurfaceLastRecalledShowFilePath()
{
    // Kept beside the user shows, and so unversioned, whereas the stage box's counterpart above
    // lies in the versioned data folder.
    return File(UserShowDirectory(), {}, "LastShowRecalled.dat");
}

QString cFileLocations::FactoryLibraryFilePath()
{
    return File(FactoryDataDirectory(), {"Factory Libraries"}, LIBRARY_FILE_NAME);
}
QString cFileLocations::FactoryLibrariesVersionFile()
{
    return File(FactoryDataDirectory(), {"Factory Libraries"}, VERSION_FILE_NAME);
}
QString cFileLocations::UserLibraryFilePath()
{
    // The same file name serves the factory, user and USB libraries; the folder alone tells them
    // apart.
    return File(UserDataDirectory(), {"Libraries", "User"}, LIBRARY_FILE_NAME);
}
QString cFileLocations::USBLibraryFilePath() { return File(USBSaveDirectory(), {"Libraries"}, LIBRARY_FILE_NAME); }

QString cFileLocations::CustomMetersDirectory() { return Folder(DataDirectory(), {"CustomMetering"}); }
QString cFileLocations::QuickNameDirectory() { return Folder(DataDirectory(), {"QuickName"}); }
QString cFileLocations::PreferencesDirectory() { return Folder(DataDirectory(), {"Preferences"}); }
QString cFileLocations::PreferencesFilePath() { return File(PreferencesDirectory(), {}, PREFERENCES_FILE_NAME); }
QString cFileLocations::UserProfilesDirectory() { return Folder(PersistentDataDirectory(), {"UserProfiles"}); }

QString cFileLocations::EventLogDirectory() { return Folder(PersistentDataDirectory(), {"EventLogs"}); }
// A bare name, "PellanorEventLog.log", to be appended to a folder such as EventLogDirectory().
QString cFileLocations::EventLogFileName() { return QStringLiteral("Pellanor") + QLatin1String(kEventLogFileName); }
QString cFileLocations::EventExportDirectory()
{
    return Folder(DataDirectory(), {"ExportedEventLogs", "Pellanor"});
}
QString cFileLocations::StageBoxEventExportDirectory()
{
    return Folder(DataDirectory(), {"ExportedEventLogs", "StageBox"});
}
// Common parent of the two export folders above. It is not built by Folder() and has no trailing
// separator, so a name cannot be appended to it directly.
QString cFileLocations::EventExportParentDirectory() { return DataDirectory() + QStringLiteral("ExportedEventLogs"); }
QString cFileLocations::SurfaceEventLogDirectory() { return Folder(SurfacePersistentDataDirectory(), {"EventLogs"}); }
// The %1 is a placeholder for QString::arg() and must be filled in before the path is used. The
// path is relative, so the drive's folder has to go in front.
QString cFileLocations::USBEventLogArchive() { return File(USBSaveDirectory(), {"EventLogs"}, "All Logs %1.tar.gz"); }

QString cFileLocations::UnitNameFilePath() { return File(PersistentDataDirectory(), {}, "PellanorUnitName.dat"); }
QString cFileLocations::StageBoxHostNameFilePath()
{
    return File(PersistentDataDirectory(), {}, "PellanorStageBoxHostName.dat");
}

QString cFileLocations::SurfaceHostNameFilePath(eAppType type)
{
    const char* name = nullptr;
    switch (type) {
    case eAppTypeProcessing: name = "ProcessingSurfaceHostName.dat"; break;
    case eAppTypeSettings: name = "SettingsSurfaceHostName.dat"; break;
    case eAppTypeUnified: name = "UnifiedSurfaceHostName.dat"; break;
    case eAppTypeExternalScreen: name = "ExternalSurfaceHostName.dat"; break;
    case eAppTypeEditor: name = "PellanorSurfaceHostName.dat"; break;
    // An unlisted value is logged and still gets a usable file name. With `name` left null the
    // result would be the folder itself. All unlisted types share this one file, so a new
    // application type needs a case here and in FirmwareHistoryFilePath().
    default:
        QZ_ERROR("SurfaceHostNameFilePath called with unknown eTouchScreenAppType: %d", static_cast<int>(type));
        name = "SurfaceHostName.dat";
        break;
    }
    return File(PersistentDataDirectory(), {}, name);
}

QString cFileLocations::NetworkInterfacesFilePath() { return File(DataDirectory(), {}, "interfaces"); }
QString cFileLocations::TempNetworkInterfacesFilePath() { return File(DataDirectory(), {}, "tmpinterfaces"); }
QString cFileLocations::EthernetLinkedFilePath() { return File(PersistentDataDirectory(), {}, "eth_up"); }

QString cFileLocations::FirmwareHistoryFilePath(eAppType type)
{
    const char* name = nullptr;
    switch (type) {
    case eAppTypeProcessing: name = "ProcessingFirmwareHistory.dat"; break;
    case eAppTypeSettings: name = "SettingsFirmwareHistory.dat"; break;
    case eAppTypeUnified: name = "UnifiedFirmwareHistory.dat"; break;
    case eAppTypeExternalScreen: name = "ExternalFirmwareHistory.dat"; break;
    case eAppTypeEditor: name = "PellanorFirmwareHistory.dat"; break;
    // Same fallback as in SurfaceHostNameFilePath(): the error is logged and a file shared by all
    // unlisted types is returned.
    default:
        QZ_ERROR("FirmwareHistoryFilePath called with unknown eTouchScreenAppType: %d", static_cast<int>(type));
        name = "FirmwareHistory.dat";
        break;
    }
    return File(PersistentDataDirectory(), {}, name);
}

QString cFileLocations::FirmwareUpdateRequestFilePath() { return File(DataDirectory(), {}, "update_requested"); }
QString cFileLocations::SuccessfulShutdownFilePath() { return File(DataDirectory(), {}, "shutdown_successful"); }
QString cFileLocations::FirmwareLanguageFilePath() { return File(DataDirectory(), {}, "FirmwareLanguage.dat"); }
QString cFileLocations::HelpDirectory() { return Folder(FactoryDataDirectory(), {"Help"}); }
QString cFileLocations::EditorHelpManual() { return File(HelpDirectory(), {}, "VordaPellanorHelp.pdf"); }
QString cFileLocations::HelpEnableEditFileUSBPath() { return File(USBSaveDirectory(), {}, "EnableHelpEdit.dat"); }
QString cFileLocations::TouchScreenBinaryPath()
{
    // Lies in the home folder, outside the tree of RootDirectory(), and has no trailing separator.
    return WithTrailingSeparator(QDir::toNativeSeparators(QDir::homePath())) + QStringLiteral("bin");
}
QString cFileLocations::DeviceFirmwareDirectory() { return Folder(FactoryDataDirectory(), {"Device Firmware"}); }
QString cFileLocations::Lumo6FirmwarePath() { return File(DeviceFirmwareDirectory(), {}, "Lumo6Firmware.bin"); }
QString cFileLocations::Lumo8FirmwarePath() { return File(DeviceFirmwareDirectory(), {}, "Lumo8Firmware.bin"); }
QString cFileLocations::Lumo6FirmwareVersionPath()
{
    return File(DeviceFirmwareDirectory(), {}, "Lumo6FirmwareVersion.txt");
}
QString cFileLocations::Lumo8FirmwareVersionPath()
{
    return File(DeviceFirmwareDirectory(), {}, "Lumo8FirmwareVersion.txt");
}

// The storage image names contain spaces and have no extension, so they need quoting if they are
// ever passed to a shell.
QString cFileLocations::AudioCoreSRAMFilePath() { return File(DataDirectory(), {"SRAM"}, "Audio Core SRAM"); }
QString cFileLocations::SurfaceSRAMFilePath() { return File(DataDirectory(), {"SRAM"}, "Surface SRAM"); }

// Starting from an empty base makes this relative: "TavroVesko-Vorda/". Put after
// USBDriveDirectory(), the show folder becomes ".../USB/TavroVesko-Vorda/Shows/". The hotplug file
// and the drive folder below are full paths and take no prefix.
QString cFileLocations::USBSaveDirectory() { return Folder(QString(), {kUSBSaveFolder}); }
QString cFileLocations::USBPlaybackDirectory() { return Folder(USBSaveDirectory(), {"USBPlayback"}); }
QString cFileLocations::USBRecordDirectory() { return Folder(USBSaveDirectory(), {"USBRecord"}); }
QString cFileLocations::USBHotplugFilePath() { return File(DataDirectory(), {}, "usbpresent"); }
QString cFileLocations::USBDriveDirectory() { return Folder(DataDirectory(), {"USB"}); }

QString cFileLocations::ExternalAppTypePath() { return File(DataDirectory(), {}, "ExternalAppSetting.dat"); }
QString cFileLocations::VGAViewportPositionPath() { return File(DataDirectory(), {}, "VGAPosition"); }
QString cFileLocations::PlaybackModeFilePath() { return File(DataDirectory(), {}, "USBAudioPlaybackMode.dat"); }
// The stage box and surface upper and lower keys each have a file of their own, so one assignment
// can be rewritten without touching the others.
QString cFileLocations::IPControllerStageBoxUpperKeyFunctionFilePath()
{
    return File(DataDirectory(), {}, "IPControllerStageBoxUpperKeyFunction.dat");
}
QString cFileLocations::IPControllerStageBoxLowerKeyFunctionFilePath()
{
    return File(DataDirectory(), {}, "IPControllerStageBoxLowerKeyFunction.dat");
}
QString cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath()
{
    return File(DataDirectory(), {}, "IPControllerSurfaceUpperKeyFunction.dat");
}
QString cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath()
{
    return File(DataDirectory(), {}, "IPControllerSurfaceLowerKeyFunction.dat");
}
QString cFileLocations::IPControllerDefaultCCShiftFunctionFilePath()
{
    return File(DataDirectory(), {}, "IPControllerDefaultCCShiftFunction.dat");
}
