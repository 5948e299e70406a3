// The routing screen on the worked-example configuration: a change of the
// selected channel from input 1 to input 2 and back, every send of the input
// view relinked (old links removed, new ones made) until the system builder
// is idle; against the same link and unlink commands queued bare in the same
// run. And the screen's rebuild for a mixer configuration (every send and its
// controllers deleted and made again, the selected channel relinked, the
// views following their models) against as many bare controllers of the same
// kinds made and deleted the same way. Every object the links name answers
// current-value requests with nothing.
#include "BenchNullEventLogger.h"
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "KRX/TouchScreen/Forms/Routing/RoutingSendData.h"
#include "QtGUIComponents/QZNetDrivers/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <QEvent>

#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace RoutingScreenBenchFile {

class cRoutingBenchObject : public cNetObject
{
public:
    explicit cRoutingBenchObject(const char* name) : cNetObject(name, 0xF000, false, false) {}
    ~cRoutingBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

struct sRoutingBench {
    sRoutingBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        InitProjectResources();
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer);
        // The mixers the sends link to, before the holder's stand-ins would
        // make their own (which answer with values of one byte).
        for (const char* name : {"Input Mixer", "Mix Mixer", "FX Return Mixer", "FX Send Mixer"})
            objects.push_back(std::make_unique<cRoutingBenchObject>(name));
        quickNames = std::make_unique<cQuickNameManager>();
        peers = std::make_unique<sHolderPeersStandIn>(std::vector<int>{12, 12, 12},
                                                      cTouchScreenPeersStandIn::kRealQuickNameManager);
        holder = cUIManagerHolder::Instance();
        holder->InitialEnquiryComplete();
        RunNetworkUntilBuilderIdle();
        inputs[0] = holder->GetChannelManager()->GetChannel(eInputChannelStrip, 0);
        inputs[1] = holder->GetChannelManager()->GetChannel(eInputChannelStrip, 1);

        holder->SetCurrentlySelectedChannel(inputs[0]);
        widget = std::make_unique<cRoutingQuickWidget>(nullptr);
        // Each change's commands kept for the baseline and every object they
        // name noted; the queue is dropped (the objects do not exist yet).
        std::set<std::string> names;
        auto note = [&names](const std::vector<sParameterLinkingCommand>& queued) {
            for (const sParameterLinkingCommand& c : queued) {
                names.insert(c.mSourcePath);
                names.insert(c.mDestinationPath);
            }
            gSystemBuilder->AbortAllLinksAndExitbusy();
            RunNetworkUntilBuilderIdle();
        };
        note(gSystemBuilder->GetQueuedCommands());
        for (int to : {1, 0}) {
            Select(to);
            commands[to] = gSystemBuilder->GetQueuedCommands();
            note(commands[to]);
        }
        for (const std::string& name : names)
            if (!gRegistryRouter->FindObjectByName(name.c_str()))
                objects.push_back(std::make_unique<cRoutingBenchObject>(name.c_str()));
        // Input 1's links as the screen leaves them, now that every name resolves.
        widget->Reconstruct();
        RunNetworkUntilBuilderIdle();
    }
    ~sRoutingBench()
    {
        widget.reset();
        RunNetworkUntilBuilderIdle();
        cUIManagerHolder::DeleteInstance();
        peers.reset();
        quickNames.reset();
        objects.clear();
        cDiscovery::DeleteInstance();
        RunNetworkUntilBuilderIdle();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    void Select(int to)
    {
        holder->SetCurrentlySelectedChannel(inputs[to]);
        QCoreApplication::processEvents(); // the queued change
        selected = to;
    }
    int LinksPerChange() const { return int(commands[0].size() + commands[1].size()) / 2; }

    cBenchNullEventLogger logger;
    std::unique_ptr<cQuickNameManager> quickNames;
    std::unique_ptr<sHolderPeersStandIn> peers;
    cUIManagerHolder* holder = nullptr;
    std::unique_ptr<cRoutingQuickWidget> widget;
    std::vector<std::unique_ptr<cRoutingBenchObject>> objects;
    std::vector<sParameterLinkingCommand> commands[2];
    cChannel* inputs[2] = {nullptr, nullptr};
    int selected = 0;
};

