// Gain-reduction histograms at rest, connected to a unit: one metering tick of
// 320 levels (every input's gate and compressor, every mix's compressor)
// informed to 320 histogram drivers that no histogram shows, delivered and the
// GUI thread's posted events handled, against the same levels informed to 320
// objects that discard them, delivered the same way; each also cold, with the
// caches emptied before each tick, as the 20 ms between ticks and the other
// threads leave them in the program.
#include "QtGUIComponents/QZNetDrivers/HistogramDriverQObject.h"
#include "QZNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "BuilderBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kHistogramBenchLevels = 320;
constexpr UWORD kHistogramBenchHistory = 500;
constexpr const char* kHistogramBenchSourceName = "Histogram Bench Levels";

// The repeater's side: one gain-reduction parameter per histogram.
class cHistogramBenchSource : public cNetObject
{
public:
    cHistogramBenchSource() : cNetObject(kHistogramBenchSourceName, kHistogramBenchLevels, false, false) {}
    ~cHistogramBenchSource() override { Unregister(); }
    void Tick(int tick)
    {
        mSystemMessage.mConnectionId = INVALID_CONNECTION;
        mSystemMessage.mDestination = INVALID_HANDLE;
        mSystemMessage.SetLength(3);
        for (int i = 0; i < kHistogramBenchLevels; ++i) {
            mSystemMessage.mMethod = UWORD(PARAMETER_BASE + i);
            mSystemMessage.SetDataBufferSWORD(SWORD(-((i * 37 + tick * 11) % 6000)), 0);
            mSystemMessage.SetDataBufferUBYTE(0, 2);
            InformOtherObjects(mSystemMessage);
        }
    }
};

struct sHistogramBenchNetwork {
    sHistogramBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sHistogramBenchNetwork()
    {
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
};

bool HistogramBenchSettle()
{
    for (int round = 0; round < 100000; ++round) {
        QCoreApplication::sendPostedEvents();
        if (gRegistryRouter->SyscallPollSome(INT_MAX) == 0 && !gSystemBuilder->IsBusy())
            return true;
    }
    return false;
}

// Every line of a buffer larger than the last-level cache written, outside the timing.
void HistogramBenchEmptyCaches(benchmark::State& state, std::vector<char>& sweep)
{
    if (sweep.empty())
        return;
    state.PauseTiming();
    for (size_t i = 0; i < sweep.size(); i += 64)
        sweep[i] = char(sweep[i] + 1);
    benchmark::DoNotOptimize(sweep.data());
    state.ResumeTiming();
}

void HistogramBenchTicks(benchmark::State& state, cHistogramBenchSource& source, bool cold)
{
    int tick = 0;
    std::vector<char> sweep(cold ? (64u << 20) : 0u);
    for (auto _ : state) {
        HistogramBenchEmptyCaches(state, sweep);
        source.Tick(tick++);
        gRegistryRouter->SyscallPollSome(INT_MAX);
        QCoreApplication::sendPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * kHistogramBenchLevels);
}

// Makes the 320 objects, `make` linking each (named after its index) to its
// level, then runs the ticks; the objects go before the network.
template <typename T, typename Make>
void HistogramBenchRun(benchmark::State& state, const char* nameFormat, Make make, bool cold = false)
{
    sHistogramBenchNetwork network;
    cHistogramBenchSource source;
    std::vector<std::unique_ptr<T>> objects;
    for (int i = 0; i < kHistogramBenchLevels; ++i) {
        char name[sParameterLinkingCommand::kPathSize];
        std::snprintf(name, sizeof(name), nameFormat, i);
        objects.push_back(make(name, UWORD(PARAMETER_BASE + i)));
    }
    if (!HistogramBenchSettle()) {
        state.SkipWithError("links not made");
        return;
    }
    HistogramBenchTicks(state, source, cold);
}

void RunUnshownHistograms(benchmark::State& state, bool cold)
{
    HistogramBenchRun<cHistogramDriverQObject>(
        state, "Histogram Bench GR %03d",
        [](const char* name, UWORD level) {
            auto driver = std::make_unique<cHistogramDriverQObject>(nullptr, name, kHistogramBenchHistory);
            driver->LinkMeteringParameter(kHistogramBenchSourceName, level, 0);
            return driver;
        },
        cold);
}

void RunDiscardingObjects(benchmark::State& state, bool cold)
{
    HistogramBenchRun<cSilentBenchObject>(
        state, "Histogram Bench Sink %03d",
        [](const char* name, UWORD level) {
            auto sink = std::make_unique<cSilentBenchObject>(name, 1);
            CreateAssignmentsUtility(kHistogramBenchSourceName, level, name, PARAMETER_BASE, false, 0, 0);
            return sink;
        },
        cold);
}

void BM_HistogramTick_UnshownHistograms(benchmark::State& state) { RunUnshownHistograms(state, false); }
BENCHMARK(BM_HistogramTick_UnshownHistograms);

void BM_HistogramTick_DiscardingObjectsBaseline(benchmark::State& state) { RunDiscardingObjects(state, false); }
BENCHMARK(BM_HistogramTick_DiscardingObjectsBaseline);

void BM_ColdHistogramTick_UnshownHistograms(benchmark::State& state) { RunUnshownHistograms(state, true); }
BENCHMARK(BM_ColdHistogramTick_UnshownHistograms)->Iterations(200);

void BM_ColdHistogramTick_DiscardingObjectsBaseline(benchmark::State& state) { RunDiscardingObjects(state, true); }
BENCHMARK(BM_ColdHistogramTick_DiscardingObjectsBaseline)->Iterations(200);

} // namespace
