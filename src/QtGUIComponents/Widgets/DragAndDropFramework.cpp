/*
 * Runs a drag from the mouse events of the registered sources: a press is remembered, a move past
 * the threshold floats a copy, further moves shift it and choose the hovered receiver, and the
 * release drops it. mDraggedWidget doubles as the sign that a drag is under way. Receiver
 * positions are compared in the coordinates of the layout's parent, with mReceiversRect, the union
 * of all receivers, as a quick first test that is refreshed through queued updates.
 */
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QMouseEvent>

#include <cstdlib>

namespace {
constexpr int kDragNoReceiverX = 1000000;
} // namespace

QRect cDropReceiver::GetReceiverRect()
{
    QWidget* widget = GetReceiverWidget();
    return widget ? QRect(QPoint(0, 0), widget->size()) : QRect();
}

cReceiverLayoutListener::cReceiverLayoutListener(cDragAndDropFramework* framework)
    : QObject(framework), mFramework(framework)
{
}

bool cReceiverLayoutListener::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        mFramework->QueueGeometryUpdate();
    // The event is only observed: returning true would keep the widget from handling its own move
    // or resize.
    return false;
}

cDragAndDropFramework::cDragAndDropFramework(QObject* parent)
    : QObject(parent), mHoverByPointer(true), mLayoutListener(new cReceiverLayoutListener(this)),
      mDraggedWidget(nullptr), mDragSource(nullptr), mGeometryUpdatePending(false), mHovering(false),
      mHoverReceiver(nullptr), mLayout(nullptr)
{
}

cDragAndDropFramework::~cDragAndDropFramework() = default;

void cDragAndDropFramework::SetLayeredWidgetLayout(cLayeredWidgetLayout* layout)
{
    mLayout = layout;
    if (mLayout && mLayout->parentWidget())
        mLayout->parentWidget()->installEventFilter(mLayoutListener);
}

QRect cDragAndDropFramework::MapRectToBase(QWidget* widget) const
{
    if (!widget)
        return QRect();
    QWidget* base = mLayout ? mLayout->parentWidget() : nullptr;
    if (!base)
        return widget->geometry();
    // Mapping up the parent chain needs the base among the ancestors; a
    // widget elsewhere is placed through the screen.
    if (widget == base || base->isAncestorOf(widget))
        return QRect(widget->mapTo(base, QPoint(0, 0)), widget->size());
    return QRect(base->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), widget->size());
}

void cDragAndDropFramework::RegisterReceiver(cDropReceiver* receiver)
{
    if (!receiver)
        return;
    QWidget* widget = receiver->GetReceiverWidget();
    if (mLayout) {
        const QRect rect = MapRectToBase(widget);
        // The first receiver replaces the rectangle rather than extending it, so nothing remains
        // from receivers that were registered earlier.
        mReceiversRect = mReceivers.isEmpty() ? rect : mReceiversRect.united(rect);
    }
    mReceivers.append(receiver);
    if (widget)
        widget->installEventFilter(mLayoutListener);
}

void cDragAndDropFramework::UnRegisterReceiver(cDropReceiver* receiver)
{
    mReceivers.removeAll(receiver);
    // Forgotten at once, so that a drop before the next move cannot call a receiver that has left.
    // The union shrinks later, in the queued update.
    if (mHoverReceiver == receiver)
        mHoverReceiver = nullptr;
    QueueGeometryUpdate();
}

void cDragAndDropFramework::RequestReceiverGeometryUpdate()
{
    QueueGeometryUpdate();
}

void cDragAndDropFramework::QueueGeometryUpdate()
{
    mGeometryUpdatePending = true;
    // Each call posts its own invocation. The first to run clears the pending flag, and the rest
    // return early: after ten resizes in a row, one recomputes and nine do nothing.
    QMetaObject::invokeMethod(this, "UpdateReceiverGeometry", Qt::QueuedConnection);
}

