/*
 * Stores one band's settings and sizes its curve buffers. Setters compute no curves; they record a
 * changed value and raise a stale flag under the matching mutex, leaving the calculation to the
 * flag's reader.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompBand.h"

// Keeps the filter pointer without copying the array, so the array must outlive the band.
cMultiBCompBand::cMultiBCompBand(const UBYTE* filters, UBYTE filterCount, UBYTE bandIndex)
    : mFilters(filters), mFilterCount(filterCount), mBandIndex(bandIndex)
{
}

// Sets all four buffers to n zeros, dropping earlier contents even when the size is unchanged.
void cMultiBCompBand::SetPixelWidth(UWORD n)
{
    mGridSize = n;
    mProduct.assign(n, std::complex<double>(0.0, 0.0));
    mCrossOverCurve.assign(n, 0.0);
    mStaticFunction.assign(n, std::complex<double>(0.0, 0.0));
    mPotentialFunction.assign(n, std::complex<double>(0.0, 0.0));
}

void cMultiBCompBand::SetLineColour(QColor colour)
{
    mLineColour = colour;
    mFillColour = QColor(colour.red(), colour.green(), colour.blue(), 120);
}

bool cMultiBCompBand::SetThreshold(double dB)
{
    if (dB == mThreshold)
        return false;
    mThreshold = dB;
    QMutexLocker lock(&mThresholdLock);
    mPotentialGainStale = true;
    return true;
}

bool cMultiBCompBand::SetRatioMultiplier(double multiplier)
{
    if (multiplier == mRatioMultiplier)
        return false;
    mRatioMultiplier = multiplier;
    QMutexLocker lock(&mThresholdLock);
    mPotentialGainStale = true;
    return true;
}

bool cMultiBCompBand::SetGain(double linear)
{
    if (linear == mGain)
        return false;
    mGain = linear;
    QMutexLocker lock(&mGainLock);
    mStaticStale = true;
    return true;
}
