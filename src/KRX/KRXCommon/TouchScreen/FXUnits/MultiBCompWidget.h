#pragma once
// The multiband compressors' graph: over one logarithmic frequency axis
// (10 Hz to 20 kHz) an overall-gain view on top (static gain, potential gain
// and the live gain-reduction area) and a crossover view below (each band's
// crossover shape as a filled area). The graph owns the model: the crossover
// sections, the bands and the passes that bring their stale values up to date
// while a view paints; setters only mark. Its meter object receives the band
// gain meters on the network's thread and stores whole values only.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXGraphMeters.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QMutex>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class cMultiBCompOverallGainCurveWidget;
class cMultiBCompWidget;

class cMultiBCompMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD kFirstMeterMethod = cFXGraphMeters::kFirstMeterMethod;
    static constexpr UBYTE kHoldOffCycles = 100;

    cMultiBCompMeterNetObject(const char* name, UBYTE meterCount, cMultiBCompOverallGainCurveWidget* owner);
    ~cMultiBCompMeterNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void MeterValue(cQZNetMessage& message, UBYTE meter);
    // The band's live gain as a linear factor; 1.0 during the hold-off.
    double GetMeterGain(UBYTE meter) const;

private:
    cMultiBCompOverallGainCurveWidget* mOwner;
    // Counted in cycles of one message per meter, from the hold-off.
    cFXGraphMeters mMeters;
};

class cMultiBCompCrossOverWidget : public QWidget
{
    Q_OBJECT
public:
    cMultiBCompCrossOverWidget(cMultiBCompWidget* owner, const sGraphStyleData* style,
                               const sGainFreqGraphLineData* lines);

    void SetScaleDirty();
    void SetBypass(bool bypass);
    void CreateScale();
    bool IsBypassed() const { return mBypass; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintBandCurve(cMultiBCompBand* band, QPainter& painter);

    cMultiBCompWidget* mOwner;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    bool mBypass = false;
    QPixmap mScalePixmap;
    bool mScaleStale = true;
};

class cMultiBCompOverallGainCurveWidget : public QWidget
{
    Q_OBJECT
public:
    cMultiBCompOverallGainCurveWidget(cMultiBCompWidget* owner, const sGraphStyleData* style,
                                      const sGainFreqGraphLineData* lines, const char* meterName, UBYTE meterCount);
    ~cMultiBCompOverallGainCurveWidget() override;

    void SetScaleDirty();
    void SetBypass(bool bypass);
    void SetPixelWidth(UWORD n);
    // A meter cycle changed a value: the dynamic curve is stale. Any thread.
    void RepaintMeters();
    void CreateScale();
    void UpdateMBCOverallStaticGainCurvePixelY();
    void UpdateMBCOverallPotentialGainCurvePixelY();
    void UpdateMBCOverallDynamicGainCurvePixelY();
    // Asks Qt for a paint; any thread.
    void RequestRepaint();

    cMultiBCompMeterNetObject* GetMeterObject() const { return mMeterObject.get(); }
    bool IsBypassed() const { return mBypass; }
    const std::vector<double>& GetStaticCurve() const { return mStaticCurve; }
    const std::vector<double>& GetPotentialCurve() const { return mPotentialCurve; }
    const std::vector<double>& GetDynamicCurve() const { return mDynamicCurve; }

    bool mStaticCurveStale = true;
    std::atomic<bool> mDynamicCurveStale{true};
    bool mPotentialCurveStale = true;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintGRPolygon(QPainter& painter);
    // Each point's row of the sum over the bands of one of their functions.
    void FillSumCurve(std::vector<double>& curve, std::vector<std::complex<double>> cMultiBCompBand::*function);
    // The overall-view row of |sum| in dB (-140 for a zero sum).
    double RowOfSum(std::complex<double> sum) const;

    cMultiBCompWidget* mOwner;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    std::unique_ptr<cMultiBCompMeterNetObject> mMeterObject;
    std::vector<double> mStaticCurve;
    std::vector<double> mDynamicCurve;
    std::vector<double> mPotentialCurve;
    UWORD mGridSize = 0;
    std::vector<UWORD> mPolygonX;
    bool mBypass = false;
    QPixmap mScalePixmap;
    bool mScaleStale = true;
};

class cMultiBCompWidget : public QWidget
{
    Q_OBJECT
public:
    enum eMBCBandNumber { MBC_FOUR_BANDS = 0, MBC_THREE_BANDS = 1 };
    enum eMBCFreqParam { MBC_CROSSOVER_0 = 0, MBC_CROSSOVER_1 = 1, MBC_CROSSOVER_2 = 2 };
    static constexpr int kNumberOfRatios = 53;

