/*
 * Declares three drivers of the same shape: a borrowed pointer to the hardware side and a fixed
 * array of port objects that the driver owns. Local and expander inputs share one base class, so
 * code that holds the base can set a converter without knowing where it sits.
 */
#pragma once
// The surface's digital inputs and outputs: the two local AES inputs, whose
// converters sit on the mic pre driver's board, and the 16 digital inputs and
// 16 digital outputs of its expander link.
#include "KRX/KRXCommon/Expanders/Zv32DigitalInput.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalOutput.h"

class cCorvexDriver;
class cSurfaceMicPreDriver;

class cSurfaceDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    // SetSRCBypass relies on this count: index 0 is converter A and whatever else passes its range
    // check is B.
    static constexpr UBYTE kInputs = 2;

    cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPre, cNonVolatileStorageManager& storage);
    ~cSurfaceDigitalInputDriver() override;

    void SetSRCBypass(UBYTE input, bool bypass) override;
    cZv32DigitalInput* GetZv32DigitalInput(UBYTE input) const override;

private:
    // Not deleted here, and tested for null before use, so the ports exist even without the mic
    // pre driver.
    cSurfaceMicPreDriver* mMicPre;
    cZv32DigitalInput* mInputs[kInputs];
};

class cSurfaceCorvexDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    static constexpr UBYTE kInputs = 16;

    cSurfaceCorvexDigitalInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage);
    ~cSurfaceCorvexDigitalInputDriver() override;

    void SetSRCBypass(UBYTE input, bool bypass) override;
    cZv32DigitalInput* GetZv32DigitalInput(UBYTE input) const override;

private:
    cCorvexDriver* mLink;
    // Owned: created in the constructor and deleted in the destructor.
    cZv32DigitalInput* mInputs[kInputs];
};

class cSurfaceCorvexDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    static constexpr UBYTE kOutputs = 16;

    cSurfaceCorvexDigitalOutputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage);
    ~cSurfaceCorvexDigitalOutputDriver() override;

    void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) override;
    cZv32DigitalOutput* GetZv32DigitalOutput(UBYTE output) const override;

private:
    cCorvexDriver* mLink;
    cZv32DigitalOutput* mOutputs[kOutputs];
};
