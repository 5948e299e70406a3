/*
 * Marks where dragged strips would land and puts them there on the drop. Target chooses between
 * two modes: inserting, where the slot joins the row as a tile and opens a gap, and overwriting,
 * where it only lies over the tiles to be replaced. AddStripsAtTarget and StopTargeting each end a
 * target, and both finish in ReturnToManager, which makes the slot the manager's child again so
 * that it outlives the row.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutTargetSlot.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "Common/Qt/DebugTrace.h"

#include <QPainter>

namespace {
constexpr int kSlotTileWidth = 27;
} // namespace

cStripLayoutTargetSlot::cStripLayoutTargetSlot(cStripLayoutManager* Manager)
    : cChannelStripWidget(sChannelStripKey(), true, true, false, true, Qt::Vertical,
                          cChannelStripWidget::ScaledPixels(kSlotTileWidth), Manager),
      mManager(Manager)
{
    hide();
}

void cStripLayoutTargetSlot::Target(cStripLayoutRow* Row, UBYTE Place, eDragObjectDirection Direction, UBYTE Count)
{
    if (Row == mRow && Place == mPlace)
        return;
    // Takes the slot out of its old row before the new place is examined, and resets the fields,
    // so it has to come before they are set.
    StopTargeting();
    mRow = Row;
    mPlace = Place;
    mDirection = Direction;
    mCount = Count;
    mDestination = eIntoLayout;
    cChannelStripWidget* tile = Row->GetStripAtIndex(Place);
    // A place without a tile is always an insertion. On a tile, a full row means overwriting, and
    // so do fixed slots for a drag from outside.
    const bool overwrite =
        tile && ((Direction == eDragFromInside && Row->LastSlotIsOccupied()) ||
                 (Direction == eDragFromOutside && (mManager->HasFixedSlots() || Row->LastSlotIsOccupied())));
    if (overwrite) {
        mMode = eOverwrite;
        setParent(Row);
        // Covers as many tiles as are dragged, within this row: 4 strips at place 5 of 8 cover 5
        // to 7. A count of 0 is treated as 1.
        const int last = std::min(int(Place) + std::max(int(Count), 1) - 1, Row->GetNumberOfTiles() - 1);
        QRect covered;
        for (int i = Place; i <= last; ++i)
            covered |= Row->GetStripAtIndex(UBYTE(i))->geometry();
        setGeometry(covered);
    } else {
        mMode = eInsert;
        // Has to be asked first, as the slot itself counts as a tile once installed.
        const bool wasEmpty = mManager->AllRowsEmpty();
        // A stand-in for strips still to come: it pushes nothing on.
        Row->InstallStrip(Place, this);
        if (wasEmpty)
            mManager->update();
    }
    ValidateTargetPosition(Row, Place, Count);
    show();
    raise();
}

void cStripLayoutTargetSlot::ValidateTargetPosition(cStripLayoutRow* Row, UBYTE Place, UBYTE Count)
{
    const int places = std::max(1, int(mManager->GetStripsPerRow()));
    if (Count >= 2) {
        // With 8 places, 4 strips from place 6 need (6 + 4 - 1) / 8 + 1 = 2 rows. If Row is the
        // last one, only 1 is left and the drop is reported as cropped.
        const int needed = (Place + Count - 1) / places + 1;
        if (needed > 1) {
            const QList<cStripLayoutRow*>& rows = mManager->GetRows();
            const int index = rows.indexOf(Row);
            emit mManager->ReportDropWillWrap(Row != rows.last());
            emit mManager->ReportDropWillCrop(rows.size() - index < needed);
            return;
        }
    }
    emit mManager->ReportDropWillWrap(false);
    emit mManager->ReportDropWillCrop(false);
}

void cStripLayoutTargetSlot::ReturnToManager()
{
    hide();
    setParent(mManager);
    hide();
    mRow = nullptr;
    mPlace = kNoPlace;
    mMode = eNoTarget;
    mCount = 0;
}

void cStripLayoutTargetSlot::StopTargeting()
{
    hide();
    // Only an inserting slot is among the row's tiles. It leaves before AllRowsEmpty is asked, or
    // the row would still seem filled and the hint wouldn't come back.
    if (mMode == eInsert && mRow)
        mRow->RemoveStripFromLayout(this);
    if (!mManager->HasFixedSlots() && mManager->AllRowsEmpty())
        mManager->update();
    ReturnToManager();
}

void cStripLayoutTargetSlot::SetDragDestination(int Destination)
{
    // Where drops count anywhere, leaving the layout changes nothing for a drag from outside; a
    // strip from inside always follows the finger.
    if ((IsTargeting() && !mManager->DropsAnywhere()) || mDirection == eDragFromInside) {
        mDestination = Destination;
        update();
    }
}

void cStripLayoutTargetSlot::AddStripsAtTarget(const QList<sChannelStripKey>& Keys)
{
    if (!IsTargeting()) {
        QZ_ERROR("Drop target has become invalid");
        return;
    }
    cStripLayoutRow* row = mRow;
    const UBYTE place = mPlace;
    if (mMode == eInsert) {
        // The slot gives up its place first, so that it isn't counted or pushed on when the strips
        // go in.
        row->RemoveStripFromLayout(this);
        for (int i = 0; i < Keys.size(); ++i)
            row->InsertStrip(UBYTE(place + i), mManager->MakeTile(Keys[i], true));
    } else {
        // Indices past the row's end run on into the next row, and strips past the last row are
        // deleted by ExchangeStrip.
        for (int i = 0; i < Keys.size(); ++i)
            delete row->ExchangeStrip(UBYTE(place + i), mManager->MakeTile(Keys[i], true));
    }
    ReturnToManager();
}

QColor cStripLayoutTargetSlot::GetFillColour() const
{
    if (mMode == eInsert && mDestination == eIntoLayout)
        return QColor(50, 255, 50, 150);
    // Red warns of a loss: either tiles about to be replaced, or a strip from inside that would
    // leave the layout if dropped now.
    if ((mMode == eOverwrite && mDestination == eIntoLayout) ||
        (mDirection == eDragFromInside && mDestination == eAwayFromLayout))
        return QColor(255, 50, 50, 150);
    return QColor(0, 0, 0, 0);
}

void cStripLayoutTargetSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(GetFillColour());
    // The outline is drawn one pixel beyond the rectangle at the right and bottom. At a width of
    // 27 the corner is at 25 and the line falls on 26, the last column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}