void cDragAndDropFramework::ClearReceivers()
{
    mReceivers.clear();
    mHoverReceiver = nullptr;
    mReceiversRect = QRect();
}

void cDragAndDropFramework::UpdateReceiverGeometry()
{
    // With no layout or no receivers the flag stays set, so the work is still due when a later
    // queued call finds both.
    if (!mLayout || !mGeometryUpdatePending || mReceivers.isEmpty())
        return;
    QRect rect = MapRectToBase(mReceivers.first()->GetReceiverWidget());
    for (int i = 1; i < mReceivers.size(); ++i)
        rect = rect.united(MapRectToBase(mReceivers.at(i)->GetReceiverWidget()));
    mReceiversRect = rect;
    mGeometryUpdatePending = false;
}

void cDragAndDropFramework::RegisterSource(cDragSource* source)
{
    if (source)
        source->installEventFilter(this);
}

void cDragAndDropFramework::UnRegisterSource(cDragSource* source)
{
    if (source)
        source->removeEventFilter(this);
}

bool cDragAndDropFramework::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true below consumes the event; returning false lets the source handle it as usual.
    auto* source = qobject_cast<cDragSource*>(watched);
    if (!source || !source->IsDraggable())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Both the threshold and the grab offset are measured from this point. The press still
        // reaches the source, so it can react to a plain tap.
        mPressPoint = static_cast<QMouseEvent*>(event)->screenPos().toPoint();
        return false;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->screenPos().toPoint();
        if (mDraggedWidget) {
            mDraggedWidget->move(global + mGrabOffset);
            CheckHover(mouse);
            return true;
        }
        const QPoint moved = global - mPressPoint;
        // With a threshold of 10, a move of 6 across and 4 down is not yet a drag, while 7 and 4
        // start one.
        if (std::abs(moved.x()) + std::abs(moved.y()) <= source->DragThreshold())
            return false;
        BeginDrag(source, mouse);
        // BeginDrag refused. The source keeps its event, and the next move past the threshold
        // tries again.
        if (!mDraggedWidget)
            return false;
        mDraggedWidget->move(global + mGrabOffset);
        CheckHover(mouse);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // No drag was started, so the release belongs to the source as the end of a tap.
        if (!mDraggedWidget)
            return false;
        Drop();
        return true;
    default:
        return false;
    }
}

void cDragAndDropFramework::BeginDrag(cDragSource* source, QMouseEvent* event)
{
    // Both refusals come before any member is set, so a failed start leaves no half-begun drag
    // behind.
    QWidget* base = mLayout ? mLayout->parentWidget() : nullptr;
    if (!base) {
        QZ_ERROR("Drag of %s refused: no layered layout to float it on", qPrintable(source->objectName()));
        return;
    }
    cDraggableWidget* copy = source->CreateDraggableWidget();
    if (!copy) {
        QZ_ERROR("Drag of %s refused: the source made no copy", qPrintable(source->objectName()));
        return;
    }
    mDragSource = source;
    mDraggedWidget = copy;
    copy->installEventFilter(this);
    // The copy's geometry is taken as relative to its source: a copy at (0, 0) from a source at
    // (200, 300) in the base starts at (200, 300).
    const QRect rect = copy->geometry().translated(MapRectToBase(source).topLeft());
    mLayout->AddToLayer({copy, rect, UI_LAYER_DRAG, false});
    // From the press, not from this first move past the threshold: the copy
    // keeps the place under the finger where it was picked up. Measured from
    // the move, it trailed the finger by the whole first move (tens of pixels
    // on a quick drag), and a drop landed on the strip beside the one under
    // the finger, replacing that strip's channel.
    Q_UNUSED(event);
    // Adding this offset to the finger's screen position gives the start corner plus the finger's
    // travel, so the base's own place on the screen cancels out. Start corner (200, 300) and press
    // (230, 310) give (-30, -10); a finger at (260, 350) then puts the copy at (230, 340).
    mGrabOffset = rect.topLeft() - mPressPoint;
}

