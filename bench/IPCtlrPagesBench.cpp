// The mix rack's remote-controller setup pages with a Lumo8 selected. The
// strip assignment page's 48 strips rebuilt through its setting slot
// (settings read from the UI manager, receivers built and registered with
// the drag and drop framework), against as many bare drop receivers built
// into the same layer widgets. The customise picture's controls refreshed
// with its QML not loaded, against its 31 setting copies and texts built
// alone. The simulator page's selection change (the old links removed and
// the new made, one group at a time on the builder's idle report) until the
// builder is idle, against the same link commands queued bare. Each against
// its baseline in the same run.
#include "BuilderBenchSupport.h"
#include "IPCtlrBenchSupport.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"
#include "KRX/TouchScreen/Forms/Processing/BuilderIdleWait.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrReceiverWidget.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "KRX/TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace IPCtlrPagesBenchFile {

// The UI managers keep their default function files under the home folder:
// a scratch one, made before the holder.
struct sScratchHome {
    sScratchHome() : oldHome(qgetenv("HOME")), oldData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
    }
    ~sScratchHome()
    {
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
    }
    QTemporaryDir dir;
    QByteArray oldHome, oldData;
};

struct sIPCtlrPagesBench : sScratchHome, sHolderBenchEnvironment {
    sIPCtlrPagesBench() : sHolderBenchEnvironment(WorkedExampleMixerConfiguration())
    {
        lumo8 = std::make_unique<cControllerBenchManager>("StageBox Lumo8 Manager 01", kLumo8Controllers);
        manager = holder->GetIPCtlrUIManager(true);
    }
    ~sIPCtlrPagesBench()
    {
        pages.clear();
        RunNetworkUntilBuilderIdle();
        screens.clear();
        lumo8.reset();
    }
    // The mix rack's UI manager ticked until it has adopted the first Lumo8.
    bool SelectLumo8()
    {
        manager->SelectedSlotChanged(eIPControllerLumo8, 0);
        for (int tick = 0; tick < 100; ++tick) {
            manager->ActionTick();
            RunNetworkUntilBuilderIdle();
            if (manager->IsLinked() && manager->GetModel() == eIPControllerLumo8 && manager->GetSlot() == 0)
                return true;
        }
        return false;
    }
    template <class tPage> tPage* Make(tPage* page)
    {
        pages.emplace_back(page);
        return page;
    }
    // False, the run marked, when the Lumo8 was not taken.
    bool Start(benchmark::State& state)
    {
        const bool selected = SelectLumo8();
        if (!selected)
            state.SkipWithError("no Lumo8 selected");
        return selected;
    }
    // The strip assignment page on the Lumo8; null, the run marked, without it.
    cIPCtlrStripAssignForm* StripPage(benchmark::State& state)
    {
        auto* page = Make(new cIPCtlrStripAssignForm(true, nullptr));
        if (!Start(state))
            return nullptr;
        if (page->GetStripsPerLayer() != 8) {
            state.SkipWithError("the page has no Lumo8 strips");
            return nullptr;
        }
        return page;
    }

    sTabStylesOfThisRun styles;
    cIPCtlrUIManager* manager = nullptr;
    std::unique_ptr<cControllerBenchManager> lumo8;
    std::vector<std::unique_ptr<cSilentBenchObject>> screens;
    std::vector<std::unique_ptr<QWidget>> pages;
};

int IPCtlrPagesStrips(cIPCtlrStripAssignForm* page)
{
    int strips = 0;
    for (int layer = 0; layer < cIPCtlrStripAssignForm::kLayers; ++layer)
        if (cLayerWidget* widget = page->GetReceiverWidget()->GetLayerWidget(UBYTE(layer)))
            strips += widget->GetStripCount();
    return strips;
}

void BM_IPCtlrLumo8StripsRebuilt_StripSettingChangedSlot(benchmark::State& state)
{
    sIPCtlrPagesBench bench;
    cIPCtlrStripAssignForm* page = bench.StripPage(state);
    if (!page)
        return;
    for (auto _ : state) {
        // The old strips go as a selection change takes them.
        page->SelectionChangedSlot();
        for (int layer = 0; layer < cIPCtlrStripAssignForm::kLayers; ++layer)
            for (UWORD strip = 0; strip < 8; ++strip)
                page->StripSettingChangedSlot(UBYTE(layer), strip);
    }
    state.counters["strips"] = IPCtlrPagesStrips(page);
}
BENCHMARK(BM_IPCtlrLumo8StripsRebuilt_StripSettingChangedSlot)->Unit(benchmark::kMicrosecond);

void BM_IPCtlrLumo8StripsRebuilt_BareReceivers(benchmark::State& state)
{
    sIPCtlrPagesBench bench;
    cIPCtlrStripAssignForm* page = bench.StripPage(state);
    if (!page)
        return;
    for (auto _ : state) {
        page->GetFramework()->ClearReceivers();
        for (int layer = 0; layer < cIPCtlrStripAssignForm::kLayers; ++layer) {
            cLayerWidget* widget = page->GetReceiverWidget()->GetLayerWidget(UBYTE(layer));
            widget->RemoveStrips();
            for (UBYTE strip = 0; strip < 8; ++strip)
                widget->AddStrip(strip, new cIPCtlrChannelStripDropReceiver(UBYTE(layer), strip, {}, {}, bench.manager,
                                                                            cIPCtlrStripAssignForm::TileSize(), widget));
        }
    }
    state.counters["strips"] = IPCtlrPagesStrips(page);
}
BENCHMARK(BM_IPCtlrLumo8StripsRebuilt_BareReceivers)->Unit(benchmark::kMicrosecond);

