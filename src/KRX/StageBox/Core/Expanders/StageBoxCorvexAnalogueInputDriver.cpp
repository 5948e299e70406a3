#include "KRX/StageBox/Core/Expanders/StageBoxCorvexAnalogueInputDriver.h"

#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"

cStageBoxCorvexAnalogueInputDriver::cStageBoxCorvexAnalogueInputDriver(cCorvexDriver* link,
                                                                       cNonVolatileStorageManager& storage,
                                                                       cChannelMapper* mapper)
    : cCorvexAnalogueInputDriverBase(link, kInputs), mMapper(mapper)
{
    CreateInputs(storage, "StageBox Corvex Analogue Input, Number %02d");
}

void cStageBoxCorvexAnalogueInputDriver::ApplyTrim(UBYTE input, GAIN trim)
{
    if (mMapper)
        mMapper->SetCorvexInputGain(input, trim);
}

void cStageBoxCorvexAnalogueInputDriver::CorvexDeviceStatusChanged()
{
    for (UBYTE i = 0; i < kInputs; ++i)
        ApplyTrim(i, mTrims[i]);
}
