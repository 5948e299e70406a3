#pragma once
// The surface's digital inputs and outputs: the two local AES inputs, whose
// converters sit on the mic pre driver's board, and the 16 digital inputs and
// 16 digital outputs of its expander link.
#include "KRX/KRXCommon/Expanders/CorvexDigitalDrivers.h"

class cCorvexDriver;
class cSurfaceMicPreDriver;

class cSurfaceDigitalInputDriver : public cDigitalInputDriverBase
{
public:
    static constexpr UBYTE kInputs = 2;

    cSurfaceDigitalInputDriver(cSurfaceMicPreDriver* micPre, cNonVolatileStorageManager& storage);
    ~cSurfaceDigitalInputDriver() override;

    void SetSRCBypass(UBYTE input, bool bypass) override;
    cZv32DigitalInput* GetZv32DigitalInput(UBYTE input) const override;

private:
    cSurfaceMicPreDriver* mMicPre;
    cZv32DigitalInput* mInputs[kInputs];
};

class cSurfaceCorvexDigitalInputDriver : public cCorvexDigitalInputDriver
{
public:
    static constexpr UBYTE kInputs = 16;

    cSurfaceCorvexDigitalInputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage)
        : cCorvexDigitalInputDriver(link, storage, "Surface Corvex Digital Input, Number %02d", kInputs)
    {
    }
};

class cSurfaceCorvexDigitalOutputDriver : public cCorvexDigitalOutputDriver
{
public:
    static constexpr UBYTE kOutputs = 16;

    cSurfaceCorvexDigitalOutputDriver(cCorvexDriver* link, cNonVolatileStorageManager& storage)
        : cCorvexDigitalOutputDriver(link, storage, "Surface Corvex Digital Output, Number %02d", kOutputs)
    {
    }
};
