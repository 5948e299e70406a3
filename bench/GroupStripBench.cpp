// Group strip: the on key of a group that is the current mix, which switches
// all 128 input and 32 FX return feeds of the group at once and informs the
// input and FX return mixers; against the same number of messages posted
// straight to those objects in the same run.
#include "BenchNullEventLogger.h"
#include "StripBenchSupport.h"

#include "KRX/Surface/Core/Strips/StripGroupChannel.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GroupStripBenchFile {

// A group strip linked to a stand-in for every engine object it names.
struct sGroupBenchStrip {
    sGroupBenchStrip()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        rack.mMixer.mNumberOfMonoGroups = 4;
        rack.mMixer.mNumberOfStereoGroups = 2;
        rack.mMixer.mNumberOfMonoAuxes = 6;
        rack.mMixer.mNumberOfStereoAuxes = 3;
        rack.mMixer.mMainMixMode = eMainMixLR;
        rack.mMixer.mNumberOfPAFLs = 1;
        sStripConfig config;
        config.mType = eMonoGroupChannelStrip;
        config.mNumber = 0;
        strip = std::make_unique<cStripGroupChannel>("Bench Group Strip", config, nullptr, &rack, nullptr, nullptr,
                                                     nullptr);
        std::map<std::string, UWORD> names;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            UWORD& size = names[c.mSourcePath];
            size = std::max<UWORD>(size, UWORD(c.mSourceParameter - PARAMETER_BASE + 1));
        }
        for (const auto& entry : names)
            objects[entry.first] = std::make_unique<cStripBenchObject>(entry.first.c_str(), entry.second);
        for (int round = 0; round < 1000 && gSystemBuilder->IsBusy(); ++round)
            gRegistryRouter->SyscallPoll();
        // The group itself is the current mix: its on key is the global assign.
        strip->SelectMixChannel(eMonoGroupChannelStrip, 0, 0);
        gRegistryRouter->SyscallPoll();
    }
    ~sGroupBenchStrip()
    {
        strip.reset();
        objects.clear();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    void Press()
    {
        strip->ToggleOn(nullptr);
        gRegistryRouter->SyscallPoll();
    }
    cBenchNullEventLogger logger;
    cStripBenchRack rack;
    std::unique_ptr<cStripGroupChannel> strip;
    std::map<std::string, std::unique_ptr<cStripBenchObject>> objects;
};

void BM_GroupStripGlobalAssign(benchmark::State& state)
{
    sGroupBenchStrip bench;
    if (gSystemBuilder->IsBusy())
        state.SkipWithError("builder still busy");
    const long before = cStripBenchObject::sCount;
    for (auto _ : state)
        bench.Press();
    state.counters["messages"] = double(cStripBenchObject::sCount - before) / double(state.iterations());
}
BENCHMARK(BM_GroupStripGlobalAssign)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The messages one press delivers, posted straight to the input mixer's stand-in.
void BM_GroupStripGlobalAssignBaseline(benchmark::State& state)
{
    sGroupBenchStrip bench;
    const long before = cStripBenchObject::sCount;
    bench.Press();
    const long posts = cStripBenchObject::sCount - before;
    cQZNetMessage message(1);
    message.mConnectionId = 0;
    message.mDestination = bench.objects["Input Mixer"]->GetHandle();
    message.mMethod = UWORD(0x3A00);
    message.SetDataBufferUBYTE(0, 0);
    for (auto _ : state) {
        for (long i = 0; i < posts; ++i)
            SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    }
    state.counters["posts"] = double(posts);
}
BENCHMARK(BM_GroupStripGlobalAssignBaseline)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace GroupStripBenchFile
