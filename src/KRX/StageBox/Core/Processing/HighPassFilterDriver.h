#pragma once
// Writes an input channel's high-pass filter: two biquads to the FPGA input
// processor and, where a DSP is given, through its X-memory mailbox. Owns the
// "Highpass Filter" net object.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cHighPassFilter;
class cNonVolatileStorageManager;

class cHighPassFilterDriver : public cAudioDriver
{
public:
    cHighPassFilterDriver(const char* name, cDSPM5637x* dsp, ULONG dspMailbox, ULONG dspCoefficientBase,
                          cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, ULONG fpgaCoefficientBase);
    ~cHighPassFilterDriver() override;

    // Ten words: biquad 1 then 2, each b2, b1, b0, -a2, -a1.
    void UpdateCoefficients(const SLONG* words);
    void SetRecallFilter(bool filtered);
    void Reset();
    cHighPassFilter* GetHighPassFilter() const;

private:
    cDSPM5637x* mDSP;
    ULONG mDSPCoefficientBase;
    ULONG mDSPMailbox;
    cFPGAAudioProc* mProcessor;
    ULONG mFPGACoefficientBase;
};
