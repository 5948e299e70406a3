#pragma once
// The floating picture of a block of strips, with an icon and a message that
// say whether the block fits in the layer it hovers over.
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

class cImageWidget;
class cOutlinedTextDisplay;
class QSpacerItem;

class cDraggableBlock : public cDraggableWidget
{
    Q_OBJECT

public:
    // What a drop would do with the block (the layer widget's answer).
    enum eCapacityState : int {
        eFits = 0,
        eWraps = 1,
        eWrapsAndCrops = 2,
        eCrops = 3,
    };

    cDraggableBlock(int Count, int StripWidth, QWidget* Parent = nullptr);

    void HoverEnter(cDropReceiver* Receiver) override;
    void HoverLeave() override;
    QRect ActiveGeometry() override;
    void UpdateHoverState();

    int GetCapacityState() const { return mCapacityState; }
    int GetCount() const { return mCount; }
    QString GetIconKey() const { return mIconKey; }
    QString GetMessage() const;
    cImageWidget* GetIcon() const { return mIcon; }
    cOutlinedTextDisplay* GetMessageDisplay() const { return mMessage; }
    int GetExtraWidth() const { return mExtraWidth; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int mCount;
    int mStripWidth;
    int mCapacityState = eFits;
    cImageWidget* mIcon;
    cOutlinedTextDisplay* mMessage;
    QString mIconKey;
    int mExtraWidth = 0;
    QSpacerItem* mSpacer = nullptr;
};
