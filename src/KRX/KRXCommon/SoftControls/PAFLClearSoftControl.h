#pragma once
// The PAFL clear key (function 15): a press clears every PAFL of its number on
// "DCA Levels and Mutes"; its LED is lit while any PAFL of that number is on.
#include "KRX/KRXCommon/SoftControls/SoftControl.h"

class cSoftControlAssignmentHelpers;

class cPAFLClearSoftControl : public cSoftControl
{
public:
    // Own parameters: 0x1000 out (clear), 0x1001 in (PAFL active).
    static constexpr UWORD kPAFLActiveParameter = 0x1001;

    cPAFLClearSoftControl(const char* name, const cSoftSetting* setting, UWORD index, bool ledSlot,
                          cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);

    void EntrypointMessage(cQZNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    bool IsLinked() const { return mLinked; }

private:
    cSoftControlAssignmentHelpers* mHelpers;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
    bool mLinked;
};
