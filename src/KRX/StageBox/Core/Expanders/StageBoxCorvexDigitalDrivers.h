#pragma once
// The rack's 32 expander digital inputs and 32 expander digital outputs (four
// per card block of the link).
#include "KRX/KRXCommon/Expanders/CorvexDigitalDrivers.h"

class cStageBoxCorvexDigitalInputDriver : public cCorvexDigitalInputDriver
{
public:
    static constexpr UBYTE kInputs = CorvexLayout::kDigitalChannels;

    cStageBoxCorvexDigitalInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage)
        : cCorvexDigitalInputDriver(link, storage, "StageBox Corvex Digital Input, Number %02d", kInputs)
    {
    }
};

class cStageBoxCorvexDigitalOutputDriver : public cCorvexDigitalOutputDriver
{
public:
    static constexpr UBYTE kOutputs = CorvexLayout::kDigitalChannels;

    cStageBoxCorvexDigitalOutputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage)
        : cCorvexDigitalOutputDriver(link, storage, "StageBox Corvex Digital Output, Number %02d", kOutputs)
    {
    }
};
