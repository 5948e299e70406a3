/*
 * Tests the USB hot-plug file manager, which takes a drive as present when its marker path exists.
 * A test makes the manager and a network probe, changes folders or locations, sends one poll event
 * by hand and then compares three views of the same state: the getter, the recorded Qt signals and
 * the messages on 0x1000. Signals and messages pile up through a test, so each expectation lists
 * the whole history so far. The last test leaves presence aside and checks which paths count as
 * lying on the chosen drive.
 */
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"

#include "QZNet/Core/ParameterLinkingCommand.h"
#include "support/ProbeNetObject.h"
#include "support/QZTestFixture.h"
#include "KRX/KRXCommon/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimerEvent>
#include <QUrl>

#include <memory>
#include <vector>

class UsbHotplugTest : public cQZNetTest
{
protected:
    // The assignment names both objects by their text names, so both are made before LinkAll runs.
    // A test that needs a stored setting writes it before calling this, so that it is there when
    // the manager is constructed.
    void Make()
    {
        mManager = std::make_unique<cUSBHotPlugFileManager>();
        // The connection has no receiver object that could end it, so the captured this must
        // outlive the manager. DestroyObjects resets the manager while mSignals still exists.
        QObject::connect(mManager.get(), &cUSBHotPlugFileManager::USBHotplugChanged,
                         [this](bool present) { mSignals.push_back(present); });
        mProbe = std::make_unique<cProbeNetObject>("USB Probe", 1);
        CreateAssignmentsUtility("USB Hotplug File Manager", 0x1000, "USB Probe", 0x1000, false, 0, 0);
        LinkAll();
    }
    void DestroyObjects() override
    {
        mManager.reset();
        mProbe.reset();
    }
    // One poll, as the one-second timer would make it.
    void Poll()
    {
        // A fatal assertion leaves only this helper, not the test that called it, so the test goes
        // on with its own checks.
        ASSERT_TRUE(mManager->IsPolling());
        QTimerEvent event(mManager->GetPollTimerId());
        // sendEvent calls the handler directly, so the manager has polled by the time it returns.
        // Pump then lets the network message reach the probe before Messages is read.
        QCoreApplication::sendEvent(mManager.get(), &event);
        Pump();
    }
    std::vector<std::vector<UBYTE>> Messages()
    {
        return mProbe->DataReceivedWithMethod(0x1000);
    }

    std::unique_ptr<cUSBHotPlugFileManager> mManager;
    std::unique_ptr<cProbeNetObject> mProbe;
    std::vector<bool> mSignals;
};

TEST_F(UsbHotplugTest, MarkerFileFromTheFileLocations)
{
    Make();
    EXPECT_EQ(mManager->GetMarkerFilePath(), cFileLocations::USBHotplugFilePath());
    EXPECT_TRUE(mManager->GetUSBDriveDirectory().endsWith('/'));
    EXPECT_FALSE(mManager->IsUSBPresent());

    Poll();
    // Absent before and absent at the first poll is no change, so nothing is signalled.
    EXPECT_TRUE(mSignals.empty());
    // Opening a file for writing creates the file but not its folder, so the folder has to exist
    // first.
    QDir().mkpath(QFileInfo(cFileLocations::USBHotplugFilePath()).path());
    QFile marker(cFileLocations::USBHotplugFilePath());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    Poll();
    // The second poll finds the same state and must add neither a signal nor a message.
    Poll();
    EXPECT_TRUE(mManager->IsUSBPresent());
    EXPECT_EQ(mSignals, std::vector<bool>{true});
    // The payload is one byte, 1 for present and 0 for absent.
    EXPECT_EQ(Messages(), (std::vector<std::vector<UBYTE>>{{1}}));

    ASSERT_TRUE(QFile::remove(cFileLocations::USBHotplugFilePath()));
    Poll();
    EXPECT_EQ(mSignals, (std::vector<bool>{true, false}));
    EXPECT_EQ(Messages(), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
}

TEST_F(UsbHotplugTest, SettingPointsMarkerAndDriveAtOneFolder)
{
    const QString folder = TempPath() + "/stick";
    QDir().mkpath(folder);
    QSettings().setValue(SETTING_USB_DRIVE, QUrl::fromLocalFile(folder));
    Make();
    // The marker path is the chosen folder itself, without a slash, while the drive directory gets
    // one added. The folder's own existence therefore makes the drive present.
    EXPECT_EQ(mManager->GetMarkerFilePath(), folder);
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), folder + "/");
    Poll();
    EXPECT_TRUE(mManager->IsUSBPresent());
    EXPECT_EQ(mSignals, std::vector<bool>{true});
}

TEST_F(UsbHotplugTest, DisconnectReportsAbsentOnceAndStopsPolling)
{
    const QString folder = TempPath() + "/stick2";
    QDir().mkpath(folder);
    Make();
    mManager->SetUSBFileLocations(folder, folder);
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), folder + "/");
    Poll();
    ASSERT_TRUE(mManager->IsUSBPresent());
    mManager->DisconnectUSB();
    // No poll is made here: the disconnect itself must send the absent report.
    Pump();
    EXPECT_FALSE(mManager->IsPolling());
    EXPECT_TRUE(mManager->GetUSBDriveDirectory().isNull());
    EXPECT_EQ(mSignals, (std::vector<bool>{true, false}));
    EXPECT_EQ(Messages(), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
    // A new location starts polling again.
    mManager->SetUSBFileLocations(folder, folder + "/");
    EXPECT_TRUE(mManager->IsPolling());
    // This time the folder was given with its slash, and no second one is added.
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), folder + "/");
}

