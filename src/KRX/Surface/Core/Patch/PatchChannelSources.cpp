/*
 * Answers questions about channel sources and expander cards by forwarding them to the patch
 * mirror and to the surface or rack expander status. If the object asked is missing, the answer is
 * an empty source, false or no card.
 */
#include "KRX/Surface/Core/Patch/PatchChannelSources.h"

#include "KRX/Surface/Core/Patch/ChannelMapperDiscovery.h"
#include "KRX/Surface/Core/Patch/PatchExpanderStatus.h"

sAudioSource cPatchChannelSources::GetInputChannelSource(UBYTE channel) const
{
    // The channel is checked here, so the mirror is never asked for one beyond the input channels.
    if (!mDiscovery || channel >= cChannelMapperBase::kInputChannels)
        return sAudioSource();
    return mDiscovery->GetInputChannelSource(channel);
}

sAudioSource cPatchChannelSources::GetExternalAudioSourceFromMixNumber(UBYTE mix) const
{
    return mDiscovery ? mDiscovery->GetExternalAudioSourceFromMixNumber(mix) : sAudioSource();
}

bool cPatchChannelSources::IsExpanderDeviceConnected(bool surface, UBYTE device) const
{
    const cPatchExpanderStatus* status = surface ? mSurfaceExpanders : mRackExpanders;
    return status && status->IsDeviceConnected(device);
}

cStripChannelSources::eExpanderCard cPatchChannelSources::GetExpanderCard(bool surface, UBYTE device,
                                                                           UBYTE slot) const
{
    const cPatchExpanderStatus* status = surface ? mSurfaceExpanders : mRackExpanders;
    // Connection is tested first, so "none" means no reachable device, while "other" means a
    // connected device whose slot holds neither kind of input card.
    if (!status || !status->IsDeviceConnected(device))
        return eExpanderCardNone;
    if (status->IsAnalogueInputCard(device, slot))
        return eExpanderCardAnalogueInput;
    return status->IsDigitalInputCard(device, slot) ? eExpanderCardDigitalInput : eExpanderCardOther;
}

bool cPatchChannelSources::HasChannelGotMicPre(int audioChannelType, UBYTE channel)
{
    // The type arrives as a plain int; values other than input and mix give false.
    return mDiscovery && mDiscovery->HasChannelGotMicPre(eAudioChannelType(audioChannelType), channel);
}

bool cPatchChannelSources::HasChannelGotTrim(int audioChannelType, UBYTE channel)
{
    return mDiscovery && mDiscovery->HasChannelGotTrim(eAudioChannelType(audioChannelType), channel);
}
