#pragma once
// Drives the rack's word clock output: one configuration byte per rate.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"
#include "KRX/StageBox/Core/Clock/WordClockOutSelector.h"

class cNonVolatileStorageManager;

class cWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 20;

    cWordClockOutSelectorDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cWordClockOutSelectorDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    void SetWordClkOutConfigByte(eWordClockOut value);
    void SetWordClkOutSelection() {}

    cWordClockOutSelector* GetSelector() const { return mSelector; }
    UBYTE GetConfigByte() const { return mConfigByte; }
    bool IsPending() const { return mPending; }

private:
    cWordClockOutSelector* mSelector;
    bool mPending;
    UBYTE mConfigByte;
};
