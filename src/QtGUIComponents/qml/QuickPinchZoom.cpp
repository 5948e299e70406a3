/*
 * Turns touch, mouse and wheel input into a zoom, an origin and an offset, under which a content
 * point p shows at origin * (1 - zoom) + offset + p * zoom. Mouse events become one-finger touch
 * events and join the same path: begin records the fingers, update moves the offset, end either
 * zooms in on a tap or coasts. Animations write through the property setters, and their finished
 * signals chain to the clamps that settle the view. An origin is worked out from a view position
 * only after the old one has been folded into the offset.
 */
#include "QtGUIComponents/qml/QuickPinchZoom.h"

#include "QtGUIComponents/Widgets/IOScreenCellSize.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace PinchZoomLocal {
constexpr double kSamePlace = 1e-12;

bool SamePlace(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) <= kSamePlace && std::abs(a.y() - b.y()) <= kSamePlace;
}

double ManhattanDistance(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()); }

// One axis of the offset clamp: L the leading edge, E the shown extent, V
// the view.
double ClampAxis(double offset, double origin, double z, double content, double view)
{
    // Scaling about the origin alone moves the content's leading edge to here; the offset comes on
    // top, so results below subtract the shift again.
    const double shift = origin * (1.0 - z);
    const double leading = shift + offset;
    const double extent = content * z;
    // The content ends short of the view's far edge. With origin 0, zoom 0.5, content 1000, view
    // 400 and offset -200 it spans -200 to 300, so the offset becomes -100 and the far edges meet.
    // Content smaller than the view goes to the near edge instead.
    if (leading + extent < view) {
        if (leading < 0)
            return std::min(view - extent, 0.0) - shift;
        if (view > extent)
            return -shift;
        return offset;
    }
    // A gap before the content while it runs out past the far edge: close the gap.
    if (leading > 0 && leading + extent > view)
        return -shift;
    return offset;
}

// The rubber band: a step that would pull the content away from the view's
// edges is divided by one plus a tenth of the distance already pulled.
double ResistAxis(double step, double offset, double origin, double z, double content, double view)
{
    // Both edges are taken as if the whole step had been made, so the step itself counts toward
    // the resistance.
    const double leading = origin * (1.0 - z) + offset + step;
    const double trailing = leading + content * z;
    const bool pulled = (trailing < view && (leading < 0 || view > content * z)) || (leading > 0 && trailing > view);
    if (!pulled)
        return step;
    // With zoom 1, origin 0, content 1000 and view 400, a step of 10 from offset 10 would put the
    // leading edge at 20, so it shrinks to 10 / 3.
    return step / (1.0 + std::min(std::abs(leading), std::abs(view - trailing)) / 10.0);
}
} // namespace PinchZoomLocal

using namespace PinchZoomLocal;

// A new item has no size yet, so the content size starts at 0 and has to be set from outside
// before the clamps mean anything.
cQuickPinchZoom::cQuickPinchZoom(QQuickItem* parent)
    : QQuickItem(parent), mContentWidth(width()), mContentHeight(height()),
      mCellSize(cIOScreenCellSize::mIOScreenCellSize)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Routes the events of child items through childMouseEventFilter first, which is how a drag
    // that starts on a cell can be taken over.
    setFiltersChildMouseEvents(true);
    // The id under which the mouse's finger is kept in mPointPositions.
    mMouseTouchPoint.setId(-1);
}

// Stores the value without limiting it, since animations and overshoot pass through here;
// ClampZoom applies the limits.
void cQuickPinchZoom::setZoom(double value) { Store(mZoom, value, &cQuickPinchZoom::zoomChanged); }

void cQuickPinchZoom::setMinZoom(double value) { Store(mMinZoom, value, &cQuickPinchZoom::minZoomChanged); }

void cQuickPinchZoom::setMaxZoom(double value) { Store(mMaxZoom, value, &cQuickPinchZoom::maxZoomChanged); }

void cQuickPinchZoom::setScaleFactor(double value) { Store(mScaleFactor, value, &cQuickPinchZoom::scaleFactorChanged); }

void cQuickPinchZoom::setMinZoomOvershoot(double value)
{
    Store(mMinZoomOvershoot, value, &cQuickPinchZoom::minZoomOvershootChanged);
}

void cQuickPinchZoom::setMaxZoomOvershoot(double value)
{
    Store(mMaxZoomOvershoot, value, &cQuickPinchZoom::maxZoomOvershootChanged);
}

