#pragma once
// The dynamics effects' band meters, fed by a meter driver like any other
// meter and drawn from the graphics factory's inactive and active pictures,
// the active part rising from the bottom:
// - cFXThresholdMeterWidget: the level in a three-pixel frame with the band's
//   threshold marked by two arrowheads;
// - cFXThresholdFocusedMeterWidget: how far the level lies above or below the
//   threshold, on a scale of its own.
// Levels arrive on the network's thread: only the numbers change there, and
// every repaint goes through UpdateThisRect, queued to the GUI thread.
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

class cFXThresholdMeterWidgetBase : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(int ThresholdLevel READ GetThresholdLevelProperty)
public:
    // Threshold parameters carry an offset of 18 dB.
    static constexpr int kThresholdOffset = 4608;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    int GetMeterLevelProperty() const { return mLevel.load(std::memory_order_relaxed); }
    int GetThresholdLevelProperty() const { return mThreshold.load(std::memory_order_relaxed); }
    SWORD GetLowestLevel() const { return mLowest; }
    SWORD GetHighestLevel() const { return mHighest; }
    int GetLitHeight() const { return mLitHeight.load(std::memory_order_relaxed); }
    float GetScale() const { return mScale; }
    bool IsNotConnected() const { return mNotConnected.load(std::memory_order_relaxed); }
    const QPixmap& GetInactivePixmap() const { return mInactive; }
    const QPixmap& GetActivePixmap() const { return mActive; }

    virtual void SetThreshold(SWORD threshold) = 0;
    virtual void SetScale();
    void UpdateMeter();

signals:
    void UpdateThisRect(QRect DirtyRect);

public slots:
    void UpdateRect(QRect DirtyRect);

protected:
    cFXThresholdMeterWidgetBase(SWORD lowest, SWORD highest, QSize size, QWidget* parent);
    // Runs the construction's second half once the derived class is whole.
    void FinishSetup();

    // The value the lit part shows: the level, or the level over the threshold.
    virtual int MeteredValue() const = 0;
    // The columns a change of the lit part repaints; empty for none.
    virtual QRect LitColumns(int top, int height) const = 0;
    virtual const char* StyleKey() const = 0;
    virtual void DecoratePixmap(QPixmap&) {}

    void GetPixmapsFromGraphicsFactory();
    void CallUpdateRect(QRect rect);
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    SWORD mLowest;
    SWORD mHighest;
    std::atomic<int> mThreshold{0};
    // Silence until the first reading: an editor with no unit linked sends
    // none, and a level of 0 dB lit the band meters of every dynamics screen.
    std::atomic<int> mLevel{MINUS_INFINITY};
    std::atomic<int> mLitHeight{0};
    float mScale = 0.0f;
    QPixmap mInactive;
    QPixmap mActive;
    std::atomic<bool> mNotConnected{true};
};

class cFXThresholdMeterWidget : public cFXThresholdMeterWidgetBase
{
    Q_OBJECT
public:
    cFXThresholdMeterWidget(SWORD lowest, SWORD highest, QWidget* parent = nullptr);

    // Takes the threshold parameter, 18 dB above the level scale.
    void SetThreshold(SWORD threshold) override;
    void SetScale() override;

    int GetThresholdRow() const { return mThresholdRow; }
    int GetMarkerLeftEnd() const { return mMarkerLeftEnd; }
    int GetMarkerRightStart() const { return mMarkerRightStart; }

    void AddBorder(QPixmap& pixmap) const;

protected:
    int MeteredValue() const override { return mLevel.load(std::memory_order_relaxed); }
    QRect LitColumns(int top, int height) const override;
    const char* StyleKey() const override { return "SQUARE_THREE_COLOUR_METER"; }
    void DecoratePixmap(QPixmap& pixmap) override { AddBorder(pixmap); }
    void paintEvent(QPaintEvent* event) override;

private:
    void SetMarkerGeometry();

    int mMarkerLeftEnd = 0;
    int mMarkerRightStart = 0;
    int mThresholdRow = 0;
};

class cFXThresholdFocusedMeterWidget : public cFXThresholdMeterWidgetBase
{
    Q_OBJECT
public:
    cFXThresholdFocusedMeterWidget(SWORD lowest, SWORD highest, QWidget* parent = nullptr);

    // Takes the threshold unchanged.
    void SetThreshold(SWORD threshold) override;

protected:
    int MeteredValue() const override
    {
        return mLevel.load(std::memory_order_relaxed) - mThreshold.load(std::memory_order_relaxed);
    }
    QRect LitColumns(int top, int height) const override { return QRect(0, top, width(), height); }
    const char* StyleKey() const override { return "SQUARE_THRESHOLD_FOCUSED_METER"; }
};
