// The editor's start, against baselines measured in the same run:
//  - process start to the main window mapped on the X display, against a Qt
//    program that only maps an empty window (both on the display the
//    benchmarks run on: tests/support/run-under-xvfb);
//  - exec to the first full frame (main.qml loaded, the touch screen
//    complete and the window composed), against an empty Qt Quick window's
//    first swapped frame, with warm caches and with cold ones;
//  - a pass started until main.qml has loaded, against building the two roots
//    alone until the system builder is idle.
#include "BenchNullEventLogger.h"
#include "EditorBenchHome.h"
#include "KRX/KRXCommon/EventLog/EventLoggerController.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/USBHotPlugFileManager.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/EditorMeteringRepeater.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/Surface/Core/Root/Surface.h"
#include "KRX/Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "KRX/Surface/SoftControls/SurfaceSoftControlsCreator.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/NetworkConnection.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <csignal>

namespace {

// Ends a program a benchmark started, by a termination signal as a user's
// session would, killed if it does not end within 30 s.
void EndStartedProgram(QProcess& process)
{
    // No event loop ran while the program was awaited, so the process may
    // still read as starting: wait for its start to be confirmed before
    // ending it, or it would never be signalled and would run out the wait
    // below.
    process.waitForStarted(10000);
    // Never a pid of 0: that would signal this whole process group.
    if (process.state() == QProcess::Running && process.processId() > 0)
        ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(30000))
        process.kill();
    process.waitForFinished(5000);
}

