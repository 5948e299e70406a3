/*
 * Drives the preamps of the surface's expander: each gain is split into a code for the link and a
 * digital trim for the channel mapper, while pad and phantom power go to the link alone. The trims
 * are remembered here, so muting and card changes can be undone without the original gain.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceCorvexAnalogueInputDriver.h"

#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"
#include "KRX/KRXCommon/Expanders/PortLookup.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"

#include <algorithm>

cSurfaceCorvexAnalogueInputDriver::cSurfaceCorvexAnalogueInputDriver(cCorvexDriver* link,
                                                                     cNonVolatileStorageManager& storage,
                                                                     cSurfaceChannelMapper* mapper)
    : cAnalogueInputDriverBase(nullptr), mLink(link), mMapper(mapper), mInputs{}
{
    // Filled before the inputs are created: they receive this driver, and a gain set from their
    // constructors would otherwise be overwritten.
    std::fill(std::begin(mTrims), std::end(mTrims), MIC_PRE_LOOKUP[0].mTrim);
    PortLookup::CreateNumbered(mInputs, "Surface Corvex Analogue Input, Number %02d",
                               [&](UBYTE i, const char* name) { return new cAnalogueInput(storage, this, i, name); });
}

cSurfaceCorvexAnalogueInputDriver::~cSurfaceCorvexAnalogueInputDriver()
{
    PortLookup::DeleteAll(mInputs);
}

void cSurfaceCorvexAnalogueInputDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= kInputs)
        return;
    const sMicPreEntry& entry = MicPreEntry(gain);
    if (mLink)
        mLink->SetMicPreData(input, entry.mCode);
    // Remembered even without a mapper, since UnMuteInput and CorvexDeviceStatusChanged read it
    // back.
    mTrims[input] = entry.mTrim;
    if (mMapper)
        mMapper->SetCorvexInputGain(input, entry.mTrim);
}

void cSurfaceCorvexAnalogueInputDriver::SetPad(UBYTE input, bool on)
{
    if (mLink && input < kInputs)
        mLink->SetPad(input, on);
}

void cSurfaceCorvexAnalogueInputDriver::SetPhPwr(UBYTE input, bool on)
{
    if (mLink && input < kInputs)
        mLink->SetPhPwr(input, on);
}

// Silences only the mapper's coefficient and leaves mTrims alone, so UnMuteInput can restore the
// level.
void cSurfaceCorvexAnalogueInputDriver::MuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetCorvexInputGain(input, kMuteGain);
}

void cSurfaceCorvexAnalogueInputDriver::UnMuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetCorvexInputGain(input, mTrims[input]);
}

cAnalogueInput* cSurfaceCorvexAnalogueInputDriver::GetAnalogueInput(UBYTE input) const
{
    return PortLookup::Get(mInputs, input);
}

// Sends all remembered trims again, so a newly fitted analogue card gets its levels; the mapper
// skips slots without one.
void cSurfaceCorvexAnalogueInputDriver::CorvexDeviceStatusChanged()
{
    if (mMapper)
        mMapper->SetCorvexInputGains(mTrims);
}