TEST_F(UsbHotplugTest, NewSubscriberGetsThePresentState)
{
    Make();
    cProbeNetObject late("USB Late Probe", 1);
    // The last argument is 1 here and 0 in Make. With 1, linking alone brings the new probe the
    // current state, a single 0 byte.
    CreateAssignmentsUtility("USB Hotplug File Manager", 0x1000, "USB Late Probe", 0x1000, false, 0, 1);
    LinkAll();
    ASSERT_EQ(late.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(cProbeNetObject::Bytes(late.ReceivedWithMethod(0x1000)[0]), std::vector<UBYTE>{0});
}

// The user chooses another drive while one is present: everyone holding the
// first drive's lists or paths hears at once that it is gone, and the new
// one's state at the next poll. A choice made with no drive present changes
// nothing until then.
TEST_F(UsbHotplugTest, ChoosingAnotherDriveReportsTheFirstGoneAtOnce)
{
    const QString first = TempPath() + "/first drive";
    const QString second = TempPath() + "/second drive";
    const QString missing = TempPath() + "/missing drive";
    QDir().mkpath(first);
    QDir().mkpath(second);
    Make();
    mManager->SetUSBFileLocations(first, first);
    Poll();
    ASSERT_EQ(mSignals, std::vector<bool>{true});

    mManager->SetUSBFileLocations(second, second);
    Pump();
    EXPECT_FALSE(mManager->IsUSBPresent());
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), second + "/");
    EXPECT_EQ(mSignals, (std::vector<bool>{true, false}));
    EXPECT_EQ(Messages(), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
    Poll();
    EXPECT_TRUE(mManager->IsUSBPresent());
    EXPECT_EQ(mSignals, (std::vector<bool>{true, false, true}));

    // The change itself reports the second drive as gone. The poll that follows finds no folder
    // and must not report absence again.
    mManager->SetUSBFileLocations(missing, missing);
    Pump();
    Poll();
    EXPECT_EQ(mSignals, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Messages(), (std::vector<std::vector<UBYTE>>{{1}, {0}, {1}, {0}}));

    mManager->SetUSBFileLocations(first, first);
    Pump();
    EXPECT_EQ(mSignals.size(), 4u) << "nothing was present, nothing has changed yet";
    Poll();
    EXPECT_EQ(mSignals, (std::vector<bool>{true, false, true, false, true}));
}

// Where a path on the drive leads, through the links in it: a stick made
// with links leading elsewhere must not have the unit's files read or
// written as the drive's.
TEST_F(UsbHotplugTest, APathIsOnTheDriveOnlyWhereItsLinksLeadToTheDrive)
{
    const QString drive = TempPath() + "/drive #1";
    const QString outside = TempPath() + "/outside";
    QDir().mkpath(drive + "/inner");
    QDir().mkpath(outside);
    // The first argument is the target and the second is the link that gets made.
    ASSERT_TRUE(QFile::link(outside, drive + "/out"));
    ASSERT_TRUE(QFile::link(drive + "/inner", drive + "/in"));
    ASSERT_TRUE(QFile::link(TempPath() + "/nowhere", drive + "/dangling"));
    ASSERT_TRUE(QFile::link(drive, TempPath() + "/linked drive"));
    Make();

    // Each row sets the chosen drive, then asks about one path. Parts that do not exist yet are
    // accepted, but a dangling link is refused, since it points outside. "drive #10" begins with
    // the text "drive #1", so comparing bare prefixes would wrongly accept it. The rows with
    // "linked drive" choose the drive through a link, so the chosen folder has to be resolved as
    // well as the path.
    struct sCase {
        QString chosen;
        QString path;
        bool onDrive;
    } const cases[] = {
        {drive, drive + "/Shows/", true},
        {drive, drive + "/not/made/yet.dat", true},
        {drive + "/not made", drive + "/not made/Shows/", true},
        {drive, drive + "/in/Shows/x.dat", true},
        {drive, drive + "/out", false},
        {drive, drive + "/out/Shows/x.dat", false},
        {drive, drive + "/dangling", false},
        {drive, drive + "/dangling/x.dat", false},
        {drive, drive + "/../outside/x.dat", false},
        {drive, TempPath() + "/drive #10/x.dat", false},
        {TempPath() + "/linked drive", TempPath() + "/linked drive/Shows/", true},
        {TempPath() + "/linked drive", TempPath() + "/linked drive/out/x.dat", false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        mManager->SetUSBFileLocations(c.chosen, c.chosen);
        EXPECT_EQ(mManager->IsOnDrive(c.path), c.onDrive);
    }
    mManager->DisconnectUSB();
    // The first row accepted this same path; with no drive chosen, no folder is left for it to be
    // on.
    EXPECT_FALSE(mManager->IsOnDrive(drive + "/Shows/"));
}
