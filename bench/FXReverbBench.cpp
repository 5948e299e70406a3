// FX units: every slot of a loaded "Classic" reverb changed once, value in to
// DSP words queued (the 24 slot messages handed to the object, the tick that
// turns them into words, the reflection model's mute-and-wait and its block,
// the unit EQ designs) against the bare maths of the same words (decay, levels,
// echoes, shape, diffusion, modulation, the plate model's taps and the eight
// EQ designs), in the same run.
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/KRXCommon/FX/FXClock.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"
#include "KTS-Standards/ValueEncodings.h"

#include "FXBenchSupport.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct sFXReverbBenchNetwork {
    sFXReverbBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sFXReverbBenchNetwork() { UninitialiseSyscall(); }
};

class cFXReverbBenchClock : public cFXClock
{
public:
    int64_t NowMs() const override { return mNow; }
    int64_t mNow = 0;
};

UWORD FXReverbBenchStep(int n)
{
    return cFXManagerNetObject::OffsetStepValue(n);
}

// Two in-range values per slot of "Classic"; each pass takes the other one.
const UWORD kFXReverbBenchValues[24][2] = {
    {0x4000, 0x5000},   {0xB000, 0xC000},   {FXReverbBenchStep(10), FXReverbBenchStep(20)}, {0x8000, 0x9000},
    {0xB000, 0xC000},   {FXReverbBenchStep(2), FXReverbBenchStep(3)}, {FXReverbBenchStep(5), FXReverbBenchStep(6)},
    {FXReverbBenchStep(3), FXReverbBenchStep(4)}, {FXReverbBenchStep(5), FXReverbBenchStep(6)},
    {FXReverbBenchStep(5), FXReverbBenchStep(6)}, {FXReverbBenchStep(30), FXReverbBenchStep(40)},
    {0x7000, 0x7800},   {FXReverbBenchStep(50), FXReverbBenchStep(60)}, {0x7000, 0x7800},
    {FXReverbBenchStep(5), FXReverbBenchStep(6)}, {FXReverbBenchStep(5), FXReverbBenchStep(6)},
    {FXReverbBenchStep(5), FXReverbBenchStep(6)}, {FXReverbBenchStep(5), FXReverbBenchStep(6)},
    {0x7FF0, 0x8010},   {0x5000, 0x6000},   {0x7FF0, 0x8010}, {0x9000, 0xA000},
    {0x7000, 0x7800},   {0x7000, 0x7800}};

// A loaded "Classic" on FX core 0.
struct sFXReverbBenchUnit {
    sFXReverbBenchNetwork mNetwork;
    cUSBManager mManager{"Bench Rack"};
    cUSBDriverDSP mTransport{&mManager, 98};
    cDSPM5637x mCore{&mTransport, 0};
    cNonVolatileStorageManager mStorage{QDir::tempPath() + "/vorda_fx_reverb_bench_sram", 0x10000, true, false};
    cFXReverbBenchClock mClock;
    std::unique_ptr<cFXManagerDriver> mDriver;
    cFXManagerNetObject* mUnit = nullptr;

    sFXReverbBenchUnit()
    {
        mDriver = std::make_unique<cFXManagerDriver>(&mCore, 0, nullptr, mStorage, nullptr, &mClock);
        mUnit = mDriver->GetNetObject();
        gRegistryRouter->SyscallPoll();
        cQZNetMessage status(cFXManagerNetObject::kStatusLength);
        status.SetDataBufferUBYTE(4, 0);
        status.SetDataBufferUWORD(IFX_PROG_CLASSIC, 1);
        for (int i = 0; i < 24; ++i)
            status.SetDataBufferUWORD(kFXReverbBenchValues[i][1], UWORD(22 + 2 * i));
        status.SetDataBufferUWORD(22, 70);
        status.SetDataBufferUWORD(0x7C00, 120);
        status.SetDataBufferUWORD(0x7C00, 122);
        status.mMethod = M_ALL_SET_CURRENT_STORE;
        mUnit->EntrypointMessage(status);
        Settle();
        gRegistryRouter->SyscallPoll();
    }
    ~sFXReverbBenchUnit()
    {
        mDriver.reset();
        gRegistryRouter->SyscallPoll();
    }
    // Ticks, 20 ms apart, until the unit is idle.
    void Settle()
    {
        for (int i = 0; i < 40 && (i == 0 || mUnit->GetIFXProgramState() != 0); ++i) {
            mClock.mNow += 20;
            mUnit->ActionTick();
        }
    }
};

