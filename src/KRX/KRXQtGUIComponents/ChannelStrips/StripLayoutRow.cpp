/*
 * Lays out one row of tiles between two meter scales and passes strips on along a chain of rows.
 * mTiles and mStripLayout hold the same widgets in the same order, which is why tiles come and go
 * through AddStripToLayoutAtIndex and RemoveStripFromLayout. InsertStrip pushes a surplus tile on
 * to the next row, ExchangeStrip swaps one for one, and InstallStrip leaves a surplus where it is.
 * An event filter on the tiles and their meters keeps the scales shown and aligned, and the label
 * class turns a meter's top and height into label positions.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Common/Qt/DebugTrace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The meter scale of a row: -30 to +18 dB in 1/256 dB.
constexpr int kRowScaleMinimum = -7680;
constexpr int kRowScaleMaximum = 4608;
// Width of the tiles a row makes, in base pixels.
constexpr int kRowTileWidth = 27;
} // namespace

cStripLayoutRowLabels::cStripLayoutRowLabels(QWidget* Parent) : QWidget(Parent)
{
    // The order matters: UpdatePositions works out each label's gain from its index, not from its
    // text.
    for (const char* text : {"+10", "0", "-10", "-20"}) {
        auto* label = new cTextDisplay(text, cChannelStripWidget::CompactLabelStyle(), this);
        label->setFixedSize(cChannelStripWidget::ScaledPixels(15), cChannelStripWidget::ScaledPixels(20));
        label->SetAlignment(Qt::AlignCenter);
        mLabels.append(label);
    }
}

void cStripLayoutRowLabels::SetAlignment(Qt::Alignment Alignment)
{
    for (cTextDisplay* label : mLabels)
        label->SetAlignment(Alignment);
}

void cStripLayoutRowLabels::UpdatePositions()
{
    // A meter's place as a metered tile lays it out, unless the row has told
    // where its meters stand: the tile's name plate and spacings take more
    // than the 98 pixels of a bare tile, and labels placed for a taller meter
    // drift off its marks towards -20 dB.
    const bool placed = mMeterHeight > 0;
    const int meter = placed ? mMeterHeight
                             : static_cast<int>(height() - cChannelStripWidget::kBaseHeight * cChannelStripWidget::Scale());
    const int top = placed ? mMeterTop : cChannelStripWidget::ScaledPixels(5);
    for (int i = 0; i < mLabels.size(); ++i) {
        // Gains are in 1/256 dB, so 2560 is 10 dB: indices 0 to 3 give 2560, 0, -2560 and -5120,
        // which are +10, 0, -10 and -20 dB.
        const int gain = 2560 - 2560 * i;
        // The gain's height counts up from the meter's foot, while y counts down from the top. The
        // last 10 pixels are half of a label's 20, so that its middle and not its top edge meets
        // the mark.
        const int y = top + meter - cScaleUtility::GetHeightFromGain(gain, kRowScaleMinimum, kRowScaleMaximum, meter) -
                      cChannelStripWidget::ScaledPixels(10);
        mLabels[i]->move(0, y);
    }
}

void cStripLayoutRowLabels::SetMeterPlace(int Top, int Height)
{
    // Each metered tile reports its meter's moves and resizes, so the same place often arrives
    // several times.
    if (Top == mMeterTop && Height == mMeterHeight)
        return;
    mMeterTop = Top;
    mMeterHeight = Height;
    UpdatePositions();
}

void cStripLayoutRowLabels::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (cTextDisplay* label : mLabels)
        label->setFixedWidth(width());
    UpdatePositions();
}

cStripLayoutRow::cStripLayoutRow(bool FixedSlots, UBYTE StripsPerRow, bool ShowMeterLabels,
                                 cStripLayoutManager* Manager)
    : QWidget(Manager),
      mFixedSlots(FixedSlots),
      mStripsPerRow(StripsPerRow),
      mShowMeterLabels(ShowMeterLabels),
      mManager(Manager)
{
    if (objectName().isEmpty())
        setObjectName("cStripLayoutRow");
    resize(726, 211);
    mHorizontalLayout = new QHBoxLayout(this);
    mHorizontalLayout->setObjectName("horizontalLayout");
    mHorizontalLayout->setSpacing(3);
    mHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    mHorizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mLeftMeterLabels = new cStripLayoutRowLabels(this);
    mHorizontalLayout->addWidget(mLeftMeterLabels);
    mParentLayout = new QVBoxLayout();
    mParentLayout->setObjectName("mParentLayout");
    mParentLayout->setSpacing(20);
    mStripLayout = new QHBoxLayout();
    mStripLayout->setObjectName("mStripLayout");
    mStripLayout->setSpacing(2);
    mParentLayout->addLayout(mStripLayout);
    mHorizontalLayout->addLayout(mParentLayout, 1);
    mRightMeterLabels = new cStripLayoutRowLabels(this);
    mHorizontalLayout->addWidget(mRightMeterLabels);
    mHorizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (cStripLayoutRowLabels* labels : {mLeftMeterLabels, mRightMeterLabels}) {
        labels->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        labels->setMinimumSize(15, 0);
        labels->setFixedWidth(cChannelStripWidget::ScaledPixels(15));
        labels->hide();
    }
    // A fixed row starts with a blank in each place, so a row of 8 holds 8 tiles from the start
    // and a strip displaces a blank instead of making the row longer.
    if (mFixedSlots)
        for (int i = 0; i < mStripsPerRow; ++i)
            AddStripToLayoutAtIndex(UBYTE(i), MakeBlank(mManager->IsBlockSelectAvailable()));
}

cStripLayoutRow::~cStripLayoutRow() = default;

cChannelStripWidget* cStripLayoutRow::MakeBlank(bool PaintFrame) const
{
    return new cChannelStripWidget(sChannelStripKey(), PaintFrame, true, true, true, Qt::Horizontal,
                                   cChannelStripWidget::ScaledPixels(kRowTileWidth));
}

void cStripLayoutRow::AddStripToLayoutAtIndex(UBYTE Index, cChannelStripWidget* Tile)
{
    // An index past the end means append: index 9 in a row of 3 tiles becomes 3.
    const int at = std::min(int(Index), int(mTiles.size()));
    // The layout takes the tile as its child; reparenting hides it.
    mStripLayout->insertWidget(at, Tile, 1);
    mTiles.insert(at, Tile);
    // This runs before the filter goes on, so eventFilter doesn't see it; InsertStrip,
    // InstallStrip and ExchangeStrip call UpdateLabels themselves.
    Tile->show();
    // A page may hide a tile it placed (the FX meters hide a unit's strip
    // while its short path is off): the scales follow what the row shows.
    Tile->installEventFilter(this);
    // The scales line up with where a tile's meter stands once laid out.
    if (auto* metered = qobject_cast<cChannelStripWithMeters*>(Tile))
        if (QWidget* meter = metered->GetMainMeter())
            meter->installEventFilter(this);
}

void cStripLayoutRow::RemoveStripFromLayout(cChannelStripWidget* Tile)
{
    // The tile stays this row's child until another row takes it or the
    // caller lets it go (TakeStrip): a strip passed on to the next row is
    // reparented once, not twice.
    mStripLayout->removeWidget(Tile);
    // A tile that is no longer in the row does no harm here. cStripLayoutTargetSlot::StopTargeting
    // relies on that after the slot has been exchanged for a blank.
    mTiles.removeOne(Tile);
    Tile->removeEventFilter(this);
    if (auto* metered = qobject_cast<cChannelStripWithMeters*>(Tile))
        if (QWidget* meter = metered->GetMainMeter())
            meter->removeEventFilter(this);
}

void cStripLayoutRow::PlaceLabelsBy(const QWidget* Meter)
{
    // A meter without height hasn't been laid out yet, and one outside this row says nothing about
    // its scales.
    if (Meter->height() <= 0 || !isAncestorOf(Meter))
        return;
    const int top = Meter->mapTo(this, QPoint(0, 0)).y();
    for (cStripLayoutRowLabels* labels : {mLeftMeterLabels, mRightMeterLabels})
        if (labels)
            labels->SetMeterPlace(top - labels->y(), Meter->height());
}

cChannelStripWidget* cStripLayoutRow::Release(cChannelStripWidget* Tile)
{
    if (Tile) {
        // Hidden first, since a widget without a parent is a window of its own.
        Tile->hide();
        Tile->setParent(nullptr);
    }
    return Tile;
}

void cStripLayoutRow::ShowLabels(bool Show)
{
    for (cStripLayoutRowLabels* labels : {mLeftMeterLabels, mRightMeterLabels})
        labels->setVisible(Show);
}

// Asks isHidden(), which tells whether the tile itself was hidden. isVisible() would also be false
// for each tile while the page around the row is off screen.
void cStripLayoutRow::UpdateLabels()
{
    // A row with no tile shown draws no scales: two scales side by side in
    // the middle of an empty row read as a broken page.
    const bool shown = std::any_of(mTiles.cbegin(), mTiles.cend(),
                                   [](const cChannelStripWidget* tile) { return !tile->isHidden(); });
    ShowLabels(mShowMeterLabels && shown);
}

bool cStripLayoutRow::eventFilter(QObject* Watched, QEvent* Event)
{
    // Meters and tiles share this filter. Moves and resizes matter only for meters, so the tiles'
    // own are left out by the cast.
    if ((Event->type() == QEvent::Resize || Event->type() == QEvent::Move) && Watched->isWidgetType() &&
        !qobject_cast<cChannelStripWidget*>(Watched))
        PlaceLabelsBy(static_cast<QWidget*>(Watched));
    // These two events come when the tile itself is shown or hidden, even while its parent isn't
    // visible, which matches the isHidden() test in UpdateLabels.
    const bool visibility = Event->type() == QEvent::ShowToParent || Event->type() == QEvent::HideToParent;
    if (visibility && std::any_of(mTiles.cbegin(), mTiles.cend(),
                                  [Watched](const cChannelStripWidget* tile) { return tile == Watched; }))
        UpdateLabels();
    // The base class doesn't consume the event, so the watched widget still handles it.
    return QWidget::eventFilter(Watched, Event);
}

void cStripLayoutRow::InstallStrip(UBYTE Index, cChannelStripWidget* Tile)
{
    AddStripToLayoutAtIndex(Index, Tile);
    UpdateLabels();
}

void cStripLayoutRow::InsertStrip(UBYTE Index, cChannelStripWidget* Tile)
{
    AddStripToLayoutAtIndex(Index, Tile);
    if (IsFull(mTiles.size())) {
        // IsFull is true only with one tile too many, and that tile stands at index mStripsPerRow.
        // With 8 places taken, an insert at 2 makes 9 tiles and index 8 is pushed out.
        cChannelStripWidget* pushed = mTiles.at(mStripsPerRow);
        RemoveStripFromLayout(pushed);
        // A blank at the end is spare room, so it is dropped and the chain of pushes stops here. A
        // real strip goes to the start of the next row, which may push its own last one in turn.
        if (pushed->IsBlank()) {
            delete pushed;
        } else {
            cStripLayoutRow* next = mNextRow ? mNextRow : AddNextRow();
            next->InsertStrip(0, pushed);
        }
    }
    UpdateLabels();
}

// The caller owns the tile returned, or gets null when there is none. With a blank put in its
// place the row keeps its length; without one the later tiles move down by one index.
cChannelStripWidget* cStripLayoutRow::TakeStripAt(UBYTE Index, bool ReplaceWithBlank)
{
    cChannelStripWidget* taken = nullptr;
    if (ReplaceWithBlank) {
        taken = ExchangeStrip(Index, MakeBlank(true));
    } else if (Index < mTiles.size()) {
        taken = mTiles.at(Index);
        RemoveStripFromLayout(taken);
    }
    UpdateLabels();
    return Release(taken);
}

// Takes ownership of the new tile in every case and gives the old one to the caller. An index past
// this row counts on into the next: with 8 tiles here, index 10 is index 2 there. Past the end of
// the chain the new tile is deleted and null returned.
cChannelStripWidget* cStripLayoutRow::ExchangeStrip(UBYTE Index, cChannelStripWidget* Tile)
{
    if (Index >= mTiles.size()) {
        if (!mNextRow) {
            delete Tile;
            return nullptr;
        }
        return mNextRow->ExchangeStrip(UBYTE(Index - mTiles.size()), Tile);
    }
    cChannelStripWidget* old = mTiles.at(Index);
    RemoveStripFromLayout(old);
    AddStripToLayoutAtIndex(Index, Tile);
    UpdateLabels();
    return Release(old);
}

void cStripLayoutRow::DeleteStrip(cChannelStripWidget* Tile)
{
    for (cStripLayoutRow* row = this; row; row = row->mNextRow) {
        const int index = row->mTiles.indexOf(Tile);
        if (index >= 0) {
            // No blank is left behind, so even a fixed row loses a place. When a strip is picked
            // up, the manager fills the row again with the target slot.
            delete row->TakeStripAt(UBYTE(index), false);
            return;
        }
    }
    QZ_ERROR("Trying to RemoveStrip() where Strip does not exist");
}

cChannelStripWidget* cStripLayoutRow::GetStripAtIndex(UBYTE Index) const
{
    return Index < mTiles.size() ? mTiles.at(Index) : nullptr;
}

bool cStripLayoutRow::LastSlotIsOccupied() const
{
    // A row without a limit has no last slot, so it never counts as occupied, and a blank in the
    // last slot counts as free.
    if (mStripsPerRow == 0 || mTiles.size() < mStripsPerRow)
        return false;
    return !mTiles.at(mStripsPerRow - 1)->IsBlank();
}

int cStripLayoutRow::GetIndexOfLastNonBlank() const
{
    for (int i = mTiles.size() - 1; i >= 0; --i)
        if (!mTiles.at(i)->IsBlank())
            return i;
    return -1;
}

int cStripLayoutRow::GetIndexOfNextAvailableSlot() const
{
    // Without fixed slots the free place is the one after the last tile, or -1 when the row is
    // full; with them it is the first blank.
    if (!mFixedSlots)
        return mStripsPerRow == 0 || mTiles.size() < mStripsPerRow ? mTiles.size() : -1;
    for (int i = 0; i < mTiles.size(); ++i)
        if (mTiles.at(i)->IsBlank())
            return i;
    return -1;
}

int cStripLayoutRow::GetIndexAtCoordinates(QPoint Point) const
{
    if (mTiles.isEmpty())
        return 0;
    const int left = mTiles.first()->geometry().left();
    const int right = mTiles.last()->geometry().right();
    // The average width of a place, gaps included. Three tiles from 10 to 99 make places of 30, so
    // x = 75 gives 65 / 30 = 2. The lower bound of 1 prevents a division by zero before the tiles
    // have a size.
    const int placeWidth = std::max(1, (right - left + 1) / int(mTiles.size()));
    int index;
    if (Point.x() > right)
        index = mTiles.size();
    else if (Point.x() < left)
        index = 0;
    else
        index = (Point.x() - left) / placeWidth;
    // A point to the right of a full row would give the index after the last place; it is held to
    // the last one.
    if (mStripsPerRow != 0)
        index = std::min(index, mStripsPerRow - 1);
    return index;
}

cStripLayoutRow* cStripLayoutRow::GetNextAvailableRow()
{
    cStripLayoutRow* row = this;
    for (;;) {
        // A full row with a blank at its end still has room, because InsertStrip drops that blank.
        // The loop ends at a newly made row at the latest, which is empty or all blanks.
        if (mStripsPerRow == 0 || row->mTiles.size() < mStripsPerRow || !row->LastSlotIsOccupied())
            return row;
        row = row->mNextRow ? row->mNextRow : row->AddNextRow();
    }
}

void cStripLayoutRow::AddStrip(cChannelStripWidget* Tile)
{
    cStripLayoutRow* row = GetNextAvailableRow();
    // Goes behind the last real strip, not into the first gap: with A, blank, B and five blanks
    // the strip lands at index 3 and the last blank falls off the end. A row of blanks gives -1 +
    // 1 = 0.
    row->InsertStrip(UBYTE(row->GetIndexOfLastNonBlank() + 1), Tile);
}

cStripLayoutRow* cStripLayoutRow::AddNextRow()
{
    // Whichever row is asked, the new one goes to the end of the chain, which keeps the chain in
    // the order of the manager's list.
    cStripLayoutRow* last = this;
    while (last->mNextRow)
        last = last->mNextRow;
    auto* row = new cStripLayoutRow(mFixedSlots, mStripsPerRow, mShowMeterLabels, mManager);
    last->mNextRow = row;
    mManager->AddRow(row);
    return row;
}

void cStripLayoutRow::DeleteLastRow()
{
    cStripLayoutRow* last = this;
    while (last->mNextRow)
        last = last->mNextRow;
    // When this row is itself the last, it is deleted by this call, so nothing here may use its
    // members afterwards.
    mManager->DeleteRow(last);
}
