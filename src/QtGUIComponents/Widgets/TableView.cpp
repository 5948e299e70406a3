/*
 * Scrolls a table by dragging and lets it glide on after a flick. A press notes the finger and the
 * bars, moves beyond a threshold scroll and collect speed samples, and the release averages these
 * into a step that a timer applies and shrinks until it is spent. The scroll position is kept as a
 * fraction beside the bars' whole values, so small moves add up. A press is not passed to
 * QTableView at once; it is replayed when the release turns out to be a tap.
 */
#include "QtGUIComponents/Widgets/TableView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace {
// Older samples count less at the ends of the window: newest first.
const double kTableVelocityWeights[10] = {0.2, 0.2, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.2, 0.2};

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
double RoundedScroll(double position)
{
    return std::floor(position + 0.5);
}
} // namespace

cTableView::cTableView(QWidget* parent) : QTableView(parent)
{
    mCornerWidget = childAt(0, 0);
    if (mCornerWidget)
        mCornerWidget->installEventFilter(this);
    mDecelerationTimer.setInterval(40);
    connect(&mDecelerationTimer, &QTimer::timeout, this, &cTableView::DecelerationTimeout);
}

bool cTableView::eventFilter(QObject* watched, QEvent* event)
{
    // Every event for the child found at (0, 0) is swallowed, paint events included, so it neither
    // reacts nor draws itself.
    if (watched == mCornerWidget && mCornerWidget)
        return true;
    return QTableView::eventFilter(watched, event);
}

bool cTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QTableView::viewportEvent(event);
}

void cTableView::SetContentsEnabled(bool enabled)
{
    // The release handler reads this flag to ignore taps, while dragging still scrolls. Only the
    // delegate in place at the time of the call is told.
    mContentsEnabled = enabled;
    if (auto* delegate = qobject_cast<cAbstractTableItemDelegate*>(itemDelegate()))
        delegate->SetContentsEnabled(enabled);
    horizontalHeader()->setEnabled(enabled);
    verticalHeader()->setEnabled(enabled);
}

void cTableView::StopGlide()
{
    mDecelerationTimer.stop();
    mVelocityX = 0;
    mVelocityY = 0;
}

void cTableView::ApplyScroll()
{
    // The bars clamp to their range but the fractional position does not, so a drag can carry it
    // past an end.
    horizontalScrollBar()->setValue(int(RoundedScroll(mScrollX)));
    verticalScrollBar()->setValue(int(RoundedScroll(mScrollY)));
}

void cTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mVelocities.clear();
    if (mDecelerationTimer.isActive()) {
        StopGlide();
        return;
    }
    mPressPosition = event->localPos().toPoint();
    // The finger may stray 15 pixels each way, edges included: from a press at x 100, 115 is still
    // inside and 116 starts the drag.
    mDragThreshold = QRect(QPoint(mPressPosition.x() - 15, mPressPosition.y() - 15),
                           QPoint(mPressPosition.x() + 15, mPressPosition.y() + 15));
    mDragging = false;
    mLastPosition = mPressPosition;
    mLastMoveTime = mClock();
    // Dividing by the maximum cancels the range multiplied in again on each move. With a minimum
    // of 0, a drag over the whole viewport height moves the bar 11.48 units however long the table
    // is; 100 of 400 pixels gives 2.87. A maximum of 0 cannot be divided by and has nothing to
    // scroll.
    if (verticalScrollBar()->maximum() != 0)
        mVerticalFactor = 11.48f / float(verticalScrollBar()->maximum());
    if (horizontalScrollBar()->maximum() != 0)
        mHorizontalFactor = 5.5f / float(horizontalScrollBar()->maximum());
    mScrollX = horizontalScrollBar()->value();
    mScrollY = verticalScrollBar()->value();
}

void cTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint position = event->localPos().toPoint();
    if (!mDragging) {
        // Returning here leaves mLastPosition at the press, so the first scrolling step also
        // covers the distance used up by the threshold.
        if (mDragThreshold.contains(position))
            return;
        mDragging = true;
    }
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const double w = qMax(viewport()->width(), 1);
    const double ht = qMax(viewport()->height(), 1);
    const double dx = (mLastPosition.x() - position.x()) * double(mHorizontalFactor) / w * (h->maximum() - h->minimum());
    const double dy = (mLastPosition.y() - position.y()) * double(mVerticalFactor) / ht * (v->maximum() - v->minimum());
    mScrollX += dx;
    mScrollY += dy;
    ApplyScroll();

    const qint64 now = mClock();
    const qint64 t = now - mLastMoveTime;
    if (t > 65) {
        // The finger paused: what came before says nothing of the flick.
        mVelocities.clear();
    } else if (t != 0) {
        // A move with no clock time since the last one has scrolled already but gives no sample,
        // as its speed would divide by zero.
        double vx = dx / double(t);
        double vy = dy / double(t);
        if (std::isfinite(vx) && std::isfinite(vy)) {
            vx = qBound(-0.2, vx, 0.2);
            vy = qBound(-0.2, vy, 0.2);
            // Newest first, to line up with the weights; the oldest falls off after ten.
            mVelocities.prepend(qMakePair(vx, vy));
            if (mVelocities.size() > 10)
                mVelocities.removeLast();
        }
    }
    mLastMoveTime = now;
    mLastPosition = position;
}

