#pragma once
// One band of the dynamic EQ graph as the graph sees it: frequency, width,
// type, threshold, ratio and above/below mode, the band's all-pass response
// per pixel column (computed in the s-plane at s = jw, no sample rate
// involved), the static line and the dynamic fill derived from it, its drag
// handle and colours, and the flags that say what must be computed again.
// The graph runs the computations while it paints; a frequency, type or Q
// change costs one complex division per column, a gain change one magnitude.
#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QRect>

#include <complex>
#include <mutex>
#include <vector>

class cDynEQWidget;

class cDynEQBand
{
public:
    enum eDynEQBandType {
        DYN_EQ_BELL = 0,
        DYN_EQ_LOW_SHELF = 1,
        DYN_EQ_HIGH_SHELF = 2,
    };
    // 1 kHz.
    static constexpr UWORD kInitialFrequency = 36707;

    cDynEQBand(cDynEQWidget* owner, int bandNumber);
    virtual ~cDynEQBand() = default;

    // New arrays for the graph's columns, curves on the 0 dB row, range and
    // handle placed again; asks the graph for an s-plane computation.
    void SetPixelWidth(int width);
    // Frequency codes and gains (1/256 dB) the handle may take.
    void SetRange(UWORD lowFreq, UWORD highFreq, SWORD lowGain, SWORD highGain);
    void SetRangeCoords();
    void SanitiseCoords();
    void SetEQType(eDynEQBandType type);
    void SetColours(QColor handle, QColor curve, QColor fill);
    // The handle's touch square.
    QRect GetRect() const;
    // Limited to the band's frequency range.
    void SetFreq(UWORD code);
    void SetDragPointX(double x, bool sanitise);
    void SetDragPointY(double y);
    void SetStaticGainCalculationDirty();

    int GetBandNumber() const { return mBandNumber; }
    bool IsPixelWidthSet() const { return mPixelWidthSet; }

    cDynEQWidget* mOwner;
    int mBandNumber;
    bool mPixelWidthSet = false;
    std::mutex mStaticGainLock;
    std::mutex mFrequencyLock;
    std::mutex mDragPointLock;
    UWORD mLowFreq = 0;
    UWORD mHighFreq = 0;
    double mLowGain = 0.0;
    double mHighGain = 0.0;
    int mLowFreqX = 0;
    int mHighFreqX = 0;
    int mHighGainY = 0;
    int mLowGainY = 0;
    bool mAboveBelow = false;
    double mRatioG = 0.0;
    double mThreshold = 0.0;
    double mStaticGain = 0.0;
    SWORD mDynamicGain = 0;
    UWORD mFrequency = kInitialFrequency;
    int mQ = 1;
    eDynEQBandType mBandType = DYN_EQ_BELL;
    std::vector<std::complex<double>> mSPlaneResponse;
    int mPixelWidth = 0;
    std::vector<double> mDynamicCurve;
    std::vector<double> mStaticCurve;
    double mDragX = 0.0;
    double mDragY = 0.0;
    QColor mHandleColour{255, 0, 0, 255};
    QColor mCurveColour{255, 0, 0, 255};
    QColor mFillColour{255, 0, 0, 255};
    bool mStaticGainDirty = true;
    bool mSPlaneDirty = true;
    bool mCurveDirty = true;
    bool mBandIn = false;
};
