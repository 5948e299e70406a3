/*
 * Shows one strip as a tile that can be picked up, and builds the floating copy that follows the
 * pointer. mKey and mTile must stay in step: RecreateStripWidget changes both together, and the
 * copies take the key from one and the width from the other. Plain sources make copies without
 * swap or trash behaviour, while targets use CreateTargetDraggable to get both.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "Common/Qt/DebugTrace.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include <cmath>

namespace {
// Room left of and above a floating strip for its icon, in base pixels.
constexpr int kIconMargin = 18;
} // namespace

cChannelStripDragSource::cChannelStripDragSource(sChannelStripKey Key, int Width, QWidget* Parent)
    : cDragSource(Parent), mKey(Key)
{
    mTile = new cChannelStripWidget(Key, true, true, true, true, Qt::Vertical, Width, this);
    const int extra = static_cast<int>(std::lround(8 * cScreenScaling::GetScalingFactor()));
    // The 8 base pixels leave 4 on each side, which is where a replaced tile and a target's hover
    // overlay are put.
    setFixedSize(mTile->width() + extra, mTile->height());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addItem(new QSpacerItem(cChannelStripWidget::ScaledPixels(3), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    layout->addWidget(mTile);
    layout->addItem(new QSpacerItem(cChannelStripWidget::ScaledPixels(3), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
}

int cChannelStripDragSource::DragThreshold() const
{
    return cChannelStripWidget::ScaledPixels(5);
}

QRect cChannelStripDragSource::DraggableGeometry() const
{
    QRect rect = mTile->geometry();
    // Only the top left corner moves, so the rectangle grows: at scale 1 a tile at (4, 0) gives
    // (-14, -18) with its bottom right corner unchanged.
    rect.setTopLeft(rect.topLeft() - QPoint(cChannelStripWidget::ScaledPixels(kIconMargin), cChannelStripWidget::ScaledPixels(kIconMargin)));
    return rect;
}

cDraggableWidget* cChannelStripDragSource::CreateDraggableWidget() const
{
    auto* copy = new cChannelStripDraggable(mKey, mTile->GetWidth(), parentWidget());
    copy->setGeometry(DraggableGeometry());
    return copy;
}

void cChannelStripDragSource::RecreateStripWidget(sChannelStripKey Key)
{
    if (int(Key.mType) > 16)
        QZ_ERROR("Recreating invalid strip (%d)", int(Key.mType));
    mKey = Key;
    const int width = mTile->GetWidth();
    layout()->removeWidget(mTile);
    mTile->hide();
    // Deletion waits for the event loop, since the old tile may still be in use further up the
    // call stack.
    mTile->deleteLater();
    mTile = new cChannelStripWidget(Key, true, true, true, true, Qt::Vertical, width, this);
    mTile->move(cChannelStripWidget::ScaledPixels(4), 0);
    mTile->lower();
    mTile->show();
}

void cChannelStripDragSource::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes its release handling before listeners hear of the click.
    cDragSource::mouseReleaseEvent(event);
    emit MouseClicked();
}

cDraggableWidget* cChannelStripDragSource::CreateTargetDraggable(const cDropReceiver* From) const
{
    auto* copy = new cChannelStripDraggable(mKey, mTile->GetWidth(), parentWidget());
    copy->SetTrashIfNoTarget(true);
    copy->SetSwapping(true);
    copy->SetDragSource(From);
    copy->setGeometry(DraggableGeometry());
    return copy;
}
