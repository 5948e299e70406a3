#pragma once
// Design of one second-order section from a filter's user parameters, in double
// precision. Every operation delivers b0, b1, b2, a1', a2' for
//   y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + a1' y[n-1] + a2' y[n-2],
// normalised to a0 = 1 with the two feedback terms already negated, and divided
// by the scale S where one is taken. Turning them into hardware words is the
// caller's business.
class cBiquadFunctions
{
public:
    cBiquadFunctions() {}

    // The width factors of the indexed bell, indices 0 to 24.
    static constexpr int kBellWidthCount = 25;
    static const double kBellWidths[kBellWidthCount];

    // Peaking filter whose bandwidth follows the gain.
    static void Bell(const double& gainDb, const double& frequency, const double& q, const double& scale,
                     const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2);
    // As above with the width taken from kBellWidths (index clamped to 0..24).
    static void Bell(const double& gainDb, const double& frequency, int bandIndex, const double& scale,
                     const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2);
    // Peaking filter whose bandwidth does not follow the gain.
    static void ConstantQBell(const double& gainDb, const double& frequency, const double& q,
                              const double& scale, const double& samplePeriod, double& b0, double& b1,
                              double& b2, double& a1, double& a2);
    // First-order shelves.
    static void LFShelf(const double& gainDb, const double& frequency, const double& scale,
                        const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HFShelf(const double& gainDb, const double& frequency, const double& scale,
                        const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2);
    // Second-order high- and low-pass with a Q.
    static void HPF(const double& q, const double& frequency, const double& scale, const double& samplePeriod,
                    const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void LPF(const double& q, const double& frequency, const double& scale, const double& samplePeriod,
                    const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2);
    // First-order low- and high-pass.
    static void LPRC(const double& frequency, const double& scale, const double& samplePeriod,
                     const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HPRC(const double& frequency, const double& scale, const double& samplePeriod,
                     const double& sampleRate, double& b0, double& b1, double& b2, double& a1, double& a2);
    // All-pass sections of the effects, every coefficient halved.
    static void FXAllpassBPF(const double& q, const double& frequency, const double& samplePeriod, double& b0,
                             double& b1, double& b2, double& a1, double& a2);
    static void FXAllpassLPF(const double& frequency, const double& samplePeriod, double& b0, double& b1,
                             double& b2, double& a1, double& a2);
    static void FXAllpassHPF(const double& frequency, const double& samplePeriod, double& b0, double& b1,
                             double& b2, double& a1, double& a2);
    // Second-order shelves; X sets the damping.
    static void LFShelf2nd(const double& gainDb, const double& frequency, const double& x, const double& scale,
                           const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HFShelf2nd(const double& gainDb, const double& frequency, const double& x, const double& scale,
                           const double& samplePeriod, double& b0, double& b1, double& b2, double& a1, double& a2);
};
