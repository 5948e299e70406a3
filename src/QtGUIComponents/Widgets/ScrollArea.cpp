/*
 * Turns mouse drags into scroll bar movement. Press, move and release share the last position and
 * two flags: one says a drag is running, the other whether it has scrolled yet.
 */
#include "QtGUIComponents/Widgets/ScrollArea.h"

#include <QMouseEvent>
#include <QScrollBar>

cScrollArea::cScrollArea(QWidget* parent) : QScrollArea(parent) {}

void cScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mLastPosition = event->localPos().toPoint();
    mPressed = true;
    mMoved = false;
}

void cScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->localPos().toPoint();
    if (!mPressed) {
        // The press went to a child: the gesture starts here.
        mLastPosition = position;
        // This first move only records the position, so the contents don't jump.
        mPressed = true;
        mMoved = false;
        return;
    }
    if (position.x() != mLastPosition.x()) {
        // Going from x 100 to 90 raises the value by 10, so the contents follow the pointer left.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + mLastPosition.x() - position.x());
        mLastPosition.setX(position.x());
        mMoved = true;
    }
    if (position.y() != mLastPosition.y()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + mLastPosition.y() - position.y());
        mLastPosition.setY(position.y());
        mMoved = true;
    }
}

void cScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mPressed = false;
    // A release without movement is a plain click, so it is left to the parent widget.
    if (!mMoved)
        event->ignore();
}

void cScrollArea::mouseDoubleClickEvent(QMouseEvent*) {}
