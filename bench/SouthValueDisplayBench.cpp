// The south values view's widest texts in the display's own font: every
// width text, and the frequency and gain texts of their whole ranges,
// measured; against making the same frequency and gain texts without
// measuring them, in the same run.
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueDisplay.h"

#include <benchmark/benchmark.h>

#include <QFont>

#include <algorithm>

namespace {

const QFont& ValueFont()
{
    cTouchScreenFontManager::Init(1.0f);
    cProjectUIUtility::Init();
    return cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF.mFont->mQFont;
}

void BM_SouthValueWidestTexts(benchmark::State& state)
{
    const QFont& font = ValueFont();
    for (auto _ : state) {
        const std::array<int, 3> widest = cSouthValueDisplay::WidestTexts(font);
        benchmark::DoNotOptimize(widest.data());
    }
}
BENCHMARK(BM_SouthValueWidestTexts)->Unit(benchmark::kMillisecond);

// The texts alone, with the codes the measuring walks (one in 16).
void BM_SouthValueTextsUnmeasured(benchmark::State& state)
{
    ValueFont();
    auto walk = [](const cQZCCFormat& format, int lower, int upper) {
        for (int code = lower;; code = std::min(code + 16, upper)) {
            const cValueUnitStrings texts = format.InterpretValue(UWORD(code), 1.0);
            benchmark::DoNotOptimize(texts.Value().constData());
            benchmark::DoNotOptimize(texts.Units().constData());
            if (code >= upper)
                break;
        }
    };
    for (auto _ : state) {
        walk(FORMAT_FREQ_HZ, cSouthPEQBand::kFullRangeLower, cSouthPEQBand::kFullRangeUpper);
        walk(FORMAT_GAIN_OFFSET_DB, 0x7100, 0x8F00);
    }
}
BENCHMARK(BM_SouthValueTextsUnmeasured)->Unit(benchmark::kMillisecond);

} // namespace
