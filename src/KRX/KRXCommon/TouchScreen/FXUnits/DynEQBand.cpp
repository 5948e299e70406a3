/*
 * Holds one band's state for the graph and turns its frequency and gain limits into pixel limits
 * for the handle. The setters store values and in some cases flag the band; the curves are
 * computed later, when the owner paints. Positions come from the owner's scale, so SetPixelWidth
 * has to run again after a size change to rebuild the arrays and place the handle.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQBand.h"

#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

cDynEQBand::cDynEQBand(cDynEQWidget* owner, int bandNumber) : mOwner(owner), mBandNumber(bandNumber) {}

void cDynEQBand::SetPixelWidth(int width)
{
    mPixelWidth = width < 0 ? 0 : width;
    const double zeroRow = double(int(mOwner->GetGraphPosFromGain(0.0)));
    mSPlaneResponse.assign(size_t(mPixelWidth), std::complex<double>(0.0, 0.0));
    mDynamicCurve.assign(size_t(mPixelWidth), zeroRow);
    mStaticCurve.assign(size_t(mPixelWidth), zeroRow);
    // The limits must be in pixels of the new size before SanitiseCoords clamps against them
    // below.
    SetRangeCoords();
    {
        std::lock_guard<std::mutex> lock(mDragPointLock);
        mDragX = mOwner->GetGraphPosFromFreq(mFrequency);
        mDragY = mOwner->GetGraphPosFromGain(mStaticGain);
        SanitiseCoords();
    }
    mPixelWidthSet = true;
    mOwner->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetRange(UWORD lowFreq, UWORD highFreq, SWORD lowGain, SWORD highGain)
{
    mLowFreq = lowFreq;
    mHighFreq = highFreq;
    mLowGain = lowGain / 256.0;
    mHighGain = highGain / 256.0;
    SetRangeCoords();
}

void cDynEQBand::SetRangeCoords()
{
    mLowFreqX = int(mOwner->GetGraphPosFromFreq(mLowFreq));
    mHighFreqX = int(mOwner->GetGraphPosFromFreq(mHighFreq));
    mHighGainY = int(mOwner->GetGraphPosFromGain(mHighGain));
    mLowGainY = int(mOwner->GetGraphPosFromGain(mLowGain));
}

// Expects the caller to hold mDragPointLock, which is not recursive. Rows grow downwards, so the
// lowest gain has the largest y and is the upper bound.
void cDynEQBand::SanitiseCoords()
{
    if (mDragX > mHighFreqX)
        mDragX = mHighFreqX;
    else if (mDragX < mLowFreqX)
        mDragX = mLowFreqX;
    if (mDragY > mLowGainY)
        mDragY = mLowGainY;
    else if (mDragY < mHighGainY)
        mDragY = mHighGainY;
}

void cDynEQBand::SetEQType(eDynEQBandType type)
{
    mBandType = type;
    if (mPixelWidthSet)
        mOwner->RequestSPlaneCalculation(this, true);
}

void cDynEQBand::SetColours(QColor handle, QColor curve, QColor fill)
{
    mHandleColour = handle;
    mCurveColour = curve;
    mFillColour = fill;
    mOwner->RequestRepaint();
}

// With a scaling factor of 1, a handle at (100, 50) gives a 12 by 12 square from (94, 44).
QRect cDynEQBand::GetRect() const
{
    const double s = cScreenScaling::GetScalingFactor();
    const int side = int(12 * s);
    return QRect(int(mDragX - 6 * s), int(mDragY - 6 * s), side, side);
}

// Stores the code only; the caller must request an s-plane computation for the curve to follow.
void cDynEQBand::SetFreq(UWORD code)
{
    std::lock_guard<std::mutex> lock(mFrequencyLock);
    mFrequency = cFXProgramDefine::RangeLimitValue(code, mLowFreq, mHighFreq);
}

void cDynEQBand::SetDragPointX(double x, bool sanitise)
{
    std::lock_guard<std::mutex> lock(mDragPointLock);
    mDragX = x;
    if (sanitise)
        SanitiseCoords();
}

void cDynEQBand::SetDragPointY(double y)
{
    std::lock_guard<std::mutex> lock(mDragPointLock);
    mDragY = y;
}

void cDynEQBand::SetStaticGainCalculationDirty()
{
    std::lock_guard<std::mutex> lock(mStaticGainLock);
    mStaticGainDirty = true;
}
