#pragma once
// The signal generator on monitor DSP core 1: an oscillator, a noise shaping
// filter and two output gains (sine and noise), all in Y memory. Owns the
// "Signal Generator Manager" net object.
#include "Common/Qt/QZTypes.h"

class cDSPM5637x;
class cNonVolatileStorageManager;
class cSignalGeneratorManager;

class cSignalGeneratorDriver
{
public:
    static constexpr ULONG kNoiseGainAddress = 0x8B9;
    static constexpr ULONG kSineGainAddress = 0x8B8;
    static constexpr ULONG kFilterBase = 0x8AE;
    static constexpr int kFilterWords = 10;

    // The core may be absent: the generator then keeps its settings and writes nothing.
    cSignalGeneratorDriver(cDSPM5637x* core, cNonVolatileStorageManager& storage);
    ~cSignalGeneratorDriver();

    void NewGainCoeffs(ULONG sineGain, ULONG noiseGain);
    void NewOscCoeffs(ULONG cosine, ULONG sine);
    void NewFilterCoeffs(const SLONG* words);

    cSignalGeneratorManager* GetSignalGeneratorManager() const { return mManager; }

private:
    cDSPM5637x* mCore;
    cSignalGeneratorManager* mManager;

    cSignalGeneratorDriver(const cSignalGeneratorDriver&) = delete;
    cSignalGeneratorDriver& operator=(const cSignalGeneratorDriver&) = delete;
};
