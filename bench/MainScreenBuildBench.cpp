// The touch screen's main screen built when the profile enquiry completes
// (the connection made again after the lost-comms screen, as at the start
// after the not-connected screens), against reading the background file once,
// the share of it the build no longer pays; and the widest texts the south
// values view fits its numbers to, found by pattern, against measuring every
// text of the ranges as each first values view did.
#include "UnifiedDialogBenchSupport.h"
#include "KRX/KRXQtGUIComponents/BackgroundScreens.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/KRXQtGUIComponents/ProjectUIUtility.h"
#include "KRX/KRXQtGUIComponents/ValueFormats.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthPEQBand.h"
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthValueDisplay.h"
#include "QtGUIComponents/QZNetDrivers/QZCCFormat.h"
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace MainScreenBuildBenchFile {

void BM_MainScreen_BuiltOnTheProfileEnquiry(benchmark::State& state)
{
    sUnifiedDialogBench bench;
    int missing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.dialog->ShowLostCommsScreen(false, false, true);
        bench.Settle();
        state.ResumeTiming();
        bench.dialog->InitialEnquiryComplete();
        state.PauseTiming();
        missing += bench.dialog->GetMainWidget() == nullptr;
        bench.Settle();
        state.ResumeTiming();
    }
    if (missing)
        state.SkipWithError("the main screen was not built");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainScreen_BuiltOnTheProfileEnquiry)->Unit(benchmark::kMillisecond);

void BM_MainScreen_BackgroundReadBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        QPixmap background = QPixmap::fromImage(QImage(BACKGROUND_MAIN));
        benchmark::DoNotOptimize(background);
        if (background.isNull())
            state.SkipWithError("no background picture");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MainScreen_BackgroundReadBaseline)->Unit(benchmark::kMillisecond);

// The font the values view's numbers draw in, and the width's texts.
struct sValuesFont {
    sValuesFont()
    {
        cTouchScreenFontManager::Init(1.0f);
        cProjectUIUtility::Init();
        font = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial14_FFFFFF.mFont->mQFont;
    }
    ~sValuesFont()
    {
        cProjectUIUtility::CleanUp();
        cTouchScreenFontManager::Cleanup();
    }
    QFont font;
};

void BM_SouthValues_WidestTextsByPattern(benchmark::State& state)
{
    sValuesFont values;
    if (!cProjectUIUtility::GetPEQWidthRepresentedData())
        state.SkipWithError("no width texts");
    for (auto _ : state)
        benchmark::DoNotOptimize(cSouthValueDisplay::WidestTexts(values.font));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SouthValues_WidestTextsByPattern)->Unit(benchmark::kMillisecond);

int EveryTextsWidest(const cQZCCFormat& format, UWORD lower, UWORD upper, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (int code = lower;; code = std::min(code + 16, int(upper))) {
        const cValueUnitStrings texts = format.InterpretValue(UWORD(code), 1.0);
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(texts.Value())) +
                                      std::ceil(metrics.horizontalAdvance(texts.Units())));
        if (code >= upper)
            break;
    }
    return int(widest);
}

void BM_SouthValues_EveryTextMeasuredBaseline(benchmark::State& state)
{
    sValuesFont values;
    const QFontMetricsF metrics(values.font);
    const sRepresentedData* widths = cProjectUIUtility::GetPEQWidthRepresentedData();
    if (!widths) {
        state.SkipWithError("no width texts");
        return;
    }
    std::array<int, 3> widest = {};
    for (auto _ : state) {
        double width = 0;
        for (UWORD k = 0; k < widths->mCount; ++k)
            width = std::max(width, std::ceil(metrics.horizontalAdvance(widths->mTexts[k])));
        // The gain's range: -15 dB to +15 dB.
        widest = {int(width),
                  EveryTextsWidest(FORMAT_FREQ_HZ, cSouthPEQBand::kFullRangeLower, cSouthPEQBand::kFullRangeUpper,
                                   metrics),
                  EveryTextsWidest(FORMAT_GAIN_OFFSET_DB, 0x7100, 0x8F00, metrics)};
        benchmark::DoNotOptimize(widest);
    }
    if (widest != cSouthValueDisplay::WidestTexts(values.font))
        state.SkipWithError("the search by pattern found other widths");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SouthValues_EveryTextMeasuredBaseline)->Unit(benchmark::kMillisecond);

} // namespace MainScreenBuildBenchFile
