#pragma once
// The six layer rows of one fader bank, one shown at a time; the bank
// remembers the layer it shows.
#include "KRX/KRXCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"

#include <QWidget>

#include <map>

class cLayerWidget;
class QVBoxLayout;

class cBankWidget : public QWidget
{
    Q_OBJECT
public:
    cBankWidget(eBank bank, QWidget* parent);

    void AddLayer(UBYTE layer, cLayerWidget* widget);
    void LayerSelectionChanged(UBYTE layer);
    // Every tile rebuilt for the key now assigned.
    void UpdateLayers();
    // An event for a layer this bank does not hold is ignored.
    void BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event);

    cLayerWidget* GetLayer(UBYTE layer) const;
    UBYTE GetSelectedLayer() const { return mSelectedLayer; }
    eBank GetBank() const { return mBank; }

private:
    std::map<UBYTE, cLayerWidget*> mLayers;
    QVBoxLayout* mLayout;
    eBank mBank;
    UBYTE mSelectedLayer = 0;
};
