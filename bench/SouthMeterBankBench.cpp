// The south area's meter bank view of the Inputs bank on the largest mixer
// configuration. First its build: the view made (strips, drivers, their net
// objects, the page loaded) and the system builder drained until every link
// it queued is made, against the same view and page with strips that hold no
// drivers and queue no links, and against registering as many bare net
// objects and making as many links to them from the same repeater, in the
// same run, and against the view without drivers with as many bare
// registrations and links beside it; the counts are measured from the view
// itself. Then one frame of the shown view with every strip's meters given a
// new reading before it, against the same frame with the meters still.
// Deletion is not timed.
#include "BenchNullEventLogger.h"
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/GUIMeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "KRX/TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "QZNet/Core/NetObjectHashMap.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/ProbeNetObject.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SouthMeterBankBenchFile {

bool RunUntilIdle() { return RunNetworkUntilBuilderIdle(); }

// Between rounds, untimed: what was deleted later goes (no event loop runs
// here to delete it, and a posted-event list growing by every view slows
// each later round's event processing; deleting some objects defers the
// deletion of others, hence the repeats), and the metering repeater's
// stand-in forgets the messages it recorded, so its record is not copied
// again as it grows.
void SettleBetweenRounds()
{
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (auto* repeater =
            dynamic_cast<cProbeNetObject*>(gRegistryRouter->FindObjectByName(cGUIMeteringUtility::kMeteringRepeater)))
        repeater->ClearReceived();
}

// Ends a timed round, untimed: `release` frees what the round made, the
// builder drains the removals and the rounds are settled. False, after the
// error is reported, when the round failed and the run must stop.
template <typename tRelease> bool EndRound(benchmark::State& state, bool ok, const char* error, tRelease release)
{
    state.PauseTiming();
    if (!ok)
        state.SkipWithError(error);
    release();
    RunUntilIdle();
    SettleBetweenRounds();
    if (!ok)
        return false;
    state.ResumeTiming();
    return true;
}

constexpr int kViewIndex = 3;

struct sMeterBankBench {
    sMeterBankBench() : env(LargestMixerConfiguration()), holder(env.holder)
    {
        inputs = holder->GetChannelManager()->GetVisibleInputChannels().size();

        // Every object one view links to, found from the commands it queues
        // and made before the view goes, so its drivers go with it.
        {
            const UINT objectsBefore = gRegistryRouter->NameMap().GetCount();
            const ULONG linksBefore = gSystemBuilder->GetRequestedCount();
            auto view = MakeView();
            objects = int(gRegistryRouter->NameMap().GetCount() - objectsBefore);
            links = int(gSystemBuilder->GetRequestedCount() - linksBefore);
            std::set<std::string> names;
            for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
                names.insert(c.mSourcePath);
                names.insert(c.mDestinationPath);
            }
            for (const std::string& name : names)
                if (!gRegistryRouter->FindObjectByName(name.c_str()))
                    standIns.push_back(std::make_unique<cSilentBenchObject>(name.c_str(), 0x900));
            if (!RunUntilIdle())
                std::fprintf(stderr, "the meter bank's links were not all made\n");
        }
        RunUntilIdle();
    }
    ~sMeterBankBench()
    {
        RunUntilIdle();
        standIns.clear();
    }
    static std::unique_ptr<cSouthMeterDisplay>
    MakeView(cSouthMeterDisplay::eBuild build = cSouthMeterDisplay::eWholeView)
    {
        const cSouthMeterConfigData record(cSouthMeterConfigData::eInputs);
        return std::make_unique<cSouthMeterDisplay>(kViewIndex, &record, build);
    }

    sHolderBenchEnvironment env;
    cUIManagerHolder* holder = nullptr;
    std::vector<std::unique_ptr<cSilentBenchObject>> standIns;
    int inputs = 0;
    int objects = 0;
    int links = 0;
};

void SetCounters(benchmark::State& state, const sMeterBankBench& bench)
{
    state.counters["strips"] = bench.inputs;
    state.counters["objects"] = bench.objects;
    state.counters["links"] = bench.links;
}

