/*
 * Holds the routing state between mix buses and offers three ways to change it: numbered
 * parameters, direct setters, and a status block for scenes. The bus records are reached through a
 * pointer, while the table of route gains, the DCA and PAFL arrays and the first-bus numbers sit
 * in the object itself. Methods with a records argument work on the array they are handed, so the
 * caller chooses which set of records changes. A stereo bus takes two neighbouring bus numbers,
 * left first, and a value common to both sides must be stored in both records.
 */
#pragma once
// "Mix Mixer": the 64 mix buses into each other (groups into auxes, FX sends
// and mains; groups, auxes and mains into matrices; every bus into the PAFL
// buses) and the output gain of every bus. One record per bus in the storage
// image; the gains of every route go to the driver when they change.
//
// Sums of gains are worked in 32 bits and brought back into range.
#include "KRX/StageBox/Core/Monitor/PAFLBussMuter.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "KRX/StageBox/Core/Mixers/DCAMixerClients.h"
#include "KRX/StageBox/Core/Mixers/MixAttributes.h"
#include "KRX/StageBox/Core/Mixers/PanLookup.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"

// Forward declarations are enough here because these types appear only as pointers and references.
// Code that calls into them needs their full headers.
class cChannelGangingBase;
class cDCALevelsAndMutes;
class cMixMIDIReporter;
class cMixMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// With several bases, a pointer to one base may differ in address from the object itself. Convert
// with ordinary C++ casts, never through void* or reinterpret_cast.
class cMixMixer : public cAudioObject, public cDCAMixMixer, public cPAFLBussMuter
{
public:
    // This size is both the dimension of the bus arrays and the stride in the parameter numbers
    // below. Changing it means laying out eMethod again, since those bases are written as fixed
    // numbers.
    static constexpr int kBuses = 64;
    static constexpr int kDCAs = 32;
    static constexpr int kPAFLBuses = 10;
    static constexpr int kMains = 6;
    // Equals M_END minus M_RAW_GAIN: 0xAF78 - 0x1000 = 0x9F78 = 40824. Adding or resizing a family
    // must change this count too.
    static constexpr UWORD kNumberOfParameters = 40824;
    static constexpr UBYTE kStatusVersion = 2;

    // Each family starts where the previous one ends, so a number less its family's base gives the
    // bus or pair it addresses. Inserting a family in the middle renumbers everything after it.
    enum eMethod : UWORD {
        // The destination is the major index here, the reverse of mRawGain[source][destination].
        // Source 3 into destination 5 is 0x1000 + 64 * 5 + 3 = 0x1143.
        M_RAW_GAIN = 0x1000,          // + 64 d + s
        // Families with one value per bus are 64 numbers long, hence the 0x40 steps: bus 5 here is
        // 0x2005, and its mute is 0x2045.
        M_MAIN_GAIN = 0x2000,         // + m
        M_MUTE = 0x2040,
        M_MAIN_ON = 0x2080,
        M_MAIN_MONO_ON = 0x20C0,
        M_IMAGE_CONTROL_1 = 0x2100,
        M_IMAGE_CONTROL_2 = 0x2140,
        M_LCR_MODE = 0x2180,
        M_DIVERGENCE = 0x21C0,
        M_LFE_SEND = 0x2200,
        M_NON_LFE_LEVEL = 0x2240,
        // From here the send families put the source first, unlike M_RAW_GAIN. Source 3 into
        // destination 5 is 0x2280 + 64 * 3 + 5 = 0x2345. Each of the eight families fills 64 * 64
        // = 0x1000 numbers.
        M_AUX_ON = 0x2280,            // + 64 s + d
        M_AUX_PRE = 0x3280,
        M_AUX_GAIN = 0x4280,
        M_AUX_PAN = 0x5280,
        M_MATRIX_ON = 0x6280,
        M_MATRIX_PRE = 0x7280,
        M_MATRIX_GAIN = 0x8280,
        M_MATRIX_PAN = 0x9280,
        // The stride is the ten PAFL buses, not 64: bus 3 on PAFL bus 2 is 0xA280 + 32 = 0xA2A0.
        // The family takes 640 numbers, or 0x280, which ends it at 0xA500.
        M_PAFL_STATE = 0xA280,        // + 10 m + p
        M_DCA_ASSIGN = 0xA500,        // + 64 DCA + m
        // Here the major index is a main from 0 to 5, not a bus number. Six mains by ten PAFL
        // buses make 60 numbers, 0x3C, so the last right-hand gain is 0xAD3C + 59 = 0xAD77, just
        // below M_MUTED_BY_DCA.
        M_MAIN_PAFL_LEFT = 0xAD00,    // + 10 main + p
        M_MAIN_PAFL_RIGHT = 0xAD3C,
        M_MUTED_BY_DCA = 0xAD78,      // + m
        M_WEDGE = 0xADB8,
        M_IEM = 0xADF8,
        // The four all-switch families are indexed by destination alone, because one number stands
        // for that destination's switches from many sources.
        M_ALL_AUX_ON = 0xAE38,        // + d
        M_ALL_MATRIX_ON = 0xAE78,
        M_ALL_AUX_PRE = 0xAEB8,
        M_ALL_MATRIX_PRE = 0xAEF8,
        M_OUTPUT_BALANCE = 0xAF38,    // + m
        // One past the last parameter, 0xAF38 + 63 = 0xAF77. It is a bound and not a parameter
        // itself.
        M_END = 0xAF78,
    };

