#include "KRX/StageBox/Core/Processing/DirectOutputDriver.h"

#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/Processing/DirectOutput.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

cDirectOutputDriver::cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& storage,
                                         cFPGAInputProc* processor, ULONG trimAddress)
    : mProcessor(processor), mTrimAddress(trimAddress)
{
    mAudioObject = new cDirectOutput(name, this, channel, storage);
}

cDirectOutputDriver::~cDirectOutputDriver()
{
    DestroyAudioObject();
}

cDirectOutput* cDirectOutputDriver::GetDirectOutput() const
{
    return static_cast<cDirectOutput*>(mAudioObject);
}

ULONG cDirectOutputDriver::TrimWord(SWORD trim)
{
    const SLONG coefficient =
        trim < -29695 ? gCoeffLookup.GetCoeff(MINUS_INFINITY, 0, 0)
                      : gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(int(trim) - 3072), 0, 0);
    return ULONG(coefficient) << 2;
}

void cDirectOutputDriver::SetTrim(SWORD trim)
{
    const ULONG word = TrimWord(trim);
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(UWORD(mTrimAddress), word);
}

void cDirectOutputDriver::SetSource(eInputChannelSourcePoint point)
{
    if (mProcessor)
        mProcessor->SetDirectOutSourcePoint(point);
}

void cDirectOutputDriver::NewInputStereoConfiguration()
{
    if (GetDirectOutput())
        GetDirectOutput()->NewInputStereoConfiguration();
}

void cDirectOutputDriver::Reset()
{
    if (GetDirectOutput())
        GetDirectOutput()->Reset();
}

void cDirectOutputDriver::SetRecallFilter(bool filter)
{
    if (GetDirectOutput())
        GetDirectOutput()->SetRecallFilter(filter);
}
