// The painted widget kit: a picture cache hit against a bare hash lookup of
// the same size and name; painting a styled panel and an image switch against
// plain QPainter fills of their sizes. Each against its baseline in the same run.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

// The program's picture implementations and fonts, as start-up makes them.
struct sWidgetKitBenchGlobals {
    cBenchFontsAndPainters mGlobals{cBenchFontsAndPainters::eWidgetFonts};
};

const QSize kPanelSize(400, 300);
const QSize kSwitchSize(80, 40);

// Both tables hold as many entries as a busy screen would leave in the cache.
constexpr int kCachedPictures = 500;

void BM_PictureLookup_CacheHit(benchmark::State& state)
{
    sWidgetKitBenchGlobals globals;
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (int i = 0; i < kCachedPictures; ++i)
        cache->GetPanel(QSize(20 + i, 20), "INSET");
    const QString style("INSET");
    const QSize size(200, 40);
    cache->GetPanel(size, style);
    for (auto _ : state) {
        QPixmap pixmap = cGraphicsFactory::Instance()->GetPanel(size, style);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_PictureLookup_CacheHit);

void BM_PictureLookup_BareHash(benchmark::State& state)
{
    QHash<cStyleKey, QPixmap> table;
    QPixmap picture(8, 8);
    for (int i = 0; i < kCachedPictures; ++i)
        table.insert(cStyleKey(QSize(20 + i, 20), "INSET"), picture);
    const QString style("INSET");
    const QSize size(200, 40);
    table.insert(cStyleKey(size, style), picture);
    for (auto _ : state) {
        QPixmap pixmap = table.value(cStyleKey(size, style));
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_PictureLookup_BareHash);

void BM_PanelPaint_StyledPanel(benchmark::State& state)
{
    sWidgetKitBenchGlobals globals;
    cStyledPanel panel;
    panel.resize(kPanelSize);
    panel.SetStyle("INSET");
    panel.SetBackground(QColor(30, 30, 30));
    QImage target(kPanelSize, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter painter(&target);
        panel.PaintPanel(painter);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PanelPaint_StyledPanel);

void BM_PanelPaint_PlainFill(benchmark::State& state)
{
    QImage target(kPanelSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.fillRect(QRect(QPoint(0, 0), kPanelSize), QColor(30, 30, 30));
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PanelPaint_PlainFill);

void BM_SwitchPaint_ImageSwitch(benchmark::State& state)
{
    sWidgetKitBenchGlobals globals;
    // Faces of the switch's own size, as the image factory paints them.
    cSwitchImages images(2);
    for (UBYTE s = 0; s < 2; ++s)
        for (int face = 0; face < cSwitchImages::kNumberOfDisplayStates; ++face) {
            QPixmap pixmap(kSwitchSize);
            pixmap.fill(QColor(40 * s, 120, 40 * face));
            images.SetPixmap(s, cSwitchImages::eDisplayState(face), pixmap);
        }
    cSwitchWidget key;
    key.resize(kSwitchSize);
    key.SetSwitchImages(&images);
    key.SetState(1);
    QImage target(kSwitchSize, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter painter(&target);
        key.PaintSwitch(painter);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_SwitchPaint_ImageSwitch);

void BM_SwitchPaint_PlainFill(benchmark::State& state)
{
    QImage target(kSwitchSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.fillRect(QRect(QPoint(0, 0), kSwitchSize), QColor(40, 120, 40));
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_SwitchPaint_PlainFill);

} // namespace
