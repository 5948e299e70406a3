/*
 * Turns drops on a bank strip into assignments. DropAction sorts the source into block or strip,
 * and AssignStrip renews the tile and then sends the event to the bank switcher manager.
 * BankConfigChanged takes the other direction and renews the tile alone, so a reported change is
 * not sent out again.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "Common/Qt/DebugTrace.h"

cChannelStripDropReceiver::cChannelStripDropReceiver(eBank Bank, UBYTE Layer, UBYTE Strip, sChannelStripKey Key,
                                                     int Width, QWidget* Parent)
    : cChannelStripDropReceiverBase(Layer, Strip, Key, Width, Parent), mBank(Bank)
{
}

void cChannelStripDropReceiver::DropAction(cDragSource* Source)
{
    if (auto* block = qobject_cast<cChannelBlockDragSource*>(Source)) {
        if (auto* layer = qobject_cast<cLayerWidgetBase*>(parentWidget()))
            layer->AssignFromBlockSource(this, block);
        return;
    }
    auto* strip = qobject_cast<cChannelStripDragSource*>(Source);
    if (!strip)
        return;
    // Copied before the swap, because the other target's key is overwritten by it. With A dropped
    // on B, the source first takes B from this strip, then this strip takes the saved A.
    const sChannelStripKey key = strip->GetKey();
    // From another bank strip: that strip takes this one's channel first, so
    // the two swap.
    if (auto* other = qobject_cast<cChannelStripDropReceiver*>(Source))
        other->ReciprocalDropAction(this);
    if (key == mKey)
        return;
    AssignStrip(key);
}

void cChannelStripDropReceiver::DropEvent(cDropReceiver* Target)
{
    // A null target means a release over nothing; a blank strip has nothing to clear.
    if (!Target && mKey.mType != eNoChannelStrip)
        AssignStrip(sChannelStripKey());
}

void cChannelStripDropReceiver::AssignStrip(sChannelStripKey Key)
{
    RecreateTile(Key);
    if (!cUIManagerHolder::HasInstance() || !cUIManagerHolder::Instance()->GetUIBankSwitcherManager()) {
        QZ_ERROR("Strip assignment of bank %d with no bank switcher manager", int(mBank));
        return;
    }
    cUIManagerHolder::Instance()->GetUIBankSwitcherManager()->PerformStripAssignTasks(
        {cUIBankSwitcherManager::sUIStripAssignmentEvent{mBank, mLayer, mStrip, Key}}, nullptr);
}

void cChannelStripDropReceiver::BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent Event)
{
    RecreateTile(Event.mKey);
}
