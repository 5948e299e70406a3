/*
 * Ties the channel mapper's lifetime and configuration changes to a USB driver. Configuration
 * calls pass straight through to the mapper, while each setup call takes the mapper's pending
 * changes and discards what the two calls return.
 */
#include "KRX/StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"

#include "KRX/StageBox/Core/ChannelMapper/ChannelMapper.h"

cChannelMapperUSBDriver::cChannelMapperUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage,
                                                 cAudioCoreRouting* audioCore, cExpanderCardStatus* expanderStatus)
    : cUSBDriverBase(manager), mChannelMapper(new cChannelMapper(storage, audioCore, expanderStatus)),
      mFirstCycle(true)
{
    // The mapper and the first-cycle flag are already set here, so a setup call after the start
    // finds both ready.
    AddDriver(kDriverId, 0);
    USBStart();
}

cChannelMapperUSBDriver::~cChannelMapperUSBDriver()
{
    delete mChannelMapper;
    RemoveDriver();
}

void cChannelMapperUSBDriver::NewMixerConfiguration()
{
    mChannelMapper->NewMixerConfiguration();
}

void cChannelMapperUSBDriver::NewInputStereoConfiguration()
{
    mChannelMapper->NewInputStereoConfiguration();
}

bool cChannelMapperUSBDriver::USBSetup()
{
    mFirstCycle = false;
    // The two locks are taken one after the other, never together.
    mChannelMapper->TakeChangedCoefficients();
    mChannelMapper->TakeChangedChannelMap();
    return false;
}
