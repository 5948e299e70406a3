/*
 * Slides a panel of content in from one edge of its parent, by dragging a tab, by swiping across
 * the border or by calls such as Open and Close. The content sits on mSlideWidget, which travels
 * between mClosedPosition and mOpenPosition inside this widget. The flags mClosed, mOpening, mOpen
 * and mClosing hold the state; with none of them set, the slide rests somewhere between, as during
 * a drag. Mouse events of both tabs and of the watched window arrive in eventFilter, move the
 * slide through Move and end in ReleaseDecision, which starts the slide to one end.
 * SetMenuContainer has to run first, since it computes all the positions.
 */
#include "KRX/TouchScreen/Core/PopupMenuBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "QtGUIComponents/QZNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QLineF>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <cstdlib>

namespace {
// Shared by all menus; the pointer becomes null by itself when the window is destroyed.
QPointer<QObject> gPopupWatchedWindow;

// Both tables are indexed by mSide, so their order has to match the values of PulloutSide.
const char* const kPulloutStyles[] = {"PULLOUT_MENU_NORTH_BUTTON", "PULLOUT_MENU_SOUTH_BUTTON",
                                      "PULLOUT_MENU_EAST_BUTTON", "PULLOUT_MENU_WEST_BUTTON"};
const char* const kEdgeStyles[] = {"OPAQUE_PULLOUT_MENU_NORTH_BUTTON", "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON",
                                   "OPAQUE_PULLOUT_MENU_EAST_BUTTON", "OPAQUE_PULLOUT_MENU_WEST_BUTTON"};

bool IsPopupMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ||
           type == QEvent::Enter || type == QEvent::Leave;
}
} // namespace

// A menu picks the window up when SetMenuContainer next runs with a button; until then it keeps
// filtering the one it had.
void cPopupMenuBase::SetWatchedWindow(QObject* window) { gPopupWatchedWindow = window; }

cPopupMenuBase::cPopupMenuBase(QWidget* parent, PulloutSide side)
    : QWidget(parent), mSide(side), mSlideWidget(nullptr)
{
    // Made here, not in the initialiser list: adding a child sends this
    // widget an event, which reads the members initialised after it.
    mSlideWidget = new QWidget(this);
    if (!parent)
        QZ_ERROR("NULL parent");
    // The derived class's AddToLayer shows the panel on its layer.
    hide();
}

cPopupMenuBase::~cPopupMenuBase()
{
    // Slides tell this menu when they are deleted; those still here (a
    // finished one may wait for its deletion) go with the menu's children,
    // when it is no longer whole, so they are disconnected first.
    mAnimation = nullptr;
    for (QAbstractAnimation* animation : findChildren<QAbstractAnimation*>())
        QObject::disconnect(animation, nullptr, this, nullptr);
    // No event of a button being destroyed may reach this menu's filter:
    // the edge button goes now, the pull-out button with the menu's children,
    // when the menu is no longer whole.
    if (mPulloutButton)
        mPulloutButton->removeEventFilter(this);
    if (mWatchedWindow)
        mWatchedWindow->removeEventFilter(this);
    // The edge button lives on the parent, which may outlive the menu.
    if (cSwitchWidget* edge = mEdgeButton.data()) {
        edge->removeEventFilter(this);
        // Cleared before the delete, so nothing that runs during the button's destruction finds it
        // through this member.
        mEdgeButton = nullptr;
        delete edge;
    }
}

// Deletion is deferred, so this also works while one of the buttons is still handling an event.
// With the members cleared at once, events from the old buttons no longer match in eventFilter.
// The zero size lets the layout and the hit test in event() use the same sums with and without a
// tab.
void cPopupMenuBase::DeleteButtons()
{
    if (mPulloutButton)
        mPulloutButton->deleteLater();
    if (mEdgeButton)
        mEdgeButton->deleteLater();
    mPulloutButton = nullptr;
    mEdgeButton = nullptr;
    mButtonSize = QSize(0, 0);
}

