// The effects' value formats: the value and units texts of 4,096 words spread
// over the whole range, in each of the 29 display formats, against the shared
// plain format on the same words, in the same run.
#include "KRX/KRXQtGUIComponents/FXCCFormat.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace FXFormatsBenchFile {

constexpr int kWords = 4096;
constexpr int kFormats = 29;

std::vector<UWORD> Words()
{
    std::vector<UWORD> words;
    for (int i = 0; i < kWords; ++i)
        words.push_back(UWORD(i * 16 + (i % 16)));
    return words;
}

void BM_FXFormatsEveryFormat(benchmark::State& state)
{
    const std::vector<UWORD> words = Words();
    for (auto _ : state) {
        for (int format = 0; format < kFormats; ++format) {
            const cQZCCFormat* object = sFXCCFormat::GetQZCCFormat(static_cast<eIFXDSPParamFormat>(format));
            for (UWORD word : words) {
                const cValueUnitStrings texts = object->InterpretValue(word, 1.0);
                benchmark::DoNotOptimize(texts.Value().size() + texts.Units().size());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kWords * kFormats);
}
BENCHMARK(BM_FXFormatsEveryFormat)->Unit(benchmark::kMillisecond);

void BM_FXFormatsSharedPlainFormat(benchmark::State& state)
{
    const std::vector<UWORD> words = Words();
    for (auto _ : state) {
        for (int format = 0; format < kFormats; ++format) {
            for (UWORD word : words) {
                const cValueUnitStrings texts = FORMAT_NO_UNITS.InterpretValue(word, 1.0);
                benchmark::DoNotOptimize(texts.Value().size() + texts.Units().size());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kWords * kFormats);
}
BENCHMARK(BM_FXFormatsSharedPlainFormat)->Unit(benchmark::kMillisecond);

} // namespace FXFormatsBenchFile
