/*
 * Provides the band centre frequencies and two sets of constants worked out once from fixed
 * formulas, so that filter design can look them up instead of recomputing them. One set holds five
 * values per band, the other three polynomial tables and their fixed constants.
 */
#include "KRX/StageBox/Core/Processing/GraphicEqConstants.h"

#include "Common/Qt/DebugTrace.h"

#include <cmath>

// Neighbouring bands lie about a third of an octave apart, a ratio near 1.26, as from 1000 to 1260
// Hz.
const double kGraphicEqBandFrequencies[kGraphicEqBands] = {
    31.25,   39.37,   49.6,    62.5,    78.75,   99.2,    125.0,   157.49,  198.4,   250.0,
    314.98,  396.85,  500.0,   629.963, 793.702, 1000.0,  1260.0,  1587.0,  1999.0,  2519.0,
    3174.0,  3999.0,  5038.0,  6347.0,  7997.0,  10080.0, 12699.0, 16000.0,
};

sGraphicEQBiquadCalculationConsts::sGraphicEQBiquadCalculationConsts(UBYTE bandCount)
    : mBandCount(bandCount), mWidthOverH(new double[bandCount]), mOmegaOverH(new double[bandCount]),
      mWidthOverHCorrected(new double[bandCount]), mOmega(new double[bandCount]),
      mOmegaOverTan(new double[bandCount])
{
    // A different band count is only logged; the arrays are still filled for the requested size.
    if (bandCount != kGraphicEqBands)
        QZ_ERROR("Unhandled number of bands (%d)", bandCount);
    for (int i = 0; i < bandCount; ++i) {
        // Only the 28 centre frequencies exist; further bands stay zero.
        if (i >= kGraphicEqBands) {
            mWidthOverH[i] = mOmegaOverH[i] = mWidthOverHCorrected[i] = mOmega[i] = mOmegaOverTan[i] = 0.0;
            continue;
        }
        const double f = kGraphicEqBandFrequencies[i];
        const double w = 6.283185308 * f;
        // The tangent of pi * f / 96000 is the usual frequency warping term of the bilinear
        // transform at 96 kHz. At 1000 Hz, t is about 0.03274 and w / t about 191931, just under
        // twice the sample rate.
        const double t = std::tan(f * 3.141592654 * (1.0 / 96000.0));
        // A correction that stays close to one at low frequencies: at 1000 Hz it is 1 + 0.00506 -
        // 0.00279 = 1.00227.
        const double h = f * 5.06e-06 + (f * (-2.79e-09)) * f + 1.0;
        mWidthOverH[i] = w / (h * 4.318);
        mOmegaOverH[i] = w / h;
        mWidthOverHCorrected[i] = (w / (h * 4.318)) / 0.401520018;
        mOmega[i] = w;
        mOmegaOverTan[i] = w / t;
    }
}

sGraphicEQBiquadCalculationConsts::~sGraphicEQBiquadCalculationConsts()
{
    delete[] mWidthOverH;
    delete[] mOmegaOverH;
    delete[] mWidthOverHCorrected;
    delete[] mOmega;
    delete[] mOmegaOverTan;
}

sGraphicEQBandErrorApproximationConsts::sGraphicEQBandErrorApproximationConsts()
    : mLeadingConstants{0.177f, 0.0266f, 0.073f, 0.001f, 0.0255f, 0.0004f, 0.00053f},
      mTrailingConstants{0.597f, 0.2599f, 0.126f, -0.0007f, -0.0003f, -0.00013f}
{
    mTable1[0] = mTable2[0] = mTable3[0] = 0.0f;
    for (int k = 1; k < kTableEntries; ++k) {
        // Each table step is an eighth, so entry 8 stands for an input of 1.0 and mTable1[8] is
        // about 0.7948.
        const double a = k / 8.0;
        const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a;
        mTable1[k] = float(0.04032 * a2 + 0.7751 * a - 0.02241 * a3 + 0.00184 * a4 - 3.889e-05 * a5 -
                           5.447e-07 * a6);
        mTable2[k] = float(0.05109 * a2 + 0.4642 * a - 0.03701 * a3 + 0.005445 * a4 - 0.0003402 * a5 +
                           7.986e-06 * a6);
        mTable3[k] = float(0.02509 * a2 + 0.273 * a - 0.02381 * a3 + 0.003857 * a4 - 0.0002596 * a5 +
                           6.478e-06 * a6);
    }
}

// Built during static initialisation, so static constructors in other source files must not rely
// on either object. The frequency table it reads is made of constants and is ready beforehand.
const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts(kGraphicEqBands);
const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;
