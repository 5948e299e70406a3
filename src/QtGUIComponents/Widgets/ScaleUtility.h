#pragma once
// Positions on a meter scale.
#include <cmath>

class cScaleUtility
{
public:
    // The height of the gain above the bottom of a scale of the height that
    // spans min to max (all in 1/256 dB); not clamped. An empty range has no
    // heights: the quotient is infinite, so callers guard min == max.
    static int GetHeightFromGain(int gain, int min, int max, int height)
    {
        return int(std::floor(float(gain - min) * (float(height) / float(max - min))));
    }
};
