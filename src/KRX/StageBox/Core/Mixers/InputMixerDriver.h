#pragma once
// The driver of "Input Mixer": creates the mixer, turns each matrix gain into a
// send coefficient of the FPGA input mixer and keeps, per bus, the pick-off
// point of the input chain the sends to that bus are taken from.
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Mixers/MixerDriver.h"

class cChannelGangingBase;
class cDCALevelsAndMutes;
class cInputMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cInputMixerDriver : public cMixerDriver
{
public:
    static constexpr int kBuses = 64;
    // Gains below this give a zero coefficient without a look-up.
    static constexpr GAIN kLowestGain = -26603;
    // 24 dB of headroom in the FPGA's sums.
    static constexpr GAIN kHeadroom = 6164;

    // The configurations are the rack's current ones, which the audio core
    // keeps; the mixer holds on to the input configuration.
    cInputMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca, cChannelGangingBase* ganging,
                      const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                      const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                      const sMixerConfigurationSettings& mixerConfiguration,
                      const sInputConfigurationSettings& inputConfiguration);
    ~cInputMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE invert) override;
    cUSBDriverFDSP* GetCoefficientTransport() const override;
    void NewInputStereoConfiguration();
    void SetSendSourcePoint(UBYTE bus, eInputMixSendSourceIndex index);
    eInputMixSendSourceIndex GetSendSourcePoint(UBYTE bus) const { return mSendSourceIndex[bus]; }

    cInputMixer* GetInputMixer() const;
    // The coefficient of a matrix gain.
    static ULONG GainToCoefficient(GAIN gain, UBYTE invert);

private:
    cFPGAMixer* mFPGAMixer;
    eInputMixSendSourceIndex mSendSourceIndex[kBuses];
};
