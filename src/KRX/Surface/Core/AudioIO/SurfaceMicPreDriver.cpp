/*
 * Holds the settings of the eight local preamps and the AES converters until the USB side collects
 * them. The setters change a byte and raise mChangePending; USBSetup lowers it and answers that
 * there is something to send. Digital trims take another way, straight to the channel mapper, and
 * muting works through them.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceMicPreDriver.h"

#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/PortLookup.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"
#include "KRX/Surface/Core/AudioIO/SurfaceDigitalSampleRateController.h"

#include <algorithm>

cSurfaceMicPreDriver::cSurfaceMicPreDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                                           cSurfaceChannelMapper* mapper)
    : cAnalogueInputDriverBase(manager), mSRCControl(0), mPadPhantom{kPadsOnPhantomOff, kPadsOnPhantomOff},
      mChangePending(false), mMapper(mapper), mInputs{}, mSRCBypass(nullptr)
{
    mSRCBypass = new cSurfaceDigitalSampleRateController(this);
    // The first table entry applies until SetGain is called. The arrays are filled before the
    // inputs are created, since those receive this driver's address.
    std::fill(std::begin(mGainCodes), std::end(mGainCodes), MIC_PRE_LOOKUP[0].mCode);
    std::fill(std::begin(mTrims), std::end(mTrims), MIC_PRE_LOOKUP[0].mTrim);
    PortLookup::CreateNumbered(mInputs, "Surface Analogue Input, Number %02d", [&](UBYTE i, const char* name) {
        return new cAnalogueInput(storage, this, i, name);
    });
    // Raised here so that the starting values go out even if no setting is ever changed.
    mChangePending = true;
    AddDriver(kDriverId, 0);
    USBStart();
    if (mUSBManager)
        mUSBManager->USBSetPortPin(kEnablePortPin, false);
}

cSurfaceMicPreDriver::~cSurfaceMicPreDriver()
{
    RemoveDriver();
    PortLookup::DeleteAll(mInputs);
    delete mSRCBypass;
    if (mUSBManager)
        mUSBManager->USBSetPortPin(kEnablePortPin, true);
}

bool cSurfaceMicPreDriver::USBSetup()
{
    if (!mChangePending)
        return false;
    // Lowered when the transfer is granted, so that a later change raises it again and gets a
    // transfer of its own.
    mChangePending = false;
    return true;
}

void cSurfaceMicPreDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= kInputs)
        return;
    const sMicPreEntry& entry = MicPreEntry(gain);
    mGainCodes[input] = entry.mCode;
    mTrims[input] = entry.mTrim;
    if (mMapper)
        mMapper->SetSurfaceInputGain(input, entry.mTrim);
    mChangePending = true;
}

// Each byte serves four inputs with two bits each, phantom on the even bit and pad on the odd one.
// Input 5 uses byte 1: phantom is bit 2 (mask 0x04), pad is bit 3 (mask 0x08).
void cSurfaceMicPreDriver::SetPadPhantomBit(UBYTE input, int bit, bool on)
{
    UBYTE& byte = mPadPhantom[input / 4];
    const UBYTE mask = UBYTE(1u << bit);
    byte = on ? UBYTE(byte | mask) : UBYTE(byte & ~mask);
    mChangePending = true;
}

void cSurfaceMicPreDriver::SetPad(UBYTE input, bool on)
{
    if (input < kInputs)
        SetPadPhantomBit(input, 2 * (input % 4) + 1, on);
}

void cSurfaceMicPreDriver::SetPhPwr(UBYTE input, bool on)
{
    if (input < kInputs)
        SetPadPhantomBit(input, 2 * (input % 4), on);
}

// Only the mapper's gain is overridden; mTrims keeps the value that UnMuteInput puts back.
void cSurfaceMicPreDriver::MuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetSurfaceInputGain(input, kMuteGain);
}

void cSurfaceMicPreDriver::UnMuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetSurfaceInputGain(input, mTrims[input]);
}

cAnalogueInput* cSurfaceMicPreDriver::GetAnalogueInput(UBYTE input) const
{
    return PortLookup::Get(mInputs, input);
}

// A set bit means off, so switching a converter on clears it.
void cSurfaceMicPreDriver::SetSRCBit(UBYTE bit, bool converterOn)
{
    mSRCControl = converterOn ? UBYTE(mSRCControl & ~bit) : UBYTE(mSRCControl | bit);
    mChangePending = true;
}
