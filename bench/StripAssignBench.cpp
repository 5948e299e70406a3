// The surface's strip assignment page. A bank change with the layer
// synchronisation on (the old bank's layer link taken down, the builder's
// idle report awaited, the new bank's link made) until the builder is idle,
// against the same two link commands queued bare. Then its stores of tiles
// rebuilt, for 128 inputs and the largest mixer configuration (its 64 buses
// give 62 mix tiles), as a mixer and an input configuration change do,
// against the same tiles made in plain grids with no drag sources, frames or
// tabs. Each against its baseline in the same run.
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

#include <memory>

namespace StripAssignBenchFile {

void Settle(cStripAssignmentsForm* page)
{
    RunNetworkUntilWaitDone(page->GetBankChangeWait());
}

// A Mavrel surface's three banks, the synchronisation switched on.
struct sBankChangeBench : sHolderBenchEnvironment {
    sBankChangeBench() : sHolderBenchEnvironment(WorkedExampleMixerConfiguration(), eUnitTypeMavrelSurface)
    {
        page = std::make_unique<cStripAssignmentsForm>(nullptr);
        page->GetBankChangeWait()->SetTimedLooks(false);
        Settle(page.get());
        page->GetSyncSwitch()->SetState(1);
        Settle(page.get());
    }
    ~sBankChangeBench()
    {
        page.reset();
        RunNetworkUntilBuilderIdle();
    }
    sTabStylesOfThisRun styles;
    std::unique_ptr<cStripAssignmentsForm> page;
};

void BM_StripAssignBankChange_SyncOn(benchmark::State& state)
{
    sBankChangeBench bench;
    if (!bench.page->GetSyncLayers()) {
        state.SkipWithError("the synchronisation did not come on");
        return;
    }
    int bank = 0;
    ULONG links = 0;
    for (auto _ : state) {
        bank = (bank + 1) % 3;
        const ULONG before = gSystemBuilder->GetRequestedCount();
        bench.page->BankChanged(eBank(bank));
        Settle(bench.page.get());
        links = gSystemBuilder->GetRequestedCount() - before;
    }
    if (bench.page->GetCurrentBank() != eBank(bank))
        state.SkipWithError("the bank did not change");
    state.counters["links"] = double(links);
}
BENCHMARK(BM_StripAssignBankChange_SyncOn)->Unit(benchmark::kMicrosecond);

// The old bank's link taken down and the new one's made, queued bare
// between the same objects.
void BM_StripAssignBankChange_BareLinkCommands(benchmark::State& state)
{
    sBankChangeBench bench;
    const char* const switchers[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                     "Channel Right Bank Switcher"};
    int bank = 0;
    for (auto _ : state) {
        const int next = (bank + 1) % 3;
        CreateAssignmentsUtility(switchers[bank], cStripAssignmentsForm::kBankSwitcherLayerParameter,
                                 cStripAssignmentsForm::kLayerRadioName, 0x1000, true, 1, 1);
        RunNetworkUntilBuilderIdle();
        CreateAssignmentsUtility(switchers[next], cStripAssignmentsForm::kBankSwitcherLayerParameter,
                                 cStripAssignmentsForm::kLayerRadioName, 0x1000, true, 0, 1);
        RunNetworkUntilBuilderIdle();
        bank = next;
    }
    state.counters["links"] = 2;
}
BENCHMARK(BM_StripAssignBankChange_BareLinkCommands)->Unit(benchmark::kMicrosecond);

// 64 pairs of mono inputs and the largest mixer configuration: 128 input
// tiles and 62 mix tiles. No surface: no bank strips to rebuild.
struct sStoresBench : sHolderBenchEnvironment {
    sStoresBench() : sHolderBenchEnvironment(LargestMixerConfiguration()) {}
    sTabStylesOfThisRun styles;
    static int Tiles(const QList<cStripDragSourcesFrame*>& frames)
    {
        int tiles = 0;
        for (cStripDragSourcesFrame* frame : frames)
            tiles += frame->GetStrips().size();
        return tiles;
    }
};

void BM_StripAssignStoresRebuild_128InputsAnd62Mixes(benchmark::State& state)
{
    sStoresBench bench;
    auto page = std::make_unique<cStripAssignmentsForm>(nullptr);
    Settle(page.get());
    for (auto _ : state) {
        page->InputConfigurationChanged();
        page->MixerConfigurationChanged();
        Settle(page.get());
    }
    state.counters["inputs"] = sStoresBench::Tiles(page->GetInputFrames());
    state.counters["mixes"] = sStoresBench::Tiles(page->GetMixFrames());
    state.counters["fx"] = page->GetFxFrame()->GetStrips().size();
}
BENCHMARK(BM_StripAssignStoresRebuild_128InputsAnd62Mixes)->Unit(benchmark::kMillisecond);

// The same tiles, one per channel at the page's size, in plain grids of 16
// a row, made and deleted.
void BM_StripAssignStoresPlainTiles_128InputsAnd62Mixes(benchmark::State& state)
{
    sStoresBench bench;
    cChannelManager* channels = bench.holder->GetChannelManager();
    QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    channels->FilterChannelsByType(mixes, eMonoFXSendChannelStrip);
    channels->FilterChannelsByType(mixes, eStereoFXSendChannelStrip);
    const QList<QList<cChannel*>> stores = {channels->GetVisibleInputChannels(),
                                            channels->GetVisibleFXSendChannels() +
                                                channels->GetVisibleFXReturnChannels(),
                                            mixes};
    const int size = int(34 * cScreenScaling::GetScalingFactor());
    for (auto _ : state) {
        std::vector<std::unique_ptr<QWidget>> grids;
        for (const QList<cChannel*>& store : stores) {
            for (int first = 0; first < store.size(); first += cStripAssignmentsForm::kTilesPerPage) {
                grids.push_back(std::make_unique<QWidget>());
                auto* grid = new QGridLayout(grids.back().get());
                const int count = std::min(cStripAssignmentsForm::kTilesPerPage, int(store.size()) - first);
                for (int i = 0; i < count; ++i)
                    grid->addWidget(new cChannelStripWidget(store[first + i]->GetChannelStripKey(), true, true, true,
                                                            true, Qt::Vertical, size),
                                    i / cStripAssignmentsForm::kTilesPerRow, i % cStripAssignmentsForm::kTilesPerRow);
                grids.back()->adjustSize();
            }
        }
        benchmark::DoNotOptimize(grids.size());
    }
    state.counters["inputs"] = stores[0].size();
    state.counters["mixes"] = stores[2].size();
    state.counters["fx"] = stores[1].size();
}
BENCHMARK(BM_StripAssignStoresPlainTiles_128InputsAnd62Mixes)->Unit(benchmark::kMillisecond);

} // namespace StripAssignBenchFile
