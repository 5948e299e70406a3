/*
 * Keeps a row of strip receivers sorted by index and links rows into a chain. Hover feedback and
 * block drops take the same path: from a receiver's index to the end of the row, then on to strip
 * 0 of the next layer with whatever remains. The next layer is a plain pointer that this row does
 * not own, so it has to stay alive or be reset with SetNextLayer.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include <QHBoxLayout>
#include <QSpacerItem>

cLayerWidgetBase::cLayerWidgetBase(cLayerWidgetBase* Next, QWidget* Parent)
    : QWidget(Parent), mNextLayer(Next), mLayout(new QHBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, int(kRightMargin * cScreenScaling::GetScalingFactor()), 0);
    mLayout->setSpacing(0);
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
}

void cLayerWidgetBase::AddStrip(UBYTE Index, cChannelStripDropReceiverBase* Receiver)
{
    Receiver->setParent(this);
    mStrips[Index] = Receiver;
    // The map already counts the new strip, so the first goes to position 1, between the two
    // stretch spacers, and the eighth to position 8; the right spacer stays last and keeps the row
    // centred.
    mLayout->insertWidget(int(mStrips.size()), Receiver);
}

void cLayerWidgetBase::RemoveStrips()
{
    // Deleting a widget also takes it out of its layout; with the map cleared as well, the next
    // AddStrip starts at position 1 again.
    for (auto& strip : mStrips)
        delete strip.second;
    mStrips.clear();
}

cChannelStripDropReceiverBase* cLayerWidgetBase::GetReceiver(UBYTE Index) const
{
    if (Index >= mStrips.size())
        return nullptr;
    const auto found = mStrips.find(Index);
    return found == mStrips.end() ? nullptr : found->second;
}

UBYTE cLayerWidgetBase::IndexOf(cChannelStripDropReceiverBase* Receiver) const
{
    for (const auto& strip : mStrips)
        if (strip.second == Receiver)
            return strip.first;
    return 0;
}

void cLayerWidgetBase::UpdateStrips(QList<sChannelStripKey> Keys)
{
    // With fewer keys than strips the trailing strips keep what they show, and surplus keys are
    // ignored.
    for (const auto& strip : mStrips)
        if (strip.first < Keys.size())
            strip.second->InputOrMixConfigChanged(Keys[strip.first]);
}

cLayerWidgetBase::eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(cChannelStripDropReceiverBase* Receiver,
                                                                       int Count) const
{
    return DoLayersHaveSpace(IndexOf(Receiver), Count);
}

cLayerWidgetBase::eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(int Start, int Count) const
{
    for (const auto& strip : mStrips)
        strip.second->HoverLeave();
    if (Count < 1)
        return LAYERS_HAVE_SPACE;
    // With eight strips per layer, Start 6 and Count 4, strips 6 and 7 light up here and Count
    // falls to 2; the next layer lights 0 and 1 and reports space, which becomes LAYERS_WRAP.
    for (auto at = mStrips.find(UBYTE(Start)); at != mStrips.end(); ++at) {
        at->second->HoverEnterSecondary(nullptr);
        if (Count == 1)
            return LAYERS_HAVE_SPACE;
        --Count;
    }
    if (!mNextLayer)
        return LAYERS_NO_SPACE;
    switch (mNextLayer->DoLayersHaveSpace(0, Count)) {
    case LAYERS_HAVE_SPACE:
    case LAYERS_WRAP: return LAYERS_WRAP;
    case LAYERS_WRAP_NO_SPACE:
    case LAYERS_NO_SPACE: return LAYERS_WRAP_NO_SPACE;
    }
    QZ_ERROR("Unhandled case");
    return LAYERS_NO_SPACE;
}

void cLayerWidgetBase::AssignFromBlockSource(cChannelStripDropReceiverBase* Receiver, cChannelBlockDragSource* Block)
{
    AssignMultiple(Receiver, Block->GetMembers());
}

void cLayerWidgetBase::AssignMultiple(cChannelStripDropReceiverBase* Receiver,
                                      QList<cChannelStripDragSource*> Sources) const
{
    AssignMultiple(IndexOf(Receiver), Sources);
}

void cLayerWidgetBase::AssignMultiple(int Start, QList<cChannelStripDragSource*> Sources) const
{
    // Sources is this call's own copy, so taking from it leaves the caller's list alone. An index
    // missing from the map still uses up a source, and members left over after the last layer are
    // not assigned.
    for (int index = Start; index < int(mStrips.size()) && !Sources.isEmpty(); ++index) {
        const auto at = mStrips.find(UBYTE(index));
        cChannelStripDragSource* source = Sources.takeFirst();
        if (at != mStrips.end())
            at->second->DropAction(source);
    }
    if (!Sources.isEmpty() && mNextLayer)
        mNextLayer->AssignMultiple(0, Sources);
}