    cMultiBCompWidget(const char* meterName, eMBCBandNumber bands, const sGraphStyleData* style,
                      const sGainFreqGraphLineData* lines, QWidget* parent = nullptr);
    ~cMultiBCompWidget() override;

    void SetThreeBandFreqs(eMBCFreqParam changed, UWORD crossover0, UWORD crossover1);
    void SetFourBandFreqs(eMBCFreqParam changed, UWORD crossover0, UWORD crossover1, UWORD crossover2);
    // value: 1/256 dB offset by 18 dB (4608 is 0 dB).
    void SetThreshold(UBYTE band, double value);
    void SetGain(UBYTE band, double dB);
    void SetRatio(UBYTE band, UWORD index);
    void SetMBCBandIn(UBYTE band, bool in);
    void SetMBCSlopeMode(eMBCompSlopeMode mode);
    void SetBypass(bool bypass);

    static double GetGraphPosFromFreq(int word, int n);
    static UWORD GetFreqFromGraphPos(int pos, int n);
    double GetCrossOverGraphPosFromGain(double dB) const { return (0 - dB + mCrossOverOffset) * mCrossOverScale; }
    double GetGainFromCrossOverGraphPos(double y) const { return 0 - y / mCrossOverScale; }
    double GetOverallGainCurveGraphPosFromGain(double dB) const { return (18 - dB + mOverallOffset) * mOverallScale; }
    double GetGainFromOverallGainCurveGraphPos(double y) const { return 18 - y / mOverallScale; }
    static double RatioMultiplier(UWORD index);

    void Resizeing();
    void InitBasedOnSize();

    // The evaluation passes: each skips what is not stale.
    void UpdatePEQBBands();
    void UpdateSplaneFunction(cMultiBCompSPlanePEQBand* section);
    void UpdateMBCBandsForCrossOver();
    void UpdateMBCBandsForOverallGainCurve();
    void UpdateMBCFunctionStash(cMultiBCompBand* band);
    void UpdateMBCStaticGainFunctionStash(cMultiBCompBand* band);
    void UpdateMBCPotentialGain(cMultiBCompBand* band);
    void UpdateMBCPotentialGainFunctionStash(cMultiBCompBand* band);
    void UpdateMBCCrossOverPixelY(cMultiBCompBand* band);
    static double ComplexAbs(double re, double im);

    UBYTE GetBandCount() const { return UBYTE(mBands.size()); }
    UBYTE GetSectionCount() const { return UBYTE(mSections.size()); }
    cMultiBCompBand* GetBand(int band) const { return mBands[size_t(band)].get(); }
    cMultiBCompSPlanePEQBand* GetSection(int section) const { return mSections[size_t(section)].get(); }
    UWORD GetGridSize() const { return mGridSize; }
    double GetCrossOverScale() const { return mCrossOverScale; }
    double GetOverallScale() const { return mOverallScale; }
    eMBCompSlopeMode GetSlopeMode() const { return mSlopeMode; }
    const std::vector<double>& GetOmega() const { return mOmega; }
    cMultiBCompCrossOverWidget* GetCrossOverView() const { return mCrossOver; }
    cMultiBCompOverallGainCurveWidget* GetOverallView() const { return mOverall; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool CheckBand(UBYTE band) const;
    // Sets a crossover's four sections to a word under the filter lock.
    void ApplyCrossOver(int crossover, UWORD word);
    void RepaintViews();

    std::vector<std::unique_ptr<cMultiBCompSPlanePEQBand>> mSections;
    std::vector<std::unique_ptr<cMultiBCompBand>> mBands;
    QMutex mFilterLock;
    eMBCompSlopeMode mSlopeMode = MBC_SLOPE_6;
    cMultiBCompCrossOverWidget* mCrossOver = nullptr;
    cMultiBCompOverallGainCurveWidget* mOverall = nullptr;
    UWORD mGridSize = 0;
    double mCrossOverScale = 1.0;
    double mOverallScale = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    double mCrossOverOffset = 0.0;
    double mOverallOffset = 0.0;
};
