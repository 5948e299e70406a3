// The effects' image set: the first request of all 152 accessors (every file
// read, the sets built, the gated reverb's switch painted) against decoding
// the same files, as often, into plain QImages, in the same run. Freeing is
// not timed. Run with --benchmark_enable_random_interleaving on a busy machine.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXQtGUIComponents/ProjectResources.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QStringList>

#include <memory>
#include <vector>

namespace FXImagesBenchFile {

// Both sides start from the same warm heap: one whole set read and freed
// untimed, so neither pays for the process's first growth of its memory.
void WarmHeap()
{
    InitProjectResources();
    cFXImages warm;
    warm.RequestAll();
}

void BM_FXImagesEveryAccessorFirstRequest(benchmark::State& state)
{
    WarmHeap();
    for (auto _ : state) {
        auto images = std::make_unique<cFXImages>();
        images->RequestAll();
        benchmark::DoNotOptimize(images.get());
        state.PauseTiming();
        images.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cFXImages::kNumberOfAccessors);
}
BENCHMARK(BM_FXImagesEveryAccessorFirstRequest)->Unit(benchmark::kMillisecond);

void BM_FXImagesSameFilesDecodedByQImage(benchmark::State& state)
{
    WarmHeap();
    const QStringList paths = cFXImages::FilePaths();
    for (auto _ : state) {
        std::vector<QImage> images;
        images.reserve(size_t(paths.size()));
        for (const QString& path : paths)
            images.emplace_back(path);
        benchmark::DoNotOptimize(images.data());
        state.PauseTiming();
        images.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(BM_FXImagesSameFilesDecodedByQImage)->Unit(benchmark::kMillisecond);

} // namespace FXImagesBenchFile
