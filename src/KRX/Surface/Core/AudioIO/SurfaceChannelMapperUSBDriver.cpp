/*
 * Owns the channel mapper and ties it to the USB driver base; USBSetup drops the pending flag and
 * the mapper's change marks, then returns false.
 */
#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapperUSBDriver.h"

#include "KRX/Surface/Core/AudioIO/SurfaceChannelMapper.h"

cSurfaceChannelMapperUSBDriver::cSurfaceChannelMapperUSBDriver(cUSBManager* manager,
                                                               cNonVolatileStorageManager& storage,
                                                               cCorvexStatusManager* status)
    : cUSBDriverBase(manager), mMapper(new cSurfaceChannelMapper(storage, status)), mPending(false)
{
    AddDriver(kDriverId, 0);
    // Raised before USBStart, so a USBSetup run from within that call would leave it cleared.
    mPending = true;
    USBStart();
}

cSurfaceChannelMapperUSBDriver::~cSurfaceChannelMapperUSBDriver()
{
    delete mMapper;
    RemoveDriver();
}

bool cSurfaceChannelMapperUSBDriver::USBSetup()
{
    mPending = false;
    mMapper->ClearCoefficientChanges();
    mMapper->ClearMapChanges();
    return false;
}
