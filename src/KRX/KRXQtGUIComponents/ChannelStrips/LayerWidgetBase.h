#pragma once
// The widget of one layer of strip targets (a fader bank layer or a remote
// controller layer): its targets in strip order and the layer that follows,
// so that a block of strips dropped on a target fills it and the targets
// after it, carrying on into the next layer. The setup forms build their
// layer widgets on this.
#include <QList>
#include <QWidget>

class cChannelBlockDragSource;
class cChannelStripDropReceiverBase;

class cLayerWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit cLayerWidgetBase(QWidget* Parent = nullptr);

    // Targets are added in strip order; the widget becomes their parent.
    void AddTarget(cChannelStripDropReceiverBase* Target);
    const QList<cChannelStripDropReceiverBase*>& GetTargets() const { return mTargets; }
    void SetNextLayer(cLayerWidgetBase* Next) { mNextLayer = Next; }
    cLayerWidgetBase* GetNextLayer() const { return mNextLayer; }

    // Drops the block's members in block order on `Target` and the targets
    // after it, on into the next layers while members remain.
    void AssignFromBlockSource(cChannelStripDropReceiverBase* Target, cChannelBlockDragSource* Block);
    // Lights the targets a block of `Count` strips dropped on `Target` would
    // fill, and says how it would fit: 0 in this layer, 1 continuing on the
    // next, 2 continuing and not all fitting, 3 not all fitting and no next
    // layer.
    int DoLayersHaveSpace(cChannelStripDropReceiverBase* Target, int Count) const;

private:
    QList<cChannelStripDropReceiverBase*> mTargets;
    cLayerWidgetBase* mNextLayer = nullptr;
};