void cQuickPinchZoom::setCellSize(int value) { Store(mCellSize, value, &cQuickPinchZoom::cellSizeChanged); }

void cQuickPinchZoom::setPinching(bool value) { Store(mPinching, value, &cQuickPinchZoom::pinchingChanged); }

void cQuickPinchZoom::setSwiping(bool value) { Store(mSwiping, value, &cQuickPinchZoom::swipingChanged); }

void cQuickPinchZoom::setNavigationEnabled(bool value)
{
    Store(mNavigationEnabled, value, &cQuickPinchZoom::navigationEnabledChanged);
}

void cQuickPinchZoom::setOffset(QPointF value)
{
    if (SamePlace(value, mOffset))
        return;
    mOffset = value;
    emit offsetChanged(value);
}

// Keeps origin * (1 - zoom) + offset constant. At zoom 0.5, moving the origin from 0 to 100 lowers
// the offset by 50. The offset has to be changed first, while mOrigin still holds the old value. A
// running offset animation would overwrite the correction, so the methods here that move the
// origin cancel animations beforehand.
void cQuickPinchZoom::setOrigin(QPointF value)
{
    if (SamePlace(value, mOrigin))
        return;
    // The picture stays still: the offset takes up the move.
    mOffset += (mOrigin - value) * (1.0 - mZoom);
    mOrigin = value;
    emit originChanged(mOrigin);
    emit offsetChanged(mOffset);
}

void cQuickPinchZoom::setContentWidth(double value)
{
    if (value == mContentWidth)
        return;
    mContentWidth = value;
    ClampOffset();
    emit contentWidthChanged(value);
}

void cQuickPinchZoom::setContentHeight(double value)
{
    if (value == mContentHeight)
        return;
    mContentHeight = value;
    ClampOffset();
    emit contentHeightChanged(value);
}

// Folds the origin into the offset without moving the picture: at zoom 0.5, origin 100 with offset
// -50 becomes origin 0 with offset 0.
void cQuickPinchZoom::NormaliseOrigin()
{
    if (std::abs(mOrigin.x()) <= kSamePlace && std::abs(mOrigin.y()) <= kSamePlace)
        return;
    mOffset += mOrigin * (1.0 - mZoom);
    mOrigin = QPointF(0, 0);
    emit originChanged(mOrigin);
    emit offsetChanged(mOffset);
}

// Puts the origin on the content point under a view position. The formula leaves out the old
// origin's share, so NormaliseOrigin must have run, and the zoom must not be 0.
void cQuickPinchZoom::UpdateOrigin(QPointF position) { setOrigin((position - mOffset) / mZoom); }

double cQuickPinchZoom::SnapValueToCell(double value, double originCoordinate, double z) const
{
    const double cell = mCellSize * z;
    // Without a cell there is nothing to snap to.
    if (!(cell > 0))
        return std::floor(value + 0.5);
    // For a value at or below zero, adding the signed remainder of its size reaches the nearest
    // multiple: with 50-pixel cells, -130 has remainder -20 and becomes -150. The second term
    // allows for the shift the origin causes: origin 60 at zoom 0.5 shifts by 30, the offset stays
    // -130, and the edge lands on -100, two cells. The rest rounds to a whole pixel.
    return std::floor(value + std::remainder(std::abs(value), cell) -
                      std::remainder(std::abs(originCoordinate * (1.0 - z)), cell) + 0.5);
}

QPointF cQuickPinchZoom::Snapped(QPointF target, double z) const
{
    return QPointF(SnapValueToCell(target.x(), mOrigin.x(), z), SnapValueToCell(target.y(), mOrigin.y(), z));
}

// Takes the zoom as a parameter so that a target can be clamped for the zoom an animation will end
// at. It uses the current origin, so set that first.
QPointF cQuickPinchZoom::ClampOffsetValue(QPointF offset, double z) const
{
    return QPointF(ClampAxis(offset.x(), mOrigin.x(), z, mContentWidth, width()),
                   ClampAxis(offset.y(), mOrigin.y(), z, mContentHeight, height()));
}

