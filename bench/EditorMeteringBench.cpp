// Editor metering: one metering cycle (the 23 blocks of "Metering Sources")
// through the editor's "Metering Repeater" with a stereo input selected,
// against the same cycle through the base repeater alone, in the same run.
// The blocks are handed to each repeater as the message thread would; neither
// repeater has subscribers, so the figures compare the repeaters' own work.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXEditor/EditorMeteringRepeater.h"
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

} // namespace
