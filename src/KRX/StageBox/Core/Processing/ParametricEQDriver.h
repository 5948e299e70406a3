#pragma once
// Writes the bands of a parametric EQ: five coefficient words per band as one
// FPGA biquad, or through a DSP's X-memory mailbox (the FPGA wins when both are
// given). Owns the "Parametric EQ" net object that holds the bank's state.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cDSPM5637x;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cParametricEQ;

class cParametricEQDriver : public cAudioDriver
{
public:
    cParametricEQDriver(const char* name, UBYTE bandCount, cNonVolatileStorageManager& storage, double divisor,
                        double samplePeriod, ULONG fullScale, ULONG coefficientBase, cDSPM5637x* dsp,
                        ULONG mailbox, cFPGAAudioProc* processor, bool reset, bool lowPassDefault);
    ~cParametricEQDriver() override;

    void UpdateCoefficients(UBYTE band, SLONG c0, SLONG c1, SLONG c2, SLONG c3, SLONG c4);
    void SetRecallFilter(bool filtered);
    void Reset();

    cParametricEQ* GetParametricEQ() const;

private:
    cDSPM5637x* mDSP;
    ULONG mMailbox;
    cFPGAAudioProc* mProcessor;
    ULONG mCoefficientBase;
};
