#pragma once
// The rack's 32 expander digital inputs and 32 expander digital outputs (four
// per card block of the link): each is a net object that hands its SRC bypass
// or sample rate to the expander link.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalInput.h"
#include "KRX/KRXCommon/Expanders/Zv32DigitalOutput.h"

class cCorvexDriver;

class cStageBoxCorvexDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    static constexpr UBYTE kInputs = CorvexLayout::kDigitalChannels;

    cStageBoxCorvexDigitalInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage);
    ~cStageBoxCorvexDigitalInputDriver() override;

    void SetSRCBypass(UBYTE input, bool bypass) override;
    cZv32DigitalInput* GetZv32DigitalInput(UBYTE input) const override;

private:
    cCorvexDriver* mLink;
    cZv32DigitalInput* mInputs[kInputs];
};

class cStageBoxCorvexDigitalOutputDriver : public cDigitalOutputDriverBase
{
public:
    static constexpr UBYTE kOutputs = CorvexLayout::kDigitalChannels;

    cStageBoxCorvexDigitalOutputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage);
    ~cStageBoxCorvexDigitalOutputDriver() override;

    void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) override;
    cZv32DigitalOutput* GetZv32DigitalOutput(UBYTE output) const override;

private:
    cCorvexDriver* mLink;
    cZv32DigitalOutput* mOutputs[kOutputs];
};
