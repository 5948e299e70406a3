/*
 * Keeps rows of drag-and-drop places in which empty gaps and channel strips alternate, so a row of
 * n strips has 2n + 1 places and an empty row is a single gap. Each row exists twice, as a layout
 * in mRowLayouts and as a list in mSlots under the same row number, and changes must keep both in
 * the same order. Filling a gap brings EmptySlotFilled, which puts a new gap on either side;
 * removing a strip brings RemoveStrip, which takes one gap away with it. SetStrips loads a whole
 * arrangement and GetAllRepresentedChannels reads it back.
 */
#include "KRX/TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

cStripLayoutWidget::cStripLayoutWidget(cDragAndDropFramework* Framework, QWidget* parent)
    : QWidget(parent), mFramework(Framework)
{
    setObjectName("cStripLayoutWidget");
    mRowsLayout = new QVBoxLayout(this);
    mRowsLayout->setContentsMargins(0, 0, 0, 0);
    AddRow();
    // Being the first connection to StateChanged, this one runs before direct connections made
    // later, so those listeners find mIndex already renumbered.
    connect(this, &cStripLayoutWidget::StateChanged, this, &cStripLayoutWidget::ReIndexStrips);
}

cStripLayoutWidget::~cStripLayoutWidget()
{
    // The framework outlives the places only as the editor's child: let it
    // forget them first.
    for (const QList<cMeterStripDropReceiver*>& row : mSlots)
        for (cMeterStripDropReceiver* slot : row) {
            mFramework->UnRegisterReceiver(slot);
            mFramework->UnRegisterSource(slot);
        }
}

