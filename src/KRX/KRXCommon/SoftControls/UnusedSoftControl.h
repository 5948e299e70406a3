#pragma once
// The control of a key with no function, or with a function this factory does
// not build: no parameters, no links, a dark LED.
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cUnusedSoftControl : public cSoftControl
{
public:
    cUnusedSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                       cSoftLEDCallback* callback);
};
