/*
 * Turns signed step counts into a wrapped angle, a repaint and calls to the registered listeners.
 * Mouse moves and outside callers both go through ApplyDelta, which updates the angle without a
 * lock, marks the rotated picture stale and then notifies under the listener mutex. Painting
 * rebuilds that picture only when it is stale, from a dial prepared once per image set or resize.
 * Attachment to an external controller is a handshake: the widget only emits requests, and its
 * attached state changes when one of the two connection slots is called.
 */
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/RotaryPainting.h"
#include "QtGUIComponents/Widgets/WidgetRepaint.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

cInfiniteRotaryWidget::cInfiniteRotaryWidget(QWidget* parent) : QWidget(parent)
{
    PrimaryInit();
}

cInfiniteRotaryWidget::cInfiniteRotaryWidget(sAffinePotImages* images, bool fixSize, QWidget* parent)
    : QWidget(parent)
{
    // Must run before Init, because it clears the image set pointer.
    PrimaryInit();
    Init(images, fixSize);
}

cInfiniteRotaryWidget::~cInfiniteRotaryWidget()
{
    emit AboutToBeDeleted();
}

// The plain members have no initialisers in the class, so this gives them their first values. The
// listener list is left alone.
void cInfiniteRotaryWidget::PrimaryInit()
{
    mBodyPixmaps.reset();
    mLastDelta = 0;
    mImages = nullptr;
    mAngle.store(0, std::memory_order_relaxed);
    mRotatedValid.store(false, std::memory_order_relaxed);
    mNotifyingThread.store(std::thread::id(), std::memory_order_relaxed);
    mDragging = false;
    mAttached = false;
    mExternalControlSuspended = false;
    mMouseControlSuspended = false;
    mExternalControlEnabled = false;
    mPointerHidden = false;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    UpdateRadius();
}

