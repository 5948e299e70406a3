/*
 * Turns gains into coefficient words and writes them to Y memory. The mixer created here calls
 * back into these setters, from its own constructor onwards.
 */
#include "KRX/StageBox/Core/Monitor/MonitorMixerDriver.h"

#include "KRX/KRXCommon/Hardware/CoeffLookup.h"
#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/Monitor/MonitorMixer.h"

cMonitorMixerDriver::cMonitorMixerDriver(cDSPM5637x* core0, cDSPM5637x* core1, cNonVolatileStorageManager& storage,
                                         cDCALevelsAndMutes* dca)
    : mCore0(core0), mCore1(core1), mMixer(nullptr)
{
    // The core pointers must be set before this, because the mixer writes its stored levels while
    // being constructed.
    mMixer = new cMonitorMixer(this, storage, dca);
}

cMonitorMixerDriver::~cMonitorMixerDriver()
{
    delete mMixer;
}

void cMonitorMixerDriver::WriteOutputGain(ULONG address, GAIN gain)
{
    if (!mCore0)
        return;
    // At the limit, -26603 - 6164 = -32767, which still fits 16 signed bits; lower gains write 0.
    const ULONG word = gain >= kLowestGain ? ULONG(gCoeffLookup.GetCoeffSd23(GAIN(gain - kHeadroom))) : 0;
    mCore0->WriteULONGYMem(address, word);
}

void cMonitorMixerDriver::SetWedgeGain(GAIN gain)
{
    WriteOutputGain(kWedgeGainAddress, gain);
}

void cMonitorMixerDriver::SetIEMGain(GAIN gain)
{
    WriteOutputGain(kIEMGainAddress, gain);
}

void cMonitorMixerDriver::SetPFLTrimAtten(UBYTE paflNumber, GAIN gain)
{
    cDSPM5637x* core = paflNumber == 0 ? mCore0 : paflNumber == 1 ? mCore1 : nullptr;
    if (core)
        core->WriteULONGYMem(kPFLTrimAddress, ULONG(gCoeffLookup.GetCoeffSd23(gain)));
}
