#pragma once
// Sums of GAIN values as every mixer forms them: off (minus infinity) absorbs
// any sum, and sums are worked in 32 bits and brought back into the GAIN range
// so that a boost never wraps into a cut nor a cut into a boost.
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

namespace GainSums {

// A stereo source summed into a mono destination loses 6 dB.
constexpr GAIN kStereoToMonoLoss = 1536;

inline GAIN Add(GAIN a, GAIN b)
{
    if (a == MINUS_INFINITY || b == MINUS_INFINITY)
        return MINUS_INFINITY;
    return ProcessingMaths::SaturateGain(int(a) + int(b));
}

// The three-term 5.1 feeds: off when a term is off or the first two together
// fall below -32766.
inline GAIN Add3(GAIN a, GAIN b, GAIN level)
{
    if (a == MINUS_INFINITY || b == MINUS_INFINITY || level == MINUS_INFINITY)
        return MINUS_INFINITY;
    const int ab = int(a) + int(b);
    if (ab < -32766)
        return MINUS_INFINITY;
    return ProcessingMaths::SaturateGain(ab + level);
}

inline GAIN StereoToMono(GAIN gain)
{
    return gain == MINUS_INFINITY ? MINUS_INFINITY : ProcessingMaths::SaturateGain(int(gain) - kStereoToMonoLoss);
}

} // namespace GainSums
