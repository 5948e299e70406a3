/*
 * Maps gains and levels linearly onto a scale, subtracting the bottom value and multiplying by
 * pixels per unit; no state is kept.
 */
#include "QtGUIComponents/Widgets/ScaleUtility.h"

#include <cmath>

int cScaleUtility::GetHeightFromGain(int gain, int minimum, int maximum, int height)
{
    // The two limits must differ, since a zero range makes this quotient infinite.
    const float factor = float(height) / float(maximum - minimum);
    return int(std::floor((gain - minimum) * factor));
}

int cScaleUtility::GetHeightFromGain(int gain, float pixelsPerUnit, int minimum)
{
    return int(std::floor((gain - minimum) * pixelsPerUnit));
}

int cScaleUtility::ScaleLevel(int level, float factor, int offset)
{
    // Floor keeps rounding downwards below the offset too: -1 times 0.5 gives -1, where a plain
    // cast gives 0.
    return int(std::floor((level - offset) * factor));
}

float cScaleUtility::GetFloatHeightFromGain(int gain, float pixelsPerUnit, int minimum)
{
    return (gain - minimum) * pixelsPerUnit;
}

int cScaleUtility::ScaleHeight(float a, float b, int base)
{
    // With a 10, b 4 and base 5 this gives 5 + 3 = 8.
    return int(base + std::ceil(a / b));
}

float cScaleUtility::ScaleLevelFloat(int level, float factor, int offset, int maximum, float fullHeight)
{
    if (level > maximum)
        return float(int(fullHeight));
    if (level < offset)
        return 0.0f;
    return (level - offset) * factor;
}
