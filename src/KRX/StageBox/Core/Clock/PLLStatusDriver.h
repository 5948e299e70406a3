#pragma once
// "PLL Locked Source": a switch that shows whether the rack's clock is locked.
// It holds what it was last told, 1 until then.
#include "QZNet/Core/SwitchObject.h"

class cClockSourceSelectorDriver;

class cPLLStatusDriver : public cSwitchBaseDriver
{
public:
    explicit cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver);
    ~cPLLStatusDriver() override;

    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override { mValue = value; }

private:
    cClockSourceSelectorDriver* mClockDriver;
    UBYTE mValue;
};
