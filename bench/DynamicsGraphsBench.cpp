// The dynamics graphs' evaluation against the same arithmetic in a bare loop,
// in the same run: four dynamic EQ bands recomputed at 581 columns (one
// complex division per column, then the static and dynamic magnitudes), and
// every pass of a four-band multiband graph at 582 grid points (twelve
// section responses, band products, crossover curves, static and potential
// functions, the three overall sums). The bare loops keep their arrays
// allocated, as the graphs do.
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQGraphData.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include "BenchFontsAndPainters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace DynamicsGraphsBenchFile {

// Pairs each graph's own evaluation with a plain loop that does the same sums. The setup type
// brings up the network and the fonts for the benchmarks that create graphs; the bare EQ loop
// needs neither. The bare multiband loop still builds a graph, but only to copy its section
// coefficients and read its frequency grid, so both sides work on the same numbers. The graph
// loops mark earlier results stale before recomputing, since their settings stay the same from one
// iteration to the next. Constants such as the 10 dB and 6 dB gains tie the two sides together and
// must be changed in both.
struct sDynamicsBenchSetup {
    sDynamicsBenchSetup()
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true);
        globals = std::make_unique<cBenchFontsAndPainters>(cBenchFontsAndPainters::eProjectFonts);
    }
    ~sDynamicsBenchSetup()
    {
        // Members are destroyed after the destructor body has run, so without this reset the fonts
        // and painters would outlive the network calls that were started before them.
        globals.reset();
        UninitialiseSyscall();
    }
    std::unique_ptr<cBenchFontsAndPainters> globals;
};

// The width in pixels given to both graphs, and the column count of the bare EQ loop. The
// multiband loops ask the graph for its grid size instead, which is one larger.
constexpr int kColumns = 581;
const UWORD kBandFreqs[4] = {20000, 30000, 40000, 50000};

// Maps 32 dB onto 272 rows at 8.5 rows per dB, with the top at +16 dB: 16 gives row 0, 0 gives 136
// and -16 gives 272.
double RowOfGain(double dB) { return (16.0 - dB) * (272 / 32.0); }

void BM_DynEQFourBandsAt581Columns(benchmark::State& state)
{
    // Declared first so that it is destroyed last, after the graph that uses its fonts.
    sDynamicsBenchSetup setup;
    const sGraphStyleData style = cDynEQGraphData::Style();
    cDynEQWidget graph(nullptr, "Bench DynEQ Meter", cDynEQWidget::DYN_EQ_MODE_NORMAL, &style,
                       &cDynEQGraphData::Lines());
    // The widget is not shown, and Qt holds back the resize event of a hidden widget, so the scale
    // is created by hand once the size is set.
    graph.resize(kColumns, 272);
    graph.CreateScale();
    for (int b = 0; b < 4; ++b) {
        // The types run 0, 1, 2, 0 over the four bands, matching the switch on b % 3 in the bare
        // loop, which also uses 1116 / 256 as its Q.
        graph.SetEQTypeAndQ(b, cDynEQBand::eDynEQBandType(b % 3), 1116);
        graph.SetFreq(b, kBandFreqs[b]);
        // A threshold of -20 dB with a ratio of 0.5 corresponds to the 10 dB static gain in the
        // bare loop.
        graph.SetThreshdBFS(b, -20.0);
        graph.SetRatioG(b, 0.5);
    }
    for (auto _ : state) {
        for (int b = 0; b < 4; ++b) {
            cDynEQBand* band = graph.GetBand(b);
            // Gains here are in 256ths of a dB, so this is the 6 dB that the bare loop uses for
            // its dynamic curve.
            band->mDynamicGain = SWORD(6 * 256);
            graph.UpdateSPlaneCalculation(band);
            // No setting changes between iterations, so the static gain is marked stale to make
            // the next call compute it again.
            band->SetStaticGainCalculationDirty();
            graph.UpdateStaticGainCalculation(band);
            graph.CalculateDynamics(band);
            graph.CalculateBand(band);
        }
        benchmark::DoNotOptimize(graph.GetBand(3)->mStaticCurve.data());
    }
    state.SetItemsProcessed(state.iterations() * 4 * kColumns);
}
BENCHMARK(BM_DynEQFourBandsAt581Columns)->Unit(benchmark::kMicrosecond);

