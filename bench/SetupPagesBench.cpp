// The setup pages. The show manager page's internal list rebuilt when the
// client reports a change, with 200 internal and 20 factory shows, against
// the same list box emptied and filled with as many plain text items. The
// mute groups page moved from one group to another, every tile relinked
// until the builder is idle, against the same number of link commands queued
// bare and made. Each against its baseline in the same run.
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Surface/ShowKey.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/KRXListboxWidget.h"
#include "KRX/TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "KRX/TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace SetupPagesBenchFile {

// The holder on the worked example's mixer configuration, with its peers.
struct sSetupPagesBench : sHolderBenchEnvironment {
    sSetupPagesBench() : sHolderBenchEnvironment(WorkedExampleMixerConfiguration()) {}
    // The show file manager reports a show to the client.
    static void AddShow(const QString& name, eShowLocation location)
    {
        cQZNetMessage message;
        sShowKey(name, location, 12, "19.12.26  10:00:00AM").PutShowKeyInMessage(message, cShowManagerClient::P_SHOW_ADDED);
        cSyscallPollLocker lock;
        cUIManagerHolder::Instance()->GetShowManagerClient()->EntrypointMessage(message);
    }
};

constexpr int kInternalShows = 200;
constexpr int kFactoryShows = 20;

void BM_ShowListRebuild_200InternalAnd20Factory(benchmark::State& state)
{
    sSetupPagesBench bench;
    for (int i = 0; i < kInternalShows; ++i)
        sSetupPagesBench::AddShow(QString("Show %1").arg(i, 3, 10, QChar('0')), eShowLocationUser);
    for (int i = 0; i < kFactoryShows; ++i)
        sSetupPagesBench::AddShow(QString("Factory %1").arg(i), eShowLocationFactory);
    auto page = std::make_unique<cShowManagerForm>(nullptr);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        page->ShowsChanged(eShowLocationUser);
        benchmark::DoNotOptimize(page->Ui().mSBC.mList->GetItemCount());
    }
    if (page->Ui().mSBC.mList->GetItemCount() != kInternalShows + kFactoryShows)
        state.SkipWithError("the list does not hold every show");
}
BENCHMARK(BM_ShowListRebuild_200InternalAnd20Factory)->Unit(benchmark::kMicrosecond);

// The same list box on the same page, emptied and filled with plain items.
void BM_ShowListPlainItems_220(benchmark::State& state)
{
    sSetupPagesBench bench;
    auto page = std::make_unique<cShowManagerForm>(nullptr);
    cKRXListboxWidget* list = page->Ui().mSBC.mList;
    QList<cAbstractListItem*> items;
    for (int i = 0; i < kInternalShows + kFactoryShows; ++i)
        items << new cTextListItem(QString("Show %1").arg(i));
    for (auto _ : state) {
        list->RemoveAllItems();
        for (cAbstractListItem* item : items)
            list->AddItemLater(item);
        list->UpdateList();
        benchmark::DoNotOptimize(list->GetItemCount());
    }
    list->RemoveAllItems();
    qDeleteAll(items);
}
BENCHMARK(BM_ShowListPlainItems_220)->Unit(benchmark::kMicrosecond);

// One change of the shown mute group: every tile and both switches unlinked
// from the old group and linked to the new one, until the builder is idle.
void BM_MuteGroupChange_AllTilesRelinked(benchmark::State& state)
{
    sSetupPagesBench bench;
    cSilentBenchObject levelsAndMutes(cMuteGroupsForm::kEngineObject, 0x200);
    auto page = std::make_unique<cMuteGroupsForm>(nullptr);
    page->SetMuteGroupNumber(0);
    RunNetworkUntilBuilderIdle();
    UBYTE group = 0;
    ULONG made = 0;
    for (auto _ : state) {
        group = UBYTE((group + 1) % 8);
        const ULONG before = gSystemBuilder->GetMadeCount();
        page->SetMuteGroupNumber(group);
        RunNetworkUntilBuilderIdle();
        made = gSystemBuilder->GetMadeCount() - before;
    }
    state.counters["links"] = double(made);
    page.reset();
    RunNetworkUntilBuilderIdle();
}
BENCHMARK(BM_MuteGroupChange_AllTilesRelinked)->Unit(benchmark::kMillisecond);

// As many link commands, half made and half taken down, queued bare between
// the same engine mixer and one object, until the builder is idle.
void BM_MuteGroupChange_BareLinkCommands(benchmark::State& state)
{
    sSetupPagesBench bench;
    cSilentBenchObject levelsAndMutes(cMuteGroupsForm::kEngineObject, 0x200);
    int commands = 0;
    {
        auto page = std::make_unique<cMuteGroupsForm>(nullptr);
        page->SetMuteGroupNumber(0);
        RunNetworkUntilBuilderIdle();
        const ULONG before = gSystemBuilder->GetMadeCount();
        page->SetMuteGroupNumber(1);
        RunNetworkUntilBuilderIdle();
        commands = int(gSystemBuilder->GetMadeCount() - before);
        page.reset();
        RunNetworkUntilBuilderIdle();
    }
    RunBareLinkBaseline(state, "Input Mixer", commands, "Mute Group Bench Target");
}
BENCHMARK(BM_MuteGroupChange_BareLinkCommands)->Unit(benchmark::kMillisecond);

} // namespace SetupPagesBenchFile
