// Channel processing design: the full design of one input channel (high-pass
// filter, four-band parametric EQ) and one mix channel's 28-band graphic EQ
// (gain correction and bells) by the intermediates, words included, against
// the bare biquad maths of the same bands in the same run.
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"
#include "KRX/StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"
#include "KRX/StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"
#include "KTS-Standards/ValueEncodings.h"
#include "QZNet/Core/QZNetMethods.h"
#include "QZNet/Core/RegistryRouter.h"
#include "QZNet/Core/Syscall.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

struct sDesignNetwork {
    sDesignNetwork() { InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eSearchAgain, true); }
    ~sDesignNetwork() { UninitialiseSyscall(); }
};

constexpr double kPeriod = 1.0 / 96000.0;
const UWORD kPEQFrequencies[4] = {18327, 26007, 42798, 52014};

// Calls the object's entry point directly instead of posting, so the setting is handled before
// this returns and no poll is needed between two deliveries. Two-byte values go high byte first:
// frequency code 18327 is 0x4797 and travels as 0x47, 0x97.
void Deliver(cNetObject& to, UWORD method, const UBYTE* data, UWORD length)
{
    cQZNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION;
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    message.SetData(data, length);
    to.EntrypointMessage(message);
}

// What each pass of the design does about the graphic EQ's band error correction.
enum class eChannelDesignCorrection { None, Unchanged, OneFaderMoved };

// Sets up the three intermediates by message, then times one whole channel design per iteration.
// The correction argument decides only what happens to the graphic EQ between designs; the number
// of biquads designed is the same in all three cases.
void RunChannelDesign(benchmark::State& state, eChannelDesignCorrection correction)
{
    sDesignNetwork network;
    auto hpf = std::make_unique<cHighPassFilterIntermediate>("Bench HPF", "Bench HPF Object", nullptr, 1.0);
    auto peq = std::make_unique<cParametricEqIntermediate>("Bench PEQ", 4, "Bench PEQ Object", nullptr, 1.0, false, false,
                                                           nullptr, 96000.0, kPeriod, 268435456);
    auto geq = std::make_unique<cGraphicEqIntermediate>("Bench GEQ", 28, "Bench GEQ Object", nullptr);
    const UBYTE bypassOff = 0, slope = 2;
    Deliver(*hpf, cHighPassFilterIntermediate::kBypass, &bypassOff, 1);
    Deliver(*hpf, cHighPassFilterIntermediate::kType, &slope, 1);
    Deliver(*peq, M_EQ_BYPASS, &bypassOff, 1);
    for (UBYTE b = 0; b < 4; ++b) {
        // Gain codes are centred on 0x8000 with 256 steps to the decibel: 0x8000 + 1536 is 0x8600,
        // the +6 dB that the bare version passes as 6.0.
        const UBYTE gain[2] = {UBYTE((0x8000 + 1536) >> 8), UBYTE(0x8000 + 1536)};
        const UBYTE freq[2] = {UBYTE(kPEQFrequencies[b] >> 8), UBYTE(kPEQFrequencies[b])};
        const UBYTE q[2] = {0x02, 0x00};
        Deliver(*peq, peq->GainParameter(b), gain, 2);
        Deliver(*peq, peq->FrequencyParameter(b), freq, 2);
        Deliver(*peq, peq->QParameter(b), q, 2);
    }
    for (UBYTE b = 0; b < 28; ++b) {
        // The faders run from -6 to +6 dB in steps of 2 and repeat every seven bands: band 0 gives
        // -3 * 512 = -1536, which is -6 dB, and band 3 gives 0. The bare version builds the same
        // gains.
        const UWORD code = GainToUWORD(GAIN((b % 7 - 3) * 512));
        const UBYTE fader[2] = {UBYTE(code >> 8), UBYTE(code)};
        Deliver(*geq, geq->FaderParameter(b), fader, 2);
    }
    gRegistryRouter->SyscallPoll();
    // Runs once before timing in every case, so the case without correction still reads altered
    // gains worked out from these faders; it just never renews them.
    geq->ModifyGainsForCombinationalGainReduction();
    // Five words to a biquad, 34 biquads: the two high-pass sections fill 0 to 9, the four
    // parametric bands 10 to 29 and the 28 graphic bands 30 to 169.
    SLONG words[34 * 5];
    unsigned moves = 0;
    for (auto _ : state) {
        if (correction == eChannelDesignCorrection::OneFaderMoved) {
            // One band to a new value, its old one at the next visit: the passes run in full.
            const UBYTE band = UBYTE(moves % 28);
            // The first 28 moves raise each band by 1 dB, the next 28 put them back. Band 0 goes
            // to -1536 + 256 = -1280 at move 0 and returns to -1536 at move 28, so no delivery
            // repeats the value the fader already has.
            const int step = (moves / 28) % 2 ? 0 : 256;
            ++moves;
            const UWORD code = GainToUWORD(GAIN((band % 7 - 3) * 512 + step));
            const UBYTE fader[2] = {UBYTE(code >> 8), UBYTE(code)};
            Deliver(*geq, geq->FaderParameter(band), fader, 2);
        }
        double a[5], b[5];
        hpf->Design(a, b);
        for (int i = 0; i < 5; ++i) {
            words[i] = ProcessingMaths::ToCoefficientWord(a[i], 268435456.0, 8);
            words[5 + i] = ProcessingMaths::ToCoefficientWord(b[i], 268435456.0, 8);
        }
        for (UBYTE band = 0; band < 4; ++band) {
            double c[5];
            peq->CalculateCoeffs(band, c);
            for (int i = 0; i < 5; ++i)
                words[10 + 5 * band + i] = ProcessingMaths::ToCoefficientWord(c[i], 268435456.0, 8);
        }
        if (correction != eChannelDesignCorrection::None)
            geq->ModifyGainsForCombinationalGainReduction();
        for (UBYTE band = 0; band < 28; ++band)
            geq->Bell(geq->GetAlteredGain(band), band, &words[30 + 5 * band]);
        benchmark::DoNotOptimize(words);
        benchmark::ClobberMemory();
    }
    // The intermediates go while the network is still up, and the poll then delivers anything
    // their going has left queued; the network's own destructor runs after that.
    geq.reset();
    peq.reset();
    hpf.reset();
    gRegistryRouter->SyscallPoll();
    state.SetItemsProcessed(state.iterations());
}
void BM_ChannelDesign_Full(benchmark::State& state) { RunChannelDesign(state, eChannelDesignCorrection::Unchanged); }
BENCHMARK(BM_ChannelDesign_Full);
// The same with one graphic EQ fader moved before each design (delivered as its
// message), so that the correction has new faders to work on every time.
void BM_ChannelDesign_FullOneFaderMoved(benchmark::State& state)
{
    RunChannelDesign(state, eChannelDesignCorrection::OneFaderMoved);
}
BENCHMARK(BM_ChannelDesign_FullOneFaderMoved);
// The same without the graphic EQ's band error correction: the designs alone.
void BM_ChannelDesign_DesignsOnly(benchmark::State& state) { RunChannelDesign(state, eChannelDesignCorrection::None); }
BENCHMARK(BM_ChannelDesign_DesignsOnly);