void cStripLayoutWidget::ConnectGap(cMeterStripDropReceiver* Slot)
{
    connect(Slot, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    connect(Slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
}

void cStripLayoutWidget::AddStrip()
{
    auto* slot = new cMeterStripDropReceiver(this);
    ConnectGap(slot);
    AddStrip(slot);
}

void cStripLayoutWidget::AddStrip(sChannelStripKey Key)
{
    auto* slot = new cMeterStripDropReceiver(Key, this);
    // Only a place that holds a strip is a drag source. A gap is registered just as a receiver
    // until EmptySlotFilled makes it a source too.
    mFramework->RegisterSource(slot);
    connect(slot, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
    connect(slot, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip);
    AddStrip(slot);
}

void cStripLayoutWidget::AddStrip(cMeterStripDropReceiver* Slot)
{
    if (mRowLayouts.isEmpty()) {
        QZ_ERROR("We do not have minimum number of strips");
        delete Slot;
        return;
    }
    const int row = mRowLayouts.size() - 1;
    QList<cMeterStripDropReceiver*>& places = mSlots[row];
    mRowLayouts[row]->addWidget(Slot);
    // The new place always becomes the right-hand end, so the former last place has to give up
    // that role. Adding gap, A, gap: the first gap starts as a lone end with the centre overlay,
    // turns to the right overlay when A arrives, and A becomes an inner place when the second gap
    // follows.
    if (!places.isEmpty()) {
        cMeterStripDropReceiver* last = places.last();
        if (places.size() == 1)
            last->SetEndStrip(true, cMeterStripDropReceiver::eOverlayRight);
        else
            last->SetEndStrip(false, cMeterStripDropReceiver::eOverlayCentre);
        Slot->SetEndStrip(true, cMeterStripDropReceiver::eOverlayLeft);
    } else {
        Slot->SetEndStrip(true, cMeterStripDropReceiver::eOverlayCentre);
    }
    places.append(Slot);
    Slot->mRow = row;
    Slot->mIndex = places.size() - 1;
    Slot->show();
    mFramework->RegisterReceiver(Slot);
    UpdateCanRemoveRow();
}

void cStripLayoutWidget::AddRow(QList<sChannelStripKey> Strips)
{
    auto* rowLayout = new QHBoxLayout;
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    mRowsLayout->addLayout(rowLayout);
    mRowLayouts.append(rowLayout);
    // The subscript creates the row's list if there is none, so the new row number has an entry in
    // mSlots before the first gap is added.
    mSlots[mRowLayouts.size() - 1].clear();
    AddStrip();
    for (const sChannelStripKey& key : Strips) {
        AddStrip(key);
        AddStrip();
    }
    UpdateDropAllowed(mRowLayouts.size() - 1);
    if (mRowLayouts.size() > 1)
        emit AtMaxNumberOfRows(true);
}

void cStripLayoutWidget::AddRow()
{
    AddRow(QList<sChannelStripKey>());
}

// The place is often the sender of the signal being handled, so it must not be deleted on the
// spot; deleteLater waits for the event loop. Until then it is hidden and unknown to the
// framework, so it can neither be seen nor take a drop.
void cStripLayoutWidget::Discard(cMeterStripDropReceiver* Slot)
{
    mFramework->UnRegisterReceiver(Slot);
    mFramework->UnRegisterSource(Slot);
    Slot->hide();
    Slot->deleteLater();
}

void cStripLayoutWidget::DeleteLastRow(bool LeaveFirstRow)
{
    if (!mRowLayouts.isEmpty()) {
        const int row = mRowLayouts.size() - 1;
        QList<cMeterStripDropReceiver*> places = mSlots.take(row);
        QHBoxLayout* rowLayout = mRowLayouts.takeLast();
        while (!places.isEmpty()) {
            cMeterStripDropReceiver* slot = places.takeLast();
            rowLayout->removeWidget(slot);
            Discard(slot);
        }
        mRowsLayout->removeItem(rowLayout);
        rowLayout->deleteLater();
    }
    // With LeaveFirstRow set, deleting the only row really empties it: a fresh row with one gap
    // takes its place.
    if (LeaveFirstRow && mRowLayouts.isEmpty())
        AddRow();
    if (mRowLayouts.size() <= 1)
        emit AtMaxNumberOfRows(false);
    UpdateCanRemoveRow();
}

void cStripLayoutWidget::DeleteLastRow()
{
    DeleteLastRow(true);
}

void cStripLayoutWidget::Clear()
{
    // The argument must be false: with true, a new first row would replace the last one deleted
    // and this loop would never end.
    while (!mRowLayouts.isEmpty())
        DeleteLastRow(false);
}

void cStripLayoutWidget::EmptySlotFilled()
{
    auto* filled = qobject_cast<cMeterStripDropReceiver*>(sender());
    if (!filled || filled->mRow < 0 || filled->mRow >= mRowLayouts.size())
        return;
    const int row = filled->mRow;
    QHBoxLayout* rowLayout = mRowLayouts[row];
    QList<cMeterStripDropReceiver*>& places = mSlots[row];
    const int position = rowLayout->indexOf(filled);
    const int index = places.indexOf(filled);
    if (position < 0 || index < 0)
        return;
    auto* before = new cMeterStripDropReceiver(this);
    auto* after = new cMeterStripDropReceiver(this);
    if (position != 0)
        before->SetEndStrip(false, cMeterStripDropReceiver::eOverlayCentre);
    else
        before->SetEndStrip(true, cMeterStripDropReceiver::eOverlayRight);
    // Tested before the inserts, while count() is still the old one. With gap, A, gap and the last
    // gap filled, position is 2 and count() is 3, so the new gap after it ends the row.
    if (position == rowLayout->count() - 1)
        after->SetEndStrip(true, cMeterStripDropReceiver::eOverlayLeft);
    else
        after->SetEndStrip(false, cMeterStripDropReceiver::eOverlayCentre);
    rowLayout->insertWidget(position, before);
    // The first insert moves the filled place on by one, so the gap after it goes in at position +
    // 2: filling place 2 puts gaps at 2 and 4 and leaves the strip at 3.
    rowLayout->insertWidget(position + 2, after);
    places.insert(index, before);
    places.insert(index + 2, after);
    for (cMeterStripDropReceiver* gap : {before, after}) {
        gap->mRow = row;
        gap->show();
        mFramework->RegisterReceiver(gap);
        ConnectGap(gap);
    }
    UpdateDropAllowed(row);
    connect(filled, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip,
            Qt::UniqueConnection);
    // The place is no longer a gap, so another EmptyFilled from it must not add two more gaps.
    disconnect(filled, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    mFramework->RegisterSource(filled);
    UpdateCanRemoveRow();
}

void cStripLayoutWidget::RemoveStrip()
{
    auto* strip = qobject_cast<cMeterStripDropReceiver*>(sender());
    if (!strip || strip->mRow < 0 || strip->mRow >= mRowLayouts.size())
        return;
    const int row = strip->mRow;
    QHBoxLayout* rowLayout = mRowLayouts[row];
    QList<cMeterStripDropReceiver*>& places = mSlots[row];
    const int index = places.indexOf(strip);
    // A strip must have a gap on both sides; anything else is not a strip of this row and is left
    // alone.
    if (index < 1 || index + 1 >= places.size())
        return;
    // The last strip of the row: the gap before it ends the row now.
    if (index == places.size() - 2) {
        cMeterStripDropReceiver* previous = places[index - 1];
        if (index - 1 == 0)
            previous->SetEndStrip(true, cMeterStripDropReceiver::eOverlayCentre);
        else
            previous->SetEndStrip(true, cMeterStripDropReceiver::eOverlayLeft);
    }
    cMeterStripDropReceiver* gap = places[index + 1];
    rowLayout->removeWidget(strip);
    rowLayout->removeWidget(gap);
    // The higher index goes first, so that index still points at the strip. Taking the gap after
    // it, not the one before, leaves the row's first gap in place.
    places.removeAt(index + 1);
    places.removeAt(index);
    Discard(strip);
    Discard(gap);
    UpdateDropAllowed(row);
    UpdateCanRemoveRow();
    emit StateChanged();
}

void cStripLayoutWidget::UpdateCanRemoveRow()
{
    // A single row counts as removable only while it holds more than its one gap.
    const bool canRemove =
        mRowLayouts.size() > 1 || (mRowLayouts.size() == 1 && mRowLayouts.first()->count() > 1);
    if (canRemove == mCanRemoveRow)
        return;
    mCanRemoveRow = canRemove;
    emit CanRemoveRowChanged(canRemove);
}

void cStripLayoutWidget::UpdateDropAllowed(int Row)
{
    // This is a copy of the list, but its pointers lead to the real places. Gaps count too: three
    // strips make seven places.
    const QList<cMeterStripDropReceiver*> places = mSlots.value(Row);
    const bool allowed = places.size() <= kMostPlacesTakingDrops;
    for (cMeterStripDropReceiver* slot : places)
        slot->mAcceptsOtherRows = allowed;
}

void cStripLayoutWidget::ReIndexStrips()
{
    // Only mIndex needs renewing. Rows are added and deleted at the end alone, so mRow stays
    // right.
    for (auto row = mSlots.begin(); row != mSlots.end(); ++row)
        for (int index = 0; index < row.value().size(); ++index)
            row.value()[index]->mIndex = index;
}

bool cStripLayoutWidget::IsEmpty() const
{
    for (const QList<cMeterStripDropReceiver*>& places : mSlots)
        if (places.size() > 1)
            return false;
    return true;
}

QList<QList<sChannelStripKey>> cStripLayoutWidget::GetAllRepresentedChannels() const
{
    QList<QList<sChannelStripKey>> rows;
    for (int row = 0; row < mRowLayouts.size(); ++row) {
        QList<sChannelStripKey> keys;
        for (cMeterStripDropReceiver* slot : mSlots.value(row)) {
            if (slot->IsEmpty())
                continue;
            const sChannelStripKey key = slot->GetChannelStripKey();
            if (int(key.mType) > 16)
                QZ_ERROR("Invalid channel strip type (%d) in cStripLayoutWidget::GetAllRepresentedChannels",
                         int(key.mType));
            keys.append(key);
        }
        // A row without strips still adds an empty list, so row numbers are kept and SetStrips can
        // rebuild the same rows.
        rows.append(keys);
    }
    return rows;
}

cMeterStripDropReceiver* cStripLayoutWidget::GetLastEmptyReceiver() const
{
    const QList<cMeterStripDropReceiver*> places =
        mRowLayouts.isEmpty() ? QList<cMeterStripDropReceiver*>() : mSlots.value(mRowLayouts.size() - 1);
    if (places.isEmpty()) {
        QZ_ERROR("We do not have minimum number of strips");
        return nullptr;
    }
    // A row ends with a gap, so its last place is the empty one.
    return places.last();
}

void cStripLayoutWidget::SetStrips(QList<QList<sChannelStripKey>> Rows)
{
    Clear();
    for (const QList<sChannelStripKey>& row : Rows)
        AddRow(row);
    if (mRowLayouts.isEmpty())
        AddRow();
    ReIndexStrips();
}
