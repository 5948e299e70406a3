// On-screen controls bound to the network: one network tick over 1,000 bound
// controls with nothing changed against the same driver reads in a plain
// loop; a value's texts against snprintf of the same figures; painting a
// 40 x 200 fader against a plain fill of that size. Each against its
// baseline in the same run.
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/UserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"

#include "MixRackBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBoundControls = 1000;

struct sControlBenchNetwork {
    sControlBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sControlBenchNetwork() { UninitialiseSyscall(); }
};

// Faders at rest, each bound by a linear driver to its own controller net object.
struct sBoundControls {
    sBoundControls()
    {
        for (int i = 0; i < kBoundControls; ++i) {
            faders.emplace_back(new cFaderWidget);
            faders.back()->UpdateToPos(float(i) / kBoundControls);
            const std::string name = "Bench Control " + std::to_string(i);
            drivers.emplace_back(new cUserControlCCDriverQObject(&FORMAT_GAIN_1DP, faders.back().get(), name.c_str(),
                                                                 0, 0xFFFF, true, nullptr));
            drivers.back()->setParent(nullptr);
        }
        // Past the first tick, which only learns the values.
        MixRackBenchTick();
        MixRackBenchTick();
    }
    ~sBoundControls()
    {
        drivers.clear();
        faders.clear();
        gRegistryRouter->SyscallPoll();
    }
    std::vector<std::unique_ptr<cFaderWidget>> faders;
    std::vector<std::unique_ptr<cUserControlCCDriverQObject>> drivers;
};

void BM_ControlTick_Registry(benchmark::State& state)
{
    sControlBenchNetwork network;
    sBoundControls controls;
    for (auto _ : state)
        MixRackBenchTick();
    state.SetItemsProcessed(state.iterations() * kBoundControls);
}
BENCHMARK(BM_ControlTick_Registry);

// The same reads in a plain loop: no registry, no net objects.
void BM_ControlTick_DriverReadsOnly(benchmark::State& state)
{
    sControlBenchNetwork network;
    sBoundControls controls;
    std::vector<cContinuousControllerDriver*> drivers;
    for (const auto& d : controls.drivers)
        drivers.push_back(d.get());
    for (auto _ : state) {
        unsigned sum = 0;
        for (cContinuousControllerDriver* d : drivers)
            sum += d->ReadControllerValue() + d->ReadControllerTouched();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kBoundControls);
}
BENCHMARK(BM_ControlTick_DriverReadsOnly);

// Gains across the range and times across their bands.
std::vector<UWORD> BenchValues()
{
    std::vector<UWORD> values;
    for (int i = 0; i < 256; ++i)
        values.push_back(UWORD(i * 257));
    return values;
}

void BM_ValueTexts_Formats(benchmark::State& state)
{
    const std::vector<UWORD> values = BenchValues();
    for (auto _ : state) {
        for (UWORD v : values) {
            cValueUnitStrings gain = FORMAT_GAIN_1DP.InterpretValue(v, 1.0);
            cValueUnitStrings time = FORMAT_TIME.InterpretValue(v, 1.0);
            benchmark::DoNotOptimize(gain.mValue.constData());
            benchmark::DoNotOptimize(time.mValue.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * values.size() * 2);
}
BENCHMARK(BM_ValueTexts_Formats);

// The same figures (truncated gain to one place, time rounded in its band) by snprintf.
void BM_ValueTexts_Snprintf(benchmark::State& state)
{
    const std::vector<UWORD> values = BenchValues();
    char value[32];
    char units[8];
    for (auto _ : state) {
        for (UWORD v : values) {
            if (v == 0) {
                std::snprintf(value, sizeof value, "%s", "-Inf");
            } else {
                const double gain = std::trunc(UWORDToGain(v) / 25.6) / 10;
                std::snprintf(value, sizeof value, "%.1f", gain + 0.0);
            }
            std::snprintf(units, sizeof units, " %s", "dB");
            benchmark::DoNotOptimize(value);
            benchmark::DoNotOptimize(units);
            const double seconds = UWORDToTime(v);
            const char* unit = v < 17874 ? "\xC2\xB5s" : v < 35747 ? "ms" : "s";
            const double scale = v < 17874 ? 1e6 : v < 35747 ? 1e3 : 1;
            const int places = 2 - (v % 17873) / 5958;
            std::snprintf(value, sizeof value, "%.*f", places, seconds * scale);
            std::snprintf(units, sizeof units, " %s", unit);
            benchmark::DoNotOptimize(value);
            benchmark::DoNotOptimize(units);
        }
    }
    state.SetItemsProcessed(state.iterations() * values.size() * 2);
}
BENCHMARK(BM_ValueTexts_Snprintf);

// A painter on the target and the fader's picture drawn into it.
void BM_FaderPaint_Fader(benchmark::State& state)
{
    cFaderWidget fader;
    fader.resize(40, 200);
    fader.UpdateToPos(0.5f);
    fader.RequestUpdate();
    QImage target(40, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter painter(&target);
        fader.PaintFader(painter);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_FaderPaint_Fader);

// The same through the toolkit's widget rendering (paint event and its set-up), for reference.
void BM_FaderPaint_FaderWidgetRender(benchmark::State& state)
{
    cFaderWidget fader;
    fader.resize(40, 200);
    fader.UpdateToPos(0.5f);
    fader.RequestUpdate();
    QImage target(40, 200, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    for (auto _ : state) {
        fader.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_FaderPaint_FaderWidgetRender);

void BM_FaderPaint_PlainFill(benchmark::State& state)
{
    QImage target(40, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.fillRect(QRect(0, 0, 40, 200), Qt::black);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_FaderPaint_PlainFill);

} // namespace
