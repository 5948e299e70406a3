/*
 * Turns a band's five coefficients and the bypass state into writes to the FPGA processor's
 * coefficient memory, and hands reset and recall-filter requests to the EQ object it creates. The
 * constructor stores the processor and addresses before creating that object, which writes through
 * them at once.
 */
#include "KRX/StageBox/Core/Processing/GraphicEqDriver.h"

#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

cGraphicEqDriver::cGraphicEqDriver(const char* name, UBYTE bandCount, cFPGAAudioProc* processor, ULONG coefficientBase,
                                   ULONG bypassBase, cNonVolatileStorageManager& storage, bool reset)
    : mBandCount(bandCount), mProcessor(processor), mCoefficientBase(coefficientBase),
      mEQGainAddress(bypassBase + 1), mDryGainAddress(bypassBase)
{
    // The object writes its stored or default state here while it is built.
    mAudioObject = new cGraphicEq(name, this, bandCount, storage, reset);
}

cGraphicEqDriver::~cGraphicEqDriver()
{
    // The object was given a pointer to this driver, so it goes while the driver's members still
    // exist.
    DestroyAudioObject();
}

void cGraphicEqDriver::UpdateCoeff(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    // Bands lie five addresses apart: band 3 starts at mCoefficientBase + 15. Without a processor,
    // or past the last band, the write is dropped.
    if (mProcessor && band < mBandCount)
        mProcessor->WriteOneBiquad(UWORD(mCoefficientBase + 5 * band), c2, c1, c0, c4, c3);
}

void cGraphicEqDriver::SetBypass(bool bypassed)
{
    if (!mProcessor)
        return;
    // The dry path opens before the EQ closes, and closes after it opens.
    mProcessor->WriteCoefficientMemory(UWORD(mDryGainAddress), bypassed ? ULONG(ProcessingMaths::kUnity) : 0);
    mProcessor->WriteCoefficientMemory(UWORD(mEQGainAddress), bypassed ? 0 : ULONG(ProcessingMaths::kUnity));
}

void cGraphicEqDriver::SetRecallFilter(bool filtered)
{
    if (cGraphicEq* eq = GetGraphicEq())
        eq->SetRecallFilter(filtered);
}

void cGraphicEqDriver::Reset()
{
    if (cGraphicEq* eq = GetGraphicEq())
        eq->Reset();
}
