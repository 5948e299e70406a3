#pragma once
// The digital inputs and outputs behind an expander link (four per card
// block), for the rack's and the surface's links alike: each is a net object
// that hands its SRC bypass or sample rate to the link.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalInput.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalOutput.h"

class cCorvexDriver;

class cCorvexDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    static constexpr UBYTE kMaxInputs = CorvexLayout::kDigitalChannels;

    // Inputs 1 to `inputs` named by `nameFormat`.
    cCorvexDigitalInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage, const char* nameFormat,
                              UBYTE inputs);
    ~cCorvexDigitalInputDriver() override;

    void SetSRCBypass(UBYTE input, bool bypass) override;
    cZv32DigitalInput* GetZv32DigitalInput(UBYTE input) const override;

private:
    cCorvexDriver* mLink;
    UBYTE mInputCount;
    cZv32DigitalInput* mInputs[kMaxInputs];
};

class cCorvexDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    static constexpr UBYTE kMaxOutputs = CorvexLayout::kDigitalChannels;

    cCorvexDigitalOutputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage, const char* nameFormat,
                               UBYTE outputs);
    ~cCorvexDigitalOutputDriver() override;

    void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) override;
    cZv32DigitalOutput* GetZv32DigitalOutput(UBYTE output) const override;

private:
    cCorvexDriver* mLink;
    UBYTE mOutputCount;
    cZv32DigitalOutput* mOutputs[kMaxOutputs];
};
