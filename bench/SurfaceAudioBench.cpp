// Surface audio: an expander status change on the surface (the channel mapper
// resets the coefficients of the slots without an analogue card, then the
// expander preamp driver sends all 32 trims again) against the bare arithmetic
// of the same coefficient entries on plain arrays, in the same run. Between
// iterations (outside the timing) the cards in two slots swap between
// analogue and digital, so every iteration rewrites the entries as a real
// change of cards would.
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/KRXCommon/Storage/NonVolatileStorageManager.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"
#include "KRX/Surface/Core/AudioIO/SurfaceCorvexAnalogueInputDriver.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>

namespace {

struct sSurfaceAudioNetwork {
    sSurfaceAudioNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sSurfaceAudioNetwork() { UninitialiseSyscall(); }
};

constexpr UBYTE kSurfaceAudioBenchAnalogue = 1;
constexpr UBYTE kSurfaceAudioBenchDigital = 2;

// Slots 0 and 2 hold analogue cards in even iterations, slots 1 and 3 in odd ones.
bool SurfaceAudioBenchIsAnalogue(int iteration, UBYTE slot)
{
    return (slot % 2) == (iteration % 2);
}

void BM_SurfaceExpanderStatusChange(benchmark::State& state)
{
    sSurfaceAudioNetwork network;
    QTemporaryDir folder;
    cNonVolatileStorageManager storage(folder.path() + "/Surface SRAM", 0x10000, false, true);
    cCorvexStatusManager status(nullptr, "Surface Corvex Status Manager");
    status.UpdateDevicePresent(0, true);
    cSurfaceChannelMapper mapper(storage, &status);
    cSurfaceCorvexAnalogueInputDriver driver(nullptr, storage, &mapper);
    for (UBYTE i = 0; i < 32; ++i)
        driver.SetGain(i, GAIN(256 * (i % 9))); // trims -8 dB to 0 dB
    int iteration = 0;
    for (auto _ : state) {
        for (UBYTE s = 0; s < 4; ++s)
            status.UpdateIOCard(0, s,
                                SurfaceAudioBenchIsAnalogue(iteration, s) ? kSurfaceAudioBenchAnalogue
                                                                           : kSurfaceAudioBenchDigital);
        mapper.ClearCoefficientChanges();
        const auto start = std::chrono::steady_clock::now();
        mapper.CorvexDeviceStatusChanged();
        driver.CorvexDeviceStatusChanged();
        benchmark::DoNotOptimize(mapper.GetCoefficient(18).mValue);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++iteration;
    }
}
BENCHMARK(BM_SurfaceExpanderStatusChange)->UseManualTime();

// The same entries computed bare: unity pairs for the digital slots, the
// looked-up trim pairs for the analogue ones, each written with its mark.
void BM_SurfaceExpanderStatusChange_BareArithmetic(benchmark::State& state)
{
    struct sEntry {
        bool mChanged;
        ULONG mValue;
    };
    sEntry coefficients[1024] = {};
    GAIN trims[32];
    for (int i = 0; i < 32; ++i)
        trims[i] = GAIN(256 * (i % 9) - 2048);
    int iteration = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const SLONG unity = gCoeffLookup.GetCoeffS4d27(0, 0, 0);
        for (UBYTE s = 0; s < 4; ++s) {
            if (SurfaceAudioBenchIsAnalogue(iteration, s))
                continue;
            for (int i = 0; i < 16; ++i)
                coefficients[18 + 16 * s + i] = {true, ULONG(i % 2 ? -unity : unity)};
        }
        for (int input = 0; input < 32; ++input) {
            if (!SurfaceAudioBenchIsAnalogue(iteration, UBYTE(input / 8)))
                continue;
            const SLONG q = gCoeffLookup.GetCoeffS4d27(trims[input], 0, 0);
            if (SLONG(coefficients[18 + 2 * input].mValue) == q)
                continue;
            coefficients[18 + 2 * input] = {true, ULONG(q)};
            coefficients[19 + 2 * input] = {true, ULONG(-q)};
        }
        benchmark::DoNotOptimize(coefficients[18].mValue);
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++iteration;
    }
}
BENCHMARK(BM_SurfaceExpanderStatusChange_BareArithmetic)->UseManualTime();

} // namespace
