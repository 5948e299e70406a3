#pragma once
// The surface's copy, paste and reset context over the live objects: the
// mix-rack discovery object, the surface's channel mapper discovery and the
// two expander status managers. None is owned; any may be none.
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetContext.h"

class cChannelMapperBase;
class cCorvexStatusManager;
class cStageBoxDiscoveryObjectBase;

class cCopyPasteResetRackContext : public cCopyPasteResetContext
{
public:
    cCopyPasteResetRackContext(const cStageBoxDiscoveryObjectBase* mixRack, const cChannelMapperBase* channelMapper,
                               const cCorvexStatusManager* surfaceExpanders, const cCorvexStatusManager* mixRackExpanders);

    std::string GetMixRackPrefix() const override;
    sMixerConfigurationSettings GetMixerConfiguration() const override;
    sIPStereoConfigurationData GetInputStereoConfiguration() const override;
    sAudioSource GetInputChannelSource(UBYTE input) const override;
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const override;
    bool IsAnalogueInputSlot(bool mixRack, UBYTE device, UBYTE slot) const override;

private:
    const cStageBoxDiscoveryObjectBase* mMixRack;
    const cChannelMapperBase* mChannelMapper;
    const cCorvexStatusManager* mSurfaceExpanders;
    const cCorvexStatusManager* mMixRackExpanders;
};
