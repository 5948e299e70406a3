// The FX page on the touch screen's holder: one unit's first input repatched
// (meters, send and insert links remade, bottom panels laid out) until the
// builder is idle, against the same link commands queued bare and the same
// widgets hidden and shown; and selecting another unit whose screen and
// bottom panels are made already, against hiding and showing the same widgets
// bare. Each against its baseline in the same run.
#include "FXScreenBenchSupport.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "KRX/KRXQtGUIComponents/FormHolder.h"
#include "KRX/TouchScreen/Forms/FXForm.h"
#include "KRX/TouchScreen/Forms/FXInsertControlForm.h"
#include "QZNet/Core/ParameterLinkingCommand.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/SystemBuilder.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXRack.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/FXUnit.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace FXPageBenchFile {

// An engine object the page links to; it answers current-value requests with nothing.
class cFXPageBenchObject : public cNetObject
{
public:
    explicit cFXPageBenchObject(const char* name) : cNetObject(name, 0xC000, false, false) {}
    ~cFXPageBenchObject() override { Unregister(); }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

struct sFXPageBench {
    sFXPageBench() : environment(FXScreenBenchMixer())
    {
        // The page's names noted from its first links, then made to exist.
        std::set<std::string> names;
        page = new cFXForm(nullptr);
        for (const sParameterLinkingCommand& c : gSystemBuilder->GetQueuedCommands()) {
            names.insert(c.mSourcePath);
            names.insert(c.mDestinationPath);
        }
        gSystemBuilder->AbortAllLinksAndExitbusy();
        // The page's own objects exist already; the rest are the engine's.
        for (const std::string& name : names)
            if (!gRegistryRouter->FindObjectByName(name.c_str()))
                objects.push_back(std::make_unique<cFXPageBenchObject>(name.c_str()));
        delete page;
        RunNetworkUntilBuilderIdle();
        page = new cFXForm(nullptr);
        holder = std::make_unique<cFormHolder>(eTouchScreenUnified, page, QSize(790, 600));
        holder->show();
        page->AboutToShowForm();
        RunNetworkUntilBuilderIdle();
        // Both units' screens made once.
        page->FXUnitSelected(1, true);
        page->FXUnitSelected(0, true);
        RunNetworkUntilBuilderIdle();
    }
    ~sFXPageBench()
    {
        holder.reset();
        RunNetworkUntilBuilderIdle();
        objects.clear();
        FXScreenBenchCleanup();
    }
    // What a selection of the unit shows: its screen and those of its bottom
    // panels its patch asks for.
    std::vector<QWidget*> Widgets(int unit) const
    {
        page->FXUnitSelected(UBYTE(unit), true);
        const cFXForm::sUnitWidgets& w = page->GetUnitWidgets(unit);
        std::vector<QWidget*> shown;
        for (QWidget* widget : {static_cast<QWidget*>(page->GetFrontPanel(unit)), static_cast<QWidget*>(w.mSend.mPanel),
                                static_cast<QWidget*>(w.mFXUnitPanel), static_cast<QWidget*>(w.mReturn.mPanel),
                                static_cast<QWidget*>(w.mMixPanel), static_cast<QWidget*>(page->GetInsertControlForm(unit))})
            if (widget->isVisible())
                shown.push_back(widget);
        return shown;
    }

