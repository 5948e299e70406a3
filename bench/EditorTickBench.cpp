// One registry tick of the whole editor's system at rest (the rack on the
// largest mixer configuration, the surface, the touch screen and the main
// window, as a launcher pass builds them), nothing changed since the last
// tick, against a bare loop over as many change flags as the tick scan holds
// objects: what a scan that visits only what changed may cost.
#include "KRX/KRXCommon/EventLog/EventLoggerController.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/KRXEditor/Application.h"
#include "KRX/KRXEditor/ApplicationLauncher.h"
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/StageBox/Core/AudioCore/NolbaIdentification.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "EditorBenchHome.h"
#include "LargestMixerConfiguration.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <vector>

namespace EditorTickBenchFile {

// The tick scan's size in the last system built, for the baseline.
size_t gEditorTickBenchScanned = 0;

// Turns the event loop until the builder has been idle for a second, at most
// for the given time; false when it never was.
bool EditorTickBenchSettle(qint64 limitMs)
{
    QElapsedTimer limit;
    limit.start();
    QElapsedTimer idle;
    idle.start();
    while (limit.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (gSystemBuilder && gSystemBuilder->IsBusy())
            idle.restart();
        else if (idle.elapsed() > 1000)
            return true;
    }
    return false;
}

// A launcher pass with its window loaded, the touch screen built and the
// rack on the largest configuration, every link made.
struct sEditorTickBenchSystem {
    sEditorTickBenchSystem()
    {
        RegisterMetaTypes();
        cTouchScreenFontManager::Init(1.0f);
        mInstalledPainters = gProjectGraphicsFactory == nullptr;
        if (mInstalledPainters)
            InitGraphicsGlobals();
        mLogger.reset(cEventLoggerController::InitEventLogger());
        EditorMain::InitEditorResources();
        mLauncher.StartPass();
        QElapsedTimer limit;
        limit.start();
        cApplication* app = cApplication::Instance();
        while ((!app || !app->IsMainQmlLoaded() || !app->GetUserInterfaceDialog()) && limit.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            app = cApplication::Instance();
        }
        if (!app || !app->IsMainQmlLoaded() || !app->GetUserInterfaceDialog() || !app->GetStageBox())
            return;
        EditorTickBenchSettle(30000);
        const sMixerConfigurationSettings largest = BenchLargestMixerConfiguration();
        {
            cSyscallPollLocker lock;
            cQZNetMessage message(MixerConfigurationCodec::kMessageSize);
            MixerConfigurationCodec::ToMessage(largest, message, 0);
            message.mConnectionId = LOCAL_CONNECTION;
            app->GetStageBox()->GetIdentification()->SetMixerConfiguration(message, true);
        }
        mReady = EditorTickBenchSettle(60000) && cApplication::Instance() == app;
    }
    ~sEditorTickBenchSystem()
    {
        mLauncher.EndPass();
        if (mInstalledPainters)
            UnInitGraphicsGlobals();
    }

    sEditorBenchHome mHome;
    std::unique_ptr<cEventLoggerController> mLogger;
    cApplicationLauncher mLauncher;
    bool mInstalledPainters = false;
    bool mReady = false;
};

void BM_EditorTickAtRest(benchmark::State& state)
{
    sEditorTickBenchSystem system;
    if (!system.mReady) {
        state.SkipWithError("the editor's system did not come to rest");
        return;
    }
    // Ticks of the tick thread may come between: they find nothing changed
    // either, and leave nothing for the one measured.
    for (auto _ : state) {
        cSyscallPollLocker lock;
        gRegistryRouter->RegistryTick();
    }
    gEditorTickBenchScanned = gRegistryRouter->GetTickScanCount();
    state.counters["scanned"] = double(gEditorTickBenchScanned);
    state.counters["polled"] = double(gRegistryRouter->GetTickPolledCount());
}
BENCHMARK(BM_EditorTickAtRest)->Unit(benchmark::kMicrosecond);

// A bare loop over as many change flags as the tick scan holds objects.
void BM_EditorTickAtRest_BareFlagsBaseline(benchmark::State& state)
{
    if (gEditorTickBenchScanned == 0) {
        sEditorTickBenchSystem system;
        if (!system.mReady) {
            state.SkipWithError("the editor's system did not come to rest");
            return;
        }
        gEditorTickBenchScanned = gRegistryRouter->GetTickScanCount();
    }
    std::vector<std::atomic<bool>> flags(gEditorTickBenchScanned);
    for (auto _ : state) {
        size_t marked = 0;
        for (const std::atomic<bool>& flag : flags)
            marked += flag.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(marked);
    }
    state.counters["flags"] = double(flags.size());
}
BENCHMARK(BM_EditorTickAtRest_BareFlagsBaseline)->Unit(benchmark::kMicrosecond);

} // namespace EditorTickBenchFile
