// The editor's own settings file, written by the editor itself, then read at
// start in hundreds of damaged forms: every reader must start with a value
// inside its range (a row of its table or none, a window on a screen), never
// crash, and leave the keys it does not own as they were stored.
#include "KRX/KRXCommon/OptionCards/PortBAdapter.h"
#include "KRX/KRXCommon/SettingsKeys.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/OfflineSetupItems.h"
#include "KRX/KRXEditor/OfflineSystemManager.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "KRX/KRXEditor/TouchScreenImageCopy.h"
#include "KRX/KRXEditor/USBDriveSelector.h"

#include "EditorSettingsFixture.h"
#include "support/DamagedFiles.h"
#include "support/QZTestFixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

class EditorSettingsStormTest : public cEditorSettingsTest
{
protected:
    void SetUp() override
    {
        cEditorSettingsTest::SetUp();
        // Every damaged file is meant to be read with a logged error or as
        // no value: what is checked is what the readers make of it.
        AllowError("");
    }
    void TearDown() override
    {
        cApplicationLauncher::ClearRestartRequest();
        cEditorSettingsTest::TearDown();
    }

    // Each run reads a settings file of its own name: nothing cached of an
    // earlier file stands in for the damaged one.
    static QString UseSettingsOf(int run)
    {
        QCoreApplication::setApplicationName(EditorMain::ApplicationName() + " storm " + QString::number(run));
        return QSettings().fileName();
    }

    // Every key with its value as the settings read it, but those the
    // editor writes back at its end (in whichever group a damaged file put
    // them).
    static std::string StoredValues()
    {
        QStringList values;
        QSettings settings;
        for (const QString& key : settings.allKeys()) {
            const QString name = key.section('/', -1);
            if (name == cApplicationLauncher::kMainWindowGeometryKey || name == cTouchScreenImageCopy::kStateSetting)
                continue;
            const QVariant value = settings.value(key);
            values << key + "=" +
                          (value.type() == QVariant::StringList ? value.toStringList().join(',') : value.toString());
        }
        return values.join('\n').toStdString();
    }

    static bool FrameIsOnAScreen(const QWidget& window)
    {
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->availableGeometry().intersects(window.frameGeometry()))
                return true;
        return false;
    }

    template <typename tModel> static void ExpectRowOrNone(int row, const tModel* model)
    {
        EXPECT_GE(row, -1);
        EXPECT_LT(row, model->count());
    }

    // The editor starts on the settings as they are now, as each of its
    // readers does at start.
    static void StartEditorReaders()
    {
        cOfflineSystemManager manager;
        ExpectRowOrNone(manager.currentMixRackType(), manager.mixRackTypes());
        ExpectRowOrNone(manager.currentSurfaceType(), manager.surfaceTypes());
        for (int port = 1; port <= cOfflineSystemManager::kIOPorts; ++port)
            ExpectRowOrNone(manager.currentOptionCardIndex(port), manager.ioPortCardTypes());
        for (int port = 0; port < cOfflineSystemManager::kZv32Ports; ++port) {
            manager.currentZv32Connected(port);
            for (int slot = 0; slot < cOfflineSystemManager::kZv32Slots; ++slot)
                ExpectRowOrNone(manager.currentZv32CardIndex(port, slot), manager.zv32CardTypes());
        }
        // What a connection compares with the unit it finds.
        EXPECT_EQ(manager.GetIOPortCardIdents().size(), cOfflineSystemManager::kIOPorts);
        manager.showInitialSetup();
        for (UBYTE slot = 0; slot < cOfflineSystemManager::kIOPorts; ++slot)
            cPortBAdapter::ReadCardId(slot);
        cUSBDriveSelector drive;
        drive.GetCurrentDrive();
        drive.GetCurrentDrivePath();
        cRemoteConnectionManagerInterface connections(nullptr, nullptr);
        EXPECT_GE(connections.GetUnitNames()->count(), 1);
        {
            cTouchScreenImageCopy miniature;
            EXPECT_TRUE(miniature.state() == "small" || miniature.state() == "large");
        }
        cApplicationLauncher launcher;
        const QWidget& window = *launcher.GetMainWindow();
        EXPECT_TRUE(window.isFullScreen() || FrameIsOnAScreen(window)) << window.frameGeometry().x() << ","
                                                                        << window.frameGeometry().y();
        EXPECT_GE(window.width(), cApplicationLauncher::kMinimumWidth);
        EXPECT_GE(window.height(), cApplicationLauncher::kMinimumHeight);
    }

};

} // namespace