// No start value is given, so it runs from the zoom at this moment, and starting it stops an
// earlier animation of the same property. The pointer is good only until the animation stops.
// Callers connect to finished after the start, which relies on a duration above zero.
QPropertyAnimation* cQuickPinchZoom::AnimateZoomTo(double target, QEasingCurve::Type curve)
{
    auto* animation = new QPropertyAnimation(this, "zoom", this);
    animation->setEasingCurve(curve);
    animation->setEndValue(target);
    animation->setDuration(kAnimationMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

// Works as AnimateZoomTo does. The target holds for the current origin only, so the origin must
// stay put until the animation ends.
QPropertyAnimation* cQuickPinchZoom::AnimateOffsetTo(QPointF target, QEasingCurve::Type curve)
{
    auto* animation = new QPropertyAnimation(this, "offset", this);
    animation->setEasingCurve(curve);
    animation->setEndValue(target);
    animation->setDuration(kAnimationMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

// Leaves zoom and offset wherever they have got to. An animation stopped before its end does not
// emit finished, so the clamp or normalisation chained to it does not run either.
void cQuickPinchZoom::CancelAnimations()
{
    const auto animations = findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
    for (QPropertyAnimation* animation : animations) {
        // A stopped animation may delete itself at once.
        QPointer<QPropertyAnimation> guard(animation);
        animation->stop();
        if (guard)
            guard->deleteLater();
    }
}

// Clamps first, then snaps to cells. The origin is folded away only at the end, because the target
// was computed for it.
void cQuickPinchZoom::ClampOffset()
{
    QPropertyAnimation* animation =
        AnimateOffsetTo(Snapped(ClampOffsetValue(mOffset, mZoom), mZoom), QEasingCurve::InOutQuad);
    connect(animation, &QAbstractAnimation::finished, this, &cQuickPinchZoom::NormaliseOrigin);
}

// Does nothing while the zoom is within its limits; otherwise zoom and offset glide back together,
// for instance from 1.1 to a maximum of 1.0.
void cQuickPinchZoom::ClampZoom()
{
    double target;
    if (mZoom > mMaxZoom)
        target = mMaxZoom;
    else if (mZoom < mMinZoom)
        target = mMinZoom;
    else
        return;
    // Computed for the zoom the content will have on arrival, not the present one.
    const QPointF offset = Snapped(ClampOffsetValue(mOffset, target), target);
    QPropertyAnimation* zoom = AnimateZoomTo(target, QEasingCurve::InOutQuad);
    QPropertyAnimation* pan = AnimateOffsetTo(offset, QEasingCurve::InOutQuad);
    // Both end together: the first to end settles the offset, once.
    auto settled = std::make_shared<bool>(false);
    auto settle = [this, settled] {
        if (*settled)
            return;
        *settled = true;
        ClampOffset();
    };
    connect(zoom, &QAbstractAnimation::finished, this, settle);
    connect(pan, &QAbstractAnimation::finished, this, settle);
}

// Coasts on for kFlickSteps times the last drag step: a step of 5 pixels carries 40 further. The
// target is snapped but not clamped, so the content may run past an edge before ClampOffset brings
// it back.
void cQuickPinchZoom::Flick()
{
    const double z = std::clamp(mZoom, mMinZoomOvershoot, mMaxZoomOvershoot);
    const QPointF velocity = mVelocity;
    const QPointF target = Snapped(mOffset + kFlickSteps * velocity, z);
    // Cleared so that the next release does not coast on this one's speed.
    mVelocity = QPointF(0, 0);
    // Has to come before the offset animation below, which replaces the one ClampZoom may start;
    // the other way round the coasting would be lost.
    ClampZoom();
    if (std::abs(velocity.x()) + std::abs(velocity.y()) > 0) {
        QPropertyAnimation* animation = AnimateOffsetTo(target, QEasingCurve::OutQuad);
        connect(animation, &QAbstractAnimation::finished, this, &cQuickPinchZoom::ClampOffset);
    } else {
        ClampOffset();
    }
}

void cQuickPinchZoom::zoomToAt(double NewZoom, QPointF Centre) { zoomToAt(NewZoom, Centre, QEasingCurve::OutQuad); }

// Brings the content point under Centre toward the middle of the view while zooming. NewZoom is
// taken as given; ClampZoom corrects it once the animation has ended.
void cQuickPinchZoom::zoomToAt(double NewZoom, QPointF Centre, QEasingCurve::Type CurveType)
{
    CancelAnimations();
    NormaliseOrigin();
    const QPointF point = (Centre - mOffset) / mZoom;
    setOrigin(point);
    // The origin itself shows at origin + offset at any zoom. In a view 800 wide, point 250 gets
    // offset 150 and so ends at 400, unless the clamp or the snap moves it.
    const QPointF target = QPointF(width() / 2, height() / 2) - point;
    AnimateOffsetTo(Snapped(ClampOffsetValue(target, NewZoom), NewZoom), CurveType);
    QPropertyAnimation* zoom = AnimateZoomTo(NewZoom, CurveType);
    connect(zoom, &QAbstractAnimation::finished, this, &cQuickPinchZoom::ClampZoom);
}

// An equal zoom takes the zooming-out path too.
void cQuickPinchZoom::zoomTo(double NewZoom)
{
    if (NewZoom > mZoom) {
        zoomToAt(NewZoom, boundingRect().center(), QEasingCurve::OutQuad);
        return;
    }
    // Zooming out returns to the content's top-left corner.
    NormaliseOrigin();
    AnimateOffsetTo(QPointF(0, 0), QEasingCurve::OutQuad);
    QPropertyAnimation* zoom = AnimateZoomTo(NewZoom, QEasingCurve::OutQuad);
    connect(zoom, &QAbstractAnimation::finished, this, &cQuickPinchZoom::ClampOffset);
}

// X and Y are content coordinates, before scaling. With the origin on that point the same target
// serves at any zoom.
void cQuickPinchZoom::centreOn(double X, double Y)
{
    CancelAnimations();
    NormaliseOrigin();
    setOrigin(QPointF(X, Y));
    const QPointF target = QPointF(width() / 2, height() / 2) - QPointF(X, Y);
    AnimateOffsetTo(Snapped(ClampOffsetValue(target, mZoom), mZoom), QEasingCurve::OutQuad);
}

void cQuickPinchZoom::centreOnX(double X)
{
    // The other axis keeps its place: its origin stays at 0 after the
    // normalisation, and its offset is only clamped.
    CancelAnimations();
    NormaliseOrigin();
    setOrigin(QPointF(X, 0));
    const QPointF target(width() / 2 - X, mOffset.y());
    AnimateOffsetTo(Snapped(ClampOffsetValue(target, mZoom), mZoom), QEasingCurve::OutQuad);
}

void cQuickPinchZoom::centreOnY(double Y)
{
    CancelAnimations();
    NormaliseOrigin();
    setOrigin(QPointF(0, Y));
    // Its origin is 0 on the other axis, so setOrigin has left mOffset.x() alone.
    const QPointF target(mOffset.x(), height() / 2 - Y);
    AnimateOffsetTo(Snapped(ClampOffsetValue(target, mZoom), mZoom), QEasingCurve::OutQuad);
}

QPointF cQuickPinchZoom::PositionOf(const QTouchEvent::TouchPoint& point) const
{
    // Scene positions hold whichever item the event was made for.
    return mapFromScene(point.scenePos());
}

// Includes lifted fingers, which EndGesture needs: at a touch end the points are released.
QList<QPointF> cQuickPinchZoom::AllPointsPos(const tPoints& points) const
{
    QList<QPointF> positions;
    for (const QTouchEvent::TouchPoint& point : points)
        positions.append(PositionOf(point));
    return positions;
}

QList<QPointF> cQuickPinchZoom::AllUnreleasedPointsPos(const tPoints& points) const
{
    QList<QPointF> positions;
    for (const QTouchEvent::TouchPoint& point : points)
        if (!(point.state() & Qt::TouchPointReleased))
            positions.append(PositionOf(point));
    return positions;
}

// Leaves out fingers that have just landed, as they have no earlier position to be compared with.
QList<QPointF> cQuickPinchZoom::PreExistingPointsPos(const tPoints& points) const
{
    QList<QPointF> positions;
    for (const QTouchEvent::TouchPoint& point : points)
        if ((point.state() == Qt::TouchPointMoved || point.state() == Qt::TouchPointStationary) &&
            mPointPositions.contains(point.id()))
            positions.append(PositionOf(point));
    return positions;
}

QPointF cQuickPinchZoom::Centre(const QList<QPointF>& positions)
{
    // Avoids dividing by zero; with no finger left, both centres in UpdateGesture are 0 and so is
    // the step.
    if (positions.isEmpty())
        return QPointF(0, 0);
    QPointF sum;
    for (const QPointF& position : positions)
        sum += position;
    return sum / positions.size();
}

// Stopping the animations first lets a finger catch moving content where it is. The origin can be
// updated only after it has been normalised.
void cQuickPinchZoom::BeginGesture(const tPoints& points)
{
    CancelAnimations();
    NormaliseOrigin();
    mStartCentre = Centre(AllUnreleasedPointsPos(points));
    UpdateOrigin(mStartCentre);
    mPointPositions.clear();
    for (const QTouchEvent::TouchPoint& point : points)
        if (!(point.state() & Qt::TouchPointReleased))
            mPointPositions.insert(point.id(), PositionOf(point));
}

void cQuickPinchZoom::UpdateGesture(const tPoints& points)
{
    // Only fingers that were down at the last event and still are move the
    // content, so a finger lifted or added never makes it jump.
    QMap<int, const QTouchEvent::TouchPoint*> byId;
    for (const QTouchEvent::TouchPoint& point : points)
        byId.insert(point.id(), &point);
    // Both centres must cover the same fingers. With fingers at 100 and 300, lifting the second
    // would otherwise shift the centre from 200 to 100 and drag the content along.
    for (auto it = mPointPositions.begin(); it != mPointPositions.end();) {
        const QTouchEvent::TouchPoint* point = byId.value(it.key());
        if (!point || (point->state() & Qt::TouchPointReleased))
            it = mPointPositions.erase(it);
        else
            ++it;
    }
    const QPointF previous = Centre(mPointPositions.values());
    const QPointF current = Centre(PreExistingPointsPos(points));
    double dx = current.x() - previous.x();
    double dy = current.y() - previous.y();

    // Compares the whole way since the start, not the step. A total of (10, 40) drops the
    // horizontal step, as 10 is below half of 40; (30, 40) frees both axes until the gesture ends.
    // Dropped steps are not made up later.
    if (!mAxesUnlocked) {
        const QPointF total = current - mStartCentre;
        if (std::abs(total.x()) < std::min(kAxisLockLimit, std::abs(0.5 * total.y())))
            dx = 0;
        else if (std::abs(total.y()) < std::min(kAxisLockLimit, std::abs(0.5 * total.x())))
            dy = 0;
        else
            mAxesUnlocked = true;
    }

    dx = ResistAxis(dx, mOffset.x(), mOrigin.x(), mZoom, mContentWidth, width());
    dy = ResistAxis(dy, mOffset.y(), mOrigin.y(), mZoom, mContentHeight, height());
    setOffset(mOffset + QPointF(dx, dy));
    // The step after axis lock and resistance, so coasting follows what the content really did; an
    // update without movement sets it to zero.
    mVelocity = QPointF(dx, dy);

    // Fingers that landed in this event are recorded too, and count from the next one.
    mPointPositions.clear();
    for (const QTouchEvent::TouchPoint& point : points)
        if (!(point.state() & Qt::TouchPointReleased))
            mPointPositions.insert(point.id(), PositionOf(point));
}

// A tap needs both a short way and a zoomed-out view: a move of (12, 7) sums to 19 and passes,
// (12, 9) sums to 21 and coasts instead.
void cQuickPinchZoom::EndGesture(const tPoints& points)
{
    const QPointF centre = Centre(AllPointsPos(points));
    if (ManhattanDistance(centre, mStartCentre) < kTapDistance && mZoom < kTapZoomBelow)
        zoomToAt(kTapZoom, centre, QEasingCurve::OutQuad);
    else
        Flick();
    mAxesUnlocked = false;
}

// Tells whether the view takes the event from the cell. It compares with mStartCentre, so
// touchEvent must have seen the touch first. A lone finger being lifted is not wanted here,
// however far it went.
bool cQuickPinchZoom::IsEventWanted(QTouchEvent* event)
{
    const int count = event->touchPoints().size();
    if (count > 1) {
        event->accept();
        return true;
    }
    if (count == 1) {
        const QList<QPointF> unreleased = AllUnreleasedPointsPos(event->touchPoints());
        if (!unreleased.isEmpty() && ManhattanDistance(Centre(unreleased), mStartCentre) > kTapDistance) {
            event->accept();
            return true;
        }
    }
    return false;
}

QTouchEvent* cQuickPinchZoom::ConstructTouchEvent(QMouseEvent* event)
{
    // A touch already arrives as itself; handling the mouse event made from it would count it
    // twice.
    if (event->source() != Qt::MouseEventNotSynthesized)
        return new QTouchEvent(QEvent::None);
    // The window position, not the screen's: the editor's window is seldom
    // at the screen's corner.
    const QPointF at(std::round(event->windowPos().x()), std::round(event->windowPos().y()));
    QEvent::Type type;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        type = QEvent::TouchBegin;
        mMouseTouchPoint.setState(Qt::TouchPointPressed);
        mMouseTouchPoint.setScenePos(at);
        mMouseTouchPoint.setLastScenePos(at);
        mMouseTouchPoint.setStartScenePos(at);
        break;
    case QEvent::MouseMove:
        type = QEvent::TouchUpdate;
        mMouseTouchPoint.setState(Qt::TouchPointMoved);
        mMouseTouchPoint.setLastScenePos(mMouseTouchPoint.scenePos());
        mMouseTouchPoint.setScenePos(at);
        break;
    default:
        // The position stays that of the last press or move.
        type = QEvent::TouchEnd;
        mMouseTouchPoint.setState(Qt::TouchPointReleased);
        break;
    }
    mMouseTouchPoint.setPos(mapFromScene(mMouseTouchPoint.scenePos()));
    return new QTouchEvent(type, nullptr, Qt::NoModifier, mMouseTouchPoint.state(), {mMouseTouchPoint});
}

void cQuickPinchZoom::wheelEvent(QWheelEvent* event)
{
    // One notch of 120 adds 0.125. A notch during a running animation adds to the zoom reached so
    // far, not to that animation's target.
    zoomToAt(mZoom + event->angleDelta().y() / kWheelDivisor, event->position(), QEasingCurve::Linear);
    event->accept();
}

void cQuickPinchZoom::mousePressEvent(QMouseEvent* event) { OwnMouseEvent(event); }

void cQuickPinchZoom::mouseMoveEvent(QMouseEvent* event) { OwnMouseEvent(event); }

void cQuickPinchZoom::mouseReleaseEvent(QMouseEvent* event) { OwnMouseEvent(event); }

// Ignoring the event leaves it to other items; accepting a press makes this item receive the moves
// and the release that follow.
void cQuickPinchZoom::OwnMouseEvent(QMouseEvent* event)
{
    const std::unique_ptr<QTouchEvent> touch(ConstructTouchEvent(event));
    if (!mNavigationEnabled || touch->type() == QEvent::None) {
        event->ignore();
        return;
    }
    touchEvent(touch.get());
    event->accept();
}

void cQuickPinchZoom::touchEvent(QTouchEvent* event)
{
    if (!mNavigationEnabled)
        return;
    switch (event->type()) {
    case QEvent::TouchBegin:
        BeginGesture(event->touchPoints());
        break;
    case QEvent::TouchUpdate:
    // A cancel goes the way of an update, so it can neither count as a tap nor start coasting.
    case QEvent::TouchCancel:
        UpdateGesture(event->touchPoints());
        break;
    case QEvent::TouchEnd:
        EndGesture(event->touchPoints());
        break;
    default:
        QQuickItem::touchEvent(event);
        return;
    }
    event->accept();
}

bool cQuickPinchZoom::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    if (!mNavigationEnabled)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const std::unique_ptr<QTouchEvent> touch(ConstructTouchEvent(static_cast<QMouseEvent*>(event)));
        // Goes through the touch cases below; an event of type None falls to the default and stays
        // with the cell.
        const bool taken = childMouseEventFilter(item, touch.get());
        // A mouse drag is taken from the cell as a touch is: the cell loses
        // its grab (and cancels), and the rest of the drag comes here.
        if (taken && event->type() == QEvent::MouseMove)
            grabMouse();
        return taken;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        auto* touch = static_cast<QTouchEvent*>(event);
        // The view follows the touch from its first press, even while the cell keeps it, so the
        // start centre and positions are ready when it turns into a drag.
        touchEvent(touch);
        if (IsEventWanted(touch)) {
            // Makes the cell drop its press. The event queue takes ownership, hence the plain new.
            QCoreApplication::postEvent(item, new QTouchEvent(QEvent::TouchCancel));
            return true;
        }
        return false;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        // A tap zoom started here has not yet raised mZoom, as its animation begins at the current
        // value, so the test below still sees the zoomed-out view.
        touchEvent(touch);
        // A zoomed-out view never passes a release to a cell.
        return mZoom < kTapZoomBelow || IsEventWanted(touch);
    }
    default:
        return false;
    }
}
