/*
 * Turns gain, frequency and width into section coefficients with closed formulas and keeps no
 * state between calls. The bells and shelves start from Common(), which supplies the linear gain
 * and the prewarped constant; the bells then choose a numerator and a denominator term and leave
 * the rest to PeakSection(). The pass filters and the effect all-passes compute their own tangent.
 * Frequency must be above zero and below half the sample rate, since the formulas divide by the
 * tangent or build on it. Inputs are not checked, apart from the clamped band index.
 */
#include "KRX/KRXCommon/Hardware/BiquadFunctions.h"

#include <cmath>

namespace {
// The designs were tuned with these decimal values, not full-precision pi.
constexpr double kPi = 3.141592654;
constexpr double kTwoPi = 6.283185308;
constexpr double kBellBandwidth = 0.3023944391;
constexpr double kIndexedBellBandwidth = 0.30201242;

struct sCommon {
    double A; // linear gain
    double w; // angular frequency
    double t; // tan of the half-sample angle
    double K; // prewarped bilinear constant
};

// 0 dB gives A = 1 and 20 dB gives A = 10. K matches the analogue and digital responses at the
// design frequency; at a quarter of the sample rate the tangent is 1 and K equals w. A frequency
// of zero would make K zero times infinity, which is not a number.
sCommon Common(const double& gainDb, const double& frequency, const double& samplePeriod)
{
    sCommon c;
    c.A = std::pow(10.0, gainDb / 20.0);
    c.w = kTwoPi * frequency;
    c.t = std::tan(kPi * frequency * samplePeriod);
    c.K = c.w * (1.0 / c.t);
    return c;
}

// N and D are the middle terms of numerator and denominator, and the response at the centre
// frequency is N / D. Equal terms make the two polynomials cancel, so the section is flat.
void PeakSection(double K, double w, double N, double D, double scale, double& b0, double& b1, double& b2,
                 double& a1, double& a2)
{
    const double K2 = K * K;
    const double w2 = w * w;
    const double n = 1.0 / ((K2 + D + w2) * scale);
    b0 = (K2 + N + w2) * n;
    b1 = 2.0 * (w2 - K2) * n;
    b2 = (K2 - N + w2) * n;
    // Numerator and denominator share their middle coefficient, so the negated feedback term is
    // just -b1. b1 must therefore be set first, and the outputs must be separate variables.
    a1 = -b1;
    a2 = -(K2 - D + w2) * n;
}

void ProportionalBell(const double& gainDb, const double& frequency, double q, double bandwidth,
                      const double& scale, const double& samplePeriod, double& b0, double& b1, double& b2,
                      double& a1, double& a2)
{
    const sCommon c = Common(gainDb, frequency, samplePeriod);
    const double B = c.w / (frequency * q * kPi * samplePeriod * (1.0 / c.t) * bandwidth);
    // 1 + k equals 2A / (A + 1) and 1 - k equals 2 / (A + 1), so N / D is A while both terms move
    // with the gain. A = 2 gives factors 4/3 and 2/3, and A = 0.5 swaps them, so boost and cut
    // mirror each other.
    const double k = (c.A - 1.0) / (c.A + 1.0);
    const double N = (1.0 + k) * B * c.K;
    const double D = (1.0 - k) * B * c.K;
    PeakSection(c.K, c.w, N, D, scale, b0, b1, b2, a1, a2);
}
} // namespace

// These take the place of q and so divide the bandwidth: a higher index gives a narrower bell.
const double cBiquadFunctions::kBellWidths[cBiquadFunctions::kBellWidthCount] = {
    0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492, 1.578, 1.673, 1.781, 1.903,  2.041,  2.145,
    2.388, 2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765, 7.209, 8.653, 11.096, 12.022};

void cBiquadFunctions::Bell(const double& gainDb, const double& frequency, const double& q, const double& scale,
                            const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    ProportionalBell(gainDb, frequency, q, kBellBandwidth, scale, samplePeriod, b0, b1, b2, a1, a2);
}

void cBiquadFunctions::Bell(const double& gainDb, const double& frequency, int bandIndex, const double& scale,
                            const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    if (bandIndex < 0)
        bandIndex = 0;
    if (bandIndex > kBellWidthCount - 1)
        bandIndex = kBellWidthCount - 1;
    ProportionalBell(gainDb, frequency, kBellWidths[bandIndex], kIndexedBellBandwidth, scale, samplePeriod, b0, b1,
                     b2, a1, a2);
}

