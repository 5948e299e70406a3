#include "KRX/KRXCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"

// The empty unit's face stands in until the tape delay's own is drawn.
cTapeDelayControlUnit::cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cTestFXControlUnit(name, parent, unit, eFXUnitTapeDelay, cFXScreenKit::Images()->GetNullFXUnitBackground(), false)
{
}
