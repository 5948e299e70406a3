#pragma once
// The pass filters of an EQ graph: the channel's high-pass filter, in four
// slopes, and its low-pass filter, each shown or hidden, bypassed or not, and
// drawn filled only or with an outline. A bypassed filter leaves the sound
// alone, so its curve is drawn flat at 0 dB (in the bypassed colour), never
// as the band it would cut.
#include "KRX/KRXQtGUIComponents/CurveData.h"

class cParametricWidget;

// The colours of the narrow graphs that show one filter alone.
extern const QColor HPFBandSmallColour;
extern const QColor LPFBandSmallColour;

class cPFBand : public cCurveData
{
public:
    cPFBand(cParametricWidget* parent, bool filledOnly);
    ~cPFBand() override;

    void SetVisible(bool visible);
    void SetBypassed(bool bypassed);
    void SetSmallColour(QColor colour);
    UWORD GetGraphFreq() const { return GetFreq(); }
    // Moves the handle sideways only.
    void SetPFFreq(UWORD freq);

    QColor GetSmallColour() const { return mSmallColour; }
    bool IsVisible() const { return mVisible.load(std::memory_order_relaxed); }
    bool IsBypassed() const { return mBypassed.load(std::memory_order_relaxed); }
    bool IsFilledOnly() const { return mFilledOnly; }

protected:
    // A bypassed filter's columns all at 0 dB; false, writing nothing, when
    // the filter is in.
    bool StoreFlatIfBypassed(const cPEQGraph* graph);

    QColor mSmallColour;
    std::atomic<bool> mVisible{true};
    std::atomic<bool> mBypassed{false};
    bool mFilledOnly;
};

// 0 12 dB/octave Butterworth, 1 18 dB/octave Butterworth, 2 24 dB/octave
// Butterworth, 3 18 dB/octave Bessel.
enum eHighPassType : int {
    HPF_12DB_BUTTERWORTH = 0,
    HPF_18DB_BUTTERWORTH = 1,
    HPF_24DB_BUTTERWORTH = 2,
    HPF_18DB_BESSEL = 3,
};

class cHPFBand : public cPFBand
{
public:
    cHPFBand(cParametricWidget* parent, bool filledOnly);

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;
    eHighPassType GetHPFType() const { return mHPFType.load(std::memory_order_relaxed); }
    void SetHPFType(eHighPassType type);

private:
    std::atomic<eHighPassType> mHPFType{HPF_12DB_BUTTERWORTH};
};

class cLPFBand : public cPFBand
{
public:
    cLPFBand(cParametricWidget* parent, bool filledOnly);

    void UpdateSPlaneCalculation(const cPEQGraph* graph) override;
};
