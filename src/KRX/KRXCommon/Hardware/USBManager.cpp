#include "KRX/KRXCommon/Hardware/USBManager.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"

#include <QMutexLocker>

#include <cerrno>
#include <cstring>

cUSBManager::cUSBManager(const char* deviceName, const char* /*second*/)
    : mDeviceFile(nullptr), mFailure(false), mDriverCount(0), mRecorder(nullptr)
{
    std::strncpy(mVersion, "Unknown", sizeof(mVersion));
    const char* name = deviceName ? deviceName : "Dummy";
    std::strncpy(mDeviceName, name, sizeof(mDeviceName) - 1);
    mDeviceName[sizeof(mDeviceName) - 1] = '\0';
    for (sDriverEntry& entry : mDrivers)
        entry = {nullptr, 0xFF, 0, 0};
    // The editor opens no device: the unit's boards are not there.
    std::strncpy(mVersion, "No Device", sizeof(mVersion));
}

cUSBManager::~cUSBManager()
{
    if (mDeviceFile)
        fclose(mDeviceFile);
}

void cUSBManager::AddDriver(cUSBDriverBase* driver, UBYTE id, UBYTE kickPeriod)
{
    if (mDriverCount >= kMaxDrivers) {
        QZ_ERROR("%s - No room for USB Driver!", mDeviceName);
        return;
    }
    int position = 0;
    while (position < mDriverCount && mDrivers[position].mId <= id)
        ++position;
    for (int i = mDriverCount; i > position; --i)
        mDrivers[i] = mDrivers[i - 1];
    mDrivers[position] = {driver, id, kickPeriod, kickPeriod};
    ++mDriverCount;
}

void cUSBManager::RemoveDriver(cUSBDriverBase* driver)
{
    int position = 0;
    while (position < mDriverCount && mDrivers[position].mDriver != driver)
        ++position;
    if (position >= mDriverCount) {
        QZ_ERROR("%s - USB Driver not in list!", mDeviceName);
        return;
    }
    for (int i = position; i + 1 < mDriverCount; ++i)
        mDrivers[i] = mDrivers[i + 1];
    --mDriverCount;
    mDrivers[mDriverCount] = {nullptr, 0xFF, 0, 0};
}

void cUSBManager::USBStart()
{
    if (!mDeviceFile)
        return;
    RunTransferCycle();
}

void cUSBManager::RunTransferCycle()
{
    QMutexLocker guard(&mLock);
    int index = 0;
    while (index < mDriverCount) {
        cUSBDriverBase* driver = mDrivers[index].mDriver;
        if (driver && driver->USBSetup()) {
            driver->USBReturn();
            index = 0;
        } else {
            ++index;
        }
    }
}

void cUSBManager::KickerTick()
{
    for (int i = 0; i < mDriverCount; ++i) {
        sDriverEntry& entry = mDrivers[i];
        if (!entry.mDriver || entry.mKickPeriod == 0)
            continue;
        if (--entry.mKickCountdown == 0) {
            entry.mDriver->SetKick(true);
            entry.mKickCountdown = entry.mKickPeriod;
        }
    }
    USBStart();
}

bool cUSBManager::USBGetPortPin(UBYTE /*pin*/)
{
    return mDeviceFile != nullptr;
}

void cUSBManager::USBSetPortPin(UBYTE pin, bool value)
{
    QMutexLocker guard(&mLock);
    const UBYTE command[5] = {0x00, 0x05, kPortPinDriverId, pin, UBYTE(value ? 1 : 0)};
    if (mRecorder)
        mRecorder->DeviceFrame(kPortPinDriverId, command, sizeof(command));
    if (!mDeviceFile)
        return;
    if (fwrite(command, 1, sizeof(command), mDeviceFile) != sizeof(command))
        QZ_ERROR("%s - Error Tx File - %s", mDeviceName, strerror(errno));
    if (fflush(mDeviceFile) != 0)
        QZ_ERROR("Flush failed, %s, %s", mDeviceName, strerror(errno));
}

void cUSBManager::UpdateFirmware(FILE* /*file*/)
{
}

cUSBDriverBase* cUSBManager::GetDriver(UBYTE index) const
{
    return index < mDriverCount ? mDrivers[index].mDriver : nullptr;
}

UBYTE cUSBManager::GetDriverId(UBYTE index) const
{
    return index < kMaxDrivers ? mDrivers[index].mId : 0xFF;
}

UBYTE cUSBManager::GetDriverKickPeriod(UBYTE index) const
{
    return index < kMaxDrivers ? mDrivers[index].mKickPeriod : 0;
}
