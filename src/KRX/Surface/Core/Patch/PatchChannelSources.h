#pragma once
// The channel sources the strips and the processing section ask about, answered
// from the surface's patch mirror and the two expander status views.
#include "KRX/Surface/Core/Panel/ProcessingSurfaceVisibilityActuatorInterface.h"
#include "KRX/Surface/Core/Strips/StripChannelSources.h"

class cChannelMapperDiscovery;
class cPatchExpanderStatus;

class cPatchChannelSources : public cStripChannelSources, public cProcessingChannelSources
{
public:
    cPatchChannelSources(const cChannelMapperDiscovery* discovery, const cPatchExpanderStatus* surfaceExpanders,
                         const cPatchExpanderStatus* rackExpanders)
        : mDiscovery(discovery), mSurfaceExpanders(surfaceExpanders), mRackExpanders(rackExpanders)
    {
    }

    // The surface builds the mirror after the strip container that reads
    // through this adapter, so it is handed over once it exists.
    void SetChannelMapperDiscovery(const cChannelMapperDiscovery* discovery) { mDiscovery = discovery; }
    sAudioSource GetInputChannelSource(UBYTE channel) const override;
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const override;
    bool IsExpanderDeviceConnected(bool surface, UBYTE device) const override;
    eExpanderCard GetExpanderCard(bool surface, UBYTE device, UBYTE slot) const override;
    bool HasChannelGotMicPre(int audioChannelType, UBYTE channel) override;
    bool HasChannelGotTrim(int audioChannelType, UBYTE channel) override;

private:
    const cChannelMapperDiscovery* mDiscovery;
    const cPatchExpanderStatus* mSurfaceExpanders;
    const cPatchExpanderStatus* mRackExpanders;
};
