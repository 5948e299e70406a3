#pragma once
// The touch-screen graph of an EQ: a response plot on a logarithmic frequency
// axis with its grid, one curve per parametric band, their sum, the channel's
// high-pass and low-pass filters and a drag handle per band. A touch near a
// handle selects its band and a drag moves it; the band's driver finds the
// change on its next tick and sends it. Ten layouts serve the channel's EQ,
// the FX returns' EQ, the filter pages, the side-chain filters and the narrow
// filter graphs of the west panel.
#include "KRX/KRXQtGUIComponents/ParametricWidgetBase.h"
#include "KRX/KRXQtGUIComponents/PFBand.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>

#include <atomic>
#include <vector>

class QPainter;
class cHPFWidgetDriver;
class cLPFWidgetDriver;
class cPEQBand;
class cParametricWidgetDriver;

// The layouts of the graph; any value above 9 builds what 0 does.
enum ePEQModes : int {
    PEQ_MODE_CHANNEL = 0,
    PEQ_MODE_CHANNEL_ALT = 1,
    PEQ_MODE_FOUR_BANDS = 2,
    PEQ_MODE_SIDECHAIN_FILTERS = 3,
    PEQ_MODE_HPF = 4,
    PEQ_MODE_FILTERS = 5,
    PEQ_MODE_SIDECHAIN_HPF = 6,
    PEQ_MODE_NARROW_HPF = 7,
    PEQ_MODE_LPF = 8,
    PEQ_MODE_NARROW_LPF = 9,
};

class cParametricWidget : public cParametricWidgetBase
{
    Q_OBJECT
public:
    // mSelectedBand: the filters and nothing; parametric bands count from 0.
    static constexpr SWORD kHPFBandSelected = -1;
    static constexpr SWORD kNoBandSelected = -2;
    static constexpr SWORD kLPFBandSelected = -3;

    explicit cParametricWidget(QWidget* parent = nullptr);
    ~cParametricWidget() override;

    // Builds the bands, axes and drivers of a mode; a second call is refused.
    virtual void Init(const char* peqName, ePEQModes mode, const char* hpfName, const char* lpfName);

    void InitBasedOnNumberOfBands(UBYTE count);
    void InitBasedOnSize();
    void CleanUpBasedOnSize();

    // Look.
    void SetUseAltFreqValues(bool use);
    void DimMinorGridLines(bool dim);
    void HideAllGridLines(bool hide);
    void SetAlwaysLabelAxes(bool always);
    void HideBorder(bool hide);
    void SetOpaqueCornerColour(QColor colour);
    void SetFontStyle(sFontStyle style);

    // One parametric band's values; an index out of range is logged and ignored.
    void SetGain(UBYTE band, GAIN gain);
    void SetFreq(UBYTE band, UWORD freq);
    void SetQ(UBYTE band, UWORD width);
    void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum);
    void SetEQType(UBYTE band, UBYTE type);
    void SetBandBypass(UBYTE band, UBYTE bypass);
    GAIN GetGraphGain(UBYTE band) const;
    UWORD GetGraphFreq(UBYTE band) const;
    UWORD GetGraphQ(UBYTE band) const;
    UWORD GetFreqRangeMin(UBYTE band) const;
    UWORD GetFreqRangeMax(UBYTE band) const;
    UBYTE GetEQType(UBYTE band) const;
    UBYTE GetBandBypass(UBYTE band) const;
    void SetGraphFreqRange(UWORD minimum, UWORD maximum);

    // The whole EQ and the filters.
    void SetBypass(bool bypass);
    cHPFBand* GetPreampHPFBand() const;
    cLPFBand* GetPreampLPFBand() const;
    UWORD GetHPFGraphFreq() const;
    eHighPassType GetHPFType() const;
    void SetHPFFreq(UWORD freq);
    void SetHPFType(eHighPassType type);
    void SetHPFBypass(UBYTE bypass);
    UWORD GetLPFGraphFreq() const;
    void SetLPFFreq(UWORD freq);
    void SetLPFBypass(UBYTE bypass);

    void SelectBand(SWORD band, bool emitSignal);

    bool IsInitialised() const { return mInitialised; }
    ePEQModes GetMode() const { return mMode; }
    int GetNumberOfPEQBands() const { return mPEQBands.size(); }
    cPEQBand* GetPEQBand(int band) const { return mPEQBands.value(band, nullptr); }
    SWORD GetSelectedBand() const { return mSelectedBand; }
    bool IsBypassed() const { return mBypass.load(std::memory_order_relaxed); }
    bool IsReducedGainRange() const { return mReducedGainRange; }
    bool IsScaleDirty() const { return mScaleDirty.load(std::memory_order_relaxed); }
    bool IsOverviewDirty() const { return mOverviewDirty.load(std::memory_order_relaxed); }
    const std::vector<double>& GetOverviewResponse() const { return mOverviewResponse; }
    const std::vector<float>& GetOverviewYCoords() const { return mOverviewYCoords; }
    const QPixmap& GetScalePixmap() const { return mScalePixmap; }
    cParametricWidgetDriver* GetPEQDriver() const { return mPEQDriver; }
    cHPFWidgetDriver* GetHPFDriver() const { return mHPFDriver; }
    cLPFWidgetDriver* GetLPFDriver() const { return mLPFDriver; }
    // The axis labels the scale draws, in drawing order: frequencies (only
    // the decades with the alternative values) and gains without their signs.
    static QStringList FrequencyLabelTexts(bool altFreqValues);
    static QStringList GainLabelTexts(bool reducedGainRange);
    // The square a touch must reach to take the band's handle.
    static QRect GetRect(const cCurveData* band);

