#pragma once
// The common base of the channel mixers (the input mixer and the FX return
// mixer). For every input it keeps the send and routing state into the 64 mix
// buses in the storage image, turns that state into one matrix gain per input
// and bus with the gain law, and hands every gain that changed to its driver.
// It also owns the DCA and PAFL handling, the scene cross-fades and the status
// block; the subclass supplies its parameter numbers and message handlers.
//
// All gains are GAIN values (1/256 dB, -32767 is off). Sums are worked in 32
// bits and brought back into range, so a boost never wraps into a cut.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Mixers/DCAMixerClients.h"
#include "KRX/StageBox/Core/Mixers/InputAttributes.h"
#include "KRX/StageBox/Core/Mixers/PanLookup.h"
#include "KRX/StageBox/Core/Monitor/PAFLBussMuter.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"

#include <vector>

class cDCALevelsAndMutes;
class cMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
class cUSBDriverFDSP;

class cMixer : public cAudioObject, public cDCAControlledMixer, public cPAFLBussMuter
{
public:
    static constexpr int kBuses = 64;
    static constexpr int kDCAs = 32;
    static constexpr int kPAFLBuses = 10;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr int kStatusHeaderLength = 7;
    static constexpr int kStatusChannelPartLength = 47;

    cMixer(const char* name, UWORD numberOfParameters, cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
           cMixerDriver* driver, const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dca,
           const cStageBoxSceneSafesOrRecallFilter& recallFilter,
           const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cMixer() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    // Answers every parameter family of the map with the current value.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // What the subclass supplies.
    virtual void ConfigureInputStereoStatus() = 0;
    // Each tells every linked object of the parameter of that input (and bus).
    virtual void MuteChanged(UBYTE input);
    virtual void MutedByDCAChanged(UBYTE input, bool muted);
    virtual void InformObjectsOfNewRawGain(UBYTE input, UBYTE bus);
    virtual UWORD GetPAFLStateParameterBase() const = 0;
    virtual UWORD GetGroupOnParameterBase() const = 0;
    virtual UWORD GetAuxOnParameterBase() const = 0;
    virtual UWORD GetAuxPreParameterBase() const = 0;
    virtual UWORD GetAuxGainParameterBase() const = 0;
    virtual UWORD GetAuxPanParameterBase() const = 0;
    virtual UWORD GetMainOnParameterBase() const = 0;
    virtual UWORD GetMainMonoOnParameterBase() const = 0;
    virtual UWORD GetMuteParameterBase() const = 0;
    virtual UWORD GetMainGainParameterBase() const = 0;
    virtual UWORD GetImageControl1ParameterBase() const = 0;
    virtual UWORD GetImageControl2ParameterBase() const = 0;
    virtual UWORD GetLCRModeParameterBase() const = 0;
    virtual UWORD GetDivergenceParameterBase() const = 0;
    virtual UWORD GetLFESendParameterBase() const = 0;
    virtual UWORD GetNonLFELevelParameterBase() const = 0;
    virtual UWORD GetWedgeParameterBase() const = 0;
    virtual UWORD GetIEMParameterBase() const = 0;
    virtual UWORD GetDCAAssignParameterBase() const = 0;
    virtual void InformObjectsOfNewSettings() = 0;
    // The muted-by-DCA states, which follow the DCA assignments.
    UWORD GetMutedByDCAParameterBase() const;
    // The input's flag record inside a filter.
    virtual const UBYTE* GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                    UBYTE input) const = 0;

    // The bus map.
    void SetUpMixAttributes();
    UBYTE SetupMonoGroupAttribs(UBYTE bus);
    UBYTE SetupStereoGroupAttribs(UBYTE bus);
    UBYTE SetupMonoAuxAttribs(UBYTE bus);
    UBYTE SetupStereoAuxAttribs(UBYTE bus);
    UBYTE SetupMainsAttribs(UBYTE bus);
    UBYTE SetupPAFLAttribs(UBYTE bus);
    eMixType GetMixType(UBYTE bus) const { return bus < kBuses ? mMixAttributes[bus] : eMixUnused; }
    UBYTE GetFirstMainBus() const { return mFirstMainBus; }
    UBYTE GetFirstPAFLBus() const { return mFirstPAFLBus; }
    UBYTE GetNumberOfPAFLBuses() const;
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void RefreshMixer();

