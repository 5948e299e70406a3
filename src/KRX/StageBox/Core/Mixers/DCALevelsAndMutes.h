#pragma once
// "DCA Levels and Mutes": the 32 DCA groups of the rack (gain with its scene
// cross-fade, mute, force to 0 dB, PAFL selection per PAFL bus) and the
// per-PAFL-bus settings every mixer shares (add mode, input and output AFL
// mode). It drives the mixers that carry DCA members, arbitrates PAFL between
// channels and mixes and keeps the PAFL active indication. The mixers, the
// monitor mixer and the MIDI manager register themselves with it; any that is
// missing is skipped.
#include "Common/Qt/QZTypes.h"
#include "KRX/StageBox/Core/Mixers/XFade.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cDCAFXSendMixer;
class cDCAMixMixer;
class cDCAMonitorMixer;
class cMixMIDIReporter;
class cMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cDCALevelsAndMutes : public cAudioObject
{
public:
    static constexpr int kDCAs = 32;
    static constexpr int kPAFLBuses = 10;
    static constexpr UWORD kNumberOfParameters = 466;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 129;
    // DCAs from here up start forced to 0 dB in a fresh image.
    static constexpr int kFirstForcedDCA = 25;

    enum eMethod : UWORD {
        M_DCA_GAIN = 0x1000,           // + d
        M_DCA_MUTE = 0x1020,           // + d
        M_DCA_PAFL = 0x1040,           // + 10 d + p
        M_DCA_PAFL_ADD_MODE = 0x1180,  // + p
        M_DCA_PAFL_ACTIVE = 0x118A,    // + p
        M_DCA_CLEAR_PAFLS = 0x1194,    // + p
        M_DCA_INPUT_AFL_MODE = 0x119E, // + p
        M_DCA_OUTPUT_AFL_MODE = 0x11A8, // + p
        M_DCA_FORCE_TO_0DB = 0x11B2,   // + d
    };

    // One DCA as stored (18 bytes).
    struct sDCAAttributes {
        sGainXFade mGain;
        UBYTE mMute;
        UBYTE mPAFLState[kPAFLBuses];
        UBYTE mForceToZerodB;
        void Reset();
    };

    cDCALevelsAndMutes(cNonVolatileStorageManager& storage, const sMixerConfigurationSettings& mixerConfiguration,
                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                       const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cDCALevelsAndMutes() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Registration of the objects it drives.
    void SetInputMixer(cMixer* mixer) { mInputMixer = mixer; }
    void SetFXReturnMixer(cMixer* mixer) { mFXReturnMixer = mixer; }
    void SetFXSendMixer(cDCAFXSendMixer* mixer) { mFXSendMixer = mixer; }
    void SetMixMixer(cDCAMixMixer* mixer) { mMixMixer = mixer; }
    void SetMonitorMixer(cDCAMonitorMixer* mixer) { mMonitorMixer = mixer; }
    void SetMIDIManager(cMixMIDIReporter* manager) { mMIDIManager = manager; }

    void TellMixersOfSettings();
    void CancelPAFLs(bool fromChannel, UBYTE paflBus);
    void CancelPAFLOverride(UBYTE paflBus);
    void ClearPAFLs(UBYTE paflBus);
    void SetPAFLActiveLEDS(UBYTE paflBus);
    void SetPAFLActiveLEDS();
    bool IsPFLTrimActive(UBYTE paflBus) const;
    void ControlMonitorChannels(bool wedge, bool iem);
    void MIDISetDCAGroupGain(UBYTE dca, UWORD code);
    void MIDISetDCAGroupMute(UBYTE dca, bool mute);

    // Status block and scene recall.
    void GetStatus(const sDCAAttributes* records, const cQZNetMessage& request);
    // False when the block was refused (logged); nothing is changed then.
    bool SetStatus(sDCAAttributes* records, const cQZNetMessage& message, bool update, bool ignoreFilters);
    void UpdateStatus(const cQZNetMessage& message);

    // State, for the mixers and for checks.
    const sDCAAttributes& GetDCA(UBYTE dca) const { return mDCAs[dca]; }
    bool GetPAFLAddMode(UBYTE paflBus) const { return mPAFLAddMode[paflBus] != 0; }
    bool GetInputAFLMode(UBYTE paflBus) const { return mInputAFLMode[paflBus] != 0; }
    bool GetOutputAFLMode(UBYTE paflBus) const { return mOutputAFLMode[paflBus] != 0; }
    bool IsChannelPAFLActive(UBYTE paflBus) const { return mChannelPAFLActive[paflBus] != 0; }
    bool IsMixPAFLActive(UBYTE paflBus) const { return mMixPAFLActive[paflBus] != 0; }
    bool IsPAFLOverridden(UBYTE paflBus) const { return mPAFLOverride[paflBus] != 0; }

private:
    // False when the message must not be passed on.
    bool SetGain(const cQZNetMessage& message, UBYTE dca);
    void ApplyGain(UBYTE dca, GAIN gain);
    void SetMute(UBYTE dca, bool mute);
    void SetPAFL(UBYTE dca, UBYTE paflBus, bool on);
    void SetForceToZerodB(UBYTE dca, bool force);
    void SetInputAFLMode(UBYTE paflBus, bool afl);
    void SetOutputAFLMode(UBYTE paflBus, bool afl);
    void LoadDefaults();
    UBYTE NumberOfPAFLBuses() const;
    bool HasMembers(UBYTE dca) const;

    // The four mixers that carry DCA members, those that exist.
    template <typename F>
    void ForEachMixer(F f);
    void TellMixersGain(UBYTE dca, GAIN gain);
    void TellMixersMute(UBYTE dca, bool mute);
    void TellMixersPAFL(UBYTE dca, UBYTE paflBus, bool on);
    void StashAndClearMixPAFLS(UBYTE paflBus);
    void RestoreMixPAFLS(UBYTE paflBus);

    UWORD* mHeadGuard;
    sDCAAttributes* mDCAs;
    UBYTE* mPAFLAddMode;
    UBYTE* mInputAFLMode;
    UBYTE* mOutputAFLMode;
    UWORD* mTailGuard;

    cMixer* mInputMixer = nullptr;
    cMixer* mFXReturnMixer = nullptr;
    cDCAFXSendMixer* mFXSendMixer = nullptr;
    cDCAMixMixer* mMixMixer = nullptr;
    cDCAMonitorMixer* mMonitorMixer = nullptr;
    cMixMIDIReporter* mMIDIManager = nullptr;

    UBYTE mPAFLOverride[kPAFLBuses] = {};
    UBYTE mChannelPAFLActive[kPAFLBuses] = {};
    UBYTE mMixPAFLActive[kPAFLBuses] = {};
    UBYTE mXFadeActive = 0;
    UBYTE mXFadeTickCount = 4;
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
    const sMixerConfigurationSettings& mMixerConfiguration;
};

static_assert(sizeof(cDCALevelsAndMutes::sDCAAttributes) == 18, "stored record size");