void BM_DynEQSameEvaluationsBare(benchmark::State& state)
{
    std::vector<double> omega(kColumns);
    // Columns are evenly spaced in the encoded frequency, not in hertz. The division is done in
    // integers: column 0 gives 10699 and column 580 gives 10699 + 45842 = 56541, just short of the
    // upper end.
    for (int j = 0; j < kColumns; ++j)
        omega[size_t(j)] = 2 * 3.141592654 * UWORDToFreq(UWORD(10699 + (56621 - 10699) * j / kColumns));
    std::vector<std::complex<double>> response(kColumns);
    std::vector<double> staticCurve(kColumns), dynamicCurve(kColumns);
    // Blends the signal with its all-pass response a as (1 - a) * g / 2 + (1 + a) / 2. Where a is
    // -1 the magnitude is the full gain g, and where a is 1 it is 1, or 0 dB. For 10 dB that means
    // row 51 at full gain and row 136 where the band has no effect.
    auto fill = [&](double gain, std::vector<double>& curve) {
        const double g = std::pow(10.0, gain / 20);
        for (int j = 0; j < kColumns; ++j) {
            const std::complex<double> a = response[size_t(j)];
            const double m = std::hypot((1 - a.real()) * g / 2 + (a.real() + 1) * 0.5, -a.imag() * g / 2 + a.imag() * 0.5);
            // A magnitude of zero has no logarithm, so it is drawn as -80 dB.
            curve[size_t(j)] = RowOfGain(m == 0 ? -80 : 20 * std::log10(m));
        }
    };
    for (auto _ : state) {
        for (int b = 0; b < 4; ++b) {
            const double w0 = UWORDToFreq(kBandFreqs[b]) * 6.283185308;
            // 1116 / 256 is a Q of about 4.36; the .0 keeps the division from being cut to 4.
            const double bw = w0 / (1116 / 256.0);
            // The graph's bands: bell, low shelf, high shelf, bell.
            for (int j = 0; j < kColumns; ++j) {
                const double w = omega[size_t(j)];
                const double re = w0 * w0 - w * w;
                // In each case the numerator and denominator have the same magnitude, so only the
                // phase turns. The bell reaches -1 at w0; the low shelf tends to -1 far below w0
                // and the high shelf far above it, which is where each has its full gain.
                switch (b % 3) {
                case 1: response[size_t(j)] = std::complex<double>(-w0, w) / std::complex<double>(w0, w); break;
                case 2: response[size_t(j)] = std::complex<double>(w0, -w) / std::complex<double>(w0, w); break;
                default:
                    response[size_t(j)] = std::complex<double>(re, -bw * w) / std::complex<double>(re, bw * w);
                    break;
                }
            }
            // The response is computed once per band and used for both curves; only the gain
            // differs.
            fill(10.0, staticCurve);
            fill(6.0, dynamicCurve);
        }
        benchmark::DoNotOptimize(staticCurve.data());
        benchmark::DoNotOptimize(dynamicCurve.data());
    }
    state.SetItemsProcessed(state.iterations() * 4 * kColumns);
}
BENCHMARK(BM_DynEQSameEvaluationsBare)->Unit(benchmark::kMicrosecond);

// The graph is given raw pointers to style and lines, so the caller owns both and must declare
// them before the graph, to be destroyed after it. The font manager must exist already, so a setup
// object has to come first.
std::unique_ptr<cMultiBCompWidget> MakeMultiBand(std::unique_ptr<sGraphStyleData>& style,
                                                 std::unique_ptr<sGainFreqGraphLineData>& lines)
{
    // Static, so that the arrays handed to the line data are still there after this function
    // returns.
    static const UWORD freqs[] = {21398, 36707, 52014};
    static const int32_t gains[] = {0};
    style = std::make_unique<sGraphStyleData>(cFontManager::Instance()->mFont8, 0, 3, 1, 0, QColor(85, 85, 85),
                                              QColor(125, 125, 125), QColor(0, 0, 0), QColor(145, 145, 145));
    lines = std::make_unique<sGainFreqGraphLineData>(freqs, gains, freqs, gains, 3, 1, 3, 1);
    auto graph = std::make_unique<cMultiBCompWidget>("Bench MBC Meter", cMultiBCompWidget::MBC_FOUR_BANDS,
                                                     style.get(), lines.get());
    graph->resize(kColumns, 100);
    graph->Resizeing();
    for (auto k : {cMultiBCompWidget::MBC_CROSSOVER_0, cMultiBCompWidget::MBC_CROSSOVER_1,
                   cMultiBCompWidget::MBC_CROSSOVER_2})
        graph->SetFourBandFreqs(k, FreqToUWORD(200), FreqToUWORD(1500), FreqToUWORD(6000));
    for (UBYTE b = 0; b < 4; ++b) {
        graph->SetMBCBandIn(b, true);
        graph->SetGain(b, 3.0);
        // Twenty steps of 256 below 4608, which is -512. The bare loop writes the same threshold
        // as -20.0.
        graph->SetThreshold(b, 4608 - 20 * 256);
        graph->SetRatio(b, 22);
    }
    return graph;
}

void BM_MultiBCompAllPassesN582(benchmark::State& state)
{
    sDynamicsBenchSetup setup;
    std::unique_ptr<sGraphStyleData> style;
    std::unique_ptr<sGainFreqGraphLineData> lines;
    auto graph = MakeMultiBand(style, lines);
    cMultiBCompOverallGainCurveWidget* overall = graph->GetOverallView();
    for (auto _ : state) {
        // Marking the sections and the potential gains stale makes each iteration redo the full
        // work instead of reusing the last result.
        for (int s = 0; s < graph->GetSectionCount(); ++s)
            graph->GetSection(s)->SetSPlaneStructDirty();
        for (UBYTE b = 0; b < 4; ++b)
            graph->GetBand(b)->mPotentialGainStale = true;
        // The order follows the data: section responses, then the band products and crossover
        // curves, then the bands' gain curves, and last the three sums over the bands.
        graph->UpdatePEQBBands();
        graph->UpdateMBCBandsForCrossOver();
        graph->UpdateMBCBandsForOverallGainCurve();
        overall->UpdateMBCOverallStaticGainCurvePixelY();
        overall->UpdateMBCOverallPotentialGainCurvePixelY();
        overall->UpdateMBCOverallDynamicGainCurvePixelY();
        benchmark::DoNotOptimize(overall->GetDynamicCurve().data());
    }
    state.SetItemsProcessed(state.iterations() * graph->GetGridSize());
}
BENCHMARK(BM_MultiBCompAllPassesN582)->Unit(benchmark::kMicrosecond);

