#pragma once
#include "Common/Qt/QZTypes.h"

class cCorvexDeviceStatus;

// The expander status manager as the root builds and links it.
class cMixRackExpanderStatus
{
public:
    virtual ~cMixRackExpanderStatus() = default;
    // What the channel mapper and the channel selectors read.
    virtual cCorvexDeviceStatus* GetDeviceStatus() = 0;
    // Links the manager to the expander link's net object "Stagebox Corvex NetObject".
    virtual void CreateAssignments() = 0;
};
