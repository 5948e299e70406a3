#pragma once
// The static curve of the compressor, shared by the compressor graph widget
// and the QML compressor graph: output level against input level over a
// 92 dB window, with the ratio from the type's table and a hard or soft knee.
// The threshold enters 18 dB lower than the user value: the graphs shift the
// curve so that the knee meets their threshold handle.
#include <cmath>

namespace CompressorCurve {

constexpr float kRangeDB = 92.0f;
constexpr float kThresholdShiftDB = 18.0f;

struct sCurveSetup
{
    double mLogThreshold; // ln of the shifted threshold as a linear level
    float mSlope;         // 1 / ratio - 1
    float mQ2, mQ1, mQ0;  // knee polynomial
};

sCurveSetup Prepare(float thresholdDB, int compressType, int ratioIndex, bool softKnee);

// The linear input level of column i of a graph `width` columns wide: -92 dB
// at column 0 to 0 dB at the right edge.
inline float InputAt(int column, float width)
{
    const float fraction = float(column) / width;
    return std::pow(10.0f, ((1.0f - fraction) * -kRangeDB) / 20.0f);
}

// The linear output level for an input level; `knee` receives the knee
// polynomial's value (not negative where compression has begun).
float Output(const sCurveSetup& setup, float input, float* knee = nullptr);

} // namespace CompressorCurve
