/*
 * Sends an input's preamp code, pad and phantom power to the expander link and its digital trim to
 * ApplyTrim, and owns the net objects of the inputs. The trim of the last gain is kept per input,
 * which lets an unmute restore the level that a mute replaced.
 */
#include "KRX/KRXCommon/Expanders/CorvexAnalogueInputDriverBase.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Expanders/AnalogueInput.h"
#include "KRX/KRXCommon/Expanders/CorvexDriver.h"

#include <algorithm>
#include <cstdio>

cCorvexAnalogueInputDriverBase::cCorvexAnalogueInputDriverBase(cCorvexDriver* link, UBYTE inputs)
    : cAnalogueInputDriverBase(nullptr), mLink(link), mInputCount(std::min(inputs, kMaxInputs)), mInputs{}
{
    // Until an input sets its own gain, the trim of gain 0 stands here: -2048, or -8 dB.
    std::fill(std::begin(mTrims), std::end(mTrims), MIC_PRE_LOOKUP[0].mTrim);
}

cCorvexAnalogueInputDriverBase::~cCorvexAnalogueInputDriverBase()
{
    for (UBYTE i = 0; i < mInputCount; ++i) {
        delete mInputs[i];
        mInputs[i] = nullptr;
    }
}

void cCorvexAnalogueInputDriverBase::CreateInputs(cNonVolatileStorageManager& storage, const char* nameFormat)
{
    for (UBYTE i = 0; i < mInputCount; ++i) {
        char name[64];
        snprintf(name, sizeof(name), nameFormat, int(i + 1));
        // The constructor calls SetGain, SetPad and SetPhPwr on this driver before mInputs[i] is
        // assigned, so these must not look the object up.
        mInputs[i] = new cAnalogueInput(storage, this, i, name);
    }
}

void cCorvexAnalogueInputDriverBase::SetGain(UBYTE input, GAIN gain)
{
    if (input >= mInputCount)
        return;
    const sMicPreEntry& entry = MicPreEntry(gain);
    if (mLink)
        mLink->SetMicPreData(input, entry.mCode);
    mTrims[input] = entry.mTrim;
    ApplyTrim(input, entry.mTrim);
}

void cCorvexAnalogueInputDriverBase::SetPad(UBYTE input, bool on)
{
    if (mLink && input < mInputCount)
        mLink->SetPad(input, on);
}

void cCorvexAnalogueInputDriverBase::SetPhPwr(UBYTE input, bool on)
{
    if (mLink && input < mInputCount)
        mLink->SetPhPwr(input, on);
}

void cCorvexAnalogueInputDriverBase::MuteInput(UBYTE input)
{
    // kMuteGain is applied but not put in mTrims, so UnMuteInput still finds the real trim.
    if (input < mInputCount)
        ApplyTrim(input, kMuteGain);
}

void cCorvexAnalogueInputDriverBase::UnMuteInput(UBYTE input)
{
    if (input < mInputCount)
        ApplyTrim(input, mTrims[input]);
}

cAnalogueInput* cCorvexAnalogueInputDriverBase::GetAnalogueInput(UBYTE input) const
{
    if (input >= mInputCount) {
        QZ_ERROR("Invalid Port Number %d", int(input));
        return nullptr;
    }
    return mInputs[input];
}