    // Matrix gains.
    GAIN GetRawGain(UBYTE input, UBYTE bus) const { return mRawGain[RawIndex(input, bus)]; }
    void SetRawGain(UBYTE input, UBYTE bus, GAIN gain);
    void SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain);
    GAIN CalculateGain(UBYTE input, UBYTE bus, GAIN totalMainGain) const;
    // The matrix gains of one input into all 64 buses: the DCA state of the
    // input is looked at once.
    void CalculateInputGains(UBYTE input, GAIN totalMainGain, GAIN (&gains)[kBuses]) const;
    GAIN CalculateTotalMainGain(UBYTE input) const;
    void SetThisInputsGains(UBYTE input);
    void CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus);

    // Setters of the input state; a value for the left side of a pair is
    // applied to the right side as well.
    void SetMainGain(UBYTE input, GAIN gain);
    void SetMainMute(UBYTE input, bool mute);
    void SetMainOnSwitch(UBYTE input, bool on);
    void SetMainMonoOnSwitch(UBYTE input, bool on);
    void SetMainLFESend(UBYTE input, GAIN gain);
    void SetMainNonLFELevel(UBYTE input, GAIN gain);
    void SetGroupSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre);
    void SetAuxGain(UBYTE input, UBYTE bus, GAIN gain);
    void SetAuxPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD position, bool immediate,
                   bool noRecompute);
    void SetAuxPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool stereoInput, bool recompute);
    void SetImageControl1(sInputAttributes* records, UBYTE input, UWORD position, bool immediate);
    void SetImageControl2(sInputAttributes* records, UBYTE input, UWORD position, bool immediate);
    void SetLCRMode(sInputAttributes* records, UBYTE input, eLCRMode mode);
    void SetMainDivergence(sInputAttributes* records, UBYTE input, UWORD position, bool unused);
    void SetImageControlGains(UBYTE input, bool stereo) { SetImageControlGains(mInputAttributes, input, stereo); }
    void Calculate5P1Surround(UBYTE input) { Calculate5P1Surround(mInputAttributes, input); }
    void SetWedgeOnSwitch(UBYTE input, bool on);
    void SetIEMOnSwitch(UBYTE input, bool on);

    bool GetInputMute(UBYTE input) const { return mInputAttributes[input].mMute != 0; }
    bool IsChannelMuted(UBYTE input) const;
    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
    const sInputAttributes& GetInputAttributes(UBYTE input) const { return mInputAttributes[input]; }
    // The live records, for the operations that take a record array.
    sInputAttributes* GetInputAttributesArray() { return mInputAttributes; }
    bool IsXFadeActive() const { return mXFadeActive != 0; }

    // DCA and PAFL.
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on) override;
    void CancelPAFLs(UBYTE paflBus) override;
    bool GetGlobalPAFLActive(UBYTE paflBus) override;
    bool IsChannelMutedByDCA(UBYTE input) const;
    void SetDCAGroupAssign(UBYTE dca, UBYTE input, bool assigned);
    bool AreAnyInputsInDCAGroup(UBYTE dca) const;
    void SetPAFLState(UBYTE input, UBYTE paflBus, bool on);
    void SetAFLMode(bool afl, UBYTE paflBus);
    void SetAFLTrim(GAIN trim, UBYTE paflBus);
    void MutePAFLBuss(bool mute, UBYTE paflBus) override;
    bool IsPAFLActive(UBYTE input, UBYTE paflBus) const;

    // Status block and scene recall.
    static bool IsSafe(bool inputFlag, bool secondFlag, bool update);
    void GetStatus(const sInputAttributes* records, const cQZNetMessage& request);
    // False when the block was refused (logged); nothing is changed then.
    bool SetStatus(sInputAttributes* records, const cQZNetMessage& message, bool update, bool ignoreFilters);
    void UpdateStatus(const cQZNetMessage& message);
    // The block's length for this mixer under the counts of its header.
    int StatusLength(const UBYTE counts[6]) const;

    // One parameter value to every linked object.
    void InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool pre);
    void InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, GAIN gain);
    void InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, UBYTE position);
    void InformObjectsOfNewMainOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMuteSetting(UBYTE input, bool mute);
    void InformObjectsOfNewMainGainSetting(UBYTE input, GAIN gain);
    void InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode);
    void InformObjectsOfNewLFESendSetting(UBYTE input, GAIN gain);
    void InformObjectsOfNewNonLFELevelSetting(UBYTE input, GAIN gain);
    void InformObjectsOfNewWedgeSetting(UBYTE input, bool on);
    void InformObjectsOfNewIEMSetting(UBYTE input, bool on);
    void InformObjectsOfNewImageControl1Setting(UBYTE input, UBYTE position);
    void InformObjectsOfNewImageControl2Setting(UBYTE input, UBYTE position);
    void InformObjectsOfNewDivergenceSetting(UBYTE input, UBYTE position);
    void InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool assigned);

