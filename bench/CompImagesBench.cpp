// The compressor needle frames: the first request of the 16 VU and Opto
// sets (186 pictures decoded and kept) against decoding the same files into
// plain QImages, in the same run. Freeing is not timed.
#include "KRX/KRXCommon/TouchScreen/UIManagers/CompImages.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace CompImagesBenchFile {

std::vector<QString> FrameNames()
{
    std::vector<QString> names;
    for (int i = 1; i <= cCompImages::k16VUFrames; ++i)
        names.push_back(QString(":/CompSkins/16VU/VUMeter/VUMeter") + QString("_%1").arg(i) + ".png");
    for (int i = 1; i <= cCompImages::kOptoFrames; ++i)
        names.push_back(QString(":/CompSkins/Opto/VUMeter/VUMeter") + QString("_%1").arg(i) + ".png");
    return names;
}

void BM_CompNeedleSetsFirstRequest(benchmark::State& state)
{
    InitProjectResources();
    for (auto _ : state) {
        auto images = std::make_unique<cCompImages>();
        benchmark::DoNotOptimize(images->Get16VUImages());
        benchmark::DoNotOptimize(images->GetOptoVUImages());
        state.PauseTiming();
        images.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (cCompImages::k16VUFrames + cCompImages::kOptoFrames));
}
BENCHMARK(BM_CompNeedleSetsFirstRequest)->Unit(benchmark::kMillisecond);

void BM_CompNeedleFramesDecodedByQImage(benchmark::State& state)
{
    InitProjectResources();
    const std::vector<QString> names = FrameNames();
    for (auto _ : state) {
        std::vector<QImage> frames;
        frames.reserve(names.size());
        for (const QString& name : names)
            frames.emplace_back(name);
        benchmark::DoNotOptimize(frames.data());
        state.PauseTiming();
        frames.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(names.size()));
}
BENCHMARK(BM_CompNeedleFramesDecodedByQImage)->Unit(benchmark::kMillisecond);

// What the 16 VU model's first show reads besides its needles: the backdrop
// and its face (the 16T's face is as large).
void BM_Comp16VUFacePicturesFirstRequest(benchmark::State& state)
{
    InitProjectResources();
    for (auto _ : state) {
        auto images = std::make_unique<cCompImages>();
        benchmark::DoNotOptimize(images->GetSkinnedBackground().constBits());
        benchmark::DoNotOptimize(images->Get16VUBackground().constBits());
        state.PauseTiming();
        images.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Comp16VUFacePicturesFirstRequest)->Unit(benchmark::kMillisecond);

} // namespace CompImagesBenchFile
