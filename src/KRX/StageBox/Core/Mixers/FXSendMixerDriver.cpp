/*
 * Turns FX send and PAFL levels into DSP coefficients and puts them into the FX cores, with every
 * write going through WritePair. A flag per unit decides whether the requested level or a fixed
 * input level applies; when TurnOnShortSend flips it, the mixer object made in the constructor is
 * asked for fresh levels.
 */
#include "KRX/StageBox/Core/Mixers/FXSendMixerDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/DSPManager.h"
#include "KRX/StageBox/Core/Mixers/FXSendMixer.h"

cFXSendMixerDriver::cFXSendMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                       const cStageBoxSceneSafesOrRecallFilter& updateFilter, cDSPManager* dspManager,
                                       const sMixerConfigurationSettings& mixerConfig)
    : mDSPManager(dspManager), mYBaseAddress(kYBaseAddress)
{
    // Filled before the mixer is built, because the mixer is handed this driver and HasShortSend
    // must have defined values by then.
    for (bool& on : mShortSend)
        on = true;
    mAudioObject = new cFXSendMixer(this, storage, dca, recallFilter, updateFilter, mixerConfig);
}

cFXSendMixerDriver::~cFXSendMixerDriver()
{
    DestroyAudioObject();
}

cFXSendMixer* cFXSendMixerDriver::GetFXSendMixer() const
{
    return static_cast<cFXSendMixer*>(mAudioObject);
}

void cFXSendMixerDriver::WritePair(UBYTE send, ULONG address, ULONG coefficient)
{
    if (!mDSPManager)
        return;
    cDSPM5637x* core = mDSPManager->GetFxDSP(UBYTE(send / 2));
    if (!core)
        return;
    // Send 5 goes to core 2 at offset 2, so base address 1536 gives words 1538 and 1539.
    const ULONG at = address + 2 * (send % 2);
    core->WriteULONGYMem(at, coefficient);
    core->WriteULONGYMem(at + 1, coefficient);
}

void cFXSendMixerDriver::SetFXSendGain(UBYTE send, GAIN gain, UBYTE invert)
{
    // Without a short send the requested gain and invert are ignored. Testing kLowestGain first
    // keeps the subtraction within 16 bits: -26603 - 6164 = -32767.
    ULONG coefficient;
    if (!HasShortSend(send))
        coefficient = ULONG(gCoeffLookup.GetCoeffSd23(kLongSendGain));
    else if (gain < kLowestGain)
        coefficient = 0;
    else
        coefficient = ULONG(gCoeffLookup.GetCoeffSd23(GAIN(gain - kHeadroom), invert, 0));
    WritePair(send, mYBaseAddress, coefficient);
}

void cFXSendMixerDriver::SetFXSendPAFL(UBYTE send, UBYTE pafl, GAIN gain, UBYTE invert)
{
    if (pafl > 1) {
        QZ_ERROR("Invalid PAFLNumber(%d) for FX sends", pafl);
        return;
    }
    const ULONG coefficient = (gain >= kLowestGain && HasShortSend(send))
                                  ? ULONG(gCoeffLookup.GetCoeffSd23(GAIN(gain - kHeadroom), invert, 0))
                                  : 0;
    WritePair(send, pafl == 0 ? kPAFL0Address : kPAFL1Address, coefficient);
}

void cFXSendMixerDriver::TurnOnShortSend(UBYTE send, bool on)
{
    if (send >= 16) {
        QZ_ERROR("FX send %d out of range", send);
        return;
    }
    if (mShortSend[send] == on)
        return;
    // The flag changes before the mixer is called, since SetFXSendGain and SetFXSendPAFL choose
    // their coefficient by it.
    mShortSend[send] = on;
    cFXSendMixer* mixer = GetFXSendMixer();
    if (on) {
        if (mixer)
            mixer->SetSendLevel(send);
    } else {
        // kLongSendGain already includes the headroom (-9246 is -3082 - 6164), so none is
        // subtracted here.
        WritePair(send, mYBaseAddress, ULONG(gCoeffLookup.GetCoeffSd23(kLongSendGain)));
    }
    // Both PAFL levels depend on the flag too: a unit without its short send gets a zero
    // coefficient.
    if (mixer) {
        mixer->SetPAFLLevel(send, 0);
        mixer->SetPAFLLevel(send, 1);
    }
}
