#pragma once
// The driver of "FX Return Mixer": creates the mixer and writes its matrix
// gains into the FPGA mixer's long FX return path. Per FX unit it keeps
// whether the unit's return feeds the buses through this mixer (its short
// return); while it does not, the unit's coefficients stay 0.
#include "KRX/StageBox/Core/Mixers/MixerDriver.h"

class cDCALevelsAndMutes;
class cFPGAMixer;
class cFXMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cFXMixerDriver : public cMixerDriver
{
public:
    static constexpr int kUnits = 16;
    static constexpr int kBuses = 64;

    cFXMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                   const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                   const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFPGAMixer* fpgaMixer,
                   const sMixerConfigurationSettings& mixerConfiguration);
    ~cFXMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE invert) override;
    cUSBDriverFDSP* GetCoefficientTransport() const override;
    // Called through the audio core when the channel mapper decides the unit's return path.
    void TurnOnShortReturn(UBYTE fx, bool on);

    cFXMixer* GetFXMixer() const;
    bool HasShortReturn(UBYTE fx) const { return fx < kUnits && mShortReturn[fx]; }

private:
    cFPGAMixer* mFPGAMixer;
    bool mShortReturn[kUnits];
};
