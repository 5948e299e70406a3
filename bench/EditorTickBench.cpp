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
#include "KRX/StageBox/Core/Metering/MeteringSources.h"
#include "KRX/StageBox/Core/NolbaBox.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/NetworkLayer.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QZNet/QT/SyscallThread.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include "EditorBenchHome.h"
#include "LargestMixerConfiguration.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace EditorTickBenchFile {

// The tick scan's size in the last system built, for the baseline.
size_t gEditorTickBenchScanned = 0;
// What one tick at rest of the last system built posted: every message, and
// those of the metering sources (their blocks, in order, to each listener).
size_t gEditorTickBenchPosted = 0;
size_t gEditorTickBenchMeteringPosted = 0;

// Waits, at most a second, until the dispatch thread has taken every queued
// message, as it has between two ticks of the program 20 ms apart; false when
// it never did.
bool EditorTickBenchDrain()
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (SyscallGetNumberOfMessagesInBuffer() > 0) {
        if (std::chrono::steady_clock::now() >= limit)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// The drain between two rounds, off the clock; false, with the run skipped,
// when the dispatch thread never took the round's messages.
bool EditorTickBenchDrainUntimed(benchmark::State& state)
{
    state.PauseTiming();
    const bool drained = EditorTickBenchDrain();
    state.ResumeTiming();
    if (!drained)
        state.SkipWithError("the dispatch thread did not deliver a round's messages within a second");
    return drained;
}

// Counts what one tick posts, and what the metering sources' own tick posts,
// with the dispatch thread held off by the poll lock.
void EditorTickBenchCountPosts()
{
    EditorTickBenchDrain();
    {
        cSyscallPollLocker lock;
        const int before = SyscallGetNumberOfMessagesInBuffer();
        gRegistryRouter->RegistryTick();
        gEditorTickBenchPosted = size_t(SyscallGetNumberOfMessagesInBuffer() - before);
    }
    EditorTickBenchDrain();
    auto* sources = dynamic_cast<cMeteringSources*>(gRegistryRouter->FindObjectByName("Metering Sources"));
    if (!sources)
        return;
    cSyscallPollLocker lock;
    const int before = SyscallGetNumberOfMessagesInBuffer();
    sources->ActionTick();
    gEditorTickBenchMeteringPosted = size_t(SyscallGetNumberOfMessagesInBuffer() - before);
}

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

// The same tick, each one after the dispatch thread has delivered what the
// last one posted, as in the program. Ticked back to back, the posts outrun
// the deliveries (the metering repeater alone takes longer than a tick), so
// the queue grows and the router's pool makes new messages, faulting in fresh
// pages, on nearly every tick: a cost the program's 20 ms tick never meets.
void BM_EditorTickAtRestDelivered(benchmark::State& state)
{
    sEditorTickBenchSystem system;
    if (!system.mReady) {
        state.SkipWithError("the editor's system did not come to rest");
        return;
    }
    EditorTickBenchCountPosts();
    for (auto _ : state) {
        {
            cSyscallPollLocker lock;
            gRegistryRouter->RegistryTick();
        }
        if (!EditorTickBenchDrainUntimed(state))
            break;
    }
    gEditorTickBenchScanned = gRegistryRouter->GetTickScanCount();
    state.counters["scanned"] = double(gEditorTickBenchScanned);
    state.counters["polled"] = double(gRegistryRouter->GetTickPolledCount());
    state.counters["posted"] = double(gEditorTickBenchPosted);
    state.counters["metering"] = double(gEditorTickBenchMeteringPosted);
}
BENCHMARK(BM_EditorTickAtRestDelivered)->Unit(benchmark::kMicrosecond);

// For a baseline run alone: builds a system to learn the tick scan's size and
// what a tick posts. False, with the run skipped, when it never came to rest.
bool EditorTickBenchMeasureSystem(benchmark::State& state)
{
    sEditorTickBenchSystem system;
    if (!system.mReady) {
        state.SkipWithError("the editor's system did not come to rest");
        return false;
    }
    gEditorTickBenchScanned = gRegistryRouter->GetTickScanCount();
    EditorTickBenchCountPosts();
    return true;
}

// The bare scan: reads every change flag once.
void EditorTickBenchReadFlags(const std::vector<std::atomic<bool>>& flags)
{
    size_t marked = 0;
    for (const std::atomic<bool>& flag : flags)
        marked += flag.load(std::memory_order_relaxed);
    benchmark::DoNotOptimize(marked);
}

// A bare loop over as many change flags as the tick scan holds objects.
void BM_EditorTickAtRest_BareFlagsBaseline(benchmark::State& state)
{
    if (gEditorTickBenchScanned == 0 && !EditorTickBenchMeasureSystem(state))
        return;
    std::vector<std::atomic<bool>> flags(gEditorTickBenchScanned);
    for (auto _ : state)
        EditorTickBenchReadFlags(flags);
    state.counters["flags"] = double(flags.size());
}
BENCHMARK(BM_EditorTickAtRest_BareFlagsBaseline)->Unit(benchmark::kMicrosecond);

// Receives the baseline's messages and does nothing with them.
class cEditorTickBenchSink : public cNetObject
{
public:
    explicit cEditorTickBenchSink(const char* name) : cNetObject(name, 1, false, false) {}
    ~cEditorTickBenchSink() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// The bare loop over as many change flags, and then the messages the tick at
// rest must post (the metering sources' blocks to each of their listeners, and
// a byte for each of the rest), posted bare through a router whose dispatch
// thread delivers them between rounds, as the delivered tick's are.
void BM_EditorTickAtRest_BareFlagsAndMessagesBaseline(benchmark::State& state)
{
    if (gEditorTickBenchPosted == 0 && !EditorTickBenchMeasureSystem(state))
        return;
    // A router alone, without the network the last launcher pass took down
    // (the next pass sets its initialiser again).
    SetNetworkInitialiser(nullptr);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
    {
        cEditorTickBenchSink sink("Editor Tick Bench Sink");
        std::vector<cQZNetMessage> messages;
        messages.reserve(gEditorTickBenchPosted);
        for (size_t i = 0; i < gEditorTickBenchPosted; ++i) {
            const bool metering = i < gEditorTickBenchMeteringPosted;
            const UWORD length = metering
                                     ? UWORD(2 * cMeteringSources::kBlockTable[i % cMeteringSources::kBlocks].mCount)
                                     : UWORD(1);
            messages.emplace_back(length);
            messages.back().mConnectionId = LOCAL_CONNECTION;
            messages.back().mDestination = sink.GetHandle();
            messages.back().mSource = sink.GetHandle();
            messages.back().mMethod = PARAMETER_BASE;
        }
        std::vector<std::atomic<bool>> flags(gEditorTickBenchScanned);
        cSyscallThread thread;
        thread.StartSyscall();
        for (auto _ : state) {
            EditorTickBenchReadFlags(flags);
            {
                cSyscallPollLocker lock;
                for (const cQZNetMessage& message : messages)
                    gRegistryRouter->PostLocalMessage(message);
            }
            if (!EditorTickBenchDrainUntimed(state))
                break;
        }
        thread.QuitSyscallAndWait();
        state.counters["flags"] = double(flags.size());
        state.counters["posted"] = double(messages.size());
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_EditorTickAtRest_BareFlagsAndMessagesBaseline)->Unit(benchmark::kMicrosecond);

} // namespace EditorTickBenchFile
