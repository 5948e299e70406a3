#pragma once
// The process's system builder: a system builder that reports its busy state
// and the kind of unit it runs on (parameter 0x1000) each time it enters or
// leaves busy, so "System Busy Status Manager" can publish it.
#include "QZNet/Core/SystemBuilder.h"

enum eSystemBusyDevice : UBYTE {
    eSystemBusyDeviceNone = 0,
    eSystemBusyDeviceEditor = 8,
};

class cSystemBuilderVorda : public cSystemBuilder
{
public:
    static constexpr UWORD M_BUSY_REPORT = 0x1000;

    cSystemBuilderVorda(eSystemBusyDevice device, cConnectionTerminatedBehaviourDelegate* delegate);
    ~cSystemBuilderVorda() override;

    void EnterBusy() override;
    void ExitBusy() override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SendBusyStateMessage();
    // Links this builder's report to "<prefix>System Busy Status Manager" (sync);
    // remove 255 takes the link away.
    void CreateAssignments(const char* prefix, UBYTE remove);

private:
    void FillReport(cQZNetMessage& message) const;

    eSystemBusyDevice mDevice;
};
