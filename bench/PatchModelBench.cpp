// The interface's whole patch model as the holder makes it (points, FX rack,
// channels, PAFL buses, sockets): one edit of an input's source (muted, a
// mix-rack input, muted again) from PerformTask through the owners'
// validation, the flush to channels and sockets and the tick's message,
// against building and posting the same message bare; and a tick with nothing
// pending against an empty tick-scanned net object.
#include "BenchNullEventLogger.h"
#include "PatchBenchSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace PatchModelBenchFile {

// The edit benchmark and its baseline both use this input, so their messages concern the same one.
constexpr UWORD kInput = 4;

using cPatchModelBenchObject = cPatchBenchObject;

struct sPatchModelBench {
    sPatchModelBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        auto standIn = [this](const char* name, UWORD parameters) {
            standIns.push_back(std::make_unique<cPatchModelBenchObject>(name, parameters, false));
        };
        // This assignment replaces the whole vector, so it has to come before the first standIn
        // call; any object added earlier would be destroyed here.
        standIns = MakePatchBenchNameColourStandIns();
        standIn("Channel Mapper", 0x200);
        standIn("Stagebox Corvex Status Manager", 26);
        standIn("Stagebox Corvex NetObject", 20);
        standIn("Surface Corvex Status Manager", 26);
        standIn("Surface Output Socket Polarity", 46);
        standIn("Output Socket Polarity", 96);
        char name[64];
        for (int i = 1; i <= 64; ++i) {
            // The number is padded to two digits, giving "Number 01" up to "Number 64". The
            // longest name takes 34 characters and its terminator, well inside the buffer.
            std::snprintf(name, sizeof(name), "StageBox Analogue Input, Number %02d", i);
            standIn(name, 3);
        }
        for (int i = 1; i <= 8; ++i) {
            std::snprintf(name, sizeof(name), "Surface Analogue Input, Number %02d", i);
            standIn(name, 3);
        }
        listener = std::make_unique<cPatchModelBenchObject>("Patch Model Listener", 1, false);
        empty = std::make_unique<cPatchModelBenchObject>("Patch Model Empty", 0, true);
        cUIManagerHolder::Instance()->CreatePatchModel();
        // Borrowed from the holder, so the pointer is good only until the destructor deletes the
        // holder.
        points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
        CreateAssignmentsUtility(cAudioSendReceivePointManager::kObjectName, 4096, "Patch Model Listener", 4096,
                                 false, 0, 0);
        gRegistryRouter->SyscallPoll();
        // The link is made while the router is polled. The limit of 100000 rounds keeps a builder
        // that stays busy from hanging the program; set-up then simply carries on.
        for (int round = 0; round < 100000 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
        // What the model's construction left pending goes before timing.
        Tick();
        // Zeroed after the settling tick, so the edit benchmark's final count covers its timed
        // edits alone.
        listener->mReceived = 0;
    }
    // The holder goes first, while the objects its model was linked to still exist. The last poll
    // needs the network still up, so it comes before UninitialiseSyscall. The logger is a member
    // and outlives this body, so it is uninstalled at the very end.
    ~sPatchModelBench()
    {
        cUIManagerHolder::DeleteInstance();
        empty.reset();
        listener.reset();
        standIns.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        cEventLogger::SetInstance(nullptr);
    }
    void Tick()
    {
        // The manager's tick sends what the edit left pending and the poll then delivers it;
        // polled first, the message would wait for the next call.
        points->ActionTick();
        gRegistryRouter->SyscallPoll();
    }
    cBenchNullEventLogger logger;
    std::vector<std::unique_ptr<cPatchModelBenchObject>> standIns;
    std::unique_ptr<cPatchModelBenchObject> listener;
    std::unique_ptr<cPatchModelBenchObject> empty;
    cAudioSendReceivePointManager* points = nullptr;
};

void BM_PatchModelInputSourceEdit(benchmark::State& state)
{
    sPatchModelBench bench;
    cAudioSendReceivePointManager* points = bench.points;
    // Both tasks are built once, outside the loop, so the timing covers performing them and not
    // creating them.
    const auto set = points->CreateTaskSetTargetToHaveSource(TARGET_INPUT_CHANNEL_SOURCE, kInput,
                                                             SOURCE_MIXRACK_LOCAL_INPUT, 1);
    const auto unset = points->CreateTaskUnassignReceivePoint(TARGET_INPUT_CHANNEL_SOURCE, kInput);
    for (auto _ : state) {
        points->PerformTask(set);
        bench.Tick();
        // Unassigning puts the input back as the iteration found it, so every set in the loop is a
        // real change.
        points->PerformTask(unset);
        bench.Tick();
    }
    // Each edit must reach the listener as exactly one message: 1000 iterations need 2000. A lost
    // or an extra message both fail the run.
    if (bench.listener->mReceived != 2 * long(state.iterations()))
        state.SkipWithError("a patch message went missing");
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_PatchModelInputSourceEdit)->Unit(benchmark::kMicrosecond);

// The same two messages built from a table and posted bare to the listener.
void BM_PatchModelInputSourceEditBaseline(benchmark::State& state)
{
    sPatchModelBench bench;
    RunPatchEditBaseline(state, kInput, *bench.points, *bench.listener);
}
BENCHMARK(BM_PatchModelInputSourceEditBaseline)->Unit(benchmark::kMicrosecond);

void BM_PatchModelIdleTick(benchmark::State& state)
{
    sPatchModelBench bench;
    // Called through the base class pointer, as in the baseline, so both loops make the same kind
    // of call. The router is not polled here, so only the tick itself is timed.
    cNetObject* object = bench.points;
    for (auto _ : state) {
        object->ActionTick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatchModelIdleTick);

void BM_PatchModelIdleTickBaseline(benchmark::State& state)
{
    sPatchModelBench bench;
    cNetObject* object = bench.empty.get();
    for (auto _ : state) {
        object->ActionTick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatchModelIdleTickBaseline);

} // namespace PatchModelBenchFile
