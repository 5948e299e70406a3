#pragma once
// "FX Send Mixer": the master section of the sixteen FX sends (send f feeds FX
// unit f): master gain with its scene cross-fade, mute, DCA assignment, PAFL
// on the PAFL buses and the wedge and IEM flags. The levels are applied on the
// FX DSP core of the unit, through the driver.
#include "KRX/StageBox/Core/Mixers/DCAMixerClients.h"
#include "KRX/StageBox/Core/Mixers/XFade.h"
#include "KRX/StageBox/Core/Monitor/PAFLBussMuter.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cDCALevelsAndMutes;
class cFXSendMixerDriver;
class cMixMIDIReporter;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cFXSendMixer : public cAudioObject, public cDCAFXSendMixer, public cPAFLBussMuter
{
public:
    static constexpr int kSends = 16;
    static constexpr int kDCAs = 32;
    static constexpr int kPAFLBuses = 10;
    static constexpr UWORD kNumberOfParameters = 752;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusGroupLength = 37;
    static constexpr UWORD kStatusLength = 1 + kSends * kStatusGroupLength;
    static constexpr UBYTE kXFadeTicks = 4;

    enum eMethod : UWORD {
        M_FXSEND_GAIN = 0x1000,          // + s
        M_FXSEND_MUTE = 0x1010,          // + s
        M_FXSEND_PAFL = 0x1020,          // + 10 s + k
        M_FXSEND_DCA = 0x10C0,           // + 16 d + s
        M_FXSEND_MUTED_BY_DCA = 0x12C0,  // + s
        M_FXSEND_WEDGE = 0x12D0,         // + s
        M_FXSEND_IEM = 0x12E0,           // + s
        M_FXSEND_END = 0x12F0,
    };

    // One send as stored (52 bytes).
    struct sFXSendAttributes {
        sGainXFade mGain;
        UBYTE mMute;
        UBYTE mPAFLState[kPAFLBuses];
        UBYTE mDCAAssign[kDCAs];
        UBYTE mWedge;
        UBYTE mIEM;
        UBYTE mUnused;
        void Reset();
    };

    cFXSendMixer(cFXSendMixerDriver* driver, cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dca,
                 const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                 const cStageBoxSceneSafesOrRecallFilter& updateFilter, const sMixerConfigurationSettings& mixerConfig);
    ~cFXSendMixer() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetMIDIManager(cMixMIDIReporter* manager) { mMIDIManager = manager; }

    // The DCA object's operations.
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE pafl, bool on) override;
    void CancelPAFLs(UBYTE pafl) override;
    void StashAndClearMixPAFLS(UBYTE pafl) override;
    void RestoreMixPAFLS(UBYTE pafl) override;
    void SetAFLMode(bool afl, UBYTE pafl) override;
    bool GetGlobalPAFLActive(UBYTE pafl) override;
    bool IsPAFLActive(UBYTE send, UBYTE pafl) const;
    bool AreAnyFXSendsInDCAGroup(UBYTE dca) const;
    bool IsChannelMutedByDCA(UBYTE send) const;
    void MuteChanged(UBYTE send);
    void MutedByDCAChanged(UBYTE send, bool muted);

    // The monitor manager's: silence this mixer's sends into a PAFL bus.
    void MutePAFLBuss(bool mute, UBYTE pafl) override;

    // The driver's: write the levels of a send from the mixer's state.
    void SetSendLevel(UBYTE send);
    void SetPAFLLevel(UBYTE send, UBYTE pafl);

    // Master plus assigned DCAs; minus infinity when any of them is off or muted.
    GAIN CalculateTotalMainGain(UBYTE send) const;
    // What reaches the unit: the total gain, or minus infinity while muted.
    GAIN TotalGain(UBYTE send) const;

    void MIDISetMainGain(UBYTE send, UWORD code);
    void MIDISetMainMute(UBYTE send, bool mute);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool assigned);

    void SetFXSendGain(const cQZNetMessage& message);
    void SetFXSendPAFL(const cQZNetMessage& message);
    void SetDCAGroupAssign(const cQZNetMessage& message);
    void SetWedgeOnSwitch(const cQZNetMessage& message);
    void SetIEMOnSwitch(const cQZNetMessage& message);
    void SetFXSendMute(UBYTE send, bool mute);
    void SetDCAGroupAssign(UBYTE dca, UBYTE send, bool assigned);

    void GetStatus(const sFXSendAttributes* records, const cQZNetMessage& request);
    // False when the block was refused (logged); nothing is changed then.
    bool SetStatus(sFXSendAttributes* records, const cQZNetMessage& message, bool update, bool ignoreSafes);
    void UpdateStatus(const cQZNetMessage& message);

    const sFXSendAttributes& GetSend(UBYTE send) const { return mRecords[send]; }
    bool GetAFLMode(UBYTE pafl) const { return mAFLMode[pafl] != 0; }
    bool IsCrossFadeActive() const { return mXFadeActive; }

private:
    UBYTE NumberOfPAFLBuses() const;
    void WriteTotalGain(UBYTE send);
    // The PAFL levels that follow the master: those of the buses in AFL mode.
    void UpdateAFLLevels(UBYTE send);
    void InformMutedByDCA(UBYTE send);

    cMixMIDIReporter* mMIDIManager;
    cDCALevelsAndMutes* mDCA;
    cFXSendMixerDriver* mDriver;
    UWORD* mHeadGuard;
    sFXSendAttributes* mRecords;
    UWORD* mTailGuard;
    GAIN mDCAGain[kDCAs];
    UBYTE mDCAMute[kDCAs];
    UBYTE mDCAPAFLState[kDCAs][kPAFLBuses];
    UBYTE mAFLMode[kPAFLBuses];
    UBYTE mStash[kSends][kPAFLBuses];
    UBYTE mPAFLBussMute[kPAFLBuses];
    bool mXFadeActive;
    UBYTE mXFadeCountdown;
    const cStageBoxSceneSafesOrRecallFilter* mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter* mUpdateFilter;
    const sMixerConfigurationSettings* mMixerConfig;
};

static_assert(sizeof(cFXSendMixer::sFXSendAttributes) == 52, "stored record size");
