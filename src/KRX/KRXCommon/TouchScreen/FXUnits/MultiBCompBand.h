#pragma once
// One band of a multiband compressor as its graph sees it: the filter
// sections whose product shapes it, its gain, threshold and ratio, and the
// per-grid-point functions derived from them (product, crossover curve,
// static and potential functions) with the flags that say what is stale.
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QMutex>

#include <complex>
#include <vector>

class cMultiBCompBand
{
public:
    cMultiBCompBand(const UBYTE* filters, UBYTE filterCount, UBYTE bandIndex);
    virtual ~cMultiBCompBand() = default;

    void SetPixelWidth(UWORD n);
    // The line colour; the fill is the same colour at alpha 120.
    void SetLineColour(QColor colour);
    // Each stores a changed value and marks the potential gain stale; true
    // when the value changed.
    bool SetThreshold(double dB);
    bool SetRatioMultiplier(double multiplier);
    // Stores a changed linear gain and marks the static function stale.
    bool SetGain(double linear);

    const UBYTE* GetFilters() const { return mFilters; }
    UBYTE GetFilterCount() const { return mFilterCount; }
    UBYTE GetBandIndex() const { return mBandIndex; }
    UWORD GetGridSize() const { return mGridSize; }

    QMutex mGainLock;
    QMutex mThresholdLock;
    double mGain = 1.0;
    double mThreshold = 0.0;
    double mRatioMultiplier = 0.0;
    std::complex<double> mPotentialGain{0.0, 0.0};
    std::vector<std::complex<double>> mProduct;
    std::vector<double> mCrossOverCurve;
    std::vector<std::complex<double>> mStaticFunction;
    std::vector<std::complex<double>> mPotentialFunction;
    bool mBandIn = false;
    QColor mLineColour;
    QColor mFillColour;
    bool mProductStale = true;
    bool mCrossOverStale = true;
    bool mStaticStale = true;
    bool mPotentialGainStale = true;
    bool mPotentialFunctionStale = true;

private:
    const UBYTE* mFilters;
    UBYTE mFilterCount;
    UBYTE mBandIndex;
    UWORD mGridSize = 0;
};
