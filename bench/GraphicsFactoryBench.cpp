// First paint of each picture family by the project painter (what a cache miss
// costs), against the bare work of making a pixmap of the same size and
// filling it with QPainter; and the rebuild of a cap-skin fader knob against
// drawing its cap image into a new pixmap.
#include "KRX/KRXQtGUIComponents/FaderStyles.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"

#include "PainterBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QPainter>

namespace {

struct sPaintCase
{
    const char* name;
    QSize size;
    const char* style;
    QPixmap (cProjectGraphicsFactory::*getter)(QSize, QString);
};

const sPaintCase kPaintCases[] = {
    {"MeterWithNumbers", {8, 200}, "METER_STYLE_DEFAULT NUMERICAL_SCALE Min:**-15360** Max:**4608** ",
     &cProjectGraphicsFactory::GetScaledMeter},
    {"TitledPanel", {300, 200}, "TITLE TITLEBAR GREY_BLUE_BACKGROUND SILVER_BORDER",
     &cProjectGraphicsFactory::GetPanel},
    {"FaderSlot", {30, 300}, "FADER_STYLE_DEFAULT ACTIVE", &cProjectGraphicsFactory::GetFaderSlot},
    {"GlowingRotary", {60, 60}, "ROTARY*GLOW*YELLOW*ON*", &cProjectGraphicsFactory::GetRotary},
    {"Tab", {120, 40}, "TAB_INACTIVE_FREE", &cProjectGraphicsFactory::GetTabBackground},
    {"ListItem", {200, 40}, "LIST_ITEM_SELECTED NEXT", &cProjectGraphicsFactory::GetListboxItemBackground},
    {"Cell", {50, 50}, "CELL_STEREO_INVALID", &cProjectGraphicsFactory::GetCell},
    {"Icon", {40, 40}, "ICON_TICK_LIST", &cProjectGraphicsFactory::GetIcon},
    // The costliest slot: seven stroked and filled outlines.
    {"BadScienceFaderSlot", {30, 300}, "BAD_SCIENCE_FADER ACTIVE", &cProjectGraphicsFactory::GetFaderSlot},
};

void BM_FirstPaint(benchmark::State& state)
{
    const sPaintCase& paint = kPaintCases[state.range(0)];
    cPainterBenchSetUp painters;
    cProjectGraphicsFactory& factory = painters.Factory();
    const QString style = QString::fromLatin1(paint.style);
    for (auto _ : state) {
        QPixmap pixmap = (factory.*paint.getter)(paint.size, style);
        benchmark::DoNotOptimize(pixmap);
    }
    state.SetLabel(paint.name);
}
BENCHMARK(BM_FirstPaint)->DenseRange(0, int(std::size(kPaintCases)) - 1);

// Baseline: a new pixmap of the same size filled through QPainter.
void BM_FirstPaintBaseline(benchmark::State& state)
{
    const sPaintCase& paint = kPaintCases[state.range(0)];
    for (auto _ : state) {
        QPixmap pixmap(paint.size);
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), QColor(82, 87, 92));
        painter.end();
        benchmark::DoNotOptimize(pixmap);
    }
    state.SetLabel(paint.name);
}
BENCHMARK(BM_FirstPaintBaseline)->DenseRange(0, int(std::size(kPaintCases)) - 1);

void BM_CapSkinKnob(benchmark::State& state)
{
    const cPainterBenchSetUp painters;
    cFaderWidget fader;
    fader.resize(21, 300);
    cFaderStyles::SetFaderStyle(&fader, "BACK_IN_BLACK_FADER");
    auto* skin = static_cast<cFaderStyles*>(fader.GetFaderImageData());
    for (auto _ : state) {
        skin->CreateFader();
        benchmark::DoNotOptimize(skin->GetKnob());
    }
}
BENCHMARK(BM_CapSkinKnob);

// Baseline: the cap image drawn into a new pixmap of the knob's size.
void BM_CapSkinKnobBaseline(benchmark::State& state)
{
    const cPainterBenchSetUp painters;
    const QImage cap = cImageManager::Instance()->mFaderImages->mDbx2231_21x40;
    for (auto _ : state) {
        QPixmap pixmap(21, 40);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.drawImage(0, 0, cap);
        painter.end();
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_CapSkinKnobBaseline);

} // namespace
