// First paint of every button family at 120 x 40 by the project painter, up,
// pressed and disabled, with the icons and the up faces that derived faces
// draw from already in the cache, and the parts some painters keep per size
// (the sim-style rim, the main LR border and fader) made by the first call;
// against a plain QPainter fill of a new pixmap of the same size in the same
// run. The same at a new size each time, where those parts are made anew,
// against the same fill at those sizes.
#include "PainterBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QPainter>

namespace {

const QSize kButtonBenchSize(120, 40);

// One key per painter; each is run up, pressed and disabled.
const char* const kButtonBenchFamilies[] = {
    "GREEN_RECT_BUTTON *OFF*",
    "EDITOR_GREEN_RECT_BUTTON *OFF*",
    "EDITOR_RGB_RECT_BUTTON **3** *ON*",
    "MOMENTARY_GREEN_ICON_RECALL_BUTTON",
    "LATCHING_GREY_GREEN *OFF*",
    "TEXT_ENTRY_BUTTON *OFF*",
    "TEXT_EDIT_BUTTON *ON*",
    "QUICK_NAME_BUTTON *ON*",
    "TABLE_HEADER_BUTTON *ON*",
    "ROUND_ICON_DEFAULT_PLUS",
    "SYSTEM_STATUS_PANEL_BUTTON *ON*",
    "INDICATOR_ONLY *ON*",
    "MAIN_LR_GANGED_BUTTON *ON*",
    "MAIN_LR_INDIVIDUAL_BUTTON *OFF*",
};
const char* const kButtonBenchFaces[] = {"", " *DOWN*", " *DISABLED*"};
constexpr int kButtonBenchFaceCount = 3;

QString ButtonBenchKey(int index)
{
    return QString::fromLatin1(kButtonBenchFamilies[index / kButtonBenchFaceCount]) +
           QString::fromLatin1(kButtonBenchFaces[index % kButtonBenchFaceCount]);
}

void BM_ButtonFirstPaint(benchmark::State& state)
{
    cPainterBenchSetUp painters;
    cProjectGraphicsFactory& factory = painters.Factory();
    const QString key = ButtonBenchKey(int(state.range(0)));
    // Warm the cache: the up face a derived face draws from, and the icons.
    benchmark::DoNotOptimize(cGraphicsFactory::Instance()->GetButtonPixmap(kButtonBenchSize, key));
    for (auto _ : state) {
        QPixmap pixmap = factory.GetButtonPixmap(kButtonBenchSize, key);
        benchmark::DoNotOptimize(pixmap);
    }
    state.SetLabel(key.toStdString());
}
BENCHMARK(BM_ButtonFirstPaint)
    ->DenseRange(0, int(std::size(kButtonBenchFamilies)) * kButtonBenchFaceCount - 1)
    ->Unit(benchmark::kMicrosecond);

// Baseline: a new pixmap of the size filled through QPainter.
void BM_ButtonFirstPaintBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        QPixmap pixmap(kButtonBenchSize);
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), QColor(139, 139, 139));
        painter.end();
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_ButtonFirstPaintBaseline)->Unit(benchmark::kMicrosecond);

// A new size at every paint: 80 widths, more than the painters keep parts
// for, so each paint makes its parts too.
QSize ButtonBenchNewSize(int& next)
{
    next = (next + 1) % 80;
    return QSize(100 + next, 40);
}

void BM_ButtonFirstPaintAtNewSizes(benchmark::State& state)
{
    cPainterBenchSetUp painters;
    cProjectGraphicsFactory& factory = painters.Factory();
    const QString key = ButtonBenchKey(int(state.range(0)));
    int next = 0;
    for (auto _ : state) {
        QPixmap pixmap = factory.GetButtonPixmap(ButtonBenchNewSize(next), key);
        benchmark::DoNotOptimize(pixmap);
    }
    state.SetLabel(key.toStdString());
}
// The sim-style key and the two main LR buttons, up.
BENCHMARK(BM_ButtonFirstPaintAtNewSizes)->Arg(0)->Arg(36)->Arg(39)->Unit(benchmark::kMicrosecond);

void BM_ButtonFirstPaintAtNewSizesBaseline(benchmark::State& state)
{
    int next = 0;
    for (auto _ : state) {
        QPixmap pixmap(ButtonBenchNewSize(next));
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), QColor(139, 139, 139));
        painter.end();
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_ButtonFirstPaintAtNewSizesBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
