/*
 * Shows the dragged strip and an icon that follows what is under it. HoverEnter and HoverLeave
 * choose the icon from the swap and trash flags, which a target sets after construction; without
 * them the icon is a tick or nothing. mIconKey changes together with the icon's visibility.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

cChannelStripDraggable::cChannelStripDraggable(sChannelStripKey Key, int Width, QWidget* Parent)
    : cDraggableWidget(Parent),
      mTile(new cChannelStripWidget(Key, true, true, true, true, Qt::Vertical, Width, this)),
      mIcon(new cImageWidget(this))
{
    // The icon margin of the copy is not scaled.
    mTile->move(18, 18);
    mIcon->hide();
}

void cChannelStripDraggable::ShowIcon(const QString& Key)
{
    mIconKey = Key;
    mIcon->SetIcon(Key, cImageWidget::STRETCHED);
    mIcon->show();
    mIcon->raise();
}

void cChannelStripDraggable::HoverEnter(cDropReceiver* Receiver)
{
    mIcon->setGeometry(0, 0, mTile->width(), mTile->width());
    if (mSwapping) {
        // Back over the strip it came from, a drop changes nothing.
        if (!mDragSource || Receiver == mDragSource) {
            mIconKey.clear();
            mIcon->hide();
            return;
        }
        ShowIcon("SWAP");
        return;
    }
    ShowIcon("TICK_LIST");
}

void cChannelStripDraggable::HoverLeave()
{
    if (mTrashIfNoTarget) {
        ShowIcon("DELETE_LIST");
        return;
    }
    mIconKey.clear();
    mIcon->hide();
}

// Leaves the icon margin out: a copy at (100, 50) reports its tile at (118, 68) in the parent's
// coordinates.
QRect cChannelStripDraggable::ActiveGeometry()
{
    return mTile->geometry().translated(pos());
}
