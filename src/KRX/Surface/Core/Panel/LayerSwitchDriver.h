#pragma once
// A layer key of a fader bank: a toggle key that a press never switches off
// (its group does), whose net object also reports a press of the layer that
// is already chosen.
#include "KRX/Surface/Core/Panel/SwitchDriver.h"

class cLayerSwitchDriver : public cSwitchDriver
{
public:
    cLayerSwitchDriver(const char* name, cSwitchLEDUSBDriver* board, UBYTE switchByte, UBYTE switchMask,
                       UWORD ledByte, UBYTE ledMask);
    ~cLayerSwitchDriver() override;

    UBYTE ReadSwitch() override;
    bool SwitchPressed() const { return mPressed; }
    void ClearSwitchPressed() { mPressed = false; }

private:
    bool mPressed;
};

class cLayerSwitchNetObject : public cSwitchObject
{
public:
    cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver);

    void ActionTick() override;

private:
    cLayerSwitchDriver* mLayerDriver;
};