TEST_F(EditorSettingsStormTest, SettingsFileAtStart)
{
    // The good file, as the editor writes it: another rack and surface than
    // the first, cards in every port, an expander, a window moved, a drive
    // chosen, the large miniature, the unit connected to last.
    const QString goodPath = UseSettingsOf(0);
    {
        cOfflineSystemManager manager;
        manager.setOfflineSetup(eUnitTypeQuorsenStagebox, eUnitTypeMavrelSurface, QList<UBYTE>{3, 4, 11, 17, 18});
        const auto* cards = manager.zv32CardTypes();
        manager.setZv32Setup(1, true, cards->at(1), cards->at(4), nullptr, cards->at(3));
        manager.setShowInitialSetup(false);
        cUSBDriveSelector().setUSBLocation(QUrl::fromLocalFile(QDir(QDir::tempPath()).filePath("no drive")));
        cTouchScreenImageCopy miniature;
        miniature.setState("large");
        cApplicationLauncher launcher;
        launcher.GetMainWindow()->setGeometry(140, 90, 1000, 720);
    }
    QSettings().setValue(SETTING_LAST_CONNECTED_UNIT, "Stage Left Rack");
    QSettings().sync();
    const QByteArray good = DamagedFiles::Read(goodPath);
    ASSERT_TRUE(good.contains("MixRackOptionCards"));
    ASSERT_TRUE(good.contains("MainWindowGeometry"));

    sDamageOptions options;
    options.mCuts = 40;
    options.mFlips = 40;
    options.mTextLines = 4;
    std::vector<sDamagedFile> all = DamagedFiles::Versions(good, 20270104, options);
    for (sDamagedFile& damaged : DamagedFiles::IniValueVersions(good))
        all.push_back(std::move(damaged));
    all.push_back({"another kind's file", QByteArray("[Library Data Version]\n2\n") + good});
    for (size_t run = 0; run < all.size(); ++run) {
        SCOPED_TRACE(all[run].mWhat);
        const QString path = UseSettingsOf(int(run) + 1);
        ASSERT_TRUE(DamagedFiles::Write(path, all[run].mBytes));
        const std::string before = StoredValues();
        StartEditorReaders();
        cApplicationLauncher::ClearRestartRequest();
        // What the editor writes at its end takes nothing else stored away.
        EXPECT_EQ(StoredValues(), before);
    }

    // The window's record itself damaged, stored as the editor stores it:
    // cut, flipped, its frame's and client's corners and its screen number
    // at the edges of their range.
    const QByteArray record = QSettings(goodPath, QSettings::NativeFormat)
                                  .value(cApplicationLauncher::kMainWindowGeometryKey)
                                  .toByteArray();
    ASSERT_GT(record.size(), 44);
    sDamageOptions recordOptions;
    recordOptions.mFlips = 48;
    for (int at = 8; at <= 40; at += 4)
        recordOptions.mFields.push_back({at, 4});
    const std::vector<sDamagedFile> records = DamagedFiles::Versions(record, 20270104, recordOptions);
    for (size_t run = 0; run < records.size(); ++run) {
        SCOPED_TRACE("window record: " + records[run].mWhat);
        ASSERT_TRUE(DamagedFiles::Write(UseSettingsOf(int(all.size() + run) + 1), good));
        QSettings().setValue(cApplicationLauncher::kMainWindowGeometryKey, records[run].mBytes);
        StartEditorReaders();
    }

    // A folder where the file should be: the editor starts on its defaults.
    SCOPED_TRACE("a folder in place of the settings file");
    ASSERT_TRUE(DamagedFiles::FolderInstead(UseSettingsOf(int(all.size() + records.size()) + 1)));
    StartEditorReaders();
    EXPECT_EQ(DamagedFiles::Read(goodPath), good);
}
