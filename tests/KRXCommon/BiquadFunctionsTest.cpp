/*
 * Checks the coefficients of the biquad designs against closed formulas and against the response
 * they give at 96 kHz. Small helpers fill an sSection, and Magnitude and Db turn it into a gain at
 * one frequency. Feedback terms are added, so the denominator is 1 - a1 z^-1 - a2 z^-2. Magnitude
 * expects unscaled coefficients, so sections made with another scale are compared by their numbers
 * only.
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

const double kT = 1.0 / 96000.0;
const double kFs = 96000.0;

// Has no initial values: the design function must write all five, zeros included, and the exact b2
// and a2 checks on first-order shapes depend on that.
struct sSection {
    double b0, b1, b2, a1, a2;
};

// Magnitude of y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + a1 y[n-1] + a2 y[n-2] at f.
double Magnitude(const sSection& s, double f)
{
    // z1 is z^-1 on the unit circle, a delay of one sample: at 48000 Hz the angle is -pi and z1 is
    // -1.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f * kT);
    const std::complex<double> z2 = z1 * z1;
    return std::abs((s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 - s.a1 * z1 - s.a2 * z2));
}

double Db(double linear)
{
    return 20.0 * std::log10(linear);
}

sSection Bell(double g, double f, double q, double scale = 1.0)
{
    sSection s;
    cBiquadFunctions::Bell(g, f, q, scale, kT, s.b0, s.b1, s.b2, s.a1, s.a2);
    return s;
}

// An int in place of Q selects the overload that takes a width index, so the argument's type
// decides which Bell runs.
sSection IndexedBell(double g, double f, int index)
{
    sSection s;
    cBiquadFunctions::Bell(g, f, index, 1.0, kT, s.b0, s.b1, s.b2, s.a1, s.a2);
    return s;
}

bool Same(const sSection& a, const sSection& b)
{
    return a.b0 == b.b0 && a.b1 == b.b1 && a.b2 == b.b2 && a.a1 == b.a1 && a.a2 == b.a2;
}

} // namespace

TEST(BiquadFunctionsTest, FlatBellsAtZeroDb)
{
    const sSection bell = Bell(0.0, 1000.0, 0.7071);
    // At 0 dB the numerator equals the denominator, 1 - a1 z^-1 - a2 z^-2, so the section passes
    // every frequency unchanged.
    EXPECT_DOUBLE_EQ(bell.b0, 1.0);
    EXPECT_DOUBLE_EQ(bell.b1, -bell.a1);
    EXPECT_DOUBLE_EQ(bell.b2, -bell.a2);

    sSection q;
    cBiquadFunctions::ConstantQBell(0.0, 250.0, 2.0, 2.0, kT, q.b0, q.b1, q.b2, q.a1, q.a2);
    EXPECT_DOUBLE_EQ(q.b0, 0.5);
    EXPECT_DOUBLE_EQ(q.b1, -q.a1);
    EXPECT_DOUBLE_EQ(q.b2, -q.a2);
}

TEST(BiquadFunctionsTest, BellsReachTheirGainAtTheCentre)
{
    for (double g : {-15.0, -6.0, 3.0, 12.0}) {
        for (double f : {63.0, 1000.0, 12000.0}) {
            EXPECT_NEAR(Db(Magnitude(Bell(g, f, 1.4), f)), g, 1e-6) << g << " dB at " << f;
            EXPECT_NEAR(Db(Magnitude(IndexedBell(g, f, 7), f)), g, 1e-6) << g << " dB at " << f;
            sSection q;
            cBiquadFunctions::ConstantQBell(g, f, 1.4, 1.0, kT, q.b0, q.b1, q.b2, q.a1, q.a2);
            EXPECT_NEAR(Db(Magnitude(q, f)), g, 1e-6) << g << " dB at " << f;
            // Far away every bell is flat.
            EXPECT_NEAR(Db(Magnitude(Bell(g, f, 4.0), f < 1000 ? 20000.0 : 20.0)), 0.0, 0.5);
        }
    }
}

TEST(BiquadFunctionsTest, BellUsesItsOwnBandwidthConstant)
{
    // B = w / (f Q pi T (1/t) 0.3023944391) with pi = 3.141592654.
    const double f = 1000.0, g = 6.0, Q = 2.0;
    const double A = std::pow(10.0, g / 20.0);
    // The ten-digit pi must stay: M_PI differs from it by about 4e-10, too much for the 1e-15
    // tolerance below.
    const double w = 6.283185308 * f;
    const double t = std::tan(3.141592654 * f * kT);
    const double K = w * (1.0 / t);
    const double B = w / (f * Q * 3.141592654 * kT * (1.0 / t) * 0.3023944391);
    // (1 + k) / (1 - k) equals A, so N / D gives the full gain at the centre: for 6 dB, A is about
    // 1.995, k is 0.3323 and 1.3323 / 0.6677 is 1.995 again.
    const double k = (A - 1.0) / (A + 1.0);
    const double N = (1.0 + k) * B * K, D = (1.0 - k) * B * K;
    const double n = 1.0 / (K * K + D + w * w);
    const sSection s = Bell(g, f, Q);
    EXPECT_NEAR(s.b0, (K * K + N + w * w) * n, 1e-15);
    EXPECT_NEAR(s.b1, 2.0 * (w * w - K * K) * n, 1e-15);
    EXPECT_NEAR(s.b2, (K * K - N + w * w) * n, 1e-15);
    EXPECT_NEAR(s.a1, -s.b1, 1e-15);
    EXPECT_NEAR(s.a2, -(K * K - D + w * w) * n, 1e-15);
}

TEST(BiquadFunctionsTest, IndexedBellClampsItsIndex)
{
    EXPECT_TRUE(Same(IndexedBell(6.0, 800.0, -3), IndexedBell(6.0, 800.0, 0)));
    EXPECT_TRUE(Same(IndexedBell(6.0, 800.0, 40), IndexedBell(6.0, 800.0, 24)));
    // Entries 23 and 24 must differ, or the clamp could stop one entry early unnoticed.
    EXPECT_FALSE(Same(IndexedBell(6.0, 800.0, 23), IndexedBell(6.0, 800.0, 24)));
    EXPECT_DOUBLE_EQ(cBiquadFunctions::kBellWidths[0], 0.92);
    EXPECT_DOUBLE_EQ(cBiquadFunctions::kBellWidths[24], 12.022);
}

TEST(BiquadFunctionsTest, ScaleDividesEveryCoefficient)
{
    const sSection one = Bell(5.0, 3000.0, 0.9, 1.0);
    const sSection four = Bell(5.0, 3000.0, 0.9, 4.0);
    // The feedback terms shrink as well, so a scaled section has to be multiplied back by the
    // scale before it gives the designed response.
    EXPECT_NEAR(four.b0 * 4.0, one.b0, 1e-15);
    EXPECT_NEAR(four.b1 * 4.0, one.b1, 1e-15);
    EXPECT_NEAR(four.b2 * 4.0, one.b2, 1e-15);
    EXPECT_NEAR(four.a1 * 4.0, one.a1, 1e-15);
    EXPECT_NEAR(four.a2 * 4.0, one.a2, 1e-15);
}

TEST(BiquadFunctionsTest, HighAndLowPassMatchTheBilinearDesignAndIgnoreTheRate)
{
    for (double f : {20.0, 80.0, 1000.0, 18000.0}) {
        const double Q = 0.7071;
        sSection hp, lp, hp2;
        cBiquadFunctions::HPF(Q, f, 1.0, kT, kFs, hp.b0, hp.b1, hp.b2, hp.a1, hp.a2);
        cBiquadFunctions::LPF(Q, f, 1.0, kT, kFs, lp.b0, lp.b1, lp.b2, lp.a1, lp.a2);
        // Only the rate argument changes while T stays 1/96000, so the corner must follow T alone.
        cBiquadFunctions::HPF(Q, f, 1.0, kT, 48000.0, hp2.b0, hp2.b1, hp2.b2, hp2.a1, hp2.a2);

        // With t = tan(pi f T): b0 = 1 / (1 + t/Q + t^2) for the high-pass.
        const double t = std::tan(3.141592654 * f * kT);
        // At 1000 Hz t is about 0.03274 and d about 1.04737, so the high-pass b0 is about 0.9548.
        const double d = 1.0 + t / Q + t * t;
        EXPECT_NEAR(hp.b0, 1.0 / d, 1e-12);
        EXPECT_DOUBLE_EQ(hp.b1, -2.0 * hp.b0);
        EXPECT_DOUBLE_EQ(hp.b2, hp.b0);
        EXPECT_NEAR(hp.a1, -2.0 * (t * t - 1.0) / d, 1e-12);
        EXPECT_NEAR(hp.a2, -(1.0 + t * t - t / Q) / d, 1e-12);
        EXPECT_NEAR(lp.b0, t * t / d, 1e-12);
        EXPECT_DOUBLE_EQ(lp.b1, 2.0 * lp.b0);
        EXPECT_DOUBLE_EQ(lp.a1, hp.a1);
        EXPECT_DOUBLE_EQ(lp.a2, hp.a2);

        EXPECT_NEAR(hp2.b0, hp.b0, 1e-12);
        EXPECT_NEAR(hp2.a1, hp.a1, 1e-12);
        EXPECT_NEAR(hp2.a2, hp.a2, 1e-12);

        // -3 dB at the corner for Q = 0.7071, unity in the pass band.
        EXPECT_NEAR(Db(Magnitude(hp, f)), -3.01, 0.01);
        EXPECT_NEAR(Db(Magnitude(lp, f)), -3.01, 0.01);
        EXPECT_NEAR((lp.b0 + lp.b1 + lp.b2) / (1.0 - lp.a1 - lp.a2), 1.0, 1e-9);
    }
}

TEST(BiquadFunctionsTest, FirstOrderShapes)
{
    for (double g : {-12.0, 6.0}) {
        const double A = std::pow(10.0, g / 20.0);
        sSection lf, hf;
        cBiquadFunctions::LFShelf(g, 200.0, 1.0, kT, lf.b0, lf.b1, lf.b2, lf.a1, lf.a2);
        cBiquadFunctions::HFShelf(g, 5000.0, 1.0, kT, hf.b0, hf.b1, hf.b2, hf.a1, hf.a2);
        EXPECT_EQ(lf.b2, 0.0);
        EXPECT_EQ(lf.a2, 0.0);
        EXPECT_EQ(hf.b2, 0.0);
        EXPECT_EQ(hf.a2, 0.0);
        // The low shelf has its gain at DC, the high shelf at the Nyquist frequency.
        EXPECT_NEAR((lf.b0 + lf.b1) / (1.0 - lf.a1), A, 1e-9);
        // z^-1 is -1 at Nyquist, which flips the signs of b1 and a1 compared with the sum at DC.
        EXPECT_NEAR((hf.b0 - hf.b1) / (1.0 + hf.a1), A, 1e-9);
    }

    sSection lp, hp;
    cBiquadFunctions::LPRC(1000.0, 1.0, kT, kFs, lp.b0, lp.b1, lp.b2, lp.a1, lp.a2);
    cBiquadFunctions::HPRC(1000.0, 1.0, kT, kFs, hp.b0, hp.b1, hp.b2, hp.a1, hp.a2);
    EXPECT_EQ(lp.b2, 0.0);
    EXPECT_EQ(lp.a2, 0.0);
    EXPECT_EQ(hp.b2, 0.0);
    EXPECT_EQ(hp.a2, 0.0);
    EXPECT_DOUBLE_EQ(lp.b0, lp.b1);
    EXPECT_DOUBLE_EQ(hp.b0, -hp.b1);
    EXPECT_NEAR((lp.b0 + lp.b1) / (1.0 - lp.a1), 1.0, 1e-12);
    EXPECT_NEAR(Db(Magnitude(lp, 1000.0)), -3.01, 0.01);
    EXPECT_NEAR(Db(Magnitude(hp, 1000.0)), -3.01, 0.01);
}

TEST(BiquadFunctionsTest, EffectAllPassSections)
{
    sSection bp, lp, hp;
    cBiquadFunctions::FXAllpassBPF(2.0, 700.0, kT, bp.b0, bp.b1, bp.b2, bp.a1, bp.a2);
    // The coefficients are stored at half size. Doubled, the numerator is the denominator in
    // reverse order, which gives a magnitude of 1 at all frequencies and changes only the phase.
    EXPECT_EQ(bp.b2, 0.5);
    EXPECT_EQ(bp.a2, -bp.b0);
    EXPECT_EQ(bp.a1, -bp.b1);

    cBiquadFunctions::FXAllpassLPF(700.0, kT, lp.b0, lp.b1, lp.b2, lp.a1, lp.a2);
    cBiquadFunctions::FXAllpassHPF(700.0, kT, hp.b0, hp.b1, hp.b2, hp.a1, hp.a2);
    for (const sSection& s : {lp, hp}) {
        EXPECT_EQ(s.b2, 0.0);
        EXPECT_EQ(s.a2, 0.0);
    }
    EXPECT_EQ(lp.b1, -0.5);
    EXPECT_EQ(lp.a1, lp.b0);
    const double u = std::tan(6.283185308 * 700.0 * kT * 0.556);
    // u is about 0.02548 here, so b0 is about 0.4752; doubled, it is a pole at 0.95, inside the
    // unit circle.
    EXPECT_DOUBLE_EQ(lp.b0, -0.5 * (u - 1.0) / (u + 1.0));
    EXPECT_EQ(hp.b1, 0.5);
    EXPECT_EQ(hp.a1, -hp.b0);
}

TEST(BiquadFunctionsTest, SecondOrderShelvesAreFlatAtZeroDbAndShelveOtherwise)
{
    sSection lf, hf;
    cBiquadFunctions::LFShelf2nd(0.0, 300.0, 1.0, 1.0, kT, lf.b0, lf.b1, lf.b2, lf.a1, lf.a2);
    cBiquadFunctions::HFShelf2nd(0.0, 3000.0, 1.0, 1.0, kT, hf.b0, hf.b1, hf.b2, hf.a1, hf.a2);
    for (double f : {30.0, 300.0, 3000.0, 20000.0}) {
        EXPECT_NEAR(Magnitude(lf, f), 1.0, 1e-9);
        EXPECT_NEAR(Magnitude(hf, f), 1.0, 1e-9);
    }
    cBiquadFunctions::LFShelf2nd(9.0, 300.0, 1.0, 1.0, kT, lf.b0, lf.b1, lf.b2, lf.a1, lf.a2);
    cBiquadFunctions::HFShelf2nd(9.0, 3000.0, 1.0, 1.0, kT, hf.b0, hf.b1, hf.b2, hf.a1, hf.a2);
    EXPECT_NEAR(Db((lf.b0 + lf.b1 + lf.b2) / (1.0 - lf.a1 - lf.a2)), 9.0, 1e-6);
    EXPECT_NEAR(Db(Magnitude(lf, 20000.0)), 0.0, 0.2);
    EXPECT_NEAR(Db(Magnitude(hf, 20.0)), 0.0, 0.2);
    // 20 kHz is still below the Nyquist frequency of 48 kHz, so the shelf is only required to come
    // within 1 dB of its 9 dB.
    EXPECT_GT(Db(Magnitude(hf, 20000.0)), 8.0);
}
