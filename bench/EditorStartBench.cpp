// The editor's start, against baselines measured in the same run:
//  - process start to the main window mapped on the X display, against a Qt
//    program that only maps an empty window (both on the display the
//    benchmarks run on: tests/support/run-under-xvfb);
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
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <csignal>

namespace {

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
    // No event loop ran while the window was awaited, so the process may still
    // read as starting: wait for its start to be confirmed before ending it,
    // or it would never be signalled and would run out the wait below.
    process.waitForStarted(10000);
    // Never a pid of 0: that would signal this whole process group.
    if (process.state() == QProcess::Running && process.processId() > 0)
        ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(30000))
        process.kill();
    process.waitForFinished(5000);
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

// A pass of the launcher started by hand until main.qml has loaded.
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
        launcher.StartPass();
        QElapsedTimer limit;
        limit.start();
        cApplication* app = cApplication::Instance();
        while (app && !app->IsMainQmlLoaded() && limit.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            app = cApplication::Instance();
        }
        state.PauseTiming();
        const bool loaded = app && app->IsMainQmlLoaded();
        launcher.EndPass();
        if (!loaded) {
            state.SkipWithError("main.qml did not load");
            break;
        }
        state.ResumeTiming();
    }
    if (installedPainters)
        UnInitGraphicsGlobals();
}
BENCHMARK(BM_EditorPassToMainQmlLoaded)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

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
