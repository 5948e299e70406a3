// The channel strip tile and the strip layout. One input's tile built over the
// holder's channel model, against a QWidget holding two QLabels in a
// QVBoxLayout; a strip moved from the end of a 128-tile layout of 25 places
// to its head, so that every one of the six rows passes its last strip on,
// against the same moves of plain widgets between plain QHBoxLayouts. Each
// against its baseline in the same run; both layouts are shown and laid out
// after every move, with painting off in both (plain widgets paint nothing).
#include "BenchNullEventLogger.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/RemoteSurfaceHardwareDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "support/MixerConfigurations.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <climits>
#include <memory>

namespace ChannelStripBenchFile {

constexpr int kPlaces = 25;
constexpr int kTiles = 128;

void RunUntilIdle()
{
    for (int round = 0; round < 1000000; ++round)
        if (gRegistryRouter->SyscallPollSome(INT_MAX) == 0 && !gSystemBuilder->IsBusy())
            break;
}

// The interface's channel model as the editor has it once the mix rack has
// answered: a local rack with the worked-example mixer, the largest surface,
// the holder's second stage over the tests' stand-ins; fonts and pictures.
struct sStripBench {
    sStripBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        globals = std::make_unique<cBenchFontsAndPainters>(cBenchFontsAndPainters::eProjectFonts);
        cDiscovery::Instance()->Connect("", nullptr, false);
        cQZNetMessage mixer = MixerConfigurationMessage(WorkedExampleMixerConfiguration());
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(&mixer);
        cSurfaceDiscovery::Instance()->Connect("", nullptr);
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetRemoteSurfaceHardwareDiscovery()
            ->SetSurfaceUnitType(eUnitTypeMavrelSurface);
        peers = std::make_unique<sHolderPeersStandIn>();
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        RunUntilIdle();
    }
    ~sStripBench()
    {
        cUIManagerHolder::DeleteInstance();
        RunUntilIdle();
        peers.reset();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        RunUntilIdle();
        UninitialiseSyscall();
        globals.reset();
        cEventLogger::SetInstance(nullptr);
    }
    cBenchNullEventLogger logger;
    std::unique_ptr<cBenchFontsAndPainters> globals;
    std::unique_ptr<sHolderPeersStandIn> peers;
};

// Delivers what the moves posted: layout requests and the queued shows.
void LayOut()
{
    QCoreApplication::sendPostedEvents();
}

void BM_StripTile_Build(benchmark::State& state)
{
    sStripBench bench;
    int n = 0;
    for (auto _ : state) {
        auto* tile = new cChannelStripWidget(sChannelStripKey(eInputChannelStrip, UBYTE(n++ % 100 + 8)), true, true,
                                             true, true, Qt::Vertical, 27);
        benchmark::DoNotOptimize(tile);
        delete tile;
    }
}
BENCHMARK(BM_StripTile_Build);

void BM_StripTile_TwoLabelsBaseline(benchmark::State& state)
{
    sStripBench bench;
    int n = 0;
    for (auto _ : state) {
        auto* widget = new QWidget;
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(QString("Ip\n%1").arg(n++ % 100 + 9), widget));
        layout->addWidget(new QLabel(QStringLiteral("Ch 9"), widget));
        benchmark::DoNotOptimize(widget);
        delete widget;
    }
}
BENCHMARK(BM_StripTile_TwoLabelsBaseline);

void BM_StripLayout_InsertAtHead(benchmark::State& state)
{
    sStripBench bench;
    cStripLayoutManager layout(false, kPlaces, 0, false, true, false, false);
    layout.resize(1000, 700);
    for (int i = 0; i < kTiles; ++i)
        layout.AddStrip(new cChannelStripWidget(sChannelStripKey(eInputChannelStrip, UBYTE(i)), true, true, true,
                                                true, Qt::Vertical, 27));
    layout.show();
    QApplication::processEvents();
    layout.setUpdatesEnabled(false);
    if (layout.GetRows().size() != 6)
        state.SkipWithError("the layout should have six rows");
    for (auto _ : state) {
        cStripLayoutRow* last = layout.GetRows().last();
        cChannelStripWidget* moved = last->TakeStripAt(UBYTE(last->GetNumberOfTiles() - 1), false);
        layout.InsertStrip(moved, 0, 0);
        LayOut();
    }
}
BENCHMARK(BM_StripLayout_InsertAtHead);

void BM_StripLayout_PlainRowsBaseline(benchmark::State& state)
{
    sStripBench bench;
    QWidget window;
    window.resize(1000, 700);
    auto* stack = new QVBoxLayout(&window);
    std::vector<QWidget*> rowWidgets;
    std::vector<QHBoxLayout*> rows;
    std::vector<QList<QWidget*>> tiles(6);
    for (int r = 0; r < 6; ++r) {
        rowWidgets.push_back(new QWidget(&window));
        rows.push_back(new QHBoxLayout(rowWidgets.back()));
        rows.back()->setSpacing(2);
        stack->addWidget(rowWidgets.back(), 1);
    }
    for (int i = 0; i < kTiles; ++i) {
        auto* tile = new QWidget(rowWidgets[size_t(i / kPlaces)]);
        tile->setFixedSize(27, 98);
        rows[size_t(i / kPlaces)]->addWidget(tile, 1);
        tiles[size_t(i / kPlaces)].append(tile);
    }
    window.show();
    QApplication::processEvents();
    window.setUpdatesEnabled(false);
    for (auto _ : state) {
        // The same moves: the last of the last row to the head, and each full
        // row's last on to the head of the next.
        QWidget* moved = tiles[5].takeLast();
        rows[5]->removeWidget(moved);
        for (size_t r = 0; r < 6; ++r) {
            rows[r]->insertWidget(0, moved, 1);
            moved->show();
            tiles[r].prepend(moved);
            if (tiles[r].size() <= kPlaces)
                break;
            moved = tiles[r].takeLast();
            rows[r]->removeWidget(moved);
        }
        LayOut();
    }
}
BENCHMARK(BM_StripLayout_PlainRowsBaseline);

} // namespace ChannelStripBenchFile
