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
#include "QZNet/Core/MeterNet.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "MeteringCycleBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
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


// The editor at rest, connected: the unit's 23 blocks through its "Metering
// Repeater" fanned out to meter objects linked to 900 of its points, as the
// strips, pages and gain-reduction histograms link them, with the caches
// emptied before each cycle (as the other threads and the 20 ms between
// cycles leave them), against the same cold cycle with nothing linked.
constexpr int kColdCycleMeters = 900;

void EmptyCachesForColdCycle(std::vector<char>& sweep)
{
    for (size_t i = 0; i < sweep.size(); i += 64)
        sweep[i] = char(sweep[i] + 1);
    benchmark::DoNotOptimize(sweep.data());
}

// The repeater's point of meter i, and the method its meter takes it on: a
// gain reduction comes as (value, 0), three bytes, as the histograms link
// it; a level as (display, peak). A level method on a gain reduction is
// refused as too short, and logged, every cycle.
UWORD ColdCyclePoint(int i) { return UWORD(cMeteringRepeaterBase::M_INPUT_FIRST + (i * 7) % 1408); }
UWORD ColdCycleMethod(UWORD point)
{
    const bool reduction = point >= cMeteringRepeaterBase::M_INPUT_GATE_GR && point < cMeteringRepeaterBase::M_MIX_FIRST;
    return reduction ? UWORD(M_METER_VALUE) : UWORD(M_METER_VALUE_NO_BALLISTICS);
}

// Empties the caches outside the timing, for a cold cycle (an empty sweep: a warm one).
void EmptyCachesUntimed(benchmark::State& state, std::vector<char>& sweep)
{
    if (sweep.empty())
        return;
    state.PauseTiming();
    EmptyCachesForColdCycle(sweep);
    state.ResumeTiming();
}

void RunColdMeteringCycles(benchmark::State& state, bool linked, bool cold = true)
{
    sEditorMeteringNetwork network;
    auto repeater = std::make_unique<cEditorMeteringRepeater>("Metering Repeater", nullptr);
    std::vector<std::unique_ptr<cMeterNet>> meters;
    // Other objects' memory between the meters', as in the program.
    std::vector<std::unique_ptr<char[]>> between;
    if (linked) {
        for (int i = 0; i < kColdCycleMeters; ++i) {
            const std::string name = "Cold Cycle Meter " + std::to_string(i);
            meters.push_back(std::make_unique<cMeterNet>(name.c_str(), nullptr, 0x7FFF, -384, false, 0));
            between.emplace_back(new char[512]);
            // Spread over inputs, mixes and gain reductions, not in parameter order.
            const UWORD point = ColdCyclePoint(i);
            CreateAssignmentsUtility("Metering Repeater", point, name.c_str(), ColdCycleMethod(point), false, 0, 0);
        }
        gRegistryRouter->SyscallPoll();
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("builder still busy");
    }
    std::vector<cQZNetMessage> cycle = MeteringBenchCycle(2468);
    std::vector<char> sweep(cold ? (64u << 20) : 0u);
    for (auto _ : state) {
        EmptyCachesUntimed(state, sweep);
        for (cQZNetMessage& block : cycle)
            repeater->EntrypointMessage(block);
        gRegistryRouter->SyscallPoll();
    }
    meters.clear();
    repeater.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}

// The same 900 meters, cold, given one value each by a bare sender through
// the router's queue in the order of the repeater's points, as the
// repeater's cycle reached them before it handed its values over at once.
void RunMetersThroughTheQueue(benchmark::State& state, bool cold)
{
    sEditorMeteringNetwork network;
    std::vector<std::unique_ptr<cMeterNet>> meters;
    std::vector<std::unique_ptr<char[]>> between;
    for (int i = 0; i < kColdCycleMeters; ++i) {
        const std::string name = "Cold Queue Meter " + std::to_string(i);
        meters.push_back(std::make_unique<cMeterNet>(name.c_str(), nullptr, 0x7FFF, -384, false, 0));
        between.emplace_back(new char[512]);
    }
    // In the order the repeater's points reach them, each on its point's method.
    std::vector<std::pair<UWORD, UWORD>> targets(1408, {0, 0});
    for (int i = 0; i < kColdCycleMeters; ++i) {
        const UWORD point = ColdCyclePoint(i);
        targets[point - cMeteringRepeaterBase::M_INPUT_FIRST] = {meters[i]->GetHandle(), ColdCycleMethod(point)};
    }
    targets.erase(std::remove(targets.begin(), targets.end(), std::pair<UWORD, UWORD>(0, 0)), targets.end());
    cQZNetMessage value(4);
    value.mConnectionId = LOCAL_CONNECTION;
    value.mSource = 0;
    value.SetDataBufferSWORD(-32767, 0);
    value.SetDataBufferSWORD(-32767, 2);
    std::vector<char> sweep(cold ? (64u << 20) : 0u);
    for (auto _ : state) {
        EmptyCachesUntimed(state, sweep);
        for (const std::pair<UWORD, UWORD>& target : targets) {
            value.mDestination = target.first;
            value.mMethod = target.second;
            value.SetLength(target.second == M_METER_VALUE ? 3 : 4);
            SyscallSendMessage(value);
        }
        gRegistryRouter->SyscallPoll();
    }
    meters.clear();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}
void BM_ColdMeteringCycle_900MetersThroughTheQueueBaseline(benchmark::State& state)
{
    RunMetersThroughTheQueue(state, true);
}
BENCHMARK(BM_ColdMeteringCycle_900MetersThroughTheQueueBaseline)->Iterations(200);

// The same cycles with the caches left as the last cycle left them: the
// share of the queue's copies, pooled messages and hand-offs themselves.
void BM_WarmMeteringCycle_900LinkedMeters(benchmark::State& state) { RunColdMeteringCycles(state, true, false); }
BENCHMARK(BM_WarmMeteringCycle_900LinkedMeters);

void BM_WarmMeteringCycle_900MetersThroughTheQueueBaseline(benchmark::State& state)
{
    RunMetersThroughTheQueue(state, false);
}
BENCHMARK(BM_WarmMeteringCycle_900MetersThroughTheQueueBaseline);

void BM_WarmMeteringCycle_NothingLinkedBaseline(benchmark::State& state) { RunColdMeteringCycles(state, false, false); }
BENCHMARK(BM_WarmMeteringCycle_NothingLinkedBaseline);

void BM_ColdMeteringCycle_900LinkedMeters(benchmark::State& state) { RunColdMeteringCycles(state, true); }
BENCHMARK(BM_ColdMeteringCycle_900LinkedMeters)->Iterations(200);

void BM_ColdMeteringCycle_NothingLinkedBaseline(benchmark::State& state) { RunColdMeteringCycles(state, false); }
BENCHMARK(BM_ColdMeteringCycle_NothingLinkedBaseline)->Iterations(200);

} // namespace
