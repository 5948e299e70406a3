#pragma once
// A fader bank layer of bank strip targets: a bank-configuration event goes
// to the target of its strip.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

class cLayerWidget : public cLayerWidgetBase
{
    Q_OBJECT

public:
    cLayerWidget(cLayerWidget* Next, QWidget* Parent);

    // The caller has chosen the layer; an event for a strip this layer does
    // not hold is ignored.
    void BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent Event);
};
