/*
 * Shows an empty rack as a background picture and a help tag only; if no image set is available,
 * the picture is skipped.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/NullFXControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"

cNullFXControlUnit::cNullFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cFXControlUnitBase(name, parent, unit, eFXUnitEmptyRack)
{
    SetHelpTag(QStringLiteral("FXEmptyRack"));
    if (cFXImages* images = cFXScreenKit::Images())
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
}
