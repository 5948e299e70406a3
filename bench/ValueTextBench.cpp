// Value texts of the delay controls: the millisecond text and units of every
// one of the 65,536 delay codes through the shared delay format, against the
// same number printed with two decimals by snprintf in the same run.
#include "KRX/KRXQtGUIComponents/ValueFormats.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCodes = 65536;

void BM_DelayTexts_ProjectFormat(benchmark::State& state)
{
    for (auto _ : state) {
        for (int code = 0; code < kCodes; ++code) {
            const cValueUnitStrings texts = FORMAT_DELAY_MS.InterpretValue(static_cast<UWORD>(code), 1.0);
            benchmark::DoNotOptimize(texts.Value().constData());
            benchmark::DoNotOptimize(texts.Units().constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * kCodes);
}
BENCHMARK(BM_DelayTexts_ProjectFormat)->Unit(benchmark::kMillisecond);

void BM_DelayTexts_Snprintf(benchmark::State& state)
{
    char text[32];
    for (auto _ : state) {
        for (int code = 0; code < kCodes; ++code) {
            const float ms = static_cast<float>(code / 96000.0) * 1000.0f;
            std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(ms));
            benchmark::DoNotOptimize(text);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCodes);
}
BENCHMARK(BM_DelayTexts_Snprintf)->Unit(benchmark::kMillisecond);

} // namespace
