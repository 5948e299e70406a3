// The interface's patch model: one edit of an input's source (muted, a
// mix-rack input, muted again) from the task through the flush and the tick's
// message to a listener on the manager's parameter, against building and
// posting the same message bare; and a tick with nothing pending against an
// empty tick-scanned net object.
#include "BenchNullEventLogger.h"
#include "PatchBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace PatchPointBenchFile {

using cPatchPointBenchObject = cPatchBenchObject;

// Polls once regardless, then until the builder is idle or 100000 rounds have passed. It reports
// nothing on giving up. The network must already be initialised, as both globals are used
// unchecked.
void RunPatchPointBuilder()
{
    gRegistryRouter->SyscallPoll();
    for (int round = 0; round < 100000 && gSystemBuilder->IsBusy(); ++round)
        gRegistryRouter->SyscallPoll();
}

struct sPatchPointBench {
    // Only the manager is built here, without the holder's CreatePatchModel, and the bench owns it
    // directly. The listener's count is not zeroed afterwards, so the edit benchmark's check also
    // requires that set-up sent the listener nothing.
    sPatchPointBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        names = MakePatchBenchNameColourStandIns();
        mapper = std::make_unique<cPatchPointBenchObject>("Channel Mapper", 0x200, false);
        listener = std::make_unique<cPatchPointBenchObject>("Patch Point Listener", 1, false);
        empty = std::make_unique<cPatchPointBenchObject>("Patch Point Empty", 0, true);
        points = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::kObjectName);
        CreateAssignmentsUtility(cAudioSendReceivePointManager::kObjectName, 4096, "Patch Point Listener", 4096,
                                 false, 0, 0);
        RunPatchPointBuilder();
    }
    ~sPatchPointBench()
    {
        points.reset();
        empty.reset();
        listener.reset();
        mapper.reset();
        names.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        // The bench never asks for the holder itself; this keeps an instance made along the way
        // from carrying over into the next benchmark.
        cUIManagerHolder::DeleteInstance();
        cEventLogger::SetInstance(nullptr);
    }
    void Tick()
    {
        // Ticking before polling gets the edit's message to the listener within the same call.
        points->ActionTick();
        gRegistryRouter->SyscallPoll();
    }
    cBenchNullEventLogger logger;
    std::vector<std::unique_ptr<cPatchPointBenchObject>> names;
    std::unique_ptr<cPatchPointBenchObject> mapper;
    std::unique_ptr<cPatchPointBenchObject> listener;
    std::unique_ptr<cPatchPointBenchObject> empty;
    std::unique_ptr<cAudioSendReceivePointManager> points;
};

void BM_PatchPointInputSourceEdit(benchmark::State& state)
{
    sPatchPointBench bench;
    cAudioSendReceivePointManager* points = bench.points.get();
    for (auto _ : state) {
        // The task is given as plain arguments inside the loop, so whatever this call does to
        // prepare it is timed as well.
        points->PerformTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, 0, SOURCE_MIXRACK_LOCAL_INPUT, 1);
        bench.Tick();
        // Without this the next iteration would set a source the input already has, and the count
        // of two messages an iteration relies on both edits being changes.
        points->PerformTaskUnassignReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, 0);
        bench.Tick();
    }
    if (bench.listener->mReceived != 2 * long(state.iterations()))
        state.SkipWithError("a patch message went missing");
    // An iteration holds two edits, so the item rate is per edit while the reported time is per
    // pair.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_PatchPointInputSourceEdit)->Unit(benchmark::kMicrosecond);

// The same two messages built from a table and posted bare to the listener.
void BM_PatchPointInputSourceEditBaseline(benchmark::State& state)
{
    sPatchPointBench bench;
    // The 0 matches the input edited above. The whole bench is built here too, so the bare
    // messages go to the same listener in the same surroundings.
    RunPatchEditBaseline(state, 0, *bench.points, *bench.listener);
}
BENCHMARK(BM_PatchPointInputSourceEditBaseline)->Unit(benchmark::kMicrosecond);

void BM_PatchPointIdleTick(benchmark::State& state)
{
    sPatchPointBench bench;
    // No edit is made before the loop, and the base class pointer matches the one the baseline
    // calls through.
    cNetObject* object = bench.points.get();
    for (auto _ : state) {
        object->ActionTick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatchPointIdleTick);

void BM_PatchPointIdleTickBaseline(benchmark::State& state)
{
    sPatchPointBench bench;
    // The empty object comes from the same full bench, so the two idle loops differ only in the
    // object ticked.
    cNetObject* object = bench.empty.get();
    for (auto _ : state) {
        object->ActionTick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatchPointIdleTickBaseline);

} // namespace PatchPointBenchFile
