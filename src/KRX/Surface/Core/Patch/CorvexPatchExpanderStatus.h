/*
 * Lets the patch mirror ask a cCorvexStatusManager through the general expander interface. The
 * manager is not owned, may be null and must outlive this object.
 */
#pragma once
// The patch mirror's view of an expander status manager.
#include "KRX/Surface/Core/Patch/PatchExpanderStatus.h"

class cCorvexStatusManager;

class cCorvexPatchExpanderStatus : public cPatchExpanderStatus
{
public:
    explicit cCorvexPatchExpanderStatus(const cCorvexStatusManager* manager) : mManager(manager) {}

    bool IsDeviceConnected(UBYTE device) const override;
    bool IsAnalogueInputCard(UBYTE device, UBYTE card) const override;
    bool IsDigitalInputCard(UBYTE device, UBYTE card) const override;

private:
    const cCorvexStatusManager* mManager;
};
