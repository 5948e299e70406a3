#pragma once
// The base of every driver that talks through a unit's USB device.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"

#include <cstdio>

class cUSBManager;
class cUSBWriteRecorder;

class cUSBDriverBase
{
public:
    // A null manager is allowed: the driver then has no device and no transfers.
    explicit cUSBDriverBase(cUSBManager* manager);
    virtual ~cUSBDriverBase();

    // Starts one transaction on the device when the driver has one; says whether it did.
    virtual bool USBSetup() = 0;
    // Finishes the transaction USBSetup started.
    virtual void USBReturn();

    void AddDriver(UBYTE id, UBYTE kickPeriod);
    void RemoveDriver();
    void USBStart();

    bool GetKick() const { return mKick; }
    void SetKick(bool kick) { mKick = kick; }
    cUSBManager* GetUSBManager() const { return mUSBManager; }

protected:
    // The recorder of the manager, or null: looked at for every queued entry.
    cUSBWriteRecorder* Recorder() const { return mUSBManager ? mUSBManager->GetWriteRecorder() : nullptr; }
    // Hands a frame to the recorder and, when a device is open, writes it with
    // one fwrite. False only when a write to an open device came up short.
    bool WriteFrame(UBYTE driverId, const UBYTE* bytes, UWORD length);
    // Reads `length` bytes of the device's answer: from the recorder when it
    // stands in for the device, else with one fread from an open device. False
    // when no device answered or the answer came up short.
    bool ReadFrame(UBYTE driverId, UBYTE* bytes, UWORD length);

    FILE* mDeviceFile;
    cUSBManager* mUSBManager;
    bool mKick;

private:
    bool mRegistered;

    cUSBDriverBase(const cUSBDriverBase&) = delete;
    cUSBDriverBase& operator=(const cUSBDriverBase&) = delete;
};
