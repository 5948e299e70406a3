// Linking a whole system to a real unit: the link manager's CreateAssignments
// for the largest mixer configuration, with a surface, against queueing the
// same commands straight into the system builder in the same run.
#include "BenchNullEventLogger.h"
#include "KRX/KRXEditor/ParameterLink/RemoteParameterLinkManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Both benchmarks fill the system builder's command list and time only that step. The fixture
// brings up the syscall layer, and its system object describes the mixer and surface to the link
// manager. One benchmark times the manager working out and queueing the commands; the other lets
// the manager do so once, copies the queue and times putting the copy back. After each pass the
// list is emptied with the timer paused, so no pass starts with the commands of the last.
class cLinkBenchSystem : public cRemoteLinkSystem
{
public:
    cLinkBenchSystem()
    {
        // Every one of the 64 buses used: 44 MG, 10 MA, six mono mains, 1 PAFL, 2 MM.
        mMixer.mNumberOfMonoGroups = 44;
        mMixer.mNumberOfMonoAuxes = 10;
        mMixer.mMainMixMode = eMainMix51Surround;
        mMixer.mNumberOfPAFLs = 1;
        mMixer.mNumberOfMonoMatrices = 2;
    }
    sMixerConfigurationSettings GetRemoteMixerConfiguration() const override { return mMixer; }
    sIPStereoConfigurationData GetRemoteInputStereoConfiguration() const override { return {}; }
    std::vector<std::string> GetSurfaceBankSwitcherNames() const override
    {
        return {"Channel Left Bank Switcher", "Channel Middle Bank Switcher", "Channel Right Bank Switcher"};
    }
    bool IsLocalGangLinkingPrevented() const override { return true; }
    void SetLocalDeviceLinking(bool, bool) override {}

    sMixerConfigurationSettings mMixer;
};

// The logger is installed before the syscall layer starts and withdrawn after it stops, so
// anything logged in between finds a live object.
struct sLinkBenchNetwork {
    sLinkBenchNetwork()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
    }
    ~sLinkBenchNetwork()
    {
        Drop();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    // Works on the globals alone, so it needs a live fixture. The poll takes place here, outside
    // the timed part.
    static void Drop()
    {
        gSystemBuilder->AbortAllLinksAndExitbusy();
        gRegistryRouter->SyscallPoll();
    }
    cBenchNullEventLogger logger;
    cLinkBenchSystem system;
};

const char* const kLinkBenchRack = "127.0.0.1/";
const char* const kLinkBenchSurface = "127.0.0.2/";

void BM_RemoteLinksCreateAssignments(benchmark::State& state)
{
    sLinkBenchNetwork network;
    cRemoteParameterLinkManager manager(network.system);
    ULONG links = 0;
    for (auto _ : state) {
        // The count is taken as a difference, so earlier requests don't matter: 300 before and 800
        // after gives 500 links.
        const ULONG before = gSystemBuilder->GetRequestedCount();
        manager.CreateAssignments(kLinkBenchRack, kLinkBenchSurface, false);
        links = gSystemBuilder->GetRequestedCount() - before;
        state.PauseTiming();
        sLinkBenchNetwork::Drop();
        state.ResumeTiming();
    }
    state.counters["links"] = double(links);
    state.SetItemsProcessed(state.iterations() * long(links));
}
BENCHMARK(BM_RemoteLinksCreateAssignments)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same commands, made once beforehand, queued one by one.
void BM_RemoteLinksQueuedDirectly(benchmark::State& state)
{
    sLinkBenchNetwork network;
    std::vector<sParameterLinkingCommand> commands;
    {
        cRemoteParameterLinkManager manager(network.system);
        manager.CreateAssignments(kLinkBenchRack, kLinkBenchSurface, false);
        // The queue has to be copied before Drop empties it.
        commands = gSystemBuilder->GetQueuedCommands();
        sLinkBenchNetwork::Drop();
    }
    for (auto _ : state) {
        {
            // Taken once for the whole batch and released before Drop, which polls.
            cSyscallPollLocker lock;
            for (const sParameterLinkingCommand& command : commands)
                gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        }
        state.PauseTiming();
        sLinkBenchNetwork::Drop();
        state.ResumeTiming();
    }
    state.counters["links"] = double(commands.size());
    state.SetItemsProcessed(state.iterations() * long(commands.size()));
}
BENCHMARK(BM_RemoteLinksQueuedDirectly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
