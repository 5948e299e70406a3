// Channel selectors: the four selectors of a mix rack built and their links to
// every channel's processing objects made until the builder is idle; and one
// select of an input pushing its whole channel to a surface. Each against the
// same number of bare local posts in the same run.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/ChannelMapper/AudioCoreRouting.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "KRX/StageBox/Core/ChannelSelector/ChannelSelector.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include "EngineBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Stands in for the audio core: hands out its two configurations by reference and ignores every
// routing call. The mapper and the selectors are given this same object, so the rack fills in the
// mixer settings before it builds either.
class cSelectorBenchCore : public cAudioCoreRouting
{
public:
    const sMixerConfigurationSettings& GetMixerConfiguration() const override { return mMixer; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const override { return mStereo; }
    void AssignInputInsert1(UBYTE, bool) override {}
    void AssignInputInsert2(UBYTE, bool) override {}
    void AssignMixInsert(UBYTE, bool) override {}
    void MuteExternalInput(UBYTE, SWORD) override {}
    void UnMuteExternalInput(UBYTE) override {}
    void FXHasShortReturn(UBYTE, bool) override {}
    void FXHasShortSend(UBYTE, bool) override {}
    void FXIsInserted(UBYTE, bool) override {}
    sMixerConfigurationSettings mMixer;
    sIPStereoConfigurationData mStereo;
};

// The engine around the selectors: mapper, and one stand-in for every object
// a selector links to (found from one selector's queued links).
struct sSelectorBenchRack {
    sSelectorBenchRack()
        : storage(QDir::tempPath() + "/vorda_selector_bench_sram", 0x10000, true, true)
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        core.mMixer.mNumberOfMonoGroups = 8;
        core.mMixer.mNumberOfStereoGroups = 4;
        core.mMixer.mNumberOfMonoAuxes = 8;
        core.mMixer.mNumberOfStereoAuxes = 4;
        core.mMixer.mNumberOfStereoFXSends = 4;
        core.mMixer.mMainMixMode = eMainMixLR;
        core.mMixer.mMainLRStereo = true;
        core.mMixer.mNumberOfPAFLs = 1;
        core.mMixer.mNumberOfMonoMatrices = 4;
        mapper = std::make_unique<cChannelMapper>(storage, &core, nullptr);
        gRegistryRouter->SyscallPoll();
        {
            cChannelSelector probe("Selector Bench Probe", "", core.mMixer, core.mStereo, *mapper, nullptr, nullptr,
                                   &core);
            std::set<std::string> names;
            for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
                names.insert(c.mSourcePath);
                names.insert(c.mDestinationPath);
            }
            names.erase(probe.GetObjectName());
            // Comes only after the names are copied, since the loop above reads the queue that
            // this abandons.
            gSystemBuilder->AbortAllLinksAndExitbusy();
            gRegistryRouter->SyscallPoll(); // the aborted searches' answers
            for (const std::string& name : names)
                objects.push_back(std::make_unique<cEngineBenchObject>(name.c_str()));
        }
        gRegistryRouter->SyscallPoll();
    }
    ~sSelectorBenchRack()
    {
        objects.clear();
        mapper.reset();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    cBenchNullEventLogger logger;
    cNonVolatileStorageManager storage;
    cSelectorBenchCore core;
    std::unique_ptr<cChannelMapper> mapper;
    std::vector<std::unique_ptr<cEngineBenchObject>> objects;
};