// Takes the container's and the parent's sizes as they are now, so both need their final size
// before this call. The panel's rectangle is in the parent's coordinates, the slide's in the
// panel's, and those of container and pull-out button in the slide's.
void cPopupMenuBase::SetMenuContainer(QWidget* container, bool withButton)
{
    mMenuContainer = container;
    container->setParent(mSlideWidget);
    // Setting a new parent hides a widget, so it has to be shown again.
    container->show();
    mContainerSize = container->size();
    const int cw = mContainerSize.width(), ch = mContainerSize.height();
    QWidget* parent = parentWidget();
    const int pw = parent ? parent->width() : 0, ph = parent ? parent->height() : 0;

    if (withButton) {
        DeleteButtons();
        mPulloutButton = new cSwitchWidget(mSlideWidget);
        mPulloutButton->setEnabled(true);
        mPulloutButton->SetStyle(kPulloutStyles[mSide], false);
        // The tab's picture has its own size, whatever size it is asked at.
        if (const std::shared_ptr<cSwitchImages> images =
                cSwitchImageFactory::Instance()->GetSwitchImages(mPulloutButton->size(), kPulloutStyles[mSide]))
            mButtonSize = images->GetUpPixmap(0).size();
    } else if (mPulloutButton) {
        DeleteButtons();
    }
    const int bw = mButtonSize.width(), bh = mButtonSize.height();
    // Across the sliding direction the panel is as wide as the larger of content and tab, so
    // neither is cut off.
    const int L = qMax(cw, bw), M = qMax(ch, bh);

    QRect panel, slide;
    QPoint containerPos, buttonPos, edgePos;
    if (!withButton) {
        // The panel spans the parent in the sliding direction and is centred in the other; closed,
        // the slide lies just outside it. For North, with a parent of 1000 x 600 and a container
        // of 400 x 200, the panel is at x 300 and the slide moves from y -200 to 0.
        switch (mSide) {
        case North:
            panel = QRect((pw - cw) / 2, 0, cw, ph);
            slide = QRect(0, -ch, cw, ch);
            mOpenPosition = QPoint(0, 0);
            break;
        case South:
            panel = QRect((pw - cw) / 2, 0, cw, ph);
            slide = QRect(0, ph, cw, ch);
            mOpenPosition = QPoint(0, ph - ch);
            break;
        case East:
            panel = QRect(0, (ph - ch) / 2, pw, ch);
            slide = QRect(pw, 0, cw, ch);
            mOpenPosition = QPoint(pw - cw, 0);
            break;
        case West:
            panel = QRect(0, (ph - ch) / 2, pw, ch);
            slide = QRect(-cw, 0, cw, ch);
            mOpenPosition = QPoint(0, 0);
            break;
        }
    } else {
        // Here the closed slide still leaves its tab inside the panel. For South, with a parent of
        // 1000 x 600, a container of 400 x 200 and a tab of 100 x 40, the slide moves from y 560
        // to 360, with the tab on top and the container 40 below. The edge button goes to (450,
        // 560) on the parent, exactly where the closed slide has its own tab.
        switch (mSide) {
        case North:
            panel = QRect((pw - L) / 2, 0, L, ph);
            slide = QRect(0, -ch, L, ch + bh);
            mOpenPosition = QPoint(0, 0);
            containerPos = QPoint(0, 0);
            buttonPos = QPoint((L - bw) / 2, ch);
            edgePos = QPoint((pw - L) / 2 + (L - bw) / 2, 0);
            break;
        case South:
            panel = QRect((pw - L) / 2, 0, L, ph);
            slide = QRect(0, ph - bh, L, bh + ch);
            mOpenPosition = QPoint(0, ph - bh - ch);
            containerPos = QPoint(0, bh);
            buttonPos = QPoint((L - bw) / 2, 0);
            edgePos = QPoint((pw - L) / 2 + (L - bw) / 2, ph - bh);
            break;
        case East:
            panel = QRect(0, (ph - M) / 2, pw, M);
            slide = QRect(pw - bw, 0, bw + cw, M);
            mOpenPosition = QPoint(pw - bw - cw, 0);
            containerPos = QPoint(bw, 0);
            buttonPos = QPoint(0, (M - bh) / 2);
            edgePos = QPoint(pw - bw, (ph - M) / 2 + (M - bh) / 2);
            break;
        case West:
            panel = QRect(0, (ph - M) / 2, pw, M);
            slide = QRect(-cw, 0, cw + bw, M);
            mOpenPosition = QPoint(0, 0);
            containerPos = QPoint(0, 0);
            buttonPos = QPoint(cw, (M - bh) / 2);
            edgePos = QPoint(0, (ph - M) / 2 + (M - bh) / 2);
            break;
        }
    }
    setGeometry(panel);
    mSlideWidget->setGeometry(slide);
    mClosedPosition = slide.topLeft();
    container->move(containerPos);
    if (!withButton)
        return;

    const sFontStyle& font = cTouchScreenFontManager::Instance()->mProjectFontManager->mStyleArial12_FFFFFF;
    mPulloutButton->setGeometry(QRect(buttonPos, mButtonSize));
    mPulloutButton->SetFonts(font, font);
    mPulloutButton->installEventFilter(this);

    // The panel is off its layer while closed, so the tab that opens it has to be a child of the
    // parent.
    mEdgeButton = new cSwitchWidget(parent);
    mEdgeButton->setEnabled(true);
    mEdgeButton->setGeometry(QRect(edgePos, mButtonSize));
    mEdgeButton->SetStyle(kEdgeStyles[mSide], false);
    mEdgeButton->SetFonts(font, font);
    mEdgeButton->installEventFilter(this);
    mEdgeButton->setVisible(mClosed);

    // The filter is taken off the former window first, so a repeated call does not leave this menu
    // listening to two windows.
    if (mWatchedWindow)
        mWatchedWindow->removeEventFilter(this);
    mWatchedWindow = gPopupWatchedWindow;
    if (mWatchedWindow)
        mWatchedWindow->installEventFilter(this);
}

