/*
 * Shows one page at a time and turns between pages as if they were neighbouring faces of a box, by
 * a drag or by a tap on the dots beneath. Mouse events over the pages land on an invisible drag
 * area, whose filter turns them into signals that drive a state machine; the slots run by its
 * states grab the pages, move the turn and settle on the new page. The turn is one signed number,
 * positive towards the next page and negative towards the previous one. A choice is first stored
 * in mTargetPage and becomes mCurrentPage when the shown state is entered.
 */
#include "QtGUIComponents/Widgets/FlickablePager.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/qml/QQuickWidgetWithOwnContext.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QTransform>

#include <cmath>

namespace {
constexpr double kPagerPi = 3.141592654;
constexpr double kPagerTurnMilliseconds = 400.0000059604645;
const QColor kPagerDotColour(209, 211, 212);
} // namespace

cFlickablePagerTransition::cFlickablePagerTransition(QWidget* parent) : QWidget(parent), mTimer(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mTimer->setInterval(20);
    connect(mTimer, &QTimer::timeout, this, &cFlickablePagerTransition::UpdateAnimation);
    mClockStart = mClock();
}

void cFlickablePagerTransition::CreatePixmaps(QWidget* previous, QWidget* current, QWidget* next)
{
    // The pages beside the current one are hidden: their views draw again first.
    for (QWidget* page : {previous, current, next})
        cQQuickWidgetWithOwnContext::PrepareToGrab(page);
    mPrevious = previous ? previous->grab() : QPixmap();
    mCurrent = current ? current->grab() : QPixmap();
    mNext = next ? next->grab() : QPixmap();
}

void cFlickablePagerTransition::Animate(float from, float to)
{
    mValue = from;
    mTarget = to;
    // Restarted here so that the first tick counts from now and not from the idle time since the
    // last turn, which could finish the new turn at once.
    mClockStart = mClock();
    mTimer->start(20);
}

void cFlickablePagerTransition::StopAnimation()
{
    mTimer->stop();
}

void cFlickablePagerTransition::SetValue(float value)
{
    mValue = value;
    cDrawingUtility::Update(this);
}

QPointF cFlickablePagerTransition::RotateClockwise(const QPointF& p, float angle)
{
    return QPointF(std::sin(angle) * p.y() + std::cos(angle) * p.x(), std::cos(angle) * p.y() - std::sin(angle) * p.x());
}

// Moves by elapsed time, not by tick count, so late ticks don't slow the turn: 20 ms gives a step
// of 0.05, and going from 0.3 to 1 takes about 280 ms. When the step exceeds the distance left,
// the turn ends.
void cFlickablePagerTransition::UpdateAnimation()
{
    const qint64 now = mClock();
    const float step = float(double(now - mClockStart) / kPagerTurnMilliseconds);
    mClockStart = now;
    if (step > std::fabs(mValue - mTarget)) {
        mTimer->stop();
        // Zeroed before the signal, because leaving the turning state copies this value into
        // mDragStartValue; a completed turn thus lets the next drag start from 0.
        mValue = 0;
        emit AnimationComplete();
        return;
    }
    mValue += mTarget > mValue ? step : -step;
    cDrawingUtility::Update(this);
}

void cFlickablePagerTransition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    RotationTransition(painter);
}

// Two faces at right angles turn together. For positive v, theta runs from 0 to pi/2: near v = 0
// the current page lies flat at x = 0 and the next is edge-on at x = W; at v = 1 the next lies
// flat at x = 0 and the current is edge-on. Negative v mirrors this with the previous page.
void cFlickablePagerTransition::RotationTransition(QPainter& painter)
{
    const double W = mCurrent.width();
    const double v = mValue;
    // An image turned about the y axis, optionally about its right edge.
    auto draw = [&](const QPixmap& image, double angle, bool aboutRightEdge, double x) {
        if (image.isNull())
            return;
        QTransform turn;
        // Moving the pivot to the origin and back makes the right edge the axis; without it the
        // left edge is.
        if (aboutRightEdge)
            turn.translate(W, 0);
        turn.rotateRadians(angle, Qt::YAxis);
        if (aboutRightEdge)
            turn.translate(-W, 0);
        // transformed() crops the result to its bounding box and drops the offset, so the caller
        // has to supply x.
        const QPixmap turned = image.transformed(turn, Qt::SmoothTransformation);
        painter.drawPixmap(int(x), 0, turned);
    };
    if (v > 0) {
        const double theta = std::acos(1 - v);
        draw(mCurrent, theta, true, W / 2 * (1 - std::cos(theta) - std::sin(theta)));
        draw(mNext, theta - kPagerPi / 2, false, W / 2 * (1 + std::cos(theta) - std::sin(theta)));
    } else {
        const double theta = std::acos(v + 1);
        draw(mCurrent, -theta, false, W / 2 * (1 - std::cos(theta) + std::sin(theta)));
        draw(mPrevious, kPagerPi / 2 - theta, true, W / 2 * (1 - std::sin(theta) - std::cos(theta)));
    }
}

