/*
 * Answers the context's questions by forwarding each one to the object that knows the answer: the
 * mix rack, the channel mapper or one of two expander managers. Nothing is cached, so an answer
 * follows the live state at the time of the call. When the object is none, the caller gets an
 * empty string, a default-constructed value or false.
 */
#include "KRX/Surface/Core/CopyPaste/CopyPasteResetRackContext.h"

#include "KRX/KRXCommon/ChannelMapper/ChannelMapperBase.h"
#include "KRX/KRXCommon/Expanders/CorvexStatusManager.h"
#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

cCopyPasteResetRackContext::cCopyPasteResetRackContext(const cStageBoxDiscoveryObjectBase* mixRack,
                                                       const cChannelMapperBase* channelMapper,
                                                       const cCorvexStatusManager* surfaceExpanders,
                                                       const cCorvexStatusManager* mixRackExpanders)
    : mMixRack(mixRack), mChannelMapper(channelMapper), mSurfaceExpanders(surfaceExpanders),
      mMixRackExpanders(mixRackExpanders)
{
}

std::string cCopyPasteResetRackContext::GetMixRackPrefix() const
{
    // The prefix pointer is tested as well as the rack, because building a std::string from a null
    // pointer is undefined behaviour.
    return mMixRack && mMixRack->GetHostPrefix() ? mMixRack->GetHostPrefix() : "";
}

sMixerConfigurationSettings cCopyPasteResetRackContext::GetMixerConfiguration() const
{
    return mMixRack ? mMixRack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sIPStereoConfigurationData cCopyPasteResetRackContext::GetInputStereoConfiguration() const
{
    return mMixRack ? mMixRack->GetInputConfiguration().mIPStereoConfiguration : sIPStereoConfigurationData();
}

sAudioSource cCopyPasteResetRackContext::GetInputChannelSource(UBYTE input) const
{
    return mChannelMapper ? mChannelMapper->GetInputChannelSource(input) : sAudioSource();
}

sAudioSource cCopyPasteResetRackContext::GetExternalAudioSourceFromMixNumber(UBYTE mix) const
{
    return mChannelMapper ? mChannelMapper->GetExternalAudioSourceFromMixNumber(mix) : sAudioSource();
}

bool cCopyPasteResetRackContext::IsAnalogueInputSlot(bool mixRack, UBYTE device, UBYTE slot) const
{
    const cCorvexStatusManager* expanders = mixRack ? mMixRackExpanders : mSurfaceExpanders;
    if (!expanders)
        return false;
    // The connection is checked first, so a disconnected device gives false and its card is not
    // asked about.
    return expanders->GetDeviceStatus(device).mConnected && expanders->IsAnalogueInputCard(device, slot);
}