// Gives 0 at the closed and 1 at the open position. Only one axis differs between the two, so the
// sum of both distances is the distance travelled: closed at y 560, open at 360 and now at 460
// gives 0.5. A drag beyond the open position is held at 1, and a menu without travel counts as
// open, which also avoids dividing by zero.
float cPopupMenuBase::GetCurrentOpenFraction() const
{
    const QPoint pos = mSlideWidget->pos();
    const int travel = std::abs(mClosedPosition.x() - mOpenPosition.x()) + std::abs(mClosedPosition.y() - mOpenPosition.y());
    if (travel == 0)
        return 1.0f;
    const float fraction =
        float(std::abs(mClosedPosition.x() - pos.x()) + std::abs(mClosedPosition.y() - pos.y())) / float(travel);
    return qMin(fraction, 1.0f);
}

// Each list is held once, so one removal is enough. It has to be removed before it is deleted,
// since PrivateClose calls the entries without testing them.
void cPopupMenuBase::AddListSelectionWidget(cListSelectionWidget* widget)
{
    if (!mListSelectionWidgets.contains(widget))
        mListSelectionWidgets.append(widget);
}

void cPopupMenuBase::RemoveListSelectionWidget(cListSelectionWidget* widget) { mListSelectionWidgets.removeOne(widget); }

