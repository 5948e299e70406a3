#pragma once
// The dynamic EQ's graph: a frequency-by-gain scale and, for each of four
// bands, its static curve as a line, its live gain (from the engine's band
// meters) as a filled area and its drag handle as a ring. Dragging a handle
// sideways changes that band's frequency and reports it through
// iDynEQFreqDriver. Curves are per-column arrays recomputed while painting,
// only where a setter marked them stale; grid and legends are drawn once into
// a pixmap. The graph and its setters live on the GUI thread; its meter object
// receives on the network's thread and only stores whole values there.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/DynEQBand.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXGraphMeters.h"
#include "QZNet/Core/NetObject.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class cDynEQWidget;

class iDynEQFreqDriver
{
public:
    virtual ~iDynEQFreqDriver() = default;
    virtual void FrequencyDraged(int band, UWORD frequency) = 0;
};

// Receives the four band gain meters (methods 256 to 259) from the metering
// repeater and hands the latest values to the graph.
class cDynEQMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD kFirstMeterMethod = cFXGraphMeters::kFirstMeterMethod;
    static constexpr int kNumberOfBands = cFXGraphMeters::kMeters;
    // Update periods during which the graph sees 0 dB for every band.
    static constexpr UBYTE kStartUpCountdown = 100;
    // Band gain meters carry the gain minus 18 dB.
    static constexpr int kMeterOffset = 4608;

    cDynEQMeterNetObject(const char* name, UBYTE updateDivider, cDynEQWidget* graph);
    ~cDynEQMeterNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void MeterValue(cQZNetMessage& message, UBYTE band);
    SWORD GetMeterValue(UBYTE band) const;

private:
    cDynEQWidget* mGraph;
    // Counted in rounds of `updateDivider` messages, from the start-up countdown.
    cFXGraphMeters mMeters;
};

class cDynEQWidget : public QWidget
{
    Q_OBJECT
public:
    enum eDynEQModes { DYN_EQ_MODE_NORMAL = 0 };
    static constexpr int kNumberOfBands = 4;
    // The range every band's handle may take: 40 Hz to 18 kHz, +-15 dB.
    static constexpr UWORD kBandLowFreq = 15307;
    static constexpr UWORD kBandHighFreq = 55921;
    static constexpr SWORD kBandLowGain = -3840;
    static constexpr SWORD kBandHighGain = 3840;
    static constexpr double kLowestGain = -16.0;
    static constexpr double kHighestGain = 16.0;

    cDynEQWidget(iDynEQFreqDriver* driver, const char* meterName, eDynEQModes mode, const sGraphStyleData* style,
                 const sGainFreqGraphLineDataWithLegend* lines, QWidget* parent = nullptr);
    ~cDynEQWidget() override;

    double GetGraphPosFromGain(double dB) const { return (mHighestGain - dB) * mPixelsPerDB; }
    GAIN GetGainFromGraphPos(double y) const { return GAIN((mHighestGain - y / mPixelsPerDB) * 256); }
    double GetGraphPosFromFreq(UWORD code) const;
    UWORD GetFreqFromGraphPos(double x) const;
    UWORD GetFreqFromGraphPos(cDynEQBand* band) const;

    void SelectBand(cDynEQBand* band);
    void SetAboveBelow(int band, bool above);
    void SetRatioG(int band, double ratioG);
    void SetThreshdBFS(int band, double thresholdDbfs);
    void SetFreq(int band, UWORD code);
    void SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q);
    void SetEQBandIn(int band, bool in);
    void SetBypass(bool bypass);
    void RequestSPlaneCalculation(cDynEQBand* band, bool repaint);
    // Schedules a repaint; safe from any thread.
    void RequestRepaint();

    // The computations of a band (run by painting, public for the benchmark).
    void UpdateStaticGainCalculation(cDynEQBand* band);
    void UpdateSPlaneCalculation(cDynEQBand* band);
    void CalculateDynamics(cDynEQBand* band);
    void CalculateBand(cDynEQBand* band);
    // The grid pixmap, fill outline and column frequencies.
    void CreateScale();

    cDynEQBand* GetBand(int band) const { return mBands[size_t(band)].get(); }
    cDynEQBand* GetSelectedBand() const { return mSelectedBand; }
    cDynEQMeterNetObject* GetMeterObject() const { return mMeterObject.get(); }
    bool IsBypassed() const { return mBypass; }
    bool IsScaleDirty() const { return mScaleDirty; }
    double GetPixelsPerDB() const { return mPixelsPerDB; }
    double GetZeroDBPosition() const { return mZeroDBPosition; }
    int GetLabelColumnWidth() const { return mLabelColumnWidth; }
    UWORD GetLowestCode() const { return mLowestCode; }
    UWORD GetHighestCode() const { return mHighestCode; }
    const std::vector<double>& GetColumnOmega() const { return mOmega; }
    const QPixmap& GetScalePixmap() const { return mScalePixmap; }
    int GetRepaintRequests() const { return mRepaintRequests.load(); }

public slots:
    void UpdateScale();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitBasedOnNumberOfBands();
    void InitBasedOnSize();
    bool CheckBand(int band, const char* what) const;
    // The magnitude of gain G through the band's response, as rows.
    void FillCurve(cDynEQBand* band, double gain, std::vector<double>& curve) const;
    void PaintBandCurve(QPainter& painter, cDynEQBand* band);
    void PaintBandDynamicCurve(QPainter& painter, cDynEQBand* band);

    iDynEQFreqDriver* mDriver;
    eDynEQModes mMode;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    std::unique_ptr<cDynEQMeterNetObject> mMeterObject;
    UBYTE mNumberOfBands = kNumberOfBands;
    double mLowestFrequency = 20.0;
    double mHighestFrequency = 20000.0;
    int mWidth = 0;
    int mHeight = 0;
    double mPixelsPerDB = 0.0;
    int mLabelColumnWidth = 0;
    double mZeroDBPosition = 0.0;
    std::vector<std::unique_ptr<cDynEQBand>> mBands;
    cDynEQBand* mSelectedBand = nullptr;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::vector<int> mFillOutlineX;
    UWORD mLowestCode = 10699;
    UWORD mHighestCode = 56621;
    double mLowestGain = kLowestGain;
    double mHighestGain = kHighestGain;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    double mDragOffsetX = 0.0;
    double mDragOffsetY = 0.0;
    bool mBypass = false;
    std::atomic<int> mRepaintRequests{0};
};
