#include "KRX/StageBox/Core/Processing/DelayDriver.h"

#include "KRX/StageBox/Core/Processing/Delay.h"

cDelayDriver::cDelayDriver(const char* name, ULONG address, UBYTE index, cNonVolatileStorageManager& storage,
                           bool loadDefaults)
    : mAddress(address), mIndex(index)
{
    // The delay writes nothing while it is built; its first write comes with a tick.
    mAudioObject = new cDelay(name, this, storage, loadDefaults);
}

cDelayDriver::~cDelayDriver()
{
    DestroyAudioObject();
}

cDelay* cDelayDriver::GetDelay() const
{
    return static_cast<cDelay*>(mAudioObject);
}

void cDelayDriver::Reset()
{
    if (GetDelay())
        GetDelay()->LoadDefaults();
}

void cDelayDriver::SetRecallFilter(bool filter)
{
    if (GetDelay())
        GetDelay()->SetRecallFilter(filter);
}
