// The application object's own work apart from its state machines: the
// firmware history, the target host name, the scaling derived from the
// screen, and the launcher's window geometry.
#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/Surface/Core/Strips/ChannelListener.h"
#include "KRX/TouchScreen/Core/UserInterfaceDialog.h"
#include "QtGUIComponents/qml/QmlSourcePreparation.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QZNet/QT/UnitFinder.h"
#include "EditorQmlFixture.h"
#include "support/DamagedFiles.h"
#include "support/QZTestFixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class ApplicationTest : public cQZNetTest
{
protected:
    void SetUp() override
    {
        cQZNetTest::SetUp();
        // The touch screen's not-connected screens draw with the program's fonts.
        cEditorQmlResources::Install();
        cNetworkConnection::AllowInstanceOf(true);
        cApplicationLauncher::ClearRestartRequest();
        cApplication::CreateInstance();
    }
    void DestroyObjects() override
    {
        if (cApplication* app = cApplication::Instance())
            app->StopApplication();
        cApplication::DeleteInstance();
        cNetworkConnection::DeleteInstance();
        cScreenScaling::ResetForTests();
    }
    cApplication* App() { return cApplication::Instance(); }
    QString History() { return cFileLocations::FirmwareHistoryFilePath(eAppTypeEditor); }
    void WriteHistory(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(History()).absolutePath());
        QFile file(History());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadHistory()
    {
        QFile file(History());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(ApplicationTest, FirmwareHistoryHoldsTheVersionAndKeepsWhatFollowsANul)
{
    const QByteArray version("V1.30 - Rev. 27648");
    ASSERT_EQ(version.size(), 18);
    struct Case { QByteArray before; QByteArray after; };
    const Case cases[] = {
        {QByteArray(), version},
        {version + '\n', version},
        {QByteArray("V1.29 - Rev. 26000 and a longer tail"), version},
        {version + QByteArray("\0tail", 5), version + QByteArray("\0tail", 5)},
        {version, version},
    };
    for (const Case& c : cases) {
        QFile::remove(History());
        if (!c.before.isNull())
            WriteHistory(c.before);
        App()->CheckFirmwareVersionCompatibility();
        EXPECT_EQ(ReadHistory(), c.after) << c.before.toStdString();
    }
}

TEST_F(ApplicationTest, UnopenableFirmwareHistoryIsTracedAndTheStartGoesOn)
{
    // A folder where the file should be: it cannot be opened as a file.
    QDir().mkpath(History());
    ExpectError("Couldn't open firmware history: ");
    App()->CheckFirmwareVersionCompatibility();
    EXPECT_TRUE(QFileInfo(History()).isDir());
}

TEST_F(ApplicationTest, HostNameIsCutToSixteenBytesAtAWholeCharacter)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"mixing-desk-in-hall-b", "mixing-desk-in-h"},
        {"short", "short"},
        {"", ""},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"abcdefghijklmno\xC3\xA9", "abcdefghijklmno"},
        {"abcdefghijklm\xE2\x82\xAC!", "abcdefghijklm\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        char out[cApplication::kHostNameLength + 1];
        std::memset(out, 'x', sizeof(out));
        cApplication::CopyHostName(out, c.in);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

TEST_F(ApplicationTest, TargetSurfaceIsWrittenAndTheApplicationShutsDownToReachIt)
{
    App()->SetTargetSurfaceHostName("surface-17-of-the-hall");
    QFile file(cFileLocations::SurfaceHostNameFilePath(eAppTypeEditor));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("surface-17-of-th"));
    EXPECT_TRUE(App()->GetQuitOnSafeShutdown());
    Pump();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}

TEST_F(ApplicationTest, UnwritableHostNameFileIsTracedAndTheShutdownStillHappens)
{
    QDir().mkpath(cFileLocations::SurfaceHostNameFilePath(eAppTypeEditor));
    ExpectError("Could not open file ");
    App()->SetTargetSurfaceHostName("desk");
    Pump();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}

