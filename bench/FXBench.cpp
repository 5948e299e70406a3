// FX units: one slot change on a loaded "TwoTapDelay" unit, value in to DSP
// words queued (the damping frequency: ranging, the next tick's pending pass,
// the unit EQ's shelf design and its six mailbox words on the FX core's
// command ring) against the bare maths of the same change (the code's
// frequency, the shelf design and the five coefficient words), in the same run.
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KTS-Standards/ValueEncodings.h"

#include "FXBenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

// Damping frequency codes 0x9000 ... 0xD000: inside the type's range, a new one each time.
UWORD FXBenchCode(unsigned i)
{
    return UWORD(0x9000 + 64 * (i % 256));
}

// Value in: the slot message handed to the object, then the tick that turns it into words.
void BM_FXSlotChange_Unit(benchmark::State& state)
{
    // A loaded "TwoTapDelay": slots 0-9 as a scene would store them.
    sFXBenchUnit bench(IFX_PROG_TWO_TAP_DELAY, {{0, 0x29CB}, {1, 0xDD2E}, {2, 0xDD2E}, {3, 0x8010}, {4, 0x8000},
                                                {5, 0x9F40}, {6, 0x8000}, {7, 0x8FA0}, {8, 0x8010}, {9, 0x8140}});
    cQZNetMessage value(2);
    value.mConnectionId = LOCAL_CONNECTION;
    value.mSource = INVALID_HANDLE;
    value.mMethod = UWORD(cFXManagerNetObject::M_FX_FIRST_SLOT + 2);
    unsigned i = 0;
    for (auto _ : state) {
        value.SetDataBufferUWORD(FXBenchCode(i++), 0);
        bench.mUnit->EntrypointMessage(value);
        bench.mUnit->ActionTick();
    }
    if (bench.mUnit->GetPEQ(3).mFreq != FXBenchCode(i - 1))
        state.SkipWithError("the band did not follow the slot");
    benchmark::DoNotOptimize(bench.mTransport.GetQueuedCount(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXSlotChange_Unit);

// The same change's maths alone.
void BM_FXSlotChange_MathsOnly(benchmark::State& state)
{
    unsigned i = 0;
    for (auto _ : state) {
        const double hz = UWORDToFreq(FXBenchCode(i++));
        const double gain = 0.0;
        double c[5];
        cFXManagerNetObject::CalculateFXPEQCoeffs(eFXHFShelf, gain, hz, 1.0, c[0], c[1], c[2], c[3], c[4]);
        SLONG words[5];
        for (int k = 0; k < 5; ++k)
            words[k] = SLONG(c[4 - k] * 8388608.0);
        benchmark::DoNotOptimize(words);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXSlotChange_MathsOnly);

} // namespace
