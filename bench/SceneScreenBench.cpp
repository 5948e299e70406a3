// The scenes screen. One safe toggled by a touch on the 128-row input table
// shown in its view (the write, the model reset and the view's relayout and
// repaint), against the same model reset issued bare on that view. The scene
// manager page switched to a 500-cue list, against filling the same list box
// with the same painters bare. Each against its baseline in the same run.
#include "BenchNullEventLogger.h"
#include "TouchScreenCore/SceneSafesTestModel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/Scenes/SceneSafesTableItemDelegate.h"
#include "KRX/TouchScreen/Forms/Scenes/ScenesForm.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"
#include "QZNet/Core/QZNetMessage.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TableView.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include <memory>

namespace SceneScreenBenchFile {

struct sSceneScreenBenchGlobals {
    sSceneScreenBenchGlobals()
    {
        cEventLogger::SetInstance(&logger);
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        cTouchScreenFontManager::Init(1.0f);
        cTabWidgetStyles::ResetForTests();
        InitGraphicsGlobals();
    }
    ~sSceneScreenBenchGlobals()
    {
        UnInitGraphicsGlobals();
        cTouchScreenFontManager::Cleanup();
        UninitialiseSyscall();
        cEventLogger::SetInstance(nullptr);
    }
    cBenchNullEventLogger logger;
};

class cBenchSafesModel : public cTestSafesModel
{
public:
    void BareReset()
    {
        beginResetModel();
        endResetModel();
    }
};

// The 128 mono inputs of a unit with no configuration known, in a shown view.
struct sSafesTable {
    sSafesTable()
    {
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(800, 480);
        view.show();
        QCoreApplication::processEvents();
    }
    // The view's layout and a frame, as the screen would draw next.
    void Draw()
    {
        QCoreApplication::processEvents();
        view.viewport()->render(&target);
    }
    cBenchSafesModel model;
    cSceneSafesTableItemDelegate delegate;
    cTableView view;
    QImage target{QSize(800, 480), QImage::Format_ARGB32_Premultiplied};
};

void BM_SafesTable_CellToggledInView(benchmark::State& state)
{
    sSceneScreenBenchGlobals globals;
    sSafesTable table;
    if (table.model.rowCount() != 128)
        state.SkipWithError("not the 128-row input table");
    const QModelIndex cell = table.model.index(5, 9);
    bool value = false;
    for (auto _ : state) {
        value = !value;
        table.model.setData(cell, value);
        table.Draw();
    }
    if (table.model.mInput[9][5] != value)
        state.SkipWithError("the safe was not written");
}
BENCHMARK(BM_SafesTable_CellToggledInView)->Unit(benchmark::kMicrosecond);

void BM_SafesTable_BareResetInView(benchmark::State& state)
{
    sSceneScreenBenchGlobals globals;
    sSafesTable table;
    for (auto _ : state) {
        table.model.BareReset();
        table.Draw();
    }
}
BENCHMARK(BM_SafesTable_BareResetInView)->Unit(benchmark::kMicrosecond);

// A client holding a cue list of all 500 scenes, and the page over it.
struct sCueListPage {
    sCueListPage()
    {
        {
            cSyscallPollLocker lock;
            client = std::make_unique<cSceneManagerIntermediateClient>();
        }
        cQZNetMessage cues(1000);
        for (UWORD slot = 0; slot < 500; ++slot)
            cues.SetDataBufferUWORD(UWORD(499 - slot), slot * 2);
        cues.mMethod = cSceneManagerIntermediateClient::P_CUE_LIST;
        client->EntrypointMessage(cues);
        page = std::make_unique<cScenesForm>(eTouchScreenUnified, client.get(), nullptr, nullptr);
        page->CuelistChanged();
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->show();
        QCoreApplication::processEvents();
    }
    ~sCueListPage()
    {
        page.reset();
        cSyscallPollLocker lock;
        client.reset();
    }
    std::unique_ptr<cSceneManagerIntermediateClient> client;
    std::unique_ptr<cScenesForm> page;
};

void BM_ScenesPage_SwitchedTo500CueList(benchmark::State& state)
{
    sSceneScreenBenchGlobals globals;
    sCueListPage setup;
    cScenesListboxWidget* list = setup.page->Ui().mSceneList;
    for (auto _ : state) {
        state.PauseTiming();
        setup.page->AllScenesListSelected();
        state.ResumeTiming();
        setup.page->CueListSelected();
        QCoreApplication::processEvents();
    }
    if (list->GetItemCount() != 500)
        state.SkipWithError("the cue list is not shown");
}
BENCHMARK(BM_ScenesPage_SwitchedTo500CueList)->Unit(benchmark::kMicrosecond);

void BM_ScenesPage_SameListFilledBare(benchmark::State& state)
{
    sSceneScreenBenchGlobals globals;
    sCueListPage setup;
    cScenesListboxWidget* list = setup.page->Ui().mSceneList;
    QList<cSceneListWidgetPainter*> painters;
    for (int slot = 0; slot < 500; ++slot)
        painters << setup.page->GetCueListEntry(slot);
    for (auto _ : state) {
        state.PauseTiming();
        setup.page->AllScenesListSelected();
        state.ResumeTiming();
        list->RemoveAllItems();
        for (cSceneListWidgetPainter* painter : painters)
            list->AddItemLater(painter);
        list->UpdateList();
        QCoreApplication::processEvents();
    }
    if (list->GetItemCount() != 500)
        state.SkipWithError("the cue list is not shown");
}
BENCHMARK(BM_ScenesPage_SameListFilledBare)->Unit(benchmark::kMicrosecond);

} // namespace SceneScreenBenchFile
