// The editor program end to end: started as a user starts it, on an X display
// of its own (Xvfb 1920 x 1200, 96 dpi) with its own home, configuration,
// data and temporary folders, and checked from outside: the window by X, the
// event-log file, the settings, the exit codes. Every wait is bounded.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <signal.h>

namespace {

constexpr int kStartLimitMs = 60000;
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
    QString X(const QString& tool, const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", mDisplay);
        process.setProcessEnvironment(env);
        process.start(tool, arguments);
        if (!process.waitForFinished(10000)) {
            process.kill();
            return QString();
        }
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // The program's mapped top-level windows of that name, by their ids.
    QStringList WindowsNamed(const char* name) const
    {
        QStringList ids;
        const QRegularExpression line(QString("(0x[0-9a-f]+) \"%1\": \\(\"VordaEditor\"").arg(name));
        for (auto it = line.globalMatch(X("xwininfo", {"-root", "-tree"})); it.hasNext();) {
            const QString id = it.next().captured(1);
            if (X("xwininfo", {"-id", id}).contains("Map State: IsViewable"))
                ids << id;
        }
        return ids;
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
        ASSERT_TRUE(WaitFor([&] { return !mSandbox->WindowsNamed(kWindowName).isEmpty(); }, kStartLimitMs))
            << "no window named Vorda Pellanor 1.30: " << mSandbox->X("xwininfo", {"-root", "-tree"}).toStdString();
        const QString window = mSandbox->WindowsNamed(kWindowName).first();
        const QString info = mSandbox->X("xwininfo", {"-id", window});
        EXPECT_TRUE(info.contains("Map State: IsViewable")) << info.toStdString();
        EXPECT_TRUE(info.contains("Width: 1920")) << info.toStdString();
        EXPECT_TRUE(info.contains("Height: 1200")) << info.toStdString();
        ASSERT_TRUE(WaitFor(
            [&] { return mSandbox->ReadLog().count("SurfaceActionStateChange SurfaceIdentification 3") >= passes; },
            kStartLimitMs))
            << mSandbox->ReadLog().toStdString();
    }
    std::unique_ptr<cEditorSandbox> mSandbox;
};

TEST_F(EditorProgramTest, OneInstanceRunsWithItsWindowAndEndsCleanlyOnSigterm)
{
    QProcess* editor = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    ExpectRunningWindow();

    // A second start shows only its message and leaves the first alone.
    QProcess* second = mSandbox->Start(VORDA_EDITOR_PROGRAM);
    QStringList boxes;
    ASSERT_TRUE(WaitFor([&] { return !(boxes = mSandbox->WindowsOf(second->processId())).isEmpty(); }, 30000));
    mSandbox->X("xdotool", {"windowfocus", "--sync", boxes.first(), "key", "Return"});
    ASSERT_TRUE(Finished(second, 20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    const QString secondOutput = QString::fromLocal8Bit(second->readAll());
    EXPECT_TRUE(secondOutput.contains("An instance of Vorda Pellanor is already running.")) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("Booted"));
    EXPECT_EQ(editor->state(), QProcess::Running);

    Terminate(editor);
    ASSERT_TRUE(Finished(editor, 30000));
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor->exitCode(), 0);
    const QString output = QString::fromLocal8Bit(editor->readAll());
    EXPECT_EQ(output.count(QRegularExpression("Booted in: \\d+ms")), 2) << output.toStdString();
    EXPECT_EQ(output.count(QRegularExpression("^Booted$", QRegularExpression::MultilineOption)), 2);

    const QString log = mSandbox->ReadLog();
    EXPECT_EQ(log.count("Application Started - V1.30 - Rev. 27648"), 1);
    EXPECT_EQ(log.count(":: System Started ::"), 2);
    // Other programs on the machine may hold the rack's MIDI port, and the
    // interface's own font files are not shipped (free stand-ins draw their
    // families): each is reported once. Nothing else may go wrong.
    QStringList errors = log.split('\n').filter("ERROR");
    errors = errors.filter(QRegularExpression("^(?!.*cannot listen on port)"));
    const QStringList fontErrors = errors.filter("Font could not be loaded");
    EXPECT_EQ(fontErrors.size(), 27) << fontErrors.join('\n').toStdString();
    errors = errors.filter(QRegularExpression("^(?!.*Font could not be loaded)"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(mSandbox->DataRoot() + "/.booted_successfully"));
    QFile history(mSandbox->PellanorFolder() + "/PellanorFirmwareHistory.dat");
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("V1.30 - Rev. 27648"));
    QSettings settings(mSandbox->SettingsFile(), QSettings::IniFormat);
    EXPECT_FALSE(settings.value("MainWindowGeometry").toByteArray().isEmpty());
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
    EXPECT_EQ(editor->exitCode(), 0);
    EXPECT_FALSE(QString::fromLocal8Bit(editor->readAll()).contains("already running"));
}

TEST_F(EditorProgramTest, ARestartBuildsANewPassIntoTheSameWindow)
{
    QProcess* driver = mSandbox->Start(VORDA_EDITOR_DRIVER, {"VORDA_DRIVER_PASSES=3"});
    ASSERT_TRUE(Finished(driver, 3 * kStartLimitMs));
    const QString output = QString::fromLocal8Bit(driver->readAll());
    EXPECT_EQ(driver->exitCode(), 0) << output.toStdString();
    QRegularExpression pass("driver: pass (\\d) loaded window=(\\S+) finder=(\\S+) rack=(\\d) state=4 "
                            "metering=1 mixer=1 showfiles=1");
    QStringList windows, finders, racks;
    for (auto it = pass.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        windows << match.captured(2);
        finders << match.captured(3);
        racks << match.captured(4);
    }
    ASSERT_EQ(windows.size(), 3) << output.toStdString();
    EXPECT_EQ(windows.count(windows.first()), 3);
    EXPECT_EQ(finders.count(finders.first()), 3);
    EXPECT_EQ(racks, QStringList({"3", "1", "3"}));
    const QString log = mSandbox->ReadLog();
    EXPECT_EQ(log.count("Application Started - V1.30 - Rev. 27648"), 3);
    EXPECT_EQ(log.count(":: System Started ::"), 6);
    EXPECT_EQ(log.count("SurfaceActionStateChange SurfaceIdentification 3"), 3);
    EXPECT_EQ(output.count(QRegularExpression("Booted in: \\d+ms")), 6);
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
    ASSERT_TRUE(WaitFor(
        [&] {
            // The rack answers with the catch-all rack type (7), which it is
            // not allowed to be.
            return OutputSoFar(editor, output).contains("ConnectionFailed - TSCFST_STAGEBOX_UNIT_TYPE_INVALID: 7");
        },
        kStartLimitMs))
        << output.toStdString();
    EXPECT_FALSE(mSandbox->WindowsNamed(kWindowName).isEmpty());
    Terminate(editor);
    ASSERT_TRUE(Finished(editor, 30000));
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor->exitCode(), 0);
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
    EXPECT_EQ(editor->exitCode(), 0);
}

} // namespace
