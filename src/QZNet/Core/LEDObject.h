#pragma once
// An LED: the net object receives the state over the network and hands it to
// the driver, which lights the device.
#include "QZNet/Core/AudioDriver.h"
#include "QZNet/Core/NetObject.h"

class cLEDObject;

enum eLEDMethod : UWORD {
    M_LED_VALUE = 0x1000,
};

class cLEDBaseDriver : public cAudioDriver
{
public:
    // Creates the cLEDObject of that name when a name is given.
    explicit cLEDBaseDriver(const char* name);
    ~cLEDBaseDriver() override;

    virtual void WriteLed(UBYTE value) = 0;

    cLEDObject* GetLEDObject() const;
};

class cLEDObject : public cNetObject
{
public:
    cLEDObject(const char* name, cLEDBaseDriver* driver);
    ~cLEDObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetValue() const { return mValue; }

private:
    UBYTE mValue;
    cLEDBaseDriver* mDriver;
};