void cPopupMenuBase::DisconnectExternalController()
{
    if (cExternalControllerManagerBase* manager = cFormBase::GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cPopupMenuBase::SetParentAlpha(double alpha)
{
    if (mFadeParent && parentWidget())
        parentWidget()->setProperty("Alpha", alpha);
}

// Leaves the closed state without reaching the open one. The flag changes before the signal, so a
// listener that asks sees the new state. The edge button hides because the slide's own tab now
// appears in its place.
void cPopupMenuBase::DoAddLayer()
{
    DisconnectExternalController();
    AddToLayer();
    mClosed = false;
    emit IsClosedHasChanged(false);
    if (mEdgeButton)
        mEdgeButton->hide();
}

// The slide stays where it was stopped. Stopping it midway does not emit finished(), so neither
// FinishedOpening nor FinishedClosing runs and the caller has to clear its own flag. The group
// deletes itself, as it was started with DeleteWhenStopped.
void cPopupMenuBase::AbortAnimation()
{
    QParallelAnimationGroup* animation = mAnimation;
    mAnimation = nullptr;
    if (animation)
        animation->stop();
}

void cPopupMenuBase::AbortOpening()
{
    mOpening = false;
    AbortAnimation();
}

void cPopupMenuBase::AbortClosing()
{
    mClosing = false;
    AbortAnimation();
}

// Starts from the slide's present position, so turning round halfway causes no jump. The duration
// is the same for a short remaining distance as for the full one.
void cPopupMenuBase::StartAnimation(const QPoint& target, double alphaTarget, const char* finishedSlot)
{
    auto* group = new QParallelAnimationGroup(this);
    auto* slide = new QPropertyAnimation(mSlideWidget, "pos", group);
    slide->setStartValue(mSlideWidget->pos());
    slide->setEndValue(target);
    slide->setDuration(kAnimationMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    if (mFadeParent && parentWidget()) {
        auto* fade = new QPropertyAnimation(parentWidget(), "Alpha", group);
        // The fade starts at the value that belongs to the current position, the same one Move
        // sets during a drag.
        fade->setStartValue(double(GetCurrentOpenFraction() * kFadeAlpha));
        fade->setEndValue(alphaTarget);
        fade->setDuration(kAnimationMs);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(fade);
    }
    // The slot comes in as a string made by SLOT(), so the signal has to be given in the string
    // form too.
    connect(group, SIGNAL(finished()), this, finishedSlot);
    connect(group, &QObject::destroyed, this, &cPopupMenuBase::AnimationDeleted);
    mAnimation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cPopupMenuBase::Open()
{
    if (mClosed)
        DoAddLayer();
    if (mOpening)
        return;
    mOpening = true;
    DisconnectExternalController();
    // A closing menu turns round from where it is. Its flag is cleared here because the stopped
    // animation will not do so.
    if (mClosing) {
        mClosing = false;
        AbortAnimation();
    }
    StartAnimation(mOpenPosition, kFadeAlpha, SLOT(FinishedOpening()));
}

void cPopupMenuBase::FinishedOpening()
{
    mOpening = false;
    mOpen = true;
    // The group is only forgotten here; it deletes itself after finishing.
    mAnimation = nullptr;
    emit StoppedOpening();
    emit IsOpenHasChanged(true);
}

void cPopupMenuBase::Close() { PrivateClose(true); }

void cPopupMenuBase::ForceClose() { PrivateClose(false); }

// Works from the open state, from an opening slide and from a position left by a drag; a menu that
// is closed or closing ignores the call. IsOpenHasChanged(false) is emitted at the start and
// IsClosedHasChanged(true) at the end, so during the slide the menu counts as neither. Without
// animation all the signals have gone out before the call returns.
void cPopupMenuBase::PrivateClose(bool animated)
{
    if (mClosing || mClosed)
        return;
    mClosing = true;
    DisconnectExternalController();
    if (mOpening) {
        mOpening = false;
        AbortAnimation();
    }
    for (cListSelectionWidget* list : qAsConst(mListSelectionWidgets))
        list->CloseListBox();
    if (mOpen) {
        mOpen = false;
        emit IsOpenHasChanged(false);
    }
    if (animated) {
        StartAnimation(mClosedPosition, 0.0, SLOT(FinishedClosing()));
    } else {
        mSlideWidget->move(mClosedPosition);
        FinishedClosing();
    }
}

// The flags are settled before the signals, so listeners see a closed menu. The edge button
// appears last, once the panel with its own tab has left the layer.
void cPopupMenuBase::FinishedClosing()
{
    mClosing = false;
    mClosed = true;
    mAnimation = nullptr;
    emit StoppedClosing();
    emit IsClosedHasChanged(true);
    RemoveFromLayer();
    if (mEdgeButton)
        mEdgeButton->show();
}

void cPopupMenuBase::AnimationDeleted()
{
    // A stopped group is deleted later, when mAnimation may already hold its successor, so only
    // the group that is still current clears the member.
    if (sender() == mAnimation)
        mAnimation = nullptr;
}

void cPopupMenuBase::ToggleDisplayState()
{
    // A menu held between the two ends by a drag matches neither branch and stays as it is.
    if (mOpen || mOpening)
        Close();
    else if (mClosed || mClosing)
        Open();
}

void cPopupMenuBase::ExternalCloseRequest(QPoint Point)
{
    Q_UNUSED(Point);
    if (mOpen || mOpening)
        Close();
}

// Moves the slide by one drag step along its axis, positive to the right or down. On a closed menu
// a step towards its own edge does nothing; a step in the other direction first puts the panel on
// its layer.
void cPopupMenuBase::Move(int step)
{
    if (mClosed) {
        const bool closer = (mSide == North || mSide == West) ? step < 0 : step > 0;
        if (closer)
            return;
        DoAddLayer();
    }
    // The first step of a drag ends the open state; ReleaseDecision later brings it back through
    // Open or goes on to Close.
    if (mOpen) {
        mOpen = false;
        emit IsOpenHasChanged(false);
    }
    const QPoint pos = mSlideWidget->pos();
    const int p = Along(pos), closed = Along(mClosedPosition), open = Along(mOpenPosition);
    // North and west close towards smaller values, south and east towards larger.
    const bool closesDownwards = mSide == North || mSide == West;
    // The slide stops at the closed position, follows the finger fully up to the open one and by a
    // quarter from there on. For North, closed at -200 and open at 0, a step of 20 takes -100 to
    // -80 but 0 only to 5.
    int next;
    if (closesDownwards ? p + step < closed : p + step > closed)
        next = closed;
    else if (closesDownwards ? p < open : p > open)
        next = p + step;
    else
        next = p + step / 4;
    mSlideWidget->move(IsVertical() ? QPoint(pos.x(), next) : QPoint(next, pos.y()));
    SetParentAlpha(double(GetCurrentOpenFraction() * kFadeAlpha));
}

// The direction of the last drag step decides, not the distance covered. For South a last step of
// 5 downwards closes and one of 5 upwards opens. With no step since the press, as after a tap that
// stopped a running slide, the menu opens. A fully open or closed menu is left alone.
void cPopupMenuBase::ReleaseDecision()
{
    if (mOpen || mClosed)
        return;
    bool open = true;
    switch (mSide) {
    case North:
        open = mLastDragStep.y() >= 0;
        break;
    case South:
        open = !(mLastDragStep.y() > 0);
        break;
    case East:
        open = !(mLastDragStep.x() > 0);
        break;
    case West:
        open = !(mLastDragStep.x() < 0);
        break;
    }
    if (open)
        Open();
    else
        Close();
}

// Handles both tabs. Returning true keeps the event from the button: the edge button's presses go
// to the widget beneath it, while the pull-out button still receives its own. A null button is
// accepted, since the edge button may be gone.
bool cPopupMenuBase::HandleButtonEvent(cSwitchWidget* button, QEvent* event)
{
    if (!button || !button->isEnabled())
        return false;
    const bool edge = button && button == mEdgeButton.data();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Pressing a tab during a slide stops it under the finger, so that the drag goes on from
        // there.
        if (mOpening)
            AbortOpening();
        if (mClosing)
            AbortClosing();
        mLastDragPosition = mouse->globalPos();
        mLastDragStep = QPoint();
        return edge ? PassClicksThrough(button, mouse) : false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        // Screen coordinates are needed because the pull-out tab moves along with the slide, which
        // would distort positions relative to it.
        const QPoint position = mouse->screenPos().toPoint();
        const QPoint difference = position - mLastDragPosition;
        const int step = Along(difference);
        // The last position is stored only when a step is taken, so several small movements add up
        // until they reach the threshold.
        if (std::abs(step) >= kMinimumDragStep) {
            Move(step);
            mLastDragPosition = position;
            mLastDragStep = difference;
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    // Leaving the button ends the drag just as a release does, so the slide does not stay halfway.
    case QEvent::Leave: {
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if (release && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        ReleaseDecision();
        if (!edge)
            return false;
        // The end of a border swipe is swallowed here and not passed on as a click to the widget
        // beneath.
        if (mEdgeSwipeInProgress) {
            mEdgeSwipeInProgress = false;
            return true;
        }
        if (release)
            return PassClicksThrough(button, static_cast<QMouseEvent*>(event));
        // After the pointer has left, a later release must not complete the click on the widget
        // beneath.
        mClickTarget = nullptr;
        return false;
    }
    default:
        return false;
    }
}

// Looks for a movement that enters across the outer edge of the edge button. Each sufficiently
// long piece of the path is tested by itself, with its end becoming the start of the next. For
// South, with the button's bottom at y 600, a piece from y 602 to 590 within the button's width
// counts; one that starts at 595 is already inside and does not.
void cPopupMenuBase::HandleBorderSwipe(QMouseEvent* event)
{
    const QPoint position = event->globalPos();
    if (!mSwipeStartValid) {
        mSwipeStart = position;
        mSwipeStartValid = true;
    }
    if (std::abs(position.x() - mSwipeStart.x()) < kMinimumDragStep &&
        std::abs(position.y() - mSwipeStart.y()) < kMinimumDragStep)
        return;
    const QRect r(mEdgeButton->mapToGlobal(QPoint(0, 0)), mEdgeButton->size());
    // The far edges are computed from position and size, because QRect's right() and bottom() are
    // one pixel less.
    const int left = r.x(), top = r.y(), right = r.x() + r.width(), bottom = r.y() + r.height();
    QLineF edge;
    bool inside = false;
    switch (mSide) {
    case North:
        edge = QLineF(left, top, right, top);
        inside = mSwipeStart.y() > top;
        break;
    case South:
        edge = QLineF(left, bottom, right, bottom);
        inside = mSwipeStart.y() < bottom;
        break;
    case East:
        edge = QLineF(right, top, right, bottom);
        inside = mSwipeStart.x() < right;
        break;
    case West:
        edge = QLineF(left, top, left, bottom);
        inside = mSwipeStart.x() > left;
        break;
    }
    if (!inside && QLineF(mSwipeStart, position).intersect(edge, nullptr) == QLineF::BoundedIntersection) {
        // From here on eventFilter treats the movement as a drag of the edge button, measured from
        // this point.
        mLastDragPosition = position;
        mLastDragStep = QPoint();
        mEdgeSwipeInProgress = true;
        mSwipeStartValid = false;
        return;
    }
    mSwipeStart = position;
}

// Passes a mouse event on to the widget beneath. The press chooses the target, and the following
// moves and the release go to that same target even if the pointer has moved elsewhere. With no
// target the event is simply consumed.
bool cPopupMenuBase::PassClicksThrough(QWidget* widget, QMouseEvent* event)
{
    QWidget* parent = widget->parentWidget();
    const QPoint point = event->localPos().toPoint() + widget->pos();
    if (event->type() == QEvent::MouseButtonPress && parent) {
        // childAt skips widgets that are transparent for the mouse; without this it could find the
        // widget that is passing the event on.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        QWidget* child = parent->childAt(point);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        if (mClickTarget)
            disconnect(mClickTarget, &QObject::destroyed, this, &cPopupMenuBase::ClickTargetDestroyed);
        mClickTarget = child ? child : parent;
        // The target may be destroyed between press and release, and the pointer must not outlive
        // it.
        connect(mClickTarget, &QObject::destroyed, this, &cPopupMenuBase::ClickTargetDestroyed);
    }
    if (mClickTarget) {
        // The queue takes ownership of a posted event, so a copy on the heap is needed; the
        // original belongs to the caller.
        QCoreApplication::postEvent(mClickTarget,
                                    new QMouseEvent(event->type(), event->localPos(), event->windowPos(),
                                                    event->screenPos(), event->button(), event->buttons(),
                                                    event->modifiers()));
        if (event->type() == QEvent::MouseButtonRelease) {
            disconnect(mClickTarget, &QObject::destroyed, this, &cPopupMenuBase::ClickTargetDestroyed);
            mClickTarget = nullptr;
        }
    }
    return true;
}

void cPopupMenuBase::ClickTargetDestroyed(QObject* Target)
{
    if (Target == mClickTarget)
        mClickTarget = nullptr;
}

// The open panel covers a whole strip of the parent, more than the content does. Presses over the
// content stop here, and those on the rest of the strip go to what lies beneath. Outside the fully
// open state all events take the normal path.
bool cPopupMenuBase::event(QEvent* event)
{
    const bool fullyOpen = mOpen && !mClosed && !mOpening && !mClosing;
    if (fullyOpen) {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return PassClicksThrough(this, static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->localPos().toPoint();
            const int bw = mButtonSize.width(), bh = mButtonSize.height();
            bool inBand = false;
            // The open position and the sizes give the content's inner border. For South with the
            // slide open at y 360 and a tab of 40, presses below y 400 belong to the content.
            // Without a tab its size is zero and the same sums hold.
            switch (mSide) {
            case North:
                inBand = at.y() < mOpenPosition.y() + mContainerSize.height();
                break;
            case South:
                inBand = at.y() > mOpenPosition.y() + bh;
                break;
            case East:
                inBand = at.x() > mOpenPosition.x() + bw;
                break;
            case West:
                inBand = at.x() < mOpenPosition.x() + mContainerSize.width();
                break;
            }
            if (inBand)
                return true;
            return PassClicksThrough(this, mouse);
        }
        default:
            break;
        }
    }
    return QWidget::event(event);
}

bool cPopupMenuBase::eventFilter(QObject* watched, QEvent* event)
{
    // This test comes first: during a border swipe the events may arrive at the window or at
    // either tab, and all of them have to drive the same drag.
    if (mEdgeSwipeInProgress && IsPopupMouseEvent(event->type()) &&
        (watched == mWatchedWindow || watched == mEdgeButton || watched == mPulloutButton))
        return HandleButtonEvent(mEdgeButton.data(), event);
    if (watched == mPulloutButton || watched == mEdgeButton)
        return HandleButtonEvent(static_cast<cSwitchWidget*>(watched), event);
    // The window is watched for a swipe only while the menu is closed and its edge button can be
    // seen. Its events are not consumed by this branch. A release forgets the starting point, so
    // the next touch begins a new path.
    if (watched == mWatchedWindow && mClosed && mEdgeButton && mEdgeButton->isVisible()) {
        if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            HandleBorderSwipe(static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::MouseButtonRelease)
            mSwipeStartValid = false;
    }
    return QWidget::eventFilter(watched, event);
}