// Starts the program and returns the seconds until X maps its first
// top-level window, or a negative value after 60 s.
double SecondsToMappedWindow(const char* program, const QProcessEnvironment& env)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now();
    process.start(program, QStringList());
    double seconds = -1;
    while (seconds < 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        if (!XPending(display)) {
            QThread::usleep(200);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        // The first top-level window the program maps: its size follows
        // later, as no window manager places it.
        if (!event.xmap.override_redirect)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    EndStartedProgram(process);
    XCloseDisplay(display);
    return seconds;
}

void RunWindowBenchmark(benchmark::State& state, const char* program)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display: run under tests/support/run-under-xvfb");
        return;
    }
    sEditorBenchHome home;
    for (auto _ : state) {
        const double seconds = SecondsToMappedWindow(program, home.Environment());
        if (seconds < 0) {
            state.SkipWithError("no window was mapped");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_EditorProcessStartToMainWindow(benchmark::State& state) { RunWindowBenchmark(state, VORDA_EDITOR_PROGRAM); }
BENCHMARK(BM_EditorProcessStartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EmptyQtWindowStartToMapped(benchmark::State& state) { RunWindowBenchmark(state, VORDA_EMPTY_WINDOW_PROGRAM); }
BENCHMARK(BM_EmptyQtWindowStartToMapped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Exec to the first full frame: the program started with the first-frame
// trace on, until it writes its line (the editor's once main.qml has loaded
// with every picture and incubated object, the touch screen's miniature
// holds its first picture and the window has been composed after both; the
// baseline's on its first swapped frame). Wall
// time from the start of the process to the line; the processor time of
// every thread of the process, as the line reports it.
struct sFirstFrame {
    double mWallSeconds = -1;
    double mCpuMs = -1;
};

sFirstFrame StartToFirstFullFrame(const char* program, QProcessEnvironment env)
{
    env.insert("VORDA_TRACE_FIRST_FRAME", "1");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    static const QRegularExpression line("First full frame: -?\\d+ ms since start, (\\d+) ms CPU");
    sFirstFrame result;
    QByteArray seen;
    const auto start = std::chrono::steady_clock::now();
    process.start(program, QStringList());
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        if (!process.waitForReadyRead(100)) {
            if (process.state() == QProcess::NotRunning)
                break;
            continue;
        }
        seen += process.readAllStandardError();
        const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(seen));
        if (match.hasMatch()) {
            result.mWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            result.mCpuMs = match.captured(1).toDouble();
            break;
        }
        // Only the last part can hold the start of a line still coming.
        if (seen.size() > 65536)
            seen = seen.right(4096);
    }
    EndStartedProgram(process);
    return result;
}

// Every start in its own home, Mesa's shader cache in it: the first start
// after an installation, or a cold one.
QProcessEnvironment ColdEnvironment(const sEditorBenchHome& home)
{
    QProcessEnvironment env = home.Environment();
    env.insert("MESA_SHADER_CACHE_DIR", home.mFolder.path() + "/home/.cache/mesa_shader_cache");
    return env;
}

void RunFirstFrameBenchmark(benchmark::State& state, const char* program, bool warm)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display: run under tests/support/run-under-xvfb");
        return;
    }
    // A warm start is one in a home that has seen two: Mesa's and Qt's
    // caches under it filled (Mesa keeps what the second start compiles
    // from the programs Qt stored in the first), the settings written. The
    // home is kept for the repetitions of the benchmark, and its first two
    // starts are not timed.
    static std::map<std::string, std::unique_ptr<sEditorBenchHome>> warmHomes;
    std::unique_ptr<sEditorBenchHome> coldHome;
    sEditorBenchHome* home = nullptr;
    if (warm) {
        auto& kept = warmHomes[program];
        if (!kept) {
            kept = std::make_unique<sEditorBenchHome>();
            for (int start = 0; start < 2; ++start)
                if (StartToFirstFullFrame(program, ColdEnvironment(*kept)).mWallSeconds < 0) {
                    state.SkipWithError("no first frame was reported");
                    return;
                }
        }
        home = kept.get();
    }
    double cpuMs = 0;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            coldHome = std::make_unique<sEditorBenchHome>();
            home = coldHome.get();
            state.ResumeTiming();
        }
        const sFirstFrame frame = StartToFirstFullFrame(program, ColdEnvironment(*home));
        if (frame.mWallSeconds < 0) {
            state.SkipWithError("no first frame was reported");
            return;
        }
        state.SetIterationTime(frame.mWallSeconds);
        cpuMs += frame.mCpuMs;
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_EditorExecToFirstFullFrame(benchmark::State& state) { RunFirstFrameBenchmark(state, VORDA_EDITOR_PROGRAM, true); }
BENCHMARK(BM_EditorExecToFirstFullFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmptyQuickWindowExecToFirstFrame(benchmark::State& state)
{
    RunFirstFrameBenchmark(state, VORDA_EMPTY_QUICK_WINDOW_PROGRAM, true);
}
BENCHMARK(BM_EmptyQuickWindowExecToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EditorExecToFirstFullFrame_ColdCaches(benchmark::State& state)
{
    RunFirstFrameBenchmark(state, VORDA_EDITOR_PROGRAM, false);
}
BENCHMARK(BM_EditorExecToFirstFullFrame_ColdCaches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmptyQuickWindowExecToFirstFrame_ColdCaches(benchmark::State& state)
{
    RunFirstFrameBenchmark(state, VORDA_EMPTY_QUICK_WINDOW_PROGRAM, false);
}
BENCHMARK(BM_EmptyQuickWindowExecToFirstFrame_ColdCaches)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A pass of the launcher started by hand until main.qml has loaded: timed
// to the moment the application has loaded it (its back end announced),
// not to the end of the event pass that loaded it, which may go on to work
// the load posted.
void BM_EditorPassToMainQmlLoaded(benchmark::State& state)
{
    sEditorBenchHome home;
    // What the program sets up before its first pass (RunEditor): the
    // registered meta and QML types, the fonts and the painters; a benchmark
    // run before may have left the last two in place.
    RegisterMetaTypes();
    cTouchScreenFontManager::Init(1.0f);
    const bool installedPainters = gProjectGraphicsFactory == nullptr;
    if (installedPainters)
        InitGraphicsGlobals();
    // The pass's event-log server needs the real logger on its thread.
    std::unique_ptr<cEventLoggerController> logger(cEventLoggerController::InitEventLogger());
    EditorMain::InitEditorResources();
    cApplicationLauncher launcher;
    for (auto _ : state) {
        QElapsedTimer limit;
        limit.start();
        launcher.StartPass();
        qint64 loadedAt = -1;
        cApplication* app = cApplication::Instance();
        QMetaObject::Connection loadSeen;
        if (app)
            loadSeen = QObject::connect(
                app, &cApplication::surfaceQmlBackEndChanged, app,
                [&loadedAt, &limit, app] {
                    if (loadedAt < 0 && app->IsMainQmlLoaded())
                        loadedAt = limit.nsecsElapsed();
                },
                Qt::DirectConnection);
        while (app && !app->IsMainQmlLoaded() && limit.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QObject::disconnect(loadSeen);
        const bool loaded = app && app->IsMainQmlLoaded() && loadedAt >= 0;
        launcher.EndPass();
        if (!loaded) {
            state.SkipWithError("main.qml did not load");
            break;
        }
        state.SetIterationTime(double(loadedAt) / 1e9);
    }
    if (installedPainters)
        UnInitGraphicsGlobals();
}
BENCHMARK(BM_EditorPassToMainQmlLoaded)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The baseline: the rack and surface roots alone, as the application builds
// them (the rack answering the in-process discovery, then the metering
// repeater and USB watcher the surface links to, and the surface completed
// on it), polled on this thread until the system builder is idle:
// what a pass costs without the application and its window.
class cRootsBenchApplication : public cSurfaceApplicationServices, public cApplicationStageboxInterface
{
public:
    void ShutDownRequested(bool) override {}
    void StageboxConnectionCancelRequested() override {}
    cSurfaceRootServices* GetSurfaceRootServices() override { return nullptr; }
    bool GetCurrentUserPermission(eUserPermissions) override { return true; }
    void PermissionBlocked() override {}
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void StageBoxConnectionTimeout() override {}
    void StageBoxInitialEnquiryComplete() override { mAnswered = true; }
    void StageBoxVersionMissmatch() override {}
    void StageBoxUnitTypeInvalid() override {}
    bool mAnswered = false;
};

void PollWhile(const std::function<bool()>& busy)
{
    for (int round = 0; round < 1000000 && busy(); ++round)
        gRegistryRouter->SyscallPoll();
}

void BM_TwoRootsUntilBuilderIdle(benchmark::State& state)
{
    sEditorBenchHome home;
    cBenchNullEventLogger logger;
    cEventLogger::SetInstance(&logger);
    cMixRackHost host;
    cSurfaceSoftControlsCreator softControls;
    cNetworkConnection::AllowInstanceOf(true);
    for (auto _ : state) {
        cRootsBenchApplication application;
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        auto rack = std::make_unique<cNolbaBox>(&host);
        sSurfaceFactories factories;
        factories.mSoftControls = &softControls;
        factories.mIPCtlrHolder = cIPCtlrSurfaceManagerHolder::Factory();
        auto surface = std::make_unique<cSurface>(&application, nullptr, factories);
        cDiscovery::Instance()->Connect("", &application, true);
        PollWhile([&] { return !application.mAnswered; });
        auto usb = std::make_unique<cUSBHotPlugFileManager>(nullptr);
        auto repeater = std::make_unique<cEditorMeteringRepeater>(cApplication::kMeteringRepeaterName,
                                                                  surface->GetStorageManager());
        surface->InitialEnquiryComplete();
        PollWhile([] { return gSystemBuilder->IsBusy(); });
        state.PauseTiming();
        if (!application.mAnswered)
            state.SkipWithError("the rack did not answer");
        repeater.reset();
        usb.reset();
        surface.reset();
        cDiscovery::DeleteInstance();
        rack->DestroyTCPMIDIServerThread();
        rack.reset();
        UninitialiseSyscall();
        state.ResumeTiming();
    }
    cEventLogger::SetInstance(nullptr);
}
BENCHMARK(BM_TwoRootsUntilBuilderIdle)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
