// FX units: one slot change on a loaded "TwoTapDelay" unit, value in to DSP
// words queued (the damping frequency: ranging, the next tick's pending pass,
// the unit EQ's shelf design and its six mailbox words on the FX core's
// command ring) against the bare maths of the same change (the code's
// frequency, the shelf design and the five coefficient words), in the same run.
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FX/FXClock.h"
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

struct sFXBenchNetwork {
    sFXBenchNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sFXBenchNetwork() { UninitialiseSyscall(); }
};

class cFXBenchClock : public cFXClock
{
public:
    int64_t NowMs() const override { return mNow; }
    int64_t mNow = 0;
};

// Damping frequency codes 0x9000 ... 0xD000: inside the type's range, a new one each time.
UWORD FXBenchCode(unsigned i)
{
    return UWORD(0x9000 + 64 * (i % 256));
}

// A loaded "TwoTapDelay" on FX core 0.
struct sFXBenchUnit {
    sFXBenchNetwork mNetwork;
    cUSBManager mManager{"Bench Rack"};
    cUSBDriverDSP mTransport{&mManager, 98};
    cDSPM5637x mCore{&mTransport, 0};
    cNonVolatileStorageManager mStorage{QDir::tempPath() + "/vorda_fx_bench_sram", 0x10000, true, false};
    cFXBenchClock mClock;
    std::unique_ptr<cFXManagerDriver> mDriver;
    cFXManagerNetObject* mUnit = nullptr;

    sFXBenchUnit()
    {
        mDriver = std::make_unique<cFXManagerDriver>(&mCore, 0, nullptr, mStorage, nullptr, &mClock);
        mUnit = mDriver->GetNetObject();
        gRegistryRouter->SyscallPoll();
        cQZNetMessage status(cFXManagerNetObject::kStatusLength);
        status.SetDataBufferUBYTE(4, 0);
        status.SetDataBufferUWORD(IFX_PROG_TWO_TAP_DELAY, 1);
        const UWORD values[10] = {0x29CB, 0xDD2E, 0xDD2E, 0x8010, 0x8000, 0x9F40, 0x8000, 0x8FA0, 0x8010, 0x8140};
        for (int i = 0; i < 10; ++i)
            status.SetDataBufferUWORD(values[i], 22 + 2 * i);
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
    ~sFXBenchUnit()
    {
        mDriver.reset();
        gRegistryRouter->SyscallPoll();
    }
};

// Value in: the slot message handed to the object, then the tick that turns it into words.
void BM_FXSlotChange_Unit(benchmark::State& state)
{
    sFXBenchUnit bench;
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