void cDragAndDropFramework::CheckHover(QMouseEvent* event)
{
    // Chosen afresh on every move; it stays null when no receiver qualifies.
    mHoverReceiver = nullptr;
    const QRect active = mDraggedWidget->ActiveGeometry();
    if (!active.intersects(mReceiversRect)) {
        // Leaving the receivers' area is announced once; further moves outside it notify nobody.
        if (mHovering) {
            mHovering = false;
            NotifyHover();
        }
        return;
    }
    // This means only that the copy touches the union of the receivers. In a gap between them
    // mHoverReceiver can still be null.
    mHovering = true;
    const QPoint pointer = mLayout->parentWidget()->mapFromGlobal(event->screenPos().toPoint());

    QList<cDropReceiver*> candidates;
    if (mHoverByPointer) {
        for (cDropReceiver* receiver : mReceivers) {
            QWidget* widget = receiver->GetReceiverWidget();
            if (widget && widget->isVisible() && MapRectToBase(widget).contains(pointer) &&
                receiver->AcceptsDrop(mDragSource))
                candidates.append(receiver);
        }
    }
    // A single accepting receiver under the finger wins whatever the overlaps. With several, the
    // overlap decides among those; with none, among all receivers.
    if (candidates.size() == 1) {
        mHoverReceiver = candidates.first();
    } else {
        // The greatest overlap wins; on a tie, the leftmost receiver.
        const QList<cDropReceiver*>& examined = candidates.isEmpty() ? mReceivers : candidates;
        int bestArea = 0;
        int bestX = kDragNoReceiverX;
        for (cDropReceiver* receiver : examined) {
            QWidget* widget = receiver->GetReceiverWidget();
            if (!widget || !widget->isVisible())
                continue;
            const QRect overlap = MapRectToBase(widget).intersected(active);
            const int area = overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
            const int x = widget->x();
            // AcceptsDrop is asked last, only of a receiver that would take the lead. An overlap
            // of 0 cannot win. With equal areas of 1200 at x 100 and then x 40, the second takes
            // over.
            if (area > bestArea && receiver->AcceptsDrop(mDragSource)) {
                mHoverReceiver = receiver;
                bestArea = area;
                bestX = x;
            } else if (area == bestArea && area > 0 && x < bestX && receiver->AcceptsDrop(mDragSource)) {
                mHoverReceiver = receiver;
                bestX = x;
            }
        }
    }
    NotifyHover();
}

void cDragAndDropFramework::NotifyHover()
{
    // The others are told to leave before the chosen one is told to enter. Source and copy must
    // exist here, so this may run only during a drag.
    for (cDropReceiver* receiver : mReceivers)
        if (receiver != mHoverReceiver)
            receiver->HoverLeave();
    if (mHoverReceiver) {
        mDraggedWidget->HoverEnter(mHoverReceiver);
        mDragSource->SourceHoverEnter(mHoverReceiver);
        mHoverReceiver->HoverEnter(mDragSource);
    } else {
        mDraggedWidget->HoverLeave();
        mDragSource->SourceHoverLeave();
    }
}

void cDragAndDropFramework::Drop()
{
    // The receiver acts first, then the source learns where it was dropped, with null for nowhere.
    // Both calls need mDragSource, so the state is cleared only at the end.
    if (mHoverReceiver)
        mHoverReceiver->DropAction(mDragSource);
    mDragSource->DropEvent(mHoverReceiver);
    for (cDropReceiver* receiver : mReceivers)
        receiver->HoverLeave();
    if (mLayout)
        mLayout->RemoveFromLayer(mDraggedWidget);
    // Deleted once control returns to the event loop, since this runs inside the handling of a
    // mouse event.
    mDraggedWidget->deleteLater();
    mHoverReceiver = nullptr;
    mDragSource = nullptr;
    // Null again, so the next move is measured against the threshold instead of shifting a copy.
    mDraggedWidget = nullptr;
    mHovering = false;
}
