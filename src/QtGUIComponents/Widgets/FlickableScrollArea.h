#pragma once
// A scroll area moved by dragging its contents with a finger, coasting after
// release; taps still reach the widgets inside. A transparent overlay above the
// contents takes every touch and either scrolls or passes it on.
#include "QtGUIComponents/Widgets/GestureClock.h"

#include <QPointF>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

class cFlickableScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit cFlickableScrollArea(QWidget* parent = nullptr);

    void setWidget(QWidget* widget);
    void StopScroll();
    void SetScrolling(bool scrolling);
    bool IsScrolling() const { return mScrolling; }
    QWidget* GetOverlay() const { return mOverlay; }
    QPointF Velocity() const { return QPointF(mHorizontalVelocity, mVerticalVelocity); }
    void SetClock(tGestureClock clock) { mClock = std::move(clock); }

    bool mVerticalFlick = false;
    int mVerticalFlickThreshold = 0;
    bool mHorizontalFlick = false;
    int mHorizontalFlickThreshold = 0;

signals:
    void ScrollingSignal(bool Scrolling);

public slots:
    void SetSurpressScrolling(bool SurpressScrolling);
    void ScrollTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool OverlayMouseEvent(QMouseEvent* event);
    void Forward(QMouseEvent* event);
    int MillisecondsSinceMidnight() const;

    QWidget* mOverlay;
    bool mScrolling = false;
    bool mStopped = false;
    bool mMouseDown = false;
    QPointF mLastPosition;
    float mVerticalVelocity = 0;
    float mHorizontalVelocity = 0;
    int mLastCursorX = 0;
    int mLastCursorY = 0;
    QPoint mCursor;
    int mLastTickTime = 0;
    QTimer* mTickTimer;
    QPointer<QWidget> mPressedChild;
    bool mSuppressScrolling = false;
    tGestureClock mClock = SystemGestureMilliseconds;
};
