/*
 * Checks every path that cFileLocations is asked for here against the text it should return, with
 * a temporary folder standing in for the user's data folder. The fixed folders are compared in
 * full first; the long table then builds its expected values from the data and persistent folders,
 * so a wrong base folder shows up in the first test. Later tests cover file names that depend on
 * the application type, the factory data beside the executable, and the rule that asking for a
 * path leaves the disk untouched.
 */
#include "KRX/KRXCommon/FileLocations.h"

#include "support/QZTestFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {
class cFileLocationsTest : public cTraceTest
{
protected:
    // The harness points the user's data folder at <temp>/data.
    QString Root() const { return TempPath() + "/data/TavroAndVesko/"; }
};
} // namespace

// User shows and the user library sit under the plain KRX folder, while data and persistent data
// sit under KRXV1.30. Changing the version part of the path must therefore leave the show and
// library paths as they are.
TEST_F(cFileLocationsTest, BaseFoldersLieBelowTheUsersDataFolder)
{
    EXPECT_EQ(cFileLocations::BootedDirectory(), Root());
    EXPECT_EQ(cFileLocations::DataDirectory(), Root() + "TavroVesko/KRXV1.30/KRXData/Pellanor/");
    EXPECT_EQ(cFileLocations::PersistentDataDirectory(), Root() + "TavroVesko/KRXV1.30/KRXPersistentData/Pellanor/");
    EXPECT_EQ(cFileLocations::UserShowDirectory(), Root() + "TavroVesko/KRX/KRXData/Pellanor/Shows/User/");
    EXPECT_EQ(cFileLocations::UserLibraryFilePath(), Root() + "TavroVesko/KRX/KRXData/Pellanor/Libraries/User/Library.dat");
    // Written out from the root because this folder lies under KRXPersistentData/Surface, beside
    // the Pellanor folder that PersistentDataDirectory returns, not inside it.
    EXPECT_EQ(cFileLocations::SurfaceEventLogDirectory(),
              Root() + "TavroVesko/KRXV1.30/KRXPersistentData/Surface/EventLogs/");
    // Both are other names for the data folder, so they are compared with it and not with a
    // literal.
    EXPECT_EQ(cFileLocations::SouthConfigDirectory(), cFileLocations::DataDirectory());
    EXPECT_EQ(cFileLocations::NetworkInterfacesDirectory(), cFileLocations::DataDirectory());
}

