#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"

cUSBDriverBase::cUSBDriverBase(cUSBManager* manager)
    : mDeviceFile(manager ? manager->GetDeviceFile() : nullptr), mUSBManager(manager), mKick(false),
      mRegistered(false)
{
}

cUSBDriverBase::~cUSBDriverBase()
{
    // A driver whose derived class did not unregister would leave a dangling
    // pointer in the manager's table for the next transfer cycle.
    if (mRegistered)
        RemoveDriver();
}

void cUSBDriverBase::USBReturn()
{
}

void cUSBDriverBase::AddDriver(UBYTE id, UBYTE kickPeriod)
{
    if (!mUSBManager)
        return;
    const UBYTE before = mUSBManager->GetDriverCount();
    mUSBManager->AddDriver(this, id, kickPeriod);
    if (mUSBManager->GetDriverCount() != before)
        mRegistered = true;
}

void cUSBDriverBase::RemoveDriver()
{
    // A driver the full table refused has nothing to remove.
    if (!mUSBManager || !mRegistered)
        return;
    mUSBManager->RemoveDriver(this);
    mRegistered = false;
}

void cUSBDriverBase::USBStart()
{
    if (mUSBManager)
        mUSBManager->USBStart();
}

bool cUSBDriverBase::WriteFrame(UBYTE driverId, const UBYTE* bytes, UWORD length)
{
    if (cUSBWriteRecorder* recorder = Recorder())
        recorder->DeviceFrame(driverId, bytes, length);
    if (!mDeviceFile)
        return true;
    return fwrite(bytes, 1, length, mDeviceFile) == length;
}

bool cUSBDriverBase::ReadFrame(UBYTE driverId, UBYTE* bytes, UWORD length)
{
    if (cUSBWriteRecorder* recorder = Recorder())
        if (recorder->DeviceRead(driverId, bytes, length))
            return true;
    if (!mDeviceFile)
        return false;
    return fread(bytes, 1, length, mDeviceFile) == length;
}
