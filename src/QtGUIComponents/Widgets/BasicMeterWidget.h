#pragma once
// The lit bar of a meter: paints an unlit and a lit pixmap split at the level,
// with a one-pixel peak line. The level and peak in pixels are written on the
// network's delivery thread and read by the painting on the GUI thread, hence
// relaxed atomics; a value update asks for no repaint.
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <atomic>

class cBasicMeterWidget : public QWidget
{
    Q_OBJECT
public:
    // A fixed type: an alignment outside the two is held, logged and refused.
    enum eAlignment : int { eVerticalMeter = 0, eHorizontalMeter = 1 };

    explicit cBasicMeterWidget(QWidget* parent = nullptr);

    // The bar's length along its alignment: height when vertical, width when horizontal.
    int GetMaxPixels() const;
    void SetLevelInPixels(int level);
    void SetLevelAndPeakInPixels(int level, int peak)
    {
        mLevelPixels.store(level, std::memory_order_relaxed);
        mPeakPixels.store(peak, std::memory_order_relaxed);
    }
    int GetLevelInPixels() const { return mLevelPixels.load(std::memory_order_relaxed); }
    int GetPeakInPixels() const { return mPeakPixels.load(std::memory_order_relaxed); }
    void MakeOpaque();

    void SetPixmaps(const QPixmap& off, const QPixmap& on);
    const QPixmap& GetOffPixmap() const { return mOffPixmap; }
    const QPixmap& GetOnPixmap() const { return mOnPixmap; }

    void SetUpward(bool upward) { mUpward = upward; }
    bool IsUpward() const { return mUpward; }
    void SetAlignment(eAlignment alignment) { mAlignment = alignment; }
    eAlignment GetAlignment() const { return mAlignment; }
    void SetBackgroundOnly(bool backgroundOnly) { mBackgroundOnly.store(backgroundOnly, std::memory_order_relaxed); }
    bool IsBackgroundOnly() const { return mBackgroundOnly.load(std::memory_order_relaxed); }

    // The bar's painting into any painter, from its two pixmaps.
    void PaintBar(QPainter& painter);

    void IgnoreMeterSuppression(bool) {}
    void CallUpdateRect(QRect) {}

signals:
    void UpdateThisRect(QRect rect);

public slots:
    void UpdateRect(QRect rect);
    void MeterSuppression(bool) {}

protected:
    void paintEvent(QPaintEvent* event) override;

    std::atomic<int> mLevelPixels{0};
    std::atomic<int> mPeakPixels{0};
    QPixmap mOffPixmap;
    QPixmap mOnPixmap;
    bool mUpward = true;
    eAlignment mAlignment = eVerticalMeter;
    std::atomic<bool> mBackgroundOnly{true};
};
