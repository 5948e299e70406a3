/*
 * Splits the work in two: cFlickablePager holds the pages, the input and the states, and
 * cFlickablePagerTransition paints pictures of the pages and runs the timed turn. Both work on one
 * signed value, where 0 is the current page, 1 the next and -1 the previous. The pager passes it
 * down with SetValue during a drag and with Animate afterwards, and reads it back with GetValue
 * when a press interrupts a turn. AnimationComplete reports the end of a turn to the pager.
 */
#pragma once
// Pages switched by a horizontal swipe or by tapping their dots, with an
// animated 3-D page turn. A state machine keeps the three situations apart:
// a page shown, a turn animating, a finger dragging the turn.
#include "QtGUIComponents/Widgets/GestureClock.h"

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QStateMachine;
class QState;

class cFlickablePagerTransition : public QWidget
{
    Q_OBJECT
public:
    explicit cFlickablePagerTransition(QWidget* parent = nullptr);

    void CreatePixmaps(QWidget* previous, QWidget* current, QWidget* next);
    void Animate(float from, float to);
    void StopAnimation();
    void SetValue(float value);
    float GetValue() const { return mValue; }
    bool IsAnimating() const { return mTimer->isActive(); }
    // Swap the clock between turns: mClockStart holds a time from the old clock until Animate
    // takes a new one.
    void SetClock(tGestureClock clock) { mClock = std::move(clock); }
    static QPointF RotateClockwise(const QPointF& p, float angle);

signals:
    void AnimationComplete();

public slots:
    void UpdateAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RotationTransition(QPainter& painter);
    void TranslateAndShrinkTransition(QPainter& painter);

    QPixmap mPrevious, mCurrent, mNext;
    float mValue = 0;
    float mTarget = 0;
    QTimer* mTimer;
    tGestureClock mClock = SystemGestureMilliseconds;
    qint64 mClockStart = 0;
};

class cFlickablePager : public QWidget
{
    Q_OBJECT
public:
    explicit cFlickablePager(QWidget* parent = nullptr);

    QWidget* AddPage();
    QRect GetPageButtonRect(int i) const;

    int CurrentPage() const { return mCurrentPage; }
    int TargetPage() const { return mTargetPage; }
    float TransitionTarget() const { return mTransitionTarget; }
    QWidget* GetDragArea() const { return mDragArea; }
    cFlickablePagerTransition* GetTransition() const { return mTransition; }
    const QList<QWidget*>& Pages() const { return mPages; }
    bool IsPageShown() const { return mPageShown; }
    void SetClock(tGestureClock clock);

signals:
    void PageAdded();
    void PageButtonPressed();
    void HorizontalMouseDrag();
    void PageTransitionComplete();
    void DragAreaMouseDown();
    void DragAreaMouseUp();
    void DragAreaMouseMove();

public slots:
    void OnAPageEntered();
    void OnAPageExited();
    void FinishTransitionToPageEntered();
    void FinishTransitionToPageExited();
    void PartialTransitionMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PostToChildUnderPointer(QMouseEvent* event);

    QList<QWidget*> mPages;
    QWidget* mDragArea;
    QStateMachine* mMachine;
    int mDotStripHeight = 20;
    int mDragThreshold = 5;
    bool mMouseDown = false;
    double mPressX = 0;
    double mPressY = 0;
    int mHorizontalDragDistance = 0;
    // Stays -1 until the state machine, whose start is queued, first enters the shown state.
    int mCurrentPage = -1;
    int mTargetPage = 0;
    float mTransitionValue = 0;
    float mTransitionTarget = 1.0f;
    // Where the turn stood when the animation was last left: 0 after a finished turn, the caught
    // position after an interrupted one.
    float mDragStartValue = 0;
    // Decides in the event filter whether the page underneath also gets the mouse events.
    bool mPageShown = true;
    cFlickablePagerTransition* mTransition;
    QPixmap mOtherDot;
    QPixmap mCurrentDot;
};
