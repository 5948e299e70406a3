#pragma once
// Writes a trim's coefficient to a word of a DSP's Y memory or to an
// attenuation coefficient of an FPGA processor (the DSP wins when both are
// given; with neither, nothing is written).
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cDigitalAttenuator;
class cDSPM5637x;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

class cDigitalAttenuatorDriver : public cAudioDriver
{
public:
    // The fixed 12.04 dB of headroom below the gain.
    static constexpr int kHeadroom = 3082;
    // Gains this far below the offset, and lower, are switched off.
    static constexpr int kCutOff = 29685;

    cDigitalAttenuatorDriver(const char* name, cDSPM5637x* dsp, ULONG dspAddress, cNonVolatileStorageManager& storage,
                             SWORD gainOffset, cFPGAAudioProc* processor, ULONG fpgaAddress, bool loadDefaults);
    ~cDigitalAttenuatorDriver() override;

    void ChangeDatt(SWORD gain, bool phase);
    // Writes a gain regardless of the stored state (no polarity, no cut-off).
    void Mute(SWORD gain);
    void UnMute();
    void TemporarilySetToZerodB();
    void Reset();
    void SetRecallFilter(bool filter);

    cDigitalAttenuator* GetDigitalAttenuator() const;

private:
    void WriteGain(int gain, bool phase);

    cDSPM5637x* mDSP;
    ULONG mDSPAddress;
    cFPGAAudioProc* mProcessor;
    ULONG mFPGAAddress;
    SWORD mGainOffset;
};
