// The "Inputs" meter page of 128 inputs: the page made (caption, slave,
// source point menu, 128 metered strips with their gaps in the strip layout)
// and the system builder drained until its links are made, against the same
// strips built and laid out by a strip layout alone and drained the same way,
// in the same run. Deletion is not timed.
#include "BenchNullEventLogger.h"
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/MeteringSourcesSlaveQObject.h"
#include "KRX/TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace MeteringPageBenchFile {

void Settle()
{
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct sMeteringPageBench {
    sMeteringPageBench() : env(LargestMixerConfiguration())
    {
        strips = env.holder->GetChannelManager()->GetVisibleInputChannels().size();
        // Stand-ins for what the page links to, found from one page's commands.
        auto page = std::make_unique<cInputMeteringForm>(nullptr);
        std::set<std::string> names;
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            names.insert(c.mSourcePath);
            names.insert(c.mDestinationPath);
        }
        for (const std::string& name : names)
            if (!gRegistryRouter->FindObjectByName(name.c_str()))
                standIns.push_back(std::make_unique<cSilentBenchObject>(name.c_str(), 0x900));
        RunNetworkUntilBuilderIdle();
        page.reset();
        RunNetworkUntilBuilderIdle();
        Settle();
    }
    ~sMeteringPageBench()
    {
        RunNetworkUntilBuilderIdle();
        standIns.clear();
    }
    sHolderBenchEnvironment env;
    std::vector<std::unique_ptr<cSilentBenchObject>> standIns;
    int strips = 0;
};

// The strips of the page, laid out by a strip layout alone.
std::unique_ptr<cStripLayoutManager> MakeStripsAlone(cMeteringSourcesSlaveQObject* slave)
{
    auto manager = std::make_unique<cStripLayoutManager>(false, 25, 0, true, false, false, false);
    int position = 0;
    for (cChannel* channel : cUIManagerHolder::Instance()->GetChannelManager()->GetVisibleInputChannels()) {
        ++position;
        auto* strip = new cChannelStripWithMeters(channel, "Input", false, slave, 27, 11);
        strip->setMinimumWidth(27);
        manager->AddStrip(strip);
        if (position % 12 == 0 && position % 24 != 0) {
            auto* gap = new cChannelStripWidget(sChannelStripKey(), false, false, false, false, Qt::Horizontal, 27);
            gap->SetIsFixedWidthSpacer(4);
            manager->AddStrip(gap);
        }
    }
    return manager;
}

void BM_InputMeteringPageBuildUntilIdle(benchmark::State& state)
{
    sMeteringPageBench bench;
    for (auto _ : state) {
        auto page = std::make_unique<cInputMeteringForm>(nullptr);
        const bool ok = RunNetworkUntilBuilderIdle();
        state.PauseTiming();
        if (!ok)
            state.SkipWithError("the page's links were not all made");
        page.reset();
        RunNetworkUntilBuilderIdle();
        Settle();
        if (!ok)
            break;
        state.ResumeTiming();
    }
    state.counters["strips"] = bench.strips;
}
BENCHMARK(BM_InputMeteringPageBuildUntilIdle)->Unit(benchmark::kMillisecond);

void BM_InputMeteringStripsAloneBuildUntilIdle(benchmark::State& state)
{
    sMeteringPageBench bench;
    std::unique_ptr<cMeteringSourcesSlaveQObject> slave;
    {
        cSyscallPollLocker lock;
        slave = std::make_unique<cMeteringSourcesSlaveQObject>("Bench Metering Sources Slave", nullptr);
    }
    RunNetworkUntilBuilderIdle();
    for (auto _ : state) {
        auto strips = MakeStripsAlone(slave.get());
        const bool ok = RunNetworkUntilBuilderIdle();
        state.PauseTiming();
        if (!ok)
            state.SkipWithError("the strips' links were not all made");
        strips.reset();
        RunNetworkUntilBuilderIdle();
        Settle();
        if (!ok)
            break;
        state.ResumeTiming();
    }
    {
        cSyscallPollLocker lock;
        slave.reset();
    }
    state.counters["strips"] = bench.strips;
}
BENCHMARK(BM_InputMeteringStripsAloneBuildUntilIdle)->Unit(benchmark::kMillisecond);

} // namespace MeteringPageBenchFile
