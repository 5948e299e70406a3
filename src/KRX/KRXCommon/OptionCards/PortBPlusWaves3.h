#pragma once
// The Waves card of the newer family: programmed once, nothing after.
#include "KRX/KRXCommon/OptionCards/OptionCardDriverBase.h"

class cPortBPlusWaves3 : public cOptionCardDriverBase
{
public:
    static constexpr ULONG kFPGAImageBytes = 801472;
    static const UBYTE mFPGAImage[kFPGAImageBytes];
    static constexpr UBYTE kProgrammingValue = 0x3F;

    cPortBPlusWaves3(cUSBManager* manager, UBYTE firstAddress, UBYTE secondAddress);
    ~cPortBPlusWaves3() override;

    bool USBSetup() override;

private:
    UBYTE mFirstAddress;
    UBYTE mSecondAddress;
    bool mProgrammingPending;
};
