#pragma once
// "System Busy Status Manager": collects the busy reports of every system
// builder linked to it, one entry per connection (this process on 0, connected
// units on theirs), adds a hold-off that clients may ask for, and publishes one
// block telling whether the whole system is busy and who is.
#include "QZNet/Core/NetObject.h"
#include "QZNet/Core/QZNetMethods.h"

#include <vector>

class cSystemBusyStatusManager : public cNetObject
{
public:
    enum eSystemBusyParameters : UWORD {
        M_BUILDER_BUSY = 0x1000,   // UBYTE busy, UBYTE device type
        M_BUSY_STATUS = 0x1001,    // the status block
        M_BUSY_HOLD_OFF = 0x1002,  // UWORD ticks
    };
    static constexpr int kEntries = MAX_CONNECTION + 1;

    cSystemBusyStatusManager();
    ~cSystemBusyStatusManager() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void UpdateBusyAndNotify();
    void UnsetConnectionId(UWORD connectionId);

    bool IsSystemBusy() const { return mSystemBusy; }
    UWORD GetHoldOff() const { return mHoldOff; }
    // The status block from the current entries and the stored system-busy flag.
    std::vector<UBYTE> BuildStatusBlock() const;

private:
    void SystemBuilderBusyUpdated(const cQZNetMessage& message);
    void SendTo(UWORD connectionId, UWORD handle, UWORD method, const std::vector<UBYTE>& data);

    bool mBusy[kEntries] = {};
    ULONG mDevice[kEntries] = {};
    bool mSystemBusy = false;
    UWORD mHoldOff = 0;
};