// main.qml's preparation belongs to its pass: a pass that ends before the
// initial enquiry's completion (a shut-down, a restart) takes it away with
// the view, and the next pass starts its own.
TEST_F(ApplicationTest, APassEndedBeforeMainQmlsLoadLeavesNoPreparationBehind)
{
    // The types main.qml uses, registered as the program does before its
    // first pass: the engine keeps what it compiled, errors too.
    RegisterMetaTypes();
    App()->PrepareMainQml();
    const cQmlSourcePreparation* preparation = App()->GetMainQmlPreparation();
    ASSERT_NE(preparation, nullptr);
    EXPECT_EQ(preparation->GetUrl(), QUrl(cApplication::kMainQml));
    QDeadlineTimer deadline(20000);
    while (preparation->IsLoading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(preparation->IsReady());
    App()->StopApplication();
    EXPECT_EQ(App()->GetMainQmlPreparation(), nullptr);
    App()->PrepareMainQml();
    EXPECT_NE(App()->GetMainQmlPreparation(), nullptr);
    App()->StopApplication();
    EXPECT_EQ(App()->GetMainQmlPreparation(), nullptr);
}

// Before main.qml loads, the pass's view is empty; a window composed then
// (a first start with the touch screen left large shows it over the view)
// shows the window's own background around it, never a white window.
TEST_F(ApplicationTest, TheViewBeforeMainQmlsLoadDrawsTheWindowsBackground)
{
    App()->CreateQmlView();
    cQQuickWidgetWithOwnContext* view = App()->GetQmlView();
    ASSERT_NE(view, nullptr);
    view->resize(96, 64);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, 5000));
    const QImage picture = view->grabFramebuffer();
    ASSERT_EQ(picture.size(), QSize(96, 64));
    const QRgb background = qRgb(19, 22, 28);
    for (const QPoint& p : {QPoint(0, 0), QPoint(95, 0), QPoint(48, 32), QPoint(0, 63), QPoint(95, 63)})
        EXPECT_EQ(QString::number(picture.pixel(p), 16), QString::number(background, 16)) << p.x() << "," << p.y();
}

TEST_F(ApplicationTest, ScalingFollowsThePrimaryScreenHeight)
{
    struct Case { int screen; int steps; int width; int height; };
    const Case cases[] = {
        {1200, 52, 1064, 798}, {1080, 47, 962, 721}, {768, 33, 675, 506},
        {1050, 46, 942, 706},  {1440, 63, 1290, 967}, {2160, 94, 1925, 1443},
    };
    for (const Case& c : cases) {
        const int steps = EditorMain::ScalingStepsForScreenHeight(c.screen);
        EXPECT_EQ(steps, c.steps) << c.screen;
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(steps / 50.0);
        App()->CreateTouchScreen();
        EXPECT_EQ(App()->GetUserInterfaceDialog()->size(), QSize(c.width, c.height)) << c.screen;
        App()->StopApplication();
    }
    // The test display is 1920 x 1200.
    EXPECT_EQ(cApplication::GetPrimaryScreenAvailableHeight(), QGuiApplication::primaryScreen()->geometry().height());
}

TEST_F(ApplicationTest, ScaledValuesAndASecondFactorIsRefused)
{
    cScreenScaling::ResetForTests();
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(cScreenScaling::Scaled(100), 150);
    EXPECT_EQ(cScreenScaling::Scaled(-10), -15);
    ExpectError("Cannot reset the scaling factor once initially set");
    cScreenScaling::SetScalingFactor(2.0);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetScalingFactor(), 1.5);
}

// A user's own locale, as QApplication takes it from the environment, must
// not reach the console's number texts: a German one writes a comma.
TEST(EditorLocaleTest, TheUsersLocaleKeepsItsCharactersButNotItsNumberFormat)
{
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    const QString made = locales.filePath("de_DE.UTF-8");
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", made}), 0)
        << "the test needs Debian's locales package for the German locale's definition";
    const std::string oldPath = std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "";
    const bool hadPath = std::getenv("LOCPATH") != nullptr;
    // The binary's later tests keep the locale QApplication gave it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    setenv("LOCPATH", locales.path().toLocal8Bit().constData(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);

    char level[16];
    cChannelListener::GainToString(UWORD(0x8000 - 9 * 256), level, sizeof level);
    EXPECT_STREQ(level, " -9,0") << "the locale is taken, as QApplication takes it";

    EditorMain::UseCNumberFormatting();
    cChannelListener::GainToString(UWORD(0x8000 - 9 * 256), level, sizeof level);
    EXPECT_STREQ(level, " -9.0");
    char frequency[16];
    std::snprintf(frequency, sizeof frequency, "%.2fk", 12.5);
    EXPECT_STREQ(frequency, "12.50k");
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "de_DE.UTF-8") << "characters keep the user's encoding";

    if (hadPath)
        setenv("LOCPATH", oldPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
    EXPECT_STREQ(std::setlocale(LC_ALL, before.c_str()), before.c_str());
}

