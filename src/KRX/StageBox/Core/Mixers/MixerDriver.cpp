/*
 * Hands an adopted configuration to the mixer held as the driver's audio object, or does nothing
 * without one.
 */
#include "KRX/StageBox/Core/Mixers/MixerDriver.h"

#include "KRX/StageBox/Core/Mixers/Mixer.h"

void cMixerDriver::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    if (cMixer* mixer = GetMixer())
        mixer->NewMixerConfiguration(configuration);
}

cMixer* cMixerDriver::GetMixer() const
{
    return static_cast<cMixer*>(mAudioObject);
}
