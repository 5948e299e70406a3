/*
 * Turns the five words of a band into writes to an FPGA biquad or a DSP mailbox, and owns the bank
 * object that supplies them. That object calls UpdateCoefficients from its own constructor, before
 * mAudioObject is assigned, so the method must rely on nothing but the device members, which the
 * initialiser list has set by then.
 */
#include "KRX/StageBox/Core/Processing/ParametricEQDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"

cParametricEQDriver::cParametricEQDriver(const char* name, UBYTE bandCount, cNonVolatileStorageManager& storage,
                                         double divisor, double samplePeriod, ULONG fullScale, ULONG coefficientBase,
                                         cDSPM5637x* dsp, ULONG mailbox, cFPGAAudioProc* processor, bool reset,
                                         bool lowPassDefault)
    : mDSP(dsp), mMailbox(mailbox), mProcessor(processor), mCoefficientBase(coefficientBase)
{
    // The object writes its stored or default bands here while it is built.
    mAudioObject = new cParametricEQ(name, bandCount, this, storage, divisor, samplePeriod, fullScale, reset,
                                     lowPassDefault);
}

// The object goes first, while the device members that its calls use still exist.
cParametricEQDriver::~cParametricEQDriver()
{
    DestroyAudioObject();
}

cParametricEQ* cParametricEQDriver::GetParametricEQ() const
{
    return static_cast<cParametricEQ*>(mAudioObject);
}

// A band takes five addresses, so band 3 with a base of 100 starts at 115.
void cParametricEQDriver::UpdateCoefficients(UBYTE band, SLONG c0, SLONG c1, SLONG c2, SLONG c3, SLONG c4)
{
    const ULONG address = ULONG(band) * 5 + mCoefficientBase;
    if (mProcessor) {
        mProcessor->WriteOneBiquad(UWORD(address), ULONG(c2), ULONG(c1), ULONG(c0), ULONG(c4), ULONG(c3));
    } else if (mDSP) {
        mDSP->WriteULONGXMem(mMailbox + 1, ULONG(c4));
        mDSP->WriteULONGXMem(mMailbox + 2, ULONG(c3));
        mDSP->WriteULONGXMem(mMailbox + 3, ULONG(c2));
        mDSP->WriteULONGXMem(mMailbox + 4, ULONG(c1));
        mDSP->WriteULONGXMem(mMailbox + 5, ULONG(c0));
        // The address is written last, when the five words are already in the mailbox.
        mDSP->WriteULONGXMem(mMailbox, address);
    } else {
        QZ_ERROR("No audio processing device specified");
    }
}

void cParametricEQDriver::SetRecallFilter(bool filtered)
{
    if (cParametricEQ* eq = GetParametricEQ())
        eq->SetRecallFilter(filtered);
}

void cParametricEQDriver::Reset()
{
    if (cParametricEQ* eq = GetParametricEQ())
        eq->Reset();
}