TEST_F(ApplicationTest, NamesAndFixedAnswers)
{
    EXPECT_EQ(EditorMain::ApplicationName(), QString("Vorda Pellanor 1.30"));
    EXPECT_EQ(App()->GetCurrentApplicationStateDescription(), QString("NYI"));
    EXPECT_EQ(App()->GetAppType(), eAppTypeEditor);
    EXPECT_EQ(App()->GetSpareValue(), 0u);
    EXPECT_FLOAT_EQ(App()->property("maxButtonSizeMM").toFloat(), 15.0f);
    // The two factors QML writes are kept apart, and only a change is announced.
    int heightChanges = 0;
    QObject::connect(App(), &cApplication::heightScalingFactorChanged, [&] { ++heightChanges; });
    App()->setProperty("heightScalingFactor", 0.5f);
    App()->setProperty("heightScalingFactor", 0.5f);
    App()->setProperty("widthScalingFactor", 0.75f);
    EXPECT_FLOAT_EQ(App()->GetHeightScalingFactor(), 0.5f);
    EXPECT_FLOAT_EQ(App()->GetWidthScalingFactor(), 0.75f);
    EXPECT_EQ(heightChanges, 1);
}

// Each pass's boot report leaves the boot marker, made empty when missing
// and kept as it is when there.
TEST_F(ApplicationTest, TheBootReportLeavesTheMarkerAndKeepsOneThatIsThere)
{
    const QString marker = cFileLocations::BootedDirectory() + ".booted_successfully";
    QFile::remove(marker);
    cApplicationLauncher::ApplicationStarted();
    ASSERT_TRUE(QFile::exists(marker));
    EXPECT_EQ(QFileInfo(marker).size(), 0);
    {
        QFile file(marker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left by the last start");
    }
    cApplicationLauncher::ApplicationStarted();
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("left by the last start"));
    SyscallSetStartTicks(false);
}

class LauncherGeometryTest : public cTraceTest
{
};

TEST_F(LauncherGeometryTest, WithoutStoredGeometryTheWindowCoversTheScreen)
{
    QSettings().remove(cApplicationLauncher::kMainWindowGeometryKey);
    QByteArray saved;
    {
        cApplicationLauncher launcher;
        QWidget* window = launcher.GetMainWindow();
        EXPECT_TRUE(window->isFullScreen());
        EXPECT_EQ(window->minimumSize(), QSize(800, 600));
        EXPECT_EQ(window->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        EXPECT_TRUE(window->windowTitle().isEmpty());
    }
    saved = QSettings().value(cApplicationLauncher::kMainWindowGeometryKey).toByteArray();
    EXPECT_FALSE(saved.isEmpty());
}

TEST_F(LauncherGeometryTest, StoredGeometryIsRestoredAndNotMadeFullScreen)
{
    {
        QWidget probe;
        probe.setGeometry(100, 120, 900, 700);
        QSettings().setValue(cApplicationLauncher::kMainWindowGeometryKey, probe.saveGeometry());
    }
    cApplicationLauncher launcher;
    QWidget* window = launcher.GetMainWindow();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->size(), QSize(900, 700));
    EXPECT_EQ(window->minimumSize(), QSize(800, 600));
    // Where it was left, not a title bar's room lower.
    EXPECT_EQ(window->geometry(), QRect(100, 120, 900, 700));
}

// A window stored where no screen is now (a screen taken away, or a record
// damaged on disk) comes back on a screen, at the size it was stored with.
TEST_F(LauncherGeometryTest, AWindowStoredOffEveryScreenComesBackOnAScreen)
{
    // The whole window moved away, or only the client's top in the record
    // (bytes 28 to 31, after the frame) damaged.
    const std::pair<QPoint, qint32> cases[] = {{QPoint(20000, 15000), 0},
                                               {QPoint(-9000, 100), 0},
                                               {QPoint(100, -9000), 0},
                                               {QPoint(100, 120), -536870822}};
    for (const auto& [corner, clientTop] : cases) {
        SCOPED_TRACE(corner.x() * 100000 + corner.y());
        {
            QWidget probe;
            probe.setGeometry(QRect(corner, QSize(900, 700)));
            QByteArray record = probe.saveGeometry();
            if (clientTop)
                record = DamagedFiles::WithField(record, {28, 4}, std::uint32_t(clientTop));
            QSettings().setValue(cApplicationLauncher::kMainWindowGeometryKey, record);
        }
        ExpectError("is on no screen: the window is placed on one");
        cApplicationLauncher launcher;
        QWidget* window = launcher.GetMainWindow();
        bool onAScreen = false;
        for (const QScreen* screen : QGuiApplication::screens())
            onAScreen = onAScreen || screen->availableGeometry().intersects(window->frameGeometry());
        EXPECT_TRUE(onAScreen) << window->frameGeometry().x() << "," << window->frameGeometry().y();
        if (!clientTop)
            EXPECT_EQ(window->size(), QSize(900, 700));
        EXPECT_FALSE(window->isFullScreen());
    }
}

