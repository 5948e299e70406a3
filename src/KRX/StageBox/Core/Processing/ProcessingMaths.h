#pragma once
// Arithmetic shared by the processing blocks: gain sums that cannot wrap, and
// the conversion of user times into the dynamics engine's coefficients.
#include "Common/Qt/QZTypes.h"

class cQZNetMessage;

namespace ProcessingMaths {

// 2^28, unity in the FPGA's coefficient words.
constexpr SLONG kUnity = 268435456;
// The single-precision value of one sample period at 96 kHz, as the hardware
// designers computed their coefficients with it.
constexpr double kSamplePeriodSingle = 1.0416666555101983e-05;
// The filter designs' sample rate, its period and their gain scale (unity).
constexpr double kSampleRate = 96000.0;
constexpr double kSamplePeriod = 1.0 / kSampleRate;
constexpr double kFilterScale = 1.0;
// Low-pass designs never go below this frequency (Hz).
constexpr double kLowPassFloor = 40.0;

// Gains are summed in int and brought back into the 16-bit range here, so that
// minus infinity and large cuts never wrap round into a loud positive gain.
inline GAIN SaturateGain(int gain)
{
    if (gain < MINUS_INFINITY)
        return MINUS_INFINITY;
    if (gain > PLUS_INFINITY)
        return PLUS_INFINITY;
    return static_cast<GAIN>(gain);
}

// 1 - exp(-T / t) in 2^28 fixed point: the one-pole coefficient of a time code.
ULONG TimeCodeToExpCoeff(UWORD timeCode);
// The same for a time in seconds.
ULONG TimeToExpCoeff(double seconds);
// ln 10 / (32 * 96000 * t) in 2^28 fixed point: a fall of 10 dB per release time
// in the dynamics engine's level domain.
ULONG TimeCodeToLinReleaseCoeff(UWORD timeCode);
// A hold time as a number of samples at 96 kHz.
ULONG TimeCodeToHoldSamples(UWORD timeCode);
// A design result in 2^28 fixed point, truncated toward zero.
SLONG ToFixed28(double value);
// A design result as a hardware word: trunc(value * fullScale) + offset,
// saturated to the signed 32-bit range; NaN gives 0. No unstable or overflowed
// design can reach a processor as a wrapped word.
inline SLONG ToCoefficientWord(double value, double fullScale, SLONG offset)
{
    const double scaled = value * fullScale;
    if (scaled != scaled)
        return 0;
    if (scaled >= 2147483647.0 - offset)
        return 2147483647;
    if (scaled <= -2147483648.0 - offset)
        return SLONG(-2147483647 - 1);
    return SLONG(scaled) + offset; // the conversion truncates toward zero
}

// True when a status block carries a version from minVersion to maxVersion and
// at least `length` bytes. Otherwise the object's own refusal text is logged
// (a short block also names the receiver) and the block must not be applied.
bool AcceptStatusBlock(const cQZNetMessage& message, UWORD length, UBYTE minVersion, UBYTE maxVersion,
                       const char* refusal, const char* objectName);

} // namespace ProcessingMaths
