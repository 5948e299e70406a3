#pragma once
// The hardware side of a channel delay. Each kind of channel (input, mix, PFL)
// writes its delay and its mute in its own place, so the writes are left to
// the derived drivers.
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cDelay;
class cNonVolatileStorageManager;

class cDelayDriver : public cAudioDriver
{
public:
    cDelayDriver(const char* name, ULONG address, UBYTE index, cNonVolatileStorageManager& storage,
                 bool loadDefaults);
    ~cDelayDriver() override;

    virtual void MuteDelay(SWORD gain) = 0;
    virtual void UnMuteDelay() = 0;
    virtual void SetDelay(UWORD samples) = 0;

    void Reset();
    void SetRecallFilter(bool filter);
    cDelay* GetDelay() const;

protected:
    ULONG mAddress;
    UBYTE mIndex;
};
