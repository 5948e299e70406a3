#pragma once
// One stereo digital input of an expander card (or of a unit): whether its
// sample-rate converter is bypassed.
#include "KRX/KRXCommon/Expanders/Zv32DigitalObject.h"

class cDigitalInputDriverBase;

class cZv32DigitalInput : public cZv32DigitalObject
{
public:
    cZv32DigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver, UBYTE number,
                      const char* name);

    bool GetSRCBypass() const { return StoredValue() != 0; }

protected:
    UBYTE FromByte(UBYTE byte) const override { return byte != 0 ? 1 : 0; }
    void Drive() override;

private:
    cDigitalInputDriverBase* mDriver;
};

// The driver behind a set of digital inputs.
class cDigitalInputDriverBase
{
public:
    virtual ~cDigitalInputDriverBase() = default;
    virtual void SetSRCBypass(UBYTE input, bool bypass) = 0;
    virtual cZv32DigitalInput* GetZv32DigitalInput(UBYTE input) const = 0;
    void SetRecallFilter(UBYTE input, bool filtered);
};
