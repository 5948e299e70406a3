#pragma once
// Asks the rack board for its type once, at start. Without a board nothing
// answers and the type stays 0.
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cMixRackHardwareDiscovery : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverId = 32;
    // The board type of the rack whose audio core is told about it.
    static constexpr UBYTE kBoardType17 = 17;

    explicit cMixRackHardwareDiscovery(cUSBManager* manager);
    ~cMixRackHardwareDiscovery() override;

    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetBoardType() const { return mBoardType; }
    bool GetAnswered() const { return mAnswered; }
    bool IsBoardType17() const { return mBoardType == kBoardType17; }

private:
    UBYTE mBoardType;
    bool mAnswered;
};
