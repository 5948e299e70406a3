// Panel: one registry tick over every scanned object of the largest surface's
// key-and-LED board with nothing changed (each key's net object reads its
// driver and finds no change), against a plain loop over the same number of
// key reads, in the same run.
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Panel/SwitchDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct sPanelBenchNetwork {
    sPanelBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sPanelBenchNetwork() { UninitialiseSyscall(); }
};

void PanelBenchTick()
{
    cQZNetMessage tick;
    tick.mConnectionId = LOCAL_CONNECTION;
    tick.mDestination = REGISTRY_HANDLE;
    tick.mSource = INVALID_HANDLE;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    gRegistryRouter->SyscallPoll();
}

// The Mavrel board with its radio groups linked and every key past its first read.
struct sPanelBenchBoard {
    sPanelBenchBoard()
    {
        hardware.SetUnitType(eUnitTypeMavrelSurface);
        board = std::make_unique<cSwitchLEDUSBDriver>(hardware, nullptr);
        for (int i = 0; i < 500 && gSystemBuilder->IsBusy(); ++i)
            PanelBenchTick();
        PanelBenchTick();
    }
    ~sPanelBenchBoard()
    {
        board.reset();
        gRegistryRouter->SyscallPoll();
    }
    cSurfaceHardwareDiscoveryBase hardware;
    std::unique_ptr<cSwitchLEDUSBDriver> board;
};

void BM_PanelTick_Registry(benchmark::State& state)
{
    sPanelBenchNetwork network;
    sPanelBenchBoard panel;
    if (gSystemBuilder->IsBusy())
        state.SkipWithError("builder still busy");
    const size_t keys = panel.board->GetKeyDrivers().size();
    for (auto _ : state)
        PanelBenchTick();
    state.counters["keys"] = double(keys);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys));
}
BENCHMARK(BM_PanelTick_Registry);

// The same number of key reads in a plain loop: no registry, no net objects.
void BM_PanelTick_DriverReadsOnly(benchmark::State& state)
{
    sPanelBenchNetwork network;
    sPanelBenchBoard panel;
    const std::vector<cSwitchDriver*> keys = panel.board->GetKeyDrivers();
    for (auto _ : state) {
        unsigned sum = 0;
        for (cSwitchDriver* key : keys)
            sum += key->ReadSwitch();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["keys"] = double(keys.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_PanelTick_DriverReadsOnly);

} // namespace
