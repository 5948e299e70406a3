// The I/O screen on the worked-example configuration. A 16-crosspoint
// diagonal drag released on the input matrix (mono rows: 16 channel inputs
// each take the next socket, the marks move to them), patched and then
// unpatched, against the same 16 patch tasks performed on the patch model
// bare in the same run. And the Inputs page built whole (every block, header,
// grid and mark) against creating the same items from the same components
// without the matrix.
#include "BenchNullEventLogger.h"
#include "BuilderBenchSupport.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SocketManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "KRX/Surface/Core/Settings/QuickNameManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "KRX/TouchScreen/Forms/IO/QuickMatrix.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/qml/QmlTypeRegistration.h"
#include "UIManagers/HolderPeersStandIn.h"
#include "support/MixerConfigurations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMap>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>

#include <memory>

namespace IOScreenBenchFile {

constexpr int kRun = 16;

struct sIOBench {
    sIOBench()
    {
        RegisterQtGUIComponentsQmlTypes();
        cPatchingMatrixWidget::RegisterQmlTypes();
        config.insert("RadioMode", true);
        config.insert("WarnReassign", false);
        view = std::make_unique<cQQuickWidgetWithOwnContext>();
        view->GetOwnContext()->setContextProperty("_config", &config);
        view->GetOwnContext()->setContextProperty("_ioCellSize", 50);
    }
    ~sIOBench()
    {
        view.reset();
        QCoreApplication::processEvents();
    }
    // The Inputs page, built whole.
    QQuickItem* MakeInputsPage()
    {
        QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine(), QUrl("qrc:/IO/InputPatchingMatrix.qml"));
        auto* page = qobject_cast<QQuickItem*>(component.create(view->GetOwnContext()));
        if (page) {
            page->setSize(QSizeF(1000, 700));
            page->setParentItem(view->rootObject() ? view->rootObject() : nullptr);
        }
        return page;
    }
    static void Mouse(QQuickItem* item, QEvent::Type type, QPointF at)
    {
        QMouseEvent event(type, at, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(item, &event);
    }

    sHolderBenchEnvironment environment{WorkedExampleMixerConfiguration()};
    cUIManagerHolder* holder = environment.holder;
    QQmlPropertyMap config;
    std::unique_ptr<cQQuickWidgetWithOwnContext> view;
};

// One iteration of each side, kept out of line so that an instruction count
// (valgrind --tool=callgrind --toggle-collect='IOScreenBenchFile::Release*'
// or '...::PatchTasks*') divided by its calls gives the cost of one.
void DragDiagonal(cQuickMatrix* matrix)
{
    // Rows 2 to 17 from socket 2: the 16 crosspoints of the diagonal.
    const double cell = matrix->cellSize();
    sIOBench::Mouse(matrix, QEvent::MouseButtonPress, QPointF(2.5 * cell, 2.5 * cell));
    sIOBench::Mouse(matrix, QEvent::MouseMove, QPointF((2.5 + kRun) * cell, (2.5 + kRun) * cell));
    sIOBench::Mouse(matrix, QEvent::MouseButtonRelease, QPointF((2.5 + kRun) * cell, (2.5 + kRun) * cell));
    QCoreApplication::processEvents();
}

__attribute__((noinline)) void ReleaseDiagonal(cQuickMatrix* matrix) { DragDiagonal(matrix); }

__attribute__((noinline)) void PatchTasks(const QList<cChannel*>& rows, const QList<cSocket*>& local,
                                          cAudioSendPoint* none, bool patch)
{
    for (int i = 0; i < kRun; ++i)
        rows[2 + i]->SetInputSource(patch ? local[2 + i]->GetSendPoint() : none, none);
    QCoreApplication::processEvents();
}

void BM_IODiagonalReleaseToCells(benchmark::State& state)
{
    sIOBench bench;
    std::unique_ptr<QQuickItem> page(bench.MakeInputsPage());
    auto* matrix = page ? page->property("matrix").value<cQuickMatrix*>() : nullptr;
    if (!matrix) {
        state.SkipWithError("no input matrix");
        return;
    }
    matrix->setDragAssignActive(true);
    // A patch and an unpatch first: the highlighters' component compiles once.
    DragDiagonal(matrix);
    DragDiagonal(matrix);
    for (auto _ : state)
        ReleaseDiagonal(matrix);
    state.counters["crosspoints"] = kRun;
}
BENCHMARK(BM_IODiagonalReleaseToCells)->Unit(benchmark::kMicrosecond);

void BM_IODiagonalPatchTasksBare(benchmark::State& state)
{
    sIOBench bench;
    cChannelManager* channels = bench.holder->GetChannelManager();
    cSocketManager* sockets = bench.holder->GetSocketManager();
    cAudioSendPoint* none = bench.holder->GetAudioSendReceivePointManager()->GetMutedChannelSendPoint();
    const QList<cChannel*> rows = channels->GetVisibleInputChannels();
    const QList<cSocket*> local = sockets->GetInputSockets(cSocket::LOC_MIXRACK_LOCAL);
    bool patch = rows[2]->GetInputSource() != local[2]->GetSendPoint();
    for (auto _ : state) {
        PatchTasks(rows, local, none, patch);
        patch = !patch;
    }
    state.counters["crosspoints"] = kRun;
}
BENCHMARK(BM_IODiagonalPatchTasksBare)->Unit(benchmark::kMicrosecond);

// The items the page's matrix makes, by the component they come from.
const char* const kIOPieces[][2] = {
    {"ioRowHeaderCell", "qrc:/IO/RowHeaderCell.qml"},     {"ioColumnHeaderCell", "qrc:/IO/ColumnHeaderCell.qml"},
    {"ioGroupHeader", "qrc:/IO/GroupHeader.qml"},         {"ioChannelGroupHeader", "qrc:/IO/ChannelGroupHeader.qml"},
    {"ioCellRegion", "qrc:/IO/CellRegion.qml"},           {"ioCell", "qrc:/IO/Cell.qml"},
};

// One round of each side, out of line for an instruction count as above
// ('...::BuildInputsPage*' or '...::CreatePiecesBare*').
__attribute__((noinline)) int BuildInputsPage(sIOBench& bench)
{
    std::unique_ptr<QQuickItem> page(bench.MakeInputsPage());
    const int items = page ? page->findChildren<QQuickItem*>().size() : 0;
    page.reset();
    QCoreApplication::processEvents();
    return items;
}

void BM_IOInputsPageBuild(benchmark::State& state)
{
    sIOBench bench;
    int items = 0;
    for (auto _ : state)
        items = BuildInputsPage(bench);
    state.counters["items"] = items;
}
BENCHMARK(BM_IOInputsPageBuild)->Unit(benchmark::kMillisecond);

__attribute__((noinline)) int CreatePiecesBare(sIOBench& bench, const QMap<int, int>& counts,
                                               const std::vector<std::unique_ptr<QQmlComponent>>& components)
{
    QQuickItem holderItem;
    int made = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        for (int i = 0; i < it.value(); ++i) {
            QObject* object = components[size_t(it.key())]->beginCreate(bench.view->GetOwnContext());
            auto* item = qobject_cast<QQuickItem*>(object);
            if (item) {
                item->setParentItem(&holderItem);
                item->setParent(&holderItem);
            }
            components[size_t(it.key())]->completeCreate();
            ++made;
        }
    QCoreApplication::processEvents();
    return made;
}

void BM_IOInputsPageItemsBare(benchmark::State& state)
{
    sIOBench bench;
    // How many of each piece the page holds.
    QMap<int, int> counts;
    {
        std::unique_ptr<QQuickItem> page(bench.MakeInputsPage());
        for (int piece = 0; piece < int(std::size(kIOPieces)); ++piece)
            for (QObject* child : page->findChildren<QQuickItem*>())
                counts[piece] += child->objectName() == kIOPieces[piece][0];
    }
    QCoreApplication::processEvents();
    QQmlEngine* engine = cQQuickWidgetWithOwnContext::GetQmlEngine();
    std::vector<std::unique_ptr<QQmlComponent>> components;
    for (const auto& piece : kIOPieces)
        components.push_back(std::make_unique<QQmlComponent>(engine, QUrl(piece[1])));
    int made = 0;
    for (auto _ : state)
        made = CreatePiecesBare(bench, counts, components);
    state.counters["items"] = made;
}
BENCHMARK(BM_IOInputsPageItemsBare)->Unit(benchmark::kMillisecond);

} // namespace IOScreenBenchFile
