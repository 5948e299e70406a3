#pragma once
// Shows or hides a control when a switch parameter of the network changes,
// through a visibility manager (on the syscall thread).
#include "QZNet/Core/SwitchObject.h"

class cUserControlVisibilityManagerInterface;

class cUserControlVisibilityDriver : public cSwitchBaseDriver
{
public:
    cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager, const char* name);
    ~cUserControlVisibilityDriver() override;

    UBYTE ReadSwitch() override { return 0; }
    void WriteSwitch(UBYTE state) override;
    void WriteSwitchDelta(SWORD) override {}

private:
    cUserControlVisibilityManagerInterface* mManager;
};
