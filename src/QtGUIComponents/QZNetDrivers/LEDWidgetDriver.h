#pragma once
// Binds an LED widget to an LED net object of the driver's name; the state
// arrives on the network's delivery thread.
#include "QZNet/Core/LEDObject.h"

class cLEDWidgetBase;

class cLEDWidgetDriver : public cLEDBaseDriver
{
public:
    cLEDWidgetDriver(cLEDWidgetBase* widget, const char* name);
    ~cLEDWidgetDriver() override;

    void WriteLed(UBYTE state) override;
    void Link(const char* path, UWORD parameter, UBYTE remove);

private:
    cLEDWidgetBase* mWidget;
};
