// The processing screen following a selection: another input selected while
// the preamp page is shown, until the system builder has made every link the
// screen and its page ask for; against the same link commands queued bare in
// the same run. The screen, its page and the objects they link to exist
// before the timing starts.
#include "BenchNullEventLogger.h"
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/ProcessingForm.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ProcessingScreenBenchFile {

void RunUntilIdle() { RunNetworkUntilBuilderIdle(); }

struct sProcessingBench {
    sProcessingBench() : env(WorkedExampleMixerConfiguration()), holder(env.holder)
    {
        first = holder->GetChannelManager()->GetChannel(eInputChannelStrip, 0);
        second = holder->GetChannelManager()->GetChannel(eInputChannelStrip, 1);

        // The screen on input 1's preamp page; every object it and its page
        // link to found from the commands one selection queues.
        screen = std::make_unique<cProcessingForm>(eTouchScreenProcessing, nullptr);
        holder->SetCurrentlySelectedChannel(first);
        screen->ShowPreampTab();
        std::set<std::string> names;
        for (cChannel* channel : {second, first}) {
            holder->SetCurrentlySelectedChannel(channel);
            for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
                names.insert(c.mSourcePath);
                names.insert(c.mDestinationPath);
            }
            gSystemBuilder->AbortAllLinksAndExitbusy();
            RunUntilIdle();
        }
        for (const std::string& name : names)
            if (!gRegistryRouter->FindObjectByName(name.c_str()))
                objects.push_back(std::make_unique<cSilentBenchObject>(name.c_str()));
        RunUntilIdle();
        // One selection's commands, for the baseline, and the way back.
        holder->SetCurrentlySelectedChannel(second);
        commands = gSystemBuilder->GetQueuedCommands();
        RunUntilIdle();
        holder->SetCurrentlySelectedChannel(first);
        commandsBack = gSystemBuilder->GetQueuedCommands();
        RunUntilIdle();
    }
    ~sProcessingBench()
    {
        screen.reset();
        RunUntilIdle();
        objects.clear();
    }

    sHolderBenchEnvironment env;
    cUIManagerHolder* holder = nullptr;
    cChannel* first = nullptr;
    cChannel* second = nullptr;
    std::unique_ptr<cProcessingForm> screen;
    std::vector<std::unique_ptr<cSilentBenchObject>> objects;
    std::vector<sParameterLinkingCommand> commands;
    std::vector<sParameterLinkingCommand> commandsBack;
};

void BM_ProcessingScreenSelectsAnotherInputUntilIdle(benchmark::State& state)
{
    sProcessingBench bench;
    bool toSecond = true;
    for (auto _ : state) {
        bench.holder->SetCurrentlySelectedChannel(toSecond ? bench.second : bench.first);
        RunUntilIdle();
        toSecond = !toSecond;
    }
    state.counters["links"] = double(bench.commands.size());
    state.counters["objects"] = double(bench.objects.size());
}
BENCHMARK(BM_ProcessingScreenSelectsAnotherInputUntilIdle)->Unit(benchmark::kMicrosecond);

// The same selections with no screen: what the rest of the interface costs.
void BM_ProcessingScreenSelectionWithoutTheScreen(benchmark::State& state)
{
    sProcessingBench bench;
    bench.screen.reset();
    RunUntilIdle();
    bool toSecond = true;
    for (auto _ : state) {
        bench.holder->SetCurrentlySelectedChannel(toSecond ? bench.second : bench.first);
        RunUntilIdle();
        toSecond = !toSecond;
    }
}
BENCHMARK(BM_ProcessingScreenSelectionWithoutTheScreen)->Unit(benchmark::kMicrosecond);

void BM_ProcessingScreenSelectionLinksQueuedBare(benchmark::State& state)
{
    sProcessingBench bench;
    for (auto _ : state) {
        for (const sParameterLinkingCommand& command : bench.commands)
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        RunUntilIdle();
    }
    state.counters["links"] = double(bench.commands.size());
}
BENCHMARK(BM_ProcessingScreenSelectionLinksQueuedBare)->Unit(benchmark::kMicrosecond);

// The baseline above queues one selection's commands again and again: after
// the first round its links are there already and its removals find nothing,
// so the sources' inform and delete lists never change. The screen takes one
// channel's links down and makes the other's on every selection; here the two
// selections' commands are queued bare in turn, so each round does that too.
void BM_ProcessingScreenSelectionLinksAlternatedBare(benchmark::State& state)
{
    sProcessingBench bench;
    bool toSecond = true;
    for (auto _ : state) {
        for (const sParameterLinkingCommand& command : toSecond ? bench.commands : bench.commandsBack)
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        RunUntilIdle();
        toSecond = !toSecond;
    }
    state.counters["links"] = double(bench.commands.size() + bench.commandsBack.size()) / 2;
}
BENCHMARK(BM_ProcessingScreenSelectionLinksAlternatedBare)->Unit(benchmark::kMicrosecond);

} // namespace ProcessingScreenBenchFile
