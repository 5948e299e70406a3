#pragma once
// The encoder function keys' group: a member press needs the "Rotary Function
// Keys" permission; without it the refusal is announced and the keys go back
// to showing the current function.
#include "KRX/Surface/Core/Panel/RadioSwitchManager.h"

class cSurfaceApplicationServices;

class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    // Without an application every press is allowed.
    cRotaryFnRadioSwitchMgr(const char* name, const char* memberFormat, UBYTE members,
                            cSurfaceApplicationServices* application);

protected:
    void MemberStateChanged(UBYTE member, bool on) override;

private:
    cSurfaceApplicationServices* mApplication;
};
