#pragma once
// A USB manager standing in for an open device: transfer cycles run as they
// would with the board there, and the port pins read what the test set. The
// recorder installed on it sees every frame and answers every read.
#include "KRX/KRXCommon/Hardware/USBManager.h"
#include "KRX/KRXCommon/Hardware/USBWriteRecorder.h"

#include <map>

class cUSBDeviceStandIn : public cUSBManager
{
public:
    cUSBDeviceStandIn() : cUSBManager("Stand-in") { SetWriteRecorder(&mSink); }

    void USBStart() override
    {
        ++mCycles;
        RunTransferCycle();
    }
    bool USBGetPortPin(UBYTE pin) override
    {
        ++mPinReads[pin];
        const auto found = mPins.find(pin);
        return found != mPins.end() && found->second;
    }

    cUSBRecordingSink mSink;
    std::map<UBYTE, bool> mPins;
    std::map<UBYTE, int> mPinReads;
    int mCycles = 0;
};