QPointF cTableView::WeightedAverageMouseVelocity() const
{
    double sumX = 0, sumY = 0, weights = 0;
    for (int i = 0; i < mVelocities.size() && i < 10; ++i) {
        sumX += mVelocities[i].first * kTableVelocityWeights[i];
        sumY += mVelocities[i].second * kTableVelocityWeights[i];
        weights += kTableVelocityWeights[i];
    }
    // Dividing by the weights actually used keeps short flicks right: samples 0.1, 0.1, 0.2 give
    // 0.12 / 0.8 = 0.15. Without samples the speed is zero and there is no glide.
    if (weights == 0)
        return QPointF();
    return QPointF(sumX / weights, sumY / weights);
}

void cTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // With the contents disabled a tap ends here, but a drag goes on to its glide.
    if (!mDragging && !mContentsEnabled)
        return;
    const QPoint position = event->localPos().toPoint();
    // The two distances are added: 10 and 9 count as near, 15 and 5 do not. A drag that ends back
    // near its start also returns from here, without a glide.
    if (std::abs(position.x() - mPressPosition.x()) + std::abs(position.y() - mPressPosition.y()) <= 19) {
        if (mDecelerationTimer.isActive()) {
            StopGlide();
        } else if (!mDragging) {
            // A tap selects the cell under the finger, as a press there would.
            QMouseEvent press(QEvent::MouseButtonPress, event->localPos(), event->windowPos(), event->screenPos(),
                              Qt::LeftButton, Qt::LeftButton, event->modifiers());
            QTableView::mousePressEvent(&press);
            QTableView::mouseReleaseEvent(event);
        }
        return;
    }
    // Turns a speed per clock unit into a step for the 40 ms timer. An average of 0.05 gives 2
    // units a tick; 0.2 would give 8 and is cut to 3.
    const QPointF average = WeightedAverageMouseVelocity() * 40.0;
    mVelocityX = qBound(-3.0, average.x(), 3.0);
    mVelocityY = qBound(-3.0, average.y(), 3.0);
    // Takes back any overshoot from the drag, or the glide would spend its first ticks outside the
    // range with the bar standing still.
    mScrollX = qBound(double(horizontalScrollBar()->minimum()), mScrollX, double(horizontalScrollBar()->maximum()));
    mScrollY = qBound(double(verticalScrollBar()->minimum()), mScrollY, double(verticalScrollBar()->maximum()));
    mDecelerationX = 0.2;
    mDecelerationY = 0.2;
    if (!mDecelerationTimer.isActive())
        mDecelerationTimer.start();
}

void cTableView::DecelerationTimeout()
{
    // An axis that reaches an end stops there; its position is pinned too, so the
    // other axis's step below does not pull the bar back from the end.
    auto slow = [](double& speed, double deceleration, double& position, QScrollBar* bar) {
        if (speed > 0)
            speed -= deceleration;
        else if (speed < 0)
            speed += deceleration;
        if (speed == 0)
            return;
        if (speed < 0 && bar->value() + speed <= bar->minimum()) {
            bar->setValue(bar->minimum());
            position = bar->minimum();
            speed = 0;
        } else if (speed > 0 && bar->value() + speed >= bar->maximum()) {
            bar->setValue(bar->maximum());
            position = bar->maximum();
            speed = 0;
        }
        // A speed below the deceleration crosses zero when slowed, 0.1 becoming -0.1; the cut-off
        // makes that a stop and not a creep backwards.
        if (std::fabs(speed) <= 0.2)
            speed = 0;
    };
    slow(mVelocityX, mDecelerationX, mScrollX, horizontalScrollBar());
    slow(mVelocityY, mDecelerationY, mScrollY, verticalScrollBar());
    // The glide lasts until both axes have stopped, so one may run on after the other has reached
    // its end.
    if (mVelocityX == 0 && mVelocityY == 0) {
        mDecelerationTimer.stop();
        return;
    }
    mScrollX += mVelocityX;
    mScrollY += mVelocityY;
    // The braking itself fades by 2 per cent a tick, so the end is gentler: from 3 the steps are
    // 2.8, 2.604, 2.412.
    mDecelerationX *= 0.98;
    mDecelerationY *= 0.98;
    ApplyScroll();
}

bool cTableView::ReachedLeftBound() const
{
    // Looks one step ahead: at value 1 with a speed of -1.5 and a minimum of 0 this is already
    // true. At rest it is true only at the end itself, and the three tests below work alike.
    return horizontalScrollBar()->value() + mVelocityX <= horizontalScrollBar()->minimum();
}

bool cTableView::ReachedRightBound() const
{
    return horizontalScrollBar()->value() + mVelocityX >= horizontalScrollBar()->maximum();
}

bool cTableView::ReachedTopBound() const
{
    return verticalScrollBar()->value() + mVelocityY <= verticalScrollBar()->minimum();
}

bool cTableView::ReachedBottomBound() const
{
    return verticalScrollBar()->value() + mVelocityY >= verticalScrollBar()->maximum();
}
