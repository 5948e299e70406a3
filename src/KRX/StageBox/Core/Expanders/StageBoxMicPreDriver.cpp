#include "KRX/StageBox/Core/Expanders/StageBoxMicPreDriver.h"

#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/PortLookup.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"

#include <algorithm>
#include <cstdio>
#include <vector>

cStageBoxMicPreDriver::cStageBoxMicPreDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                                             cChannelMapper* mapper)
    : cAnalogueInputDriverBase(manager), mMapper(mapper), mInputs{}, mAnyChanged(true)
{
    std::fill(std::begin(mCodes), std::end(mCodes), MIC_PRE_LOOKUP[0].mCode);
    std::fill(std::begin(mTrims), std::end(mTrims), MIC_PRE_LOOKUP[0].mTrim);
    std::fill(std::begin(mPadPhantom), std::end(mPadPhantom), UBYTE(0xAA));
    std::fill(std::begin(mBlockChanged), std::end(mBlockChanged), true);
    PortLookup::CreateNumbered(mInputs, "StageBox Analogue Input, Number %02d", [&](UBYTE i, const char* name) {
        return new cAnalogueInput(storage, this, i, name);
    });
    AddDriver(kDriverId, 0);
    USBStart();
    if (mUSBManager)
        mUSBManager->USBSetPortPin(kEnablePin, false);
}

cStageBoxMicPreDriver::~cStageBoxMicPreDriver()
{
    RemoveDriver();
    PortLookup::DeleteAll(mInputs);
}

void cStageBoxMicPreDriver::MarkChanged(UBYTE input)
{
    mBlockChanged[input / 8] = true;
    mAnyChanged = true;
}

void cStageBoxMicPreDriver::SetGain(UBYTE input, GAIN gain)
{
    if (input >= kInputs)
        return;
    const sMicPreEntry& entry = MicPreEntry(gain);
    mCodes[input] = entry.mCode;
    mTrims[input] = entry.mTrim;
    if (mMapper)
        mMapper->SetStageBoxInputGain(input, entry.mTrim);
    MarkChanged(input);
}

void cStageBoxMicPreDriver::SetBit(UBYTE input, int bit, bool on)
{
    if (input >= kInputs)
        return;
    const UBYTE mask = UBYTE(1 << (2 * (input % 4) + bit));
    UBYTE& byte = mPadPhantom[input / 4];
    byte = on ? UBYTE(byte | mask) : UBYTE(byte & ~mask);
    MarkChanged(input);
}

void cStageBoxMicPreDriver::SetPad(UBYTE input, bool on)
{
    SetBit(input, 1, on);
}

void cStageBoxMicPreDriver::SetPhPwr(UBYTE input, bool on)
{
    SetBit(input, 0, on);
}

void cStageBoxMicPreDriver::MuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetStageBoxInputGain(input, kMuteGain);
}

void cStageBoxMicPreDriver::UnMuteInput(UBYTE input)
{
    if (mMapper && input < kInputs)
        mMapper->SetStageBoxInputGain(input, mTrims[input]);
}

cAnalogueInput* cStageBoxMicPreDriver::GetAnalogueInput(UBYTE input) const
{
    return PortLookup::Get(mInputs, input);
}

bool cStageBoxMicPreDriver::USBSetup()
{
    if (!mAnyChanged)
        return false;
    // One frame carries the changed blocks: a mask, then per changed block its
    // eight preamp codes and two pad and phantom bytes.
    std::vector<UBYTE> frame = {0};
    for (UBYTE block = 0; block < kBlocks; ++block) {
        if (!mBlockChanged[block])
            continue;
        frame[0] |= UBYTE(1 << block);
        frame.insert(frame.end(), mCodes + block * 8, mCodes + block * 8 + 8);
        frame.push_back(mPadPhantom[block * 2]);
        frame.push_back(mPadPhantom[block * 2 + 1]);
        mBlockChanged[block] = false;
    }
    mAnyChanged = false;
    WriteFrame(kDriverId, frame.data(), UWORD(frame.size()));
    return true;
}
