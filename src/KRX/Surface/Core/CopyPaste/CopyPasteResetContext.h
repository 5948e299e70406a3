#pragma once
// What copy, paste and reset read of the mix rack and the expanders: the
// rack's name prefix, its mixer and input configurations, the patch of inputs
// and of mix channels' external inputs, and the expanders' analogue cards.
// The surface root gives an adapter over its discovery objects; tests give
// their own.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/ChannelMapper/AudioSource.h"
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <string>

class cCopyPasteResetContext
{
public:
    virtual ~cCopyPasteResetContext() = default;
    // Empty for a mix rack in this process, else its address and "/".
    virtual std::string GetMixRackPrefix() const = 0;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
    virtual sIPStereoConfigurationData GetInputStereoConfiguration() const = 0;
    virtual sAudioSource GetInputChannelSource(UBYTE input) const = 0;
    virtual sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const = 0;
    // Whether expander device `device` (of the surface's own port, or of the
    // mix rack's two ports) is connected with an analogue input card in `slot`.
    virtual bool IsAnalogueInputSlot(bool mixRack, UBYTE device, UBYTE slot) const = 0;
};
