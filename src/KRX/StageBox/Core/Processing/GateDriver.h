/*
 * Declares the driver that creates a gate object and offers one Change method per setting.
 * Threshold and depth arrive as gains and are converted here, while attack, hold and release
 * arrive already converted.
 */
#pragma once
// Writes a gate's coefficients to the channel's DSP (Y memory, optional) and
// its FPGA audio processor.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cGate;
class cNonVolatileStorageManager;

class cGateDriver : public cAudioDriver
{
public:
    // The two threshold words lie 3 dB apart.
    static constexpr int kThresholdOffset = 7690;
    // The difference, 8458 - 7690 = 768, sets the scale at 256 units per dB.
    static constexpr int kThresholdOffset2 = 8458;

    cGateDriver(const char* name, cDSPM5637x* dsp, ULONG dspGateBase, ULONG dspSwitchBase,
                cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, ULONG fpgaGateBase,
                ULONG fpgaSwitchBase);
    ~cGateDriver() override;

    void Reset();
    void SetRecallFilter(bool filter);

    void ChangeThreshold(GAIN threshold);
    void ChangeDepth(GAIN depth);
    void ChangeAttack(ULONG coefficient);
    void ChangeHold(ULONG samples);
    void ChangeRelease(ULONG coefficient);
    void ChangeBypass(bool gateIn);

    cGate* GetGate() const;

private:
    void WriteDSP(ULONG address, ULONG value);
    void WriteFPGA(ULONG address, ULONG value);

    // May be null, in which case DSP writes are dropped; mProcessor is treated the same way.
    cDSPM5637x* mDSP;
    ULONG mDSPGateBase;
    ULONG mDSPSwitchBase;
    cFPGAAudioProc* mProcessor;
    ULONG mFPGAGateBase;
    ULONG mFPGASwitchBase;
};
