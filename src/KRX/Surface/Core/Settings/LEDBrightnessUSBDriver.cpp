/*
 * Keeps the ten duty values and the enable flag in memory and marks what has changed, while the
 * two write functions turn that state into byte frames for the board. Setting a duty value or the
 * enable flag sends nothing by itself. USBSetup drops the pending marks and returns false, so the
 * values stay readable although no transfer is asked for.
 */
#include "KRX/Surface/Core/Settings/LEDBrightnessUSBDriver.h"

#include "Common/Qt/DebugTrace.h"
#include "KRX/Surface/Core/Settings/LEDBrightnessNetObject.h"

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager), mPWMEnable(false), mPWMEnableChanged(false), mDutyValues{}, mDirtyChannels(0)
{
    // Made in the body, after the duty values and flags are initialised, because it is given this
    // driver to hand duty values to.
    mNetObject = std::make_unique<cLEDBrightnessNetObject>(this, storage);
    LEDPWMEnable(true);
    AddDriver(kDriverId, kKickPeriod);
    USBStart();
}

cLEDBrightnessUSBDriver::~cLEDBrightnessUSBDriver()
{
    LEDPWMEnable(false);
    USBStart();
    // The net object holds a pointer to this driver, so it goes before the driver is removed.
    mNetObject.reset();
    RemoveDriver();
}

bool cLEDBrightnessUSBDriver::USBSetup()
{
    mDirtyChannels = 0;
    mPWMEnableChanged = false;
    return false;
}

void cLEDBrightnessUSBDriver::SetGenBrightness(UBYTE channel, UWORD value)
{
    if (channel >= kNumberOfChannels) {
        QZ_ERROR("LED brightness channel %d out of range", channel);
        return;
    }
    if (value == mDutyValues[channel])
        return;
    mDutyValues[channel] = value > kMaxDutyValue ? kMaxDutyValue : value;
    mDirtyChannels = UWORD(mDirtyChannels | (1u << channel));
}

void cLEDBrightnessUSBDriver::LEDPWMEnable(bool enable)
{
    if (enable == mPWMEnable)
        return;
    mPWMEnable = enable;
    mPWMEnableChanged = true;
}

void cLEDBrightnessUSBDriver::SetRecallFilter(bool filter)
{
    mNetObject->SetRecallFilter(filter);
}

bool cLEDBrightnessUSBDriver::USBWritePWMEnable()
{
    const UBYTE frame[4] = {0x00, 0x04, kPWMEnableCommand, UBYTE(mPWMEnable ? 1 : 0)};
    if (WriteFrame(kDriverId, frame, sizeof(frame)))
        return true;
    QZ_ERROR("Error Tx File");
    return false;
}

bool cLEDBrightnessUSBDriver::USBWriteDutyCycle(UBYTE channel)
{
    if (channel >= kNumberOfChannels) {
        QZ_ERROR("LED brightness channel %d out of range", channel);
        return false;
    }
    const UWORD duty = mDutyValues[channel];
    // The duty goes high byte first: 1024 on channel 3 gives 00 06 0D 03 04 00.
    const UBYTE frame[6] = {0x00, 0x06, kDutyCycleCommand, channel, UBYTE(duty >> 8), UBYTE(duty)};
    if (WriteFrame(kDriverId, frame, sizeof(frame)))
        return true;
    QZ_ERROR("Error Tx File");
    return false;
}
