/*
 * Joins the dragging and receiving sides of a strip target and marks it red while something hovers
 * over it. DropAction and AssignStrip do nothing here, so a derived target supplies both;
 * ReciprocalDropAction calls the virtual AssignStrip to do its half of a swap. The overlay is a
 * sibling of the tile, so tile changes go through RecreateTile to keep it on top.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <cmath>

namespace {
// Every corner of the hover overlay is rounded.
constexpr int kAllCorners = 15;
} // namespace

cChannelStripDropReceiverBase::cChannelStripDropReceiverBase(UBYTE Layer, UBYTE Strip, sChannelStripKey Key,
                                                             int Width, QWidget* Parent)
    : cChannelStripDragSource(Key, Width, Parent),
      mLayer(Layer),
      mStrip(Strip),
      mHoverOverlay(new cColouredWidget(this, QColor(0, 0, 0, 0)))
{
    mHoverOverlay->SetRoundedCornerFlags(kAllCorners);
    mHoverOverlay->SetCornerRadius(cChannelStripWidget::ScaledPixels(4), cChannelStripWidget::ScaledPixels(4));
    mHoverOverlay->setFixedSize(mTile->size());
    mHoverOverlay->move(cChannelStripWidget::ScaledPixels(4), 0);
    mHoverOverlay->raise();
    mHoverOverlay->hide();
}

cDraggableWidget* cChannelStripDropReceiverBase::CreateDraggableWidget() const
{
    // Passing itself lets the copy recognise its origin and show no swap icon there.
    return CreateTargetDraggable(this);
}

void cChannelStripDropReceiverBase::DropAction(cDragSource*) {}

void cChannelStripDropReceiverBase::AssignStrip(sChannelStripKey) {}

void cChannelStripDropReceiverBase::HoverEnter(cDragSource*)
{
    mHoverOverlay->SetColour(QColor(255, 0, 0, 130));
    mHoverOverlay->show();
    mHoverOverlay->raise();
}

void cChannelStripDropReceiverBase::HoverEnterSecondary(cDragSource* Source)
{
    HoverEnter(Source);
}

void cChannelStripDropReceiverBase::HoverLeave()
{
    mHoverOverlay->hide();
}

// Builds the tile again even for an unchanged key, since its label and validity depend on the
// configuration; nothing is assigned.
void cChannelStripDropReceiverBase::InputOrMixConfigChanged(sChannelStripKey Key)
{
    RecreateTile(Key);
}

// Reads the other target's key, so it must run before that target takes its new strip.
void cChannelStripDropReceiverBase::ReciprocalDropAction(cChannelStripDropReceiverBase* Other)
{
    if (Other->GetKey() == mKey)
        return;
    AssignStrip(Other->GetKey());
}

void cChannelStripDropReceiverBase::RecreateTile(sChannelStripKey Key)
{
    RecreateStripWidget(Key);
    mHoverOverlay->raise();
}

int cChannelStripDropReceiverBase::GetGlobalXCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cChannelStripDropReceiverBase::GetGlobalYCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).y();
}
