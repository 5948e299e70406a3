/*
 * Scrolls its content by dragging and lets it glide on after release. An overlay above the content
 * receives the mouse first: until a drag passes a threshold, events are forwarded to the child
 * that was pressed, and after that they move the scroll bars instead. SetScrolling switches
 * between the two and runs the timer, which measures the pointer's speed while the button is down
 * and spends that speed once it is up. mStopped blocks scrolling until the next press.
 */
#include "QtGUIComponents/Widgets/FlickableScrollArea.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "QtGUIComponents/Widgets/CustomScrollBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

namespace {
constexpr int kFlickTickMilliseconds = 20;
constexpr qint64 kMillisecondsPerDay = 24LL * 60 * 60 * 1000;
} // namespace

cFlickableScrollArea::cFlickableScrollArea(QWidget* parent)
    : QScrollArea(parent), mOverlay(new QWidget(viewport())), mTickTimer(new QTimer(this))
{
    mOverlay->installEventFilter(this);
    const double s = cScreenScaling::GetScalingFactor();
    setVerticalScrollBar(new cCustomScrollBar(this, false, UBYTE(28 * s), UBYTE(8 * s), 4));
    setHorizontalScrollBar(new cCustomScrollBar(this, true, UBYTE(28 * s), UBYTE(8 * s), 4));
    setFrameShape(QFrame::NoFrame);
    mTickTimer->setInterval(kFlickTickMilliseconds);
    connect(mTickTimer, &QTimer::timeout, this, &cFlickableScrollArea::ScrollTimer);
    // The universal selector also reaches the widgets placed inside, which turn transparent unless
    // their own style sheets say otherwise.
    setStyleSheet(" * { background-color: rgba(0, 0, 0, 0); border-color: rgba(0, 0, 0, 0) } ");
}

void cFlickableScrollArea::setWidget(QWidget* widget)
{
    QScrollArea::setWidget(widget);
    if (widget) {
        widget->installEventFilter(this);
        mOverlay->resize(widget->size());
    }
    // New content may be stacked above the overlay, which has to stay on top to see the mouse
    // first.
    mOverlay->raise();
}

void cFlickableScrollArea::StopScroll()
{
    mStopped = true;
    SetScrolling(false);
}

