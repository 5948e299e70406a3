#pragma once
// The target of one strip of one layer of a fader bank on the surface strip
// assignment form. A strip dropped from a frame is assigned to it; the strip
// of another bank target dropped on it swaps with it; its own strip dragged
// off into empty space clears it; a block fills it and the targets after it.
// Every change goes to the UI bank switcher manager as one event.
#include "KRX/KRXCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

class cChannelStripDropReceiver : public cChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    cChannelStripDropReceiver(eBank Bank, UBYTE Layer, UBYTE Strip, sChannelStripKey Key, int Width,
                              QWidget* Parent = nullptr);

    void DropAction(cDragSource* Source) override;
    void DropEvent(cDropReceiver* Target) override;
    void AssignStrip(sChannelStripKey Key) override;
    // A change made elsewhere, reported by the manager through the layer.
    void BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent Event);

    eBank GetBank() const { return mBank; }

private:
    const eBank mBank;
};
