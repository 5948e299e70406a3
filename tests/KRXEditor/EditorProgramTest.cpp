// The editor program end to end: started as a user starts it, on an X display
// of its own (Xvfb 1920 x 1200, 96 dpi) with its own home, configuration,
// data and temporary folders, and checked from outside: the window by X, the
// event-log file, the settings, the exit codes. Every wait is bounded.
#include <gtest/gtest.h>

#include "KRX/KRXCommon/FileLocations.h"
#include "KRX/KRXCommon/Surface/LibraryData.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KTS-Standards/ValueEncodings.h"
#include "support/LeakCheckerCrash.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUrl>

#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <signal.h>

namespace {

constexpr int kStartLimitMs = 60000;
// How long a driver may take to end once its work is done: under the
// sanitizers the leak check at its exit reads the whole heap, which took more
// than 30 s with three runs side by side on two cores.
constexpr int kDriverExitLimitMs = 90000;
const char* const kWindowName = "Vorda Pellanor 1.30";

bool WaitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// One user's machine: a display, a home and the program's folders.
class cEditorSandbox
{
public:
    cEditorSandbox()
    {
        for (const char* sub : {"home", "config", "data", "cache", "tmp"})
            QDir(mRoot.path()).mkpath(sub);
        // A user who has made the first-run choice: the program starts
        // straight into its window.
        QDir().mkpath(Path("config") + "/Tavro & Vesko");
        QSettings(SettingsFile(), QSettings::IniFormat).setValue("Setup/ShowInitialSetup", false);
        mXvfb.setProgram("Xvfb");
        mXvfb.setArguments({"-displayfd", "1", "-screen", "0", "1920x1200x24", "-dpi", "96", "-nolisten", "tcp",
                            "-noreset", "+extension", "GLX"});
        mXvfb.setProcessChannelMode(QProcess::SeparateChannels);
        mXvfb.start();
        QByteArray number;
        WaitFor(
            [&] {
                mXvfb.waitForReadyRead(50);
                number += mXvfb.readAllStandardOutput();
                return number.contains('\n');
            },
            20000);
        mDisplay = ":" + QString::fromLatin1(number.trimmed());
    }
    ~cEditorSandbox()
    {
        for (auto& process : mPrograms) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        mXvfb.terminate();
        if (!mXvfb.waitForFinished(5000))
            mXvfb.kill();
    }

    bool HasDisplay() const { return mDisplay.size() > 1; }
    QString Path(const QString& sub) const { return mRoot.path() + "/" + sub; }
    QString DataRoot() const { return Path("data") + "/TavroAndVesko"; }
    QString PellanorFolder() const { return DataRoot() + "/TavroVesko/KRXV1.30/KRXPersistentData/Pellanor"; }
    QString EventLog() const { return PellanorFolder() + "/EventLogs/PellanorEventLog.log"; }
    QString SettingsFile() const { return Path("config") + "/Tavro & Vesko/Vorda Pellanor 1.30.conf"; }
    void SetDataFolder(const QString& path) { mDataFolder = path; }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Path("home"));
        env.insert("XDG_CONFIG_HOME", Path("config"));
        env.insert("XDG_DATA_HOME", mDataFolder.isEmpty() ? Path("data") : mDataFolder);
        env.insert("XDG_CACHE_HOME", Path("cache"));
        env.insert("XDG_RUNTIME_DIR", Path("tmp"));
        env.insert("TMPDIR", Path("tmp"));
        env.insert("DISPLAY", mDisplay);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
        env.insert("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
        env.insert("QT_SCALE_FACTOR", "1");
        return env;
    }

    QProcess* Start(const QString& program, const QStringList& extraEnvironment = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = Environment();
        for (const QString& pair : extraEnvironment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setWorkingDirectory(Path("home"));
        process->start(program, QStringList());
        process->waitForStarted(10000);
        mPrograms.push_back(std::move(process));
        return mPrograms.back().get();
    }

    // Runs an X tool on this display; its output, or empty after 10 s.
    // `succeeded`, when given, tells whether the tool ended with 0.
    QString X(const QString& tool, const QStringList& arguments, bool* succeeded = nullptr) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", mDisplay);
        process.setProcessEnvironment(env);
        process.start(tool, arguments);
        const bool finished = process.waitForFinished(10000);
        if (succeeded)
            *succeeded = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!finished) {
            process.kill();
            return QString();
        }
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // The program's mapped top-level windows of that name, by their ids.
    QStringList WindowsNamed(const char* name) const
    {
        // xwininfo reads the tree window by window, and ends with an error
        // having printed none of the windows when one of them goes meanwhile
        // (the program makes and drops small windows as it starts): such a
        // look is taken again, not as a display without the program's windows.
        QString tree;
        bool read = false;
        for (int look = 0; look < 20 && !read; ++look)
            tree = X("xwininfo", {"-root", "-tree"}, &read);
        QStringList ids;
        const QRegularExpression line(QString("(0x[0-9a-f]+) \"%1\": \\(\"VordaEditor\"").arg(name));
        for (auto it = line.globalMatch(tree); it.hasNext();) {
            const QString id = it.next().captured(1);
            if (X("xwininfo", {"-id", id}).contains("Map State: IsViewable"))
                ids << id;
        }
        return ids;
    }
    // The first of them once there is one, taken from the look that found it;
    // empty after limitMs. A second look may find none: the window can go
    // between two looks (its program ended) or a look can fail (an X tool
    // that could not reach the display, or did not answer in time).
    QString WaitForWindowNamed(const char* name, int limitMs) const
    {
        QStringList ids;
        WaitFor([&] { return !(ids = WindowsNamed(name)).isEmpty(); }, limitMs);
        return ids.isEmpty() ? QString() : ids.first();
    }
    QStringList WindowsOf(qint64 pid) const
    {
        return X("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}).split('\n', Qt::SkipEmptyParts);
    }

    QString ReadLog() const
    {
        QFile file(EventLog());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir mRoot;
    QProcess mXvfb;
    QString mDisplay;
    QString mDataFolder;
    std::vector<std::unique_ptr<QProcess>> mPrograms;
};

// Reads what a process has written so far without blocking for long.
QString OutputSoFar(QProcess* process, QString& kept)
{
    process->waitForReadyRead(20);
    kept += QString::fromLocal8Bit(process->readAll());
    return kept;
}

// Ends a running program as the desktop does at log-out; never a pid of 0,
// which would signal the test's whole process group.
void Terminate(QProcess* process)
{
    if (process->state() == QProcess::Running && process->processId() > 0)
        ::kill(pid_t(process->processId()), SIGTERM);
}

bool Finished(QProcess* process, int limitMs)
{
    return process->state() == QProcess::NotRunning || process->waitForFinished(limitMs);
}

// A finished driver's exit code, the rest of its output read first: 0 also
// when its whole run passed and only the leak checker's own tracer crashed
// at its exit (a report of a leak or a bad access still fails).
int DriverExitCode(QProcess* process, QString& kept)
{
    kept += QString::fromLocal8Bit(process->readAll());
    if (IsLeakCheckerOwnCrash(process->exitCode(), kept)) {
        std::cerr << "note: the driver's run passed; the leak checker's own tracer crashed at its exit\n";
        return 0;
    }
    return process->exitCode();
}

// A finished editor ended with 0, or its whole run passed and only the leak
// checker's own tracer crashed at its exit, as DriverExitCode lets pass. What
// it printed since the test last read is looked at, not taken: the test may
// still read it.
::testing::AssertionResult EndedCleanly(QProcess* process)
{
    const int code = process->exitCode();
    if (code == 0)
        return ::testing::AssertionSuccess();
    const QString rest = QString::fromLocal8Bit(process->peek(process->bytesAvailable()));
    if (IsLeakCheckerOwnCrash(code, rest)) {
        std::cerr << "note: the editor's run passed; the leak checker's own tracer crashed at its exit\n";
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "exit code " << code << "; its last output:\n"
                                         << rest.right(6000).toStdString();
}

// Below, with the tests that read screen dumps.
QImage ReadXwd(const QString& path);
QImage CaptureScreen(const cEditorSandbox& sandbox, const QString& prefix, const QString& name);
int ScreenColours(const QImage& screen, const QRect& area);

class EditorProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSandbox = std::make_unique<cEditorSandbox>();
        if (!mSandbox->HasDisplay())
            GTEST_SKIP() << "Xvfb could not be started";
    }
    // The main window is mapped at full screen, and the pass has run to the
    // connected state of the surface.
    void ExpectRunningWindow(int passes = 1)
    {
        const QString window = mSandbox->WaitForWindowNamed(kWindowName, kStartLimitMs);
        ASSERT_FALSE(window.isEmpty()) << "no window named Vorda Pellanor 1.30: "
                                       << mSandbox->X("xwininfo", {"-root", "-tree"}).toStdString();
        // The window is mapped at once and made full screen as the first pass
        // builds; on a loaded machine the resize reaches the server later.
        QString info;
        WaitFor(
            [&] {
                info = mSandbox->X("xwininfo", {"-id", window});
                return info.contains("Map State: IsViewable") && info.contains("Width: 1920") &&
                       info.contains("Height: 1200");
            },
            kStartLimitMs);
        EXPECT_TRUE(info.contains("Map State: IsViewable")) << info.toStdString();
        EXPECT_TRUE(info.contains("Width: 1920")) << info.toStdString();
        EXPECT_TRUE(info.contains("Height: 1200")) << info.toStdString();
        ASSERT_TRUE(WaitFor(
            [&] { return mSandbox->ReadLog().count("SurfaceActionStateChange SurfaceIdentification 3") >= passes; },
            kStartLimitMs))
            << mSandbox->ReadLog().toStdString();
    }
    // The next start shows the large touch screen beside the picture.
    void UseLargeTouchScreen()
    {
        QDir().mkpath(mSandbox->Path("config") + "/Tavro & Vesko");
        QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
        settings.setValue("TouchScreenState", "large");
    }
    // A press and release of the mouse, as a finger on the screen.
    void PressAt(const QString& x, const QString& y)
    {
        mSandbox->X("xdotool", {"mousemove", x, y, "sleep", "0.2", "mousedown", "1", "sleep", "0.3", "mouseup", "1"});
    }
    // The root window, kept beside the tests for a look as <prefix><name>.png.
    QImage CaptureRoot(const QString& prefix, const QString& name) { return CaptureScreen(*mSandbox, prefix, name); }
    std::unique_ptr<cEditorSandbox> mSandbox;
};

TEST_F(EditorProgramTest, OneInstanceRunsWithItsWindowAndEndsCleanlyOnSigterm)
{
    // With the first-frame trace on, as the start's benchmark runs it: the
    // whole window is reported once.
    QProcess* editor = mSandbox->Start(VORDA_EDITOR_PROGRAM, {"VORDA_TRACE_FIRST_FRAME=1"});
    ExpectRunningWindow();
    QByteArray early;
    EXPECT_TRUE(WaitFor(
        [&] {
            editor->waitForReadyRead(50);
            return (early += editor->readAll()).contains("First full frame: ");
        },
        60000))
        << early.constData();

    // A second start shows only its message and leaves the first alone.
    QProcess* second = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    QStringList boxes;
    ASSERT_TRUE(WaitFor([&] { return !(boxes = mSandbox->WindowsOf(second->processId())).isEmpty(); }, 30000));
    // The box's window can exist before it takes keys (a loaded machine, the
    // sanitizers): Return is pressed again until the box has gone.
    ASSERT_TRUE(WaitFor(
        [&] {
            mSandbox->X("xdotool", {"windowfocus", "--sync", boxes.first(), "key", "Return"});
            return Finished(second, 2000);
        },
        20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(EndedCleanly(second));
    const QString secondOutput = QString::fromLocal8Bit(second->readAll());
    EXPECT_TRUE(secondOutput.contains("An instance of Vorda Pellanor is already running.")) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("Booted"));
    EXPECT_EQ(editor->state(), QProcess::Running);

    Terminate(editor);
    ASSERT_TRUE(Finished(editor, 30000));
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(EndedCleanly(editor));
    const QString output = QString::fromLocal8Bit(early + editor->readAll());
    EXPECT_EQ(output.count(QRegularExpression("Booted in: \\d+ms")), 2) << output.toStdString();
    EXPECT_EQ(output.count(QRegularExpression("^First full frame: \\d+ ms since start, \\d+ ms CPU$",
                                              QRegularExpression::MultilineOption)),
              1);
    EXPECT_EQ(output.count(QRegularExpression("^Booted$", QRegularExpression::MultilineOption)), 2);
    // Every type a queued signal carries is known to Qt.
    EXPECT_FALSE(output.contains("Cannot queue arguments")) << output.toStdString();

    const QString log = mSandbox->ReadLog();
    EXPECT_EQ(log.count("Application Started - V1.30 - Rev. 27648"), 1);
    EXPECT_EQ(log.count(":: System Started ::"), 1);
    // Other programs on the machine may hold the rack's MIDI port. The
    // interface's own font files are not shipped by design: free stand-ins
    // draw their families, each noted once per process and never as an
    // error. Nothing else may go wrong.
    QStringList errors = log.split('\n').filter("ERROR");
    errors = errors.filter(QRegularExpression("^(?!.*cannot listen on port)"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QStringList fontNotices = log.split('\n').filter("is not shipped: drawn in the free stand-in");
    EXPECT_EQ(fontNotices.size(), 18) << fontNotices.join('\n').toStdString();
    EXPECT_EQ(fontNotices.filter("\"Arial\" is not shipped: drawn in the free stand-in \"Liberation Sans\"").size(), 1);
    EXPECT_TRUE(QFile::exists(mSandbox->DataRoot() + "/.booted_successfully"));
    QFile history(mSandbox->PellanorFolder() + "/PellanorFirmwareHistory.dat");
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("V1.30 - Rev. 27648"));
    QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
    EXPECT_FALSE(settings.value("MainWindowGeometry").toByteArray().isEmpty());
}

// A first start shows the first-run dialog before any system is built: a
// termination signal while it is open still ends the program cleanly, at once.
TEST_F(EditorProgramTest, SigtermWhileTheFirstRunDialogIsOpenEndsTheProgramCleanly)
{
    QSettings(mSandbox->SettingsFile(), QSettings::IniFormat).remove("Setup/ShowInitialSetup");
    QProcess* editor = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    QStringList dialogs;
    ASSERT_TRUE(WaitFor([&] { return !(dialogs = mSandbox->WindowsOf(editor->processId())).isEmpty(); },
                        kStartLimitMs));
    ASSERT_EQ(editor->state(), QProcess::Running);
    Terminate(editor);
    ASSERT_TRUE(Finished(editor, 20000)) << "still running 20 s after SIGTERM";
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(EndedCleanly(editor));
    const QString output = QString::fromLocal8Bit(editor->readAll());
    EXPECT_TRUE(output.contains("Ended by a termination signal during the first-run dialog.")) << output.toStdString();
    // No system was built, and the choice is still to be made.
    EXPECT_FALSE(output.contains("Booted")) << output.toStdString();
    EXPECT_TRUE(mSandbox->WindowsNamed(kWindowName).isEmpty());
    QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
    EXPECT_TRUE(settings.value("Setup/ShowInitialSetup", true).toBool());
}

// The window's place on the display, as X has it: its client's absolute
// corner and size, or empty.
QRect WindowPlace(const cEditorSandbox& sandbox, const QString& window)
{
    const QString info = sandbox.X("xwininfo", {"-id", window});
    auto number = [&info](const char* field) {
        const QRegularExpressionMatch match = QRegularExpression(QString("%1:\\s+(-?\\d+)").arg(field)).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

// A start, a move, a clean close and a start: the window comes back where it
// was left, on a bare display and under a window manager that frames it.
TEST_F(EditorProgramTest, TheWindowComesBackWhereItWasLeftWithAndWithoutAWindowManager)
{
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "under twm" : "without a window manager");
        QProcess manager;
        if (managed) {
            // Left to itself twm has the user place each new window with the
            // pointer, holding the display meanwhile: here it takes the place
            // the program asks for. Its icon manager shows when it is ready.
            // Its default fonts alias Helvetica, which only the 75 and 100 dpi
            // X font packages have: without them twm ends at once, so it is
            // given the "fixed" font every X server has.
            QFile rc(mSandbox->Path("home") + "/.twmrc");
            ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
            rc.write("TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\nIconFont \"fixed\"\n"
                     "IconManagerFont \"fixed\"\nRandomPlacement\nUsePPosition \"on\"\nShowIconManager\n");
            rc.close();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DISPLAY", mSandbox->Environment().value("DISPLAY"));
            env.insert("HOME", mSandbox->Path("home"));
            manager.setProcessEnvironment(env);
            manager.start("twm", QStringList());
            ASSERT_TRUE(manager.waitForStarted(10000)) << "twm is not installed";
            ASSERT_TRUE(WaitFor(
                [&] {
                    return manager.state() != QProcess::Running ||
                           mSandbox->X("xwininfo", {"-root", "-tree"}).contains("Icon Manager");
                },
                20000));
            ASSERT_EQ(manager.state(), QProcess::Running)
                << "twm ended: " << manager.readAllStandardError().toStdString();
        }
        QSettings(mSandbox->SettingsFile(), QSettings::IniFormat).remove("MainWindowGeometry");
        // Placed on the first start; moved and made smaller by the user.
        const int passes = mSandbox->ReadLog().count("SurfaceActionStateChange SurfaceIdentification 3");
        QProcess* first = mSandbox->Start(VORDA_EDITOR_PROGRAM);
        QString window = mSandbox->WaitForWindowNamed(kWindowName, kStartLimitMs);
        ASSERT_FALSE(window.isEmpty());
        // The program makes its window full screen as the first pass builds,
        // which on a loaded machine reaches the server after the window is
        // named and undid a size the user had given before it: the user moves
        // it once the pass has run, and again should the program's size still
        // come after.
        ASSERT_TRUE(WaitFor(
            [&] {
                return mSandbox->ReadLog().count("SurfaceActionStateChange SurfaceIdentification 3") > passes;
            },
            kStartLimitMs));
        QRect left;
        ASSERT_TRUE(WaitFor(
            [&] {
                mSandbox->X("xdotool", {"windowsize", "--sync", window, "1200", "800"});
                mSandbox->X("xdotool", {"windowmove", "--sync", window, "0", "0"});
                left = WindowPlace(*mSandbox, window);
                return left.size() == QSize(1200, 800);
            },
            20000))
            << left.x() << "," << left.y() << " " << left.width() << "x" << left.height();
        Terminate(first);
        ASSERT_TRUE(Finished(first, 30000));
        EXPECT_TRUE(EndedCleanly(first));

        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start);
            QProcess* again = mSandbox->Start(VORDA_EDITOR_PROGRAM);
            window = mSandbox->WaitForWindowNamed(kWindowName, kStartLimitMs);
            ASSERT_FALSE(window.isEmpty());
            QRect back;
            // The window system may place it first and the program move it after.
            WaitFor([&] { return (back = WindowPlace(*mSandbox, window)) == left; }, 10000);
            EXPECT_EQ(back, left) << back.x() << "," << back.y() << " " << back.width() << "x" << back.height()
                                  << " against " << left.x() << "," << left.y();
            Terminate(again);
            ASSERT_TRUE(Finished(again, 30000));
            ASSERT_TRUE(WaitFor([&] { return mSandbox->WindowsNamed(kWindowName).isEmpty(); }, 20000));
        }
        if (managed) {
            manager.terminate();
            if (!manager.waitForFinished(5000))
                manager.kill();
        }
    }
}

TEST_F(EditorProgramTest, AStartAfterACrashIsNotBlockedByTheLeftMarker)
{
    QProcess* crashed = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    ExpectRunningWindow();
    crashed->kill();
    ASSERT_TRUE(Finished(crashed, 20000));
    ASSERT_TRUE(WaitFor([&] { return mSandbox->WindowsNamed(kWindowName).isEmpty(); }, 20000));

    QProcess* editor = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    ExpectRunningWindow(2);
    Terminate(editor);
    ASSERT_TRUE(Finished(editor, 30000));
    EXPECT_TRUE(EndedCleanly(editor));
    EXPECT_FALSE(QString::fromLocal8Bit(editor->readAll()).contains("already running"));
}

// The kernel keys the marker's segment by the low bits of its key file's
// inode: an editor of another temporary folder can hold a segment on the very
// key this sandbox's key file gives. The test makes that segment itself, on
// the sandbox's key file, holding the other folder's path.
TEST_F(EditorProgramTest, AnotherFoldersSegmentOnTheMarkersKeyDoesNotStopTheStart)
{
    const QByteArray testTemporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", mSandbox->Path("tmp").toLocal8Bit());
    const QString keyFile = QSharedMemory(EditorMain::kSharedMemoryKey).nativeKey();
    if (testTemporaryFolder.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", testTemporaryFolder);
    ASSERT_TRUE(keyFile.startsWith(mSandbox->Path("tmp") + "/")) << keyFile.toStdString();

    const QByteArray otherKeyFile = "/run/other/tmp/" + QFileInfo(keyFile).fileName().toLocal8Bit();
    // The key is made from the key file's inode: an editor killed earlier in
    // the run (the crash tests kill theirs) leaves its segment behind, and a
    // new key file may get that file's inode again. A segment nobody holds
    // goes, with its key file, at its last detach.
    {
        QFile touched(keyFile);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(keyFile).path()) && touched.open(QIODevice::WriteOnly));
        touched.close();
        QSharedMemory stale;
        stale.setNativeKey(keyFile);
        if (stale.attach())
            stale.detach();
    }
    QSharedMemory other;
    other.setNativeKey(keyFile);
    ASSERT_TRUE(other.create(otherKeyFile.size() + 1)) << other.errorString().toStdString();
    std::memcpy(other.data(), otherKeyFile.constData(), size_t(otherKeyFile.size()) + 1);

