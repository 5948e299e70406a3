// The graphic EQ response graph: 28 bands' biquads evaluated by
// CalculateBiQuad across an 800-column graph (each column's response, its dB,
// the band's and the summed rows), against the bare evaluation of the same
// 28 biquads at the same 800 points into one dB array.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "KRX/KRXQtGUIComponents/ImageManager.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {

constexpr int kGEQBenchBands = 28;
constexpr int kGEQBenchColumns = 800;

struct sGEQBenchNetwork {
    sGEQBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    // The poll comes before the teardown, so it still runs with the syscall layer up.
    ~sGEQBenchNetwork()
    {
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
};

// A peaking band at each GEQ centre: +/-6 dB, Q 4.3, at 96 kHz.
struct sGEQBenchBiquad {
    // Feedback terms are stored with their sign already flipped: the denominator is 1 - b1/z -
    // b2/z^2, which the baseline's evaluation relies on.
    double a0, a1, a2, b1, b2;
};
std::vector<sGEQBenchBiquad> GEQBenchBands()
{
    std::vector<sGEQBenchBiquad> bands;
    for (int b = 0; b < kGEQBenchBands; ++b) {
        // Even bands cut and odd bands boost, so neighbouring curves differ.
        const double gain = (b % 2 ? 6.0 : -6.0);
        // Square root of the linear gain, hence 40 and not 20: for 6 dB a is about 1.413, and at
        // the centre the response is a * a, about 1.995.
        const double a = std::pow(10.0, gain / 40);
        const double w0 = 2 * M_PI * cGraphicEQFreqResponseGraph::GetBandFrequency(b) / 96000;
        const double alpha = std::sin(w0) / (2 * 4.3);
        // Dividing by this makes the leading denominator term 1, so five coefficients are enough.
        const double norm = 1 + alpha / a;
        bands.push_back({(1 + alpha * a) / norm, -2 * std::cos(w0) / norm, (1 - alpha * a) / norm,
                         2 * std::cos(w0) / norm, -(1 - alpha / a) / norm});
    }
    return bands;
}

void BM_GEQResponse_28CalculateBiQuadAt800Columns(benchmark::State& state)
{
    // Declared first so that it is destroyed last, after the graph and the fonts.
    sGEQBenchNetwork network;
    auto globals = std::make_unique<cBenchFontsAndPainters>(cBenchFontsAndPainters::eProjectFonts);
    const std::vector<sGEQBenchBiquad> bands = GEQBenchBands();
    {
        // The inner block destroys the graph before the image manager and the fonts are released
        // below.
        auto graph = std::make_unique<cGraphicEQFreqResponseGraph>(nullptr);
        graph->resize(kGEQBenchColumns, 270);
        graph->Init("Bench", kGEQBenchBands);
        for (auto _ : state) {
            for (int b = 0; b < kGEQBenchBands; ++b) {
                const sGEQBenchBiquad& q = bands[size_t(b)];
                graph->CalculateBiQuad(b, q.a0, q.a1, q.a2, q.b1, q.b2);
            }
            benchmark::DoNotOptimize(graph->GetSumRow(400));
        }
    }
    cImageManager::DeleteInstance();
    globals.reset();
    // One item is one band, in both benchmarks, so their item rates compare directly.
    state.SetItemsProcessed(state.iterations() * kGEQBenchBands);
}

void BM_GEQResponse_Baseline_BareBiquadEvaluation(benchmark::State& state)
{
    const std::vector<sGEQBenchBiquad> bands = GEQBenchBands();
    std::vector<std::complex<double>> zInverse(kGEQBenchColumns);
    // Log-spaced step: three decades over 799 gaps, about 0.00375 each, so column 0 is 22.5 Hz and
    // column 799 is 22500 Hz.
    const double span = std::log10(22500.0 / 22.5) / (kGEQBenchColumns - 1);
    for (int i = 0; i < kGEQBenchColumns; ++i) {
        const double w = 6.283185308 * 22.5 * std::pow(10.0, i * span) / 96000;
        // Worked out ahead of the timed loop, which therefore holds no sine or cosine.
        zInverse[size_t(i)] = 1.0 / std::complex<double>(std::cos(w), std::sin(w));
    }
    std::vector<double> dB(kGEQBenchColumns);
    for (auto _ : state) {
        for (const sGEQBenchBiquad& q : bands) {
            for (int i = 0; i < kGEQBenchColumns; ++i) {
                const std::complex<double> z = zInverse[size_t(i)];
                const std::complex<double> h = (q.a0 + q.a1 * z + q.a2 * z * z) / (1.0 - q.b1 * z - q.b2 * z * z);
                // Each band overwrites the one before; no sum over bands is kept here.
                dB[size_t(i)] = 20 * std::log10(std::abs(h));
            }
        }
        benchmark::DoNotOptimize(dB.data());
        // With the pointer escaped above, this makes the compiler treat the array as read, so the
        // stores can't be dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGEQBenchBands);
}

} // namespace

BENCHMARK(BM_GEQResponse_Baseline_BareBiquadEvaluation);
BENCHMARK(BM_GEQResponse_28CalculateBiQuadAt800Columns);
