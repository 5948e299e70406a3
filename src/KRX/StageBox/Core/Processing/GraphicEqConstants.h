#pragma once
// The design constants of the 28-band graphic EQ, built once at program start:
// per-band values for the biquad design, and polynomial tables that
// approximate how much a band's neighbours add at its centre.
#include "Common/Qt/QZTypes.h"

// Centre frequencies of the 28 bands, 31.25 Hz to 16 kHz.
constexpr int kGraphicEqBands = 28;
extern const double kGraphicEqBandFrequencies[kGraphicEqBands];

struct sGraphicEQBiquadCalculationConsts
{
    explicit sGraphicEQBiquadCalculationConsts(UBYTE bandCount);
    ~sGraphicEQBiquadCalculationConsts();

    UBYTE mBandCount;
    // For band i with f its centre, w = 2 pi f, h a correction of the width
    // with frequency and t = tan(pi f / 96000):
    double* mWidthOverH;          // w / (h * 4.318)
    double* mOmegaOverH;          // w / h
    double* mWidthOverHCorrected; // (w / (h * 4.318)) / 0.401520018
    double* mOmega;               // w
    double* mOmegaOverTan;        // w / t

private:
    sGraphicEQBiquadCalculationConsts(const sGraphicEQBiquadCalculationConsts&) = delete;
    sGraphicEQBiquadCalculationConsts& operator=(const sGraphicEQBiquadCalculationConsts&) = delete;
};

struct sGraphicEQBandErrorApproximationConsts
{
    static constexpr int kTableEntries = 97; // band gains 0 to 12 dB in 1/8 dB

    sGraphicEQBandErrorApproximationConsts();

    float mLeadingConstants[7];
    float mTable1[kTableEntries];
    float mTable2[kTableEntries];
    float mTable3[kTableEntries];
    float mTrailingConstants[6];
};
static_assert(sizeof(sGraphicEQBandErrorApproximationConsts) == 304 * sizeof(float),
              "the band error constants are 304 single-precision values");

extern const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts;
extern const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;