    QProcess* editor = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    ExpectRunningWindow();
    Terminate(editor);
    ASSERT_TRUE(Finished(editor, 30000));
    EXPECT_TRUE(EndedCleanly(editor));
    const QString output = QString::fromLocal8Bit(editor->readAll());
    EXPECT_FALSE(output.contains("already running")) << output.toStdString();
    EXPECT_TRUE(output.contains("is held by an editor of another temporary folder: starting without the marker."))
        << output.toStdString();

    // The other editor's segment is left as it was, still on the key.
    EXPECT_EQ(QByteArray(static_cast<const char*>(other.constData())), otherKeyFile);
    QSharedMemory stillThere;
    stillThere.setNativeKey(keyFile);
    EXPECT_TRUE(stillThere.attach(QSharedMemory::ReadOnly)) << stillThere.errorString().toStdString();
}

TEST_F(EditorProgramTest, ARestartBuildsANewPassIntoTheSameWindow)
{
    QProcess* driver = mSandbox->Start(VORDA_EDITOR_DRIVER, {"VORDA_DRIVER_PASSES=3"});
    ASSERT_TRUE(Finished(driver, 3 * kStartLimitMs));
    QString output = QString::fromLocal8Bit(driver->readAll());
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
    QRegularExpression pass("driver: pass (\\d) loaded window=(\\S+) finder=(\\S+) rack=(\\d) state=4 "
                            "metering=1 mixer=1 showfiles=1 heldbeforeload=(-?\\d+)");
    QStringList windows, finders, racks;
    QList<int> held;
    for (auto it = pass.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        windows << match.captured(2);
        finders << match.captured(3);
        racks << match.captured(4);
        held << match.captured(5).toInt();
    }
    ASSERT_EQ(windows.size(), 3) << output.toStdString();
    EXPECT_EQ(windows.count(windows.first()), 3);
    EXPECT_EQ(finders.count(finders.first()), 3);
    EXPECT_EQ(racks, QStringList({"3", "1", "3"}));
    // The first pass's window is not on the screen yet as the pass begins;
    // a restart's is, and its repaint (asked for as the old pass's window
    // contents went) waits for main.qml's load.
    EXPECT_EQ(held.value(0), -1) << output.toStdString();
    EXPECT_GE(held.value(1), 1) << output.toStdString();
    EXPECT_GE(held.value(2), 1) << output.toStdString();
    const QString log = mSandbox->ReadLog();
    EXPECT_EQ(log.count("Application Started - V1.30 - Rev. 27648"), 3);
    EXPECT_EQ(log.count(":: System Started ::"), 3);
    EXPECT_EQ(log.count("SurfaceActionStateChange SurfaceIdentification 3"), 3);
    EXPECT_EQ(output.count(QRegularExpression("Booted in: \\d+ms")), 6);
    // Every pass has the same finders asking the network for every kind of unit.
    EXPECT_EQ(output.count("finds single=KRX Surface Find,KRX Find,Lumo 6 Find,Lumo 8 Find multi=Ulvane Stagebox "
                           "Find,Wexo Find,KRX Find,Zembla Find,KRX Surface Find,Lumo 6 Find,Lumo 8 Find\n"),
              3)
        << output.toStdString();
}

TEST_F(EditorProgramTest, AnInvalidRackTypeShowsTheFailureAndStillEndsCleanly)
{
    QDir().mkpath(mSandbox->Path("config") + "/Tavro & Vesko");
    {
        QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
        settings.setValue("Setup/MixRackID", "abc");
    }
    QProcess* editor = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    QString output;
    // The first failure the editor reports, as a whole line: a failure of
    // another kind ends the wait at once and is shown as it was reported.
    const QRegularExpression failure("ConnectionFailed - [^\\n]*\\n");
    ASSERT_TRUE(WaitFor([&] { return failure.match(OutputSoFar(editor, output)).hasMatch(); }, kStartLimitMs))
        << output.toStdString();
    // The rack answers with the catch-all rack type (7), which it is not
    // allowed to be.
    EXPECT_TRUE(failure.match(output).captured(0).startsWith("ConnectionFailed - TSCFST_STAGEBOX_UNIT_TYPE_INVALID: 7"))
        << output.toStdString();
    EXPECT_TRUE(WaitFor([&] { return !mSandbox->WindowsNamed(kWindowName).isEmpty(); }, kStartLimitMs))
        << mSandbox->X("xwininfo", {"-root", "-tree"}).toStdString();
    // The user sees the failure: the touch screen's failure page in the
    // middle of the window (its shaded background and texts, many colours),
    // the window's background around it, not a blank window.
    const QRect middle(760, 400, 400, 400);
    const QPoint corner(40, 1160);
    const QColor background(19, 22, 28);
    QImage screen;
    WaitFor(
        [&] {
            screen = CaptureRoot("EditorInvalidRack", "");
            return screen.size() == QSize(1920, 1200) && ScreenColours(screen, middle) > 20 &&
                   QColor(screen.pixel(corner)) == background;
        },
        10000);
    ASSERT_EQ(screen.size(), QSize(1920, 1200));
    EXPECT_GT(ScreenColours(screen, middle), 20) << "the failure page is not shown";
    EXPECT_EQ(QColor(screen.pixel(corner)), background) << "around the failure page";
    // What it printed last, looked at and not taken: EndedCleanly reads it.
    auto last = [&] {
        return (output + QString::fromLocal8Bit(editor->peek(editor->bytesAvailable()))).right(6000).toStdString();
    };
    Terminate(editor);
    // Its exit includes the leak checker's scan of the whole heap.
    ASSERT_TRUE(Finished(editor, kDriverExitLimitMs)) << "still running after SIGTERM:\n" << last();
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit) << last();
    EXPECT_TRUE(EndedCleanly(editor));
}

TEST_F(EditorProgramTest, AnUnwritableDataFolderIsReportedAndTheEditorGoesOn)
{
    // A file where the data folder should be: nothing below it can be made.
    const QString blocked = mSandbox->Path("blocked");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    mSandbox->SetDataFolder(blocked);
    QProcess* editor = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    QString output;
    ASSERT_TRUE(WaitFor([&] { return OutputSoFar(editor, output).contains("Couldn't open firmware history: "); },
                        kStartLimitMs))
        << output.toStdString();
    ASSERT_TRUE(WaitFor([&] { return !mSandbox->WindowsNamed(kWindowName).isEmpty(); }, kStartLimitMs));
    EXPECT_TRUE(OutputSoFar(editor, output).contains("Could not open file ")) << output.toStdString();
    Terminate(editor);
    ASSERT_TRUE(Finished(editor, 30000));
    EXPECT_TRUE(EndedCleanly(editor));
}

// A screen dump of X's own format, read into an image: a header of 32-bit
// fields (the byte order of the dumping machine, big-endian by convention),
// the window's name, the colour map, then the rows of pixels.
QImage ReadXwd(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray data = file.readAll();
    if (data.size() < 100)
        return QImage();
    auto field = [&](int index) {
        const auto* b = reinterpret_cast<const uchar*>(data.constData()) + 4 * index;
        return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
    };
    const quint32 headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
    const quint32 bitsPerPixel = field(11), bytesPerLine = field(12);
    const quint32 redMask = field(14), greenMask = field(15), blueMask = field(16), colours = field(19);
    const qint64 start = qint64(headerSize) + 12 * qint64(colours);
    // Pixels of 32 bits, or of 24 packed into 3 bytes (rows keep their own length).
    const quint32 pixelBytes = bitsPerPixel / 8;
    if ((bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || height == 0 ||
        bytesPerLine < pixelBytes * width || start + qint64(bytesPerLine) * height > data.size())
        return QImage();
    auto channel = [](quint32 pixel, quint32 mask) {
        int shift = 0;
        while (mask && !(mask & 1u)) {
            mask >>= 1;
            ++shift;
        }
        return int((pixel >> shift) & mask);
    };
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(data.constData()) + start + qint64(y) * bytesPerLine;
        for (quint32 x = 0; x < width; ++x) {
            const uchar* b = row + pixelBytes * x;
            quint32 pixel = 0;
            for (quint32 i = 0; i < pixelBytes; ++i)
                pixel |= quint32(b[byteOrder == 0 ? i : pixelBytes - 1 - i]) << (8 * i);
            image.setPixel(int(x), int(y), qRgb(channel(pixel, redMask), channel(pixel, greenMask), channel(pixel, blueMask)));
        }
    }
    return image;
}

// The first match of a pattern in what a process has written, waiting for it.
// The whole screen of the sandbox's display, kept beside the test binary as
// prefix + name + ".png" for a look by eye.
QImage CaptureScreen(const cEditorSandbox& sandbox, const QString& prefix, const QString& name)
{
    const QString dump = sandbox.Path("tmp") + "/" + prefix + ".xwd";
    sandbox.X("xwd", {"-root", "-silent", "-out", dump});
    const QImage screen = ReadXwd(dump);
    const QString picture = QCoreApplication::applicationDirPath() + "/" + prefix + name + ".png";
    screen.save(picture);
    std::printf("%s capture: %s\n", qPrintable(prefix), qPrintable(picture));
    return screen;
}

// How many colours every third pixel of the area shows: a blank area has one.
int ScreenColours(const QImage& screen, const QRect& area)
{
    // A widget may reach past the screen's edge (clipped by its panel); only
    // what the screen holds is counted.
    const QRect shown = area.intersected(screen.rect());
    QSet<QRgb> found;
    for (int y = shown.top(); y < shown.bottom(); y += 3)
        for (int x = shown.left(); x < shown.right(); x += 3)
            found.insert(screen.pixel(x, y));
    return found.size();
}

// Tells the driver, through a file of that name, that the test has its picture.
bool MarkTaken(const cEditorSandbox& sandbox, const char* name)
{
    QFile file(sandbox.Path("tmp") + "/" + name);
    return file.open(QIODevice::WriteOnly);
}

QRegularExpressionMatch WaitForLine(QProcess* process, QString& kept, const QRegularExpression& pattern, int limitMs)
{
    QRegularExpressionMatch match;
    WaitFor([&] { return (match = pattern.match(OutputSoFar(process, kept))).hasMatch() || process->state() == QProcess::NotRunning; },
            limitMs);
    return match;
}

TEST_F(EditorProgramTest, TheSurfacePictureShowsAndItsFaderMovesTheMixerBothWays)
{
    QProcess* driver = mSandbox->Start(VORDA_SURFACE_PICTURE_DRIVER);
    QString output;
    const QRegularExpressionMatch ready = WaitForLine(
        driver, output,
        QRegularExpression("driver: ready fader (\\d+) (\\d+) (\\d+) (\\d+) knob (\\d+) (\\d+) level (\\d+) messages (\\d+)"),
        2 * kStartLimitMs);
    ASSERT_TRUE(ready.hasMatch()) << output.toStdString();

    // The picture as the screen shows it, kept beside the tests for a look.
    // The touch screen's miniature and its corner mark are drawn a frame or
    // more after the window's links are made: captured again until the mark
    // is there, for a bounded time.
    const QString dump = mSandbox->Path("tmp") + "/screen.xwd";
    const double w = 1920.0 / 2732, h = 1200.0 / 2048;
    const double tabBar = 89 * h, oh = (1200 - tabBar) / 1959;
    const QColor background(19, 22, 28), topArea(8, 9, 10), frame(40, 170, 225), selectedTab(1, 173, 239);
    const QPoint cornerMark(int((1868 + 10 + 8) * w), int(tabBar + (983 - 10 - 8) * oh));
    QImage screen;
    WaitFor(
        [&] {
            mSandbox->X("xwd", {"-root", "-silent", "-out", dump});
            screen = ReadXwd(dump);
            return screen.size() == QSize(1920, 1200) && QColor(screen.pixel(cornerMark)) == frame;
        },
        10000);
    ASSERT_EQ(screen.size(), QSize(1920, 1200));
    const QString picture = QCoreApplication::applicationDirPath() + "/EditorSurfacePicture.png";
    screen.save(picture);
    std::printf("Surface picture: %s\n", qPrintable(picture));

    // Not blank: a picture of many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < screen.height(); y += 4)
        for (int x = 0; x < screen.width(); x += 4)
            colours.insert(screen.pixel(x, y));
    EXPECT_GT(colours.size(), 200);

    // Design units of a 2732 x 2048 window at 1920 x 1200; the overview
    // lies under the 89-unit tab bar and counts its own 1959 units.
    auto at = [&](double x, double y) { return QColor(screen.pixel(int(x), int(y))); };
    auto overview = [&](double x, double y) { return at(x * w, tabBar + y * oh); };
    struct sLandmark {
        const char* mWhat;
        QColor mSeen;
        QColor mExpected;
    };
    const sLandmark landmarks[] = {
        {"tab bar between the tabs and the logo", at(600, tabBar / 2), background},
        {"top area left of the banks", overview(20, 150), topArea},
        {"top area under the banks", overview(1300, 515), topArea},
        {"empty enlarged-bank area", overview(700, 1200), background},
        {"background between the enlarged bank and the scene panel", overview(2040, 1900), background},
        {"corner mark of the touch-screen picture", overview(1868 + 10 + 8, 983 - 10 - 8), frame},
        {"empty Sel box", at((2175 + 112) * w, (15 + 30) * h), QColor("grey")},
    };
    for (const sLandmark& l : landmarks)
        EXPECT_EQ(l.mSeen.name(), l.mExpected.name()) << l.mWhat;
    // The Mix box is drawn: grey while no mix is known, in the mix's colour
    // once the interface's channel model has one (the main mix at start).
    EXPECT_NE(at((2500 + 112) * w, (15 + 30) * h).name(), background.name()) << "Mix box";
    // The frame line under the tab bar, and the selected tab's title.
    bool frameLine = false, tabTitle = false;
    for (int y = int(tabBar) - 2; y <= int(tabBar) + 2; ++y)
        frameLine = frameLine || at(100, y) == frame;
    for (int y = 0; y < int(tabBar); ++y)
        for (int x = 0; x < int(215 * w); ++x)
            tabTitle = tabTitle || at(x, y) == selectedTab;
    EXPECT_TRUE(frameLine);
    EXPECT_TRUE(tabTitle);
    // The Home key's face (unlit while the surface's Home is off) stands on
    // the tab bar.
    const QColor home = at((1800 + 12) * w, (15 + 30) * h);
    EXPECT_NE(home.name(), background.name());
    EXPECT_NE(home.name(), at((1800 - 20) * w, (15 + 30) * h).name());

    // A drag of the left bank's first fader, as a user makes it: press on the
    // knob, one move up, release. The mixer takes the level once.
    const int knobX = ready.captured(5).toInt(), knobY = ready.captured(6).toInt();
    mSandbox->X("xdotool", {"mousemove", QString::number(knobX), QString::number(knobY - 4), "sleep", "0.2",
                            "mousedown", "1", "sleep", "0.2", "mousemove", QString::number(knobX),
                            QString::number(knobY - 34), "sleep", "0.2", "mouseup", "1"});
    const QRegularExpressionMatch dragged = WaitForLine(
        driver, output, QRegularExpression("driver: dragged messages (\\d+) level (\\d+) fader (\\d+) knob (\\S+) to (\\S+)"),
        30000);
    ASSERT_TRUE(dragged.hasMatch()) << output.toStdString();
    EXPECT_EQ(dragged.captured(1).toInt(), 1) << output.toStdString();
    EXPECT_NE(dragged.captured(2).toInt(), ready.captured(7).toInt());
    EXPECT_LT(dragged.captured(5).toDouble(), dragged.captured(4).toDouble());

    // The engine sets another level: the fader follows it.
    const QRegularExpressionMatch moved = WaitForLine(
        driver, output, QRegularExpression("driver: engine moved knob (\\S+) to (\\S+) fader (\\d+)"), 30000);
    ASSERT_TRUE(moved.hasMatch()) << output.toStdString();
    EXPECT_GE(qAbs(moved.captured(2).toDouble() - moved.captured(1).toDouble()), 10.0) << output.toStdString();

    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// What the touch-screen driver reports of the screen: the form in the main
// area, the screen-select state, the Meters LED, the selection, the north-west
// scene panel's top and where the picture's keys stand now.
struct sTouchScreenState {
    int mState = -1;
    QString mMain;
    int mLed = -1;
    QString mChannel;
    int mNorthWest = 0;
    bool mLarge = false;
    QRect mMainArea;
    QString mGrab;
    // The scenes screen: its tabs, row 1's text, whether scene 1 holds data,
    // the open question and the Scenes LED.
    QString mSceneTabs;
    QString mSceneRow1;
    int mSceneMarked = -1;
    QString mScenePopup;
    int mScenesLed = -1;
    int mSceneConfirm = -1;
    // The cue list editor ("help" while its list is empty, else its count), its first cue, and the global safes.
    QString mCues;
    QString mCue1;
    QString mSafes;
    // Unit 1's program and the FX Unit page's effect screen ("fx..." fields).
    QMap<QString, QString> mFX;
    // The scene range: when the rack wrote scenes 1, 300, 301 and 500
    // ("range"), the update pull-out ("upd": open, start, end) and its question
    // ("updq"); unit 1's input ("ins"), the insert page's Wet ("wet"), the wet
    // gain unit 1 holds ("wetgain") and the scene recalls seen ("recalls").
    QMap<QString, QString> mRange;
    QMap<QString, QRect> mKeys;

    static bool Parse(const QString& line, sTouchScreenState& state)
    {
        const QStringList t = line.split(' ', Qt::SkipEmptyParts);
        auto rect = [&](int i) {
            return i + 3 < t.size() ? QRect(t[i].toInt(), t[i + 1].toInt(), t[i + 2].toInt(), t[i + 3].toInt()) : QRect();
        };
        if (t.size() < 2 || t[0] != "state")
            return false;
        // Every line tells all of the FX screen's fields and places it has.
        state.mFX.clear();
        for (auto it = state.mKeys.begin(); it != state.mKeys.end();)
            it = it.key().startsWith("fx") ? state.mKeys.erase(it) : std::next(it);
        for (int i = 1; i < t.size(); ++i) {
            const QString key = t[i].section('=', 0, 0), value = t[i].section('=', 1);
            if (key == "tft")
                state.mState = value.toInt();
            else if (key == "main")
                state.mMain = value;
            else if (key == "led")
                state.mLed = value.toInt();
            else if (key == "channel")
                state.mChannel = value;
            else if (key == "nw")
                state.mNorthWest = value.toInt();
            else if (key == "large")
                state.mLarge = value == "1";
            else if (key == "tabs")
                state.mSceneTabs = value;
            else if (key == "row1")
                state.mSceneRow1 = value;
            else if (key == "marked")
                state.mSceneMarked = value.toInt();
            else if (key == "popup")
                state.mScenePopup = value;
            else if (key == "sled")
                state.mScenesLed = value.toInt();
            else if (key == "confirm")
                state.mSceneConfirm = value.toInt();
            else if (key == "cues")
                state.mCues = value;
            else if (key == "cue1")
                state.mCue1 = value;
            else if (key == "safes")
                state.mSafes = value;
            else if (key.startsWith("fx"))
                state.mFX[key] = value;
            else if (QStringList{"range", "upd", "updq", "ins", "wet", "wetgain", "recalls"}.contains(key))
                state.mRange[key] = value;
            else if (key == "at" && i + 4 < t.size()) {
                state.mMainArea = rect(i + 1);
                i += 4;
            }
            else if (key == "grab" && i + 1 < t.size())
                state.mGrab = t[++i];
            else if (key == "keys") {
                for (int k = i + 1; k + 4 < t.size(); k += 5)
                    state.mKeys[t[k]] = rect(k + 1);
                break;
            }
        }
        return true;
    }
};

class cTouchScreenSession
{
public:
    cTouchScreenSession(cEditorSandbox& sandbox, QProcess* driver) : mSandbox(sandbox), mDriver(driver) {}

    // The next state line that the condition accepts, within the limit.
    bool WaitForState(const std::function<bool(const sTouchScreenState&)>& accept, int limitMs = 30000)
    {
        return WaitFor(
            [&] {
                const QString all = OutputSoFar(mDriver, mOutput);
                int end;
                while ((end = all.indexOf('\n', mRead)) >= 0) {
                    const QString line = all.mid(mRead, end - mRead);
                    mRead = end + 1;
                    const int at = line.indexOf("driver: state ");
                    if (at < 0)
                        continue;
                    sTouchScreenState state = mState;
                    if (sTouchScreenState::Parse(line.mid(at + 8), state)) {
                        if (state.mGrab == "-")
                            state.mGrab = mState.mGrab;
                        mState = state;
                        if (accept(mState))
                            return true;
                    }
                }
                return mDriver->state() == QProcess::NotRunning;
            },
            limitMs) &&
               mDriver->state() == QProcess::Running;
    }
    QRegularExpressionMatch WaitForLine(const QRegularExpression& pattern, int limitMs)
    {
        return ::WaitForLine(mDriver, mOutput, pattern, limitMs);
    }
    // A press and release of the mouse, as a finger on the picture.
    void Press(QPoint at)
    {
        mSandbox.X("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2",
                               "mousedown", "1", "sleep", "0.3", "mouseup", "1"});
    }
    // The root window, kept beside the tests for a look.
    QImage Capture(const QString& name)
    {
        const QString dump = mSandbox.Path("tmp") + "/screen.xwd";
        mSandbox.X("xwd", {"-root", "-silent", "-out", dump});
        const QImage screen = ReadXwd(dump);
        const QString picture = QCoreApplication::applicationDirPath() + "/EditorTouchScreen" + name + ".png";
        screen.save(picture);
        std::printf("Touch screen capture: %s\n", qPrintable(picture));
        return screen;
    }
    // Captures until the screen shows what the condition looks for (the
    // picture is drawn a frame or more after the state changed), at most for
    // the limit; the last capture either way.
    QImage CaptureWhen(const QString& name, const std::function<bool(const QImage&)>& shows, int limitMs = 10000)
    {
        QImage screen;
        WaitFor([&] { return shows(screen = Capture(name)); }, limitMs);
        return screen;
    }
    // Asks the driver to load a program into unit 1 through "FX Manager 01", as a
    // library recall does: "<program> <name> [<slot>=<value> ...]".
    bool LoadProgram(const QString& request)
    {
        QFile file(mSandbox.Path("tmp") + "/fx-program");
        return file.open(QIODevice::WriteOnly) && file.write(request.toLatin1()) > 0;
    }
    // A press, a move right in steps and a release, as a finger turns a knob.
    void DragRight(QPoint from, int pixels)
    {
        QStringList drag{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.2",
                         "mousedown", "1", "sleep", "0.2"};
        for (int step = 1; step <= 6; ++step)
            drag << "mousemove" << QString::number(from.x() + pixels * step / 6) << QString::number(from.y()) << "sleep"
                 << "0.1";
        drag << "sleep" << "0.2" << "mouseup" << "1";
        mSandbox.X("xdotool", drag);
    }
    // Asks the driver to set a value through a control of the form shown, as
    // its rotary on the surface would: the request file's one line.
    bool Ask(const QString& name, const QString& request)
    {
        QFile file(mSandbox.Path("tmp") + "/" + name);
        return file.open(QIODevice::WriteOnly) && file.write(request.toLatin1()) > 0;
    }
    const sTouchScreenState& State() const { return mState; }
    const QString& Output() const { return mOutput; }

private:
    cEditorSandbox& mSandbox;
    QProcess* mDriver;
    QString mOutput;
    int mRead = 0;
    sTouchScreenState mState;
};

