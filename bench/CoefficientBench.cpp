// Biquad design and coefficient lookup: the maths every processing driver runs
// when a user value changes.
//
// A full input channel's filters are eleven sections: the two-section
// high-pass, the low-pass, the gate and compressor side-chain filters (a
// high-pass and a low-pass each) and four parametric bands, each turned into
// FPGA words. The baseline is the same maths written as one straight loop over
// std::tan and std::pow.
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Must stay the reciprocal of kFs: the pass filters take both values, while the bells take only
// kT.
constexpr double kT = 1.0 / 96000.0;
constexpr double kFs = 96000.0;
// Two to the power 28, so a coefficient of 1.0 becomes the word 268435456 and -0.5 becomes
// -134217728.
constexpr double kWordScale = 268435456.0;

// User values for one input channel: corner and centre frequencies in Hz, band gains in dB, and a
// Q for each band. The pass filters have no Q here because both designs fix theirs at 0.7071.
struct sChannelParameters {
    double mHighPass, mLowPass, mGateHigh, mGateLow, mCompHigh, mCompLow;
    double mBandGain[4], mBandFrequency[4], mBandQ[4];
};

// The seed is fixed, so every call with the same count returns the same channels and both design
// benchmarks work on identical input. The draws share one generator, so adding or reordering one
// changes all the values after it.
std::vector<sChannelParameters> MakeChannels(int count)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<double> low(20.0, 400.0), high(2000.0, 20000.0), mid(40.0, 16000.0),
        gain(-15.0, 15.0), q(0.3, 8.0);
    std::vector<sChannelParameters> out(count);
    for (sChannelParameters& c : out) {
        c.mHighPass = low(random);
        c.mLowPass = high(random);
        c.mGateHigh = low(random);
        c.mGateLow = high(random);
        c.mCompHigh = low(random);
        c.mCompLow = high(random);
        for (int b = 0; b < 4; ++b) {
            c.mBandGain[b] = gain(random);
            c.mBandFrequency[b] = mid(random);
            c.mBandQ[b] = q(random);
        }
    }
    return out;
}

// Stores one section as five words in the order b2, b1, b0, a2, a1, which is not the order of the
// parameters. The cast drops the fraction, rounding towards zero.
inline void ToWords(double b0, double b1, double b2, double a1, double a2, SLONG* words)
{
    words[0] = SLONG(b2 * kWordScale);
    words[1] = SLONG(b1 * kWordScale);
    words[2] = SLONG(b0 * kWordScale);
    words[3] = SLONG(a2 * kWordScale);
    words[4] = SLONG(a1 * kWordScale);
}

// Fills 55 words, five for each of eleven sections. By section: 0 and 1 high-pass, 2 low-pass, 3
// and 4 gate, 5 to 8 bands, 9 and 10 compressor. DesignChannelStraight must keep this layout, as
// the two results are compared word by word.
void DesignChannel(const sChannelParameters& c, SLONG* words)
{
    const double q = 0.7071, one = 1.0;
    double b0, b1, b2, a1, a2;
    cBiquadFunctions::HPF(q, c.mHighPass, one, kT, kFs, b0, b1, b2, a1, a2);
    ToWords(b0, b1, b2, a1, a2, words + 0);
    // The second high-pass section is designed again from the same values instead of being copied,
    // so its cost is counted; the straight loop does the same.
    cBiquadFunctions::HPF(q, c.mHighPass, one, kT, kFs, b0, b1, b2, a1, a2);
    ToWords(b0, b1, b2, a1, a2, words + 5);
    cBiquadFunctions::LPF(q, c.mLowPass, one, kT, kFs, b0, b1, b2, a1, a2);
    ToWords(b0, b1, b2, a1, a2, words + 10);
    cBiquadFunctions::HPF(q, c.mGateHigh, one, kT, kFs, b0, b1, b2, a1, a2);
    ToWords(b0, b1, b2, a1, a2, words + 15);
    cBiquadFunctions::LPF(q, c.mGateLow, one, kT, kFs, b0, b1, b2, a1, a2);
    ToWords(b0, b1, b2, a1, a2, words + 20);
    for (int b = 0; b < 4; ++b) {
        cBiquadFunctions::Bell(c.mBandGain[b], c.mBandFrequency[b], c.mBandQ[b], one, kT, b0, b1, b2, a1, a2);
        ToWords(b0, b1, b2, a1, a2, words + 25 + 5 * b);
    }
    cBiquadFunctions::HPF(q, c.mCompHigh, one, kT, kFs, b0, b1, b2, a1, a2);
    ToWords(b0, b1, b2, a1, a2, words + 45);
    cBiquadFunctions::LPF(q, c.mCompLow, one, kT, kFs, b0, b1, b2, a1, a2);
    ToWords(b0, b1, b2, a1, a2, words + 50);
}

