// The "Inputs" meter page of 128 inputs: the page made (caption, slave,
// source point menu, 128 metered strips with their gaps in the strip layout)
// and the system builder drained until its links are made, against the same
// strips built and laid out by a strip layout alone and drained the same way,
// in the same run. Deletion is not timed. Then one metering frame (the raw
// blocks of "Metering Sources") through the "Metering Repeater" to that page,
// every message delivered, against the same frame to the same strips laid out
// alone.
#include "BenchNullEventLogger.h"
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Metering/MeteringRepeaterBase.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/MeteringSourcesSlaveQObject.h"
#include "KRX/TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/MixerConfigurations.h"

#include "MeteringCycleBenchSupport.h"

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
    // withRepeater: a real "Metering Repeater" the strips' meters subscribe
    // to, made before the stand-ins so none stands in for it.
    explicit sMeteringPageBench(bool withRepeater = false) : env(LargestMixerConfiguration())
    {
        if (withRepeater) {
            cSyscallPollLocker lock;
            // The managers' stand-ins hold the name with a probe: it makes way.
            if (cNetObject* probe = gRegistryRouter->FindObjectByName("Metering Repeater"))
                probe->Unregister();
            repeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                               cMeteringRepeaterBase::kNumberOfParameters);
        }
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
        if (repeater) {
            cSyscallPollLocker lock;
            repeater.reset();
        }
    }
    sHolderBenchEnvironment env;
    std::unique_ptr<cMeteringRepeaterBase> repeater;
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

// Builds what `make` makes of the strips, until the builder is idle, and
// takes it down again off the clock.
template <typename tMake> void RunInputMeteringStripsBuild(benchmark::State& state, tMake make)
{
    sMeteringPageBench bench;
    std::unique_ptr<cMeteringSourcesSlaveQObject> slave;
    {
        cSyscallPollLocker lock;
        slave = std::make_unique<cMeteringSourcesSlaveQObject>("Bench Metering Sources Slave", nullptr);
    }
    RunNetworkUntilBuilderIdle();
    for (auto _ : state) {
        auto built = make(slave.get());
        const bool ok = RunNetworkUntilBuilderIdle();
        state.PauseTiming();
        if (!ok)
            state.SkipWithError("the strips' links were not all made");
        built.reset();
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

void BM_InputMeteringStripsAloneBuildUntilIdle(benchmark::State& state)
{
    RunInputMeteringStripsBuild(state, [](cMeteringSourcesSlaveQObject* slave) { return MakeStripsAlone(slave); });
}
BENCHMARK(BM_InputMeteringStripsAloneBuildUntilIdle)->Unit(benchmark::kMillisecond);

// The same strips laid out alone, then handed to the kinetic scroll area the
// page shows them in. Its transparent style sheet ("*") makes Qt restyle
// every widget of the content as it joins, which the strips alone never pay:
// by a profile that is two thirds of the page's build.
void BM_InputMeteringStripsAloneInFlickableAreaBuildUntilIdle(benchmark::State& state)
{
    RunInputMeteringStripsBuild(state, [](cMeteringSourcesSlaveQObject* slave) {
        auto area = std::make_unique<cFlickableScrollArea>(nullptr);
        area->setWidget(MakeStripsAlone(slave).release());
        return area;
    });
}
BENCHMARK(BM_InputMeteringStripsAloneInFlickableAreaBuildUntilIdle)->Unit(benchmark::kMillisecond);

// Frames handed to the repeater as the message thread would, every message
// it makes delivered; fails unless the first strip's meter moved.
void RunMeteringPageBenchFrames(benchmark::State& state, sMeteringPageBench& bench, cMeterWidget* watched)
{
    std::vector<cQZNetMessage> frames[2] = {MeteringBenchCycle(1357u), MeteringBenchCycle(9276u)};
    int frame = 0;
    const int before = watched ? watched->GetMeterLevelProperty() : 0;
    for (auto _ : state) {
        for (cQZNetMessage& block : frames[frame ^= 1])
            bench.repeater->EntrypointMessage(block);
        gRegistryRouter->SyscallPoll();
    }
    if (!watched || watched->GetMeterLevelProperty() == before)
        state.SkipWithError("the strips' meters saw nothing");
    if (bench.repeater->GetSkippedBlocks())
        state.SkipWithError("the repeater skipped frames");
    state.SetItemsProcessed(state.iterations());
}

void BM_InputMeteringPageFrame(benchmark::State& state)
{
    sMeteringPageBench bench(true);
    auto page = std::make_unique<cInputMeteringForm>(nullptr);
    if (!RunNetworkUntilBuilderIdle() || page->GetStrips().isEmpty()) {
        state.SkipWithError("the page's links were not all made");
        return;
    }
    RunMeteringPageBenchFrames(state, bench, page->GetStrips().front()->GetMainMeter()->GetFirstMeter());
    page.reset();
    RunNetworkUntilBuilderIdle();
    Settle();
}
BENCHMARK(BM_InputMeteringPageFrame)->Unit(benchmark::kMicrosecond);

void BM_InputMeteringStripsAloneFrame(benchmark::State& state)
{
    sMeteringPageBench bench(true);
    std::unique_ptr<cMeteringSourcesSlaveQObject> slave;
    {
        cSyscallPollLocker lock;
        slave = std::make_unique<cMeteringSourcesSlaveQObject>("Bench Metering Sources Slave", nullptr);
    }
    auto strips = MakeStripsAlone(slave.get());
    if (!RunNetworkUntilBuilderIdle()) {
        state.SkipWithError("the strips' links were not all made");
        return;
    }
    // The strip of the first input, as the page's first strip is.
    cChannelStripWithMeters* first = nullptr;
    for (cChannelStripWithMeters* strip : strips->findChildren<cChannelStripWithMeters*>())
        if (!first || strip->GetGivenKey().mNumber < first->GetGivenKey().mNumber)
            first = strip;
    RunMeteringPageBenchFrames(state, bench, first ? first->GetMainMeter()->GetFirstMeter() : nullptr);
    strips.reset();
    RunNetworkUntilBuilderIdle();
    Settle();
    {
        cSyscallPollLocker lock;
        slave.reset();
    }
}
BENCHMARK(BM_InputMeteringStripsAloneFrame)->Unit(benchmark::kMicrosecond);

} // namespace MeteringPageBenchFile
