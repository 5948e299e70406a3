#pragma once
// The rack's MAC addresses: the GigaVek card's and the base from which the
// expander link derives its own. Reported in the event log at start.
#include "KRX/KRXCommon/Expanders/CorvexTypes.h"
#include "KRX/KRXCommon/Hardware/USBDriverBase.h"

class cStageBoxMacAddressManager : public cUSBDriverBase
{
public:
    explicit cStageBoxMacAddressManager(cUSBManager* manager);

    bool USBSetup() override { return false; }
    cMacAddress GetGigaVekMacAddress() const { return mGigaVekMac; }
    cMacAddress GetCorvexMacAddressBase() const { return mCorvexMacBase; }

private:
    cMacAddress mGigaVekMac;
    cMacAddress mCorvexMacBase;
};
