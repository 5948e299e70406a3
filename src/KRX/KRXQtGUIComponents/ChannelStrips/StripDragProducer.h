#pragma once
// The selection side of a widget that strips are dragged out of: the tiles
// the user has selected, in order, and the block select switch that turns
// selecting on and off. The strip layout manager is built on it.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QWidget>

class cChannelStripWidget;
class cSwitchWidget;

// Where a drag over a strip layout comes from: a strip picked up inside the
// layout, or strips brought from another widget.
enum eDragObjectDirection : int {
    eDragFromInside = 0,
    eDragFromOutside = 1,
};

class cStripDragProducer : public QWidget
{
    Q_OBJECT

public:
    cStripDragProducer(bool BlockSelectAvailable, QWidget* Parent = nullptr);

    void SetDragAndDropSuspended(bool Suspended) { mDragAndDropSuspended = Suspended; }
    bool IsDragAndDropSuspended() const { return mDragAndDropSuspended; }
    void InstallBlockSelectSwitch(cSwitchWidget* Switch);
    void DeselectDragQueue();
    void ClearDragQueue();
    QList<sChannelStripKey> GetDraggedStrips() const;
    const QList<cChannelStripWidget*>& GetDragQueue() const { return mDragQueue; }
    void AddToDragQueue(cChannelStripWidget* Tile);
    bool IsBlockSelectAvailable() const { return mBlockSelectAvailable; }

    virtual QList<cChannelStripWidget*> GetBlock(cChannelStripWidget* First, cChannelStripWidget* Last);

signals:
    void DragSelectionChanged(UBYTE ObjectCount);
    void ReportDragOperationAboutToStart(Qt::DropAction RequestedAction, UBYTE ObjectCount);
    void ReportDragOperationCompleted(Qt::DropAction RequestedAction, Qt::DropAction ResultingAction);

public slots:
    void BlockSelectModeChanged(UBYTE Mode);

protected:
    const bool mBlockSelectAvailable;
    bool mDragAndDropSuspended = false;
    QList<cChannelStripWidget*> mDragQueue;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
};
