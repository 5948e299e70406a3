#pragma once
// The floating copy of a strip while it is dragged: the tile with room above
// and left of it for an icon saying what a drop would do (assign, swap, or
// remove when released over nothing).
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

class cChannelStripWidget;
class cImageWidget;

class cChannelStripDraggable : public cDraggableWidget
{
    Q_OBJECT

public:
    cChannelStripDraggable(sChannelStripKey Key, int Width, QWidget* Parent = nullptr);

    void HoverEnter(cDropReceiver* Receiver) override;
    void HoverLeave() override;
    QRect ActiveGeometry() override;

    void SetTrashIfNoTarget(bool Trash) { mTrashIfNoTarget = Trash; }
    void SetSwapping(bool Swapping) { mSwapping = Swapping; }
    void SetDragSource(const cDropReceiver* Source) { mDragSource = Source; }

    cChannelStripWidget* GetTile() const { return mTile; }
    cImageWidget* GetIcon() const { return mIcon; }
    // The graphics-factory key the icon shows, empty while hidden.
    QString GetIconKey() const { return mIconKey; }

private:
    void ShowIcon(const QString& Key);

    cChannelStripWidget* mTile;
    cImageWidget* mIcon;
    QString mIconKey;
    bool mTrashIfNoTarget = false;
    bool mSwapping = false;
    const cDropReceiver* mDragSource = nullptr;
};
