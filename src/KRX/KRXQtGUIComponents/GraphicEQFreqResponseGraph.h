#pragma once
// The graphic EQ's magnitude response above its fader bank: the sum of the
// bands' biquads as the engine sends their coefficients, each band's own
// curve if asked for, and behind them the RTA in one bar per band with the
// loudest band marked.
#include "KRX/KRXQtGUIComponents/GraphicEQWidgetBase.h"
#include "KRX/KRXQtGUIComponents/RTAWidgetBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <atomic>
#include <complex>
#include <memory>
#include <vector>

class cGraphicEQFreqResponseGraph : public QWidget, public cGraphicEQWidgetBase, public cRTAWidgetBase
{
    Q_OBJECT
public:
    static constexpr double kDBRange = 54.0;
    static constexpr double kTopDB = 24.0;
    static constexpr int kRTASteps = 12288; // 48 dB in 1/256 dB
    static constexpr int kRTABandOffset = 2;
    static constexpr int kLeftMargin = 18;

    explicit cGraphicEQFreqResponseGraph(QWidget* parent);
    ~cGraphicEQFreqResponseGraph() override;

    void Init(QString name, UBYTE bands);

    // cGraphicEQWidgetBase, called by its driver on the syscall thread.
    void SetName(const char* name) override;
    void SetBypassed(bool bypassed) override;
    void SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2) override;
    void RequestInvalidateGraph() override;

    // cRTAWidgetBase, called by its driver on the syscall thread.
    void NewMeterValue(UBYTE band, GAIN level) override;
    void ShowPeakBand(UBYTE band) override;
    void HidePeakBand(UBYTE band) override;

    void SetGraphMinFreq(float hz);
    void SetGraphMaxFreq(float hz);
    void SetFontStyle(sFontStyle style);
    double GetGraphPosFromGain(double dB) const;
    double GetGraphPosFromFreq(float hz) const;
    QPixmap GetRTALEDImage(bool on) const;

    static double GetBandFrequency(int band);
    bool IsBypassed() const { return mBypassed.load(std::memory_order_relaxed); }
    bool IsFillingSeparateCurves() const { return mFillSeparateCurves; }
    SWORD GetRTALevel(int band) const;
    // The evaluated responses, for the page's readouts and for tests.
    double GetSumDB(int column) const;
    double GetBandDB(int band, int column) const;
    float GetSumRow(int column) const;
    int GetBandX(int band) const;

signals:
    void RequestBiQuadCalculation(int BandNum, double a0, double a1, double a2, double b1, double b2);
    void RequestGraphRedraw();

public slots:
    void SetFillSeparateCurves(bool FillCurves);
    void CalculateBiQuad(int BandNum, double a0, double a1, double a2, double b1, double b2);
    void SetGraphIsDirty();
    void UpdateScale();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Resize();
    void RefreshRTAData();
    void UpdateScalePixmap();
    void UpdateRTAPixmap();
    void UpdateGraphPixmap();
    int XOfFrequency(double hz) const;
    void MarkBandDirty(int index);
    void RequestRepaint();

    UWORD mWidth = 0, mHeight = 0;
    float mPixelsPerDB = 0;
    float mPixelsPerRTAStep = 0;
    UBYTE mNumberOfBands = 0;
    QRectF mRTABarTemplate;
    QPixmap mLEDOffPixmap, mLEDOnPixmap;
    QPixmap mScalePixmap, mRTAPixmap, mGraphPixmap;
    std::vector<std::complex<double>> mZInverse;
    std::vector<std::vector<float>> mBandRows;
    std::vector<float> mSumRows;
    std::vector<std::vector<double>> mBandDB;
    std::vector<double> mSumDB;
    // Written by the RTA driver on the syscall thread, read by the paint.
    std::unique_ptr<std::atomic<SWORD>[]> mRTALevels;
    std::unique_ptr<std::atomic<bool>[]> mRTABandDirty;
    std::vector<QRectF> mRTABars;
    UBYTE mRTABandOffset = kRTABandOffset;
    std::atomic<bool> mBypassed{false};
    bool mScaleDirty = true;
    std::atomic<bool> mRTADirty{true};
    bool mGraphDirty = true;
    bool mFillSeparateCurves = false;
    bool mArraysAllocated = false;
    sFontStyle mFontStyle;
    float mMinFreq = 22.5f;
    float mMaxFreq = 22500.0f;
};
