#pragma once
// The tape delay's front panel: the plain parameter panel of all 48 slots
// on its own face, without the tap LED meters. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/TestFXControlUnit.h"

class cTapeDelayControlUnit : public cTestFXControlUnit
{
    Q_OBJECT
public:
    cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};
