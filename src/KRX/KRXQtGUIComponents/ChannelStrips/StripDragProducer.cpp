/*
 * Holds the queue of selected tiles as plain pointers that it does not own, and empties it when
 * block select is switched off. Whoever deletes a queued tile has to clear the queue first, as
 * deselecting and GetDraggedStrips both dereference the entries.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/StripDragProducer.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Common/Qt/DebugTrace.h"

cStripDragProducer::cStripDragProducer(bool BlockSelectAvailable, QWidget* Parent)
    : QWidget(Parent), mBlockSelectAvailable(BlockSelectAvailable)
{
    setFocusPolicy(Qt::ClickFocus);
}

void cStripDragProducer::InstallBlockSelectSwitch(cSwitchWidget* Switch)
{
    mBlockSelectSwitch = Switch;
    connect(Switch, &cSwitchWidget::StateChangedSignal, this, &cStripDragProducer::BlockSelectModeChanged);
}

void cStripDragProducer::BlockSelectModeChanged(UBYTE Mode)
{
    if (Mode == 0) {
        // Deselecting walks the queue, so it has to come before clearing; the other way round the
        // tiles would stay marked as selected.
        DeselectDragQueue();
        ClearDragQueue();
    }
    emit DragSelectionChanged(UBYTE(mDragQueue.size()));
}

void cStripDragProducer::DeselectDragQueue()
{
    for (cChannelStripWidget* tile : mDragQueue)
        tile->SetSelected(false);
}

void cStripDragProducer::ClearDragQueue()
{
    mDragQueue.clear();
}

void cStripDragProducer::AddToDragQueue(cChannelStripWidget* Tile)
{
    mDragQueue.append(Tile);
}

QList<sChannelStripKey> cStripDragProducer::GetDraggedStrips() const
{
    QList<sChannelStripKey> keys;
    for (cChannelStripWidget* tile : mDragQueue)
        keys.append(tile->GetGivenKey());
    return keys;
}

QList<cChannelStripWidget*> cStripDragProducer::GetBlock(cChannelStripWidget* First, cChannelStripWidget* Last)
{
    // The fallback logs an error and still returns the two end tiles, without those between them.
    QZ_ERROR("Must subclass cStripDragProducer to define block select functionality. Check with mBlockSelectAvailable.");
    return {First, Last};
}
