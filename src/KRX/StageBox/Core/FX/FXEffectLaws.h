#pragma once
// Tables and word formulas shared by several effect programs' drivers: the
// output width law, the LFO phase increment and a clamped table lookup by step.
#include "Common/Qt/DebugTrace.h"
#include "Common/Qt/QZTypes.h"

#include <cmath>

namespace FXEffectLaws {

// Width steps 1-20: the gains (1/256 dB) of the first and second width word,
// from -6 dB on both sides to 0 dB against silence.
inline constexpr GAIN kWidthLaw[20][2] = {
    {-1536, -1536}, {-1459, -1638}, {-1356, -1740}, {-1280, -1843}, {-1203, -1920},
    {-1100, -2048}, {-1024, -2304}, {-947, -2560},  {-844, -2816},  {-768, -3072},
    {-691, -3584},  {-588, -4096},  {-512, -4608},  {-435, -5120},  {-332, -6400},
    {-256, -7680},  {-179, -8960},  {-76, -10240},  {-25, -12800},  {0, -32767}};

// 2 pi / 48000: one cycle per second as a phase step per sample.
constexpr double kRadiansPerSampleAt1Hz = 0.00013089969391666666;
constexpr double kSamplePeriod = 2.0833333333333333e-05;
constexpr float kFullScale = 8388608.0f;

// The LFO phase increment of `hz` as the DSP programs expect it: the sine in
// double precision, the scaling in single precision, less one.
inline SLONG LFOIncrement(float hz, float scale = kFullScale)
{
    const float s = float(std::sin(hz * kRadiansPerSampleAt1Hz));
    return SLONG(s * scale) - 1;
}

// Entry of a table whose step n (first..first + count - 1) takes entry
// n - first; steps beyond either end take the end, so no slot value can
// index past a table.
inline int StepIndex(int step, int first, int count)
{
    const int i = step - first;
    return i < 0 ? 0 : i >= count ? count - 1 : i;
}

// A slot value the program's range holds but a stored image may not (the
// stored status is taken as it is): held to the range, with a log, before
// maths that would overflow beyond it.
inline int HoldToRange(int value, int minimum, int maximum, const char* what)
{
    if (value >= minimum && value <= maximum)
        return value;
    QZ_ERROR("%s %d out of range %d to %d, held to it", what, value, minimum, maximum);
    return value < minimum ? minimum : maximum;
}

} // namespace FXEffectLaws
