#pragma once
// Gains to pixel heights on a linear scale, for meter scales.
class cScaleUtility
{
public:
    cScaleUtility() = delete;
    static int GetHeightFromGain(int gain, int minimum, int maximum, int height);
    static int GetHeightFromGain(int gain, float pixelsPerUnit, int minimum);
    static int ScaleLevel(int level, float factor, int offset);
    static float GetFloatHeightFromGain(int gain, float pixelsPerUnit, int minimum);
    static int ScaleHeight(float a, float b, int base);
    static float ScaleLevelFloat(int level, float factor, int offset, int maximum, float fullHeight);
};
