/*
 * Programs one side's delay by spreading it over two stages, with a gain word to silence the bus
 * meanwhile.
 */
#include "KRX/StageBox/Core/Monitor/PFLDelayDriver.h"

#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/DSPM5637x.h"

cPFLDelayDriver::cPFLDelayDriver(const char* name, UBYTE side, cDSPM5637x* core, cNonVolatileStorageManager& storage,
                                 bool loadDefaults)
    : cDelayDriver(name, 0, side, storage, loadDefaults), mSecondStage(UWORD(side + 2)), mCore(core)
{
}

cPFLDelayDriver::~cPFLDelayDriver()
{
    // Called here while this class's overrides are still in place; in the base destructor they no
    // longer would be.
    DestroyAudioObject();
}

void cPFLDelayDriver::MuteDelay(SWORD gain)
{
    if (mCore)
        mCore->WriteULONGYMem(kMuteGainAddress + mIndex, ULONG(gCoeffLookup.GetCoeffSd23(gain)));
}

void cPFLDelayDriver::UnMuteDelay()
{
    if (mCore)
        mCore->WriteULONGYMem(kMuteGainAddress + mIndex, 0x7FFFFF);
}

// 8190 samples give the words 8191 and 1; 10000 give 8191 and 1811. Together the stages hold
// 16380.
void cPFLDelayDriver::SetDelay(UWORD samples)
{
    if (!mCore)
        return;
    // A stage of n samples is programmed as n + 1; the second stage takes what
    // the first cannot hold.
    const bool split = samples > kMaxStageDelay;
    mCore->WriteULONGXMem(kDelayStageAddress + mIndex, split ? kMaxStageDelay + 1 : ULONG(samples) + 1);
    mCore->WriteULONGXMem(kDelayStageAddress + mSecondStage, split ? ULONG(samples) - kMaxStageDelay + 1 : 1);
}
