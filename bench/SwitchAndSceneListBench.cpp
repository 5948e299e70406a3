// The switch image set of "MOMENTARY_GREEN" at 60 x 40 made on a cache miss
// against its six faces painted straight by the button painter; and painting
// the eight visible rows of a 500-scene list against a 10-scene list scrolled
// to the same place; and a page of keys shown again after its sets went,
// against the same page while another page shown holds them. Each against
// its baseline in the same run.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "KRX/KRXQtGUIComponents/SceneListSource.h"
#include "KRX/KRXQtGUIComponents/SceneListWidgetPainters.h"
#include "KRX/KRXQtGUIComponents/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

#include <memory>

namespace {

struct sSwitchListBenchGlobals {
    cBenchFontsAndPainters mGlobals{cBenchFontsAndPainters::eWidgetFonts};
};

const QSize kMomentarySize(60, 40);
const char kMomentaryStyle[] = "MOMENTARY_GREEN";

// Both runs start every iteration from empty caches, so both pay the same
// for emptying them.
void EmptyPictureCaches(benchmark::State& state)
{
    state.PauseTiming();
    cSwitchImageFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
    state.ResumeTiming();
}

void BM_SwitchImages_MomentaryGreenCacheMiss(benchmark::State& state)
{
    sSwitchListBenchGlobals globals;
    for (auto _ : state) {
        EmptyPictureCaches(state);
        std::shared_ptr<cSwitchImages> images =
            cSwitchImageFactory::Instance()->GetSwitchImages(kMomentarySize, kMomentaryStyle);
        benchmark::DoNotOptimize(images);
    }
    cSwitchImageFactory::DeleteInstance();
}
BENCHMARK(BM_SwitchImages_MomentaryGreenCacheMiss);

void BM_SwitchImages_SixFacesPaintedStraight(benchmark::State& state)
{
    sSwitchListBenchGlobals globals;
    const QString style(kMomentaryStyle);
    const QStringList faces = {" *OFF*",      " *OFF*DOWN*",      " *OFF*DISABLED*",
                               " *State:1*", " *State:1*DOWN*", " *State:1*DISABLED*"};
    for (auto _ : state) {
        EmptyPictureCaches(state);
        for (const QString& face : faces) {
            QPixmap pixmap = gProjectGraphicsFactory->GetButtonPixmap(kMomentarySize, style + face);
            benchmark::DoNotOptimize(pixmap);
        }
    }
}
BENCHMARK(BM_SwitchImages_SixFacesPaintedStraight);

// Names and a few status icons, as a show's scene list has them.
class cBenchSceneSource : public cSceneListSource
{
public:
    QString GetSceneName(UWORD scene) const override { return QString("Scene name %1").arg(scene); }
    bool SceneExistsWithData(UWORD scene) const override { return scene % 2 == 0; }
    bool SceneLocked(UWORD scene) const override { return scene % 3 == 0; }
    bool SceneHasFilters(UWORD scene) const override { return scene % 5 == 0; }
    UWORD SceneCrossFadeTime(UWORD scene) const override { return scene % 7 == 0 ? 10 : 0; }
    bool SceneHasEmbeddedRecalls(UWORD) const override { return false; }
    int GetLastSceneRecalled() const override { return 3; }
    bool GetSceneGoOnTouch() const override { return false; }
};

void SceneListPaint(benchmark::State& state, int scenes)
{
    sSwitchListBenchGlobals globals;
    cBenchSceneSource source;
    cSceneListSource::Publish(&source);
    {
        cScenesListboxWidget list;
        QList<cAbstractListItem*> rows;
        for (int scene = 0; scene < scenes; ++scene)
            rows.append(new cSceneListWidgetPainter(UWORD(scene), list.GetItemOwner()));
        list.AddItems(rows);
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.resize(300, 100);
        list.show();
        // Eight rows in the box, scrolled one row down.
        const int rowHeight = list.GetItemHeight();
        list.resize(300, 100 + 8 * rowHeight - list.GetListboxBoxWidget()->height());
        list.SetCurrentAndGoIndex(2, 4);
        list.SetPixelsOffset(rowHeight);
        QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        list.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        for (auto _ : state) {
            list.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
            benchmark::DoNotOptimize(target.constBits());
        }
        if (list.GetPixelsOffset() != rowHeight || list.GetListboxBoxWidget()->height() != 8 * rowHeight)
            state.SkipWithError("the list is not eight rows scrolled by one");
    }
    cSceneListSource::Publish(nullptr);
}

void BM_SceneListPaint_500Scenes(benchmark::State& state) { SceneListPaint(state, 500); }
BENCHMARK(BM_SceneListPaint_500Scenes);

void BM_SceneListPaint_10Scenes(benchmark::State& state) { SceneListPaint(state, 10); }
BENCHMARK(BM_SceneListPaint_10Scenes);

// Forty keys in four styles, one of them with faces derived from its icons.
QWidget* SwitchPage(QWidget* window)
{
    static const char* const kStyles[] = {"LATCHING_GREY_RED", "LATCHING_GREY_BLUE", kMomentaryStyle,
                                          "HF_EQ_TYPE_SWITCH"};
    auto* page = new QWidget(window);
    page->resize(800, 400);
    for (int i = 0; i < 40; ++i) {
        auto* key = new cSwitchWidget(page);
        key->move((i % 10) * 70, (i / 10) * 90);
        key->resize(kMomentarySize);
        key->SetStyle(kStyles[i % 4]);
    }
    return page;
}

// The page hidden and shown again: with no other page of its styles shown,
// its four sets go at the hide and are made again at the show, from faces
// the picture cache still has; with a twin page shown, they stay held.
void SwitchPageShownAgain(benchmark::State& state, bool twinShown)
{
    sSwitchListBenchGlobals globals;
    {
        QWidget window;
        window.resize(800, 400);
        QWidget* page = SwitchPage(&window);
        QWidget* twin = SwitchPage(&window);
        twin->setVisible(twinShown);
        window.show();
        for (auto _ : state) {
            page->hide();
            page->show();
        }
        state.counters["sets"] = cSwitchImageFactory::Instance()->GetNumberOfHeldSets();
    }
    cSwitchImageFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
}

void BM_SwitchPage_ShownAgainSetsMadeAgain(benchmark::State& state) { SwitchPageShownAgain(state, false); }
BENCHMARK(BM_SwitchPage_ShownAgainSetsMadeAgain);

void BM_SwitchPage_ShownAgainSetsHeldBaseline(benchmark::State& state) { SwitchPageShownAgain(state, true); }
BENCHMARK(BM_SwitchPage_ShownAgainSetsHeldBaseline);

} // namespace