public slots:
    void SetFillSeparateCurves(bool fill);
    void UpdateScale();
    void ExternalSelectPEQBand(UBYTE Band);
    void ExternalSelectHPFBand();
    void ExternalSelectLPFBand();
    void BypassEvent();

signals:
    void FrequencyChanged(UBYTE Band, UWORD Freq);
    void GainChanged(UBYTE Band, GAIN Gain);
    void EQTypeChanged(UBYTE Band);
    void BypassSignal();
    void PEQBandSelected(SBYTE Band);
    void HPFBandSelected();
    void LPFBandSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Drawing, shared with the graphs built on this one.
    void CreateScale();
    void PaintScale(QPainter& painter);
    // Recalculates the parametric bands whose calculation is pending.
    void RecalculatePEQBands();
    void UpdateOverview();
    void PaintPEQBandCurve(QPainter& painter, const cPEQBand* band);
    void PaintOverview(QPainter& painter, bool fill);
    void PaintPFBandCurve(QPainter& painter, const cPFBand* band);
    void PaintHandle(QPainter& painter, const cCurveData* band, bool selected);
    cPEQBand* CheckedBand(UBYTE band) const;
    void RequestRepaint();

    // For the graphs drawn with something over or under them (band value
    // labels, RTA bars): each band filled on its own, minor grid lines dimmed.
    void UseOverlayLook();
    // Init for the graphs with parametric bands only: true when this call set
    // the graph up, false on a second call (refused and logged by Init).
    bool InitParametricOnly(const char* peqName, ePEQModes mode);

    bool mInitialised = false;
    QList<cPEQBand*> mPEQBands;
    QPixmap mScalePixmap;
    std::atomic<bool> mScaleDirty{true};
    std::atomic<bool> mOverviewDirty{false};
    const QFont* mScaleFont = nullptr;
    const QColor* mScaleTextColour = nullptr;
    ePEQModes mMode = PEQ_MODE_CHANNEL;
    cParametricWidgetDriver* mPEQDriver = nullptr;
    cHPFWidgetDriver* mHPFDriver = nullptr;
    cLPFWidgetDriver* mLPFDriver = nullptr;
    SWORD mSelectedBand = kNoBandSelected;
    cHPFBand* mHPFBand = nullptr;
    cLPFBand* mLPFBand = nullptr;
    std::vector<double> mOverviewResponse;
    std::vector<float> mOverviewYCoords;
    std::atomic<bool> mBypass{false};
    bool mFillSeparateCurves = false;
    bool mUseAltFreqValues = false;
    bool mReducedGainRange = false;
    bool mDimMinorGridLines = false;
    bool mHideAllGridLines = false;
    bool mAlwaysLabelAxes = false;
    bool mHideBorder = false;
    SLONG mDragOffsetX = 0;
    SLONG mDragOffsetY = 0;
    double mBorderWidth = 1.0;
    QPainterPath mClipPath;
    QColor mOpaqueCornerColour{42, 60, 65};

private:
    void CreateFilterBands(bool hpf, bool lpf, bool filledOnly);
    // Makes each band's driver its watcher, or none; under the poll lock.
    void WatchBands(bool on);
    void SetUpPEQBand(int band, UBYTE typeCount, const UBYTE* types, UWORD minFreq, UWORD maxFreq, SWORD minGain,
                      SWORD maxGain, QColor colour);
    void DragPEQBand(cPEQBand* band, const QPoint& touch);
    void DragPFBand(cPFBand* band, const QPoint& touch);
    void PaintFrequencyGrid(QPainter& painter, int& counter, bool dimPass, int bottom, double halfPen);
};
