#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

cLayerWidgetBase::cLayerWidgetBase(QWidget* Parent) : QWidget(Parent) {}

void cLayerWidgetBase::AddTarget(cChannelStripDropReceiverBase* Target)
{
    Target->setParent(this);
    mTargets.append(Target);
}

void cLayerWidgetBase::AssignFromBlockSource(cChannelStripDropReceiverBase* Target, cChannelBlockDragSource* Block)
{
    const QList<cChannelStripDragSource*> members = Block->GetMembers();
    int next = 0;
    const cLayerWidgetBase* layer = this;
    int index = mTargets.indexOf(Target);
    if (index < 0)
        return;
    while (layer && next < members.size()) {
        for (; index < layer->mTargets.size() && next < members.size(); ++index)
            layer->mTargets[index]->DropAction(members[next++]);
        layer = layer->mNextLayer;
        index = 0;
    }
}

int cLayerWidgetBase::DoLayersHaveSpace(cChannelStripDropReceiverBase* Target, int Count) const
{
    for (cChannelStripDropReceiverBase* target : mTargets)
        target->HoverLeave();
    const int start = mTargets.indexOf(Target);
    if (start < 0)
        return 0;
    int remaining = Count;
    bool wrapped = false;
    const cLayerWidgetBase* layer = this;
    int index = start;
    while (layer && remaining > 0) {
        if (layer != this) {
            wrapped = true;
            for (cChannelStripDropReceiverBase* target : layer->mTargets)
                target->HoverLeave();
        }
        for (; index < layer->mTargets.size() && remaining > 0; ++index, --remaining)
            layer->mTargets[index]->HoverEnterSecondary(nullptr);
        layer = layer->mNextLayer;
        index = 0;
    }
    if (remaining == 0)
        return wrapped ? 1 : 0;
    return wrapped ? 2 : 3;
}
