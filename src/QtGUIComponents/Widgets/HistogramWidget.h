#pragma once
// A level drawn over time, newest at the right: the gain-reduction history of
// compressors and gates. The histogram is fed on the GUI thread (its driver
// queues the values), so its point ring is touched by that thread alone.
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/CircularBuffer.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

class cInnerHistogramWidget : public cBasicMeterWidget
{
    Q_OBJECT
public:
    explicit cInnerHistogramWidget(QWidget* parent = nullptr);

    void SetCacheSize(UWORD capacity);
    void SetXAdjuster();
    void AddPoint(double y) { mPoints.PushBack(y); }
    void ClearPoints() { mPoints.Clear(); }
    const circular_buffer<double>& GetPoints() const { return mPoints; }
    double GetXStep() const { return mXStep; }
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    circular_buffer<double> mPoints{1};
    double mXStep = 0.25;
};

class cHistogramWidget : public cMeterWidgetBase
{
    Q_OBJECT
public:
    explicit cHistogramWidget(QWidget* parent = nullptr);
    ~cHistogramWidget() override;

    void Init(GAIN minimum, GAIN maximum, UWORD historyLength);
    void SetHistory(const circular_buffer<short>* history);
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetDisplayStateToggle(bool toggle) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool ignore) override;
    void SetScale();

    cInnerHistogramWidget* GetInner() const { return mInner; }
    const QPixmap& GetBackgroundPixmap() const { return mBackground; }
    // The y coordinate, from the top, down to which a level lights the history.
    double PointOfLevel(GAIN level) const;

signals:
    void RequestPixmapUpdate();

public slots:
    void UpdatePixmaps();
    void CacheUpdated(GAIN value);
    void EnabledChanged(bool enabled);

protected:
    virtual void EmptyHook() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceInner();

    cInnerHistogramWidget* mInner;
    QPixmap mBackground;
    UBYTE mBorder = 2;
    GAIN mMaximum = 0;
    GAIN mMinimum = 0;
    double mBarLength = 0;
    double mPixelsPerUnit = 0;
    bool mDisplayStateToggle = true;
};