void BM_SouthMeterBankInputsBuildUntilIdle(benchmark::State& state)
{
    sMeterBankBench bench;
    if (bench.inputs == 0 || bench.links == 0) {
        state.SkipWithError("the Inputs bank is empty");
        return;
    }
    for (auto _ : state) {
        auto view = sMeterBankBench::MakeView();
        const bool settled = RunUntilIdle();
        if (!EndRound(state, settled, "the builder did not settle", [&view] { view.reset(); }))
            break;
    }
    SetCounters(state, bench);
}
BENCHMARK(BM_SouthMeterBankInputsBuildUntilIdle)->Unit(benchmark::kMillisecond);

// The same view and page with every strip, but strips without drivers or
// links, drained the same way: what the view and its QML cost alone.
void BM_SouthMeterBankInputsBuild_ViewWithoutDriversBaseline(benchmark::State& state)
{
    sMeterBankBench bench;
    const UINT objectsBefore = gRegistryRouter->NameMap().GetCount();
    const ULONG linksBefore = gSystemBuilder->GetRequestedCount();
    int objects = 0;
    int links = 0;
    for (auto _ : state) {
        auto view = sMeterBankBench::MakeView(cSouthMeterDisplay::eViewOnly);
        const bool settled = RunUntilIdle();
        state.PauseTiming();
        objects = int(gRegistryRouter->NameMap().GetCount() - objectsBefore);
        links = int(gSystemBuilder->GetRequestedCount() - linksBefore);
        auto* strips = view->GetStripModel();
        const bool alone = view->rootObject() && strips && strips->count() == bench.inputs && strips->count() > 0 &&
                           !strips->at(0)->leftMeterBackend();
        state.ResumeTiming();
        if (!EndRound(state, settled && alone, "the view was not built, or not without drivers",
                      [&view] { view.reset(); }))
            break;
    }
    state.counters["strips"] = bench.inputs;
    state.counters["objects"] = objects;
    state.counters["links"] = links;
}
BENCHMARK(BM_SouthMeterBankInputsBuild_ViewWithoutDriversBaseline)->Unit(benchmark::kMillisecond);

// The same view shown at the screen's size as soon as it is made, built
// until the builder is idle and its first frame drawn: showing makes the
// strips in sight. No baseline of its own; it tells what the hidden build
// leaves for the first show.
void BM_SouthMeterBankInputsBuildShownFirstFrame(benchmark::State& state)
{
    sMeterBankBench bench;
    for (auto _ : state) {
        auto view = sMeterBankBench::MakeView();
        view->resize(1024, 166);
        view->show();
        const bool settled = RunUntilIdle();
        const QImage frame = view->grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
        if (!EndRound(state, settled && !frame.isNull(), "the builder did not settle or the view could not be drawn",
                      [&view] { view.reset(); }))
            break;
    }
    SetCounters(state, bench);
}
BENCHMARK(BM_SouthMeterBankInputsBuildShownFirstFrame)->Unit(benchmark::kMillisecond);

// As many bare net objects registered and links made to them from the same
// repeater, queued for the builder. Each bare object has as many parameters
// as the largest the view registers (a meter's): objects of 2,304 parameters
// made the baseline mostly the zeroing and page faults of 14 MB of parameter
// lists, 2 ms or 60 ms by what the heap held before.
std::vector<std::unique_ptr<cSilentBenchObject>> RegisterBareObjectsAndQueueLinks(const sMeterBankBench& bench)
{
    constexpr UWORD kBareParameters = 7;
    char name[64];
    std::vector<std::unique_ptr<cSilentBenchObject>> bare;
    bare.reserve(size_t(bench.objects));
    {
        cSyscallPollLocker lock;
        for (int i = 0; i < bench.objects; ++i) {
            std::snprintf(name, sizeof(name), "Bare Meter Bank Object %d", i);
            bare.push_back(std::make_unique<cSilentBenchObject>(name, kBareParameters));
        }
    }
    for (int i = 0; i < bench.links; ++i) {
        sParameterLinkingCommand command;
        std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", "Metering Repeater");
        std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "Bare Meter Bank Object %d",
                      bench.objects ? i % bench.objects : 0);
        command.mSourceParameter = UWORD(4096 + i % 2000);
        command.mDestinationParameter = 4096;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    return bare;
}

void ReleaseBareObjects(std::vector<std::unique_ptr<cSilentBenchObject>>& bare)
{
    cSyscallPollLocker lock;
    bare.clear();
}

