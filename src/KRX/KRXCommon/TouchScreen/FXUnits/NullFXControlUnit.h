#pragma once
// The front panel of a unit that holds no effect: an empty rack panel, no
// controls, nothing on the object network.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cNullFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cNullFXControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);
};
