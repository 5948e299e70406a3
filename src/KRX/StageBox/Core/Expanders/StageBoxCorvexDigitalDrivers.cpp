#include "KRX/StageBox/Core/Expanders/StageBoxCorvexDigitalDrivers.h"

#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/PortLookup.h"


cStageBoxCorvexDigitalInputDriver::cStageBoxCorvexDigitalInputDriver(cCorvexDriver* link,
                                                                     cNonVolatileStorageManager& storage)
    : mLink(link), mInputs{}
{
    PortLookup::CreateNumbered(mInputs, "StageBox Corvex Digital Input, Number %02d", [&](UBYTE i, const char* name) {
        return new cZv32DigitalInput(storage, this, i, name);
    });
}

cStageBoxCorvexDigitalInputDriver::~cStageBoxCorvexDigitalInputDriver()
{
    PortLookup::DeleteAll(mInputs);
}

void cStageBoxCorvexDigitalInputDriver::SetSRCBypass(UBYTE input, bool bypass)
{
    if (mLink)
        mLink->SetSRCBypass(input, bypass);
}

cZv32DigitalInput* cStageBoxCorvexDigitalInputDriver::GetZv32DigitalInput(UBYTE input) const
{
    return PortLookup::Get(mInputs, input);
}

cStageBoxCorvexDigitalOutputDriver::cStageBoxCorvexDigitalOutputDriver(cCorvexDriver* link,
                                                                       cNonVolatileStorageManager& storage)
    : mLink(link), mOutputs{}
{
    PortLookup::CreateNumbered(mOutputs, "StageBox Corvex Digital Output, Number %02d", [&](UBYTE i, const char* name) {
        return new cZv32DigitalOutput(storage, this, i, name);
    });
}

cStageBoxCorvexDigitalOutputDriver::~cStageBoxCorvexDigitalOutputDriver()
{
    PortLookup::DeleteAll(mOutputs);
}

void cStageBoxCorvexDigitalOutputDriver::SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate)
{
    if (mLink)
        mLink->SetSampleRate(output, rate);
}

cZv32DigitalOutput* cStageBoxCorvexDigitalOutputDriver::GetZv32DigitalOutput(UBYTE output) const
{
    return PortLookup::Get(mOutputs, output);
}