// The same sections as one straight loop: a pass filter is (frequency, kind),
// a bell (gain, frequency, Q).
void DesignChannelStraight(const sChannelParameters& c, SLONG* words)
{
    const double pi = 3.141592654, twoPi = 6.283185308, q = 0.7071;
    const double passFrequency[7] = {c.mHighPass, c.mHighPass, c.mLowPass, c.mGateHigh,
                                     c.mGateLow,  c.mCompHigh, c.mCompLow};
    const bool highPass[7] = {true, true, false, true, false, true, false};
    // Slots 5 to 8 are left out because the bells fill them, at words 25 to 44.
    const int passSlot[7] = {0, 1, 2, 3, 4, 9, 10};
    for (int i = 0; i < 7; ++i) {
        // Bilinear transform with the corner prewarped by the tangent. At 24000 Hz t is 1, so u
        // equals v, and a high-pass gets b0 = 0.2929, b1 = -0.5858, a1 = 0 and a2 = -0.1716.
        const double t = std::tan(pi * passFrequency[i] * kT);
        const double u = 2.0 * t * kFs, v = 2.0 * kFs;
        const double n = 1.0 / ((1.0 / q) * u * v + v * v + u * u);
        const double b0 = (highPass[i] ? v * v : u * u) * n;
        const double b1 = highPass[i] ? -2.0 * b0 : 2.0 * b0;
        // Both feedback coefficients carry a negated sign, so a filter using these words adds its
        // feedback terms.
        const double a1 = -2.0 * (u * u - v * v) * n;
        const double a2 = -(v * v + u * u - v * u * (1.0 / q)) * n;
        // b0 is passed twice because b2 equals b0 in both kinds of pass filter.
        ToWords(b0, b1, b0, a1, a2, words + 5 * passSlot[i]);
    }
    for (int b = 0; b < 4; ++b) {
        const double f = c.mBandFrequency[b];
        const double A = std::pow(10.0, c.mBandGain[b] / 20.0);
        const double w = twoPi * f;
        const double t = std::tan(pi * f * kT);
        const double K = w * (1.0 / t);
        const double B = w / (f * c.mBandQ[b] * pi * kT * (1.0 / t) * 0.3023944391);
        // Splits the gain between numerator and denominator so that N / D equals A. For +6 dB, A
        // is about 1.995 and k about 0.332, giving 1.332 / 0.668. At 0 dB k is 0, N equals D and
        // the section is flat; the opposite gain swaps N and D.
        const double k = (A - 1.0) / (A + 1.0);
        const double N = (1.0 + k) * B * K, D = (1.0 - k) * B * K;
        const double n = 1.0 / (K * K + D + w * w);
        const double b0 = (K * K + N + w * w) * n;
        const double b1 = 2.0 * (w * w - K * K) * n;
        const double b2 = (K * K - N + w * w) * n;
        // Numerator and denominator share the same middle term, so a1 is simply b1 negated.
        ToWords(b0, b1, b2, -b1, -(K * K - D + w * w) * n, words + 25 + 5 * b);
    }
}

void BM_BiquadChannelDesign(benchmark::State& state)
{
    const auto channels = MakeChannels(128);
    SLONG words[55];
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index only because there are 128 channels, a power of two: after 127
        // comes 0 again. Change the count and the mask together.
        DesignChannel(channels[i++ & 127], words);
        benchmark::DoNotOptimize(words);
        // Together with DoNotOptimize this makes the compiler really store the words in each
        // iteration.
        benchmark::ClobberMemory();
    }
    // One item is a whole channel, that is eleven sections, not one filter.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("input channels designed");
}
BENCHMARK(BM_BiquadChannelDesign);

