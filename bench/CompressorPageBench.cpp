// The compressor page: building it with its three skinned panels (widgets,
// drivers and their net objects, pictures already decoded) and draining the
// system builder until every link it queued is made, against building the
// same page's widget tree without drivers or links, and against registering
// as many bare net objects and making as many links between them, in the
// same run. The counts are measured from the page itself. Deletion is not
// timed.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/CompressorForm.h"
#include "QZNet/Core/NetObjectHashMap.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/ProbeNetObject.h"

#include "MixRackBenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace CompressorPageBenchFile {

// Delivers until the builder has made every queued link; false when it never settles.
bool DrainBuilder()
{
    gRegistryRouter->SyscallPoll();
    for (int i = 0; i < 100000 && gSystemBuilder->IsBusy(); ++i)
        gRegistryRouter->SyscallPoll();
    if (gSystemBuilder->IsBusy())
        MixRackBenchTick();
    return !gSystemBuilder->IsBusy();
}

// The network, the holder with its pictures, and the surface's selector and
// the local metering repeater the page links to.
struct sCompressorPageBench {
    sCompressorPageBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        InitProjectResources();
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cUIManagerHolder::Instance();
        selector = std::make_unique<cProbeNetObject>("Control Surface Channel Selector Lite", 4177 - 4096 + 1);
        repeater = std::make_unique<cProbeNetObject>("Metering Repeater", 6485 - 4096 + 1);
        // Values for the links that ask for them at once.
        for (UWORD p = 4158; p <= 4177; ++p)
            selector->SetParameter(p, {0}, false);
        // Words: side-chain corners, times, threshold, ratio, gain, dry and wet.
        for (UWORD p : {4158, 4159, 4160, 4161, 4163, 4165, 4167, 4175, 4176})
            selector->SetParameter(p, {0x80, 0x00}, false);
        selector->SetParameter(4165, {0x00, 0x02}, false);
        // The side-chain source: the first input.
        selector->SetParameter(4177, {1, 0}, false);
        selector->SetParameter(4166, {0x70, 0x00, 0x92, 0x00, 0}, false);
        // The holder's own links to engine managers this bench does not build.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        DrainBuilder();
    }
    ~sCompressorPageBench()
    {
        DrainBuilder();
        selector.reset();
        repeater.reset();
        cUIManagerHolder::DeleteInstance();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        cEventLogger::SetInstance(nullptr);
    }
    cBenchNullEventLogger logger;
    std::unique_ptr<cProbeNetObject> selector;
    std::unique_ptr<cProbeNetObject> repeater;
};

// What one page registers and queues, measured once.
struct sPageCounts {
    int objects = 0;
    int links = 0;
};

sPageCounts MeasurePage()
{
    sPageCounts counts;
    const UINT objectsBefore = gRegistryRouter->NameMap().GetCount();
    const ULONG linksBefore = gSystemBuilder->GetRequestedCount();
    auto* page = new cCompressorForm(nullptr);
    counts.objects = int(gRegistryRouter->NameMap().GetCount() - objectsBefore);
    counts.links = int(gSystemBuilder->GetRequestedCount() - linksBefore);
    DrainBuilder();
    delete page;
    DrainBuilder();
    return counts;
}

void BM_CompressorPageBuildUntilIdle(benchmark::State& state)
{
    sCompressorPageBench bench;
    // The first page decodes the pictures every later one shares.
    const sPageCounts counts = MeasurePage();
    for (auto _ : state) {
        auto* page = new cCompressorForm(nullptr);
        const bool settled = DrainBuilder();
        state.PauseTiming();
        if (!settled)
            state.SkipWithError("the builder did not settle");
        delete page;
        DrainBuilder();
        if (!settled)
            break;
        state.ResumeTiming();
    }
    state.counters["objects"] = counts.objects;
    state.counters["links"] = counts.links;
}
BENCHMARK(BM_CompressorPageBuildUntilIdle)->Unit(benchmark::kMicrosecond);

// The same page's widget tree without its drivers, model watcher, side-chain
// popup or links, drained the same way: what the page's widgets cost alone.
void BM_CompressorPageBuild_WidgetTreeBaseline(benchmark::State& state)
{
    sCompressorPageBench bench;
    delete new cCompressorForm(nullptr, cCompressorForm::eWidgetsOnly);
    DrainBuilder();
    const UINT objectsBefore = gRegistryRouter->NameMap().GetCount();
    const ULONG linksBefore = gSystemBuilder->GetRequestedCount();
    int objects = 0;
    int links = 0;
    for (auto _ : state) {
        auto* page = new cCompressorForm(nullptr, cCompressorForm::eWidgetsOnly);
        const bool settled = DrainBuilder();
        state.PauseTiming();
        objects = int(gRegistryRouter->NameMap().GetCount() - objectsBefore);
        links = int(gSystemBuilder->GetRequestedCount() - linksBefore);
        if (!settled)
            state.SkipWithError("the builder did not settle");
        else if (page->GetAttackDriver() || page->GetSideChainPopup() || !page->GetAttackField())
            state.SkipWithError("the tree was not built alone");
        delete page;
        DrainBuilder();
        if (!settled)
            break;
        state.ResumeTiming();
    }
    // What the tree still registers: the two graphs' own objects.
    state.counters["objects"] = objects;
    state.counters["links"] = links;
}
BENCHMARK(BM_CompressorPageBuild_WidgetTreeBaseline)->Unit(benchmark::kMicrosecond);

// As many bare net objects registered and links made between them and the
// same two peers, drained the same way.
void BM_CompressorPageBuild_BareRegistrationsAndLinksBaseline(benchmark::State& state)
{
    sCompressorPageBench bench;
    const sPageCounts counts = MeasurePage();
    char name[64];
    for (auto _ : state) {
        std::vector<std::unique_ptr<cProbeNetObject>> objects;
        objects.reserve(size_t(counts.objects));
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < counts.objects; ++i) {
                std::snprintf(name, sizeof(name), "Bare Compressor Object %d", i);
                objects.push_back(std::make_unique<cProbeNetObject>(name, 1));
            }
        }
        for (int i = 0; i < counts.links; ++i) {
            sParameterLinkingCommand command;
            std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s",
                          i % 2 ? "Metering Repeater" : "Control Surface Channel Selector Lite");
            std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "Bare Compressor Object %d",
                          counts.objects ? i % counts.objects : 0);
            command.mSourceParameter = UWORD(4096 + i % 60);
            command.mDestinationParameter = 4096;
            gSystemBuilder->AddLinkCommandToList(command, false);
        }
        const bool settled = DrainBuilder();
        state.PauseTiming();
        if (!settled)
            state.SkipWithError("the builder did not settle");
        objects.clear();
        DrainBuilder();
        if (!settled)
            break;
        state.ResumeTiming();
    }
    state.counters["objects"] = counts.objects;
    state.counters["links"] = counts.links;
}
BENCHMARK(BM_CompressorPageBuild_BareRegistrationsAndLinksBaseline)->Unit(benchmark::kMicrosecond);

} // namespace CompressorPageBenchFile