// The same 34 biquads straight from the formulas: no objects, no ranges, no correction.
void BM_ChannelDesign_BareMaths(benchmark::State& state)
{
    const sGraphicEQBiquadCalculationConsts& k = g28BandGraphicEQBiquadCalculationConsts;
    double gains[28];
    for (int b = 0; b < 28; ++b)
        gains[b] = (b % 7 - 3) * 2.0;
    SLONG words[34 * 5];
    for (auto _ : state) {
        double c[5];
        const double f = UWORDToFreq(21398);
        cBiquadFunctions::HPF(0.541196100146, f, 1.0, kPeriod, 96000.0, c[0], c[1], c[2], c[3], c[4]);
        // The cast comes before the addition: the product is cut toward zero, then 8 is added. A
        // coefficient of 0.5 gives 134217728 + 8 = 134217736.
        for (int i = 0; i < 5; ++i)
            words[i] = SLONG(c[i] * 268435456.0) + 8;
        cBiquadFunctions::HPF(1.306562964876, f, 1.0, kPeriod, 96000.0, c[0], c[1], c[2], c[3], c[4]);
        for (int i = 0; i < 5; ++i)
            words[5 + i] = SLONG(c[i] * 268435456.0) + 8;
        for (int band = 0; band < 4; ++band) {
            cBiquadFunctions::Bell(6.0, UWORDToFreq(kPEQFrequencies[band]), 2.0, 1.0, kPeriod, c[0], c[1], c[2], c[3],
                                   c[4]);
            for (int i = 0; i < 5; ++i)
                words[10 + 5 * band + i] = SLONG(c[i] * 268435456.0) + 8;
        }
        for (int band = 0; band < 28; ++band) {
            const double A = std::pow(10.0, gains[band] / 20.0);
            const double B = k.mWidthOverH[band];
            // A boost widens the numerator, a cut the denominator, so a cut mirrors the boost of
            // the same size. nt / dt is A either way, the gain at the band's centre. At 0 dB both
            // equal B, numerator and denominator match and the band is flat.
            const double nt = A >= 1.0 ? A * B : B, dt = A >= 1.0 ? B : B / A;
            const double K = k.mOmegaOverTan[band], g = K * K, w2 = k.mOmega[band] * k.mOmega[band];
            const double l = 1.0 / (g + dt * K + w2);
            // Multiplying by l makes the denominator's first coefficient 1, which is why five
            // values are enough. The last two are negated, so a filter using them adds its
            // feedback terms.
            const double v[5] = {(g + nt * K + w2) * l, 2.0 * (w2 - g) * l, (g - nt * K + w2) * l,
                                 -2.0 * (w2 - g) * l, -(g - dt * K + w2) * l};
            for (int i = 0; i < 5; ++i)
                words[30 + 5 * band + i] = SLONG(v[i] * 268435456.0) + 8;
        }
        benchmark::DoNotOptimize(words);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChannelDesign_BareMaths);

} // namespace