void cFlickablePagerTransition::TranslateAndShrinkTransition(QPainter& painter)
{
    const double w = width();
    const double v = mValue;
    const double a = std::fabs(v);
    // The pages shrink to 0.9 over the first quarter, hold, and grow back over the last; both
    // formulas meet 0.9 at their limits, as 1 - 0.4 * 0.25 and 0.6 + 0.4 * 0.75.
    double scale = 0.9;
    if (a < 0.25)
        scale = 1 - 0.4000001 * a;
    else if (a > 0.75)
        scale = 0.5999999 + 0.4000001 * a;
    auto draw = [&](const QPixmap& image, double x) {
        if (image.isNull() || x <= -w || x >= w)
            return;
        const QSize size(int(std::lround(image.width() * scale)), int(std::lround(image.height() * scale)));
        painter.drawPixmap(QRect(QPoint(int(x), 0), size), image, image.rect());
    };
    draw(mPrevious, -v * w - w);
    draw(mCurrent, -v * w);
    draw(mNext, w - v * w);
}

cFlickablePager::cFlickablePager(QWidget* parent)
    : QWidget(parent), mDragArea(new QWidget(this)), mMachine(new QStateMachine(this)),
      mTransition(new cFlickablePagerTransition(this))
{
    mTransition->hide();
    connect(mTransition, &cFlickablePagerTransition::AnimationComplete, this,
            &cFlickablePager::PageTransitionComplete);
    mDragArea->installEventFilter(this);
    mDragArea->raise();

    auto dot = [](const QColor& colour) {
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(0, 0, 10, 10);
        return pixmap;
    };
    mCurrentDot = dot(kPagerDotColour);
    mOtherDot = dot(kPagerDotColour.darker(200));

    auto* shown = new QState(mMachine);
    auto* turning = new QState(mMachine);
    auto* dragging = new QState(mMachine);
    connect(shown, &QState::entered, this, &cFlickablePager::OnAPageEntered);
    connect(shown, &QState::exited, this, &cFlickablePager::OnAPageExited);
    connect(turning, &QState::entered, this, &cFlickablePager::FinishTransitionToPageEntered);
    connect(turning, &QState::exited, this, &cFlickablePager::FinishTransitionToPageExited);
    // A tap on a dot animates straight away; a drag moves the turn by hand and its release
    // animates the rest. A press during the animation catches the turn where it stands.
    shown->addTransition(this, &cFlickablePager::PageButtonPressed, turning);
    shown->addTransition(this, &cFlickablePager::HorizontalMouseDrag, dragging);
    turning->addTransition(this, &cFlickablePager::PageTransitionComplete, shown);
    turning->addTransition(this, &cFlickablePager::DragAreaMouseDown, dragging);
    dragging->addTransition(this, &cFlickablePager::DragAreaMouseUp, turning);
    // Having no target state, this transition runs its slot without leaving the dragging state, so
    // a move causes no exit or entry.
    auto* stay = new QSignalTransition(this, &cFlickablePager::DragAreaMouseMove);
    dragging->addTransition(stay);
    connect(stay, &QSignalTransition::triggered, this, &cFlickablePager::PartialTransitionMouseMove);
    mMachine->setInitialState(shown);
    mMachine->start();
}

void cFlickablePager::SetClock(tGestureClock clock)
{
    mTransition->SetClock(std::move(clock));
}

QWidget* cFlickablePager::AddPage()
{
    auto* page = new QWidget(this);
    page->setGeometry(0, 0, width(), height() - mDotStripHeight);
    mPages.append(page);
    page->setVisible(mPages.size() == 1);
    mDragArea->raise();
    emit PageAdded();
    return page;
}

// The row is n dots of 10 with gaps of 30, centred: width 400 and three dots give x = 155, 195 and
// 235.
QRect cFlickablePager::GetPageButtonRect(int i) const
{
    const int n = mPages.size();
    const int x = width() / 2 - (n * 10 + 30 * n - 30) / 2 + i * 40;
    const int y = height() - (20 + 10) / 2;
    return QRect(x, y, 10, 10);
}

void cFlickablePager::resizeEvent(QResizeEvent*)
{
    const QRect area(0, 0, width(), height() - mDotStripHeight);
    mDragArea->setGeometry(area);
    for (QWidget* page : mPages)
        page->setGeometry(area);
    mTransition->setGeometry(area);
}

void cFlickablePager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    for (int i = 0; i < mPages.size(); ++i)
        painter.drawPixmap(GetPageButtonRect(i), i == mCurrentPage ? mCurrentDot : mOtherDot);
}

