// MIDI parsing speed: a mixed stream (notes and controllers under running
// status, SysEx blocks, timing clock and active sensing bytes interleaved) fed
// through a MIDI manager's tick, against a plain loop that only classifies the
// same bytes. Both report bytes per second.
#include "KRX/KRXCommon/MIDI/MIDIManager.h"

#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
std::vector<UBYTE> MixedStream()
{
    std::vector<UBYTE> s;
    unsigned seed = 7;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return static_cast<UBYTE>((seed >> 16) & 0x7F);
    };
    while (s.size() < 64 * 1024) {
        s.push_back(0x90); // notes under running status
        for (int i = 0; i < 24; ++i) {
            s.push_back(next());
            s.push_back(next());
            if (i % 8 == 0)
                s.push_back(0xF8); // timing clock inside a running-status run
        }
        s.push_back(0xB0); // controllers
        for (int i = 0; i < 16; ++i) {
            s.push_back(next());
            s.push_back(next());
        }
        s.push_back(0xF0); // a SysEx block with a clock inside it
        for (int i = 0; i < 96; ++i) {
            s.push_back(next());
            if (i == 48)
                s.push_back(0xF8);
        }
        s.push_back(0xF7);
        s.push_back(0xC3);
        s.push_back(next()); // program change on another channel
        s.push_back(0xFE);   // active sensing
    }
    return s;
}

class cBufferSource : public cAbstractMIDISendReceiver
{
public:
    explicit cBufferSource(const std::vector<UBYTE>& data) : mData(data) {}
    UWORD GetData(UBYTE* buffer) override
    {
        const size_t n = std::min<size_t>(kMaxReceiveBytes, mData.size() - mPosition);
        std::copy(mData.begin() + static_cast<long>(mPosition), mData.begin() + static_cast<long>(mPosition + n),
                  buffer);
        mPosition += n;
        return static_cast<UWORD>(n);
    }
    void SendData(const UBYTE*, UWORD) override {}
    bool Done() const { return mPosition >= mData.size(); }
    void Rewind() { mPosition = 0; }

private:
    const std::vector<UBYTE>& mData;
    size_t mPosition = 0;
};

struct sRouter {
    sRouter() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, false); }
    ~sRouter() { UninitialiseSyscall(); }
};
} // namespace

static void BM_MidiParse_Manager(benchmark::State& state)
{
    sRouter router;
    const std::vector<UBYTE> stream = MixedStream();
    cBufferSource source(stream);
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
    const std::vector<UBYTE> stream = MixedStream();
    cBufferSource source(stream);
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
