// FX units: every user slot of a loaded "Flanger" changed once (LFO shape,
// phase split, speed, depth, width, regeneration, predelay, manual LFO), value
// in to DSP words queued: eight slot messages handed to the unit and the tick
// that turns them into words, including the two unit EQ bands the predelay
// sets. Against the bare maths of the same change in the same run: the LFO
// increments, the shape and split words, the pointer arithmetic, the
// regeneration lookup and the two band designs.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FX/FXClock.h"
#include "KRX/StageBox/Core/FX/FXEffectLaws.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "KRX/StageBox/Core/FX/FXManagerDriver.h"
#include "KRX/StageBox/Core/USBDriverDSP.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <memory>

namespace {

struct sFXModBenchNetwork {
    sFXModBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sFXModBenchNetwork() { UninitialiseSyscall(); }
};

class cFXModBenchClock : public cFXClock
{
public:
    int64_t NowMs() const override { return mNow; }
    int64_t mNow = 0;
};

// The flanger's user slots and two settings of them, used in turn so every
// slot changes each time.
constexpr int kFXModSlots = 8;
const UBYTE kFXModSlot[kFXModSlots] = {0, 1, 2, 3, 4, 5, 11, 12};
const UWORD kFXModValues[2][kFXModSlots] = {{0x8000, 0x8000, 0x8010, 0x8010, 0x8000, 0x8010, 0x8010, 0},
                                            {0x8040, 0x8010, 0x8140, 0x8140, 0x8140, 0x8140, 0x8020, 256}};

struct sFXModBenchUnit {
    sFXModBenchNetwork mNetwork;
    cUSBManager mManager{"Bench Rack"};
    cUSBDriverDSP mTransport{&mManager, 98};
    cDSPM5637x mCore{&mTransport, 0};
    cNonVolatileStorageManager mStorage{QDir::tempPath() + "/vorda_fxmod_bench_sram", 0x10000, true, false};
    cFXModBenchClock mClock;
    std::unique_ptr<cFXManagerDriver> mDriver;
    cFXManagerNetObject* mUnit = nullptr;

    sFXModBenchUnit()
    {
        mDriver = std::make_unique<cFXManagerDriver>(&mCore, 0, nullptr, mStorage, nullptr, &mClock);
        mUnit = mDriver->GetNetObject();
        gRegistryRouter->SyscallPoll();
        cQZNetMessage status(cFXManagerNetObject::kStatusLength);
        status.SetDataBufferUBYTE(4, 0);
        status.SetDataBufferUWORD(IFX_PROG_FLANGER, 1);
        for (int i = 0; i < kFXModSlots; ++i)
            status.SetDataBufferUWORD(kFXModValues[0][i], UWORD(22 + 2 * kFXModSlot[i]));
        status.SetDataBufferUWORD(22, 70);
        status.SetDataBufferUWORD(0x7C00, 120);
        status.SetDataBufferUWORD(0x7C00, 122);
        status.mMethod = M_ALL_SET_CURRENT_STORE;
        mUnit->EntrypointMessage(status);
        for (int i = 0; i < 20 && (i == 0 || mUnit->GetIFXProgramState() != 0); ++i) {
            mClock.mNow += 20;
            mUnit->ActionTick();
        }
        gRegistryRouter->SyscallPoll();
    }
    ~sFXModBenchUnit()
    {
        mDriver.reset();
        gRegistryRouter->SyscallPoll();
    }
};

void BM_FXModulationAllSlots_Unit(benchmark::State& state)
{
    sFXModBenchUnit bench;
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

// The same change's maths alone, from the two settings' table entries.
void BM_FXModulationAllSlots_MathsOnly(benchmark::State& state)
{
    struct sSetting {
        float mSpeed;
        int mShape, mSplit;
        ULONG mDepth, mWidth, mPredelay;
        GAIN mRegen;
        UWORD mManual, mGain0, mFreq0, mGain1;
    };
    const sSetting settings[2] = {{0.05f, 0, 0, 14, 0, 12, -32767, 0, 0x7600, 0xA72E, 0x8000},
                                  {4.0f, 4, 1, 576, 960, 8, -204, 256, 0x7600, 0x6597, 0x7600}};
    unsigned turn = 0;
    for (auto _ : state) {
        const sSetting& s = settings[++turn & 1];
        ULONG words[40];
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
        benchmark::DoNotOptimize(words);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FXModulationAllSlots_MathsOnly);

} // namespace
