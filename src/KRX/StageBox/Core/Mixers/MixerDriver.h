#pragma once
// The driver of a channel mixer: owns the mixer and turns each matrix gain
// that changed into a hardware coefficient (the subclass decides how).
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cMixer;
class cUSBDriverFDSP;
struct sMixerConfigurationSettings;

class cMixerDriver : public cAudioDriver
{
public:
    ~cMixerDriver() override = default;

    // `extra` is always 0 from the mixer.
    virtual void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE extra) = 0;
    // The transport the coefficients go out on, so that the mixer can queue all
    // the writes of one change in one batch; null when there is none.
    virtual cUSBDriverFDSP* GetCoefficientTransport() const { return nullptr; }

    // Passes the configuration the audio core has just adopted to the mixer.
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);

    cMixer* GetMixer() const;
};
