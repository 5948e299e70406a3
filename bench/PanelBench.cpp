// Panel: one registry tick over every scanned object of the largest surface's
// boards with nothing changed (each key, rotary and motor fader net object
// reads its driver and finds no change), against a plain loop over the same
// driver reads, in the same run.
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/Surface/Core/Panel/MotorFaderUSBDriver.h"
#include "KRX/Surface/Core/Panel/RotaryUSBDriver.h"
#include "KRX/Surface/Core/Panel/SwitchDriver.h"
#include "KRX/Surface/Core/Panel/SwitchLEDUSBDriver.h"
#include "QZNet/Core/ContinuousControllerWithDeltaDriver.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "MixRackBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

// Must be declared before the boards in a benchmark: locals die in reverse order, so the router is
// still there when the boards' destructor polls it.
struct sPanelBenchNetwork {
    sPanelBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sPanelBenchNetwork() { UninitialiseSyscall(); }
};

// The Mavrel's key, rotary and motor-fader boards, linked and past their first read.
struct sPanelBenchBoards {
    // The path comes from `folder`, which is declared before `storage` and so is built first and
    // removed last, after the storage that uses a file in it.
    sPanelBenchBoards()
        : storage(folder.path() + "/Surface SRAM", 0x80000, false, true)
    {
        hardware.SetUnitType(eUnitTypeMavrelSurface);
        for (eBank bank : hardware.GetBankList())
            faders.emplace_back(new cMotorFaderUSBDriver(hardware, nullptr, storage, bank));
        keys = std::make_unique<cSwitchLEDUSBDriver>(hardware, nullptr);
        // The rotary driver is handed a raw pointer to the key driver, so the keys are made first
        // and, in the destructor, outlive the rotaries.
        rotaries = std::make_unique<cRotaryUSBDriver>(hardware, nullptr, keys.get());
        // Ticks until the builder has made its links, but at most 500 times, so a builder that
        // stays busy cannot hang the run; the caller checks for that case.
        for (int i = 0; i < 500 && gSystemBuilder->IsBusy(); ++i)
            MixRackBenchTick();
        MixRackBenchTick();
    }
    ~sPanelBenchBoards()
    {
        rotaries.reset();
        keys.reset();
        faders.clear();
        // Polled once the drivers are gone, while the router still exists.
        gRegistryRouter->SyscallPoll();
    }
    int Objects() const
    {
        int faderCount = 0;
        for (const auto& board : faders)
            faderCount += board->GetNumberOfFaders();
        return int(keys->GetKeyDrivers().size() + rotaries->GetControllerDrivers().size()) + faderCount;
    }
    QTemporaryDir folder;
    cNonVolatileStorageManager storage;
    cSurfaceHardwareDiscoveryBase hardware;
    std::vector<std::unique_ptr<cMotorFaderUSBDriver>> faders;
    std::unique_ptr<cSwitchLEDUSBDriver> keys;
    std::unique_ptr<cRotaryUSBDriver> rotaries;
};

void BM_PanelTick_Registry(benchmark::State& state)
{
    sPanelBenchNetwork network;
    sPanelBenchBoards panel;
    // After an error is set the timed loop below runs no iterations, so a half-linked panel gives
    // no figure.
    if (gSystemBuilder->IsBusy())
        state.SkipWithError("builder still busy");
    for (auto _ : state)
        MixRackBenchTick();
    state.counters["objects"] = panel.Objects();
    state.SetItemsProcessed(state.iterations() * panel.Objects());
}
BENCHMARK(BM_PanelTick_Registry);

// The same reads in a plain loop: no registry, no net objects, no messages.
void BM_PanelTick_DriverReadsOnly(benchmark::State& state)
{
    sPanelBenchNetwork network;
    sPanelBenchBoards panel;
    const std::vector<cSwitchDriver*> keys = panel.keys->GetKeyDrivers();
    std::vector<cContinuousControllerDriver*> controllers = panel.rotaries->GetControllerDrivers();
    // Filled before the faders join `controllers`, so it holds rotary controllers only. Those stay
    // in `controllers` too, and have their delta, value and touch state all read.
    std::vector<cContinuousControllerWithDeltaDriver*> deltas;
    for (cContinuousControllerDriver* c : controllers)
        if (auto* d = dynamic_cast<cContinuousControllerWithDeltaDriver*>(c))
            deltas.push_back(d);
    for (const auto& board : panel.faders)
        for (UBYTE f = 0; f < board->GetNumberOfFaders(); ++f)
            controllers.push_back(board->GetFader(f));
    for (auto _ : state) {
        // Unsigned, so overflow and negative deltas simply wrap: 5 plus a delta of -1 gives 4. The
        // sum exists to keep the reads from being optimised away.
        unsigned sum = 0;
        for (cSwitchDriver* key : keys)
            sum += key->ReadSwitch();
        for (cContinuousControllerWithDeltaDriver* d : deltas)
            sum += unsigned(d->ReadControllerDelta());
        for (cContinuousControllerDriver* c : controllers)
            sum += c->ReadControllerValue() + c->ReadControllerTouched();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["objects"] = panel.Objects();
    // Counts objects, not reads, so the rate compares directly with the registry benchmark's.
    state.SetItemsProcessed(state.iterations() * panel.Objects());
}
BENCHMARK(BM_PanelTick_DriverReadsOnly);

} // namespace
