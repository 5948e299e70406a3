// The editor program end to end: started as a user starts it, on an X display
// of its own (Xvfb 1920 x 1200, 96 dpi) with its own home, configuration,
// data and temporary folders, and checked from outside: the window by X, the
// event-log file, the settings, the exit codes. Every wait is bounded.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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
    if (bitsPerPixel != 32 || width == 0 || height == 0 || start + qint64(bytesPerLine) * height > data.size())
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
            const uchar* b = row + 4 * x;
            const quint32 pixel = byteOrder == 0 ? quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24
                                                 : quint32(b[3]) | quint32(b[2]) << 8 | quint32(b[1]) << 16 | quint32(b[0]) << 24;
            image.setPixel(int(x), int(y), qRgb(channel(pixel, redMask), channel(pixel, greenMask), channel(pixel, blueMask)));
        }
    }
    return image;
}

// The first match of a pattern in what a process has written, waiting for it.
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
    const QString dump = mSandbox->Path("tmp") + "/screen.xwd";
    mSandbox->X("xwd", {"-root", "-silent", "-out", dump});
    const QImage screen = ReadXwd(dump);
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
    const double w = 1920.0 / 2732, h = 1200.0 / 2048;
    const double tabBar = 89 * h, oh = (1200 - tabBar) / 1959;
    auto at = [&](double x, double y) { return QColor(screen.pixel(int(x), int(y))); };
    auto overview = [&](double x, double y) { return at(x * w, tabBar + y * oh); };
    const QColor background(19, 22, 28), topArea(8, 9, 10), frame(40, 170, 225), selectedTab(1, 173, 239);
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

    ASSERT_TRUE(Finished(driver, 30000));
    EXPECT_EQ(driver->exitCode(), 0) << output.toStdString();
}

// The processing screen's milestone: the touch screen starts on Home; a click
// on the picture's left-bank Sel key selects input 1 and brings the input
// tabs; a tap on "Preamp" shows that page with its source panel.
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
    EXPECT_EQ(selected.captured(2), "1");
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
    ASSERT_TRUE(Finished(driver, 30000));
    EXPECT_EQ(driver->exitCode(), 0) << output.toStdString();
}

} // namespace
