// The preamp page of the processing screen: building the whole page (its
// widget tree with styles, texts, captions and highlights, its 30-odd drivers
// and their net objects, the selector links queued, the setup menu with its
// request object) against building the page's widget tree alone, without
// drivers or links; and, for reference, the bare tree as its designer laid it
// out. All in the same run; the links are dropped from the system builder
// between iterations, untimed, as is the deletion of what was built.
#include "BenchNullEventLogger.h"
#include "KRX/KRXCommon/Surface/Discovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Processing/PreampForm.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <memory>

namespace PreampPageBenchFile {

// The object network, the holder's first stage, fonts and pictures, as the
// touch screen has them when its processing screen first shows the page.
struct sPreampPageBench {
    sPreampPageBench()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        cTouchScreenFontManager::Init(1.0f);
        InitGraphicsGlobals();
        cUIManagerHolder::Instance();
    }
    ~sPreampPageBench()
    {
        DropLinks();
        cUIManagerHolder::DeleteInstance();
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cSurfaceDiscovery::DeleteInstance();
        cDiscovery::DeleteInstance();
        cEventLogger::SetInstance(nullptr);
    }
    static void DropLinks()
    {
        if (gSystemBuilder)
            gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    cBenchNullEventLogger logger;
};

void BM_PreampPageBuild(benchmark::State& state)
{
    sPreampPageBench bench;
    // The first page fills the picture caches every later one shares.
    delete new cPreampForm(nullptr);
    bench.DropLinks();
    for (auto _ : state) {
        auto* page = new cPreampForm(nullptr);
        state.PauseTiming();
        if (page->GetUi().mSourceSelectMono->objectName() != "mSourceSelectMono")
            state.SkipWithError("the page was not built");
        delete page;
        bench.DropLinks();
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreampPageBuild)->Unit(benchmark::kMicrosecond);

// The page's widget tree without drivers or links.
void BM_PreampPageBuild_WidgetTreeBaseline(benchmark::State& state)
{
    sPreampPageBench bench;
    delete new cPreampForm(nullptr, cPreampForm::eWidgetsOnly);
    for (auto _ : state) {
        auto* page = new cPreampForm(nullptr, cPreampForm::eWidgetsOnly);
        state.PauseTiming();
        if (page->GetSocketRepresenter() || page->GetUi().mSourceSelectMono->Count() != 14)
            state.SkipWithError("the tree was not built alone");
        delete page;
        bench.DropLinks();
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreampPageBuild_WidgetTreeBaseline)->Unit(benchmark::kMicrosecond);

// The designer's tree, bare: no styles, texts or captions either.
void BM_PreampPageBuild_DesignerTreeReference(benchmark::State& state)
{
    sPreampPageBench bench;
    for (auto _ : state) {
        auto* form = new QWidget();
        Ui_cPreampForm ui;
        ui.setupUi(form);
        state.PauseTiming();
        if (form->objectName() != "cPreampForm")
            state.SkipWithError("the tree was not built");
        delete form;
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PreampPageBuild_DesignerTreeReference)->Unit(benchmark::kMicrosecond);

} // namespace PreampPageBenchFile