protected:
    using tBusSwitches = UBYTE (sInputAttributes::*)[kBuses];
    // Stores a per-bus switch of an input, on both buses of a stereo bus and
    // on the pair of a left side.
    void StoreBusSwitch(sInputAttributes* records, UBYTE input, UBYTE bus, tBusSwitches field, bool stereoBus,
                        UBYTE value);
    // Sets a per-bus switch and recomputes what it feeds.
    void SetBusSwitch(UBYTE input, UBYTE bus, tBusSwitches field, eMixType stereoLeftType, bool on);
    // Stores a value of an input and of the pair of a left side.
    template <typename T>
    void StoreChannelValue(UBYTE input, T sInputAttributes::*field, T value)
    {
        mInputAttributes[input].*field = value;
        if (sInputAttributes* pair = PairOf(mInputAttributes, input))
            pair->*field = value;
    }
    // An "all inputs" switch of one bus: sets it on each input whose switch
    // differs and tells of that input's parameter. `field` is mGroupOn, mAuxOn
    // or mAuxPre. False when the message was refused.
    bool HandleAllInputSwitch(const cQZNetMessage& message, tBusSwitches field, UBYTE bus);
    // The last families of an input mixer's parameter map, from its muted-by-DCA
    // states on: those states (the mixer's own, not settable), the wedge and IEM
    // switches of each input, then the group-on, aux-on and aux-pre switch of one
    // bus on every input. The addresses are the mixer's own; the message's method
    // lies at or past its muted-by-DCA family. False when the message was refused.
    bool HandleSwitchFamilies(const cQZNetMessage& message, UWORD wedge, UWORD iem, UWORD allGroupOn);
    // Sets an input's record up as one side of a stereo pair with centred gains.
    void MakeStereoRecord(UBYTE input);
    // Tells every linked object of an input's settings, in the order of the
    // input mixer's full report (LCR mode and the 5.1 levels when asked).
    void InformObjectsOfInputSettings(UBYTE input, bool withLCRAndSurround);
    // Recomputes all 64 buses of one input (not its pair).
    // The transport of the driver's coefficients, for one batch per change (null without one).
    cUSBDriverFDSP* CoefficientTransport() const;
    void RecomputeAllBuses(UBYTE input);
    void RecomputeAllBuses(UBYTE input, GAIN total);

    // The pair of an input when it is the left side of a stereo pair, else null.
    sInputAttributes* PairOf(sInputAttributes* records, UBYTE input) const;
    void SetImageControlGains(sInputAttributes* records, UBYTE input, bool stereo);
    void Calculate5P1Surround(sInputAttributes* records, UBYTE input);
    // Recomputes one matrix gain with a known total main gain.
    void Recompute(UBYTE input, UBYTE bus, GAIN totalMainGain)
    {
        SetRawGainAndInform(input, bus, CalculateGain(input, bus, totalMainGain));
    }
    void RecomputePAFLBus(UBYTE input, UBYTE paflBus);
    void ForcePAFLBusOff(UBYTE input, UBYTE paflBus);
    bool IsDCAMuted(const sInputAttributes& a) const;
    GAIN GainLaw(const sInputAttributes& a, UBYTE bus, GAIN total, bool dcaMuted) const;
    bool IsPAFLSelectedByDCA(const sInputAttributes& a, UBYTE paflBus) const;
    // Fills every raw gain from the gain law, writing each that is not off.
    void InitialiseRawGains();

    size_t RawIndex(UBYTE input, UBYTE bus) const { return size_t(bus) * mNumberOfInputs + input; }

    cPanLookup mPanLookup;
    eMixType mMixAttributes[kBuses];
    UBYTE mPAFLBussMuted[kPAFLBuses];
    UBYTE mFirstMainBus;
    cDCALevelsAndMutes* mDCALevelsAndMutes;
    UBYTE mNumberOfInputs;
    sMixerConfigurationSettings mMixerConfiguration;
    cMixerDriver* mDriver;
    UWORD* mHeadGuard;
    sInputAttributes* mInputAttributes;
    UWORD* mTailGuard;
    GAIN mDCAGain[kDCAs];
    UBYTE mDCAMute[kDCAs];
    UBYTE mDCAPAFLState[kDCAs][kPAFLBuses];
    std::vector<GAIN> mRawGain;
    UBYTE mAFLMode[kPAFLBuses];
    GAIN mAFLTrim[kPAFLBuses];
    UBYTE mXFadeActive;
    UBYTE mXFadeTickCount;
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
    UBYTE mFirstPAFLBus;

private:
    // Returns whether the input's DCA memberships changed.
    bool ApplyStatusInput(sInputAttributes* records, const cQZNetMessage& message, int& offset, UBYTE input,
                          const UBYTE blockCounts[6], bool update, bool ignoreFilters,
                          const cStageBoxSceneSafesOrRecallFilter& filter);
    bool ValidateStatus(const cQZNetMessage& message, const UBYTE blockCounts[6]) const;
};
