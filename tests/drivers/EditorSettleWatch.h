#pragma once
// Tells a driver when the program has settled after one of its actions (a
// press, a page or state entered, a popup opened): every event posted before
// the action has been handled, the pictures the action asked for are painted
// and no new ones are asked for for a short while, and the system builder is
// idle. A driver steps as soon as that holds instead of after a fixed number
// of ticks, so that it runs as fast as the program does; a page that keeps
// drawing or taking messages (the builder idle, but never quiet) is stepped
// on after a bounded time all the same, and the driver can report how often
// that happened. The driver's own step limit bounds a busy builder.
//
// Work the program does after an action shows as events on the GUI thread:
// the repaints asked for (update requests and paint events of widgets), the
// queued calls and events posted by the network's threads and by timers of
// no time, and the render timer of a Qt Quick widget, which draws its scene
// a few milliseconds after the scene asked for it. A marker event posted at
// the lowest priority comes back only once everything posted before it has
// been handled; it is posted again while work was seen on its way, and the
// quiet time counts from its return after the last work, since a paint may
// take longer than the quiet time itself.
//
// It also counts the changes of the widget tree (a child added to or taken
// from a widget), so that a driver can keep what it found in the tree until
// the tree changes instead of searching tens of thousands of widgets again
// at every step.
#include "QZNet/Core/SystemBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQuickWidget>

class cEditorSettleWatch : public QObject
{
public:
    // `quietMs`: how long no work may be seen before the program counts as
    // settled; longer than a Qt Quick widget's render delay. `drawingMs`: a
    // page still drawing then is stepped on all the same.
    explicit cEditorSettleWatch(QObject* parent, qint64 quietMs = 15, qint64 drawingMs = 200)
        : QObject(parent), mQuietMs(quietMs), mDrawingMs(drawingMs)
    {
        mClock.start();
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~cEditorSettleWatch() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

    // Called right after an action.
    void Start()
    {
        mStartedAt = mClock.elapsed();
        mLastWorkAt = mStartedAt;
        PostMarker();
    }
    // Whether the program has settled since the last Start; true also for
    // a page still drawing after `drawingMs` (counted in Unsettled()).
    bool Settled()
    {
        const qint64 now = mClock.elapsed();
        if (!gSystemBuilder || gSystemBuilder->IsBusy())
            return false;
        if (mMarkerBack && now - mLastWorkAt >= mQuietMs) {
            ++mSettled;
            return true;
        }
        if (now - mStartedAt < mDrawingMs)
            return false;
        ++mUnsettled;
        return true;
    }
    // The actions after which the program settled, and those stepped on at the bound.
    int SettledCount() const { return mSettled; }
    int Unsettled() const { return mUnsettled; }
    void ResetCounts() { mSettled = mUnsettled = 0; }
    // Changes so far of the tree under any widget.
    quint64 TreeChanges() const { return mTreeChanges; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) && watched->isWidgetType())
            ++mTreeChanges;
        if (IsWork(watched, event)) {
            mLastWorkAt = mClock.elapsed();
            // Whatever that work posts must be handled before the marker is back.
            if (mMarkerBack)
                PostMarker();
            else
                mWorkOnTheWay = true;
        }
        return false;
    }
    void customEvent(QEvent* event) override
    {
        if (event->type() != MarkerType() || static_cast<cMarker*>(event)->mSerial != mSerial)
            return;
        if (!mWorkOnTheWay) {
            mMarkerBack = true;
            return;
        }
        mLastWorkAt = mClock.elapsed();
        PostMarker();
    }

private:
    struct cMarker : QEvent {
        explicit cMarker(int serial) : QEvent(MarkerType()), mSerial(serial) {}
        int mSerial;
    };
    static QEvent::Type MarkerType()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    bool IsWork(QObject* watched, QEvent* event) const
    {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::MetaCall:
        case QEvent::DeferredDelete:
            return watched != this;
        case QEvent::Timer:
            return qobject_cast<QQuickWidget*>(watched) != nullptr;
        default:
            return false;
        }
    }
    void PostMarker()
    {
        mMarkerBack = false;
        mWorkOnTheWay = false;
        QCoreApplication::postEvent(this, new cMarker(++mSerial), Qt::LowEventPriority);
    }

    const qint64 mQuietMs;
    const qint64 mDrawingMs;
    QElapsedTimer mClock;
    qint64 mStartedAt = 0;
    qint64 mLastWorkAt = 0;
    bool mMarkerBack = true;
    bool mWorkOnTheWay = false;
    int mSerial = 0;
    int mSettled = 0;
    int mUnsettled = 0;
    quint64 mTreeChanges = 0;
};