void BM_ChannelSelectorsLinkUntilIdle(benchmark::State& state)
{
    sSelectorBenchRack rack;
    ULONG links = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<cChannelSelector>> selectors;
        // The requested count runs on across iterations, so the difference is what these four
        // selectors alone asked for.
        const ULONG before = gSystemBuilder->GetRequestedCount();
        for (int i = 1; i <= 4; ++i) {
            const std::string name = "Control Surface Channel Selector 0" + std::to_string(i);
            selectors.push_back(std::make_unique<cChannelSelector>(name.c_str(), "", rack.core.mMixer,
                                                                   rack.core.mStereo, *rack.mapper, nullptr, nullptr,
                                                                   &rack.core));
        }
        links = gSystemBuilder->GetRequestedCount() - before;
        // The cap of 100 polls keeps a link that never resolves from hanging the run; the
        // benchmark then reports an error instead of a time.
        for (int round = 0; round < 100 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("builder still busy");
        // Destroying the selectors is left out of the timing, and the poll clears anything that
        // queues, so the next iteration does not pay for it.
        state.PauseTiming();
        selectors.clear();
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    state.counters["links"] = double(links);
    state.SetItemsProcessed(state.iterations() * long(links));
}
BENCHMARK(BM_ChannelSelectorsLinkUntilIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

// Bare local posts, as many as the four selectors' links, for the ratio.
void BM_ChannelSelectorsLinkBaseline(benchmark::State& state)
{
    sSelectorBenchRack rack;
    ULONG links = 0;
    {
        const ULONG before = gSystemBuilder->GetRequestedCount();
        cChannelSelector one("Selector Bench Count", "", rack.core.mMixer, rack.core.mStereo, *rack.mapper, nullptr,
                             nullptr, &rack.core);
        // One selector is counted and multiplied by four, as all four are built with the same
        // configuration and request their links while being constructed.
        links = 4 * (gSystemBuilder->GetRequestedCount() - before);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        gRegistryRouter->SyscallPoll();
    }
    cQZNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = rack.objects.front()->GetHandle();
    message.mMethod = PARAMETER_BASE;
    for (auto _ : state) {
        for (ULONG i = 0; i < links; ++i)
            SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    }
    state.counters["posts"] = double(links);
}
BENCHMARK(BM_ChannelSelectorsLinkBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// One select of an input: its values pushed to a linked surface and delivered.
void BM_ChannelSelectorSelectInput(benchmark::State& state)
{
    sSelectorBenchRack rack;
    cChannelSelector selector("Control Surface Channel Selector 01", "", rack.core.mMixer, rack.core.mStereo,
                              *rack.mapper, nullptr, nullptr, &rack.core);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    gRegistryRouter->SyscallPoll();
    cEngineBenchObject surface("Selector Bench Surface");
    // Links 0x1000 to 0x1079, 122 parameters, all to one parameter of the surface, so its single
    // counter sees a push whichever value it carries.
    for (UWORD m = 0x1000; m <= 0x1079; ++m)
        CreateAssignmentsUtility(selector.GetObjectName(), m, surface.GetObjectName(), PARAMETER_BASE, false, 0, 0);
    for (int round = 0; round < 100 && gSystemBuilder->IsBusy(); ++round)
        gRegistryRouter->SyscallPoll();
    cQZNetMessage select(3);
    select.mConnectionId = 0;
    select.mDestination = selector.GetHandle();
    select.mMethod = 4211;
    // The first two bytes stay 1 and 0; only the third, the input, changes per iteration.
    select.SetDataBufferUBYTE(1, 0);
    select.SetDataBufferUBYTE(0, 1);
    UBYTE input = 0;
    // Taken after linking, so values delivered while the links were made are not counted.
    const long before = surface.mCount;
    for (auto _ : state) {
        // Counts 1, 2, up to 127, then 0 again, so two selects in a row never ask for the same
        // input.
        select.SetDataBufferUBYTE(input = UBYTE((input + 1) & 127), 2);
        SyscallSendMessage(select);
        gRegistryRouter->SyscallPoll();
    }
    state.counters["messages"] = double(surface.mCount - before) / double(state.iterations());
}
BENCHMARK(BM_ChannelSelectorSelectInput)->UseRealTime();

// The same number of bare local posts as one select delivers (the select and its 82 informs).
void BM_ChannelSelectorSelectBaseline(benchmark::State& state)
{
    sSelectorBenchRack rack;
    cQZNetMessage message(2);
    message.mConnectionId = 0;
    message.mDestination = rack.objects.front()->GetHandle();
    message.mMethod = PARAMETER_BASE;
    for (auto _ : state) {
        // The number is fixed here, not read from the benchmark above, whose messages counter
        // shows the informs for each select: 82 of them and the select itself make 83. A change in
        // what a select pushes has to be carried over by hand.
        for (int i = 0; i < 83; ++i)
            SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    }
}
BENCHMARK(BM_ChannelSelectorSelectBaseline)->UseRealTime();

} // namespace
