// Painting a slider value widget (its background and bar, from ready
// pixmaps) against a plain QPainter fill of its size painted the same way: a
// widget whose paint event only fills its rectangle, both rendered by the
// toolkit into the same image, in the same run. For scale, the same widget
// with its two text displays, and the bare fill without any widget.
#include "KRX/KRXQtGUIComponents/GraphicsGlobals.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

const QSize kValueWidgetBenchSize(100, 40);
const QColor kValueWidgetBenchFill(189, 189, 189);

class cValueWidgetBenchFill : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kValueWidgetBenchFill);
    }
};

// The picture implementation, the fonts, a slider at 0.6 with its bar drawn
// and texts set, the fill widget of the same size, and the image both paint into.
struct sValueWidgetBenchSetup {
    // Made first and taken down last, around the slider.
    cBenchFontsAndPainters globals{cBenchFontsAndPainters::eWidgetFonts};
    sValueWidgetBenchSetup()
    {
        slider = std::make_unique<cValueWidget>(cFontManager::Instance()->mStyleWhite12, kValueWidgetBenchSize,
                                                cValueWidgetBase::DISPLAY_STYLE_SLIDER);
        slider->GetTextDisplay()->SetText("-12.5");
        slider->GetUnitsTextDisplay()->SetText("dB");
        slider->UpdateToPos(0.6f);
        QCoreApplication::sendPostedEvents();
        fill.resize(kValueWidgetBenchSize);
        image = QImage(kValueWidgetBenchSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Both widgets' pending size and polish are settled before timing.
        slider->render(&image);
        fill.render(&image);
    }
    ~sValueWidgetBenchSetup()
    {
        slider.reset();
    }
    std::unique_ptr<cValueWidget> slider;
    cValueWidgetBenchFill fill;
    QImage image;
};

void RenderValueWidgetBench(benchmark::State& state, QWidget& widget, QImage& image, QWidget::RenderFlags flags)
{
    for (auto _ : state) {
        widget.render(&image, QPoint(), QRegion(), flags);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ValueWidgetSliderPaint(benchmark::State& state)
{
    sValueWidgetBenchSetup setup;
    RenderValueWidgetBench(state, *setup.slider, setup.image, QWidget::RenderFlags());
}
BENCHMARK(BM_ValueWidgetSliderPaint);

void BM_ValueWidgetPlainFillWidgetBaseline(benchmark::State& state)
{
    sValueWidgetBenchSetup setup;
    RenderValueWidgetBench(state, setup.fill, setup.image, QWidget::RenderFlags());
}
BENCHMARK(BM_ValueWidgetPlainFillWidgetBaseline);

void BM_ValueWidgetSliderPaintWithTexts(benchmark::State& state)
{
    sValueWidgetBenchSetup setup;
    RenderValueWidgetBench(state, *setup.slider, setup.image, QWidget::DrawChildren);
}
BENCHMARK(BM_ValueWidgetSliderPaintWithTexts);

void BM_ValueWidgetBareFill(benchmark::State& state)
{
    sValueWidgetBenchSetup setup;
    for (auto _ : state) {
        QPainter painter(&setup.image);
        painter.fillRect(QRect(QPoint(), kValueWidgetBenchSize), kValueWidgetBenchFill);
        painter.end();
        benchmark::DoNotOptimize(setup.image.constBits());
    }
}
BENCHMARK(BM_ValueWidgetBareFill);

} // namespace
