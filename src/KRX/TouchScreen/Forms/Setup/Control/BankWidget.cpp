/*
 * Stacks a bank's layer rows in a vertical layout and keeps them in a map by layer number, through
 * which visibility, full rebuilds and single assignment events find their row.
 */
#include "KRX/TouchScreen/Forms/Setup/Control/BankWidget.h"

#include "KRX/KRXCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "KRX/KRXQtGUIComponents/ChannelStrips/LayerWidget.h"

#include <QVBoxLayout>

cBankWidget::cBankWidget(eBank bank, QWidget* parent) : QWidget(parent), mLayout(new QVBoxLayout(this)), mBank(bank)
{
}

void cBankWidget::AddLayer(UBYTE layer, cLayerWidget* widget)
{
    mLayout->addWidget(widget);
    mLayers[layer] = widget;
}

void cBankWidget::LayerSelectionChanged(UBYTE layer)
{
    // Stored even if no row has this number; the loop then hides every row. A row added later
    // keeps its own visibility until the next call.
    mSelectedLayer = layer;
    for (auto& entry : mLayers)
        entry.second->setVisible(entry.first == layer);
}

void cBankWidget::UpdateLayers()
{
    cUIBankSwitcherManager* banks = cUIManagerHolder::Instance()->GetUIBankSwitcherManager();
    if (!banks)
        return;
    for (auto& entry : mLayers)
        entry.second->UpdateStrips(banks->GetAssignedChannelStripKeys(mBank, entry.first));
}

void cBankWidget::BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event)
{
    if (cLayerWidget* layer = GetLayer(event.mLayer))
        layer->BankConfigChanged(event);
}

cLayerWidget* cBankWidget::GetLayer(UBYTE layer) const
{
    // Uses find because operator[] would insert a null row, which the loops above would then
    // dereference.
    const auto found = mLayers.find(layer);
    return found == mLayers.end() ? nullptr : found->second;
}
