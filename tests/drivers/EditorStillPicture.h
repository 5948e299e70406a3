#pragma once
// Tells a driver when the picture it is about to report stands still, and
// keeps that picture. A test compares the screen with a driver's grab; a
// grab taken while something on the page still moves (a block fading in, a
// page or a panel sliding, a list gliding to its row, a picture still being
// decoded) holds a frame that the screen shows only for a moment, and
// whether the test's look at the screen finds it depends on how soon that
// look comes. So a picture counts only once nothing under the grabbed object
// animates or loads and the picture is the one taken at least `apartMs`
// before.
//
// What moves: any QAbstractAnimation running (the widgets' slides and
// fades), a QML Animation or Transition running, and a QML Image or Loader
// still loading, under the object and under the scenes of the Qt Quick
// widgets it holds. A QML Behavior tells nothing while it runs, which the
// comparison of two pictures apart in time catches.
//
// A page that moves at rest by its nature (meters, a clock) never stands
// still: where `boundMs` is given, the picture is taken as it is once that
// long has passed since the first try, and the driver can report how often
// that happened. Without it the driver's own step limit bounds the wait.
#include <QAbstractAnimation>
#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSet>
#include <QVector>

#include <functional>

class cEditorStillPicture
{
public:
    explicit cEditorStillPicture(qint64 apartMs = 100, qint64 boundMs = 0) : mApartMs(apartMs), mBoundMs(boundMs) {}

    // A new page or state: the pictures taken so far are forgotten.
    void Reset()
    {
        mPicture = QImage();
        mTakenAt = 0;
        mFirstTryAt = 0;
        mStill = false;
    }

    // Whether the picture that `take` draws stands still at `now`, nothing
    // moving under `watched`; called on each of the driver's ticks until it
    // says so. Picture() is then the still picture. Within `apartMs` of the
    // last picture the answer stays what it was, so that a driver waiting
    // for two pictures at once finds both still on the same tick.
    bool Still(QObject* watched, qint64 now, const std::function<QImage()>& take)
    {
        if (mFirstTryAt == 0)
            mFirstTryAt = now;
        const bool bounded = mBoundMs > 0 && now - mFirstTryAt >= mBoundMs;
        if (!bounded) {
            if (Moves(watched)) {
                mTakenAt = 0;
                mStill = false;
                return false;
            }
            if (mTakenAt != 0 && now - mTakenAt < mApartMs)
                return mStill;
        }
        const QImage taken = take();
        const bool same = mTakenAt != 0 && taken == mPicture;
        mPicture = taken;
        mTakenAt = now;
        if (!same && bounded)
            ++mTakenMoving;
        mStill = same || bounded;
        return mStill;
    }

    const QImage& Picture() const { return mPicture; }
    // The pictures taken at the bound, still moving.
    int TakenMoving() const { return mTakenMoving; }

    // Whether anything under the object animates or loads.
    static bool Moves(QObject* watched)
    {
        if (!watched)
            return false;
        QSet<QObject*> seen;
        QVector<QObject*> left{watched};
        while (!left.isEmpty()) {
            QObject* object = left.takeLast();
            if (seen.contains(object))
                continue;
            seen.insert(object);
            if (MovesItself(object))
                return true;
            for (QObject* child : object->children())
                left.append(child);
            // Delegates and the scene of a Qt Quick widget are found through
            // the item tree, not the object tree.
            if (auto* item = qobject_cast<QQuickItem*>(object))
                for (QQuickItem* child : item->childItems())
                    left.append(child);
            if (auto* view = qobject_cast<QQuickWidget*>(object))
                if (QQuickItem* root = view->rootObject())
                    left.append(root);
        }
        return false;
    }

private:
    static bool MovesItself(QObject* object)
    {
        if (auto* animation = qobject_cast<QAbstractAnimation*>(object))
            return animation->state() == QAbstractAnimation::Running;
        if (object->inherits("QQuickAbstractAnimation") || object->inherits("QQuickTransition"))
            return object->property("running").toBool();
        // Image.Loading and Loader.Loading.
        if (object->inherits("QQuickImageBase") || object->inherits("QQuickLoader"))
            return object->property("status").toInt() == 2;
        return false;
    }

    const qint64 mApartMs;
    const qint64 mBoundMs;
    QImage mPicture;
    qint64 mTakenAt = 0;
    qint64 mFirstTryAt = 0;
    bool mStill = false;
    int mTakenMoving = 0;
};
