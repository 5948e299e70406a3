#pragma once
// Where a soft control's LED changes go: its owner lights LED `index` in the
// colour, colour 0 darkening it.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/SoftSettings/SoftFunction.h"

class cSoftLEDCallback
{
public:
    virtual ~cSoftLEDCallback() = default;
    virtual void SetLEDState(UWORD index, eRGBLEDColours colour) = 0;
};
