/*
 * Passes the manager's finished words to the DSP core, without scaling or checking them. The
 * manager uses this driver from its constructor onwards.
 */
#include "KRX/StageBox/Core/Monitor/SignalGeneratorDriver.h"

#include "KRX/StageBox/Core/DSPM5637x.h"
#include "KRX/StageBox/Core/Monitor/SignalGeneratorManager.h"

cSignalGeneratorDriver::cSignalGeneratorDriver(cDSPM5637x* core, cNonVolatileStorageManager& storage)
    : mCore(core), mManager(nullptr)
{
    mManager = new cSignalGeneratorManager(this, storage);
}

cSignalGeneratorDriver::~cSignalGeneratorDriver()
{
    delete mManager;
}

void cSignalGeneratorDriver::NewGainCoeffs(ULONG sineGain, ULONG noiseGain)
{
    if (!mCore)
        return;
    mCore->WriteULONGYMem(kNoiseGainAddress, noiseGain);
    mCore->WriteULONGYMem(kSineGainAddress, sineGain);
}

// The write to 0x44 must stay last, or the oscillator would restart on a half-updated pair.
void cSignalGeneratorDriver::NewOscCoeffs(ULONG cosine, ULONG sine)
{
    if (!mCore)
        return;
    mCore->WriteULONGYMem(0x45, 0);
    mCore->WriteULONGYMem(0x46, sine);
    mCore->WriteULONGYMem(0x47, cosine);
    // Restarts the oscillator with the new pair.
    mCore->WriteULONGYMem(0x44, 0x555555);
}

void cSignalGeneratorDriver::NewFilterCoeffs(const SLONG* words)
{
    if (!mCore)
        return;
    // The ten words fill 0x8AE to 0x8B7, right below the sine gain at 0x8B8; `words` must hold
    // ten.
    for (int i = 0; i < kFilterWords; ++i)
        mCore->WriteULONGYMem(kFilterBase + ULONG(i), ULONG(words[i]));
}