void cBiquadFunctions::ConstantQBell(const double& gainDb, const double& frequency, const double& q,
                                     const double& scale, const double& samplePeriod, double& b0, double& b1,
                                     double& b2, double& a1, double& a2)
{
    const sCommon c = Common(gainDb, frequency, samplePeriod);
    const double B = c.w / (frequency * q * kPi * samplePeriod * (1.0 / c.t));
    double N, D;
    // Boost changes just the numerator and cut just the denominator, so the width stays put. A = 2
    // gives N = 2BK and D = BK; A = 0.5 gives N = BK and D = 2BK. Both branches agree at A = 1.
    if (c.A >= 1.0) {
        N = c.A * B * c.K;
        D = B * c.K;
    } else {
        N = B * c.K;
        D = (B / c.A) * c.K;
    }
    PeakSection(c.K, c.w, N, D, scale, b0, b1, b2, a1, a2);
}

void cBiquadFunctions::LFShelf(const double& gainDb, const double& frequency, const double& scale,
                               const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const sCommon c = Common(gainDb, frequency, samplePeriod);
    // P / R is A. With a scale of 1 the gain is P / R at zero frequency and 1 at half the sample
    // rate.
    const double P = (c.A / (c.A + 1.0)) * c.w * 2.0 * kPi;
    const double R = (1.0 / (c.A + 1.0)) * c.w * 2.0 * kPi;
    const double n = 1.0 / ((c.K + R) * scale);
    b0 = (c.K + P) * n;
    b1 = (P - c.K) * n;
    b2 = 0.0;
    a1 = -(R - c.K) * n;
    a2 = 0.0;
}

void cBiquadFunctions::HFShelf(const double& gainDb, const double& frequency, const double& scale,
                               const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const sCommon c = Common(gainDb, frequency, samplePeriod);
    const double E = 0.159 * c.w;
    // Here the gain split multiplies K instead of w, which moves the gain A to the top of the band
    // and leaves zero frequency at 1.
    const double P = c.K * c.A / (c.A + 1.0);
    const double R = c.K / (c.A + 1.0);
    const double n = 1.0 / ((E + R) * scale);
    b0 = (E + P) * n;
    b1 = (E - P) * n;
    b2 = 0.0;
    a1 = -(E - R) * n;
    a2 = 0.0;
}

void cBiquadFunctions::HPF(const double& q, const double& frequency, const double& scale, const double& samplePeriod,
                           const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double t = std::tan(kPi * frequency * samplePeriod);
    const double u = 2.0 * t * sampleRate;
    const double v = 2.0 * sampleRate;
    // Each term holds the square of 2 * sampleRate, which cancels: b0 is 1 / (1 + t/q + t²) over
    // the scale. The cutoff thus depends on samplePeriod alone. With t = 1, q = 1 and a scale of
    // 1, b0 is 1/3, a1 is 0 and a2 is -1/3.
    const double n = 1.0 / (((1.0 / q) * u * v + v * v + u * u) * scale);
    b0 = v * v * n;
    // Weights 1, -2, 1 sum to zero, which blocks a constant input.
    b1 = -2.0 * b0;
    b2 = b0;
    a1 = -2.0 * (u * u - v * v) * n;
    // q is read again after outputs have been written, so no output may share storage with it.
    a2 = -(v * v + u * u - v * u * (1.0 / q)) * n;
}

void cBiquadFunctions::LPF(const double& q, const double& frequency, const double& scale, const double& samplePeriod,
                           const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double t = std::tan(kPi * frequency * samplePeriod);
    const double u = 2.0 * t * sampleRate;
    const double v = 2.0 * sampleRate;
    const double n = 1.0 / (((1.0 / q) * u * v + v * v + u * u) * scale);
    b0 = u * u * n;
    // Same denominator as HPF(), but weights 1, 2, 1 put the zeros at half the sample rate.
    b1 = 2.0 * b0;
    b2 = b0;
    a1 = -2.0 * (u * u - v * v) * n;
    a2 = -(v * v + u * u - v * u * (1.0 / q)) * n;
}

void cBiquadFunctions::LPRC(const double& frequency, const double& scale, const double& samplePeriod,
                            const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double t = std::tan(kPi * frequency * samplePeriod);
    const double u = 2.0 * t * sampleRate;
    const double v = 2.0 * sampleRate;
    // First-order, so one factor of 2 * sampleRate cancels. With t = 1 and a scale of 1, b0 and b1
    // are 0.5 and a1 is 0.
    const double n = 1.0 / ((v + u) * scale);
    b0 = u * n;
    b1 = u * n;
    b2 = 0.0;
    a1 = -(u - v) * n;
    a2 = 0.0;
}

void cBiquadFunctions::HPRC(const double& frequency, const double& scale, const double& samplePeriod,
                            const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double t = std::tan(kPi * frequency * samplePeriod);
    const double u = 2.0 * t * sampleRate;
    const double v = 2.0 * sampleRate;
    const double n = 1.0 / ((v + u) * scale);
    b0 = v * n;
    // The opposite signs cancel a constant input; the denominator is that of LPRC().
    b1 = -v * n;
    b2 = 0.0;
    a1 = -(u - v) * n;
    a2 = 0.0;
}