// The share of the region's pixels whose channels differ by at most `tolerance`.
double SameShare(const QImage& a, QPoint atA, const QImage& b, QPoint atB, QSize size, int tolerance = 8)
{
    qint64 same = 0, all = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QPoint pa = atA + QPoint(x, y), pb = atB + QPoint(x, y);
            if (!a.rect().contains(pa) || !b.rect().contains(pb))
                continue;
            const QColor ca(a.pixel(pa)), cb(b.pixel(pb));
            ++all;
            same += qAbs(ca.red() - cb.red()) <= tolerance && qAbs(ca.green() - cb.green()) <= tolerance &&
                    qAbs(ca.blue() - cb.blue()) <= tolerance;
        }
    return all ? double(same) / double(all) : 0.0;
}

// The screen shows the form that the dialog drew into its picture.
double ShowsGrab(const QImage& screen, const QRect& area, const QString& grabPath)
{
    const QImage grab(grabPath);
    if (grab.isNull() || grab.size() != area.size())
        return 0.0;
    return SameShare(screen, area.topLeft(), grab, QPoint(0, 0), area.size());
}

// Pixels of the dialog's own fill, (50, 255, 50) at 150 of 255, however it
// blends: strongly green with little red or blue.
int FillGreenPixels(const QImage& screen, const QRect& area)
{
    int count = 0;
    const QRect r = area.intersected(screen.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c(screen.pixel(x, y));
            count += c.green() >= 140 && c.green() - c.red() >= 100 && c.green() - c.blue() >= 100 &&
                     qAbs(c.red() - c.blue()) <= 30;
        }
    return count;
}

int PixelsNear(const QImage& screen, const QRect& area, const QColor& colour, int tolerance)
{
    int count = 0;
    const QRect r = area.intersected(screen.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c(screen.pixel(x, y));
            count += qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
                     qAbs(c.blue() - colour.blue()) <= tolerance;
        }
    return count;
}

// Whether a colour near the wanted one lies within r pixels of a point.
bool NearColour(const QImage& screen, QPoint at, const QColor& wanted, int r, int tolerance)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (!screen.rect().contains(p))
                continue;
            const QColor c(screen.pixel(p));
            if (qAbs(c.red() - wanted.red()) + qAbs(c.green() - wanted.green()) + qAbs(c.blue() - wanted.blue()) <=
                tolerance)
                return true;
        }
    return false;
}

QRect RectOf(const QRegularExpressionMatch& match, int first)
{
    return QRect(match.captured(first).toInt(), match.captured(first + 1).toInt(), match.captured(first + 2).toInt(),
                 match.captured(first + 3).toInt());
}

// The status block of an FX preset of the factory library the build ships,
// read with the program's own record reader.
QList<UBYTE> FactoryFXPreset(const QString& name)
{
    QFile file(cFileLocations::FactoryLibraryFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        if (stream.readLine() != QLatin1String("[Library]"))
            continue;
        cLibraryData library(QString(), eLibraryLocationFactory, eLibraryTypeInvalid);
        stream >> library;
        if (library.GetKey().mType == eLibraryTypeFX && library.GetKey().mName == name)
            return library.GetAllLibraryData().value(0);
    }
    return {};
}

