#include "KRX/StageBox/Core/MixRackHardwareDiscovery.h"

cMixRackHardwareDiscovery::cMixRackHardwareDiscovery(cUSBManager* manager)
    : cUSBDriverBase(manager), mBoardType(0), mAnswered(false)
{
    // Registered only for the one enquiry at start.
    AddDriver(kDriverId, 0);
    USBStart();
    RemoveDriver();
}

cMixRackHardwareDiscovery::~cMixRackHardwareDiscovery()
{
    RemoveDriver();
}

bool cMixRackHardwareDiscovery::USBSetup()
{
    return false;
}

void cMixRackHardwareDiscovery::USBReturn()
{
    mAnswered = true;
}