    sHolderBenchEnvironment environment;
    std::vector<std::unique_ptr<cFXPageBenchObject>> objects;
    cFXForm* page = nullptr;
    std::unique_ptr<cFormHolder> holder;
};

void BM_FXPage_AnotherUnitSelected(benchmark::State& state)
{
    sFXPageBench bench;
    UBYTE next = 1;
    int changes = 0;
    for (auto _ : state) {
        bench.page->FXUnitSelected(next, true);
        changes += bench.page->GetSelectedFXUnit() == next;
        next ^= 1;
    }
    state.counters["shown"] = bench.page->isVisible();
    state.counters["changed"] = double(changes) / double(state.iterations());
}
BENCHMARK(BM_FXPage_AnotherUnitSelected)->Unit(benchmark::kMicrosecond);

void BM_FXPage_SameWidgetsHiddenAndShownBare(benchmark::State& state)
{
    sFXPageBench bench;
    const std::vector<QWidget*> units[2] = {bench.Widgets(0), bench.Widgets(1)};
    bench.page->FXUnitSelected(0, true);
    int next = 1;
    for (auto _ : state) {
        for (QWidget* widget : units[next ^ 1])
            widget->hide();
        for (QWidget* widget : units[next])
            widget->show();
        next ^= 1;
    }
    state.counters["shown"] = bench.page->isVisible();
    state.counters["widgets"] = double(units[0].size());
}
BENCHMARK(BM_FXPage_SameWidgetsHiddenAndShownBare)->Unit(benchmark::kMicrosecond);

// Unit 1's first input fed by the input direct outputs of inputs 1 and 3 in turn.
struct sFXRepatchBench : sFXPageBench {
    sFXRepatchBench()
    {
        points = environment.holder->GetAudioSendReceivePointManager();
        unit = environment.holder->GetFXRack()->GetFXUnit(0);
        for (int to : {1, 0}) {
            Patch(to);
            commands[to] = gSystemBuilder->GetQueuedCommands();
            // The direct outputs the links name, as the engine has them.
            for (const sParameterLinkingCommand& c : commands[to])
                for (const char* name : {c.mSourcePath, c.mDestinationPath})
                    if (!gRegistryRouter->FindObjectByName(name))
                        objects.push_back(std::make_unique<cFXPageBenchObject>(name));
            RunNetworkUntilBuilderIdle();
        }
        const cFXForm::sUnitWidgets& w = page->GetUnitWidgets(0);
        for (QWidget* widget : {static_cast<QWidget*>(w.mSend.mPanel), static_cast<QWidget*>(w.mFXUnitPanel),
                                static_cast<QWidget*>(w.mReturn.mPanel), static_cast<QWidget*>(w.mMixPanel)})
            if (widget->isVisible())
                panels.push_back(widget);
    }
    void Patch(int to)
    {
        using tTask = cAudioSendReceivePointManager::sASRPMTask;
        points->PerformTasks({tTask::SetTargetToHaveSource(
            unit->GetAudioReceivePoint(0), points->GetSendPoint(eAudioSourceType(7), UWORD(2 * to)))});
    }
    cAudioSendReceivePointManager* points = nullptr;
    cFXUnit* unit = nullptr;
    std::vector<sParameterLinkingCommand> commands[2];
    std::vector<QWidget*> panels;
};

void BM_FXPage_UnitRepatchedUntilIdle(benchmark::State& state)
{
    sFXRepatchBench bench;
    int next = 1;
    for (auto _ : state) {
        bench.Patch(next);
        if (!RunNetworkUntilBuilderIdle())
            state.SkipWithError("the builder never settled");
        next ^= 1;
    }
    state.counters["links"] = double(bench.commands[0].size() + bench.commands[1].size()) / 2;
    state.counters["panels"] = double(bench.panels.size());
}
BENCHMARK(BM_FXPage_UnitRepatchedUntilIdle)->Unit(benchmark::kMicrosecond);

void BM_FXPage_RepatchLinksQueuedAndWidgetsShownBare(benchmark::State& state)
{
    sFXRepatchBench bench;
    int next = 1;
    for (auto _ : state) {
        for (const sParameterLinkingCommand& command : bench.commands[next])
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        for (QWidget* widget : bench.panels)
            widget->hide();
        for (QWidget* widget : bench.panels)
            widget->show();
        if (!RunNetworkUntilBuilderIdle())
            state.SkipWithError("the builder never settled");
        next ^= 1;
    }
}
BENCHMARK(BM_FXPage_RepatchLinksQueuedAndWidgetsShownBare)->Unit(benchmark::kMicrosecond);

} // namespace FXPageBenchFile