void BM_RoutingInputChangeUntilIdle(benchmark::State& state)
{
    sRoutingBench bench;
    for (auto _ : state) {
        bench.Select(bench.selected ^ 1);
        RunNetworkUntilBuilderIdle();
    }
    state.counters["links"] = double(bench.LinksPerChange());
    state.counters["objects"] = double(bench.objects.size());
}
BENCHMARK(BM_RoutingInputChangeUntilIdle)->Unit(benchmark::kMicrosecond);

void BM_RoutingInputChangeLinksQueuedBare(benchmark::State& state)
{
    sRoutingBench bench;
    int next = 1;
    for (auto _ : state) {
        for (const sParameterLinkingCommand& command : bench.commands[next])
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        RunNetworkUntilBuilderIdle();
        next ^= 1;
    }
    state.counters["links"] = double(bench.LinksPerChange());
}
BENCHMARK(BM_RoutingInputChangeLinksQueuedBare)->Unit(benchmark::kMicrosecond);

// Deferred deletions run as an event loop would run them.
void RoutingBenchDeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_RoutingReconstruct(benchmark::State& state)
{
    sRoutingBench bench;
    const int sends = bench.widget->findChildren<cRoutingSendData*>().size();
    // Once before timing: the views made in the background at the start are done.
    bench.widget->Reconstruct();
    RunNetworkUntilBuilderIdle();
    RoutingBenchDeleteLater();
    for (auto _ : state) {
        bench.widget->Reconstruct();
        RunNetworkUntilBuilderIdle();
        RoutingBenchDeleteLater();
    }
    state.counters["sends"] = double(sends);
    state.counters["controllers"] = double(4 * sends);
}
BENCHMARK(BM_RoutingReconstruct)->Unit(benchmark::kMillisecond);

// Each send's two continuous controllers and two switches, made and then
// deleted under the poll lock, their owners handed to deferred deletion.
void BM_RoutingReconstructBareControllers(benchmark::State& state)
{
    sRoutingBench bench;
    const int sends = bench.widget->findChildren<cRoutingSendData*>().size();
    cExternalControllerManagerBase* manager = bench.holder->GetExternalControllerManager();
    std::vector<cQMLContinuousControllerBackend*> continuous;
    std::vector<cQtSignalSlotSwitchDriver*> switches;
    char name[64];
    for (auto _ : state) {
        for (int i = 0; i < sends; ++i) {
            std::snprintf(name, sizeof(name), "Routing Bench Level %d", i);
            continuous.push_back(new cQMLContinuousControllerBackend(name, 0x5800, 0x8A00, true, manager));
            std::snprintf(name, sizeof(name), "Routing Bench Pan %d", i);
            continuous.push_back(new cQMLContinuousControllerBackend(name, 0, 74, false, manager));
            std::snprintf(name, sizeof(name), "Routing Bench On %d", i);
            switches.push_back(new cQtSignalSlotSwitchDriver(name, 50));
            std::snprintf(name, sizeof(name), "Routing Bench Pre Post %d", i);
            switches.push_back(new cQtSignalSlotSwitchDriver(name, 50));
        }
        RunNetworkUntilBuilderIdle();
        {
            cSyscallPollLocker lock;
            for (cQMLContinuousControllerBackend* backend : continuous)
                backend->DestroyDriver();
            for (cQtSignalSlotSwitchDriver* driver : switches)
                driver->DestroyDriver();
        }
        for (cQMLContinuousControllerBackend* backend : continuous)
            backend->deleteLater();
        for (cQtSignalSlotSwitchDriver* driver : switches)
            driver->deleteLater();
        continuous.clear();
        switches.clear();
        RoutingBenchDeleteLater();
    }
    state.counters["sends"] = double(sends);
    state.counters["controllers"] = double(4 * sends);
}
BENCHMARK(BM_RoutingReconstructBareControllers)->Unit(benchmark::kMillisecond);

} // namespace RoutingScreenBenchFile