void BM_IPCtlrLumo8PictureRefreshControls_QmlNotLoaded(benchmark::State& state)
{
    sIPCtlrPagesBench bench;
    if (!bench.Start(state))
        return;
    // Never shown: its QML is not loaded.
    auto* picture = bench.Make(new cIPCtlrAdvancedSetupWidget(bench.manager, eIPCtlrTypeLumo8, nullptr));
    for (auto _ : state)
        picture->RefreshControls();
    state.counters["settings"] = picture->GetNumberOfKeys() + picture->GetNumberOfEncoders();
    if (picture->KeyObject(0)->GetText1().isEmpty())
        state.SkipWithError("the keys were not described");
}
BENCHMARK(BM_IPCtlrLumo8PictureRefreshControls_QmlNotLoaded)->Unit(benchmark::kMicrosecond);

// The same copies of the current layer's settings and their two texts each.
void BM_IPCtlrLumo8PictureRefreshControls_SettingTextsAlone(benchmark::State& state)
{
    sIPCtlrPagesBench bench;
    if (!bench.Start(state))
        return;
    UWORD keys = 0;
    UWORD encoders = 0;
    {
        cIPCtlrAdvancedSetupWidget picture(bench.manager, eIPCtlrTypeLumo8, nullptr);
        keys = picture.GetNumberOfKeys();
        encoders = picture.GetNumberOfEncoders();
    }
    for (auto _ : state) {
        const UBYTE layer = bench.manager->GetUILayer();
        for (UWORD key = 0; key < keys; ++key) {
            std::unique_ptr<cSoftSetting> setting(bench.manager->GetSoftSwitchSettingCopy(layer, key));
            QString text1 = cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(setting.get());
            QString text2 = cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(setting.get());
            benchmark::DoNotOptimize(text1.size() + text2.size());
        }
        for (UWORD encoder = 0; encoder < encoders; ++encoder) {
            std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
                bench.manager->GetSoftContinuousControllerSettingCopy(layer, encoder));
            QString text1 = cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(setting.get());
            QString text2 = cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(setting.get());
            benchmark::DoNotOptimize(text1.size() + text2.size());
        }
    }
    state.counters["settings"] = keys + encoders;
}
BENCHMARK(BM_IPCtlrLumo8PictureRefreshControls_SettingTextsAlone)->Unit(benchmark::kMicrosecond);

// The simulator page on the first Lumo8 and the LCD screen managers its
// links name.
struct sSimulatorBench : sIPCtlrPagesBench {
    // The page made once the Lumo8 is selected, so that its first links are
    // already the Lumo8's.
    bool Make(benchmark::State& state)
    {
        // The simulator's encoders read ranges the answering stand-in does not
        // hold: a silent manager instead.
        lumo8.reset();
        screens.push_back(std::make_unique<cSilentBenchObject>("StageBox Lumo8 Manager 01", 700));
        for (int screen = 1; screen <= 8; ++screen)
            screens.push_back(std::make_unique<cSilentBenchObject>(
                QString::asprintf("Stagebox Lumo8 - 1 LCD Screen Manager %02d", screen).toLatin1().constData(), 0x20));
        if (!Start(state))
            return false;
        page = sIPCtlrPagesBench::Make(new cIPCtlrSimulatorForm(true, nullptr));
        page->GetIdleWait()->SetTimedLooks(false);
        RunNetworkUntilWaitDone(page->GetIdleWait());
        if (page->GetCurrentSimulator() != page->GetSimulator(eIPControllerLumo8)) {
            state.SkipWithError("the simulator did not take the Lumo8");
            return false;
        }
        return true;
    }
    cIPCtlrSimulatorForm* page = nullptr;
};

void BM_IPCtlrSimulatorSelectionChange_UntilIdle(benchmark::State& state)
{
    sSimulatorBench bench;
    if (!bench.Make(state))
        return;
    ULONG links = 0;
    for (auto _ : state) {
        const ULONG before = gSystemBuilder->GetRequestedCount();
        bench.page->SelectedUnitChangedSlot();
        RunNetworkUntilWaitDone(bench.page->GetIdleWait());
        links = gSystemBuilder->GetRequestedCount() - before;
    }
    state.counters["links"] = double(links);
}
BENCHMARK(BM_IPCtlrSimulatorSelectionChange_UntilIdle)->Unit(benchmark::kMicrosecond);

// The commands of one such change, caught as the page queues them, queued
// bare and made until the builder is idle.
void BM_IPCtlrSimulatorSelectionChange_BareLinkCommands(benchmark::State& state)
{
    sSimulatorBench bench;
    if (!bench.Make(state))
        return;
    std::vector<sParameterLinkingCommand> commands;
    bench.page->SelectedUnitChangedSlot();
    for (int round = 0; round < 1000; ++round) {
        const std::vector<sParameterLinkingCommand> queued = gSystemBuilder->GetQueuedCommands();
        commands.insert(commands.end(), queued.begin(), queued.end());
        RunNetworkUntilBuilderIdle();
        if (!bench.page->GetIdleWait()->IsWaiting())
            break;
        bench.page->GetIdleWait()->Look();
    }
    for (auto _ : state) {
        for (const sParameterLinkingCommand& command : commands)
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        RunNetworkUntilBuilderIdle();
    }
    state.counters["links"] = double(commands.size());
}
BENCHMARK(BM_IPCtlrSimulatorSelectionChange_BareLinkCommands)->Unit(benchmark::kMicrosecond);

} // namespace IPCtlrPagesBenchFile
