#include "KRX/Surface/Core/AudioIO/SurfaceCorvexAnalogueInputDriver.h"

#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"

static_assert(cSurfaceCorvexAnalogueInputDriver::kInputs == cSurfaceChannelMapper::kCorvexInputs,
              "one mapper trim per expander preamp");

cSurfaceCorvexAnalogueInputDriver::cSurfaceCorvexAnalogueInputDriver(cCorvexDriver* link,
                                                                     cNonVolatileStorageManager& storage,
                                                                     cSurfaceChannelMapper* mapper)
    : cCorvexAnalogueInputDriverBase(link, kInputs), mMapper(mapper)
{
    CreateInputs(storage, "Surface Corvex Analogue Input, Number %02d");
}

void cSurfaceCorvexAnalogueInputDriver::ApplyTrim(UBYTE input, GAIN trim)
{
    if (mMapper)
        mMapper->SetCorvexInputGain(input, trim);
}

void cSurfaceCorvexAnalogueInputDriver::CorvexDeviceStatusChanged()
{
    if (mMapper)
        mMapper->SetCorvexInputGains(mTrims);
}
