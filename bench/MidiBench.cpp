// MIDI parsing speed: a mixed stream (notes and controllers under running
// status, SysEx blocks, timing clock and active sensing bytes interleaved) fed
// through a MIDI manager's tick, against a plain loop that only classifies the
// same bytes. Both report bytes per second.
#include "MidiBenchSupport.h"

#include "KRX/KRXCommon/MIDI/MIDIManager.h"

#include <benchmark/benchmark.h>

static void BM_MidiParse_Manager(benchmark::State& state)
{
    sMidiBenchRouter router;
    const std::vector<UBYTE> stream = MidiBenchMixedStream();
    cMidiBenchBufferSource source(stream);
    {
        cMIDIManager manager("MIDI Bench Manager", &source, 3);
        for (auto _ : state) {
            source.Rewind();
            while (!source.Done())
                manager.ActionTick(); // reads up to 1024 bytes, parses them, sends the pass-on block
            benchmark::DoNotOptimize(manager.GetPassOnLength());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_MidiParse_Manager);

// Baseline: the same bytes through the same 1024-byte reads, each byte only classified.
static void BM_MidiParse_ClassifyLoop(benchmark::State& state)
{
    const std::vector<UBYTE> stream = MidiBenchMixedStream();
    cMidiBenchBufferSource source(stream);
    UBYTE buffer[cAbstractMIDISendReceiver::kMaxReceiveBytes];
    for (auto _ : state) {
        source.Rewind();
        unsigned counts[4] = {0, 0, 0, 0};
        while (!source.Done()) {
            const UWORD n = source.GetData(buffer);
            for (UWORD i = 0; i < n; ++i) {
                const UBYTE b = buffer[i];
                const int kind = b < 0x80 ? 0 : b < 0xF0 ? 1 : b < 0xF8 ? 2 : 3;
                ++counts[kind];
            }
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(counts);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_MidiParse_ClassifyLoop);