void cBiquadFunctions::FXAllpassBPF(const double& q, const double& frequency, const double& samplePeriod,
                                    double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double x = kPi * frequency * samplePeriod;
    const double y = std::tan(x) * q / x;
    const double z = x / y;
    const double h = std::cos(kTwoPi * frequency * samplePeriod);
    const double k = (1.0 - z) / (1.0 + z);
    // Undoubled, the numerator is k, -(k + 1)h, 1 and the denominator the same in reverse, which
    // gives unit magnitude. The phase is inverted at the design frequency, where the cosine equals
    // h. Changing one coefficient alone breaks the all-pass.
    b0 = 0.5 * k;
    b1 = -0.5 * (k + 1.0) * h;
    b2 = 0.5;
    a1 = -b1;
    a2 = -b0;
}

void cBiquadFunctions::FXAllpassLPF(const double& frequency, const double& samplePeriod, double& b0, double& b1,
                                    double& b2, double& a1, double& a2)
{
    // The tangent stays positive only below about 0.45 of the sample rate (0.25 / 0.556).
    const double u = std::tan(kTwoPi * frequency * samplePeriod * 0.556);
    const double g = -0.5 * (u - 1.0) / (u + 1.0);
    // With the halving undone, the section inverts zero frequency and passes half the sample rate
    // unchanged.
    b0 = g;
    b1 = -0.5;
    b2 = 0.0;
    a1 = g;
    a2 = 0.0;
}

void cBiquadFunctions::FXAllpassHPF(const double& frequency, const double& samplePeriod, double& b0, double& b1,
                                    double& b2, double& a1, double& a2)
{
    const double u = std::tan(kTwoPi * frequency * samplePeriod * 0.477);
    const double v = (u - 1.0) / (u + 1.0);
    // Signs are opposite to FXAllpassLPF(), so here zero frequency passes unchanged and half the
    // sample rate is inverted.
    b0 = 0.5 * v;
    b1 = 0.5;
    b2 = 0.0;
    a1 = -0.5 * v;
    a2 = 0.0;
}

void cBiquadFunctions::LFShelf2nd(const double& gainDb, const double& frequency, const double& x,
                                  const double& scale, const double& samplePeriod, double& b0, double& b1, double& b2,
                                  double& a1, double& a2)
{
    const sCommon c = Common(gainDb, frequency, samplePeriod);
    // The square root is taken because the gain enters squared: p / m is r, so Nl / Dl is A. For A
    // = 4, r is 2, p is 4/3 pi, m is 2/3 pi, and the squared ratio is 4 again. With a scale of 1
    // that is the gain at zero frequency, and the top of the band stays at 1.
    const double r = std::sqrt(c.A);
    const double k = (r - 1.0) / (r + 1.0);
    const double p = (1.0 + k) * kPi;
    const double m = (1.0 - k) * kPi;
    const double w2 = c.w * c.w;
    // x weights this term alone, against the unchanged middle terms.
    const double KK = c.K * c.K * x;
    const double Nm = 2.0 * c.K * p * c.w;
    const double Nl = p * p * w2;
    const double Dm = 2.0 * c.K * m * c.w;
    const double Dl = m * m * w2;
    const double n = 1.0 / ((KK + Dm + Dl) * scale);
    b0 = (KK + Nm + Nl) * n;
    b1 = 2.0 * (Nl - KK) * n;
    b2 = (KK - Nm + Nl) * n;
    a1 = -2.0 * (Dl - KK) * n;
    a2 = -(KK - Dm + Dl) * n;
}

void cBiquadFunctions::HFShelf2nd(const double& gainDb, const double& frequency, const double& x,
                                  const double& scale, const double& samplePeriod, double& b0, double& b1, double& b2,
                                  double& a1, double& a2)
{
    const sCommon c = Common(gainDb, frequency, samplePeriod);
    const double r = std::sqrt(c.A);
    const double k = (r - 1.0) / (r + 1.0);
    const double p = (1.0 + k) * kPi;
    const double m = (1.0 - k) * kPi;
    const double K2 = c.K * c.K;
    // Mirror of LFShelf2nd(): x now weights the w² term and the gain goes with K², so A is reached
    // at half the sample rate.
    const double W = c.w * c.w * x;
    const double Np = p * p * K2;
    const double Nm = 2.0 * c.K * p * c.w;
    const double Dp = m * m * K2;
    const double Dm = 2.0 * c.K * m * c.w;
    const double n = 1.0 / ((W + Dp + Dm) * scale);
    b0 = (W + Np + Nm) * n;
    b1 = 2.0 * (W - Np) * n;
    b2 = (Np - Nm + W) * n;
    a1 = -2.0 * (W - Dp) * n;
    a2 = -(Dp - Dm + W) * n;
}