void cInfiniteRotaryWidget::Init(sAffinePotImages* images, bool fixSize)
{
    if (!images) {
        QZ_ERROR("Endless rotary %s given no image set", objectName().toLocal8Bit().constData());
        return;
    }
    // Only the pointer is kept, so the image set must outlive its use by the widget.
    mImages = images;
    if (fixSize) {
        setFixedSize(images->mInactiveImage.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The unique connection lets Init run again with another set without CreateRotary being called
    // twice for each request.
    connect(this, &cInfiniteRotaryWidget::RequestPixmapUpdate, this, &cInfiniteRotaryWidget::CreateRotary,
            Qt::UniqueConnection);
    emit RequestPixmapUpdate();
}

QSize cInfiniteRotaryWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cInfiniteRotaryWidget::minimumSizeHint() const
{
    return QSize(15, 15);
}

void cInfiniteRotaryWidget::UpdateRadius()
{
    // For a widget of 100 by 50, 0.45 x 50 = 22.5 is floored to a radius of 22, giving a diameter
    // of 44, a vertical inset of 3 and a horizontal inset of 28.
    mRadius = std::floor(0.45f * float(std::min(width(), height())));
    mDiameter = 2 * mRadius;
    mVerticalInset = float(height() / 2) - mRadius;
    mHorizontalInset = float(width() / 2) - mRadius;
}

bool cInfiniteRotaryWidget::RefuseFromInsideListeners(const char* operation) const
{
    // When no listeners run, the stored id is the empty one, which matches no running thread.
    // Relaxed order is enough, since a thread can only match an id it stored itself.
    if (mNotifyingThread.load(std::memory_order_relaxed) != std::this_thread::get_id())
        return false;
    QZ_ERROR("%s from inside DeltaChanged of %s refused", operation, objectName().toLocal8Bit().constData());
    return true;
}

void cInfiniteRotaryWidget::ApplyDelta(short delta)
{
    if (RefuseFromInsideListeners("ApplyDelta"))
        return;
    // A widget without an image set has no step angle: it does not turn, but
    // its listeners still get the steps.
    const int step = mImages ? int(mImages->mStepAngle) : 0;
    // The remainder lies between -359 and 359, so adding 360 below keeps the sum from going
    // negative. With a step angle of 3, a delta of -5 from angle 10 gives (10 - 15 + 360) % 360 =
    // 355.
    const int turn = (int(delta) * step) % 360;
    // Drags on the GUI thread and deltas from the network may meet.
    int angle = mAngle.load(std::memory_order_relaxed);
    int turned = 0;
    // A failed exchange reloads the angle, so the turn is worked out again from the other thread's
    // result and neither movement is lost. After a success the variable still holds the old angle,
    // which the test below relies on.
    do {
        turned = (angle + turn + 360) % 360;
    } while (turned != angle && !mAngle.compare_exchange_weak(angle, turned, std::memory_order_relaxed));
    if (turned != angle) {
        mRotatedValid.store(false, std::memory_order_release);
        cDrawingUtility::Update(this);
        RequestWidgetRepaint(this);
        // Emitted before the mutex is taken, so a directly connected slot can register or remove
        // listeners without deadlocking. A full turn, such as 120 steps of 3 degrees, skips this
        // block but still reaches the listeners.
        emit PositionChanged(float(turned));
    }

    // Held for the whole round, so removing a listener from another thread waits until the round
    // ends, and this widget does not call that listener afterwards.
    std::lock_guard<std::mutex> lock(mListenerMutex);
    mNotifyingThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    for (cDeltaChangeListener* listener : mListeners)
        listener->DeltaChanged(this, delta);
    mNotifyingThread.store(std::thread::id(), std::memory_order_relaxed);
}

short cInfiniteRotaryWidget::GetDeltaValue()
{
    const short delta = mLastDelta;
    mLastDelta = 0;
    return delta;
}

void cInfiniteRotaryWidget::ListenToDeltaChanges(cDeltaChangeListener* listener)
{
    if (!listener || RefuseFromInsideListeners("ListenToDeltaChanges"))
        return;
    std::lock_guard<std::mutex> lock(mListenerMutex);
    // Registering twice has no effect, so a listener gets each delta once. The pointers are not
    // owned: a listener must be removed before it is destroyed.
    if (std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void cInfiniteRotaryWidget::StopListeningToDeltaChanges(cDeltaChangeListener* listener)
{
    if (!listener || RefuseFromInsideListeners("StopListeningToDeltaChanges"))
        return;
    std::lock_guard<std::mutex> lock(mListenerMutex);
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

int cInfiniteRotaryWidget::ListenerCount()
{
    if (RefuseFromInsideListeners("ListenerCount"))
        return 0;
    std::lock_guard<std::mutex> lock(mListenerMutex);
    return int(mListeners.size());
}

void cInfiniteRotaryWidget::PublicToggleConnection()
{
    if (mExternalControlEnabled && !mExternalControlSuspended)
        emit ToggleConnection();
}

void cInfiniteRotaryWidget::PublicRequestConnection()
{
    if (mExternalControlEnabled && !mExternalControlSuspended)
        emit ConnectionRequested();
}

// Unlike the other two requests, this one passes even when external control is disabled or
// suspended, so an attachment can still be released.
void cInfiniteRotaryWidget::PublicRequestDisconnection()
{
    emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::ConnectedToExternalControl()
{
    // A repeated call does nothing, so ConnectionChanged reports real changes only.
    if (mAttached)
        return;
    mAttached = true;
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
    emit ConnectionChanged(true);
}

void cInfiniteRotaryWidget::DisconnectedFromExternalControl()
{
    if (!mAttached)
        return;
    mAttached = false;
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
    emit ConnectionChanged(false);
}

// The flag is set before the request goes out, so a slot that answers by asking for a connection
// is turned down. Lifting the suspension does not attach again.
void cInfiniteRotaryWidget::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    if (suspended && mAttached)
        emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cInfiniteRotaryWidget::CreateRotary()
{
    if (mImages)
        CreateRotaryFromImages();
}

void cInfiniteRotaryWidget::CreateRotaryFromImages()
{
    // Each body at its own size, centred where the widget is larger.
    const QSize area = size();
    mBodyPixmaps = RotaryPainting::Bodies(*mImages, area, [area](const QImage& image) {
        // An area 80 wide and an image 60 wide give an offset of 10; an image wider than the area
        // starts at 0.
        const int x = area.width() > image.width() ? (area.width() - image.width()) / 2 : 0;
        const int y = area.height() > image.height() ? (area.height() - image.height()) / 2 : 0;
        return QRect(QPoint(x, y), image.size());
    });

    // The dial's geometry now comes from the image set and replaces what UpdateRadius found. A
    // dial 41 pixels wide has radius 20 and diameter 40.
    mRadius = std::floor(float(mImages->mDialImage.width()) / 2);
    mDiameter = 2 * mRadius;
    mHorizontalInset = mImages->mHorizontalInset;
    mVerticalInset = mImages->mVerticalInset;
    mDialPixmap = RotaryPainting::TurnedAboutCentre(QPixmap::fromImage(mImages->mDialImage), int(mDiameter),
                                                    double(mImages->mDialRotation) - 45.0);
    // The held rotated picture was made from the previous dial and must not be drawn again.
    mRotatedValid.store(false, std::memory_order_release);
    cDrawingUtility::Update(this);
    RequestWidgetRepaint(this);
}

void cInfiniteRotaryWidget::CalculateRotatedRotary()
{
    // Valid before the angle is read: a delta that lands meanwhile clears it again.
    mRotatedValid.exchange(true, std::memory_order_acq_rel);
    const int angle = mAngle.load(std::memory_order_relaxed);
    // Turns the prepared dial each time, not the last rotated picture, so resampling losses do not
    // build up.
    mRotatedPixmap = RotaryPainting::TurnedAboutCentre(mDialPixmap, int(mDiameter), angle);
    // With nothing to show, the flag stays clear and the next paint tries again.
    if (mDialPixmap.isNull() || mRotatedPixmap.isNull())
        mRotatedValid.store(false, std::memory_order_relaxed);
}

void cInfiniteRotaryWidget::PaintImagedRotary(QPainter& painter)
{
    if (!mBodyPixmaps)
        CreateRotaryFromImages();
    auto draw = [&painter](int x, int y, const QPixmap& pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(x, y, pixmap);
    };
    // A disabled knob shows the inactive body with the disabled picture over it, and no dial.
    if (!isEnabled()) {
        draw(0, 0, mBodyPixmaps->mInactive);
        draw(0, 0, mBodyPixmaps->mDisabled);
        return;
    }
    draw(0, 0, mAttached ? mBodyPixmaps->mActive : mBodyPixmaps->mInactive);
    draw(int(mHorizontalInset), int(mVerticalInset), mRotatedPixmap);
}

void cInfiniteRotaryWidget::paintEvent(QPaintEvent*)
{
    if (!mImages)
        return;
    // Must come before the drawing, which uses the rotated picture as it stands.
    if (!mRotatedValid.load(std::memory_order_relaxed))
        CalculateRotatedRotary();
    QPainter painter(this);
    PaintImagedRotary(painter);
}

void cInfiniteRotaryWidget::resizeEvent(QResizeEvent*)
{
    if (mImages)
        CreateRotaryFromImages();
    else
        UpdateRadius();
}

void cInfiniteRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mSavedCursorPosition = QCursor::pos();
    mPointerHidden = true;
    setCursor(Qt::BlankCursor);
    mLastMousePosition = event->pos();
    // Suspended mouse control stops the drag only; the press can still toggle the external
    // connection.
    mDragging = !mMouseControlSuspended;
    if (mExternalControlEnabled && !mExternalControlSuspended)
        emit ToggleConnection();
}

void cInfiniteRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mDragging)
        return;
    // One pixel right or up is one step clockwise.
    const QPoint at = event->pos();
    // Moving from (50, 50) to (53, 48) gives 3 + 2 = 5 steps. Equal movement right and down
    // cancels to 0, which is still passed on.
    const short delta = short((at.x() - mLastMousePosition.x()) + (mLastMousePosition.y() - at.y()));
    mLastMousePosition = at;
    // Stored before the listeners run, so one of them can fetch it with GetDeltaValue. Deltas
    // applied from elsewhere do not touch it.
    mLastDelta = delta;
    ApplyDelta(delta);
}

void cInfiniteRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Puts the pointer back where the press found it, so a long drag does not leave it elsewhere
    // on the screen.
    if (mPointerHidden) {
        QCursor::setPos(mSavedCursorPosition);
        unsetCursor();
        mPointerHidden = false;
    }
    mDragging = false;
}