void BM_MultiBCompSameProductsBare(benchmark::State& state)
{
    sDynamicsBenchSetup setup;
    std::unique_ptr<sGraphStyleData> style;
    std::unique_ptr<sGainFreqGraphLineData> lines;
    auto graph = MakeMultiBand(style, lines);
    // Run once so that the section coefficients are up to date before they are copied below.
    graph->UpdatePEQBBands();
    const int n = graph->GetGridSize();
    // A reference into the graph, so the graph has to stay alive and keep its size during the
    // loop.
    const std::vector<double>& omega = graph->GetOmega();
    std::vector<sMBCompSPlaneStruct> structs;
    for (int s = 0; s < graph->GetSectionCount(); ++s)
        structs.push_back(graph->GetSection(s)->GetStruct());
    // Section indexes for each band, with -1 ending a short list. The outer bands use two sections
    // and the inner ones four, which adds up to the twelve responses.
    const int filters[4][4] = {{0, 1, -1, -1}, {2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11, -1, -1}};
    std::vector<std::vector<std::complex<double>>> response(12, std::vector<std::complex<double>>(size_t(n)));
    std::vector<std::vector<std::complex<double>>> product(4, std::vector<std::complex<double>>(size_t(n)));
    std::vector<std::vector<std::complex<double>>> staticF = product, potential = product;
    std::vector<std::vector<double>> crossOver(4, std::vector<double>(size_t(n)));
    const size_t points = static_cast<size_t>(n);
    std::vector<double> overallStatic(points), overallPotential(points), overallDynamic(points);
    auto dB = [](std::complex<double> z, double floor) {
        const double m = cMultiBCompWidget::ComplexAbs(z.real(), z.imag());
        return m == 0 ? floor : 20 * std::log10(m);
    };
    const double gain = std::pow(10.0, 3.0 / 20);
    // The reduction is limited to 18 dB. Here -20 * 0.5 gives -10 dB, so the limit does not apply
    // and the factor is about 0.316.
    const double potentialGain = std::pow(10.0, std::max(-18.0, -20.0 * 0.5) / 20);
    for (auto _ : state) {
        for (int s = 0; s < 12; ++s)
            for (int i = 0; i < n; ++i)
                response[size_t(s)][size_t(i)] = structs[size_t(s)].SPlaneFunction(omega[size_t(i)],
                                                                                    omega[size_t(i)] * omega[size_t(i)]);
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < n; ++i) {
                std::complex<double> p = response[size_t(filters[b][0])][size_t(i)];
                for (int f = 1; f < 4 && filters[b][f] >= 0; ++f)
                    p *= response[size_t(filters[b][f])][size_t(i)];
                product[size_t(b)][size_t(i)] = p;
                // 0 dB lies on row 0 and each dB below it adds 4.1667 rows, so -12 dB is at about
                // row 50.
                crossOver[size_t(b)][size_t(i)] = (0 - dB(p, -80)) * 4.1667;
                staticF[size_t(b)][size_t(i)] = p * gain;
                potential[size_t(b)][size_t(i)] = staticF[size_t(b)][size_t(i)] * potentialGain;
            }
        for (int i = 0; i < n; ++i) {
            std::complex<double> s, q, d;
            // The bands are added as complex numbers before the magnitude is taken, so their
            // phases count where they overlap.
            for (int b = 0; b < 4; ++b) {
                s += staticF[size_t(b)][size_t(i)];
                q += potential[size_t(b)][size_t(i)];
                // The factor 1.0 stands for a dynamic gain of 0 dB, so this sum comes out equal to
                // the static one.
                d += staticF[size_t(b)][size_t(i)] * 1.0;
            }
            // The top row is +18 dB at 1.7045 rows per dB, so a sum of 3 dB lies at about row
            // 25.6. A sum of zero is drawn as -140 dB.
            overallStatic[size_t(i)] = (18 - dB(s, -140)) * 1.7045;
            overallPotential[size_t(i)] = (18 - dB(q, -140)) * 1.7045;
            overallDynamic[size_t(i)] = (18 - dB(d, -140)) * 1.7045;
        }
        benchmark::DoNotOptimize(overallDynamic.data());
        benchmark::DoNotOptimize(crossOver[3].data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MultiBCompSameProductsBare)->Unit(benchmark::kMicrosecond);

} // namespace DynamicsGraphsBenchFile
