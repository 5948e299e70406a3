#pragma once
// Writes the FX sends' levels into the FX DSP cores (two units per core) and
// keeps, per unit, whether the unit is fed by its own FX send (its short
// send). Owns "FX Send Mixer".
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/AudioDriver.h"

class cDCALevelsAndMutes;
class cDSPManager;
class cFXSendMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cFXSendMixerDriver : public cAudioDriver
{
public:
    static constexpr ULONG kYBaseAddress = 1536;
    static constexpr ULONG kPAFL0Address = 1542;
    static constexpr ULONG kPAFL1Address = 1558;
    static constexpr GAIN kLowestGain = -26603;
    static constexpr GAIN kHeadroom = 6164;
    // The unit's input level while something else feeds it: 12.04 dB below unity.
    static constexpr GAIN kLongSendGain = -9246;

    cFXSendMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                       const cStageBoxSceneSafesOrRecallFilter& updateFilter, cDSPManager* dspManager,
                       const sMixerConfigurationSettings& mixerConfig);
    ~cFXSendMixerDriver() override;

    void SetFXSendGain(UBYTE send, GAIN gain, UBYTE invert);
    void SetFXSendPAFL(UBYTE send, UBYTE pafl, GAIN gain, UBYTE invert);
    // Called through the audio core when the channel mapper decides the unit's feed.
    void TurnOnShortSend(UBYTE send, bool on);

    cFXSendMixer* GetFXSendMixer() const;
    bool HasShortSend(UBYTE send) const { return send < 16 && mShortSend[send]; }

private:
    void WritePair(UBYTE send, ULONG address, ULONG coefficient);

    cDSPManager* mDSPManager;
    ULONG mYBaseAddress;
    bool mShortSend[16];
};
