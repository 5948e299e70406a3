// Editor metering: one metering cycle (the 23 blocks of "Metering Sources")
// through the editor's "Metering Repeater" with a stereo input selected,
// against the same cycle through the base repeater alone, in the same run.
// The blocks are handed to each repeater as the message thread would; neither
// repeater has subscribers, so the figures compare the repeaters' own work.
// Then the connected editor's metering cycle with the local rack's metering
// switched off, against the unit's blocks alone.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXEditor/EditorMeteringRepeater.h"
#include "KRX/KRXEditor/ParameterLink/RemoteLinkSystem.h"
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"
#include "KRX/StageBox/Core/Metering/MeteringSources.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "MeteringCycleBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

struct sEditorMeteringNetwork {
    sEditorMeteringNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sEditorMeteringNetwork()
    {
        cDiscovery::DeleteInstance();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
};

void RunEditorBenchCycles(benchmark::State& state, cMeteringRepeaterBase& repeater)
{
    std::vector<cQZNetMessage> cycle = MeteringBenchCycle(2468);
    for (auto _ : state) {
        for (cQZNetMessage& block : cycle)
            repeater.EntrypointMessage(block);
    }
    benchmark::DoNotOptimize(repeater.GetSkippedBlocks());
    state.SetItemsProcessed(state.iterations());
}

void BM_EditorMeteringCycle_StereoInputSelected(benchmark::State& state)
{
    sEditorMeteringNetwork network;
    QTemporaryDir folder;
    cNonVolatileStorageManager image(folder.path() + "/Surface SRAM", cNonVolatileStorageManager::kSurfaceSRAMSize,
                                     true, true);
    cDiscovery::Instance()->Connect("", nullptr, false);
    sInputConfigurationSettings inputs;
    inputs.mIPStereoConfiguration.mStereo[2] = 1;
    cQZNetMessage configuration(sInputConfigurationSettings::GetQZNetMessageLength());
    configuration.SetLength(sInputConfigurationSettings::GetQZNetMessageLength());
    inputs.PackQZNetMessage(configuration, 0);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(&configuration);
    auto repeater = std::make_unique<cEditorMeteringRepeater>("Metering Repeater", &image);
    cQZNetMessage select(3);
    select.SetLength(3);
    select.mMethod = cMeteringRepeaterBase::M_CHANNEL_SELECT_SWITCH;
    select.SetDataBufferUBYTE(eInputChannelStrip, 0);
    select.SetDataBufferUBYTE(4, 2);
    repeater->EntrypointMessage(select);
    if (!repeater->IsInputSelected() || !repeater->IsSelectedStereo())
        state.SkipWithError("stereo input not selected");
    RunEditorBenchCycles(state, *repeater);
    repeater.reset();
    gRegistryRouter->SyscallPoll();
}
BENCHMARK(BM_EditorMeteringCycle_StereoInputSelected);

void BM_EditorMeteringCycle_BaseRepeaterAlone(benchmark::State& state)
{
    sEditorMeteringNetwork network;
    auto repeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                            cMeteringRepeaterBase::kNumberOfParameters);
    RunEditorBenchCycles(state, *repeater);
    repeater.reset();
    gRegistryRouter->SyscallPoll();
}
BENCHMARK(BM_EditorMeteringCycle_BaseRepeaterAlone);

// Connected, a metering cycle of the editor is the unit's 23 blocks through
// its "Metering Repeater" and the tick of the local mix rack's "Metering
// Sources", whose blocks its own "StageBox Metering Repeater" repeats point by
// point. While the unit's meters are linked the local sources are switched
// off (the editor's own message to them); against the unit's blocks alone,
// and against the local rack's metering left on, in the same run.
void RunConnectedMeteringCycles(benchmark::State& state, bool localRack, bool localMeteringOn)
{
    sEditorMeteringNetwork network;
    cUSBManager usb("Bench Rack");
    std::unique_ptr<cMeteringDriver> driver;
    std::unique_ptr<cMeteringRepeaterBase> rackRepeater;
    if (localRack) {
        driver = std::make_unique<cMeteringDriver>("Metering Sources", &usb);
        rackRepeater = std::make_unique<cMeteringRepeaterBase>("StageBox Metering Repeater", true,
                                                               cMeteringRepeaterBase::kNumberOfParameters);
        rackRepeater->CreateAssignments("Metering Sources", 0, false);
        gRegistryRouter->SyscallPoll();
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("builder still busy");
        if (!localMeteringOn) {
            cRemoteLinkSystem::Default().SetLocalMetering(false);
            gRegistryRouter->SyscallPoll();
        }
    }
    auto repeater = std::make_unique<cEditorMeteringRepeater>("Metering Repeater", nullptr);
    std::vector<cQZNetMessage> cycle = MeteringBenchCycle(2468);
    for (auto _ : state) {
        if (driver)
            driver->GetMeteringSources()->ActionTick();
        for (cQZNetMessage& block : cycle)
            repeater->EntrypointMessage(block);
        gRegistryRouter->SyscallPoll();
    }
    if (driver && driver->GetMeteringSources()->IsMeteringEnabled() != localMeteringOn)
        state.SkipWithError("the local metering is not as asked");
    repeater.reset();
    rackRepeater.reset();
    driver.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}

void BM_ConnectedMeteringCycle_LocalRackSwitchedOff(benchmark::State& state)
{
    RunConnectedMeteringCycles(state, true, false);
}
BENCHMARK(BM_ConnectedMeteringCycle_LocalRackSwitchedOff);

void BM_ConnectedMeteringCycle_UnitBlocksAloneBaseline(benchmark::State& state)
{
    RunConnectedMeteringCycles(state, false, false);
}
BENCHMARK(BM_ConnectedMeteringCycle_UnitBlocksAloneBaseline);

void BM_ConnectedMeteringCycle_LocalRackMeteringOn(benchmark::State& state)
{
    RunConnectedMeteringCycles(state, true, true);
}
BENCHMARK(BM_ConnectedMeteringCycle_LocalRackMeteringOn);

} // namespace
