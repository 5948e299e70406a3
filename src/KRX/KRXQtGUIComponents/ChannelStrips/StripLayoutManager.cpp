/*
 * Keeps channel strip tiles in a vertical stack of rows and answers drags over them. The rows are
 * held twice, as the list mRows and as a chain of next-row links, and both must keep the same
 * order. Strips enter through the first row or a chosen one; the rows handle overflow themselves
 * and call back AddRow when they need another. During a drag a single target slot marks the
 * landing place: DragEnter and DragMove aim it, DragLeave marks it as outside, and a drop turns it
 * into strips or withdraws it. Tiles handed in belong to the layout, which deletes those it
 * refuses.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"
#include "KRX/KRXQtGUIComponents/ProjectFontManager.h"
#include "Common/Qt/DebugTrace.h"

#include <QCursor>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kLayoutTileWidth = 27;
} // namespace

cStripLayoutManager::cStripLayoutManager(bool FixedSlots, UBYTE StripsPerRow, UBYTE MaxRows, bool ShowMeterLabels,
                                         bool KeepInvalidStrips, bool BlockSelectAvailable, bool DropAnywhere,
                                         QWidget* Parent)
    : cStripDragProducer(BlockSelectAvailable, Parent),
      mFixedSlots(FixedSlots),
      mStripsPerRow(StripsPerRow),
      mMaxRows(MaxRows),
      mShowMeterLabels(ShowMeterLabels),
      mKeepInvalidStrips(KeepInvalidStrips),
      mDropAnywhere(DropAnywhere),
      mRowStack(new QVBoxLayout(this)),
      mTargetSlot(new cStripLayoutTargetSlot(this)),
      mHintStyle(cProjectFontManager::Instance()->mStyleArial14_D1D3D4)
{
    mRowStack->setContentsMargins(0, 0, 0, 0);
    // Rows scale their own sizes as they are made, so that rows made later
    // by overflow match the first.
    AddFirstRow();
}

cStripLayoutManager::~cStripLayoutManager() = default;

void cStripLayoutManager::AddFirstRow()
{
    AddRow(new cStripLayoutRow(mFixedSlots, mStripsPerRow, mShowMeterLabels, this));
}

cChannelStripWidget* cStripLayoutManager::MakeTile(sChannelStripKey Key, bool PaintFrame) const
{
    return new cChannelStripWidget(Key, PaintFrame, true, true, true, Qt::Vertical,
                                   cChannelStripWidget::ScaledPixels(kLayoutTileWidth));
}

// Also called back by cStripLayoutRow::AddNextRow, which has already linked the row into the
// chain. This method only stacks and lists it, so a row must arrive as the last of the chain.
void cStripLayoutManager::AddRow(cStripLayoutRow* Row)
{
    mRowStack->addWidget(Row, 1);
    mRows.append(Row);
    // A child added to a parent that is already on screen stays hidden until it is shown.
    Row->show();
    ValidateNumberOfRows();
}

void cStripLayoutManager::DeleteRow(cStripLayoutRow* Row)
{
    const int index = mRows.indexOf(Row);
    if (index < 0)
        return;
    // Closes the gap in the chain: with rows A, B and C, deleting B makes A push its overflow into
    // C.
    if (index > 0)
        mRows[index - 1]->SetNextRow(Row->GetNextRow());
    // The slot is a child of the row it targets and would be deleted with it, so it goes back to
    // the manager first.
    if (mTargetSlot->GetRow() == Row)
        mTargetSlot->StopTargeting();
    mRows.removeAt(index);
    mRowStack->removeWidget(Row);
    delete Row;
    ValidateNumberOfRows();
}

void cStripLayoutManager::ValidateNumberOfRows()
{
    // A maximum of 0 means no limit, so the signal then carries false.
    emit AtMaxNumberOfRows(mMaxRows != 0 && mRows.size() == mMaxRows);
}

bool cStripLayoutManager::Refuses(cChannelStripWidget* Tile) const
{
    return !mKeepInvalidStrips && !Tile->IsValid() && !Tile->IsFixedWidthSpacer();
}

bool cStripLayoutManager::AllRowsEmpty() const
{
    return std::all_of(mRows.begin(), mRows.end(), [](cStripLayoutRow* row) { return row->IsEmpty(); });
}

bool cStripLayoutManager::HintShown() const
{
    return mBlockSelectAvailable && !mFixedSlots && AllRowsEmpty();
}

void cStripLayoutManager::AddStrip(cChannelStripWidget* Tile)
{
    if (Refuses(Tile)) {
        delete Tile;
        return;
    }
    // Asked before the insert, because the hint has to be painted away only when the first tile
    // arrives.
    const bool wasEmpty = AllRowsEmpty();
    mRows.first()->AddStrip(Tile);
    if (!mFixedSlots && wasEmpty)
        update();
}

void cStripLayoutManager::InsertStrip(cChannelStripWidget* Tile, UBYTE Row, UBYTE Index)
{
    if (Refuses(Tile)) {
        delete Tile;
        return;
    }
    if (Row >= mRows.size()) {
        QZ_ERROR("Inserting a strip into row %d of %d", int(Row), int(mRows.size()));
        delete Tile;
        return;
    }
    const bool wasEmpty = AllRowsEmpty();
    mRows[Row]->InsertStrip(Index, Tile);
    if (!mFixedSlots && wasEmpty)
        update();
}

void cStripLayoutManager::InsertStrip(sChannelStripKey Key, UBYTE Row, UBYTE Index)
{
    InsertStrip(MakeTile(Key, mBlockSelectAvailable), Row, Index);
}

void cStripLayoutManager::ReplaceStrip(cChannelStripWidget* Tile, UBYTE Row, UBYTE Index)
{
    cChannelStripWidget* current = Row < mRows.size() ? mRows[Row]->GetStripAtIndex(Index) : nullptr;
    // If the place already shows the same key, the current tile stays and the new one is deleted.
    if ((current && current->GetGivenKey() == Tile->GetGivenKey()) || Refuses(Tile) || Row >= mRows.size()) {
        delete Tile;
        return;
    }
    // ExchangeStrip hands the old tile to its caller, or null when the index lies past the last
    // row; deleting null does nothing.
    delete mRows[Row]->ExchangeStrip(Index, Tile);
}

void cStripLayoutManager::ReplaceStrip(sChannelStripKey Key, UBYTE Row, UBYTE Index)
{
    cChannelStripWidget* current = Row < mRows.size() ? mRows[Row]->GetStripAtIndex(Index) : nullptr;
    if (current && current->GetGivenKey() == Key)
        return;
    ReplaceStrip(MakeTile(Key, mBlockSelectAvailable), Row, Index);
}

void cStripLayoutManager::AddNextRow()
{
    if (mMaxRows != 0 && mRows.size() >= mMaxRows) {
        QZ_ERROR("Can't add rows past maximum");
        return;
    }
    mRows.first()->AddNextRow();
}

void cStripLayoutManager::DeleteLastRow()
{
    DeleteRow(mRows.last());
    // At least one row has to exist, since AddStrip and AddNextRow call mRows.first() without
    // asking.
    if (mRows.isEmpty())
        AddFirstRow();
}

void cStripLayoutManager::Clear()
{
    mTargetSlot->StopTargeting();
    // The drag queue is emptied while the tiles still exist; deleting the rows below takes their
    // tiles with them.
    DeselectDragQueue();
    ClearDragQueue();
    while (!mRows.isEmpty())
        DeleteRow(mRows.last());
    AddFirstRow();
    update();
}

bool cStripLayoutManager::IsEmpty() const
{
    return !mFixedSlots && AllRowsEmpty();
}

QList<QList<sChannelStripKey>> cStripLayoutManager::GetAllRepresentedChannels() const
{
    QList<QList<sChannelStripKey>> all;
    for (cStripLayoutRow* row : mRows) {
        QList<sChannelStripKey> keys;
        // While it marks an insertion the target slot sits among the row's tiles, but it stands
        // for no channel.
        for (cChannelStripWidget* tile : row->GetTiles())
            if (tile != mTargetSlot)
                keys.append(tile->GetGivenKey());
        all.append(keys);
    }
    return all;
}

void cStripLayoutManager::SetFontStyle(const sFontStyle& Style)
{
    mHintStyle = Style;
    UpdateLabel();
}

void cStripLayoutManager::UpdateLabel()
{
    if (HintShown())
        update();
}

void cStripLayoutManager::paintEvent(QPaintEvent*)
{
    if (!HintShown())
        return;
    QPainter painter(this);
    if (mHintStyle.mFont)
        painter.setFont(mHintStyle.mFont->mQFont);
    if (mHintStyle.mColour)
        painter.setPen(*mHintStyle.mColour);
    painter.drawText(rect(), Qt::AlignCenter, tr("Drag-and-Drop Channel Strips to start"));
}

void cStripLayoutManager::resizeEvent(QResizeEvent* event)
{
    cStripDragProducer::resizeEvent(event);
    // Two percent of the height, kept between 2 and 10 scaled pixels: at a scale of 1, a height of
    // 420 gives 8, while 700 would give 14 and is cut to 10.
    const int spacing = static_cast<int>(height() * 0.02);
    mRowStack->setSpacing(
        std::clamp(spacing, cChannelStripWidget::ScaledPixels(2), cChannelStripWidget::ScaledPixels(10)));
}

void cStripLayoutManager::DragEnter(QObject* Row, QPoint Point, eDragObjectDirection Direction, UBYTE Count)
{
    // A strip that left and comes back over the same place gets its landing colour here, as Target
    // returns early when row and place are unchanged.
    if ((mTargetSlot->IsTargeting() && !mDropAnywhere) || mTargetSlot->GetDirection() == eDragFromInside) {
        mTargetSlot->SetDestination(cStripLayoutTargetSlot::eIntoLayout);
        mTargetSlot->update();
    }
    DragMove(Row, Point, Direction, Count);
}

void cStripLayoutManager::DragMove(QObject* Row, QPoint Point, eDragObjectDirection Direction, UBYTE Count)
{
    auto* row = qobject_cast<cStripLayoutRow*>(Row);
    if (!row || !mRows.contains(row))
        return;
    mTargetSlot->Target(row, UBYTE(row->GetIndexAtCoordinates(Point)), Direction, Count);
}

void cStripLayoutManager::DragLeave(QObject*)
{
    mTargetSlot->SetDragDestination(cStripLayoutTargetSlot::eAwayFromLayout);
}

void cStripLayoutManager::DropEventReceived(QList<sChannelStripKey> Keys)
{
    if (mTargetSlot->IsTargeting()) {
        // With mDropAnywhere the last target still takes the strips after the drag has left the
        // layout; otherwise such a drop only withdraws the slot.
        if (mDropAnywhere || mTargetSlot->GetDestination() == cStripLayoutTargetSlot::eIntoLayout) {
            mTargetSlot->AddStripsAtTarget(Keys);
            emit DropOperationChangedInternalState();
        } else {
            mTargetSlot->StopTargeting();
        }
    }
    emit ReportDropWillWrap(false);
    emit ReportDropWillCrop(false);
}

void cStripLayoutManager::InternalObjectPickedUp(cChannelStripWidget* Tile)
{
    for (cStripLayoutRow* row : mRows) {
        if (!row->GetTiles().contains(Tile))
            continue;
        // This deletes the tile and leaves the row one short, so its last slot counts as free and
        // Target chooses insertion: the slot opens a place under the cursor instead of covering a
        // tile.
        row->DeleteStrip(Tile);
        mTargetSlot->SetDestination(cStripLayoutTargetSlot::eIntoLayout);
        const QPoint at = row->mapFromGlobal(mCursorPosition.isNull() ? QCursor::pos() : mCursorPosition);
        mTargetSlot->Target(row, UBYTE(row->GetIndexAtCoordinates(at)), eDragFromInside, 1);
        return;
    }
}

void cStripLayoutManager::InternalObjectDroppedOutside()
{
    cStripLayoutRow* row = mTargetSlot->GetRow();
    if (mFixedSlots && row && mTargetSlot->GetMode() == cStripLayoutTargetSlot::eInsert) {
        // The place the strip left stays, as a blank.
        const UBYTE place = mTargetSlot->GetPlace();
        // The swap comes first because StopTargeting forgets the row and place. Its own removal of
        // the slot then finds nothing left to remove.
        row->ExchangeStrip(place, row->MakeBlank(true));
        mTargetSlot->StopTargeting();
    } else {
        mTargetSlot->StopTargeting();
    }
    emit DropOperationChangedInternalState();
}