void cFlickableScrollArea::SetScrolling(bool scrolling)
{
    mScrolling = scrolling;
    if (scrolling) {
        // The first velocity is measured from here, not from the press.
        mLastTickTime = MillisecondsSinceMidnight();
        mLastCursorX = mCursor.x();
        mLastCursorY = mCursor.y();
        mTickTimer->start();
        if (mPressedChild) {
            // The child drops its press without taking it as a click.
            const QPointF away(-1000, -1000);
            QApplication::postEvent(mPressedChild, new QMouseEvent(QEvent::MouseMove, away, away, away, Qt::LeftButton,
                                                                   Qt::LeftButton, Qt::NoModifier));
            QApplication::postEvent(mPressedChild, new QMouseEvent(QEvent::MouseButtonRelease, away, away, away,
                                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
    } else {
        mTickTimer->stop();
        mVerticalVelocity = 0;
        mHorizontalVelocity = 0;
    }
    // Sent even without a change: each press calls SetScrolling(false), so listeners can get false
    // repeatedly.
    emit ScrollingSignal(scrolling);
}

void cFlickableScrollArea::SetSurpressScrolling(bool SurpressScrolling)
{
    mSuppressScrolling = SurpressScrolling;
}

int cFlickableScrollArea::MillisecondsSinceMidnight() const
{
    return int(mClock() % kMillisecondsPerDay);
}

void cFlickableScrollArea::wheelEvent(QWheelEvent* event)
{
    QScrollArea::wheelEvent(event);
}

bool cFlickableScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Resize) {
        mOverlay->resize(widget()->size());
        return false;
    }
    if (watched != mOverlay)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return OverlayMouseEvent(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        QScrollArea::wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

bool cFlickableScrollArea::OverlayMouseEvent(QMouseEvent* event)
{
    const QPointF position = event->screenPos();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mStopped = false;
        mLastPosition = position;
        mCursor = position.toPoint();
        mMouseDown = true;
        SetScrolling(false);
        break;
    case QEvent::MouseButtonRelease:
        mMouseDown = false;
        break;
    case QEvent::MouseMove: {
        mCursor = position.toPoint();
        if (mSuppressScrolling)
            break;
        QPointF d = position - mLastPosition;
        if (!mScrolling && !mStopped) {
            if (mVerticalFlick && std::fabs(d.y()) > mVerticalFlickThreshold && verticalScrollBar()->maximum() != 0) {
                SetScrolling(true);
                // Dropping the distance covered so far keeps the content from jumping by the
                // threshold; mLastPosition is set below, so scrolling counts from here.
                d = QPointF();
            } else if (mHorizontalFlick && std::fabs(d.x()) > mHorizontalFlickThreshold &&
                       horizontalScrollBar()->maximum() != 0) {
                SetScrolling(true);
                d = QPointF();
            }
        }
        // Whichever axis started the scroll, both bars follow from now on.
        if (mScrolling && !mStopped) {
            verticalScrollBar()->setValue(int(verticalScrollBar()->value() - d.y()));
            horizontalScrollBar()->setValue(int(horizontalScrollBar()->value() - d.x()));
            mLastPosition = position;
        }
        break;
    }
    default:
        break;
    }
    // While scrolling, the child gets nothing more: it was already sent a release far outside
    // itself.
    if (mScrolling)
        return QScrollArea::eventFilter(mOverlay, event);
    Forward(event);
    return true;
}

void cFlickableScrollArea::Forward(QMouseEvent* event)
{
    const QPoint global = event->screenPos().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        // The child is chosen at the press and kept until the release, so it gets the moves even
        // when the pointer leaves it. The overlay is made transparent to the mouse for the lookup,
        // or childAt would return it.
        mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        mPressedChild = childAt(mapFromGlobal(global));
        mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        if (mPressedChild == mOverlay)
            mPressedChild = nullptr;
    }
    if (mPressedChild) {
        const QPointF local = mPressedChild->mapFromGlobal(global);
        QApplication::postEvent(mPressedChild, new QMouseEvent(event->type(), local, event->screenPos(),
                                                               event->screenPos(), event->button(), event->buttons(),
                                                               event->modifiers()));
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)
        mPressedChild = nullptr;
}

void cFlickableScrollArea::ScrollTimer()
{
    const int now = MillisecondsSinceMidnight();
    int dt = now - mLastTickTime;
    // The time wraps at midnight, so 86399990 followed by 10 gives a negative difference; one
    // nominal tick replaces it.
    if (dt < 0)
        dt = kFlickTickMilliseconds; // over midnight
    mLastTickTime = now;
    if (dt == 0)
        return;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // While the button is held, only the speed is measured: 12 pixels in 20 ms gives 600 pixels
    // per second. A pause before letting go brings it to 0, so nothing glides.
    if (mMouseDown) {
        mVerticalVelocity = qBound(-1000.0f, float(mCursor.y() - mLastCursorY) * 1000.0f / dt, 1000.0f);
        mHorizontalVelocity = qBound(-1000.0f, float(mCursor.x() - mLastCursorX) * 1000.0f / dt, 1000.0f);
        mLastCursorX = mCursor.x();
        mLastCursorY = mCursor.y();
        return;
    }
    // Continuing from 600, a 20 ms tick moves the content 12 pixels and leaves a velocity of 580.
    h->setValue(int(h->value() - mHorizontalVelocity * dt / 1000.0f));
    v->setValue(int(v->value() - mVerticalVelocity * dt / 1000.0f));
    // A deceleration of 1000 pixels per second squared, stopping at either end.
    auto slow = [dt](float& velocity, const QScrollBar* bar) {
        // dt doubles as the speed lost in this tick, 20 for 20 ms. A velocity smaller than that is
        // cleared, since subtracting would reverse it.
        if (std::fabs(velocity) < dt || bar->value() <= bar->minimum() || bar->value() >= bar->maximum())
            velocity = 0;
        else
            velocity += velocity > 0 ? -dt : dt;
    };
    slow(mHorizontalVelocity, h);
    slow(mVerticalVelocity, v);
    // Also ends a drag that was released at rest, since the timer goes on after the button comes
    // up.
    if (std::fabs(mVerticalVelocity) < 10 && std::fabs(mHorizontalVelocity) < 10)
        SetScrolling(false);
}
