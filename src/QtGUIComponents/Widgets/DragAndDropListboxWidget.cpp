/*
 * Layers dragging in both directions over the base list box's mouse and paint handling. A left
 * press records where the stroke began; a later move measures against that point and may run a
 * drag, which blocks inside the move handler until it ends. For incoming drags, enter and move
 * events set mDropIndex, painting reads it, and leave or drop puts it back to -1. mDragInProgress
 * ties the two sides together, so the list turns away drags while its own is running.
 */
#include "QtGUIComponents/Widgets/DragAndDropListboxWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {
const char* const kListboxDragMimeType = "text/plain";
} // namespace

const QColor cDragAndDropListboxWidget::kDropMarkerColour(255, 0, 0, 200);

cDragAndDropListboxWidget::cDragAndDropListboxWidget(QWidget* parent)
    : cListboxWidget(parent), mListener(nullptr), mDragEnabled(false), mPressPoint(0, 0), mDropIndex(-1),
      mDragInProgress(false)
{
    // Without this Qt delivers no drag or drop events to the widget.
    setAcceptDrops(true);
}

void cDragAndDropListboxWidget::SetSelectedIndex(int index, int pixelsOffset)
{
    mPixelsOffset = pixelsOffset;
    ValidateOffset();
    cListboxWidget::SetSelectedIndex(index);
}

void cDragAndDropListboxWidget::SetDropIndex(int index)
{
    if (index == mDropIndex)
        return;
    mDropIndex = index;
    cDrawingUtility::Update(mListboxBoxWidget);
}

QMimeData* cDragAndDropListboxWidget::CreateDragData(int index)
{
    // Two bytes hold indexes 0 to 65535. Index 300 is 0x012C, stored as 0x01 and 0x2C, and
    // ReadDragIndex rebuilds it as 1 * 256 + 44.
    QByteArray bytes(2, '\0');
    bytes[0] = char((index >> 8) & 0xFF);
    bytes[1] = char(index & 0xFF);
    auto* data = new QMimeData;
    data->setData(kListboxDragMimeType, bytes);
    return data;
}

bool cDragAndDropListboxWidget::ReadDragIndex(const QMimeData* data, int& index)
{
    // Null data becomes an empty array and takes the same refusal as a wrong length; index is then
    // left untouched.
    const QByteArray bytes = data ? data->data(kListboxDragMimeType) : QByteArray();
    if (bytes.size() != 2) {
        QZ_ERROR("Refused a list entry drop of %d bytes; an entry index is 2", int(bytes.size()));
        return false;
    }
    index = (UBYTE(bytes[0]) << 8) | UBYTE(bytes[1]);
    return true;
}

Qt::DropAction cDragAndDropListboxWidget::ExecDrag(QDrag* drag)
{
    return drag->exec(Qt::CopyAction);
}

void cDragAndDropListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mPressPoint = event->localPos().toPoint();
    cListboxWidget::mousePressEvent(event);
}

void cDragAndDropListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    cListboxWidget::mouseReleaseEvent(event);
}

void cDragAndDropListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The entry comes from the height of the press, not of the pointer now, so a stroke that
    // drifts up or down still carries the entry first touched. Only sideways travel counts:
    // pressed at x 100, the drag starts at 126 or at 74.
    const int index = GetIndexOfItemAtLoaction(mPressPoint.y(), false, true);
    // An empty list has nothing to give.
    if (mDragEnabled && index >= 0 && std::abs(event->localPos().toPoint().x() - mPressPoint.x()) >= kDragStartDistance) {
        ReleaseTouchedIndex();
        // QDrag has to be on the heap, because Qt deletes it after the drag; it also takes
        // ownership of the mime data.
        auto* drag = new QDrag(this);
        drag->setMimeData(CreateDragData(index));
        drag->setDragCursor(QPixmap(), Qt::CopyAction);
        // The flag must surround the call, since drag events can reach this widget while exec is
        // still running.
        mDragInProgress = true;
        ExecDrag(drag);
        mDragInProgress = false;
    }
    cListboxWidget::mouseMoveEvent(event);
}

int cDragAndDropListboxWidget::DropIndexAt(int y) const
{
    // Half an entry is added to find the nearest boundary instead of the entry under the pointer:
    // with entries 40 high, y 19 looks up height 39 and y 20 looks up height 40.
    return GetIndexOfItemAtLoaction(y + GetItemHeight() / 2, false, false);
}

void cDragAndDropListboxWidget::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void cDragAndDropListboxWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The list's own entries cannot be dropped back on it.
    if (event->source() == this || mDragInProgress) {
        event->ignore();
        return;
    }
    event->setDropAction(event->proposedAction());
    event->accept();
    SetDropIndex(DropIndexAt(event->pos().y()));
}

void cDragAndDropListboxWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::dropEvent(QDropEvent* event)
{
    // Only the check uses this value. The listener receives the event itself and can decode it
    // with ReadDragIndex.
    int index = -1;
    // The marker goes with every drop, taken or not: no leave follows a drop.
    if (!mListener || mDragInProgress || !ReadDragIndex(event->mimeData(), index)) {
        event->ignore();
        SetDropIndex(-1);
        return;
    }
    event->accept();
    // The marker is cleared after the call, so the listener can still read the insertion place
    // from GetDropIndex.
    mListener->ItemDropped(this, event);
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::ListboxBoxPaintEvent(QPaintEvent* event)
{
    // The entries are painted first so that the marker lies on top of them.
    cListboxWidget::ListboxBoxPaintEvent(event);
    if (mDropIndex == -1)
        return;
    // With entries 40 high, index 3 and a scroll offset of 50, the boundary is at 70 and the bar
    // covers 64 to 71. The lower limit of -6 leaves the bar's last 2 rows visible at the top edge.
    const int top = std::max(mDropIndex * GetItemHeight() - mPixelsOffset - kDropMarkerRise, -kDropMarkerRise);
    QPainter painter(mListboxBoxWidget);
    painter.fillRect(QRect(0, top, mListboxBoxWidget->width() - cListboxBoxWidget::GetScrollerWidth(),
                           kDropMarkerHeight),
                     kDropMarkerColour);
}
