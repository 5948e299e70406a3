// Metering: one tick of "Metering Sources" (all 23 blocks built from the
// meter store, one table lookup per value, each block sent to the linked
// metering repeater and delivered) against the bare lookups of the same
// values into a buffer, in the same run.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/StageBox/Core/Metering/MeterLevelTodBConvertLookup.h"
#include "KRX/StageBox/Core/Metering/MeteringDriver.h"
#include "KRX/StageBox/Core/Metering/MeteringSources.h"
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"
#include "QZNet/Core/SystemBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct sMeteringNetwork {
    sMeteringNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sMeteringNetwork() { UninitialiseSyscall(); }
};

// The repeater's stand-in: takes every block and keeps nothing.
class cMeteringBenchRepeater : public cNetObject
{
public:
    cMeteringBenchRepeater() : cNetObject("StageBox Metering Repeater", 23, false, false) {}
    ~cMeteringBenchRepeater() override { Unregister(); }
    void EntrypointMessage(cQZNetMessage& message) override
    {
        if (message.mMethod >= 0x1000)
            mBytes += message.GetLength();
        else
            cNetObject::EntrypointMessage(message);
    }
    unsigned long long mBytes = 0;
};

// Levels spread over the whole 24-bit range, so the lookups land everywhere.
void FillStore(ULONG* store)
{
    ULONG x = 12345;
    for (int i = 0; i < cMeteringDriver::kStoreWords; ++i) {
        x = x * 1103515245u + 12345u;
        store[i] = (x >> 8) & 0xFFFFFF;
    }
}

void BM_MeteringTick_Full(benchmark::State& state)
{
    sMeteringNetwork network;
    cMeterLevelTodBConvertLookup lookup;
    cUSBManager manager("Bench Rack");
    auto driver = std::make_unique<cMeteringDriver>("Metering Sources", &manager);
    auto repeater = std::make_unique<cMeteringBenchRepeater>();
    for (UWORD m = 0; m < 23; ++m)
        CreateAssignmentsUtility("Metering Sources", UWORD(0x1001 + m), "StageBox Metering Repeater",
                                 UWORD(0x1000 + m), false, 0, 0);
    gRegistryRouter->SyscallPoll();
    if (gSystemBuilder->IsBusy())
        state.SkipWithError("builder still busy");
    FillStore(driver->GetStore());
    cMeteringSources* sources = driver->GetMeteringSources();
    for (auto _ : state) {
        sources->ActionTick();
        gRegistryRouter->SyscallPoll();
    }
    benchmark::DoNotOptimize(repeater->mBytes);
    repeater.reset();
    driver.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeteringTick_Full);

// The same values looked up and written big-endian into one buffer: no
// messages.
void BM_MeteringTick_LookupsOnly(benchmark::State& state)
{
    cMeterLevelTodBConvertLookup lookup;
    static ULONG store[cMeteringDriver::kStoreWords];
    FillStore(store);
    UBYTE out[256];
    for (auto _ : state) {
        for (const cMeteringSources::sBlock& block : cMeteringSources::kBlockTable) {
            const ULONG* words = store + block.mFirstWord;
            for (UWORD i = 0; i < block.mCount; ++i) {
                const GAIN level = lookup.GetdBFromMeter(words[i] >> block.mShift);
                out[2 * i] = UBYTE(UWORD(level) >> 8);
                out[2 * i + 1] = UBYTE(level);
            }
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeteringTick_LookupsOnly);

} // namespace