// Value in: 24 slot messages, then the ticks until every word is queued (the
// reflection model waits 160 ms muted; the clock is moved, not waited on).
void BM_FXReverbAllSlots_Unit(benchmark::State& state)
{
    sFXReverbBenchUnit bench;
    cQZNetMessage value(2);
    value.mConnectionId = LOCAL_CONNECTION;
    value.mSource = INVALID_HANDLE;
    unsigned pass = 0;
    for (auto _ : state) {
        const int side = int(pass++ & 1);
        for (int slot = 0; slot < 24; ++slot) {
            value.mMethod = UWORD(cFXManagerNetObject::M_FX_FIRST_SLOT + slot);
            value.SetDataBufferUWORD(kFXReverbBenchValues[slot][side], 0);
            bench.mUnit->EntrypointMessage(value);
        }
        bench.mUnit->ActionTick();
        bench.mClock.mNow += 200;
        bench.mUnit->ActionTick();
        bench.mUnit->ActionTick();
    }
    for (UBYTE slot = 0; slot < 24; ++slot)
        if (bench.mUnit->IsSlotPending(slot) || bench.mUnit->GetIFXProgramState() != 0)
            state.SkipWithError("a slot was left pending");
    benchmark::DoNotOptimize(bench.mTransport.GetQueuedCount(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXReverbAllSlots_Unit);

SLONG FXReverbBenchLowered(double x)
{
    return SLONG(float(x) * 8388608.0f) - 1;
}

// The words of one pass from the two values' side, the eight EQ designs'
// five words each last; the count written.
constexpr int kFXReverbBenchBands = 8;
int FXReverbBenchWords(int side, SLONG* words)
{
    auto v = [&](int slot) { return kFXReverbBenchValues[slot][side]; };
    auto n = [&](int slot) { return cFXManagerNetObject::OffsetStep(v(slot)); };
    int w = 0;
    // Decay and its two band gains.
    const double t = UWORDToTime(v(3));
    const double k = std::pow(10.0, -1.383 / t);
    const double a = -20.0 * std::log10(k);
    words[w++] = SLONG(std::pow(k, 0.25) * 8388608.0) - 1;
    const double bandGain[2] = {std::min(a / 4.0, double(SWORD(UWORD(16 * v(18)))) / 256.0),
                                std::min(a / 4.0, double(SWORD(UWORD(16 * v(20)))) / 256.0)};
    // Levels, echoes, shape, detail, diffusion, modulation.
    for (int slot : {22, 11, 13, 23})
        words[w++] = gCoeffLookup.GetCoeffSd23(UWORDToGain(v(slot)), 0, 0);
    words[w++] = SLONG(float(n(10)) * 48.0f);
    words[w++] = SLONG(float(n(12)) * 48.0f);
    for (GAIN g : {GAIN(-768), GAIN(-768), GAIN(-3072)})
        words[w++] = gCoeffLookup.GetCoeffSd23(g - GAIN(n(8)), 0, 0);
    words[w++] = FXReverbBenchLowered(-n(9) * 0.03);
    words[w++] = FXReverbBenchLowered(n(9) * 0.02);
    words[w++] = FXReverbBenchLowered(-n(14) * 0.035);
    words[w++] = FXReverbBenchLowered(n(14) * 0.035);
    words[w++] = FXReverbBenchLowered(n(14) * 0.025);
    words[w++] = FXReverbBenchLowered(-n(15) * 0.03);
    words[w++] = FXReverbBenchLowered(n(15) * 0.03);
    words[w++] = FXReverbBenchLowered(n(6) * 0.028);
    words[w++] = FXReverbBenchLowered(std::sin(0.1 * n(17) * 0.00013089969391666666));
    // The plate model: 8 diffusers and 28 taps.
    const float s = float(double(float(n(7) - 1)) * 0.3334 + 1.0);
    const SLONG h = SLONG(float(n(2)) * 48.0f);
    static const float kConstants[36] = {8,   30,  23,  45,  416, 308, 105, 132, 1,   121, 321, 1365,
                                         1365, 1365, 33, 160, 361, 1365, 1365, 1365, 624, 313, 672, 1365,
                                         1365, 64,  406, 628, 1365, 1365, 1538, 359, 548, 32,  313, 659};
    for (float c : kConstants) {
        const SLONG p = SLONG(c * s) + h;
        words[w++] = ULONG(p) < 8190 ? p : 0;
    }
    // Eight unit EQ designs: the six EQ slots and the two decay bands.
    const UWORD freqs[8] = {v(0), v(1), v(4), v(4), v(19), v(21), v(19), v(21)};
    for (int band = 0; band < kFXReverbBenchBands; ++band) {
        double c[5];
        const double gain = band >= 6 ? bandGain[band - 6] : -double(n(5));
        cFXManagerNetObject::CalculateFXPEQCoeffs(band < 2 ? eFXHPF : eFXBell, gain, UWORDToFreq(freqs[band]),
                                                  1.0, c[0], c[1], c[2], c[3], c[4]);
        for (int i = 0; i < 5; ++i)
            words[w++] = SLONG(c[4 - i] * 8388608.0);
    }
    return w;
}

// The same words' maths alone.
void BM_FXReverbAllSlots_MathsOnly(benchmark::State& state)
{
    unsigned pass = 0;
    SLONG words[160];
    for (auto _ : state) {
        const int side = int(pass++ & 1);
        FXReverbBenchWords(side, words);
        benchmark::DoNotOptimize(words);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXReverbAllSlots_MathsOnly);

// The same maths with what the unit does around it done bare: each of the 24
// values clamped into its slot's range (the limits read before the loop),
// compared with the one kept and kept, the changed slots marked; then the
// words written as address and data pairs (each band's five words and its
// address) into a plain ring under one lock. The maths alone ranges, keeps
// and queues nothing; this leaves out the unit's slot messages, the
// reflection model's mute and status reads and the words it writes twice.
void BM_FXReverbAllSlots_BareRangedAndQueued(benchmark::State& state)
{
    constexpr int kSlots = 24;
    UWORD minimum[kSlots];
    UWORD maximum[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(IFX_PROG_CLASSIC, UWORD(i));
        minimum[i] = type.mMin;
        maximum[i] = type.mMax;
    }
    UWORD kept[kSlots] = {};
    cFXBareRangedRing ring;
    unsigned pass = 0;
    SLONG words[160];
    for (auto _ : state) {
        const int side = int(pass++ & 1);
        const ULONG changed = cFXBareRangedRing::RangeAndKeep([&](int i) { return kFXReverbBenchValues[i][side]; },
                                                              minimum, maximum, kept, kSlots);
        const int n = FXReverbBenchWords(side, words);
        ring.Queue(words, n, kFXReverbBenchBands);
        benchmark::DoNotOptimize(changed);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ring.Data());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXReverbAllSlots_BareRangedAndQueued);

} // namespace
