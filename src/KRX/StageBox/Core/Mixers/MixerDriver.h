#pragma once
// The driver of a channel mixer: owns the mixer and turns each matrix gain
// that changed into a hardware coefficient (the subclass decides how).
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cMixer;
struct sMixerConfigurationSettings;

class cMixerDriver : public cAudioDriver
{
public:
    ~cMixerDriver() override = default;

    // `extra` is always 0 from the mixer.
    virtual void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE extra) = 0;

    // Passes the configuration the audio core has just adopted to the mixer.
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);

    cMixer* GetMixer() const;
};
