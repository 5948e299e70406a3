#pragma once
// The brightness of a whole network remote controller: the controller's
// "IP Controller Brightness Object" takes a PWM value on parameter 0x1000 (the
// managers send 0, 256, 512, 768 or 1024) and passes it to its driver.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"
#include "QZNet/Core/NetObject.h"

class cIPCtlrBrightnessDriverBase : public cAudioDriver
{
public:
    // With a name and createNetObject, creates the brightness net object under
    // that name as the driver's audio object; otherwise the driver has none.
    cIPCtlrBrightnessDriverBase(const char* name, bool createNetObject);
    ~cIPCtlrBrightnessDriverBase() override;

    virtual void SetBrightnessValue(UWORD value) = 0;
};

class cIPCtlrBrightnessNetObject : public cNetObject
{
public:
    static constexpr UWORD kBrightnessParameter = 0x1000;

    // The driver is not owned.
    cIPCtlrBrightnessNetObject(const char* name, UWORD numberOfParameters, cIPCtlrBrightnessDriverBase* driver);
    ~cIPCtlrBrightnessNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    // Passes the value straight to the driver.
    void SetBrightnessValue(UWORD value);

private:
    cIPCtlrBrightnessDriverBase* mDriver;
};