// The bare registrations and links alone, drained the same way.
void BM_SouthMeterBankInputsBuild_BareRegistrationsAndLinksBaseline(benchmark::State& state)
{
    sMeterBankBench bench;
    for (auto _ : state) {
        auto bare = RegisterBareObjectsAndQueueLinks(bench);
        const bool settled = RunUntilIdle();
        if (!EndRound(state, settled, "the builder did not settle", [&bare] { ReleaseBareObjects(bare); }))
            break;
    }
    SetCounters(state, bench);
}
BENCHMARK(BM_SouthMeterBankInputsBuild_BareRegistrationsAndLinksBaseline)->Unit(benchmark::kMillisecond);

// Each baseline above does part of the build's work: the view without
// drivers makes no net objects and queues no links, the bare registrations
// make no view. Here one round does both, the view without drivers and as
// many bare registrations and links as the whole view makes, drained
// together: what the build would cost if its drivers cost no more than bare
// net objects.
void BM_SouthMeterBankInputsBuild_ViewAndBareLinksBaseline(benchmark::State& state)
{
    sMeterBankBench bench;
    for (auto _ : state) {
        auto view = sMeterBankBench::MakeView(cSouthMeterDisplay::eViewOnly);
        auto bare = RegisterBareObjectsAndQueueLinks(bench);
        const bool settled = RunUntilIdle();
        state.PauseTiming();
        auto* strips = view->GetStripModel();
        const bool built = view->rootObject() && strips && strips->count() == bench.inputs && strips->count() > 0;
        state.ResumeTiming();
        if (!EndRound(state, settled && built, "the view was not built or the builder did not settle", [&] {
                view.reset();
                ReleaseBareObjects(bare);
            }))
            break;
    }
    SetCounters(state, bench);
}
BENCHMARK(BM_SouthMeterBankInputsBuild_ViewAndBareLinksBaseline)->Unit(benchmark::kMillisecond);

// The shown view at the screen's size, its strips loaded, every level and
// gain-reduction driver at hand.
struct sMeterBankFrame {
    sMeterBankFrame()
    {
        view = sMeterBankBench::MakeView();
        view->resize(1024, 166);
        view->show();
        RunUntilIdle();
        for (int round = 0; round < 50; ++round)
            QCoreApplication::processEvents();
        auto* strips = view->GetStripModel();
        for (int row = 0; strips && row < strips->count(); ++row) {
            cSouthMeterBackend* strip = strips->at(row);
            for (cQtSignalSlotMeterDriver* meter : {strip->leftMeterBackend(), strip->rightMeterBackend(),
                                                    strip->compGRMeterBackend(), strip->gateGRMeterBackend()})
                if (meter)
                    meters.push_back(meter);
        }
    }
    void Frame(benchmark::State& state, bool feedMeters)
    {
        if (!view->rootObject() || meters.empty()) {
            state.SkipWithError("the meter bank did not load");
            return;
        }
        if (view->grabFramebuffer().isNull()) {
            state.SkipWithError("the view could not be copied");
            return;
        }
        ULONG x = 97531;
        for (auto _ : state) {
            if (feedMeters) {
                for (cQtSignalSlotMeterDriver* meter : meters) {
                    x = x * 1103515245u + 12345u;
                    const SWORD level = SWORD(-12000 + int((x >> 8) % 12000));
                    meter->NewMeterValueLog(level, level);
                }
            }
            const QImage frame = view->grabFramebuffer();
            benchmark::DoNotOptimize(frame.constBits());
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["meters"] = double(meters.size());
    }

    std::unique_ptr<cSouthMeterDisplay> view;
    std::vector<cQtSignalSlotMeterDriver*> meters;
};

void BM_SouthMeterBankFrame_MetersFed(benchmark::State& state)
{
    sMeterBankBench bench;
    sMeterBankFrame frame;
    frame.Frame(state, true);
    frame.view.reset();
}
BENCHMARK(BM_SouthMeterBankFrame_MetersFed)->Unit(benchmark::kMillisecond);

void BM_SouthMeterBankFrame_MetersStill(benchmark::State& state)
{
    sMeterBankBench bench;
    sMeterBankFrame frame;
    frame.Frame(state, false);
    frame.view.reset();
}
BENCHMARK(BM_SouthMeterBankFrame_MetersStill)->Unit(benchmark::kMillisecond);

} // namespace SouthMeterBankBenchFile
