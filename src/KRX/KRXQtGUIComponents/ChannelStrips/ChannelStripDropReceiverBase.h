#pragma once
// A target that shows what a surface strip or a remote controller strip holds:
// a strip source (its own strip can be dragged to another target or off into
// empty space) and a drop receiver (strips and blocks are dropped on it). The
// kinds of target decide what a drop does.
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

#include "Common/Qt/QZTypes.h"

class cColouredWidget;

class cChannelStripDropReceiverBase : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT

public:
    cChannelStripDropReceiverBase(UBYTE Layer, UBYTE Strip, sChannelStripKey Key, int Width, QWidget* Parent = nullptr);

    // The drag-source side.
    cDraggableWidget* CreateDraggableWidget() const override;
    int DragThreshold() const override { return 0; }
    bool IsDraggable() const override { return mKey.mType != eNoChannelStrip; }

    // The receiver side.
    QWidget* GetReceiverWidget() override { return this; }
    void DropAction(cDragSource* Source) override;
    void HoverEnter(cDragSource* Source) override;
    void HoverEnterSecondary(cDragSource* Source) override;
    void HoverLeave() override;

    virtual cChannelStripDropReceiverBase* GetTarget() { return this; }
    virtual void ReciprocalDropAction(cChannelStripDropReceiverBase* Other);
    virtual void AssignStrip(sChannelStripKey Key);
    // After an input or mixer configuration change: the tile is made again.
    void InputOrMixConfigChanged(sChannelStripKey Key);

    UBYTE GetLayer() const { return mLayer; }
    UBYTE GetStrip() const { return mStrip; }
    cColouredWidget* GetHoverOverlay() const { return mHoverOverlay; }

public slots:
    int GetGlobalXCoordinate();
    int GetGlobalYCoordinate();

protected:
    // Recreates the tile and keeps the hover overlay over it.
    void RecreateTile(sChannelStripKey Key);

    const UBYTE mLayer;
    const UBYTE mStrip;
    cColouredWidget* mHoverOverlay;
};
