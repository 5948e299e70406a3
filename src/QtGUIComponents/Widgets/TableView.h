#pragma once
// A table for the touch screen: dragged with a finger, gliding after a flick
// and slowing until it stops; a tap selects a cell. No tooltips, and the
// corner button at the crossing of the headers is dead.
#include "QtGUIComponents/Widgets/GestureClock.h"

#include <QAbstractItemDelegate>
#include <QList>
#include <QPair>
#include <QTableView>
#include <QTimer>

// A delegate that knows whether the table's contents take taps.
class cAbstractTableItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;
    void SetContentsEnabled(bool enabled) { mContentsEnabled = enabled; }
    bool IsContentsEnabled() const { return mContentsEnabled; }

protected:
    bool mContentsEnabled = true;
};

class cTableView : public QTableView
{
    Q_OBJECT
public:
    explicit cTableView(QWidget* parent = nullptr);

    void SetContentsEnabled(bool enabled);
    bool ReachedLeftBound() const;
    bool ReachedRightBound() const;
    bool ReachedTopBound() const;
    bool ReachedBottomBound() const;
    QPointF WeightedAverageMouseVelocity() const;

    void SetClock(tGestureClock clock) { mClock = std::move(clock); }
    bool IsGliding() const { return mDecelerationTimer.isActive(); }
    bool IsDragging() const { return mDragging; }
    QPointF GlideVelocity() const { return QPointF(mVelocityX, mVelocityY); }
    QPointF Deceleration() const { return QPointF(mDecelerationX, mDecelerationY); }
    int VelocitySamples() const { return mVelocities.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void DecelerationTimeout();

private:
    void StopGlide();
    void ApplyScroll();

    QPoint mPressPosition;
    QPoint mLastPosition;
    qint64 mLastMoveTime = 0;
    QRect mDragThreshold;
    double mScrollX = 0;
    double mScrollY = 0;
    QList<QPair<double, double>> mVelocities;
    QTimer mDecelerationTimer;
    double mVelocityX = 0;
    double mVelocityY = 0;
    double mDecelerationX = 0;
    double mDecelerationY = 0;
    float mHorizontalFactor = 1.0f;
    float mVerticalFactor = 1.0f;
    QWidget* mCornerWidget = nullptr;
    bool mDragging = false;
    bool mContentsEnabled = true;
    tGestureClock mClock = SystemGestureMilliseconds;
};
