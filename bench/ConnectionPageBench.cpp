// The editor's "System" tab:
//  - 1,000 units found into the connection page's list (sorted by name,
//    duplicates checked, a QML row object each), against inserting the same
//    names into a sorted QList<QString>, in the same run;
//  - the main window made and shown (its first frame drawn, then its System
//    page made, as the program makes it once that frame is on the screen),
//    against the same window with an empty System tab.
#include "KRX/KRXEditor/EditorMain.h"
#include "KRX/KRXEditor/FirstFrameShown.h"
#include "KRX/KRXEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// 1,000 units with names in no order (some shared), as discovery reports them.
std::vector<sUnit> FoundUnits()
{
    std::vector<sUnit> units;
    ULONG x = 24680;
    for (int i = 0; i < 1000; ++i) {
        x = x * 1103515245u + 12345u;
        const QString name = QString("Unit %1").arg((x >> 8) % 900);
        units.push_back(sUnit{QHostAddress(quint32(0x0A000000u + quint32(i))), name,
                              i % 3 ? QStringLiteral("KRX Find") : QStringLiteral("KRX Surface Find")});
    }
    return units;
}

void BM_ConnectionList_1000UnitsFound(benchmark::State& state)
{
    const std::vector<sUnit> units = FoundUnits();
    for (auto _ : state) {
        // Made and deleted outside the timing, as the baseline's list is.
        state.PauseTiming();
        auto backEnd = std::make_unique<cRemoteConnectionManagerInterface>(nullptr, nullptr);
        state.ResumeTiming();
        for (const sUnit& unit : units)
            backEnd->UnitFound(unit);
        benchmark::DoNotOptimize(backEnd->GetUnitNames()->count());
        state.PauseTiming();
        if (backEnd->GetUnitNames()->count() != 1001)
            state.SkipWithError("not every unit was listed");
        backEnd.reset();
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(units.size()));
}
BENCHMARK(BM_ConnectionList_1000UnitsFound)->Unit(benchmark::kMicrosecond);

void BM_ConnectionList_SortedQListBaseline(benchmark::State& state)
{
    const std::vector<sUnit> units = FoundUnits();
    for (auto _ : state) {
        state.PauseTiming();
        auto names = std::make_unique<QList<QString>>();
        state.ResumeTiming();
        for (const sUnit& unit : units)
            names->insert(std::upper_bound(names->begin(), names->end(), unit.mUnitName), unit.mUnitName);
        benchmark::DoNotOptimize(names->size());
        state.PauseTiming();
        names.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(units.size()));
}
BENCHMARK(BM_ConnectionList_SortedQListBaseline)->Unit(benchmark::kMicrosecond);

// The sorted list of names above makes no row objects, where QML needs one
// per unit, told of by the list model. Here each found name gets the bare
// form of that: a plain QObject row owned by a holder, its two connections
// (one by function to the holder, one by index, as the list model connects
// its rows' notifiers), and a place in a sorted list by name found by
// halving.
void BM_ConnectionList_BareRowsBaseline(benchmark::State& state)
{
    const std::vector<sUnit> units = FoundUnits();
    const int notifier = QObject::staticMetaObject.indexOfSignal("objectNameChanged(QString)");
    const int handler = QObject::staticMetaObject.indexOfSlot("deleteLater()");
    long rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto holder = std::make_unique<QObject>();
        QList<std::pair<QString, QObject*>> list;
        state.ResumeTiming();
        for (const sUnit& unit : units) {
            const auto place = std::upper_bound(list.begin(), list.end(), unit.mUnitName,
                                                [](const QString& name, const std::pair<QString, QObject*>& row) {
                                                    return name < row.first;
                                                });
            auto* row = new QObject(holder.get());
            QObject::connect(row, &QObject::objectNameChanged, holder.get(), &QObject::deleteLater);
            QMetaObject::connect(row, notifier, holder.get(), handler, Qt::UniqueConnection);
            list.insert(place, {unit.mUnitName, row});
        }
        rows += list.size();
        state.PauseTiming();
        holder.reset();
        state.ResumeTiming();
    }
    if (rows != long(units.size()) * long(state.iterations()))
        state.SkipWithError("a row went missing");
    state.SetItemsProcessed(state.iterations() * int64_t(units.size()));
}
BENCHMARK(BM_ConnectionList_BareRowsBaseline)->Unit(benchmark::kMicrosecond);

// The shared engine with the program's types, painters and fonts, and a copy
// of the main window whose System tab is empty.
struct sSystemTabBench {
    sSystemTabBench()
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        RegisterMetaTypes();
        EditorMain::InitEditorResources();
        mInstalledPainters = gProjectGraphicsFactory == nullptr;
        if (mInstalledPainters)
            InitGraphicsGlobals();
        cTouchScreenFontManager::Init(1.0f);
        QFile main(":/qml/main.qml");
        main.open(QIODevice::ReadOnly);
        QByteArray text = main.readAll();
        const int start = text.indexOf("            SystemSetupPage {");
        const int end = text.indexOf("\n            }\n", start);
        if (start < 0 || end < 0)
            return;
        text.replace(start, end + 14 - start, "            Item {}");
        // The copy lies outside the bundle: the window's own files are imported.
        text.replace("import QZQml 1.0\n", "import QZQml 1.0\nimport \"qrc:/qml\"\n");
        QFile copy(mFolder.path() + "/mainWithEmptySystemTab.qml");
        mReady = copy.open(QIODevice::WriteOnly) && copy.write(text) == text.size();
    }
    ~sSystemTabBench()
    {
        cTouchScreenFontManager::Cleanup();
        if (mInstalledPainters)
            UnInitGraphicsGlobals();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
    QUrl EmptyTabWindow() const { return QUrl::fromLocalFile(mFolder.path() + "/mainWithEmptySystemTab.qml"); }

    // Made, loaded, shown and its first frame drawn, then told that frame is
    // shown; false when it did not load.
    static bool ShowWindow(const QUrl& url)
    {
        cQQuickWidgetWithOwnContext view;
        view.setResizeMode(QQuickWidget::SizeRootObjectToView);
        view.resize(1920, 1200);
        if (!view.setSource(url))
            return false;
        view.show();
        const QImage frame = view.grabFramebuffer();
        benchmark::DoNotOptimize(frame.constBits());
        view.rootObject()->setProperty(cFirstFrameShown::kRootProperty, true);
        return !frame.isNull();
    }

    QTemporaryDir mFolder;
    bool mReady = false;
    bool mInstalledPainters = false;
};

void RunWindow(benchmark::State& state, bool withSystemPage)
{
    sSystemTabBench bench;
    if (!bench.mReady) {
        state.SkipWithError("the main window could not be copied");
        return;
    }
    const QUrl url = withSystemPage ? QUrl("qrc:/qml/main.qml") : bench.EmptyTabWindow();
    // Compiled once before timing, as the program compiles it at its first pass.
    if (!sSystemTabBench::ShowWindow(url)) {
        state.SkipWithError("the main window did not load");
        return;
    }
    for (auto _ : state) {
        if (!sSystemTabBench::ShowWindow(url)) {
            state.SkipWithError("the main window did not load");
            return;
        }
        state.PauseTiming();
        // What the closed window left to do.
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_MainWindowShown_WithSystemPage(benchmark::State& state) { RunWindow(state, true); }
BENCHMARK(BM_MainWindowShown_WithSystemPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_MainWindowShown_EmptySystemTab(benchmark::State& state) { RunWindow(state, false); }
BENCHMARK(BM_MainWindowShown_EmptySystemTab)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