// A window left on a larger screen (2560 x 1440, say) and started again on
// a smaller one comes back whole on the screen its top edge is on: no larger
// than the screen's free area, moved in from its right and bottom edges just
// as far as it must be. It had come back at its stored size, most of it past
// the screen's edges, the touch screen and the scene keys out of reach.
TEST_F(LauncherGeometryTest, AWindowStoredLargerThanItsScreenComesBackWithinIt)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(free.width(), 800);
    ASSERT_GE(free.height(), 600);
    struct sStoredWindowCase {
        QRect mStored;
        QRect mExpected;
    };
    const QPoint origin = free.topLeft();
    const sStoredWindowCase cases[] = {
        // Wider and taller than the screen, its corner inside it.
        {QRect(origin + QPoint(450, 180), free.size() + QSize(600, 400)), free},
        // Narrower than the screen but running off its right edge: moved in,
        // its size kept.
        {QRect(origin + QPoint(free.width() - 300, 40), QSize(800, 600)),
         QRect(origin + QPoint(free.width() - 800, 40), QSize(800, 600))},
        // Taller only: as tall as the screen, its left edge where it was.
        {QRect(origin + QPoint(10, 30), QSize(800, free.height() + 200)),
         QRect(origin + QPoint(10, 0), QSize(800, free.height()))},
    };
    for (const sStoredWindowCase& storedCase : cases) {
        SCOPED_TRACE(storedCase.mStored.x() * 100000 + storedCase.mStored.width());
        {
            QWidget probe;
            probe.setGeometry(storedCase.mStored);
            QSettings().setValue(cApplicationLauncher::kMainWindowGeometryKey, probe.saveGeometry());
        }
        cApplicationLauncher launcher;
        QWidget* window = launcher.GetMainWindow();
        EXPECT_FALSE(window->isFullScreen());
        EXPECT_EQ(window->geometry(), storedCase.mExpected);
    }
}

// The unit finders a pass makes are the launcher's children, and the
// process-wide pointers to them go with them; a finder of someone else's is
// left published.
TEST_F(LauncherGeometryTest, ThePointersToTheLaunchersUnitFindersGoWithIt)
{
    cMultiUnitFinder other;
    {
        cApplicationLauncher launcher;
        gSurfaceUnitFinder = new cUnitFinder("KRX Surface Find", &launcher);
        gStageboxUnitFinder = new cUnitFinder("KRX Find", &launcher);
        gMultiUnitFinder = new cMultiUnitFinder(&launcher);
    }
    EXPECT_EQ(gSurfaceUnitFinder, nullptr);
    EXPECT_EQ(gStageboxUnitFinder, nullptr);
    EXPECT_EQ(gMultiUnitFinder, nullptr);
    gMultiUnitFinder = &other;
    { cApplicationLauncher launcher; }
    EXPECT_EQ(gMultiUnitFinder, &other);
    gMultiUnitFinder = nullptr;
}

// A window that opened full screen and that the user then moved and sized
// (through the window system, as a user does) comes back where it was left,
// not full screen again.
TEST_F(LauncherGeometryTest, AFullScreenWindowMovedAndSizedByTheUserComesBackAsLeft)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a window system";
    QSettings().remove(cApplicationLauncher::kMainWindowGeometryKey);
    // Left as it opened, it opens full screen again.
    { cApplicationLauncher launcher; }
    {
        cApplicationLauncher launcher;
        EXPECT_TRUE(launcher.GetMainWindow()->isFullScreen());
    }
    // Made smaller both ways, or only narrower at the screen's full height.
    for (const QRect& left : {QRect(60, 50, 1600, 1000), QRect(60, 0, 1600, 1200)}) {
        SCOPED_TRACE(left.width() * 10000 + left.height());
        QSettings().remove(cApplicationLauncher::kMainWindowGeometryKey);
        {
            cApplicationLauncher launcher;
            QWidget* window = launcher.GetMainWindow();
            ASSERT_TRUE(window->isFullScreen());
            ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1200));
            const QString id = QString::number(window->winId());
            ASSERT_EQ(QProcess::execute("xdotool", {"windowsize", id, QString::number(left.width()),
                                                    QString::number(left.height())}),
                      0);
            ASSERT_EQ(QProcess::execute("xdotool", {"windowmove", id, QString::number(left.x()),
                                                    QString::number(left.y())}),
                      0);
            QDeadlineTimer limit(10000);
            while (window->geometry() != left && !limit.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            ASSERT_EQ(window->geometry(), left);
        }
        cApplicationLauncher launcher;
        QWidget* window = launcher.GetMainWindow();
        EXPECT_FALSE(window->isFullScreen());
        QDeadlineTimer limit(10000);
        while (window->geometry() != left && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(window->geometry(), left);
    }
}

} // namespace
