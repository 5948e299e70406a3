#pragma once
// The one place where the program's folders and files are named. Every
// operation only composes a path: nothing here creates, tests or removes a
// folder or a file; whoever writes into a folder creates it first.
//
// This class sits in the common layer rather than with the editor application
// because the storage images and the event log, which live below the editor,
// are placed through it.
//
// The root of the tree is the user's generic data folder (QStandardPaths)
// followed by "TavroAndVesko". It is read on every call, so a process (or a
// test) that points its home or data folder elsewhere gets paths below the new
// folder.
#include <QString>

// The application type of the running program; selects the host-name and
// firmware-history file names. The editor always runs as eAppTypeEditor.
enum eAppType {
    eAppTypeProcessing = 0,
    eAppTypeSettings = 1,
    eAppTypeUnified = 2,
    eAppTypeExternalScreen = 3,
    eAppTypeEditor = 4,
};

class cFileLocations
{
public:
    cFileLocations() = delete;

    // Bases
    static QString FactoryDataDirectory();
    static QString BootedDirectory();
    static QString DataDirectory();
    static QString PersistentDataDirectory();
    static QString SouthConfigDirectory();
    static QString NetworkInterfacesDirectory();
    static QString TempShowDirectory();

    // Scenes and cue lists
    static QString ScenesDirectory();
    static QString SurfaceScenesDirectory();
    static QString StageBoxScenesDirectory();
    static QString LastLoadedCuelistFilePath();
    static QString SceneUpdateFiltersFilePath();

    // Shows
    static QString FactoryShowDirectory();
    static QString FactoryShowsVersionFile();
    static QString UserShowDirectory();
    static QString InternalShowDirectory();
    static QString USBShowDirectory();
    static QString StageBoxLastRecalledShowFilePath();
    static QString SurfaceLastRecalledShowFilePath();

    // Libraries
    static QString FactoryLibraryFilePath();
    static QString FactoryLibrariesVersionFile();
    static QString UserLibraryFilePath();
    static QString USBLibraryFilePath();

    // Surface settings and user profiles
    static QString CustomMetersDirectory();
    static QString QuickNameDirectory();
    static QString PreferencesDirectory();
    static QString PreferencesFilePath();
    static QString UserProfilesDirectory();

    // Event logs
    static QString EventLogDirectory();
    static QString EventLogFileName();
    static QString EventExportDirectory();
    static QString StageBoxEventExportDirectory();
    static QString EventExportParentDirectory();
    static QString SurfaceEventLogDirectory();
    static QString USBEventLogArchive();

    // Identity, host names and network
    static QString UnitNameFilePath();
    static QString StageBoxHostNameFilePath();
    static QString SurfaceHostNameFilePath(eAppType type);
    static QString NetworkInterfacesFilePath();
    static QString TempNetworkInterfacesFilePath();
    static QString EthernetLinkedFilePath();

    // Firmware, markers and help
    static QString FirmwareHistoryFilePath(eAppType type);
    static QString FirmwareUpdateRequestFilePath();
    static QString SuccessfulShutdownFilePath();
    static QString FirmwareLanguageFilePath();
    static QString HelpDirectory();
    static QString EditorHelpManual();
    static QString HelpEnableEditFileUSBPath();
    static QString TouchScreenBinaryPath();
    static QString DeviceFirmwareDirectory();
    static QString Lumo6FirmwarePath();
    static QString Lumo8FirmwarePath();
    static QString Lumo6FirmwareVersionPath();
    static QString Lumo8FirmwareVersionPath();

    // Storage images
    static QString AudioCoreSRAMFilePath();
    static QString SurfaceSRAMFilePath();

    // USB (the relative ones are below whatever folder stands for the drive)
    static QString USBSaveDirectory();
    static QString USBPlaybackDirectory();
    static QString USBRecordDirectory();
    static QString USBHotplugFilePath();
    static QString USBDriveDirectory();

    // Screens and remote-controller defaults
    static QString ExternalAppTypePath();
    static QString VGAViewportPositionPath();
    static QString PlaybackModeFilePath();
    static QString IPControllerStageBoxUpperKeyFunctionFilePath();
    static QString IPControllerStageBoxLowerKeyFunctionFilePath();
    static QString IPControllerSurfaceUpperKeyFunctionFilePath();
    static QString IPControllerSurfaceLowerKeyFunctionFilePath();
    static QString IPControllerDefaultCCShiftFunctionFilePath();

private:
    static QString RootDirectory();
    static QString VersionFolderName();
    static QString UserDataDirectory();
    static QString SurfacePersistentDataDirectory();
};
