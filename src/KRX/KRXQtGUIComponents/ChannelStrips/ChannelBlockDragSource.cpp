/*
 * Gathers selected strips into a map sorted by channel number, lies over them and builds the
 * floating block from their tiles. AddBlockMembers hands the mouse from the strips to this source,
 * and ClearBlockMembers hands it back; a drop on a receiver ends in the latter. The union of the
 * strips' geometries and their painting rely on strips and source sharing one parent's
 * coordinates. The block state is set by the caller, and here only clearing resets it.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/Channel.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/DraggableBlock.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace {
// FX returns sort after every channel of the frame's other kinds.
constexpr int kFXReturnOrderOffset = 64;
} // namespace

cChannelBlockDragSource::cChannelBlockDragSource(QWidget* Parent) : cDragSource(Parent) {}

void cChannelBlockDragSource::AddBlockMembers(const QList<cChannelStripDragSource*>& Members)
{
    // Without a holder or channel manager no member resolves, so a first call ends in the empty
    // branch below and hides the source.
    cChannelManager* channels =
        cUIManagerHolder::HasInstance() ? cUIManagerHolder::Instance()->GetChannelManager() : nullptr;
    for (cChannelStripDragSource* member : Members) {
        cChannel* channel = channels ? channels->GetChannel(member->GetKey()) : nullptr;
        if (!channel)
            continue;
        // The key sets the block order, whatever the order of selection: channel number 3 gets 3,
        // FX return number 3 gets 67.
        const int order = channel->GetChannelNumber() + (channel->IsFXReturnKind() ? kFXReturnOrderOffset : 0);
        mMembers.insert(order, member);
    }
    if (mMembers.isEmpty()) {
        hide();
        mUnion = QRect();
        return;
    }
    mUnion = QRect();
    for (cChannelStripDragSource* member : mMembers) {
        mUnion = mUnion.united(member->geometry());
        member->SetDraggable(false);
        member->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    // Only the widget grows, by a scaled 4 pixels above and below; mUnion keeps the exact bounds
    // that DraggableGeometry reports.
    setGeometry(mUnion.adjusted(0, -cChannelStripWidget::ScaledPixels(4), 0, cChannelStripWidget::ScaledPixels(4)));
    show();
    update();
}

void cChannelBlockDragSource::ClearBlockMembers()
{
    hide();
    for (cChannelStripDragSource* member : mMembers) {
        member->SetDraggable(true);
        member->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    mUnion = QRect();
    mMembers.clear();
    mBlockState = eNothingSelected;
}

void cChannelBlockDragSource::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor yellow(255, 255, 0, 180);
    painter.setPen(QPen(yellow, 2));
    painter.setBrush(yellow);
    for (cChannelStripDragSource* member : mMembers)
        painter.drawRect(member->geometry().translated(-pos()));
}

cDraggableWidget* cChannelBlockDragSource::CreateDraggableWidget() const
{
    if (mMembers.isEmpty())
        return nullptr;
    cChannelStripDragSource* first = mMembers.first();
    cChannelStripDragSource* last = mMembers.last();
    auto* block = new cDraggableBlock(mMembers.size(), first->GetTile()->width(), parentWidget());
    auto* layout = static_cast<QHBoxLayout*>(block->layout());
    for (cChannelStripDragSource* member : mMembers) {
        // Each member's own floating strip lends its tile to the block.
        auto* copy = static_cast<cChannelStripDraggable*>(member->CreateDraggableWidget());
        cChannelStripWidget* tile = copy->GetTile();
        // Reparenting comes before the delete below, or the copy would take its tile with it;
        // setParent also hides the tile, hence the show().
        tile->setParent(block);
        tile->setMinimumSize(member->DraggableGeometry().size());
        layout->addWidget(tile);
        tile->show();
        delete copy;
    }
    const QRect firstGeometry = first->DraggableGeometry();
    block->setFixedSize(last->width() * mMembers.size() + cChannelStripWidget::ScaledPixels(18), firstGeometry.height());
    // The framework floats the copy from this source's place.
    block->move(first->pos() + firstGeometry.topLeft() - pos());
    return block;
}

void cChannelBlockDragSource::DropEvent(cDropReceiver* Receiver)
{
    // A drop on nothing keeps the selection, so the block can be dragged again.
    if (Receiver)
        ClearBlockMembers();
}
