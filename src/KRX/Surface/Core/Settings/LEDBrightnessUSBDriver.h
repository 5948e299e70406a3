#pragma once
// The PWM driver of the processing board's ten dimmer outputs. It owns the
// "LED Brightness" net object, which computes the duty values from the
// brightness levels. In the editor no board is opened: the values are kept,
// and nothing asks for a transfer.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

#include <memory>

class cLEDBrightnessNetObject;
class cNonVolatileStorageManager;

class cLEDBrightnessUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 32;
    static constexpr UBYTE kKickPeriod = 0;
    static constexpr int kNumberOfChannels = 10;
    static constexpr UWORD kMaxDutyValue = 1024;
    static constexpr UBYTE kPWMEnableCommand = 0x13;
    static constexpr UBYTE kDutyCycleCommand = 0x0D;

    cLEDBrightnessUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessUSBDriver() override;

    // Clears what is pending and asks for no transfer.
    bool USBSetup() override;

    // Stores a changed duty value (limited to 1024) and marks the channel.
    void SetGenBrightness(UBYTE channel, UWORD value);
    void LEDPWMEnable(bool enable);
    void SetRecallFilter(bool filter);

    // The device frames; false (logged) on a short write.
    bool USBWritePWMEnable();
    bool USBWriteDutyCycle(UBYTE channel);

    UWORD GetDutyValue(int channel) const { return mDutyValues[channel]; }
    UWORD GetDirtyChannels() const { return mDirtyChannels; }
    bool GetPWMEnable() const { return mPWMEnable; }
    bool GetPWMEnableChanged() const { return mPWMEnableChanged; }
    cLEDBrightnessNetObject* GetNetObject() const { return mNetObject.get(); }

private:
    bool mPWMEnable;
    bool mPWMEnableChanged;
    UWORD mDutyValues[kNumberOfChannels];
    // One bit per channel whose value changed since the last transfer.
    UWORD mDirtyChannels;
    std::unique_ptr<cLEDBrightnessNetObject> mNetObject;
};
