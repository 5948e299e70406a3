#pragma once
// Reads the status of the mix FPGA's high-speed links and sets which link LEDs
// are watched.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cMixFPGAHSLinkStatusDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 21;
    static constexpr UBYTE kKickPeriod = 250;

    explicit cMixFPGAHSLinkStatusDriver(cUSBManager* manager);
    ~cMixFPGAHSLinkStatusDriver() override;

    void SetMaskByte(UBYTE mask);
    bool USBSetup() override { return false; }
    void USBReturn() override;

    bool SetLEDMask();
    bool ReadStatus();

    int GetStep() const { return mStep; }
    UBYTE GetMaskByte() const { return mMaskByte; }
    bool GetMaskChanged() const { return mMaskChanged; }

private:
    int mStep;
    UBYTE mMaskByte;
    bool mMaskChanged;
};
