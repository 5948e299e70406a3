#pragma once
// The back panel every FX unit uses: the patching form of the base dressed in
// the look of the unit's effect type (three backgrounds, the receive-point
// name style and the label style), dressed again whenever the unit changes to
// a program of another type. The FX page makes one per unit, passing itself
// as the parent form.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase.h"

struct sFontStyle;

class cFXUniversalBackPanel : public cFXControlUnitBackPanelBase
{
    Q_OBJECT
public:
    cFXUniversalBackPanel(cFormBase* form, cFXUnit* unit);

    void SetFxUnitBackPaneStyle() override;

    void AssignFxUnitBackPanelImages();
    // Shared styles, not owned.
    const sFontStyle* GetBackPaneReceivePointNameStyle() const;
    const sFontStyle* GetBackPanelTextLabelStyle() const;
};
