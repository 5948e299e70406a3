#pragma once
// The driver of one send source selector: maps the chosen point of the input
// chain onto one of the FPGA input mixer's four pick-offs and hands it to the
// input mixer driver for its bus.
#include "KRX/StageBox/Core/Mixers/SendSourceSelect.h"
#include "QZNet/Core/AudioDriver.h"

class cInputMixerDriver;

class cSendSourceSelectDriver : public cAudioDriver
{
public:
    cSendSourceSelectDriver(const char* name, UBYTE mixNumber, cNonVolatileStorageManager& storage,
                            cInputMixerDriver* inputMixerDriver, bool inactive);
    ~cSendSourceSelectDriver() override;

    void Reset();
    void SetSource(eInputChannelSourcePoint point);
    cSendSourceSelect* GetSendSourceSelect() const { return static_cast<cSendSourceSelect*>(mAudioObject); }
    UBYTE GetMixNumber() const { return mMixNumber; }

private:
    UBYTE mMixNumber;
    cInputMixerDriver* mInputMixerDriver;
};
