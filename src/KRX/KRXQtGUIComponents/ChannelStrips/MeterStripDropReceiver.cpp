/*
 * Lets one place of a meter page act as drag source and drop target at once. A drop between two
 * places is an exchange: the target first has the source take its key through
 * ReciprocalDropAction, then takes the dragged key itself, both by way of TakeKey. There a gap
 * becomes a filled place, and it never turns back into a gap. A strip released over no target is
 * announced with StripRemoved and then blanked.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "Common/Qt/DebugTrace.h"

#include <QHBoxLayout>

namespace {
// Width of a meter page's tile, in base pixels.
constexpr int kMeterTileWidth = 27;
// Equals Qt's QWIDGETSIZE_MAX, so setting it as the maximum lifts an earlier size limit.
constexpr int kUnlimitedWidth = 16777215;
} // namespace

cMeterStripDropReceiver::cMeterStripDropReceiver(sChannelStripKey Key, QWidget* Parent)
    : cChannelStripDragSource(Key, cChannelStripWidget::ScaledPixels(kMeterTileWidth), Parent),
      mEmpty(false),
      mEndStrip(false),
      mOverlayPosition(eOverlayCentre)
{
    Build();
}

cMeterStripDropReceiver::cMeterStripDropReceiver(QWidget* Parent)
    : cChannelStripDragSource(sChannelStripKey(), cChannelStripWidget::ScaledPixels(kMeterTileWidth), Parent),
      mEmpty(true),
      mEndStrip(true),
      mOverlayPosition(eOverlayLeft)
{
    Build();
    mTile->hide();
}

void cMeterStripDropReceiver::Build()
{
    // Not fixed yet: SetFixedSize decides by kind of place.
    setMinimumSize(0, 0);
    setMaximumSize(kUnlimitedWidth, kUnlimitedWidth);
    mOverlay = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mOverlay->setFixedSize(mTile->size());
    mOverlay->raise();
    mOverlay->hide();
    SetupLayout();
    // Has to follow the creation of the overlay, whose size it reads.
    SetFixedSize();
}

void cMeterStripDropReceiver::SetupLayout()
{
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    // Deleting a layout item does not delete the widget it held, so mTile survives and can be
    // added again between the stretches.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(mTile);
    layout->addStretch();
}

void cMeterStripDropReceiver::SetFixedSize()
{
    const QSize tile = mTile->size();
    if (mEmpty) {
        setMinimumSize(10, tile.height());
        // An ordinary gap stays between 10 and 20 pixels wide, while one at the end of a row may
        // grow to take up the remaining width.
        setMaximumSize(mEndStrip ? kUnlimitedWidth : 20, tile.height());
    } else {
        setFixedSize(tile);
    }
    const QSize overlay = mOverlay->size();
    int x = 0;
    // In a place 100 wide with an overlay 27 wide, x is 0 on the left, 73 on the right and 36 in
    // the centre.
    if (mOverlayPosition == eOverlayRight)
        x = width() - overlay.width();
    else if (mOverlayPosition == eOverlayCentre)
        x = (width() - overlay.width()) / 2;
    mOverlay->move(x, (height() - overlay.height()) / 2);
}

void cMeterStripDropReceiver::SetEndStrip(bool EndStrip, eOverlayPosition Position)
{
    mEndStrip = EndStrip;
    mOverlayPosition = Position;
    SetFixedSize();
}

bool cMeterStripDropReceiver::IsNeighbourOfGap(cDragSource* Source) const
{
    auto* other = qobject_cast<cMeterStripDropReceiver*>(Source);
    // For a gap at index 4 these are the strips 3 and 5 of the same row.
    return mEmpty && other && other->mRow == mRow && (other->mIndex == mIndex + 1 || other->mIndex == mIndex - 1);
}

bool cMeterStripDropReceiver::AcceptsDrop(cDragSource* Source)
{
    if (!mEmpty)
        return true;
    auto* other = qobject_cast<cMeterStripDropReceiver*>(Source);
    // A source that is not a meter place has no row, so it is treated like one from another row.
    if (!other || other->mRow != mRow)
        return mAcceptsOtherRows;
    // Dropped beside itself a strip would not move.
    return !IsNeighbourOfGap(Source);
}

void cMeterStripDropReceiver::HoverEnter(cDragSource* Source)
{
    if (!AcceptsDrop(Source) || IsNeighbourOfGap(Source))
        return;
    // Places the overlay anew from the current width, which the layout may have changed since the
    // last call.
    SetFixedSize();
    mOverlay->SetColour(QColor(255, 0, 0, 130));
    mOverlay->show();
    mOverlay->raise();
}

void cMeterStripDropReceiver::HoverLeave()
{
    SetFixedSize();
    mOverlay->hide();
}

void cMeterStripDropReceiver::TakeKey(sChannelStripKey Key)
{
    RecreateStripWidget(Key);
    mTile->move(0, 0);
    if (mEmpty) {
        // Cleared before SetFixedSize, which then fixes the place to its tile, and before the
        // signals, so that their slots find the place filled.
        mEmpty = false;
        SetFixedSize();
        emit EmptyFilled();
    }
    emit StateChanged();
}

void cMeterStripDropReceiver::DropAction(cDragSource* Source)
{
    auto* strip = qobject_cast<cChannelStripDragSource*>(Source);
    if (!strip || !AcceptsDrop(Source))
        return;
    // Copied before the exchange, because ReciprocalDropAction below gives the source this place's
    // key.
    const sChannelStripKey key = strip->GetKey();
    if (int(key.mType) > 16)
        QZ_ERROR("Invalid channel strip type (NewChannelStripKey.mChannelStripType) in DropAction");
    if (auto* other = qobject_cast<cMeterStripDropReceiver*>(Source)) {
        if (IsNeighbourOfGap(Source))
            return;
        // The dragged strip takes this place's key: a swap, or a gap left
        // behind when this place was one.
        other->ReciprocalDropAction(this);
    }
    // A gap goes on even when the keys match, since TakeKey is what clears mEmpty and emits
    // EmptyFilled.
    if (key == mKey && !mEmpty)
        return;
    TakeKey(key);
}

void cMeterStripDropReceiver::ReciprocalDropAction(cMeterStripDropReceiver* Other)
{
    if (!AcceptsDrop(Other))
        return;
    if (Other->GetKey() == mKey && !mEmpty)
        return;
    TakeKey(Other->GetKey());
}

cDraggableWidget* cMeterStripDropReceiver::CreateDraggableWidget() const
{
    return CreateTargetDraggable(this);
}

void cMeterStripDropReceiver::SourceHoverEnter(cDropReceiver*)
{
    SetFixedSize();
    mOverlay->hide();
}

void cMeterStripDropReceiver::SourceHoverLeave()
{
    // Released here the strip would leave the page: marked in red.
    SetFixedSize();
    mOverlay->SetColour(QColor(255, 0, 0, 255));
    mOverlay->show();
    mOverlay->raise();
}

void cMeterStripDropReceiver::DropEvent(cDropReceiver* Target)
{
    // Dropped on a target, the strip has already taken that target's key.
    if (Target)
        return;
    // Emitted while mKey still names the strip. mEmpty stays false, so the blanked place does not
    // count as a gap.
    emit StripRemoved();
    if (mKey.mType != eNoChannelStrip) {
        RecreateStripWidget(sChannelStripKey());
        mTile->move(0, 0);
    }
}
