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

// Values of each raw block, in method order 0x1000 to 0x1016.
int EditorBenchBlockValues(UWORD method)
{
    if (method <= 0x1008)
        return 128;
    if (method <= 0x1011)
        return 64;
    switch (method) {
    case 0x1012: return 32;
    case 0x1013: return 62;
    case 0x1014: return 128;
    default: return 80;
    }
}

// A cycle whose levels wander, so the ballistics and peaks keep working.
std::vector<cQZNetMessage> EditorBenchCycle()
{
    std::vector<cQZNetMessage> cycle;
    ULONG x = 2468;
    for (UWORD method = 0x1000; method <= 0x1016; ++method) {
        const int values = EditorBenchBlockValues(method);
        cQZNetMessage block(UWORD(2 * values));
        block.SetLength(UWORD(2 * values));
        block.mMethod = method;
        block.mConnectionId = 0;
        for (int i = 0; i < values; ++i) {
            x = x * 1103515245u + 12345u;
            block.SetDataBufferSWORD(SWORD(-12000 + int((x >> 8) % 12000)), 2 * i);
        }
        cycle.push_back(block);
    }
    return cycle;
}

void RunEditorBenchCycles(benchmark::State& state, cMeteringRepeaterBase& repeater)
{
    std::vector<cQZNetMessage> cycle = EditorBenchCycle();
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
