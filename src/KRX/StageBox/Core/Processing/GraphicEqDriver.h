#pragma once
// Writes a mix channel's graphic EQ to the FPGA mix processor: one biquad per
// band and the dry and EQ gains that switch it in and out. Owns the "Graphic
// EQ" net object.
#include "KRX/StageBox/Core/Processing/GraphicEq.h"
#include "QZNet/Core/AudioDriver.h"

class cFPGAAudioProc;

class cGraphicEqDriver : public cAudioDriver
{
public:
    cGraphicEqDriver(const char* name, UBYTE bandCount, cFPGAAudioProc* processor, ULONG coefficientBase,
                     ULONG bypassBase, cNonVolatileStorageManager& storage, bool reset);
    ~cGraphicEqDriver() override;

    // One band's biquad (b0, b1, b2, a1', a2'), written as b2, b1, b0, a2', a1'.
    void UpdateCoeff(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    void SetBypass(bool bypassed);
    void SetRecallFilter(bool filtered);
    void Reset();
    cGraphicEq* GetGraphicEq() const { return static_cast<cGraphicEq*>(mAudioObject); }

private:
    UBYTE mBandCount;
    cFPGAAudioProc* mProcessor;
    ULONG mCoefficientBase;
    ULONG mEQGainAddress;
    ULONG mDryGainAddress;
};
