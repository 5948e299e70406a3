#pragma once
// One stereo digital output of an expander card: its sample rate.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalObject.h"

class cDigitalOutputDriverBase;

class cZv32DigitalOutput : public cZv32DigitalObject
{
public:
    cZv32DigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver, UBYTE number,
                       const char* name);

    eDigitalOutputSampleRate GetSampleRate() const { return eDigitalOutputSampleRate(StoredValue()); }

protected:
    // The rate byte is kept as received.
    UBYTE FromByte(UBYTE byte) const override { return byte; }
    void Drive() override;

private:
    cDigitalOutputDriverBase* mDriver;
};

// The driver behind a set of digital outputs.
class cDigitalOutputDriverBase
{
public:
    virtual ~cDigitalOutputDriverBase() = default;
    virtual void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) = 0;
    virtual cZv32DigitalOutput* GetZv32DigitalOutput(UBYTE output) const = 0;
    void SetRecallFilter(UBYTE output, bool filtered);
};
