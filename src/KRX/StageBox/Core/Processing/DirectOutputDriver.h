#pragma once
// Writes a direct output's trim coefficient and the direct outputs' tap point
// to the FPGA input processor.
#include "KRX/StageBox/Core/FPGAInputProc.h"
#include "QZNet/Core/AudioDriver.h"

class cDirectOutput;
class cNonVolatileStorageManager;

class cDirectOutputDriver : public cAudioDriver
{
public:
    cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& storage,
                        cFPGAInputProc* processor, ULONG trimAddress);
    ~cDirectOutputDriver() override;

    void SetTrim(SWORD trim);
    void SetSource(eInputChannelSourcePoint point);
    void NewInputStereoConfiguration();
    void Reset();
    void SetRecallFilter(bool filter);

    cDirectOutput* GetDirectOutput() const;
    // The word written for a trim.
    static ULONG TrimWord(SWORD trim);

private:
    cFPGAInputProc* mProcessor;
    ULONG mTrimAddress;
};
