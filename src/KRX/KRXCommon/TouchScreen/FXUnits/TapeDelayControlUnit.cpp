/*
 * Passes the tape delay's type and background to cTestFXControlUnit, whose constructor builds the
 * whole panel.
 */
#include "KRX/KRXCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

#include "KRX/KRXCommon/TouchScreen/FXUnits/FXImages.h"
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXScreenKit.h"

cTapeDelayControlUnit::cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* unit)
    : cTestFXControlUnit(name, parent, unit, eFXUnitTapeDelay, cFXScreenKit::Images()->GetTapeDelayFXUnitBackground(), false)
{
}