TEST_F(EditorProgramTest, TheLargeTouchScreenLogsInFollowsTheModeKeysTheSelectionAndTheScenes)
{
    QDir().mkpath(mSandbox->Path("config") + "/Tavro & Vesko");
    {
        QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
        settings.setValue("TouchScreenState", "large");
    }
    const QStringList out = {"VORDA_DRIVER_OUT=" + mSandbox->Path("tmp")};
    // The session before: the Admin, the user the surface keeps, gets a
    // password; a second user has none; the rack gets two mono FX sends.
    QProcess* before = mSandbox->Start(VORDA_TOUCH_SCREEN_DRIVER, out + QStringList{"VORDA_DRIVER_PREPARE_USERS=1"});
    ASSERT_TRUE(Finished(before, 3 * kStartLimitMs));
    QString beforeOutput;
    ASSERT_EQ(DriverExitCode(before, beforeOutput), 0) << beforeOutput.toStdString();
    ASSERT_TRUE(beforeOutput.contains("driver: users prepared")) << beforeOutput.toStdString();
    ASSERT_TRUE(beforeOutput.contains("driver: mixer configuration with two mono FX sends")) << beforeOutput.toStdString();
    // The offline rack's MIDI over TCP answers on loopback only, and answers
    // there; unless another program on the machine holds its port.
    for (const QString& line : beforeOutput.split('\n').filter("driver: midi over tcp bound"))
        EXPECT_TRUE(line.endsWith("bound 127.0.0.1 port 51325 connect ok")) << line.toStdString();

    QProcess* driver = mSandbox->Start(VORDA_TOUCH_SCREEN_DRIVER, out);
    cTouchScreenSession session(*mSandbox, driver);

    // Nobody is logged in: the login list covers the whole touch screen.
    const QRegularExpressionMatch login = session.WaitForLine(
        QRegularExpression("driver: login grab (\\S+) dialog (\\d+) (\\d+) (\\d+) (\\d+) list (\\d+) (\\d+) (\\d+) (\\d+) "
                           "rowheight (\\d+) selected (-?\\d+) rows (\\d+) key (\\d+) (\\d+) (\\d+) (\\d+)"),
        2 * kStartLimitMs);
    ASSERT_TRUE(login.hasMatch()) << session.Output().toStdString();
    const QRect dialog = RectOf(login, 2), list = RectOf(login, 6), loginKey = RectOf(login, 13);
    const int rowHeight = login.captured(10).toInt();
    EXPECT_EQ(login.captured(12).toInt(), 2);
    QImage screen = session.Capture("Login");
    ASSERT_EQ(screen.size(), QSize(1920, 1200));
    {
        const QImage grab(login.captured(1));
        ASSERT_FALSE(grab.isNull());
        const QRect shown = dialog.intersected(screen.rect());
        EXPECT_GT(SameShare(screen, shown.topLeft(), grab, QPoint(0, 0), shown.size()), 0.9) << "login form";
        EXPECT_GT(SameShare(screen, list.topLeft(), grab, list.topLeft() - dialog.topLeft(), list.size()), 0.95)
            << "login list";
    }

    // The second user, then the Login key: one touch each, no password.
    session.Press(QPoint(list.center().x(), list.top() + rowHeight * 3 / 2));
    session.Press(loginKey.center());
    const QRegularExpressionMatch shown = session.WaitForLine(
        QRegularExpression("driver: interface dialog (\\d+) (\\d+) (\\d+) (\\d+) scale (\\S+) gaps ([^\\n]*)"), 90000);
    ASSERT_TRUE(shown.hasMatch()) << session.Output().toStdString();
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mMain == "cHomeScreen"; }))
        << session.Output().toStdString();
    const QRect area = RectOf(shown, 1);
    const sTouchScreenState home = session.State();
    EXPECT_EQ(home.mState, 0);
    EXPECT_EQ(home.mLed, 0);
    screen = session.CaptureWhen("Home", [&](const QImage& i) { return ShowsGrab(i, home.mMainArea, home.mGrab) > 0.9; });
    EXPECT_GT(ShowsGrab(screen, home.mMainArea, home.mGrab), 0.9) << "home page";
    EXPECT_EQ(FillGreenPixels(screen, area), 0) << "the dialog's fill shows";
    // The generated background in the gaps between the corner, the West
    // panel and the main area.
    const QStringList gaps = shown.captured(6).split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(gaps.size(), 4);
    for (const QString& gap : gaps) {
        const QStringList p = gap.split(',');
        ASSERT_EQ(p.size(), 3);
        const QPoint at = area.topLeft() + QPoint(p[0].toInt(), p[1].toInt());
        EXPECT_EQ(PixelsNear(screen, QRect(at, QSize(1, 1)), QColor(p[2]), 3), 1)
            << qPrintable(gap) << " shows " << qPrintable(QColor(screen.pixel(at)).name());
    }
    const QImage homeScreen = screen;
    // Unit 1 gets the echo, program 36, through "FX Manager 01": the FX page
    // below shows its screen, the FX Unit page at the end another.
    ASSERT_TRUE(session.LoadProgram("36 Slapback"));
    // FX send 1 feeds it, as its back panel's "Mix->Return" sets it.
    ASSERT_TRUE(MarkTaken(*mSandbox, "fx-patch"));
    const QRect metersKey = home.mKeys.value("modeMeters");
    ASSERT_FALSE(metersKey.isEmpty());
    const QPoint face(metersKey.left() + metersKey.width() / 8, metersKey.center().y());
    const QColor unlit(screen.pixel(face));
    auto lit = [&](const QImage& i) { return QColor(i.pixel(face)).name() != unlit.name(); };

    // The picture's Meters key: the metering page, and the key lights.
    session.Press(metersKey.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mState == 1 && s.mLed == 1; }))
        << session.Output().toStdString();
    const sTouchScreenState meters = session.State();
    EXPECT_EQ(meters.mMain, "cParentMeteringForm");
    screen = session.CaptureWhen("Meters", [&](const QImage& i) {
        return lit(i) && ShowsGrab(i, meters.mMainArea, meters.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(screen, meters.mMainArea, meters.mGrab), 0.9) << "metering page";
    EXPECT_LT(SameShare(screen, meters.mMainArea.topLeft(), homeScreen, home.mMainArea.topLeft(), meters.mMainArea.size(), 0),
              0.999);
    EXPECT_TRUE(lit(screen)) << "Meters LED";

    // Pressed again: Processing, which without a selection is the home page.
    session.Press(metersKey.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mState == 0 && s.mLed == 0; }))
        << session.Output().toStdString();
    EXPECT_EQ(session.State().mMain, "cHomeScreen");
    auto homeAgain = [&](const QImage& i) {
        return SameShare(i, home.mMainArea.topLeft(), homeScreen, home.mMainArea.topLeft(), home.mMainArea.size()) > 0.95;
    };
    screen = session.CaptureWhen("HomeAgain", [&](const QImage& i) { return !lit(i) && homeAgain(i); });
    EXPECT_TRUE(homeAgain(screen)) << "home page";
    EXPECT_FALSE(lit(screen)) << "Meters LED";

    // The picture's FX key: the FX page, lit; its Library key opens the
    // library popup over the page, its Back Panel key the unit's back panel.
    auto echoLoaded = [](const sTouchScreenState& s) {
        return s.mFX.value("fxunit") == "36";
    };
    ASSERT_TRUE(echoLoaded(session.State()) || session.WaitForState(echoLoaded)) << session.Output().toStdString();
    const QRect fxKey = session.State().mKeys.value("modeFX");
    ASSERT_FALSE(fxKey.isEmpty());
    const QPoint fxFace(fxKey.left() + fxKey.width() / 8, fxKey.center().y());
    const QColor fxUnlit(screen.pixel(fxFace));
    auto fxLit = [&](const QImage& i) { return QColor(i.pixel(fxFace)).name() != fxUnlit.name(); };
    session.Press(fxKey.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mState == 2 && s.mMain == "cFXForm"; }))
        << session.Output().toStdString();
    const sTouchScreenState fx = session.State();
    const QImage fxScreen = session.CaptureWhen("FX", [&](const QImage& i) {
        return fxLit(i) && ShowsGrab(i, fx.mMainArea, fx.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(fxScreen, fx.mMainArea, fx.mGrab), 0.9) << "FX page";
    EXPECT_GT(ScreenColours(fxScreen, fx.mMainArea), 40) << "FX page is blank";
    EXPECT_TRUE(fxLit(fxScreen)) << "FX LED";
    // The page's design places, at the main area's scale.
    const double fxScale = fx.mMainArea.width() / 790.0;
    auto fxAt = [&](int x, int y) { return fx.mMainArea.topLeft() + QPoint(int(x * fxScale), int(y * fxScale)); };
    const QRect fxScreenArea(fxAt(0, 150), QSize(int(790 * fxScale), int(272 * fxScale)));
    // The popups come with no state line: on a loaded machine under the
    // sanitizers a press can take many seconds to show.
    const int fxPopupLimitMs = 30000;
    session.Press(fxAt(75, 473));
    const QImage library = session.CaptureWhen("FXLibrary", [&](const QImage& i) {
        return SameShare(i, fxScreenArea.topLeft(), fxScreen, fxScreenArea.topLeft(), fxScreenArea.size()) < 0.9;
    }, fxPopupLimitMs);
    EXPECT_LT(SameShare(library, fxScreenArea.topLeft(), fxScreen, fxScreenArea.topLeft(), fxScreenArea.size()), 0.9)
        << "library popup";
    // The shipped factory library: the reverbs list offers Classic first, and
    // its Recall loads the program, the reverb's screen and the preset's
    // values into the unit, and closes the popup.
    const QList<UBYTE> classic = FactoryFXPreset("Classic");
    ASSERT_EQ(classic.size(), 124);
    QStringList classicSlots;
    for (int slot = 0; slot < 8; ++slot)
        classicSlots << QString::number(classic.at(22 + 2 * slot) << 8 | classic.at(23 + 2 * slot));
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) {
        return s.mFX.value("fxlib") == "Classic" && s.mKeys.contains("fxLibRecall");
    })) << session.Output().toStdString();
    session.Press(session.State().mKeys.value("fxLibRecall").center());
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) {
        return s.mFX.value("fxunit") == "2" && s.mFX.value("fxname") == "Classic" &&
               s.mFX.value("fxfront") == "cZorel1FXControlUnit" && !s.mFX.contains("fxlib");
    }, fxPopupLimitMs)) << session.Output().toStdString();
    EXPECT_EQ(session.State().mFX.value("fxslots"), classicSlots.join(','));
    const QImage reverb = session.CaptureWhen("FXReverb", [&](const QImage& i) {
        return SameShare(i, fxScreenArea.topLeft(), fxScreen, fxScreenArea.topLeft(), fxScreenArea.size()) < 0.9 &&
               SameShare(i, fxScreenArea.topLeft(), library, fxScreenArea.topLeft(), fxScreenArea.size()) < 0.9;
    }, fxPopupLimitMs);
    EXPECT_LT(SameShare(reverb, fxScreenArea.topLeft(), fxScreen, fxScreenArea.topLeft(), fxScreenArea.size()), 0.9)
        << "the reverb's screen";
    EXPECT_GT(ScreenColours(reverb, fxScreenArea), 40) << "the reverb's screen is blank";
    // The echo again for the pages below (a request that differs from the first).
    ASSERT_TRUE(session.LoadProgram("36 Slapback 47=0"));
    ASSERT_TRUE(session.WaitForState(echoLoaded)) << session.Output().toStdString();
    session.Press(fxAt(677, 19));
    const QImage back = session.CaptureWhen("FXBack", [&](const QImage& i) {
        return SameShare(i, fxScreenArea.topLeft(), fxScreen, fxScreenArea.topLeft(), fxScreenArea.size()) < 0.9 &&
               SameShare(i, fxScreenArea.topLeft(), library, fxScreenArea.topLeft(), fxScreenArea.size()) < 0.9;
    }, fxPopupLimitMs);
    EXPECT_LT(SameShare(back, fxScreenArea.topLeft(), fxScreen, fxScreenArea.topLeft(), fxScreenArea.size()), 0.9)
        << "back panel";
    EXPECT_GT(ScreenColours(back, fxScreenArea), 10) << "back panel is blank";
    session.Press(fxAt(563, 19));
    session.Press(fxKey.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mState == 0; }))
        << session.Output().toStdString();

    // A Sel key of the picture's strips: the large touch screen covers them
    // with its blocking layer, whose touch makes it small; then the key is
    // pressed, and the processing page is there when the screen is large again.
    const QRect sel = session.State().mKeys.value("selKey");
    ASSERT_FALSE(sel.isEmpty());
    session.Press(sel.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return !s.mLarge; })) << session.Output().toStdString();
    EXPECT_EQ(session.State().mChannel, "none") << "a touch of the blocking layer selects nothing";
    session.Press(sel.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mChannel != "none"; }))
        << session.Output().toStdString();
    session.Press(session.State().mKeys.value("touchScreenImageFrame").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mLarge && s.mMain == "cProcessingForm"; }))
        << session.Output().toStdString();
    const sTouchScreenState processing = session.State();
    screen = session.CaptureWhen("Processing", [&](const QImage& i) {
        return ShowsGrab(i, processing.mMainArea, processing.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(screen, processing.mMainArea, processing.mGrab), 0.9) << "processing page";
    // The East strip's rotary rings may be green: only the rest is looked at.
    EXPECT_EQ(FillGreenPixels(screen, area) - FillGreenPixels(screen, processing.mKeys.value("eastPanel")), 0)
        << "the dialog's fill shows";

    // The picture's Scenes key: the scenes screen with its three tabs and the
    // scene list, and the key lit.
    const QRect scenesKey = session.State().mKeys.value("modeScenes");
    ASSERT_FALSE(scenesKey.isEmpty());
    const QPoint scenesFace(scenesKey.left() + scenesKey.width() / 8, scenesKey.center().y());
    const QColor scenesUnlit(screen.pixel(scenesFace));
    session.Press(scenesKey.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) {
        return s.mMain == "cScenesTabForm" && s.mScenesLed == 1 && !s.mSceneTabs.isEmpty();
    })) << session.Output().toStdString();
    const sTouchScreenState scenes = session.State();
    EXPECT_EQ(scenes.mSceneTabs, "Scene_Manager,Cue_List_Editor,Global_Scene_Safes");
    EXPECT_TRUE(scenes.mSceneRow1.startsWith("1)__")) << scenes.mSceneRow1.toStdString();
    auto scenesLit = [&](const QImage& i) { return QColor(i.pixel(scenesFace)).name() != scenesUnlit.name(); };
    screen = session.CaptureWhen("Scenes", [&](const QImage& i) {
        return scenesLit(i) && ShowsGrab(i, scenes.mMainArea, scenes.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(screen, scenes.mMainArea, scenes.mGrab), 0.9) << "scenes screen";
    EXPECT_TRUE(scenesLit(screen)) << "Scenes LED";

    // Row 1, then Store: scene 1 holds data.
    session.Press(session.State().mKeys.value("sceneRow1").center());
    session.Press(session.State().mKeys.value("sceneStore").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mSceneMarked == 1; }))
        << session.Output().toStdString();
    const QImage stored = session.Capture("ScenesStored");

    // With Scene Editing Confirmation on, Go asks first.
    QFile confirm(mSandbox->Path("tmp") + "/scenes-confirm");
    ASSERT_TRUE(confirm.open(QIODevice::WriteOnly));
    confirm.close();
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mSceneConfirm == 1; }))
        << session.Output().toStdString();
    session.Press(session.State().mKeys.value("sceneGo").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mScenePopup == "Recall_Scene?"; }))
        << session.Output().toStdString();
    screen = session.CaptureWhen("ScenesRecallQuestion", [&](const QImage& i) {
        return SameShare(i, scenes.mMainArea.topLeft(), stored, scenes.mMainArea.topLeft(), scenes.mMainArea.size()) <
               0.97;
    });
    EXPECT_LT(SameShare(screen, scenes.mMainArea.topLeft(), stored, scenes.mMainArea.topLeft(), scenes.mMainArea.size()),
              0.97)
        << "the question over the page";
    session.Press(session.State().mKeys.value("sceneNo").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mScenePopup == "-"; }))
        << session.Output().toStdString();

    // A range past scene 256 on the Update Scene Range pull-out: scenes 300,
    // 301 and 500 hold scene 1's data (pasted); the fields set to 301 and 500,
    // Apply asks, Yes: the rack writes scenes 301 and 500 again, and neither
    // 300 nor scene 1.
    ASSERT_TRUE(MarkTaken(*mSandbox, "scene-seed"));
    auto written = [](const sTouchScreenState& s, int i) {
        return s.mRange.value("range").split(',').value(i).toLongLong();
    };
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) {
        return written(s, 1) > 0 && written(s, 2) > 0 && written(s, 3) > 0;
    })) << session.Output().toStdString();
    const sTouchScreenState seeded = session.State();
    session.Press(seeded.mKeys.value("sceneUpdate").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) {
        return s.mRange.value("upd").startsWith("1,") && s.mKeys.contains("updStart");
    })) << session.Output().toStdString();
    ASSERT_TRUE(session.Ask("scene-range", "300 499"));
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mRange.value("upd") == "1,301,500"; }))
        << session.Output().toStdString();
    session.Press(session.State().mKeys.value("updApply").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mRange.value("updq") != "-"; }))
        << session.Output().toStdString();
    EXPECT_EQ(session.State().mRange.value("updq").toStdString(), "Update_scenes_301_to_500|Continue?");
    const QImage beforeQuestion = stored;
    screen = session.CaptureWhen("ScenesUpdateQuestion", [&](const QImage& i) {
        return SameShare(i, scenes.mMainArea.topLeft(), beforeQuestion, scenes.mMainArea.topLeft(),
                         scenes.mMainArea.size()) < 0.97;
    });
    session.Press(session.State().mKeys.value("updYes").center());
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) {
        return written(s, 2) > written(seeded, 2) && written(s, 3) > written(seeded, 3);
    })) << session.Output().toStdString();
    EXPECT_EQ(session.State().mRange.value("updq").toStdString(), "-");
    EXPECT_EQ(written(session.State(), 0), written(seeded, 0)) << "scene 1 is outside the range";
    EXPECT_EQ(written(session.State(), 1), written(seeded, 1)) << "scene 300 is outside the range";
    QFile::remove(mSandbox->Path("tmp") + "/scenes-confirm");
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mSceneConfirm == 0; }))
        << session.Output().toStdString();

    // The Cue List Editor tab: an empty cue list asks for scenes to be dropped;
    // scene 1 dragged across from "All Scenes" becomes the first cue.
    session.Press(session.State().mKeys.value("sceneTab2").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mCues == "help"; }))
        << session.Output().toStdString();
    const sTouchScreenState editor = session.State();
    screen = session.CaptureWhen("CueListEditor", [&](const QImage& i) {
        return ShowsGrab(i, editor.mMainArea, editor.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(screen, editor.mMainArea, editor.mGrab), 0.9) << "cue list editor";
    const QRect allRow1 = editor.mKeys.value("allRow1");
    const QRect cueList = editor.mKeys.value("cueList");
    ASSERT_FALSE(allRow1.isEmpty());
    ASSERT_FALSE(cueList.isEmpty());
    QStringList drag{"mousemove", QString::number(allRow1.center().x()), QString::number(allRow1.center().y()),
                     "sleep", "0.2", "mousedown", "1", "sleep", "0.2"};
    for (int step = 1; step <= 8; ++step) {
        const QPoint at = allRow1.center() + (cueList.center() - allRow1.center()) * step / 8;
        drag << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "sleep" << "0.1";
    }
    drag << "sleep" << "0.3" << "mouseup" << "1";
    mSandbox->X("xdotool", drag);
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mCue1.startsWith("1)"); }))
        << session.Output().toStdString();
    EXPECT_EQ(session.State().mCues, "1");
    const sTouchScreenState dropped = session.State();
    screen = session.CaptureWhen("CueListEditorDropped", [&](const QImage& i) {
        return ShowsGrab(i, dropped.mMainArea, dropped.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(screen, dropped.mMainArea, dropped.mGrab), 0.9) << "cue list with scene 1";

    // The Global Scene Safes tab: the table of "Safe" buttons.
    session.Press(session.State().mKeys.value("sceneTab3").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mSafes.startsWith("Safe,"); }))
        << session.Output().toStdString();
    const sTouchScreenState safes = session.State();
    EXPECT_GT(safes.mSafes.section(',', 1).toInt(), 0) << safes.mSafes.toStdString();
    screen = session.CaptureWhen("GlobalSceneSafes", [&](const QImage& i) {
        return ShowsGrab(i, safes.mMainArea, safes.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(screen, safes.mMainArea, safes.mGrab), 0.9) << "global scene safes";
    session.Press(session.State().mKeys.value("sceneTab1").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mCues == "-" && s.mSafes == "-"; }))
        << session.Output().toStdString();

    // Pressed again: back to the processing page.
    session.Press(scenesKey.center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mMain == "cProcessingForm"; }))
        << session.Output().toStdString();


    // A scene change slides the black scene panel down over the north-west
    // corner, "Selected" in yellow.
    const double s = shown.captured(5).toDouble();
    const QRect corner(area.topLeft(), QSize(int(112 * s), int(55 * s)));
    auto black = [&](const QImage& i) { return PixelsNear(i, corner, Qt::black, 4); };
    auto yellow = [&](const QImage& i) { return PixelsNear(i, corner, QColor(249, 237, 50), 24); };
    // The first new scene may take the number the corner starts from, which
    // is no change: a new scene at a time until the panel comes down.
    bool slid = false;
    for (int scene = 0; scene < 3 && !slid; ++scene) {
        session.Press(session.State().mKeys.value("newKey").center());
        slid = session.WaitForState([](const sTouchScreenState& s) { return s.mNorthWest == 0; }, 5000);
    }
    ASSERT_TRUE(slid) << session.Output().toStdString();
    screen = session.CaptureWhen("Scene", [&](const QImage& i) { return yellow(i) > 5; }, 2000);
    EXPECT_GT(black(screen), corner.width() * corner.height() / 3) << "black panel";
    EXPECT_GT(yellow(screen), 5) << "\"Selected\" in yellow";

    // FX send 1 selected on the picture: its bank's layer key, then its Sel
    // key (a first touch makes a large touch screen small), then the picture
    // made large shows the FX Unit page with the echo of unit 1, which the
    // send feeds.
    if (session.State().mLarge) {
        session.Press(session.State().mKeys.value("selKey").center());
        ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return !s.mLarge; }))
            << session.Output().toStdString();
    }
    auto hasLayerKey = [](const sTouchScreenState& s) { return s.mKeys.contains("fxLayer"); };
    ASSERT_TRUE(hasLayerKey(session.State()) || session.WaitForState(hasLayerKey)) << session.Output().toStdString();
    // The layer key only when the bank shows another layer.
    if (!session.State().mKeys.contains("fxSel")) {
        session.Press(session.State().mKeys.value("fxLayer").center());
        ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mKeys.contains("fxSel"); }))
            << session.Output().toStdString();
    }
    // A tap in the row of banks selects the strip (and enlarges its bank).
    session.Press(session.State().mKeys.value("fxSel").center());
    auto sendSelected = [](const sTouchScreenState& s) { return s.mFX.value("fxchannel") == "Mono_FX,1"; };
    ASSERT_TRUE(sendSelected(session.State()) || session.WaitForState(sendSelected))
        << session.Output().toStdString();
    const QString smallGrab = session.State().mGrab;
    session.Press(session.State().mKeys.value("touchScreenImageFrame").center());
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) {
        return s.mLarge && s.mFX.value("fxpage") == "cEchoControlUnit,0" && s.mGrab != smallGrab;
    })) << session.Output().toStdString();
    const sTouchScreenState echo = session.State();
    screen = session.CaptureWhen("FXUnitEcho", [&](const QImage& i) { return ShowsGrab(i, echo.mMainArea, echo.mGrab) > 0.9; });
    EXPECT_GT(ShowsGrab(screen, echo.mMainArea, echo.mGrab), 0.9) << "FX Unit page";
    const QRect echoPanel = echo.mKeys.value("fxPanel");
    EXPECT_GT(ScreenColours(screen, echoPanel), 100) << "the echo's screen is blank";
    // The echo's picture between the controls.
    const QStringList echoFace = echo.mFX.value("fxface").split(';');
    ASSERT_EQ(echoFace.size(), 4) << echo.mFX.value("fxface").toStdString();
    for (const QString& point : echoFace) {
        const QStringList p = point.split(',');
        EXPECT_EQ(PixelsNear(screen, QRect(p[0].toInt() - 1, p[1].toInt() - 1, 3, 3), QColor(p[2]), 24), 9)
            << "echo picture at " << point.toStdString();
    }
    // Seven knobs, each drawn over the picture, the VU meter and its LED.
    EXPECT_EQ(echo.mFX.value("fxknobs"), "7");
    for (int k = 0; k < 7; ++k) {
        const QRect knob = echo.mKeys.value(QString("fxKnob%1").arg(k));
        ASSERT_TRUE(echoPanel.contains(knob)) << k;
        EXPECT_GT(ScreenColours(screen, knob), 10) << "knob " << k;
    }
    EXPECT_EQ(echo.mFX.value("fxvu"), "1");
    EXPECT_EQ(echo.mFX.value("fxled"), "1");
    EXPECT_GT(ScreenColours(screen, echo.mKeys.value("fxVU")), 10) << "VU meter";
    EXPECT_TRUE(echoPanel.contains(echo.mKeys.value("fxLED")));
    // The unit-input name is the unit's input, FX send 1; the scroller shows the program's name.
    EXPECT_NE(echo.mFX.value("fxinput"), "-");
    EXPECT_EQ(echo.mFX.value("fxinput"), echo.mFX.value("fxreceive"));
    EXPECT_EQ(echo.mFX.value("fxinput"), echo.mFX.value("fxsendname"));
    EXPECT_EQ(echo.mFX.value("fxscroller"), "Slapback");

    // A drag on the intensity knob moves the same slot on the unit's screen of the FX page.
    ASSERT_EQ(echo.mFX.value("fxother"), "cEchoControlUnit");
    const float otherBefore = echo.mFX.value("fxotherpos").split(',').value(3).toFloat();
    session.DragRight(echo.mKeys.value("fxKnob3").center(), 90);
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) {
        const QStringList page = s.mFX.value("fxpos").split(','), other = s.mFX.value("fxotherpos").split(',');
        return other.size() == 7 && other[3].toFloat() > otherBefore + 0.05f &&
               qAbs(other[3].toFloat() - page[3].toFloat()) < 0.005f;
    })) << session.Output().toStdString();
    const QStringList page = session.State().mFX.value("fxpos").split(',');
    const QStringList other = session.State().mFX.value("fxotherpos").split(',');
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(other[k].toFloat(), page[k].toFloat(), 0.005) << "knob " << k;
    session.CaptureWhen("FXUnitEchoTurned", [](const QImage&) { return true; });

    // The dynamics, reverb and pitch screens on the same page, each program
    // loaded into unit 1 through "FX Manager 01"; the screen captured once it
    // shows the page as the dialog draws it anew.
    auto showProgram = [&](const QString& request, const QString& panel, const QString& name, QImage& shot) {
        const QString before = session.State().mGrab;
        EXPECT_TRUE(session.LoadProgram(request));
        auto shown = [&](const sTouchScreenState& s) {
            return s.mFX.value("fxpage") == panel + ",0" && s.mGrab != before;
        };
        const bool ok = shown(session.State()) || session.WaitForState(shown);
        EXPECT_TRUE(ok) << name.toStdString() << "\n" << session.Output().toStdString();
        const sTouchScreenState state = session.State();
        shot = session.CaptureWhen(name, [&](const QImage& i) { return ShowsGrab(i, state.mMainArea, state.mGrab) > 0.9; });
        EXPECT_GT(ShowsGrab(shot, state.mMainArea, state.mGrab), 0.9) << name.toStdString();
        EXPECT_GT(ScreenColours(shot, state.mKeys.value("fxPanel")), 40) << name.toStdString() << " is blank";
        return ok;
    };
    auto pointAt = [](const QString& text) { return QPoint(text.section(',', 0, 0).toInt(), text.section(',', 1, 1).toInt()); };

    // The dynamic EQ (28): four bands, each with its ring, line and fill; a
    // drag on band 3's ring moves band 3's frequency control only.
    QString request = "28 Dynamic_EQ";
    const UWORD eqFrequencies[4] = {21398, 32098, 41314, 50530};
    for (int n = 0; n < 4; ++n)
        request += QString(" %1=32928 %2=%3 %4=33344 %5=32576 %6=32784")
                       .arg(n).arg(4 + n).arg(eqFrequencies[n]).arg(8 + n).arg(12 + n).arg(24 + n);
    ASSERT_TRUE(showProgram(request, "cDynamicEQ4ControlUnit", "FXUnitDynamicEQ", screen));
    {
        // Live gain of +6 dB on every band, as the engine's band meters post it:
        // the fills between the curves and 0 dB.
        ASSERT_TRUE(MarkTaken(*mSandbox, "fx-meters"));
        auto live = [](const sTouchScreenState& s) { return s.mFX.value("fxlive") == "1536,1536,1536,1536"; };
        ASSERT_TRUE(live(session.State()) || session.WaitForState(live)) << session.Output().toStdString();
        const sTouchScreenState eq = session.State();
        screen = session.CaptureWhen("FXUnitDynamicEQ", [&](const QImage& i) {
            for (const QString& fill : eq.mFX.value("fxfills").split(';'))
                if (QColor(i.pixel(pointAt(fill))) == QColor(Qt::black))
                    return false;
            return true;
        });
        EXPECT_EQ(eq.mFX.value("fxin"), "1,1,1,1");
        const QStringList rings = eq.mFX.value("fxrings").split(';'), lines = eq.mFX.value("fxlines").split(';');
        const QStringList fills = eq.mFX.value("fxfills").split(';');
        ASSERT_EQ(rings.size(), 4);
        ASSERT_EQ(lines.size(), 4);
        ASSERT_EQ(fills.size(), 4);
        const QColor handles[4] = {{255, 0, 255}, {16, 176, 177}, {0, 0, 255}, {255, 0, 0}};
        const QColor curves[4] = {{130, 0, 130}, {13, 100, 100}, {0, 0, 130}, {130, 0, 0}};
        for (int n = 0; n < 4; ++n) {
            EXPECT_TRUE(NearColour(screen, pointAt(rings[n]), handles[n], 3, 40)) << "ring of band " << n;
            EXPECT_TRUE(NearColour(screen, pointAt(lines[n]), curves[n], 2, 90)) << "line of band " << n;
            EXPECT_NE(QColor(screen.pixel(pointAt(fills[n]))), QColor(Qt::black)) << "fill of band " << n;
        }
        const QStringList before = eq.mFX.value("fxfreq").split(',');
        const QRect ring = eq.mKeys.value("fxRing2");
        session.DragRight(ring.topLeft(), 40);
        auto moved = [&](const sTouchScreenState& s) {
            return s.mFX.value("fxfreq").split(',').value(2).toFloat() > before.value(2).toFloat() + 0.01f;
        };
        ASSERT_TRUE(moved(session.State()) || session.WaitForState(moved)) << session.Output().toStdString();
        const QStringList after = session.State().mFX.value("fxfreq").split(',');
        for (int n : {0, 1, 3})
            EXPECT_EQ(after.value(n), before.value(n)) << "band " << n;
        session.CaptureWhen("FXUnitDynamicEQDragged", [](const QImage&) { return true; });
    }

    // The four-band multiband compressor (29): both views, the bands in their
    // colours, band 2 switched out grey and its panel dimmed.
    request = QString("29 Multiband 20=%1 21=%2 22=%3")
                  .arg(FreqToUWORD(150)).arg(FreqToUWORD(1200)).arg(FreqToUWORD(6000));
    for (int n = 0; n < 4; ++n)
        request += QString(" %1=32448 %2=%3 %4=33248").arg(n).arg(4 + n).arg(n == 1 ? 32768 : 32784).arg(12 + n);
    ASSERT_TRUE(showProgram(request, "cMultiBCompressorFourControlUnit", "FXUnitMultiBand", screen));
    {
        const sTouchScreenState mbc = session.State();
        EXPECT_EQ(mbc.mFX.value("fxviews"), "1");
        EXPECT_EQ(mbc.mFX.value("fxfade"), "0,1,0,0");
        const QStringList bands = mbc.mFX.value("fxbands").split(';');
        ASSERT_EQ(bands.size(), 4);
        const QColor low(screen.pixel(pointAt(bands[0]))), out(screen.pixel(pointAt(bands[1])));
        const QColor high(screen.pixel(pointAt(bands[2]))), top(screen.pixel(pointAt(bands[3])));
        EXPECT_GT(low.red(), low.green() + 30) << "band 1 magenta";
        EXPECT_GT(low.blue(), low.green() + 30) << "band 1 magenta";
        EXPECT_LT(qAbs(out.red() - out.green()) + qAbs(out.green() - out.blue()), 20) << "band 2 grey";
        EXPECT_GT(high.blue(), high.red() + 30) << "band 3 blue";
        EXPECT_GT(top.red(), top.blue() + 30) << "band 4 red";
        EXPECT_TRUE(NearColour(screen, pointAt(mbc.mFX.value("fxcurve")), QColor(200, 200, 0), 2, 90)) << "overall curve";
    }

    // The gated reverb (14): the envelope, and the "!" mark of 500 ms of gate.
    ASSERT_TRUE(showProgram("14 Gated_Reverb 2=34368 3=35968 4=35968", "cGatedVerbControlUnit", "FXUnitGatedVerb", screen));
    {
        const sTouchScreenState verb = session.State();
        EXPECT_GT(verb.mFX.value("fxmark").toInt(), 0);
        const QString hold = verb.mFX.value("fxhold");
        const QColor envelope(screen.pixel(pointAt(hold)));
        EXPECT_NE(envelope, QColor(hold.section(',', 2, 2))) << "envelope over the face";
        EXPECT_GT(envelope.blue(), 200) << "envelope";
        EXPECT_GT(QColor(screen.pixel(pointAt(verb.mFX.value("fxtriangle")))).blue(), 200) << "mark";
        EXPECT_GT(ScreenColours(screen, verb.mKeys.value("fxMark")), 1) << "the mark's \"!\"";
    }

    // The pitch doubler (26): the right voice's modulation off, a shade over it.
    ASSERT_TRUE(showProgram("26 Pitch_Doubler 10=32784 11=32768", "cPitchDoublerControlUnit", "FXUnitPitchDoubler", screen));
    {
        const sTouchScreenState pitch = session.State();
        EXPECT_EQ(pitch.mFX.value("fxshades"), "0,1");
        const QStringList at = pitch.mFX.value("fxshadeat").split(';');
        ASSERT_EQ(at.size(), 2);
        EXPECT_EQ(PixelsNear(screen, QRect(pointAt(at[0]), QSize(1, 1)), QColor(at[0].section(',', 2, 2)), 8), 1)
            << "no shade over the left voice";
        EXPECT_LT(QColor(screen.pixel(pointAt(at[1]))).lightness(), QColor(at[1].section(',', 2, 2)).lightness())
            << "shade over the right voice";
    }

    // FX unit 2, which no program has been loaded into (unit 1 has had
    // several), into Input 2's insert A on its back panel, Apply; Input 2
    // selected as the channel picker selects it, then its Ins A tab: the page
    // shows the unit's Wet. Wet set to -1.5 dB, scene 1 stored, Go: the Wet
    // reads -1.5 dB again and the unit holds it (the mix law's gain is not
    // brought back in its place).
    const QString unitInput = session.State().mRange.value("ins");
    ASSERT_TRUE(MarkTaken(*mSandbox, "fx-insert"));
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) { return s.mRange.value("ins") != unitInput; }))
        << session.Output().toStdString();
    EXPECT_TRUE(session.State().mRange.value("ins").contains("2")) << session.State().mRange.value("ins").toStdString();
    ASSERT_TRUE(MarkTaken(*mSandbox, "select-input2"));
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) {
        return s.mFX.value("fxchannel") == "Input,2" && s.mKeys.contains("insATab");
    })) << session.Output().toStdString();
    session.Press(session.State().mKeys.value("insATab").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mKeys.contains("insWet"); }))
        << session.Output().toStdString();
    ASSERT_TRUE(session.Ask("fx-wet", "-384"));
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mRange.value("wet") == "-1.5_dB"; }))
        << session.Output().toStdString();
    EXPECT_EQ(session.State().mRange.value("wetgain").toStdString(), "-1.5");
    const sTouchScreenState wetSet = session.State();
    session.Press(wetSet.mKeys.value("modeScenes").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) { return s.mMain == "cScenesTabForm"; }))
        << session.Output().toStdString();
    session.Press(session.State().mKeys.value("sceneRow1").center());
    session.Press(session.State().mKeys.value("sceneStore").center());
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) { return written(s, 0) > written(wetSet, 0); }))
        << session.Output().toStdString();
    const int recallsBefore = session.State().mRange.value("recalls").toInt();
    session.Press(session.State().mKeys.value("sceneGo").center());
    ASSERT_TRUE(session.WaitForState([&](const sTouchScreenState& s) {
        return s.mRange.value("recalls").toInt() > recallsBefore;
    })) << session.Output().toStdString();
    EXPECT_EQ(session.State().mRange.value("wetgain").toStdString(), "-1.5") << "the unit's wet after the recall";
    session.Press(session.State().mKeys.value("modeScenes").center());
    ASSERT_TRUE(session.WaitForState([](const sTouchScreenState& s) {
        return s.mKeys.contains("insWet") && s.mRange.value("wet").startsWith(s.mRange.value("wetgain") + "_");
    })) << session.Output().toStdString();
    EXPECT_EQ(session.State().mRange.value("wet").toStdString(), "-1.5_dB");
    const sTouchScreenState recalled = session.State();
    screen = session.CaptureWhen("InsertWetRecalled", [&](const QImage& i) {
        return ShowsGrab(i, recalled.mMainArea, recalled.mGrab) > 0.9;
    });
    EXPECT_GT(ShowsGrab(screen, recalled.mMainArea, recalled.mGrab), 0.9) << "the insert page after the recall";

    Terminate(driver);
    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(driver->exitStatus(), QProcess::NormalExit);
    QString output = session.Output();
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// The processing screen's milestone: the touch screen starts on Home; a click
// on the picture's left bank's second Sel key selects input 2 and brings the
// input tabs; a tap on "Preamp" shows that page with its source panel.
// A guest engineer's console: "Guest" (password 1234, no right of the Setup
// and Memories tabs) logs in through the login list with the X pointer and
// the computer's keyboard; each guarded page refuses a touch while the right
// is off and takes it once the right is given back, Guest still logged in;
// the show store writes its file only then.
TEST_F(EditorProgramTest, ARestrictedGuestIsRefusedEachGuardedPageUntilItsRightIsGivenBack)
{
    QDir().mkpath(mSandbox->Path("config") + "/Tavro & Vesko");
    {
        QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
        settings.setValue("TouchScreenState", "large");
    }
    const QStringList out = {"VORDA_DRIVER_OUT=" + mSandbox->Path("tmp")};
    QProcess* before = mSandbox->Start(VORDA_RIGHTS_DRIVER, out + QStringList{"VORDA_DRIVER_PREPARE_USERS=1"});
    ASSERT_TRUE(Finished(before, 3 * kStartLimitMs));
    QString beforeOutput;
    ASSERT_EQ(DriverExitCode(before, beforeOutput), 0) << beforeOutput.toStdString();
    ASSERT_TRUE(beforeOutput.contains("driver: users prepared")) << beforeOutput.toStdString();
    // Guest's rights as the Admin sees them: each tab describes its own first right.
    EXPECT_TRUE(beforeOutput.contains("driver: permissions of 1 tab 0 says Date and Time setup|Firmware update grab"))
        << beforeOutput.toStdString();
    EXPECT_TRUE(beforeOutput.contains("driver: permissions of 1 tab 1 says Show Store, Recall and management grab"))
        << beforeOutput.toStdString();

    EXPECT_TRUE(beforeOutput.contains("driver: after the password: user Admin login list 0")) << beforeOutput.toStdString();

    QProcess* driver = mSandbox->Start(VORDA_RIGHTS_DRIVER, out);
    cTouchScreenSession session(*mSandbox, driver);
    const QRegularExpressionMatch login = session.WaitForLine(
        QRegularExpression("driver: login list (\\d+) (\\d+) (\\d+) (\\d+) rowheight (\\d+) rows (\\d+) "
                           "key (\\d+) (\\d+) (\\d+) (\\d+) grab"),
        2 * kStartLimitMs);
    ASSERT_TRUE(login.hasMatch()) << session.Output().toStdString();
    // A screen key pressed before anybody logged in opens no page under the list.
    EXPECT_TRUE(session.Output().contains("driver: a screen key under the login list: login shown page none"))
        << session.Output().toStdString();
    EXPECT_EQ(login.captured(6).toInt(), 2);
    const QRect list = RectOf(login, 1), key = RectOf(login, 7);
    const int rowHeight = login.captured(5).toInt();
    session.Capture("RightsLogin");
    session.Press(QPoint(list.center().x(), list.top() + rowHeight * 3 / 2));
    session.Press(key.center());
    const QRegularExpressionMatch keyboard = session.WaitForLine(
        QRegularExpression("driver: password keyboard (\\d+) (\\d+) (\\d+) (\\d+) focus (\\S+) grab"), 30000);
    ASSERT_TRUE(keyboard.hasMatch()) << session.Output().toStdString();
    EXPECT_EQ(keyboard.captured(5), "edit");
    // The password on the computer's keyboard, as a user types it.
    mSandbox->X("xdotool", {"type", "--delay", "120", "1234"});
    session.Capture("RightsPassword");
    mSandbox->X("xdotool", {"key", "Return"});
    ASSERT_TRUE(session.WaitForLine(QRegularExpression("driver: logged in Guest"), 30000).hasMatch())
        << session.Output().toStdString();

    auto showFiles = [&] {
        QStringList found;
        for (QDirIterator it(mSandbox->DataRoot(), {"GuestShow*"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            found << it.next();
        return found;
    };
    for (const char* right : {"show_store", "library_store", "mixer_config", "date_time", "surface_prefs", "input_preamp"}) {
        SCOPED_TRACE(right);
        const QRegularExpressionMatch refused = session.WaitForLine(
            QRegularExpression(QString("driver: right %1 without: covered (\\d) told (\\d) keyboard (\\d) file (\\d) "
                                       "grab (\\S+)").arg(right)),
            90000);
        ASSERT_TRUE(refused.hasMatch()) << session.Output().toStdString();
        EXPECT_EQ(refused.captured(1), "1") << "the page is covered";
        EXPECT_EQ(refused.captured(2), "1") << "the cover tells the user";
        EXPECT_EQ(refused.captured(3), "0") << "no keyboard opened behind the cover";
        if (QString(right) == "show_store") {
            EXPECT_EQ(refused.captured(4), "0");
            EXPECT_TRUE(showFiles().isEmpty()) << showFiles().join(' ').toStdString();
        }
        session.Capture(QString("Rights-%1-refused").arg(right));
        const QRegularExpressionMatch given = session.WaitForLine(
            QRegularExpression(QString("driver: right %1 with: covered (\\d) reaches (\\S+)").arg(right)), 30000);
        ASSERT_TRUE(given.hasMatch()) << session.Output().toStdString();
        EXPECT_EQ(given.captured(1), "0") << "the cover lifts at once";
        EXPECT_EQ(given.captured(2), "page");
        const QRegularExpressionMatch allowed = session.WaitForLine(
            QRegularExpression(QString("driver: right %1 allowed: told (\\d)").arg(right)), 30000);
        ASSERT_TRUE(allowed.hasMatch()) << session.Output().toStdString();
        EXPECT_EQ(allowed.captured(1), "0");
        if (QString(right) == "show_store") {
            const QRegularExpressionMatch stored =
                session.WaitForLine(QRegularExpression("driver: show stored (\\S+)"), 60000);
            ASSERT_TRUE(stored.hasMatch()) << session.Output().toStdString();
            EXPECT_EQ(showFiles().size(), 1) << showFiles().join(' ').toStdString();
            EXPECT_TRUE(showFiles().value(0).endsWith("/GuestShow.tar.gz"));
            session.Capture("Rights-show-stored");
        }
    }
    ASSERT_TRUE(session.WaitForLine(QRegularExpression("driver: rights done"), 60000).hasMatch())
        << session.Output().toStdString();
    // The home page's lock: asked, the user's own password, the lock screen;
    // unlocked by the same user's login; then Switch User to the Admin.
    const char* lockSteps[] = {"driver: lock asked",
                               "driver: lock password Enter Password for Guest",
                               "driver: locked unlock",
                               "driver: unlock login selected Guest",
                               "driver: unlocked user Guest",
                               "driver: switch login selected Admin",
                               "driver: switched to Admin",
                               "driver: lock done"};
    for (const char* stepLine : lockSteps) {
        ASSERT_TRUE(session.WaitForLine(QRegularExpression(QRegularExpression::escape(stepLine)), 60000).hasMatch())
            << stepLine << "\n" << session.Output().toStdString();
        if (QString(stepLine) == "driver: locked unlock")
            session.Capture("RightsLocked");
    }
    Terminate(driver);
    ASSERT_TRUE(Finished(driver, 90000));
    // No password in the clear: not in the event log, the settings or what the program printed.
    const QString printed = beforeOutput + session.Output();
    QFile settings(mSandbox->SettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QString stored = QString::fromLocal8Bit(settings.readAll());
    for (const QString& where : {mSandbox->ReadLog(), stored, printed}) {
        EXPECT_FALSE(where.contains("adminpass"));
        EXPECT_FALSE(where.contains("1234"));
    }
}

TEST_F(EditorProgramTest, ASelOnThePictureShowsTheInputTabsAndATapShowsThePreampPage)
{
    QProcess* driver = mSandbox->Start(VORDA_PROCESSING_DRIVER);
    QString output;
    const QRegularExpressionMatch ready = WaitForLine(
        driver, output, QRegularExpression("driver: ready home (\\d) processing (\\d) sel (\\d+) (\\d+)"),
        2 * kStartLimitMs);
    ASSERT_TRUE(ready.hasMatch()) << output.toStdString();
    EXPECT_EQ(ready.captured(1), "1") << "Home is not shown";
    EXPECT_EQ(ready.captured(2), "0") << "the processing screen shows before a selection";

    mSandbox->X("xdotool", {"mousemove", ready.captured(3), ready.captured(4), "sleep", "0.2", "click", "1"});
    const QRegularExpressionMatch selected = WaitForLine(
        driver, output, QRegularExpression("driver: selected (\\S+) (\\d+) tabs (.+) picture (\\d+) (\\d+)\n"), 30000);
    ASSERT_TRUE(selected.hasMatch()) << output.toStdString();
    EXPECT_EQ(selected.captured(1), "Input");
    EXPECT_EQ(selected.captured(2), "2");
    // The input tabs, PEQ and Comp in whichever order the engine keeps.
    EXPECT_TRUE(QRegularExpression("^Bank,Overview,Preamp,Filter,Gate,Ins A,(PEQ,Comp|Comp,PEQ),Ins B,Delay$")
                    .match(selected.captured(3))
                    .hasMatch())
        << selected.captured(3).toStdString();

    // The touch screen's picture, touched, grows to the touch screen itself.
    mSandbox->X("xdotool", {"mousemove", selected.captured(4), selected.captured(5), "sleep", "0.2", "click", "1"});
    const QRegularExpressionMatch large =
        WaitForLine(driver, output, QRegularExpression("driver: large preamp (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(large.hasMatch()) << output.toStdString();
    mSandbox->X("xdotool", {"mousemove", large.captured(1), large.captured(2), "sleep", "0.2", "click", "1"});
    const QRegularExpressionMatch shown = WaitForLine(
        driver, output, QRegularExpression("driver: preamp shown tab (\\S+) panel (\\d+) (\\d+) (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(shown.hasMatch()) << output.toStdString();
    EXPECT_EQ(shown.captured(1), "Preamp");

    const QString dump = mSandbox->Path("tmp") + "/processing.xwd";
    mSandbox->X("xwd", {"-root", "-silent", "-out", dump});
    const QImage screen = ReadXwd(dump);
    ASSERT_EQ(screen.size(), QSize(1920, 1200));
    const QString picture = QCoreApplication::applicationDirPath() + "/EditorProcessingScreen.png";
    screen.save(picture);
    std::printf("Processing screen: %s\n", qPrintable(picture));
    QSet<QRgb> colours;
    for (int y = 0; y < screen.height(); y += 4)
        for (int x = 0; x < screen.width(); x += 4)
            colours.insert(screen.pixel(x, y));
    EXPECT_GT(colours.size(), 200);
    // The "Source Select" panel's grey-blue peaks at its middle: the middle
    // column shows it wherever no control stands over the panel.
    const int panelX = shown.captured(2).toInt(), panelY = shown.captured(3).toInt();
    const int panelW = shown.captured(4).toInt(), panelH = shown.captured(5).toInt();
    int greyBlue = 0;
    for (int y = panelY + 2; y < panelY + panelH - 2; ++y)
        greyBlue += QColor(screen.pixel(panelX + panelW / 2, y)).name() == "#475154";
    EXPECT_GT(greyBlue, panelH / 4) << "Source Select at " << panelX << "," << panelY;
    // Left of the middle, darker towards the edge, as a gradient and not a flat grey.
    EXPECT_NE(QColor(screen.pixel(panelX + 3, panelY + panelH - 4)).name(), "#475154");

    QFile taken(mSandbox->Path("tmp") + "/processing-picture-taken");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();

    // Help beside the touch screen opens the help viewer on the page's path:
    // the screen, the processing form, the page shown and the South panel.
    const QRegularExpressionMatch keys = WaitForLine(
        driver, output, QRegularExpression("driver: keys help (\\d+) (\\d+) view (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(keys.hasMatch()) << output.toStdString();
    mSandbox->X("xdotool", {"mousemove", keys.captured(1), keys.captured(2), "sleep", "0.2", "click", "1"});
    const QRegularExpressionMatch help =
        WaitForLine(driver, output, QRegularExpression("driver: help path (\\S+)\n"), 30000);
    ASSERT_TRUE(help.hasMatch()) << output.toStdString();
    const QStringList path = help.captured(1).split(',');
    std::printf("Help path: %s\n", qPrintable(help.captured(1)));
    EXPECT_EQ(path.value(0), "UnifiedScreen") << help.captured(1).toStdString();
    EXPECT_TRUE(path.contains("Processing")) << help.captured(1).toStdString();
    EXPECT_TRUE(path.contains("South")) << help.captured(1).toStdString();
    EXPECT_TRUE(path.contains("Preamp")) << "the page's own tag: " << help.captured(1).toStdString();
    // View steps the South panel to its next view.
    mSandbox->X("xdotool", {"mousemove", keys.captured(3), keys.captured(4), "sleep", "0.2", "click", "1"});
    const QRegularExpressionMatch view =
        WaitForLine(driver, output, QRegularExpression("driver: south view (\\d+) of (\\d+)"), 30000);
    ASSERT_TRUE(view.hasMatch()) << output.toStdString();
    EXPECT_EQ(view.captured(1), "1");
    EXPECT_GE(view.captured(2).toInt(), 2);
    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// The processing screen and the West panel follow the selected channel: input
// 2 selected by its Sel key on the picture, then input 25, a mix and an FX
// return as the touch screen's channel picker selects them, input 3 by its
// strip on the Bank page, input 5 by its strip's header on the picture's row
// of banks and a second mix by a soft key set to select it. The West box and
// the East blocks name each one on the screen, the main window's "Sel:" box
// names it too. Each channel's EQ
// and trim have values of their own; the PEQ page's low-mid gain and the West
// panel's trim show the selected channel's, and a value turned on either
// reaches that channel's engine object and no other.
TEST_F(EditorProgramTest, EveryChannelSelectedIsTheOneThePagesShowAndEdit)
{
    QProcess* driver = mSandbox->Start(VORDA_SELECTION_DRIVER);
    QString output;
    const QRegularExpressionMatch ready = WaitForLine(
        driver, output, QRegularExpression("driver: ready cases (\\d+) sel (\\d+) (\\d+)"), 2 * kStartLimitMs);
    ASSERT_TRUE(ready.hasMatch()) << output.toStdString();
    ASSERT_EQ(ready.captured(1), "8") << output.toStdString();

    mSandbox->X("xdotool", {"mousemove", ready.captured(2), ready.captured(3), "sleep", "0.2", "click", "1"});
    // The touch screen's picture, touched, grows to the touch screen itself,
    // so that the panels around the pages are on the screen.
    const QRegularExpressionMatch picture =
        WaitForLine(driver, output, QRegularExpression("driver: picture (\\d+) (\\d+)"), 60000);
    ASSERT_TRUE(picture.hasMatch()) << output.toStdString();
    mSandbox->X("xdotool", {"mousemove", picture.captured(1), picture.captured(2), "sleep", "0.2", "click", "1"});
    struct sCheck {
        const char* first;
        const char* second;
        // What the test touches to select the channel, where the driver says.
        const char* touch = nullptr;
    };
    const sCheck checks[] = {
        {"input-2", "peq"},           {"input-2", "west-trim"}, {"input-25", "peq"}, {"input-25", "west-trim"},
        {"mix", "peq"},               {"mix", "west-trim"},     {"fx-return", "peq"}, {"input-3", "peq"},
        {"input-3", "west-trim"},     {"input-5", "peq", "header"}, {"input-5", "west-trim"},
        {"mix-2", "peq", "softkey"},  {"mix-2", "west-trim"},
    };
    for (const sCheck& check : checks) {
        const QString what = QString("%1 %2").arg(check.first, check.second);
        if (check.touch) {
            const QRegularExpressionMatch at = WaitForLine(
                driver, output, QRegularExpression(QString("driver: %1 (\\d+) (\\d+)\n").arg(check.touch)), 60000);
            ASSERT_TRUE(at.hasMatch()) << check.first << "\n" << output.toStdString();
            mSandbox->X("xdotool", {"mousemove", at.captured(1), at.captured(2), "sleep", "0.2", "click", "1"});
        }
        if (check.second == std::string("peq")) {
            // The West box and the East blocks name the channel selected, on
            // the screen as a fresh drawing shows them.
            const QRegularExpressionMatch panels = WaitForLine(
                driver, output,
                QRegularExpression(QString("driver: panels %1 name=([^|]*)\\|title=([^|]*)\\|west=([^|]*)\\|"
                                           "east=([^|]*)\\|screen=(-?\\d+)/(\\d+)\n")
                                       .arg(check.first)),
                60000);
            ASSERT_TRUE(panels.hasMatch()) << check.first << "\n" << output.toStdString();
            const QString name = panels.captured(1);
            const QString west = panels.captured(3);
            EXPECT_TRUE(west.endsWith("/" + name)) << check.first << ": West box " << qPrintable(west);
            // The title box: the type as the West box abbreviates it, then the name.
            EXPECT_EQ(panels.captured(2).toStdString(), (west.section(' ', 0, 0) + " " + name).toStdString())
                << check.first << ": title box";
            if (panels.captured(4) != "-") {
                for (const QString& east : panels.captured(4).split(','))
                    EXPECT_EQ(east, name) << check.first << ": East block";
            }
            EXPECT_GE(panels.captured(6).toInt(), 2) << check.first;
            EXPECT_EQ(panels.captured(5), panels.captured(6)) << check.first << ": texts the screen does not show";
        }
        const QRegularExpressionMatch shown = WaitForLine(
            driver, output, QRegularExpression(QString("driver: case %1 shows (\\d+) engine (\\d+)").arg(what)), 60000);
        ASSERT_TRUE(shown.hasMatch()) << qPrintable(what) << "\n" << output.toStdString();
        EXPECT_EQ(shown.captured(1).toStdString(), shown.captured(2).toStdString())
            << qPrintable(what) << ": another channel's value";
        const QRegularExpressionMatch turned = WaitForLine(
            driver, output, QRegularExpression(QString("driver: case %1 turned (\\d+) reached (\\S*)\n").arg(what)),
            60000);
        ASSERT_TRUE(turned.hasMatch()) << qPrintable(what) << "\n" << output.toStdString();
        EXPECT_EQ(turned.captured(2).toStdString(),
                  QString("%1=%2").arg(check.first, turned.captured(1)).toStdString())
            << qPrintable(what);
    }
    ASSERT_TRUE(WaitForLine(driver, output, QRegularExpression("driver: done"), 30000).hasMatch())
        << output.toStdString();
    if (HasFailure())
        std::printf("%s\n", qPrintable(output));
    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// The metering screens on the real program: the picture's Meters key opens
// "Meters" with its eight tabs and the input strips 24 a row under the
// current source point; "RTA" shows the 31-band
// analyser and the generator panel, whose "White Noise" hides "Frequency".
TEST_F(EditorProgramTest, ThePicturesMetersKeyShowsTheMetersAndTheRTAWithItsGenerator)
{
    UseLargeTouchScreen();
    QProcess* driver = mSandbox->Start(VORDA_METERING_DRIVER, {"VORDA_DRIVER_OUT=" + mSandbox->Path("tmp")});
    QString output;
    const QRegularExpressionMatch ready = WaitForLine(
        driver, output, QRegularExpression("driver: ready meters (\\d+) (\\d+)"),
        2 * kStartLimitMs);
    ASSERT_TRUE(ready.hasMatch()) << output.toStdString();
    auto press = [&](const QString& x, const QString& y) { PressAt(x, y); };
    auto capture = [&](const QString& name) { return CaptureRoot("EditorMeters", name); };
    const auto colours = ScreenColours;
    // The screen shows the driver's grab of the main area, a frame or more later.
    auto shows = [&](const QString& name, const QRegularExpressionMatch& line, int grabAt) {
        const QString grab = line.captured(grabAt);
        const QRect area = RectOf(line, grabAt + 1);
        QImage screen;
        WaitFor([&] { return ShowsGrab(screen = capture(name), area, grab) > 0.9; }, 10000);
        EXPECT_EQ(screen.size(), QSize(1920, 1200));
        EXPECT_GT(ShowsGrab(screen, area, grab), 0.9) << name.toStdString();
        EXPECT_GT(colours(screen, area), 40) << name.toStdString() << " is blank";
        return screen;
    };

    press(ready.captured(1), ready.captured(2));
    const QRegularExpressionMatch meters = WaitForLine(
        driver, output,
        QRegularExpression("driver: meters rta (\\d+) (\\d+) title (\\S+) tabs (\\S+) strips (\\d+) firstrow (\\d+) gap (-?\\d+) "
                           "caption (\\S+) grab (\\S+) at (\\d+) (\\d+) (\\d+) (\\d+)"),
        30000);
    ASSERT_TRUE(meters.hasMatch()) << output.toStdString();
    EXPECT_EQ(meters.captured(3), "Meters");
    EXPECT_EQ(meters.captured(4), "Inputs,FX,Mix,User_1,User_2,User_3,User_4,RTA");
    EXPECT_GE(meters.captured(5).toInt(), 24);
    EXPECT_EQ(meters.captured(6).toInt(), 24);
    EXPECT_EQ(meters.captured(7).toInt(), 12);
    EXPECT_EQ(meters.captured(8), "Current_Meter_Source_Point:");
    shows("Inputs", meters, 9);

    // The "RTA" tab.
    press(meters.captured(1), meters.captured(2));
    const QRegularExpressionMatch rta = WaitForLine(
        driver, output,
        QRegularExpression("driver: rta bands (\\d+) (\\d+) generator (\\d+) (\\d+) (\\d+) (\\d+) type (\\S+) "
                           "frequency (\\d) grab (\\S+) at (\\d+) (\\d+) (\\d+) (\\d+)"),
        30000);
    ASSERT_TRUE(rta.hasMatch()) << output.toStdString();
    EXPECT_EQ(rta.captured(1).toInt(), 31);
    EXPECT_EQ(rta.captured(2).toInt(), 31);
    EXPECT_EQ(rta.captured(7), "Sine");
    EXPECT_EQ(rta.captured(8), "1");
    const QImage rtaScreen = shows("RTA", rta, 9);
    const QRect generator = RectOf(rta, 3);
    EXPECT_GT(colours(rtaScreen, generator), 10) << "generator panel";
    ASSERT_TRUE(MarkTaken(*mSandbox, "metering-rta-taken"));

    const QRegularExpressionMatch noise = WaitForLine(
        driver, output,
        QRegularExpression("driver: noise type (\\S+) frequency (\\d) place (\\d+) (\\d+) (\\d+) (\\d+) "
                           "grab (\\S+) at (\\d+) (\\d+) (\\d+) (\\d+)"),
        30000);
    ASSERT_TRUE(noise.hasMatch()) << output.toStdString();
    EXPECT_EQ(noise.captured(1), "White_Noise");
    EXPECT_EQ(noise.captured(2), "0");
    const QImage noiseScreen = shows("WhiteNoise", noise, 7);
    // Where "Frequency" stood, the two pictures differ now.
    const QRect frequency = RectOf(noise, 3);
    EXPECT_LT(SameShare(rtaScreen, frequency.topLeft(), noiseScreen, frequency.topLeft(), frequency.size(), 0), 0.95)
        << "Frequency still shows at " << frequency.x() << "," << frequency.y();

    ASSERT_TRUE(MarkTaken(*mSandbox, "metering-picture-taken"));
    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// The routing screen on the real program: input 1 selected by its Sel key on
// the picture, the picture's Routing key pressed and the touch screen made
// large show "Routing" with the buses the input feeds, a panel each, and in
// the overview one send turned up pre and on as a bar filled in the pre
// colour and another turned up and off as that colour's outline. DCA 1
// selected shows its member grid once its "Input" tab is tapped, group 1 its
// members.
TEST_F(EditorProgramTest, InputOnesRoutingShowsItsBusesWithBarsAndADCAAndAGroupShowTheirMembers)
{
    QProcess* driver = mSandbox->Start(VORDA_ROUTING_DRIVER);
    QString output;
    const QRegularExpressionMatch ready = WaitForLine(
        driver, output, QRegularExpression("driver: ready sel (\\d+) (\\d+)"), 2 * kStartLimitMs);
    ASSERT_TRUE(ready.hasMatch()) << output.toStdString();
    auto press = [&](const QString& x, const QString& y) {
        mSandbox->X("xdotool", {"mousemove", x, y, "sleep", "0.2", "mousedown", "1", "sleep", "0.3", "mouseup", "1"});
    };
    auto capture = [&](const QString& name) { return CaptureScreen(*mSandbox, "EditorRouting", name); };
    auto rectAt = [](const QRegularExpressionMatch& line, int first) {
        return QRect(line.captured(first).toInt(), line.captured(first + 1).toInt(), line.captured(first + 2).toInt(),
                     line.captured(first + 3).toInt());
    };
    const auto colours = ScreenColours;

    // Input 1's Sel, the touch screen's picture, which grows to the touch
    // screen itself, then its Routing key.
    mSandbox->X("xdotool", {"mousemove", ready.captured(1), ready.captured(2), "sleep", "0.2", "click", "1"});
    const QRegularExpressionMatch selected =
        WaitForLine(driver, output, QRegularExpression("driver: selected (\\d+) picture (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(selected.hasMatch()) << output.toStdString();
    EXPECT_EQ(selected.captured(1), "1");
    mSandbox->X("xdotool", {"mousemove", selected.captured(2), selected.captured(3), "sleep", "0.2", "click", "1"});
    const QRegularExpressionMatch large =
        WaitForLine(driver, output, QRegularExpression("driver: large routing (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(large.hasMatch()) << output.toStdString();
    press(large.captured(1), large.captured(2));
    const QRegularExpressionMatch routing = WaitForLine(
        driver, output,
        QRegularExpression("driver: routing title (\\S+) channel (\\d+) type (\\d+) kinds (\\S+) panels (\\d+) dcas (\\d+)"),
        30000);
    ASSERT_TRUE(routing.hasMatch()) << output.toStdString();
    EXPECT_EQ(routing.captured(1), "shown");
    EXPECT_EQ(routing.captured(2), "1");
    EXPECT_EQ(routing.captured(3), "1"); // the input view
    // Mains, FX sends, auxes and groups, each kind the configuration has.
    const QStringList kinds = routing.captured(4).split(',');
    EXPECT_TRUE(kinds.contains("Main")) << routing.captured(4).toStdString();
    EXPECT_TRUE(kinds.contains("Aux")) << routing.captured(4).toStdString();
    EXPECT_TRUE(kinds.contains("Grp")) << routing.captured(4).toStdString();
    EXPECT_GE(routing.captured(5).toInt(), kinds.size());
    EXPECT_EQ(routing.captured(6).toInt(), 24);

    const QRegularExpressionMatch bars = WaitForLine(
        driver, output,
        QRegularExpression("driver: bars on (\\d+) (\\d+) (\\d+) (\\d+) off (\\d+) (\\d+) (\\d+) (\\d+) names (\\S+) (\\S+)"),
        30000);
    ASSERT_TRUE(bars.hasMatch()) << output.toStdString();
    const QRect on = rectAt(bars, 1);
    const QRect off = rectAt(bars, 5);
    const QColor pre(30, 240, 30);
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
    };
    QImage screen;
    WaitFor([&] { return near((screen = capture("Input")).pixelColor(on.center()), pre); }, 10000);
    ASSERT_EQ(screen.size(), QSize(1920, 1200));
    EXPECT_TRUE(near(screen.pixelColor(on.center()), pre))
        << bars.captured(9).toStdString() << " at " << on.x() << "," << on.y() << " shows "
        << screen.pixelColor(on.center()).name().toStdString();
    // Off: the outline in the pre colour, the inside not filled.
    EXPECT_TRUE(near(screen.pixelColor(off.left(), off.center().y()), pre))
        << bars.captured(10).toStdString() << " at " << off.x() << "," << off.y();
    EXPECT_FALSE(near(screen.pixelColor(off.center()), pre));
    EXPECT_GT(colours(screen, QRect(0, 0, 1920, 1200)), 200);
    ASSERT_TRUE(MarkTaken(*mSandbox, "routing-bars-taken"));

    const QRegularExpressionMatch dca =
        WaitForLine(driver, output, QRegularExpression("driver: dca tab (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(dca.hasMatch()) << output.toStdString();
    press(dca.captured(1), dca.captured(2));
    const QRegularExpressionMatch members = WaitForLine(
        driver, output, QRegularExpression("driver: dca members (\\d+) grid (\\d+) (\\d+) (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(members.hasMatch()) << output.toStdString();
    EXPECT_GT(members.captured(1).toInt(), 8);
    const QRect dcaGrid = rectAt(members, 2);
    WaitFor([&] { return colours(screen = capture("DCA"), dcaGrid) > 20; }, 10000);
    EXPECT_GT(colours(screen, dcaGrid), 20) << "the DCA's member grid is blank";
    ASSERT_TRUE(MarkTaken(*mSandbox, "routing-dca-taken"));

    const QRegularExpressionMatch group = WaitForLine(
        driver, output, QRegularExpression("driver: group members (\\d+) grid (\\d+) (\\d+) (\\d+) (\\d+)"), 30000);
    ASSERT_TRUE(group.hasMatch()) << output.toStdString();
    EXPECT_GT(group.captured(1).toInt(), 8);
    const QRect groupGrid = rectAt(group, 2);
    WaitFor([&] { return colours(screen = capture("Group"), groupGrid) > 20; }, 10000);
    EXPECT_GT(colours(screen, groupGrid), 20) << "the group's member grid is blank";
    ASSERT_TRUE(MarkTaken(*mSandbox, "routing-picture-taken"));
    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// The setup hubs' milestone: the utility screen with its show panels, a show
// stored and copied onto the USB folder, the copy renamed and the stored show
// deleted with their files, the mix rack's first mute group, every audio
// and control setup page opened through its hub; then the milestones of the
// audio pages (PAFL, audio sync, talkback assign, USB audio), the surface
// controls (a soft key made Mute, Input 5 dragged onto a strip, a range of
// inputs coloured, both followed by the surface picture) and the
// configuration pages (one more stereo aux applied, the offline network
// notice, the ten user profiles), each checked on the screen.
TEST_F(EditorProgramTest, TheUtilityScreenStoresCopiesRenamesAndDeletesAShowTheMixRackShowsAMuteGroupAndEverySetupPageOpens)
{
    const QString drive = mSandbox->Path("tmp") + "/stick";
    QDir().mkpath(mSandbox->Path("config") + "/Tavro & Vesko");
    {
        QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
        settings.setValue("TouchScreenState", "large");
        settings.setValue("Setup/USBDrive", QUrl::fromLocalFile(drive));
    }
    QProcess* driver = mSandbox->Start(VORDA_SETUP_HUBS_DRIVER, {"VORDA_DRIVER_OUT=" + mSandbox->Path("tmp")});
    QString output;
    auto capture = [&](const QString& name) { return CaptureScreen(*mSandbox, "EditorSetupHubs", name); };
    const auto colours = ScreenColours;
    auto taken = [&](const char* name) {
        QFile file(mSandbox->Path("tmp") + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };

    const QRegularExpressionMatch utility = WaitForLine(
        driver, output,
        QRegularExpression("driver: utility title (\\S+) metatabs (\\S+) left (\\S+) at (\\d+) (\\d+) (\\d+) (\\d+) "
                           "right (\\S+) at (\\d+) (\\d+) (\\d+) (\\d+)"),
        2 * kStartLimitMs);
    ASSERT_TRUE(utility.hasMatch()) << output.toStdString();
    EXPECT_EQ(utility.captured(1), "Utility");
    EXPECT_EQ(utility.captured(2), "Memory,Utility,Control");
    EXPECT_EQ(utility.captured(3), "Vorda_Shows");
    EXPECT_EQ(utility.captured(8), "USB_-_Unplugged");
    const QRect left = RectOf(utility, 4), right = RectOf(utility, 9);
    EXPECT_LT(left.right(), right.left());
    QImage screen;
    WaitFor([&] { return colours(screen = capture("Utility"), right) > 8; }, 10000);
    EXPECT_EQ(screen.size(), QSize(1920, 1200));
    EXPECT_GT(colours(screen, left), 8) << "internal show panel";
    EXPECT_GT(colours(screen, right), 8) << "USB show panel";
    const QImage before = screen;
    taken("hubs-utility-taken");

    const QRegularExpressionMatch copied = WaitForLine(
        driver, output, QRegularExpression("driver: copied internal (\\S+) usb (\\S+) right (\\S+)"), 60000);
    ASSERT_TRUE(copied.hasMatch()) << output.toStdString();
    EXPECT_TRUE(copied.captured(1).split(',').contains("Encore")) << copied.captured(1).toStdString();
    EXPECT_EQ(copied.captured(2), "Encore");
    EXPECT_EQ(copied.captured(3), "USB_Shows");
    QDirIterator files(drive, {"Encore.tar.gz"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_TRUE(files.hasNext()) << "no show file on the USB folder";
    // The first row of the USB list, where the copy now stands.
    const QRect firstRow(right.x() + right.width() * 10 / 292, right.y() + right.height() * 45 / 488,
                         right.width() * 272 / 292, right.height() * 40 / 488);
    WaitFor([&] { return SameShare(before, firstRow.topLeft(), screen = capture("Copied"), firstRow.topLeft(),
                                   firstRow.size(), 0) < 0.9; },
            10000);
    EXPECT_LT(SameShare(before, firstRow.topLeft(), screen, firstRow.topLeft(), firstRow.size(), 0), 0.9)
        << "the USB list shows no new row";
    taken("hubs-copy-taken");

    // The copy renamed on the drive, the stored show deleted: the files follow.
    const QRegularExpressionMatch roundTrip = WaitForLine(
        driver, output, QRegularExpression("driver: roundtrip internal (\\S+) usb (\\S+)"), 60000);
    ASSERT_TRUE(roundTrip.hasMatch()) << output.toStdString();
    EXPECT_FALSE(roundTrip.captured(1).split(',').contains("Encore"));
    EXPECT_EQ(roundTrip.captured(2), "Finale");
    auto filesNamed = [](const QString& folder, const QString& name) {
        int count = 0;
        for (QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++count;
        return count;
    };
    EXPECT_EQ(filesNamed(drive, "Finale.tar.gz"), 1);
    EXPECT_EQ(filesNamed(drive, "Encore.tar.gz"), 0);
    EXPECT_EQ(filesNamed(mSandbox->Path("data"), "Encore.tar.gz"), 0);

    const QRegularExpressionMatch groups = WaitForLine(
        driver, output,
        QRegularExpression("driver: mutegroups title (\\S+) tiles (\\d+) mute (\\S+) pafl (\\S+) grid (\\d+) (\\d+) (\\d+) (\\d+)"),
        60000);
    ASSERT_TRUE(groups.hasMatch()) << output.toStdString();
    EXPECT_EQ(groups.captured(1), "Mute_Group_1");
    EXPECT_GE(groups.captured(2).toInt(), 24);
    EXPECT_EQ(groups.captured(3), "Mute");
    EXPECT_EQ(groups.captured(4), "PAFL");
    const QRect grid = RectOf(groups, 5);
    WaitFor([&] { return colours(screen = capture("MuteGroups"), grid) > 40; }, 10000);
    EXPECT_GT(colours(screen, grid), 40) << "the tiles";
    taken("hubs-picture-taken");

    // Every audio and control setup page opens through its hub, the builder
    // idle after each; the PAFL and mix-rack audio sync pages show their own.
    const char* const tour[][2] = {
        {"Config/I/O_Ports", "cOptionCardParentForm"},
        {"Audio/Audio_Sync", "cAudioSyncForm"},          {"Talkback/Assign", "cTalkbackAssignmentForm"},
        {"Talkback/Settings", "cTalkbackSourceSelectForm"}, {"SigGen/Assign", "cSigGenAssignmentForm"},
        {"Control/Strip_Assign", "cStripAssignmentsForm"}, {"Control/Name_&_Colour", "cNameAndColourForm"},
        {"Control/SoftKeys", "cSoftkeySetupForm"},
        {"Control/Surface_Prefs", "cSurfacePreferencesForm"}, {"Control/Dimmer", "cBrightnessSetupForm"},
        {"Audio/Audio_Sync", "cSurfaceAudioSyncForm"},   {"Audio/PAFL", "cPAFLForm"},
        {"Audio/USB_Audio", "cUSBAudioManagerForm"},     {"Config/VGA", "cExternalScreenForm"},
        {"Config/I/O_Ports", "cOptionCardParentForm"},
        {"Utility/Calibration", "cCalibrateForm"},       {"Control/MIDI", "cMIDIForm"},
    };
    // Each stop may take the driver's whole step limit on a loaded machine.
    const QRegularExpressionMatch last = WaitForLine(
        driver, output, QRegularExpression("driver: toured Control/MIDI (\\S+)"), int(std::size(tour)) * 90000);
    ASSERT_TRUE(last.hasMatch()) << output.toStdString();
    QStringList toured;
    for (QRegularExpressionMatchIterator it = QRegularExpression("driver: toured (\\S+ \\S+)").globalMatch(output);
         it.hasNext();)
        toured << it.next().captured(1);
    QStringList expected;
    for (const auto& stop : tour)
        expected << QString("%1 %2").arg(stop[0], stop[1]);
    EXPECT_EQ(toured, expected);
    EXPECT_TRUE(output.contains("driver: sync Internal_(96kHz)")) << output.toStdString();
    // The editor's surface has no USB drive driver that reports: the page stays unplugged.
    EXPECT_TRUE(output.contains("driver: usb USB_-_Unplugged")) << output.toStdString();
    EXPECT_TRUE(output.contains("driver: pafl PAFL_Settings Mains_To_PAFL bus 1")) << output.toStdString();

    // The milestones of the audio, surface-control and configuration pages.
    // Each line brings the driver's grab of the touch screen and where its
    // landmarks stand in it; where the page stands still the screen must show
    // the grab before the driver goes on.
    const QString grabAt = " grab (\\S+) at (-?\\d+) (-?\\d+) (\\d+) (\\d+)";
    const QString rect = " (-?\\d+) (-?\\d+) (\\d+) (\\d+)";
    auto milestone = [&](const QString& pattern) {
        const QRegularExpressionMatch line =
            WaitForLine(driver, output, QRegularExpression("driver: milestone " + pattern), 90000);
        EXPECT_TRUE(line.hasMatch()) << pattern.toStdString() << "\n" << output.toStdString();
        return line;
    };
    // A driver's grab, kept beside the screen's captures for a look by eye.
    auto titled = [](const char* name) {
        QString title = name;
        title[0] = title[0].toUpper();
        return title;
    };
    auto grabbed = [&](const char* name, const QRegularExpressionMatch& line, int grabIndex) {
        const QImage image(line.captured(grabIndex));
        image.save(QString("%1/EditorSetupHubs%2Grab.png").arg(QCoreApplication::applicationDirPath(), titled(name)));
        return image;
    };
    // The grab, with the screen showing it whole and at the landmark given
    // (in the grab's coordinates); the driver is then told to go on.
    auto shown = [&](const char* name, const QRegularExpressionMatch& line, int grabIndex,
                     std::initializer_list<int> landmarks) {
        const QImage image = grabbed(name, line, grabIndex);
        const QRect area = RectOf(line, grabIndex + 1);
        const QString title = titled(name);
        QImage shot;
        auto shows = [&] {
            for (int at : landmarks) {
                const QRect landmark = RectOf(line, at);
                // Strict: a stale text is a few dozen pixels of its box.
                const double same =
                    SameShare(shot, area.topLeft() + landmark.topLeft(), image, landmark.topLeft(), landmark.size());
                if ((1.0 - same) * landmark.width() * landmark.height() > 40)
                    return false;
            }
            return ShowsGrab(shot, area, line.captured(grabIndex)) > 0.9;
        };
        WaitFor([&] { return shot = capture(title), shows(); }, 10000);
        EXPECT_TRUE(shows()) << name << ": the screen does not show the page's grab";
        taken(qPrintable(QString("hubs-%1-taken").arg(name)));
        return image;
    };
    QImage grab;

    QRegularExpressionMatch line = milestone("pafl title (\\S+) number (\\S+) mains (\\S+) bus (\\d+)" + grabAt +
                                             " settings" + rect + " mainsPanel" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "PAFL_Settings");
    EXPECT_EQ(line.captured(2), "PAFL_Number:");
    EXPECT_EQ(line.captured(3), "Mains_To_PAFL");
    grab = shown("pafl", line, 5, {10});
    EXPECT_GT(colours(grab, RectOf(line, 10)), 8) << "PAFL settings panel";
    EXPECT_GT(colours(grab, RectOf(line, 14)), 8) << "mains to PAFL panel";

    line = milestone("sync source (\\S+) lock (\\d) state (\\d)" + grabAt + " list" + rect + " lockAt" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "Internal_(96kHz)");
    EXPECT_EQ(line.captured(2), "1") << "the lock icon shown";
    grab = shown("sync", line, 4, {13});
    EXPECT_GT(colours(grab, RectOf(line, 9)), 8) << "clock source list";
    // The tick or the cross, drawn on the panel.
    EXPECT_GT(colours(grab, RectOf(line, 13)), 3) << "lock icon";

    line = milestone("talkback tiles (\\d+)" + grabAt + " grid" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_GE(line.captured(1).toInt(), 8);
    grab = shown("talkback", line, 2, {7});
    EXPECT_GT(colours(grab, RectOf(line, 7)), 20) << "talkback assign grid";

    line = milestone("usb status (\\S+)" + grabAt + " page" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "USB_-_Unplugged");
    grab = shown("usb", line, 2, {7});
    EXPECT_GT(colours(grab, RectOf(line, 7)), 8) << "USB audio page";

    line = milestone("softkeys keys (\\d+) function (\\S+) functions (\\d+) apply (\\d)" + grabAt + " list" + rect +
                     " dropdown" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_GE(line.captured(1).toInt(), 2);
    EXPECT_EQ(line.captured(3), "17");
    EXPECT_EQ(line.captured(4), "0") << "nothing to apply on a stored key";
    grab = shown("softkeys", line, 5, {10, 14});
    EXPECT_GT(colours(grab, RectOf(line, 10)), 8) << "soft key list";
    EXPECT_GT(colours(grab, RectOf(line, 14)), 3) << "function drop-down";
    line = milestone("mute key (\\d+) function (\\S+) picker (\\d) dirty (\\d) valid (\\d) apply (\\d)" + grabAt +
                     " pickerAt" + rect + " applyAt" + rect + " dropdownAt" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "1");
    EXPECT_EQ(line.captured(2), "Mute");
    EXPECT_EQ(line.captured(3), "1");
    EXPECT_EQ(line.captured(6), QString::number(line.captured(4) == "1" && line.captured(5) == "1"));
    EXPECT_EQ(line.captured(6), "1") << "a new function on the key, on an existing channel";
    grab = shown("mute", line, 7, {12, 16, 20});
    EXPECT_GT(colours(grab, RectOf(line, 12)), 8) << "channel picker";
    line = milestone("cancelled function (\\S+) dirty (\\d) apply (\\d)");
    ASSERT_TRUE(line.hasMatch());
    EXPECT_NE(line.captured(1), "Mute");
    EXPECT_EQ(line.captured(2) + line.captured(3), "00");

    line = milestone("assigned key (\\d+) (\\d+) tile (\\d+) picture (\\S+) was (\\S+)" + grabAt + " tileAt" + rect +
                     " view (\\S+) at" + rect + " strip" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(2), "5") << "Input 5 on the strip";
    EXPECT_EQ(line.captured(3), "5") << "and its tile";
    EXPECT_NE(line.captured(4), line.captured(5)) << "the surface picture's strip";
    grab = shown("assigned", line, 6, {11});
    EXPECT_GT(colours(grab, RectOf(line, 11)), 3) << "the strip's tile";
    const QImage assignedView = grabbed("assignedView", line, 15);
    const QRect firstStrip = RectOf(line, 20);
    ASSERT_FALSE(assignedView.isNull());
    EXPECT_GT(colours(assignedView, firstStrip), 2) << "the picture's first strip";
    const QPoint viewAt = RectOf(line, 16).topLeft();

    line = milestone("coloured range (\\d+) (\\d+) selected (\\d+) strips (\\S+) was (\\S+)" + grabAt + " colours" +
                     rect + " view (\\S+) at" + rect + " strip" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1) + "-" + line.captured(2), "1-8");
    EXPECT_EQ(line.captured(3), "5");
    EXPECT_EQ(line.captured(4), "5,5,5,5,5,5,5,5");
    EXPECT_NE(line.captured(5), line.captured(4));
    grab = shown("coloured", line, 6, {11});
    EXPECT_GT(colours(grab, RectOf(line, 11)), 8) << "colour keys";
    const QImage colouredView = grabbed("colouredView", line, 15);
    const QRect strips = RectOf(line, 20);
    ASSERT_FALSE(colouredView.isNull());
    EXPECT_LT(SameShare(assignedView, strips.topLeft(), colouredView, strips.topLeft(), strips.size()), 0.7)
        << "the picture's strips keep their colour";
    // The screen shows the picture's new colours.
    auto stripsShown = [&](const QImage& shot) {
        return SameShare(shot, viewAt + strips.topLeft(), colouredView, strips.topLeft(), strips.size());
    };
    QImage stripsShot;
    WaitFor([&] { return stripsShown(stripsShot = capture("ColouredStrips")) > 0.9; }, 10000);
    EXPECT_GT(stripsShown(stripsShot), 0.9) << "the screen's surface picture";

    line = milestone("mixer fields (\\d+) mixes (\\S+) (-?\\d+) fx (\\S+) (-?\\d+) auxes (\\d+) apply (\\d)" + grabAt +
                     " remaining" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "9");
    EXPECT_EQ(line.captured(2), "Mixes_Remaining");
    EXPECT_EQ(line.captured(4), "FX_Remaining");
    EXPECT_EQ(line.captured(7), "0");
    const int mixesBefore = line.captured(3).toInt(), auxesBefore = line.captured(6).toInt();
    grab = shown("mixer", line, 8, {13});
    EXPECT_GT(colours(grab, RectOf(line, 13)), 8) << "remaining panel";
    line = milestone("edited auxes (\\d+) mixes (-?\\d+) apply (\\d) cancel (\\d)");
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1).toInt(), auxesBefore + 1);
    EXPECT_EQ(line.captured(2).toInt(), mixesBefore - 2) << "a stereo aux takes two mixes";
    EXPECT_EQ(line.captured(3) + line.captured(4), "11");
    line = milestone("confirm title (\\S+)");
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "Mixer_Reconfiguration");
    line = milestone("applying title (\\S+) text (\\S+) state (\\d)" + grabAt + " popup" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "Applying_Config");
    EXPECT_EQ(line.captured(2), "Please_wait...");
    EXPECT_NE(line.captured(3), "0");
    // The wait stands only while the configuration is taken over: its grab alone.
    grab = grabbed("applying", line, 4);
    ASSERT_FALSE(grab.isNull());
    EXPECT_GT(colours(grab, RectOf(line, 9)), 3) << "the wait popup";
    line = milestone("applied auxes (\\d+) mixes (-?\\d+) apply (\\d) cancel (\\d)" + grabAt + " remaining" + rect +
                     " applyAt" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1).toInt(), auxesBefore + 1) << "the rack's configuration reloaded";
    EXPECT_EQ(line.captured(3) + line.captured(4), "00") << "Apply and Cancel off";
    // The scene managers' answers to what the change asked of them are no error.
    EXPECT_FALSE(output.contains("Unexpected answer")) << output.toStdString();
    grab = shown("applied", line, 5, {10, 14});
    EXPECT_GT(colours(grab, RectOf(line, 10)), 8) << "remaining panel";

    line = milestone("network notice (\\S+)" + grabAt + " text" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "Network_settings_unavailable_when_offline");
    grab = shown("network", line, 2, {7});
    EXPECT_GT(colours(grab, RectOf(line, 7)), 2) << "the notice";

    line = milestone("profiles rows (\\d+) rowHeight (\\d+)" + grabAt + " list" + rect);
    ASSERT_TRUE(line.hasMatch());
    EXPECT_EQ(line.captured(1), "10");
    grab = shown("profiles", line, 3, {8});
    const QRect users = RectOf(line, 8);
    EXPECT_GE(users.height(), 10 * line.captured(2).toInt());
    // Every row painted: the list's top and bottom rows both show more than the background.
    const int row = line.captured(2).toInt();
    EXPECT_GT(colours(grab, QRect(users.x(), users.y(), users.width(), row)), 3) << "first row";
    EXPECT_GT(colours(grab, QRect(users.x(), users.y() + 9 * row, users.width(), row)), 3) << "tenth row";

    // The show on the drive recalled over another mixer configuration, then,
    // Input 2 renamed, over its own: both end with the splash gone, the home
    // page back and the show's name on Input 2.
    for (const char* label : {"differs", "same"}) {
        const QRegularExpressionMatch recall =
            milestone(QString("recall %1 renamed (\\S+)").arg(label));
        ASSERT_TRUE(recall.hasMatch());
        const QRegularExpressionMatch recalled = milestone(
            QString("recalled %1 ms (\\d+) form (\\S+) name (\\S+) was (\\S+) nameafter (\\d+)").arg(label) + grabAt);
        ASSERT_TRUE(recalled.hasMatch());
        std::printf("Show recall, configuration %s: ended after %s ms, Input 2's name %s ms after the end\n", label,
                    qPrintable(recalled.captured(1)), qPrintable(recalled.captured(5)));
        // It ends on its own answer, well before the splash's own bound
        // (a minute) would end it; a loaded machine takes some seconds more
        // than a quiet one's four to nine.
        EXPECT_LT(recalled.captured(1).toInt(), 40000) << label;
        EXPECT_EQ(recalled.captured(2), "cHomeScreen") << label;
        EXPECT_EQ(recalled.captured(3), recalled.captured(4)) << label << ": the show's name on Input 2";
        // Kept for a look: the status panel may show a note of the recall meanwhile.
        grabbed(label, recalled, 6);
        taken(qPrintable(QString("hubs-%1-taken").arg(label)));
    }
    EXPECT_EQ(output.count("milestone recall same renamed Renamed"), 1) << output.toStdString();
    EXPECT_FALSE(output.contains("no end of the recall within")) << output.toStdString();
    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// The I/O screen from the picture's I/O key: the Outputs page with its
// title, tabs and groups; a tap on the Inputs tab and on the crosspoint of
// Input 1 and the first local socket patches it; with confirmation on, a tap
// on another socket asks "Reassignment"; full screen fills the touch screen;
// a press on the first socket's number opens its preamp controls.
TEST_F(EditorProgramTest, TheIOKeyShowsThePatchingScreenAndATapPatches)
{
    UseLargeTouchScreen();
    QProcess* driver = mSandbox->Start(VORDA_IO_DRIVER, {"VORDA_DRIVER_OUT=" + mSandbox->Path("tmp")});
    QString output;
    auto press = [&](const QString& x, const QString& y) { PressAt(x, y); };
    auto capture = [&](const QString& name) { return CaptureRoot("EditorIO", name); };
    // The screen shows the driver's grab of the form, a frame or more later:
    // on a loaded machine the screen's first show, which builds its matrices,
    // took more than 10 s to reach the X server.
    auto shows = [&](const QString& name, const QRegularExpressionMatch& line, int grabAt) {
        const QString grab = line.captured(grabAt);
        const QRect area = RectOf(line, grabAt + 1);
        QImage screen;
        WaitFor([&] { return ShowsGrab(screen = capture(name), area, grab) > 0.9; }, 30000);
        EXPECT_EQ(screen.size(), QSize(1920, 1200));
        EXPECT_GT(ShowsGrab(screen, area, grab), 0.9) << name.toStdString();
        return area;
    };
    // And, closer, the place of one change within it.
    auto showsAt = [&](const QString& name, const QRegularExpressionMatch& line, int grabAt, QPoint centre) {
        const QImage grab(line.captured(grabAt));
        const QRect area = RectOf(line, grabAt + 1);
        const QRect focus(centre - QPoint(20, 20), QSize(40, 40));
        auto same = [&](const QImage& screen) {
            return SameShare(screen, focus.topLeft(), grab, focus.topLeft() - area.topLeft(), focus.size());
        };
        QImage screen;
        WaitFor([&] { return same(screen = capture(name)) > 0.9; }, 30000);
        EXPECT_GT(same(screen), 0.9) << name.toStdString() << " at " << centre.x() << "," << centre.y();
    };
    auto line = [&](const QString& pattern) {
        return WaitForLine(driver, output, QRegularExpression(pattern), 90000);
    };
    const QString grabbed = "grab (\\S+) at (\\d+) (\\d+) (\\d+) (\\d+)";

    const QRegularExpressionMatch ready = WaitForLine(driver, output, QRegularExpression("driver: ready io (\\d+) (\\d+)"),
                                                      2 * kStartLimitMs);
    ASSERT_TRUE(ready.hasMatch()) << output.toStdString();
    press(ready.captured(1), ready.captured(2));
    const QRegularExpressionMatch outputs =
        line("driver: outputs texts (\\S+) grids (\\d+) scale (\\S+) inputs (\\d+) (\\d+) " + grabbed);
    ASSERT_TRUE(outputs.hasMatch()) << output.toStdString();
    const QStringList texts = outputs.captured(1).split(',');
    for (const char* text : {"I/O", "Outputs", "Inputs", "Tie_Lines", "MixRack", "Surface", "Local", "Mix_Out"})
        EXPECT_TRUE(texts.contains(text)) << text << " in " << outputs.captured(1).toStdString();
    EXPECT_GE(outputs.captured(2).toInt(), 1); // the grid of the open block
    const double scale = outputs.captured(3).toDouble();
    shows("Outputs", outputs, 6);

    press(outputs.captured(4), outputs.captured(5));
    const QRegularExpressionMatch inputs = line("driver: inputs row (\\S+) crosspoint (\\d+) (\\d+) " + grabbed);
    ASSERT_TRUE(inputs.hasMatch()) << output.toStdString();
    shows("Inputs", inputs, 4);

    press(inputs.captured(2), inputs.captured(3));
    const QRegularExpressionMatch patched =
        line("driver: patched marks (\\S+) tick (\\d) assigned (\\S+) other (\\d+) (\\d+) " + grabbed);
    ASSERT_TRUE(patched.hasMatch()) << output.toStdString();
    EXPECT_EQ(patched.captured(1), "1,0,0"); // Input 1's mark, shown on row 0, column 0
    EXPECT_EQ(patched.captured(2), "1");
    EXPECT_TRUE(patched.captured(3).contains("1")) << patched.captured(3).toStdString();
    shows("Patched", patched, 6);
    showsAt("Patched", patched, 6, QPoint(inputs.captured(2).toInt(), inputs.captured(3).toInt()));

    press(patched.captured(4), patched.captured(5));
    const QRegularExpressionMatch question = line("driver: question title (\\S+) patched (\\d) " + grabbed);
    ASSERT_TRUE(question.hasMatch()) << output.toStdString();
    EXPECT_EQ(question.captured(1), "Reassignment");
    EXPECT_EQ(question.captured(2), "0"); // asked, not patched
    shows("Reassignment", question, 3);
    QFile questionTaken(mSandbox->Path("tmp") + "/io-question-taken");
    ASSERT_TRUE(questionTaken.open(QIODevice::WriteOnly));
    questionTaken.close();

    const QRegularExpressionMatch full =
        line("driver: full form (\\d+) (\\d+) widget (\\d+) (\\d+) socket (\\d+) (\\d+) " + grabbed);
    ASSERT_TRUE(full.hasMatch()) << output.toStdString();
    EXPECT_EQ(full.captured(1).toInt(), qRound(1024 * scale));
    EXPECT_EQ(full.captured(2).toInt(), qRound(768 * scale));
    EXPECT_EQ(full.captured(3).toInt(), qRound(1024 * scale));
    shows("FullScreen", full, 7);

    press(full.captured(5), full.captured(6));
    const QRegularExpressionMatch socket = line("driver: socket texts (\\S+) " + grabbed);
    ASSERT_TRUE(socket.hasMatch()) << output.toStdString();
    EXPECT_TRUE(socket.captured(1).contains("48V_(Hold)")) << socket.captured(1).toStdString();
    EXPECT_TRUE(socket.captured(1).contains("Pad")) << socket.captured(1).toStdString();
    shows("SocketPopup", socket, 2);

    QFile taken(mSandbox->Path("tmp") + "/io-picture-taken");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    ASSERT_TRUE(Finished(driver, kDriverExitLimitMs));
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

// The program at rest after its start: the window's scene renders a frame
// now and then at most and no widget repaints on the screen (the touch
// screen's miniature grabs the dialog once a second, off the screen); the
// touch screen's surface status shows no error line without its reason, and
// the reason is one the program reported; its ticks poll only the few objects
// that cannot say when they changed.
TEST_F(EditorProgramTest, AtRestTheProgramDrawsNothingAndShowsNoUnexplainedError)
{
    // With the touch screen small (its miniature) and large (the live dialog).
    for (const char* touchScreen : {"small", "large"}) {
        SCOPED_TRACE(touchScreen);
        {
            QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
            settings.setValue("TouchScreenState", touchScreen);
        }
        QProcess* driver = mSandbox->Start(VORDA_IDLE_DRIVER);
        QString output;
        const QRegularExpressionMatch idle = WaitForLine(
            driver, output,
            QRegularExpression(
                "driver: idle (\\d+) ms frames (\\d+) paints (\\d+) widgets (\\S+) grabbed (\\d+) miniature (\\d)"),
            3 * kStartLimitMs);
        ASSERT_TRUE(idle.hasMatch()) << output.toStdString();
        EXPECT_GE(idle.captured(1).toInt(), 2000);
        EXPECT_LE(idle.captured(2).toInt(), 3) << "frames in two seconds at rest";
        EXPECT_LE(idle.captured(3).toInt(), 3) << "paint events: " << idle.captured(4).toStdString();
        // The miniature shows only while the touch screen is small.
        EXPECT_EQ(idle.captured(6).toInt(), QString(touchScreen) == "small" ? 1 : 0);
        // Nor do the touch screen's own views draw, nor Mesa.
        const QRegularExpressionMatch views = WaitForLine(
            driver, output, QRegularExpression("driver: other views frames (\\d+) views (\\S+) mesa (\\d+)"), 10000);
        ASSERT_TRUE(views.hasMatch()) << output.toStdString();
        EXPECT_LE(views.captured(1).toInt(), 3) << views.captured(2).toStdString();
        EXPECT_LE(views.captured(3).toInt(), 2) << "clock ticks of Mesa's drawing threads";
        // The controls of the picture, the touch screen and the rack are
        // ticked only when they changed: a tick at rest polls the few
        // objects that cannot say so, not every scanned one.
        const QRegularExpressionMatch tick =
            WaitForLine(driver, output, QRegularExpression("driver: tick scanned (\\d+) polled (\\d+)"), 10000);
        ASSERT_TRUE(tick.hasMatch()) << output.toStdString();
        EXPECT_GT(tick.captured(1).toInt(), 1000) << "the whole system's scanned objects";
        EXPECT_LT(tick.captured(2).toInt() * 5, tick.captured(1).toInt()) << "objects polled on every tick";
        const QRegularExpressionMatch status =
            WaitForLine(driver, output, QRegularExpression("driver: surface status (\\d+) lines ([^\\n]*)"), 10000);
        ASSERT_TRUE(status.hasMatch()) << output.toStdString();
        for (const QString& line : status.captured(2).split('|')) {
            if (!line.startsWith("An Error Occurred"))
                continue;
            const QString reason = line.section(": ", 1);
            EXPECT_FALSE(reason.isEmpty()) << "an error line without its reason";
            EXPECT_TRUE(output.contains("ERROR: " + reason)) << line.toStdString();
        }
        // The clocks running again: each second's new time redraws its own
        // area, the miniature's picture or the dialog's clock, and no frame
        // of the window's scene.
        const QRegularExpressionMatch clock = WaitForLine(
            driver, output,
            QRegularExpression("driver: clock (\\d+) ms frames (\\d+) paints (\\d+) area (\\d+) widgets (\\S+) layer (\\d+)"),
            10000);
        ASSERT_TRUE(clock.hasMatch()) << output.toStdString();
        const int clockSeconds = clock.captured(1).toInt() / 1000;
        const QRegularExpressionMatch clockMesa =
            WaitForLine(driver, output, QRegularExpression("driver: clock mesa (\\d+) dialog (\\w+)"), 10000);
        ASSERT_TRUE(clockMesa.hasMatch()) << output.toStdString();
        const qint64 layerArea = clock.captured(6).toLongLong();
        EXPECT_LE(clock.captured(2).toInt(), 1) << "frames of the scene with the clock running";
        EXPECT_GE(clock.captured(3).toInt(), clockSeconds - 1) << "the clock's new time was drawn";
        // Nor is the editor's window composed again with OpenGL for the
        // clock's new time (13 to 21 ticks of Mesa's threads in these three
        // seconds with the touch screen small, 18 large, before).
        EXPECT_LE(clockMesa.captured(1).toInt(), 3) << "clock ticks of Mesa's drawing threads";
        if (QString(touchScreen) == "small") {
            // The picture is shown by its layer, and only the layer repaints.
            EXPECT_GT(layerArea, 10000);
            EXPECT_EQ(clock.captured(5).toStdString(),
                      QString("cTouchScreenPictureLayer:%1").arg(clock.captured(3)).toStdString());
            EXPECT_LE(clock.captured(4).toLongLong(), (clockSeconds + 1) * layerArea);
            // Each new time repaints the clock's rows of the picture, not
            // the whole layer (every paint was the whole layer before).
            EXPECT_LT(clock.captured(4).toLongLong() * 4, clock.captured(3).toLongLong() * layerArea)
                << "the area the clock's new times repainted";
        } else {
            EXPECT_EQ(layerArea, 0);
            // Shown large, the dialog has a window of its own: its clock's
            // new time is put there alone.
            EXPECT_EQ(clockMesa.captured(2).toStdString(), "host");
            // The dialog's clock, a small part of the window.
            EXPECT_LE(clock.captured(4).toLongLong(), (clockSeconds + 1) * 1920LL * 1200 / 50)
                << clock.captured(5).toStdString();
        }
        EXPECT_TRUE(Finished(driver, kDriverExitLimitMs));
        EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
    }
}

// The program in use: a tour of every touch-screen page, the tabs each shows
// (Processing for an input, a mix and an FX return) and each page's help, ten
// times over, with the touch screen large so that every page draws. Pages,
// pictures and caches are reused or bounded, so the resident memory after the
// last tour stays within a tenth of that after the first, and the widgets do
// not multiply.
TEST_F(EditorProgramTest, TouringEveryPageTenTimesKeepsMemoryBounded)
{
    {
        QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
        settings.setValue("TouchScreenState", "large");
    }
    QProcess* driver = mSandbox->Start(VORDA_MEMORY_TOUR_DRIVER);
    QString output;
    const QRegularExpression tourLine(
        "driver: tour (\\d+) rss (\\d+) widgets (\\d+) tabs (\\d+) forms (\\d+) helps (\\d+) ms (\\d+) settled (\\d+) "
        "drawing (\\d+)");
    const QRegularExpressionMatch first = WaitForLine(driver, output, tourLine, 3 * kStartLimitMs);
    ASSERT_TRUE(first.hasMatch()) << output.toStdString();
    ASSERT_EQ(first.captured(1), "1");
    QRegularExpressionMatch last = first;
    // The setup hubs make each page the first time its tab is shown, and a
    // tour presses the tabs in the order it finds them, so the first tours
    // may still meet a page for the first time (the Utility hub's
    // calibration page first comes in the fourth, since the strip
    // assignment page has its bank tabs); from the fourth on each tour is
    // the same (the driver starts every hub on its first tab), and its
    // widgets are the ones the last is held to. On a loaded machine a page's
    // own tabs may show only after the tour has moved on, so a few forms are
    // first met later still: the forms of the last tour are held to the
    // ninth's, and none the third showed may be missing from the last.
    QRegularExpressionMatch settled = first;
    QRegularExpressionMatch ninth = first;
    while (last.captured(1) != "10") {
        const QRegularExpressionMatch next = WaitForLine(
            driver, output, QRegularExpression(QString("driver: tour %1 rss \\d+ widgets [^\\n]*")
                                                   .arg(last.captured(1).toInt() + 1)),
            3 * kStartLimitMs);
        ASSERT_TRUE(next.hasMatch()) << output.toStdString();
        last = tourLine.match(next.captured(0));
        if (last.captured(1) == "4")
            settled = last;
        if (last.captured(1) == "9")
            ninth = last;
    }
    const double firstRss = first.captured(2).toDouble();
    const double lastRss = last.captured(2).toDouble();
    std::printf("Memory tour: %.0f MB after the first tour, %.0f MB after the tenth; widgets %s and %s; "
                "the first and the last tour %s and %s ms, their steps stepped on while still drawing %s and %s\n",
                firstRss / 1e6, lastRss / 1e6, qPrintable(first.captured(3)), qPrintable(last.captured(3)),
                qPrintable(first.captured(7)), qPrintable(last.captured(7)), qPrintable(first.captured(9)),
                qPrintable(last.captured(9)));
    // Every tour really shows the pages: the processing pages of the three
    // kinds of channel and those of every other state, the same each time.
    EXPECT_GE(first.captured(5).toInt(), 25) << output.toStdString();
    // Every tour presses the tabs it finds shown; the setup hubs make a page
    // the first time its tab is shown, and QML pages offer their tabs once
    // loaded, so a tour may find a few more or fewer than another.
    EXPECT_GE(last.captured(4).toInt(), first.captured(4).toInt() * 9 / 10) << "tabs pressed in the first and last tour";
    EXPECT_GE(first.captured(4).toInt(), 100) << "tabs pressed in the first tour";
    // Which forms one tour showed and the other did not.
    const auto formsShown = [&output](const QString& tourNumber) {
        const QRegularExpressionMatch line =
            QRegularExpression("driver: forms shown in tour " + tourNumber + ": ([^\\n]*)").match(output);
        const QStringList names = line.captured(1).split(',', Qt::SkipEmptyParts);
        return QSet<QString>(names.begin(), names.end());
    };
    const QSet<QString> thirdForms = formsShown("3");
    const QSet<QString> ninthForms = formsShown("9");
    const QSet<QString> lastForms = formsShown(last.captured(1));
    EXPECT_FALSE(lastForms.isEmpty());
    EXPECT_EQ(QSet<QString>(thirdForms).subtract(lastForms).values(), QStringList())
        << "forms the third tour showed and the last did not";
    EXPECT_EQ(last.captured(5), ninth.captured(5))
        << "forms shown in the ninth and last tour; only in the ninth: "
        << QSet<QString>(ninthForms).subtract(lastForms).values().join(',').toStdString()
        << "; only in the last: " << QSet<QString>(lastForms).subtract(ninthForms).values().join(',').toStdString();
    EXPECT_GE(first.captured(6).toInt(), 10) << "pages whose help was shown";
    EXPECT_EQ(last.captured(6), first.captured(6)) << "helps shown in the first and last tour";
    EXPECT_LE(lastRss, firstRss * 1.10) << output.toStdString();
    EXPECT_LE(last.captured(3).toInt(), settled.captured(3).toInt() + 20) << "widgets after the fourth and last tour";
    // The heap the leak check at the exit reads is some 2 GB here.
    QElapsedTimer closing;
    closing.start();
    EXPECT_TRUE(Finished(driver, kDriverExitLimitMs));
    std::printf("Memory tour: the program ended %lld ms after its last tour\n", closing.elapsed());
    EXPECT_EQ(DriverExitCode(driver, output), 0) << output.toStdString();
}

} // namespace
