// FX units: every user slot of a loaded "Flanger" changed once (LFO shape,
// phase split, speed, depth, width, regeneration, predelay, manual LFO), value
// in to DSP words queued: eight slot messages handed to the unit and the tick
// that turns them into words, including the two unit EQ bands the predelay
// sets. Against the bare maths of the same change in the same run: the LFO
// increments, the shape and split words, the pointer arithmetic, the
// regeneration lookup and the two band designs.
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KTS-Standards/ValueEncodings.h"

#include "FXBenchSupport.h"

#include <benchmark/benchmark.h>

namespace {

// The flanger's user slots and two settings of them, used in turn so every
// slot changes each time.
constexpr int kFXModSlots = 8;
const UBYTE kFXModSlot[kFXModSlots] = {0, 1, 2, 3, 4, 5, 11, 12};
const UWORD kFXModValues[2][kFXModSlots] = {{0x8000, 0x8000, 0x8010, 0x8010, 0x8000, 0x8010, 0x8010, 0},
                                            {0x8040, 0x8010, 0x8140, 0x8140, 0x8140, 0x8140, 0x8020, 256}};

void BM_FXModulationAllSlots_Unit(benchmark::State& state)
{
    sFXBenchUnit bench(IFX_PROG_FLANGER, {{0, kFXModValues[0][0]}, {1, kFXModValues[0][1]}, {2, kFXModValues[0][2]},
                                          {3, kFXModValues[0][3]}, {4, kFXModValues[0][4]}, {5, kFXModValues[0][5]},
                                          {11, kFXModValues[0][6]}, {12, kFXModValues[0][7]}});
    cQZNetMessage value(2);
    value.mConnectionId = LOCAL_CONNECTION;
    value.mSource = INVALID_HANDLE;
    unsigned turn = 0;
    for (auto _ : state) {
        const UWORD* values = kFXModValues[++turn & 1];
        for (int i = 0; i < kFXModSlots; ++i) {
            value.mMethod = UWORD(cFXManagerNetObject::M_FX_FIRST_SLOT + kFXModSlot[i]);
            value.SetDataBufferUWORD(values[i], 0);
            bench.mUnit->EntrypointMessage(value);
        }
        bench.mUnit->ActionTick();
    }
    if (bench.mUnit->GetPEQ(0).mFreq != ((turn & 1) ? 0x6597 : 0xA72E))
        state.SkipWithError("the predelay's band did not follow the slot");
    benchmark::DoNotOptimize(bench.mTransport.GetQueuedCount(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXModulationAllSlots_Unit);

// The flanger's words of one setting, from its table entries.
struct sFXModSetting {
    float mSpeed;
    int mShape, mSplit;
    ULONG mDepth, mWidth, mPredelay;
    GAIN mRegen;
    UWORD mManual, mGain0, mFreq0, mGain1;
};
const sFXModSetting kFXModSettings[2] = {{0.05f, 0, 0, 14, 0, 12, -32767, 0, 0x7600, 0xA72E, 0x8000},
                                         {4.0f, 4, 1, 576, 960, 8, -204, 256, 0x7600, 0x6597, 0x7600}};

int FXModBareWords(const sFXModSetting& s, ULONG* words)
{
    int n = 0;
    words[n++] = ULONG(FXEffectLaws::LFOIncrement(s.mSpeed));
    words[n++] = ULONG(SLONG(float(double(2.0f * s.mSpeed * 8388608.0f) * FXEffectLaws::kSamplePeriod)));
    for (int k = 0; k < 5; ++k)
        words[n++] = k == s.mShape ? cFXManagerDriver::kUnity : 0;
    words[n++] = s.mSplit == 0 ? cFXManagerDriver::kUnity : 0;
    words[n++] = s.mSplit == 1 ? cFXManagerDriver::kUnity : 0;
    const float x = 1.0f - float(s.mManual) * 0.00390625f;
    words[n++] = ULONG(SLONG(x * x * 8388607.0f));
    words[n++] = cFXManagerDriver::GainWord(s.mRegen);
    words[n++] = s.mDepth;
    words[n++] = s.mPredelay;
    words[n++] = 480;
    words[n++] = s.mPredelay + s.mDepth / 2;
    words[n++] = s.mPredelay + s.mWidth;
    words[n++] = 520;
    words[n++] = s.mPredelay + s.mWidth + s.mDepth / 2;
    double c[5];
    cFXManagerNetObject::CalculateFXPEQCoeffs(eFXLFShelf, UWORDToGain(s.mGain0) / 256.0, UWORDToFreq(s.mFreq0), 1.0,
                                              c[0], c[1], c[2], c[3], c[4]);
    for (int k = 0; k < 5; ++k)
        words[n++] = ULONG(SLONG(c[4 - k] * 8388608.0));
    cFXManagerNetObject::CalculateFXPEQCoeffs(eFXHFShelf, UWORDToGain(s.mGain1) / 256.0, UWORDToFreq(0xB92E), 1.0,
                                              c[0], c[1], c[2], c[3], c[4]);
    for (int k = 0; k < 5; ++k)
        words[n++] = ULONG(SLONG(c[4 - k] * 8388608.0));
    return n;
}

// The same change's maths alone, from the two settings' table entries.
void BM_FXModulationAllSlots_MathsOnly(benchmark::State& state)
{
    unsigned turn = 0;
    for (auto _ : state) {
        ULONG words[40];
        const int n = FXModBareWords(kFXModSettings[++turn & 1], words);
        benchmark::DoNotOptimize(words);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXModulationAllSlots_MathsOnly);

// The same maths with what the unit does around it done bare: each of the
// eight values compared with the one kept, clamped into its slot's range and
// kept, the changed slots marked; then the words written, as the unit's tick
// queues them, as address and data pairs (each band's five words and its
// address) into a plain ring under one lock. The maths alone ranges, keeps
// and queues nothing.
void BM_FXModulationAllSlots_BareRangedAndQueued(benchmark::State& state)
{
    const UWORD minimum[kFXModSlots] = {0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0};
    const UWORD maximum[kFXModSlots] = {0x8004, 0x8001, 0x8400, 0x8400, 0x8400, 0x8400, 0x8040, 256};
    UWORD kept[kFXModSlots] = {};
    cFXBareRangedRing ring;
    unsigned turn = 0;
    for (auto _ : state) {
        const UWORD* values = kFXModValues[++turn & 1];
        const ULONG changed = cFXBareRangedRing::RangeAndKeep([&](int i) { return values[i]; }, minimum, maximum, kept,
                                                             kFXModSlots);
        ULONG words[40];
        const int n = FXModBareWords(kFXModSettings[turn & 1], words);
        ring.Queue(words, n, 2);
        benchmark::DoNotOptimize(changed);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ring.Data());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXModulationAllSlots_BareRangedAndQueued);

} // namespace