void BM_BiquadChannelDesignStraightLoop(benchmark::State& state)
{
    const auto channels = MakeChannels(128);
    SLONG words[55];
    // Both must compute the same words, or the comparison means nothing.
    for (const sChannelParameters& c : channels) {
        SLONG reference[55];
        DesignChannel(c, reference);
        DesignChannelStraight(c, words);
        // A difference of one is allowed, since truncation can turn a tiny rounding difference
        // into a whole step: 999.9999 gives 999 but 1000.0 gives 1000. The subtraction is done in
        // 64 bits so that it cannot overflow.
        for (int w = 0; w < 55; ++w)
            if (std::abs(int64_t(reference[w]) - int64_t(words[w])) > 1) {
                // Returns before the timed loop, so no time is reported for a baseline that does
                // different work.
                state.SkipWithError("the straight loop computes other words");
                return;
            }
    }
    size_t i = 0;
    for (auto _ : state) {
        DesignChannelStraight(channels[i++ & 127], words);
        benchmark::DoNotOptimize(words);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("baseline: straight tan/pow loop");
}
BENCHMARK(BM_BiquadChannelDesignStraightLoop);

// The fixed seed gives all four lookup benchmarks the same gains in the same order, so their times
// differ by the way of reading and not by the input.
std::vector<SWORD> MakeGains(size_t count)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> gain(-32768, 6144);
    std::vector<SWORD> out(count);
    for (SWORD& g : out)
        g = SWORD(gain(random));
    return out;
}

// Lookups made in one iteration; the item counts are multiplied by it, so the reported rates are
// per lookup.
constexpr size_t kLookups = 4096;

void BM_CoeffLookup(benchmark::State& state)
{
    const auto gains = MakeGains(kLookups);
    for (auto _ : state) {
        SLONG sum = 0;
        for (SWORD g : gains)
            sum += gCoeffLookup.GetCoeff(g, 0, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_CoeffLookup);

// Baseline: reading a plain array of the S3.24 table's size at indices worked
// out before the run.
void BM_CoeffLookupPlainArrayRead(benchmark::State& state)
{
    const auto gains = MakeGains(kLookups);
    std::vector<SLONG> table(1460);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = SLONG(i * 977);
    // The remainder is taken here, outside the timed loop, which leaves only a read and an
    // addition to measure. A gain of -1 becomes 65535 and then index 1295.
    std::vector<uint16_t> indices(kLookups);
    for (size_t i = 0; i < kLookups; ++i)
        indices[i] = uint16_t(UWORD(gains[i]) % table.size());
    for (auto _ : state) {
        SLONG sum = 0;
        for (uint16_t index : indices)
            sum += table[index];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_CoeffLookupPlainArrayRead);

// Baseline of the same footprint: a plain array with one answer per 16-bit
// gain, read at the gain, as the lookup itself must read its answer from memory.
void BM_CoeffLookupPlainArrayReadPerGain(benchmark::State& state)
{
    const auto gains = MakeGains(kLookups);
    // One entry for every 16-bit pattern, so the unsigned cast needs no range check: -1 reads
    // entry 65535 and 6144 reads entry 6144.
    std::vector<SLONG> table(65536);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = SLONG(i * 977);
    for (auto _ : state) {
        SLONG sum = 0;
        for (SWORD g : gains)
            sum += table[UWORD(g)];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_CoeffLookupPlainArrayReadPerGain);

// The table search as defined, without the per-gain map: what every lookup
// would cost without it.
void BM_CoeffLookupTableSearch(benchmark::State& state)
{
    const auto gains = MakeGains(kLookups);
    for (auto _ : state) {
        SLONG sum = 0;
        for (SWORD g : gains)
            sum += gCoeffLookup.Search(cCoeffLookup::eS3d24, g);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_CoeffLookupTableSearch);

} // namespace