    cMixMixer(cNonVolatileStorageManager& storage, cMixMixerDriver* driver,
              const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dca,
              cChannelGangingBase* ganging, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
              const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cMixMixer() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Configuration and numbering.
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void SetUpMixAttributes();
    void SetUpPanBalanceLevels();
    void CreateAssignments();
    // Both answers come back through the reference arguments, so the caller must supply variables
    // for the bus and the stereo flag.
    void GetMixBussNumberFromMixOutputNumberAndStereo(UBYTE mix, UBYTE& bus, bool& stereo) const;
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    // The index is not checked, so the caller must pass a bus below kBuses.
    const sMixAttributes& GetMixAttributes(UBYTE bus) const { return mMixAttributes[bus]; }
    // Writing through this pointer changes the records only. It does not touch mRawGain, so route
    // gains that depend on the written field stay as they were until they are worked out again.
    sMixAttributes* GetMixAttributesArray() { return mMixAttributes; }
    UBYTE GetFirstMonoFXSend() const { return mFirstMonoFXSend; }
    UBYTE GetFirstMonoAux() const { return mFirstMonoAux; }
    UBYTE GetFirstStereoFXSend() const { return mFirstStereoFXSend; }
    UBYTE GetFirstStereoAux() const { return mFirstStereoAux; }
    UBYTE GetFirstMainBus() const { return mFirstMainBus; }
    UBYTE GetFirstPAFLBus() const { return mFirstPAFLBus; }
    UBYTE GetFirstMonoMatrix() const { return mFirstMonoMatrix; }
    UBYTE GetNumberOfPAFLBuses() const;
    bool IsXFadeActive() const { return mXFadeActive != 0; }
    void SetMIDIManager(cMixMIDIReporter* manager) { mMIDIManager = manager; }

    // The gain law.
    GAIN CalculateTotalMainGain(UBYTE bus) const;
    GAIN CalculateGain(UBYTE a, UBYTE b, GAIN total) const;
    // Reads the stored table without working anything out, so it shows the gain last written for
    // the route. Both indexes must be below kBuses.
    GAIN GetRawGain(UBYTE source, UBYTE destination) const { return mRawGain[source][destination]; }
    void SetRawGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetThisMixsGains(UBYTE bus);
    void SetMixGain(UBYTE bus);
    void SetMixGain(UBYTE bus, GAIN gain);
    void SetMixMute(UBYTE bus, bool mute);
    bool GetMixMute(UBYTE bus) const { return mMixAttributes[bus].mMute != 0; }
    void SetImageControlGains(sMixAttributes* records, UBYTE bus, bool stereoLeft);
    void Calculate5P1Surround(sMixAttributes* records, UBYTE bus);
    void SetImageControl1(sMixAttributes* records, UBYTE bus, UWORD value, bool immediate);
    void SetImageControl2(sMixAttributes* records, UBYTE bus, UWORD value, bool immediate);
    void SetLCRMode(sMixAttributes* records, UBYTE bus, eLCRMode mode);
    void SetMainDivergence(sMixAttributes* records, UBYTE bus, UWORD value);
    void SetMainLFESend(UBYTE bus, GAIN gain);
    void SetMainNonLFELevel(UBYTE bus, GAIN gain);
    // False (logged) for a bus with no right side to balance against.
    bool SetOutputBalance(sMixAttributes* records, UBYTE bus, UBYTE position);
    void SetAuxOnSwitch(UBYTE source, UBYTE destination, bool on);
    void SetAuxPreSwitch(UBYTE source, UBYTE destination, bool pre);
    void SetAuxGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetMatrixOnSwitch(UBYTE source, UBYTE destination, bool on);
    void SetMatrixPreSwitch(UBYTE source, UBYTE destination, bool pre);
    void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetAuxPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD value, bool immediate);
    void SetMatrixPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD value, bool immediate);
    void SetMainOnSwitch(UBYTE bus, bool on);
    void SetMainMonoOnSwitch(UBYTE bus, bool on);

    // PAFL and DCAs.
    void SetPAFLState(UBYTE bus, UBYTE paflBus, bool on);
    void CancelPAFLs(UBYTE paflBus) override;
    // The flag comes first and the bus second, the opposite of SetMixMute. Since bool and UBYTE
    // convert to each other silently, swapped arguments would still compile.
    void SetOutputAFLMode(bool afl, UBYTE paflBus) override;
    void SetInputAFLMode(bool afl, UBYTE paflBus) override;
    bool GetGlobalPAFLActive(UBYTE paflBus) override;
    bool GetGroupPAFLActive(UBYTE paflBus) override;
    bool IsPAFLActive(UBYTE bus, UBYTE paflBus) const;
    void StashAndClearMixPAFLS(UBYTE paflBus) override;
    void RestoreMixPAFLS(UBYTE paflBus) override;
    void SetMainPAFLGain(UBYTE main, UBYTE paflBus, bool right, GAIN gain);
    void SetDefaultMainPAFL(UBYTE paflBus, bool on) override;
    void MutePAFLBuss(bool mute, UBYTE paflBus) override;
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on) override;
    // The DCA number precedes the bus, matching the order in M_DCA_ASSIGN. Both are UBYTE, so the
    // compiler cannot catch a swap; the DCA must be below 32 and the bus below 64.
    void SetDCAGroupAssign(UBYTE dca, UBYTE bus, bool assigned);
    bool IsChannelMutedByDCA(UBYTE bus) const;
    bool AreAnyGroupsInDCAGroup(UBYTE dca) override;
    bool AreAnyMixesInDCAGroup(UBYTE dca) const;

    // Gang synchronisation: copies from one bus to another.
    void SyncMainGain(UBYTE from, UBYTE to);
    void SyncMainMute(UBYTE from, UBYTE to);
    void SyncImageControl1(UBYTE from, UBYTE to);
    void SyncImageControl2(UBYTE from, UBYTE to);
    void SyncMainDivergence(UBYTE from, UBYTE to);
    void SyncMainLFESend(UBYTE from, UBYTE to);
    void SyncMainNonLFELevel(UBYTE from, UBYTE to);
    void SyncMainOn(UBYTE from, UBYTE to);
    void SyncMainMonoOn(UBYTE from, UBYTE to);
    void SyncMainRouting(UBYTE from, UBYTE to);
    void SyncAuxOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxPreSwitches(UBYTE from, UBYTE to);
    void SyncAuxGains(UBYTE from, UBYTE to);
    void SyncDCAGroupSwitches(UBYTE from, UBYTE to);
    void SyncAuxPans(UBYTE from, UBYTE to);
    void SyncMatrix(UBYTE from, UBYTE to);
    void SyncMatrixPans(UBYTE from, UBYTE to);

    // From the MIDI manager: applied and told to every linked object.
    void MIDISetMixGain(UBYTE bus, UWORD code);
    void MIDISetMixMute(UBYTE bus, bool mute);
    void MIDISetMainOnSwitch(UBYTE bus, bool on);
    void MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD code);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE bus, bool assigned);

    // Status block and scene recall.
    static bool IsSafe(bool a, bool b, bool update) { return update ? (a && b) : (a || b); }
    static bool IsMixTypeStoredOrRecalled(eMixType type);
    void GetStatus(const sMixAttributes* records, const cQZNetMessage& request);
    bool SetStatus(sMixAttributes* records, const cQZNetMessage& message, bool update, bool force);
    void UpdateStatus(const cQZNetMessage& message);
    // The signed result still has room for every bus number, 0 to 63, alongside negative values,
    // so do not store it in a UBYTE before testing it.
    SBYTE TranslateMainMixTypeNumber(UBYTE strip, bool blockStereoMains) const;
    UBYTE GetNumberOfGetSetStatusMainsChannels(bool recall) const;

    void InformObjectsOfNewSettings();

