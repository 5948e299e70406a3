/*
 * Turns gate settings into hardware words and sends each one to the DSP and the FPGA, at separate
 * base addresses and with a different word order on each. The driver creates the cGate and passes
 * itself to it, so the two objects point at each other. A target that is null is skipped, so
 * callers need not know which hardware is fitted.
 */
#include "KRX/StageBox/Core/Processing/GateDriver.h"

#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/FPGAAudioProc.h"
#include "KRX/StageBox/Core/Processing/Gate.h"
#include "KRX/StageBox/Core/Processing/ProcessingMaths.h"

namespace {
constexpr ULONG kDSPUnity = 0x7fffff;
}

cGateDriver::cGateDriver(const char* name, cDSPM5637x* dsp, ULONG dspGateBase, ULONG dspSwitchBase,
                         cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, ULONG fpgaGateBase,
                         ULONG fpgaSwitchBase)
    : mDSP(dsp), mDSPGateBase(dspGateBase), mDSPSwitchBase(dspSwitchBase), mProcessor(processor),
      mFPGAGateBase(fpgaGateBase), mFPGASwitchBase(fpgaSwitchBase)
{
    // The gate receives this driver while it is still being constructed. The targets and base
    // addresses are already set by the initialiser list, so the gate can write through them at
    // once.
    mAudioObject = new cGate(name, this, storage);
}

cGateDriver::~cGateDriver()
{
    DestroyAudioObject();
}

cGate* cGateDriver::GetGate() const
{
    // The cast is unchecked and relies on mAudioObject holding nothing but the cGate made in the
    // constructor.
    return static_cast<cGate*>(mAudioObject);
}

void cGateDriver::Reset()
{
    if (GetGate())
        GetGate()->Reset();
}

void cGateDriver::SetRecallFilter(bool filter)
{
    if (GetGate())
        GetGate()->SetRecallFilter(filter);
}

void cGateDriver::WriteDSP(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGYMem(address, value);
}

void cGateDriver::WriteFPGA(ULONG address, ULONG value)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(UWORD(address), value);
}

void cGateDriver::ChangeThreshold(GAIN threshold)
{
    // The offsets are int, so the subtraction cannot wrap at 16 bits before SaturateGain sees it.
    // A threshold of -9216 gives -16906 for opening and -17674 for closing.
    const ULONG open = ULONG(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(threshold - kThresholdOffset), 0, 0));
    const ULONG close = ULONG(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(threshold - kThresholdOffset2), 0, 0));
    WriteDSP(mDSPGateBase + 0, open);
    WriteDSP(mDSPGateBase + 7, close);
    // A threshold is two words of the command buffer: queued under one hold of
    // its lock instead of one each.
    const cUSBDriverFDSP::cCommandBatch batch(mProcessor ? mProcessor->GetTransport() : nullptr);
    // Both writes must stay within the scope of the batch, which ends with the function.
    WriteFPGA(mFPGAGateBase + 0, open);
    WriteFPGA(mFPGAGateBase + 2, close);
}

void cGateDriver::ChangeDepth(GAIN depth)
{
    // Depth is a positive amount of attenuation, so it is negated to become a gain: 5120 is looked
    // up as -5120.
    const ULONG word = ULONG(gCoeffLookup.GetCoeff(ProcessingMaths::SaturateGain(-int(depth)), 0, 0));
    WriteDSP(mDSPGateBase + 8, word);
    WriteFPGA(mFPGAGateBase + 3, word);
}

void cGateDriver::ChangeAttack(ULONG coefficient)
{
    WriteDSP(mDSPGateBase + 1, coefficient);
    WriteFPGA(mFPGAGateBase + 4, coefficient);
}

void cGateDriver::ChangeHold(ULONG samples)
{
    WriteDSP(mDSPGateBase + 3, samples);
    // The FPGA takes the count shifted up by four bits: 4800 samples go out as 76800. The count
    // must stay below 2^28 to fit a 32-bit word after the shift.
    WriteFPGA(mFPGAGateBase + 1, samples << 4);
}

void cGateDriver::ChangeRelease(ULONG coefficient)
{
    WriteDSP(mDSPGateBase + 6, coefficient);
    WriteFPGA(mFPGAGateBase + 5, coefficient);
}

void cGateDriver::ChangeBypass(bool gateIn)
{
    // The two switch words are complementary: one is zero while the other is unity. True puts the
    // gate in circuit, the opposite sense to the method's name.
    WriteDSP(mDSPSwitchBase + 0, gateIn ? 0 : kDSPUnity);
    WriteDSP(mDSPSwitchBase + 1, gateIn ? kDSPUnity : 0);
    WriteFPGA(mFPGASwitchBase + 0, gateIn ? 0 : ULONG(ProcessingMaths::kUnity));
    WriteFPGA(mFPGASwitchBase + 1, gateIn ? ULONG(ProcessingMaths::kUnity) : 0);
}
