// The registry's name map as a pass fills it: 40,000 names of the shape the
// system's objects have, inserted into a fresh map (it grows from its 800
// buckets on the way) and each looked up once, against the same names in a
// std::unordered_map keyed by string views, in the same run.
#include "QZNet/Core/NetObjectHashMap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kNames = 40000;

const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        made.reserve(kNames);
        char text[96];
        for (int i = 0; i < kNames; ++i) {
            std::snprintf(text, sizeof(text), "MixRack Input Channel %d Socket %d Switch Driver %d", i % 128, i / 128,
                          i % 7);
            made.emplace_back(text);
        }
        return made;
    }();
    return names;
}

// Stands for the objects: the map only keeps and returns the pointer.
cNetObject* ObjectFor(int index) { return reinterpret_cast<cNetObject*>(static_cast<std::uintptr_t>(index + 1) * 16); }

void BM_NameMapFillAndFind(benchmark::State& state)
{
    const std::vector<std::string>& names = Names();
    for (auto _ : state) {
        cNetObjectHashMap map;
        for (int i = 0; i < kNames; ++i)
            map.Insert(names[size_t(i)].c_str(), ObjectFor(i));
        for (int i = 0; i < kNames; ++i)
            benchmark::DoNotOptimize(map.Find(names[size_t(i)].c_str()));
        state.PauseTiming();
        if (map.GetCount() != UINT(kNames))
            state.SkipWithError("names were lost");
        // Timing resumed after a failed check would stop the whole program.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(BM_NameMapFillAndFind)->Unit(benchmark::kMillisecond);

void BM_NameMapFillAndFind_StdUnorderedMap(benchmark::State& state)
{
    const std::vector<std::string>& names = Names();
    for (auto _ : state) {
        std::unordered_map<std::string_view, cNetObject*> map;
        for (int i = 0; i < kNames; ++i)
            map.emplace(names[size_t(i)], ObjectFor(i));
        for (int i = 0; i < kNames; ++i)
            benchmark::DoNotOptimize(map.find(names[size_t(i)]));
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(BM_NameMapFillAndFind_StdUnorderedMap)->Unit(benchmark::kMillisecond);

} // namespace