private:
    // Declared by name only, which suffices for the reference parameters below. A layout change in
    // these structs then leaves this header as it is.
    struct sStatusCounts;
    struct sStatusValues;
    struct sSendValues;

    bool IsStereoMatrixSource(UBYTE bus) const;
    // The boundary follows the configuration. If mFirstMonoAux is 24, buses 0 to 23 count as input
    // side and 24 upwards do not; if it is 0, no bus does. It must be set before this is called.
    bool IsInputSide(UBYTE bus) const { return bus < mFirstMonoAux; }
    bool IsMainBus(UBYTE bus) const;
    bool IsSelectedOnPAFL(const sMixAttributes& a, UBYTE paflBus) const;
    GAIN PAFLGain(UBYTE source, const sMixAttributes& s, eMixType destination, int paflBus, GAIN total) const;
    void RecomputePAFLRoutes(UBYTE bus, UBYTE paflBus);
    void SetPAFLRoutesOff(UBYTE bus, UBYTE paflBus);
    void StorePAFLState(UBYTE bus, UBYTE paflBus, bool on);
    // The same value on the right side of a stereo left bus.
    template <typename T>
    void StoreBusValue(sMixAttributes* records, UBYTE bus, T sMixAttributes::*field, T value);
    // The field argument picks which 64-entry switch array to write, so one routine serves on and
    // pre switches, for auxes and matrices alike. The matrix flag must agree with the field,
    // because their types are identical and a mismatch compiles.
    void SetSendSwitch(UBYTE source, UBYTE destination, UBYTE (sMixAttributes::*field)[kBuses], bool matrix,
                       bool on);
    // Send gains are stored as sGainXFade entries and not as plain GAIN, so this needs its own
    // field type and cannot share SetSendSwitch.
    void SetSendGain(UBYTE source, UBYTE destination, sGainXFade (sMixAttributes::*field)[kBuses], bool matrix,
                     GAIN gain);
    void SetSendPanGains(sMixAttributes* records, UBYTE source, UBYTE destination, bool matrix, bool stereo);
    template <typename F>
    void ForGangMembers(UBYTE bus, int link, F f);

    bool HandleParameter(const cQZNetMessage& message);
    bool HandleBusParameter(const cQZNetMessage& message, UWORD family, UBYTE bus);
    bool HandleSendParameter(const cQZNetMessage& message, UWORD family, UBYTE source, UBYTE destination);
    bool HandleAllSwitch(const cQZNetMessage& message, UWORD family, UBYTE destination);

    void InformSend(UWORD family, UBYTE source, UBYTE destination, UWORD value, bool word);

    // Status helpers.
    int StatusLength(const sStatusCounts& counts) const;
    bool ValidateStatus(const cQZNetMessage& message, const sStatusCounts& counts) const;
    // Returns whether the strip's DCA memberships changed.
    bool StoreStrip(sMixAttributes* records, UBYTE bus, bool stereo, const sStatusValues& values, bool update,
                    bool force);
    void StoreSend(sMixAttributes* records, UBYTE source, bool stereoSource, UBYTE destination, bool stereoDestination,
                   bool matrix, const sSendValues& values, bool update, bool force);
    void StripBuses(const sStatusCounts& counts, int strip, int& bus, bool& stereo) const;
    void LocalSendDestination(const sStatusCounts& counts, int entry, int& destination, bool& stereo) const;
    void LocalMatrixDestination(const sStatusCounts& counts, int entry, int& destination, bool& stereo) const;
    void LocalStrip(const sStatusCounts& counts, int strip, int& bus, bool& stereo, bool& alsoNext) const;

    cMixMixerDriver* mDriver;
    // A copy by value: changing the settings object passed to the constructor later has no effect
    // here. GetMixerConfiguration returns a reference to this copy.
    sMixerConfigurationSettings mMixerConfiguration;
    // One gain for every source and destination pair, 4096 in all, including pairs that carry no
    // route.
    GAIN mRawGain[kBuses][kBuses];
    cPanLookup mPanLookup;
    UWORD* mHeadGuard;
    sMixAttributes* mMixAttributes;
    UWORD* mTailGuard;
    UBYTE mFirstMonoFXSend;
    UBYTE mFirstMonoAux;
    UBYTE mFirstStereoFXSend;
    UBYTE mFirstStereoAux;
    UBYTE mFirstPAFLBus;
    UBYTE mFirstMonoMatrix;
    GAIN mDCAGain[kDCAs];
    UBYTE mDCAMute[kDCAs];
    // Ten states per DCA, kept apart from the per-bus PAFL states, so a bus can be on a PAFL bus
    // through its DCA without its own state being set.
    UBYTE mDCAPAFLState[kDCAs][kPAFLBuses];
    UBYTE mOutputAFLMode[kPAFLBuses];
    UBYTE mInputAFLMode[kPAFLBuses];
    UBYTE mPAFLBussMuted[kPAFLBuses];
    UBYTE mFirstMainBus;
    cDCALevelsAndMutes* mDCALevelsAndMutes;
    UBYTE mDefaultMainPAFL[kPAFLBuses];
    GAIN mMainPAFLGainLeft[kMains][kPAFLBuses];
    GAIN mMainPAFLGainRight[kMains][kPAFLBuses];
    // There is a single slot for each bus and PAFL bus, so it can hold one stash at a time for a
    // given PAFL bus.
    UBYTE mStashedPAFLState[kBuses][kPAFLBuses];
    cMixMIDIReporter* mMIDIManager;
    cChannelGangingBase* mChannelGanging;
    UBYTE mXFadeActive;
    UBYTE mXFadeTickCount;
    // Both filters are held by reference, so they must outlive this object. They also leave the
    // class without a default copy assignment.
    const cStageBoxSceneSafesOrRecallFilter& mRecallFilter;
    const cStageBoxSceneSafesOrRecallFilter& mUpdateFilter;
};

// T is deduced from the field and from the value, and the two must match exactly: a plain int
// literal for a UBYTE field does not compile without a cast. This only stores, so the caller must
// bring gains and the driver up to date.
template <typename T>
inline void cMixMixer::StoreBusValue(sMixAttributes* records, UBYTE bus, T sMixAttributes::*field, T value)
{
    records[bus].*field = value;
    // The bound keeps the write inside the records if bus 63 is marked as a stereo left. For a
    // stereo left at bus 10, records 10 and 11 are written; for a mono bus or a right side, only
    // its own record is.
    if (records[bus].IsStereoLeft() && bus + 1 < kBuses)
        records[bus + 1].*field = value;
}
