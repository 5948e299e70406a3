#pragma once
// The driver of "Mix Mixer": creates the mixer and turns its gains into FPGA
// coefficients: bus-to-bus routes in the FPGA mixer, bus output gains in the
// FPGA mix processor.
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "QZNet/Core/AudioDriver.h"

class cChannelGangingBase;
class cDCALevelsAndMutes;
class cFPGAMixProc;
class cMixMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cMixMixerDriver : public cAudioDriver
{
public:
    static constexpr int kBuses = 64;

    // The configuration is the rack's current one, which the audio core keeps.
    cMixMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca, cChannelGangingBase* ganging,
                    const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                    const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                    cFPGAMixProc* fpgaMixProc, const sMixerConfigurationSettings& mixerConfiguration);
    ~cMixMixerDriver() override;

    void SetMixSourcePoint(const sMixerConfigurationSettings& configuration);
    void SetMixSourcePoint(UBYTE bus, UBYTE unused, bool group);
    eMixMixSendSourceIndex GetMixSourcePoint(UBYTE bus) const { return mMixSourcePoint[bus]; }
    void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain, UBYTE polarity);
    void SetMixGain(UBYTE bus, GAIN gain, UBYTE polarity);
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);
    cMixMixer* GetMixMixer() const;

private:
    cFPGAMixer* mFPGAMixer;
    cFPGAMixProc* mFPGAMixProc;
    eMixMixSendSourceIndex mMixSourcePoint[kBuses];
};
