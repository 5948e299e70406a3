#pragma once
// The widget of one layer of strip targets (a fader bank layer or a remote
// controller layer): its targets by strip index and the layer that follows,
// so that a block of strips dropped on a target fills it and the targets
// after it, carrying on into the next layer. The row is centred in the width
// left of a right margin. A chain of layers is built from the last back to
// the first, each given the one built before as its next layer.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"

#include <QList>
#include <QWidget>

#include <map>

class cChannelBlockDragSource;
class cChannelStripDragSource;
class cChannelStripDropReceiverBase;
class QHBoxLayout;

class cLayerWidgetBase : public QWidget
{
    Q_OBJECT

public:
    enum eLayersHaveSpace {
        LAYERS_HAVE_SPACE = 0,
        LAYERS_WRAP = 1,
        LAYERS_WRAP_NO_SPACE = 2,
        LAYERS_NO_SPACE = 3,
    };
    // Before scaling.
    static constexpr int kRightMargin = 200;

    cLayerWidgetBase(cLayerWidgetBase* Next, QWidget* Parent);
    explicit cLayerWidgetBase(QWidget* Parent = nullptr) : cLayerWidgetBase(nullptr, Parent) {}

    // Strips are added in index order, after those already in the row; the
    // widget becomes the receiver's parent. An index already in use replaces
    // the map entry only.
    void AddStrip(UBYTE Index, cChannelStripDropReceiverBase* Receiver);
    // Deletes every receiver now.
    void RemoveStrips();
    // Null past the last strip.
    cChannelStripDropReceiverBase* GetReceiver(UBYTE Index) const;
    // 0 for a receiver of another row.
    UBYTE IndexOf(cChannelStripDropReceiverBase* Receiver) const;
    int GetStripCount() const { return int(mStrips.size()); }
    // One key per strip, in strip order.
    void UpdateStrips(QList<sChannelStripKey> Keys);
    void SetNextLayer(cLayerWidgetBase* Next) { mNextLayer = Next; }
    cLayerWidgetBase* GetNextLayer() const { return mNextLayer; }
    QHBoxLayout* GetLayout() const { return mLayout; }

    // Lights the strips a block of `Count` strips from `Start` would fill
    // and says how it would fit.
    eLayersHaveSpace DoLayersHaveSpace(cChannelStripDropReceiverBase* Receiver, int Count) const;
    eLayersHaveSpace DoLayersHaveSpace(int Start, int Count) const;
    // Drops the block's members in block order on `Receiver` and the strips
    // after it, on into the next layers while members remain.
    void AssignFromBlockSource(cChannelStripDropReceiverBase* Receiver, cChannelBlockDragSource* Block);
    void AssignMultiple(cChannelStripDropReceiverBase* Receiver, QList<cChannelStripDragSource*> Sources) const;
    void AssignMultiple(int Start, QList<cChannelStripDragSource*> Sources) const;

private:
    cLayerWidgetBase* mNextLayer;
    std::map<UBYTE, cChannelStripDropReceiverBase*> mStrips;
    QHBoxLayout* mLayout;
};
