#pragma once
// One place of a row of a custom meter page: built with a key it holds a
// strip that can be dragged elsewhere on the page or off it; built without
// one it is a gap a strip can be dropped into. The row widget that owns the
// places sets their row and index, inserts gaps around a filled one and
// removes strips dragged off; it hears of it through the three signals.
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

class cColouredWidget;

class cMeterStripDropReceiver : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT

public:
    enum eOverlayPosition : int { eOverlayLeft = 0, eOverlayRight = 1, eOverlayCentre = 2 };

    // A strip target.
    cMeterStripDropReceiver(sChannelStripKey Key, QWidget* Parent = nullptr);
    // A gap.
    explicit cMeterStripDropReceiver(QWidget* Parent = nullptr);

    // The receiver side.
    QWidget* GetReceiverWidget() override { return this; }
    virtual cMeterStripDropReceiver* GetTarget() { return this; }
    void DropAction(cDragSource* Source) override;
    void HoverEnter(cDragSource* Source) override;
    void HoverLeave() override;
    bool AcceptsDrop(cDragSource* Source) override;

    // The source side.
    cDraggableWidget* CreateDraggableWidget() const override;
    // A gap has nothing to pick up.
    bool IsDraggable() const override { return !mEmpty && mDraggable; }
    void SourceHoverEnter(cDropReceiver* Receiver) override;
    void SourceHoverLeave() override;
    void DropEvent(cDropReceiver* Target) override;

    sChannelStripKey GetChannelStripKey() const { return mKey; }
    void SetEndStrip(bool EndStrip, eOverlayPosition Position);
    void ReciprocalDropAction(cMeterStripDropReceiver* Other);
    void SetupLayout();
    void SetFixedSize();

    bool IsEmpty() const { return mEmpty; }
    bool IsEndStrip() const { return mEndStrip; }
    cColouredWidget* GetOverlay() const { return mOverlay; }

    // Set by the row that owns the place.
    int mIndex = -1;
    int mRow = -1;
    bool mAcceptsOtherRows = true;

signals:
    void EmptyFilled();
    void StateChanged();
    void StripRemoved();

private:
    void Build();
    // The source is the strip right beside this gap in the same row.
    bool IsNeighbourOfGap(cDragSource* Source) const;
    void TakeKey(sChannelStripKey Key);

    bool mEmpty;
    bool mEndStrip;
    eOverlayPosition mOverlayPosition;
    cColouredWidget* mOverlay = nullptr;
};
