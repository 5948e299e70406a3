/*
 * Lets the selector work through the abstract interface alone, with the concrete manager only
 * forward declared here.
 */
#pragma once
// Passes the channel selector's refreshes to the processing section's
// visibility manager.
#include "KRX/Surface/Core/ChannelSelector/ProcessingSurfaceVisibility.h"

class cProcessingSurfaceVisibilityManager;

class cProcessingVisibilityRelay : public cProcessingSurfaceVisibility
{
public:
    explicit cProcessingVisibilityRelay(cProcessingSurfaceVisibilityManager& manager) : mManager(manager) {}
    void UpdateSurfaceControls(eAudioChannelType type, eChannelStripType stripType, UBYTE number,
                               SLONG lowEQBandType, SLONG highEQBandType) override;

private:
    // Held by reference and not owned, so the manager must outlive this relay.
    cProcessingSurfaceVisibilityManager& mManager;
};
