/*
 * Bank events reach a receiver only when it exists and is a cChannelStripDropReceiver; the cast
 * yields null for other kinds and for null itself.
 */
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"

#include "KRX/KRXQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

cLayerWidget::cLayerWidget(cLayerWidget* Next, QWidget* Parent) : cLayerWidgetBase(Next, Parent) {}

void cLayerWidget::BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent Event)
{
    if (auto* receiver = dynamic_cast<cChannelStripDropReceiver*>(GetReceiver(Event.mStrip)))
        receiver->BankConfigChanged(Event);
}
