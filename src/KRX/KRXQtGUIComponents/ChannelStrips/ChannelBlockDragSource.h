#pragma once
// The invisible source that carries a selected block of strips: it covers the
// selected strips (which stop taking the mouse), paints them yellow, and is
// dragged at the first movement as one floating block.
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include <QList>
#include <QMap>

class cChannelStripDragSource;

class cChannelBlockDragSource : public cDragSource
{
    Q_OBJECT

public:
    enum eBlockState : int { eNothingSelected = 0, eAnchorSelected = 1, eBlockSelected = 2 };

    explicit cChannelBlockDragSource(QWidget* Parent = nullptr);

    void AddBlockMembers(const QList<cChannelStripDragSource*>& Members);
    void ClearBlockMembers();

    cDraggableWidget* CreateDraggableWidget() const override;
    int DragThreshold() const override { return 0; }
    QRect DraggableGeometry() const override { return mUnion; }
    void DropEvent(cDropReceiver* Receiver) override;

    int GetBlockState() const { return mBlockState; }
    void SetBlockState(int State) { mBlockState = State; }
    // The members in block order.
    QList<cChannelStripDragSource*> GetMembers() const { return mMembers.values(); }
    QRect GetUnion() const { return mUnion; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mBlockState = eNothingSelected;
    QMap<int, cChannelStripDragSource*> mMembers;
    QRect mUnion;
};