TEST_F(cFileLocationsTest, FilesAndFoldersOfTheTree)
{
    const QString data = cFileLocations::DataDirectory();
    const QString persistent = cFileLocations::PersistentDataDirectory();
    // Most folders end in a slash so that a file name can be appended directly;
    // EventExportParentDirectory and TouchScreenBinaryPath do not. The USB entries are relative,
    // so a caller has to put the drive's own path in front. USBEventLogArchive comes back with its
    // %1 placeholder still unfilled.
    const struct {
        QString actual;
        QString expected;
    } cases[] = {
        {cFileLocations::AudioCoreSRAMFilePath(), data + "SRAM/Audio Core SRAM"},
        {cFileLocations::SurfaceSRAMFilePath(), data + "SRAM/Surface SRAM"},
        {cFileLocations::EventLogDirectory(), persistent + "EventLogs/"},
        {cFileLocations::EventLogFileName(), "PellanorEventLog.log"},
        {cFileLocations::EventExportDirectory(), data + "ExportedEventLogs/Pellanor/"},
        {cFileLocations::StageBoxEventExportDirectory(), data + "ExportedEventLogs/StageBox/"},
        {cFileLocations::EventExportParentDirectory(), data + "ExportedEventLogs"},
        {cFileLocations::StageBoxScenesDirectory(), data + "Scenes/StageBox/"},
        {cFileLocations::SurfaceScenesDirectory(), data + "Scenes/Surface/"},
        {cFileLocations::LastLoadedCuelistFilePath(), data + "Scenes/LastLoadedCuelist.dat"},
        {cFileLocations::SceneUpdateFiltersFilePath(), data + "Scenes/SceneUpdateFilters.dat"},
        {cFileLocations::TempShowDirectory(), data + "Tmp/"},
        {cFileLocations::InternalShowDirectory(), data + "Shows/Internal/"},
        {cFileLocations::UnitNameFilePath(), persistent + "PellanorUnitName.dat"},
        {cFileLocations::StageBoxHostNameFilePath(), persistent + "PellanorStageBoxHostName.dat"},
        {cFileLocations::UserProfilesDirectory(), persistent + "UserProfiles/"},
        {cFileLocations::EthernetLinkedFilePath(), persistent + "eth_up"},
        {cFileLocations::PreferencesFilePath(), data + "Preferences/Preferences.dat"},
        {cFileLocations::CustomMetersDirectory(), data + "CustomMetering/"},
        {cFileLocations::QuickNameDirectory(), data + "QuickName/"},
        {cFileLocations::USBHotplugFilePath(), data + "usbpresent"},
        {cFileLocations::USBDriveDirectory(), data + "USB/"},
        {cFileLocations::NetworkInterfacesFilePath(), data + "interfaces"},
        {cFileLocations::TempNetworkInterfacesFilePath(), data + "tmpinterfaces"},
        {cFileLocations::FirmwareUpdateRequestFilePath(), data + "update_requested"},
        {cFileLocations::SuccessfulShutdownFilePath(), data + "shutdown_successful"},
        {cFileLocations::VGAViewportPositionPath(), data + "VGAPosition"},
        {cFileLocations::StageBoxLastRecalledShowFilePath(), data + "StageBoxLastShowRecalled.dat"},
        {cFileLocations::IPControllerDefaultCCShiftFunctionFilePath(), data + "IPControllerDefaultCCShiftFunction.dat"},
        {cFileLocations::USBSaveDirectory(), "TavroVesko-Vorda/"},
        {cFileLocations::USBShowDirectory(), "TavroVesko-Vorda/Shows/"},
        {cFileLocations::USBLibraryFilePath(), "TavroVesko-Vorda/Libraries/Library.dat"},
        {cFileLocations::USBEventLogArchive(), "TavroVesko-Vorda/EventLogs/All Logs %1.tar.gz"},
        {cFileLocations::HelpEnableEditFileUSBPath(), "TavroVesko-Vorda/EnableHelpEdit.dat"},
        {cFileLocations::TouchScreenBinaryPath(), TempPath() + "/home/bin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(cFileLocationsTest, AppTypeSelectsFileNamesAndUnknownTypeIsLogged)
{
    // The value 5 lies outside the application types used here. Both functions must log it and
    // still return a usable path, so the two messages are announced before any call is made.
    ExpectError("SurfaceHostNameFilePath called with unknown eTouchScreenAppType: 5");
    ExpectError("FirmwareHistoryFilePath called with unknown eTouchScreenAppType: 5");
    const QString persistent = cFileLocations::PersistentDataDirectory();
    EXPECT_EQ(cFileLocations::SurfaceHostNameFilePath(eAppTypeEditor), persistent + "PellanorSurfaceHostName.dat");
    EXPECT_EQ(cFileLocations::FirmwareHistoryFilePath(eAppTypeEditor), persistent + "PellanorFirmwareHistory.dat");
    EXPECT_EQ(cFileLocations::SurfaceHostNameFilePath(eAppTypeProcessing),
              persistent + "ProcessingSurfaceHostName.dat");
    // For an unknown type the application prefix is dropped: the editor gets
    // PellanorSurfaceHostName.dat, type 5 gets SurfaceHostName.dat in the same folder.
    EXPECT_EQ(cFileLocations::SurfaceHostNameFilePath(static_cast<eAppType>(5)), persistent + "SurfaceHostName.dat");
    EXPECT_EQ(cFileLocations::FirmwareHistoryFilePath(static_cast<eAppType>(5)), persistent + "FirmwareHistory.dat");
}

TEST_F(cFileLocationsTest, FactoryDataIsAResourcesFolderNearTheExecutable)
{
    // Where the executable lies differs between machines, so only the ending and the absolute form
    // are checked here; the paths below are then compared relative to this folder.
    const QString factory = cFileLocations::FactoryDataDirectory();
    EXPECT_TRUE(factory.endsWith("/Resources/")) << factory.toStdString();
    EXPECT_TRUE(QDir::isAbsolutePath(factory));
    EXPECT_EQ(cFileLocations::FactoryShowDirectory(), factory + "Factory Shows/");
    EXPECT_EQ(cFileLocations::FactoryLibraryFilePath(), factory + "Factory Libraries/Library.dat");
    EXPECT_EQ(cFileLocations::Lumo8FirmwarePath(), factory + "Device Firmware/Lumo8Firmware.bin");
    EXPECT_EQ(cFileLocations::EditorHelpManual(), factory + "Help/VordaPellanorHelp.pdf");
}

TEST_F(cFileLocationsTest, ComposingPathsCreatesNothing)
{
    // The returned strings are ignored on purpose, since only a side effect on the disk matters.
    // All four paths lie below Root(), so one check on that folder covers them all.
    cFileLocations::DataDirectory();
    cFileLocations::AudioCoreSRAMFilePath();
    cFileLocations::EventLogDirectory();
    cFileLocations::UserShowDirectory();
    EXPECT_FALSE(QFileInfo::exists(Root()));
}
