#include "KRX/StageBox/Core/Expanders/StageBoxCorvexAnalogueInputDriver.h"

#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/PortLookup.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"

#include <algorithm>
#include <cstdio>

cStageBoxCorvexAnalogueInputDriver::cStageBoxCorvexAnalogueInputDriver(cCorvexDriver* link,
                                                                       cNonVolatileStorageManager& storage,
                                                                       cChannelMapper* mapper)
    : cAnalogueInputDriverBase(nullptr), mLink(link), mMapper(mapper), mInputs{}
{
    std::fill(std::begin(mTrims), std::end(mTrims), MIC_PRE_LOOKUP[0].mTrim);
    PortLookup::CreateNumbered(mInputs, "StageBox Corvex Analogue Input, Number %02d", [&](UBYTE i, const char* name) {
        return new cAnalogueInput(storage, this, i, name);
    });
}

cStageBoxCorvexAnalogueInputDriver::~cStageBoxCorvexAnalogueInputDriver()
{
    PortLookup::DeleteAll(mInputs);
}

void cStageBoxCorvexAnalogueInputDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= kInputs)
        return;
    const sMicPreEntry& entry = MicPreEntry(gain);
    if (mLink)
        mLink->SetMicPreData(input, entry.mCode);
    mTrims[input] = entry.mTrim;
    if (mMapper)
        mMapper->SetCorvexInputGain(input, entry.mTrim);
}

void cStageBoxCorvexAnalogueInputDriver::SetPad(UBYTE input, bool on)
{
    if (mLink && input < kInputs)
        mLink->SetPad(input, on);
}

void cStageBoxCorvexAnalogueInputDriver::SetPhPwr(UBYTE input, bool on)
{
    if (mLink && input < kInputs)
        mLink->SetPhPwr(input, on);
}

void cStageBoxCorvexAnalogueInputDriver::MuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetCorvexInputGain(input, kMuteGain);
}

void cStageBoxCorvexAnalogueInputDriver::UnMuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetCorvexInputGain(input, mTrims[input]);
}

cAnalogueInput* cStageBoxCorvexAnalogueInputDriver::GetAnalogueInput(UBYTE input) const
{
    return PortLookup::Get(mInputs, input);
}

void cStageBoxCorvexAnalogueInputDriver::CorvexDeviceStatusChanged()
{
    if (!mMapper)
        return;
    for (UBYTE i = 0; i < kInputs; ++i)
        mMapper->SetCorvexInputGain(i, mTrims[i]);
}
