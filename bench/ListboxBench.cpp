// Painting a list box of 10,000 entries against one of 10 of the same size,
// scrolled to the same offset: painting visits only the visible entries, so
// the long list should cost no more than the short one.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

// Fonts and pictures for the run of one benchmark.
struct sListboxBenchGlobals {
    sListboxBenchGlobals()
    {
        cFontManager::Init(1.0f);
        InitGraphicsGlobals();
    }
    ~sListboxBenchGlobals()
    {
        UnInitGraphicsGlobals();
        cFontManager::Cleanup();
    }
};

// 200 x 158 (a box 150 high, shorter than ten entries), scrolled 200 pixels down.
void ListboxPaint(benchmark::State& state, int entries)
{
    sListboxBenchGlobals globals;
    cListboxWidget listbox;
    QList<QString> texts;
    texts.reserve(entries);
    for (int i = 0; i < entries; ++i)
        texts.append(QString("Scene %1").arg(i));
    listbox.AddAndAllocateItems(texts);
    listbox.setAttribute(Qt::WA_DontShowOnScreen);
    listbox.resize(200, 158);
    listbox.show();
    listbox.SetSelectedIndex(3);
    listbox.UpdateLocation();
    listbox.SetPixelsOffset(200);
    QImage target(200, 158, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (auto _ : state) {
        listbox.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.constBits());
    }
    if (listbox.GetPixelsOffset() != 200)
        state.SkipWithError("the offset moved while painting");
}

void BM_ListboxPaint_10000Entries(benchmark::State& state)
{
    ListboxPaint(state, 10000);
}
BENCHMARK(BM_ListboxPaint_10000Entries);

void BM_ListboxPaint_10Entries(benchmark::State& state)
{
    ListboxPaint(state, 10);
}
BENCHMARK(BM_ListboxPaint_10Entries);

} // namespace
