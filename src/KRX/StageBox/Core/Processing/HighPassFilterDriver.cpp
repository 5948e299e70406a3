/*
 * Splits the ten coefficient words into two biquads and writes each to the FPGA processor and the
 * DSP mailbox, skipping whichever is null. It creates the net object that holds the words; that
 * object calls back into UpdateCoefficients, while reset and recall filter calls travel the other
 * way.
 */
#include "KRX/StageBox/Core/Processing/HighPassFilterDriver.h"

#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/HighPassFilter.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char* name, cDSPM5637x* dsp, ULONG dspMailbox,
                                             ULONG dspCoefficientBase, cNonVolatileStorageManager& storage,
                                             cFPGAAudioProc* processor, ULONG fpgaCoefficientBase)
    : mDSP(dsp), mDSPCoefficientBase(dspCoefficientBase), mDSPMailbox(dspMailbox), mProcessor(processor),
      mFPGACoefficientBase(fpgaCoefficientBase)
{
    // The filter's constructor may call UpdateCoefficients through this pointer, so the hardware
    // members have to be set before this line. mAudioObject is not yet assigned during that call.
    mAudioObject = new cHighPassFilter(name, this, storage);
}

cHighPassFilterDriver::~cHighPassFilterDriver()
{
    DestroyAudioObject();
}

cHighPassFilter* cHighPassFilterDriver::GetHighPassFilter() const
{
    return static_cast<cHighPassFilter*>(mAudioObject);
}

void cHighPassFilterDriver::UpdateCoefficients(const SLONG* words)
{
    for (int k = 0; k < 2; ++k) {
        const SLONG* w = words + 5 * k;
        if (mDSP)
            for (int i = 0; i < 5; ++i)
                mDSP->WriteULONGXMem(mDSPMailbox + 1 + ULONG(i), ULONG(w[i]));
        if (mProcessor)
            mProcessor->WriteOneBiquad(UWORD(mFPGACoefficientBase + 5 * k), ULONG(w[0]), ULONG(w[1]), ULONG(w[2]),
                                       ULONG(w[3]), ULONG(w[4]));
        // Both biquads share mailbox slots + 1 to + 5, so the target address is written only after
        // its five words: base + 0 for the first biquad, base + 5 for the second.
        if (mDSP)
            mDSP->WriteULONGXMem(mDSPMailbox, mDSPCoefficientBase + 5 * ULONG(k));
    }
}

void cHighPassFilterDriver::SetRecallFilter(bool filtered)
{
    if (cHighPassFilter* filter = GetHighPassFilter())
        filter->SetRecallFilter(filtered);
}

void cHighPassFilterDriver::Reset()
{
    if (cHighPassFilter* filter = GetHighPassFilter())
        filter->Reset();
}
