// Meters: one tick of 128 bar meters, a level each through their display
// drivers, against the bare level-to-pixel arithmetic; painting a linked
// 8 x 200 meter from its pixmaps against a plain QPainter fill of that size.
#include "QtGUIComponents/QZNetDrivers/MeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

constexpr int kBenchMeters = 128;
constexpr GAIN kBenchMeterMinimum = -12288;
constexpr GAIN kBenchMeterMaximum = 0;

// Opaque images stand for the factory's pictures: the meters need no factory.
struct sMeterBenchImages {
    sMeterBenchImages()
    {
        images.mOffImage = QImage(8, 200, QImage::Format_RGB32);
        images.mOnImage = QImage(8, 200, QImage::Format_RGB32);
        images.mOffImage.fill(Qt::darkGreen);
        images.mOnImage.fill(Qt::green);
    }
    sMeterWidgetImages images;
};

// The images are made on the first call and live until the program ends, so the pointer given to
// each meter's Init stays valid for the meter's whole life.
sMeterBenchImages& MeterBenchImages()
{
    static sMeterBenchImages images;
    return images;
}

// The levels of one tick, changing from tick to tick.
GAIN BenchLevel(int meter, int tick)
{
    // The remainder runs from 0 to 12999, so levels go from -12288 up to 711 and some pass the
    // maximum of 0, which brings in the upper limit too. Meter 1 at tick 2 gives 97 + 62 = 159, a
    // level of -12129.
    return GAIN(kBenchMeterMinimum + ((meter * 97 + tick * 31) % 13000));
}

void BM_MeterTick_DisplayDrivers(benchmark::State& state)
{
    std::vector<std::unique_ptr<cMeterWidget>> meters;
    // Declared after the meters so that the drivers, which hold plain pointers to them, are
    // destroyed first.
    std::vector<std::unique_ptr<cMeterWidgetDisplayDriver>> drivers;
    for (int i = 0; i < kBenchMeters; ++i) {
        meters.emplace_back(new cMeterWidget);
        meters.back()->resize(8, 200);
        meters.back()->Init(kBenchMeterMinimum, kBenchMeterMaximum, cMeterWidget::eMeterStyleDefault,
                            &MeterBenchImages().images);
        meters.back()->SetConnected(true);
        drivers.emplace_back(new cMeterWidgetDisplayDriver(meters.back().get(), nullptr, 32767, -384, false, 0));
    }
    int tick = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBenchMeters; ++i) {
            const GAIN level = BenchLevel(i, tick);
            // The second value lies 200 below the level.
            drivers[size_t(i)]->NewMeterValueLog(level, GAIN(level - 200));
        }
        ++tick;
        // Reading one bar's pixel level keeps a result of the tick in use.
        benchmark::DoNotOptimize(meters.front()->GetBar()->GetLevelInPixels());
    }
    state.SetItemsProcessed(state.iterations() * kBenchMeters);
}
BENCHMARK(BM_MeterTick_DisplayDrivers);

// Runs the same level sequence as the driver benchmark, with tick also starting at 0, but keeps
// the results in two plain arrays, so the difference between the two is the cost of drivers and
// widgets.
void BM_MeterTick_BareArithmetic(benchmark::State& state)
{
    const int length = 200;
    // 200 pixels over 12288 units is about 0.0163 pixels per unit. A level of -3000 is 9288 units
    // above the minimum, which gives 151.17 and is cut to 151.
    const float pixelsPerUnit = float(length) / float(kBenchMeterMaximum - kBenchMeterMinimum);
    std::vector<int> levels(kBenchMeters), peaks(kBenchMeters);
    auto pixels = [&](GAIN value) {
        if (value <= kBenchMeterMinimum)
            return 0;
        if (value >= kBenchMeterMaximum)
            return length;
        // Both ends have returned already; the bound only keeps float rounding from leaving the
        // range 0 to length.
        return qBound(0, int((int(value) - int(kBenchMeterMinimum)) * pixelsPerUnit), length);
    };
    int tick = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBenchMeters; ++i) {
            const GAIN level = BenchLevel(i, tick);
            // The second value is the lower one, so the larger of the two is the level itself and
            // both conversions work on the same number.
            const GAIN peak = std::max(level, GAIN(level - 200));
            levels[size_t(i)] = pixels(level);
            peaks[size_t(i)] = pixels(peak);
        }
        ++tick;
        benchmark::DoNotOptimize(levels.data());
        benchmark::DoNotOptimize(peaks.data());
        // Makes the compiler treat the arrays as read here, so the stores of each tick can't be
        // dropped or merged with those of the next.
        benchmark::ClobberMemory();
    }
    // Items are meters rather than ticks, as in the driver benchmark, so the two rates compare
    // directly.
    state.SetItemsProcessed(state.iterations() * kBenchMeters);
}
BENCHMARK(BM_MeterTick_BareArithmetic);

void BM_MeterPaint_LinkedMeter(benchmark::State& state)
{
    cMeterWidget meter;
    meter.resize(8, 200);
    meter.Init(kBenchMeterMinimum, kBenchMeterMaximum, cMeterWidget::eMeterStyleDefault, &MeterBenchImages().images);
    meter.SetConnected(true);
    // The level is set once before the loop, so the passes time painting alone with no level
    // change between them.
    meter.NewMeterValueLog(-3000, -1000);
    QImage target(8, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A painter is opened and closed on the image in each pass, here and in the plain fill, so
        // that cost is in both figures and their difference comes from the drawing.
        QPainter painter(&target);
        meter.GetBar()->PaintBar(painter);
    }
}
BENCHMARK(BM_MeterPaint_LinkedMeter);

void BM_MeterPaint_PlainFill(benchmark::State& state)
{
    QImage target(8, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.fillRect(0, 0, 8, 200, Qt::green);
    }
}
BENCHMARK(BM_MeterPaint_PlainFill);

} // namespace
