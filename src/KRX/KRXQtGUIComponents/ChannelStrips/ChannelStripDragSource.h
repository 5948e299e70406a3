#pragma once
// A strip the user can pick up: a framed tile (type on two lines, vertical
// name) with a little room either side. The strip assignment editors put these
// in frames, one per kind of channel, and the targets that show what a strip
// holds are built on it too.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

class cChannelStripWidget;

class cChannelStripDragSource : public cDragSource
{
    Q_OBJECT

public:
    cChannelStripDragSource(sChannelStripKey Key, int Width, QWidget* Parent = nullptr);

    cDraggableWidget* CreateDraggableWidget() const override;
    int DragThreshold() const override;
    QRect DraggableGeometry() const override;
    bool IsDraggable() const override { return mDraggable; }

    // Replaces the tile by one for `Key` (the old one goes later).
    void RecreateStripWidget(sChannelStripKey Key);

    sChannelStripKey GetKey() const { return mKey; }
    cChannelStripWidget* GetTile() const { return mTile; }
    void SetDraggable(bool Draggable) { mDraggable = Draggable; }

signals:
    void MouseClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The floating copy of a strip that a target shows: released over nothing
    // it is thrown away, over another target it swaps.
    cDraggableWidget* CreateTargetDraggable(const cDropReceiver* From) const;

    sChannelStripKey mKey;
    cChannelStripWidget* mTile = nullptr;
    bool mDraggable = true;
};
