#pragma once
// One unit's USB device and the registry of the drivers that talk through it.
// Drivers register under a one-byte id; a transfer cycle asks them in id order
// whether they have a transaction to make. The editor never opens the device:
// everything registers and computes, but cycles and pin writes do nothing.
#include "Common/Qt/QZTypes.h"

#include <QRecursiveMutex>

#include <cstdio>

class cUSBDriverBase;
class cUSBWriteRecorder;

class cUSBManager
{
public:
    static constexpr int kMaxDrivers = 64;
    static constexpr int kDeviceNameSize = 256;
    static constexpr int kVersionSize = 16;
    static constexpr UBYTE kPortPinDriverId = 0x0B;

    // `second` is accepted for the callers' sake and not used.
    explicit cUSBManager(const char* deviceName, const char* second = nullptr);
    virtual ~cUSBManager();

    void AddDriver(cUSBDriverBase* driver, UBYTE id, UBYTE kickPeriod);
    void RemoveDriver(cUSBDriverBase* driver);

    // One transfer cycle; nothing while no device is open. Virtual so that a
    // stand-in for the device can run the cycle.
    virtual void USBStart();
    // Advances the kick timers, then runs a transfer cycle.
    void KickerTick();

    // Without a device every pin reads false.
    virtual bool USBGetPortPin(UBYTE pin);
    void USBSetPortPin(UBYTE pin, bool value);
    void UpdateFirmware(FILE* file);

    FILE* GetDeviceFile() const { return mDeviceFile; }
    bool GetFailure() const { return mFailure; }
    const char* GetDeviceName() const { return mDeviceName; }
    const char* GetVersion() const { return mVersion; }
    QRecursiveMutex& GetLock() { return mLock; }

    UBYTE GetDriverCount() const { return mDriverCount; }
    // The registered driver at a table position (null past the count).
    cUSBDriverBase* GetDriver(UBYTE index) const;
    UBYTE GetDriverId(UBYTE index) const;
    UBYTE GetDriverKickPeriod(UBYTE index) const;

    // The seam that sees every word and frame the drivers would write; null for none.
    void SetWriteRecorder(cUSBWriteRecorder* recorder) { mRecorder = recorder; }
    cUSBWriteRecorder* GetWriteRecorder() const { return mRecorder; }

protected:
    // The id-ordered cycle itself: after every transaction the scan starts
    // again at the lowest id. USBStart runs it only with a device open.
    void RunTransferCycle();

private:
    struct sDriverEntry {
        cUSBDriverBase* mDriver;
        UBYTE mId;
        UBYTE mKickPeriod;
        UBYTE mKickCountdown;
    };

    char mDeviceName[kDeviceNameSize];
    FILE* mDeviceFile;
    bool mFailure;
    sDriverEntry mDrivers[kMaxDrivers];
    UBYTE mDriverCount;
    QRecursiveMutex mLock;
    char mVersion[kVersionSize];
    cUSBWriteRecorder* mRecorder;

    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;
};
