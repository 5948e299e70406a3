/*
 * Answers the strips' questions about the linked mix rack by forwarding them to the discovery
 * object. Nothing is cached, and the discovery object is held by reference, so it must outlive
 * this context.
 */
#include "KRX/Surface/Core/Strips/StripServices.h"

#include "KRX/KRXCommon/Surface/StageBoxDiscoveryObjectBase.h"

const char* cStageBoxStripRackContext::GetMixRackPrefix() const
{
    return mDiscovery.GetHostPrefix();
}

const sMixerConfigurationSettings& cStageBoxStripRackContext::GetMixerConfiguration() const
{
    return mDiscovery.GetMixerConfiguration();
}

const sInputConfigurationSettings& cStageBoxStripRackContext::GetInputConfiguration() const
{
    return mDiscovery.GetInputConfiguration();
}

UBYTE cStageBoxStripRackContext::GetChannelSelectorInstanceNumber() const
{
    return mDiscovery.GetChannelSelectorInstanceNumber();
}
