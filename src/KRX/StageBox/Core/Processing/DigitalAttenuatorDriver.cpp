#include "KRX/StageBox/Core/Processing/DigitalAttenuatorDriver.h"

#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/DigitalAttenuator.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

cDigitalAttenuatorDriver::cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG dspAddress,
                                                   cNonVolatileStorageManager& storage, SWORD gainOffset,
                                                   cFPGAAudioProc* processor, ULONG fpgaAddress, bool loadDefaults)
    : mDSP(dsp), mDSPAddress(dspAddress), mProcessor(processor), mFPGAAddress(fpgaAddress), mGainOffset(gainOffset)
{
    mAudioObject = new cDigitalAttenuator(name, this, storage, loadDefaults);
}

cDigitalAttenuatorDriver::~cDigitalAttenuatorDriver()
{
    DestroyAudioObject();
}

cDigitalAttenuator* cDigitalAttenuatorDriver::GetDigitalAttenuator() const
{
    return static_cast<cDigitalAttenuator*>(mAudioObject);
}

void cDigitalAttenuatorDriver::WriteGain(int gain, bool phase)
{
    const GAIN g = ProcessingMaths::SaturateGain(gain);
    if (mDSP)
        mDSP->WriteULONGYMem(mDSPAddress, ULONG(gCoeffLookup.GetCoeffSd23(g, phase ? 1 : 0, 0)));
    else if (mProcessor)
        mProcessor->SetAttenuationCoefficient(UWORD(mFPGAAddress), ULONG(gCoeffLookup.GetCoeff(g, phase ? 1 : 0, 0)));
}

void cDigitalAttenuatorDriver::ChangeDatt(SWORD gain, bool phase)
{
    if (int(gain) < int(mGainOffset) - kCutOff) {
        if (mDSP)
            mDSP->WriteULONGYMem(mDSPAddress, 0);
        else if (mProcessor)
            mProcessor->SetAttenuationCoefficient(UWORD(mFPGAAddress), 0);
        return;
    }
    WriteGain(int(gain) - mGainOffset - kHeadroom, phase);
}

void cDigitalAttenuatorDriver::Mute(SWORD gain)
{
    WriteGain(int(gain) - kHeadroom - mGainOffset, false);
}

void cDigitalAttenuatorDriver::UnMute()
{
    if (GetDigitalAttenuator())
        GetDigitalAttenuator()->Refresh();
}

void cDigitalAttenuatorDriver::TemporarilySetToZerodB()
{
    WriteGain(-int(mGainOffset) - kHeadroom, false);
}

void cDigitalAttenuatorDriver::Reset()
{
    if (GetDigitalAttenuator())
        GetDigitalAttenuator()->Reset();
}

void cDigitalAttenuatorDriver::SetRecallFilter(bool filter)
{
    if (GetDigitalAttenuator())
        GetDigitalAttenuator()->SetRecallFilter(filter);
}
