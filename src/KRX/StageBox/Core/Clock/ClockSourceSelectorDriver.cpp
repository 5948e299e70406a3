#include "KRX/StageBox/Core/Clock/ClockSourceSelectorDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/StageBox/Core/Clock/ClockSourceSelector.h"
#include "KRX/StageBox/Core/Clock/PLLStatusDriver.h"

constexpr UBYTE cClockSourceSelectorDriver::kPLLStatusRequest[3];

namespace ClockSourceSelectorDriverTable {
// Every source of the surface comes in through the surface link.
const eStageBoxSyncSource kSyncSources[eClockSourceCount] = {
    eSyncInternal, eSyncIOPort1, eSyncIOPort2, eSyncIOPort3, eSyncZv1,     eSyncZv2,     eSyncZv3,
    eSyncZv4,      eSyncExtBNC,  eSyncSurface, eSyncSurface, eSyncSurface, eSyncSurface, eSyncSurface,
};
} // namespace ClockSourceSelectorDriverTable

cClockSourceSelectorDriver::cClockSourceSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager), mSelector(nullptr), mPLLStatusDriver(nullptr), mPLLStatus(0), mInternalClock(true),
      mConfigurationChanged(false), mPLLAnswerPending(false)
{
    mSelector = new cClockSourceSelector(this, storage);
    mPLLStatusDriver = new cPLLStatusDriver(this);
    AddDriver(kDriverId, kKickPeriod);
}

cClockSourceSelectorDriver::~cClockSourceSelectorDriver()
{
    delete mSelector;
    delete mPLLStatusDriver;
    RemoveDriver();
}

eStageBoxSyncSource cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(eClockSource source)
{
    if (source >= eClockSourceCount) {
        QZ_ERROR("Invalid eClockSource");
        return eSyncInternal;
    }
    return ClockSourceSelectorDriverTable::kSyncSources[source];
}

void cClockSourceSelectorDriver::SetPins(bool a, bool b, bool c)
{
    if (!mUSBManager)
        return;
    mUSBManager->USBSetPortPin(kPinA, a);
    mUSBManager->USBSetPortPin(kPinB, b);
    mUSBManager->USBSetPortPin(kPinC, c);
}

void cClockSourceSelectorDriver::SetClkConfigByte(eClockSource source)
{
    const eStageBoxSyncSource sync = GetStageBoxClockSourceFromeClockSource(source);
    mInternalClock = false;
    switch (sync) {
    case eSyncIOPort1:
        SetPins(false, false, false);
        break;
    case eSyncIOPort2:
        SetPins(true, false, false);
        break;
    case eSyncIOPort3:
        SetPins(false, true, false);
        break;
    case eSyncSurface:
        SetPins(true, true, false);
        break;
    case eSyncZv1:
    case eSyncZv2:
    case eSyncZv3:
    case eSyncZv4:
        SetPins(false, false, true);
        break;
    case eSyncExtBNC:
        SetPins(true, false, true);
        break;
    default:
        if (sync != eSyncInternal)
            QZ_ERROR("Unhandled eStageBoxSyncSource");
        SetPins(false, false, false);
        // The internal clock is locked by definition.
        mInternalClock = true;
        mPLLStatus = kPLLLocked;
        break;
    }
    mConfigurationChanged = true;
}

bool cClockSourceSelectorDriver::GetPLLLocked()
{
    const bool locked = mPLLStatus == kPLLLocked;
    if (mUSBManager)
        mUSBManager->USBSetPortPin(kPLLLockedPin, locked);
    return locked;
}

void cClockSourceSelectorDriver::GetPLLLockedMessage()
{
    if (!WriteFrame(kDriverId, kPLLStatusRequest, sizeof(kPLLStatusRequest)))
        QZ_ERROR("Error Tx File");
}

bool cClockSourceSelectorDriver::USBSetup()
{
    if (mConfigurationChanged) {
        mConfigurationChanged = false;
        return true;
    }
    if (!mKick)
        return false;
    mKick = false;
    if (mInternalClock)
        return false;
    mPLLAnswerPending = true;
    GetPLLLockedMessage();
    return true;
}

void cClockSourceSelectorDriver::USBReturn()
{
    if (!mPLLAnswerPending)
        return;
    mPLLAnswerPending = false;
    UBYTE answer = 0;
    if (ReadFrame(kDriverId, &answer, 1))
        mPLLStatus = answer;
}