void cFlickablePager::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    if (p.y() <= height() - mDotStripHeight)
        return;
    for (int i = 0; i < mPages.size(); ++i) {
        const QRect dot = GetPageButtonRect(i);
        // The touch zone is wider than the dot: a dot at 155 takes x from 141 to 179 and its
        // neighbour at 195 starts at 181, so the zones don't overlap.
        if (p.x() > dot.left() - 15 && p.x() < dot.left() + 9 + 16) {
            mTargetPage = i;
            mTransitionTarget = i > mCurrentPage ? 1.0f : (i < mCurrentPage ? -1.0f : 0.0f);
            emit PageButtonPressed();
            return;
        }
    }
}

bool cFlickablePager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mDragArea)
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF position = mouse->localPos();
    if (type == QEvent::MouseButtonPress) {
        if (!mMouseDown) {
            mPressX = position.x();
            mPressY = position.y();
            mMouseDown = true;
            emit DragAreaMouseDown();
        }
    } else if (type == QEvent::MouseButtonRelease) {
        mMouseDown = false;
        emit DragAreaMouseUp();
    } else if (type == QEvent::MouseMove) {
        mHorizontalDragDistance = int(position.x() - mPressX);
        if (position.x() < 0 || position.x() > width())
            emit DragAreaMouseUp();
        else if (std::abs(mHorizontalDragDistance) > mDragThreshold)
            emit HorizontalMouseDrag();
        // Sent after HorizontalMouseDrag, since moves count only in the dragging state; the move
        // that starts a drag thus also shifts the turn.
        emit DragAreaMouseMove();
    }
    // While a page is shown, the widget under the pointer gets the event too; once a turn has
    // begun, the pages get no more.
    if (mPageShown) {
        PostToChildUnderPointer(mouse);
        return true;
    }
    return false;
}

void cFlickablePager::PostToChildUnderPointer(QMouseEvent* event)
{
    const QPoint global = event->screenPos().toPoint();
    // Hidden from childAt for a moment, as the lookup would otherwise find the drag area itself.
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* child = childAt(mapFromGlobal(global));
    mDragArea->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!child || child == mDragArea)
        return;
    QApplication::postEvent(child, new QMouseEvent(event->type(), child->mapFromGlobal(global), event->screenPos(),
                                                   event->screenPos(), event->button(), event->buttons(),
                                                   event->modifiers()));
}

void cFlickablePager::OnAPageEntered()
{
    mPageShown = true;
    mCurrentPage = mTargetPage;
    mTransitionValue = 0;
    for (int i = 0; i < mPages.size(); ++i)
        mPages[i]->setVisible(i == mCurrentPage);
    mTransition->hide();
    cDrawingUtility::Update(this);
}

void cFlickablePager::OnAPageExited()
{
    mPageShown = false;
    const int n = mPages.size();
    if (n == 0 || mCurrentPage < 0)
        return;
    const int P = mCurrentPage;
    const int T = mTargetPage;
    // A tapped dot several pages away still turns in one go: from page 3 to page 1 of 5, page 1
    // takes the place of the previous one. A drag begins with T == P and gets the neighbours,
    // wrapping from 0 to the last page.
    const int previous = T < P ? T : (P + n - 1) % n;
    const int next = T > P ? T : (P + 1) % n;
    mTransition->CreatePixmaps(mPages.value(previous), mPages.value(P), mPages.value(next));
    mTransition->show();
    mTransition->raise();
    mDragArea->raise();
    mPages[P]->hide();
}

void cFlickablePager::FinishTransitionToPageEntered()
{
    mTransition->Animate(mTransitionValue, mTransitionTarget);
}

void cFlickablePager::FinishTransitionToPageExited()
{
    mTransition->StopAnimation();
    mDragStartValue = mTransition->GetValue();
}

void cFlickablePager::PartialTransitionMouseMove()
{
    const int n = mPages.size();
    if (n == 0)
        return;
    const int P = mCurrentPage;
    // Dragging left raises the value: 120 of 400 pixels, starting from 0, gives 0.3, past the
    // quarter that commits to the next page.
    const float value = mDragStartValue - float(mHorizontalDragDistance) / float(qMax(width(), 1));
    mTransitionValue = value;
    if (value > 0.25f) {
        // Past the quarter, the direction since the press decides: a turn caught at 0.6 and pushed
        // right by 40 of 400 pixels stands at 0.5, yet goes back to the current page.
        if (mHorizontalDragDistance < 0) {
            mTransitionTarget = 1;
            mTargetPage = (P + 1) % n;
        } else {
            mTransitionTarget = 0;
            mTargetPage = P;
        }
    } else if (value < -0.25f) {
        if (mHorizontalDragDistance < 0) {
            mTransitionTarget = 0;
            mTargetPage = P;
        } else {
            mTransitionTarget = -1;
            mTargetPage = (P + n - 1) % n;
        }
    } else {
        mTransitionTarget = 0;
        mTargetPage = P;
    }
    mTransition->SetValue(value);
}
