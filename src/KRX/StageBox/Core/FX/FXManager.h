#pragma once
// One FX unit's engine object, "FX Manager 01" to "FX Manager 16": the unit's
// program, name, 48 parameter slots and wet/dry mix kept in the storage image,
// the store methods and parameter methods 4096-4199, slot ranging, the monitor
// listen selections, the program loader and the per-slot processing that the
// 20 ms tick runs, and the unit EQ. All DSP words go through the unit's driver.
//
// Processing contract for an effect's handler Process<Effect>Parameters: it is
// called with one pending slot's type and sub-type, reads what it needs with
// GetParameterValue, writes words through the driver and consumes every slot it
// used with ClearParameterChanged. An operation lasting several ticks moves the
// unit into PARAMETER_LOADING (the driver's NewOffsetRampState or
// ParameterStateMachineIsWaiting) and is called again each tick with the same
// slot until it returns the unit to idle with ConditionalIdle or
// ConditionalUnmuteAndIdle. An effect adds its handler and its constant
// initialisation to the two tables in FXManagerProcessing.cpp.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/FX/FXProgramSlotIndex.h"
#include "KRX/StageBox/Core/DSPCommandPair.h"
#include "KRX/StageBox/Core/Processing/AudioObject.h"

#include <cstdint>

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cFXMonitorListenControl;
class cNonVolatileStorageManager;

// Filter designs of the unit EQ's bands.
enum eFXBiquadType : SLONG {
    eFXBell = 0,
    eFXLFShelf = 1,
    eFXHFShelf = 2,
    eFXLPF = 3,
    eFXHPF = 4,
    eFXLPRC = 5,
    eFXLPFQ = 6,
    eFXLPFQScale2 = 7,
    eFXHPFQScale2 = 8,
    eFXFlatScale2 = 9,
    eFXHPRCScale2 = 10,
    eFXLPRCScale2 = 11,
    eFXLPFQNoFloor = 12,
    eFXAllpassBPF = 13,
    eFXAllpassLPF = 14,
    eFXAllpassHPF = 15,
    eFXHPRC = 16,
    eFXNumberOfBiquadTypes = 17
};

// One unit EQ band: gain code (0x8000 is 0 dB), frequency code, Q code
// (Q times 256) and design.
struct sPEQValues {
    UWORD mGain;
    UWORD mFreq;
    UWORD mQ;
    eFXBiquadType meType;
};

class cFXManagerNetObject : public cAudioObject
{
public:
    enum eProgramState { PROGRAM_IDLE = 0, PROGRAM_LOADING = 1, PARAMETER_LOADING = 2 };
    enum eCodeLoadState { eCodeLoadNone = 0, eCodeLoadBeforeUpdate = 1, eCodeLoadBeforeCompletion = 2 };

    static constexpr UWORD kNumberOfParameters = 104;
    static constexpr int kSlots = cFXProgramDefine::kNumberOfSlots;
    static constexpr int kUnits = 16;
    static constexpr int kNameSize = 19;
    static constexpr UWORD kStatusLength = 124;
    static constexpr UBYTE kFreshStatusVersion = 2;
    static constexpr UBYTE kStatusVersion = 4;
    static constexpr UWORD kDefaultMixIndex = 22;
    static constexpr UWORD kMaxMixIndex = 44;
    static constexpr GAIN kDefaultGain = -1024;
    static constexpr int kLastProgram = 38;
    // Active program before anything is loaded.
    static constexpr SLONG kNoProgram = 39;
    // Minimum waits of a program load: muted before the code update, then
    // before the load completes.
    static constexpr int64_t kMuteBeforeUpdateMs = 120;
    static constexpr int64_t kUpdateBeforeCompletionMs = 80;

    static constexpr int kBands = 12;
    static constexpr ULONG kPEQMailbox = 2816;

    enum eMethod : UWORD {
        M_FX_PROGRAM_TYPE = 4096,
        M_FX_NAME = 4097,
        M_FX_FIRST_SLOT = 4098,
        M_FX_FIRST_RANGE = 4146,
        M_FX_MIX_INDEX = 4194,
        M_FX_WET_GAIN = 4195,
        M_FX_DRY_GAIN = 4196,
        M_FX_MONITOR_LISTEN_0 = 4197,
        M_FX_MONITOR_LISTEN_1 = 4198,
        M_FX_STATUS = 4199
    };

    // Slots in offset-16 coding hold 0x8000 + 16 n.
    static int OffsetStep(UWORD value) { return (int(value) - 0x8000) / 16; }
    static UWORD OffsetStepValue(int n) { return UWORD(0x8000 + 16 * n); }
    // A two-state slot is off within 15 of 0x8000.
    static bool IsSwitchOn(UWORD value) { return value < 0x8000 - 15 || value > 0x8000 + 15; }

    // The wet/dry law: dry gain = law[m], wet gain = law[44 - m].
    static const GAIN kWetDryLaw[kMaxMixIndex + 1];

    cFXManagerNetObject(const char* name, cFXManagerDriver* driver, cDSPM5637x* core, UBYTE fxNum,
                        cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                        cFXMonitorListenControl* monitor);
    ~cFXManagerNetObject() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Store methods.
    void GetStatus(cQZNetMessage* request);
    void CreateStatusMessage(cQZNetMessage& message);
    // The status block of a unit in that state: what a scene or an FX library
    // entry holds. `slotValues` holds kSlots values, `name` at most 18 characters.
    static void WriteStatusBlock(cQZNetMessage& message, UBYTE version, eIFXDSPProgType program, const char* name,
                                 const UWORD* slotValues, UWORD mixIndex, GAIN wetGain, GAIN dryGain);
    void SetStatus(cQZNetMessage* message, UWORD connectionId, UWORD sourceHandle);

    // Slots.
    // Clamps a slot into its type's limits and applies its program's own rule;
    // true when the slot's value moved. The common case, a slot of the indexed
    // program with a known type and no rule of its program, is settled inline:
    // every slot message on receipt is ranged.
    bool ForceParameterIntoRange(UBYTE slot)
    {
        if (slot < kSlots) {
            const eIFXDSPProgType program = GetStoredProgType();
            const sIFXDSPParameterType* known =
                mSlotIndex[0].GetProgram() == program ? mSlotIndex[0].KnownTypeOf(slot) : nullptr;
            if (known && !HasRangingRule(program)) {
                const UWORD value = mSlots[slot];
                const UWORD ranged = cFXProgramDefine::RangeLimitValue(value, known->mMin, known->mMax);
                if (ranged == value)
                    return false;
                mSlots[slot] = ranged;
                return true;
            }
        }
        return ForceParameterIntoRangeByRule(slot);
    }
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE slot);
    UWORD GetSlotValue(UBYTE slot) const { return mSlots[slot]; }
    bool IsSlotChanged(UBYTE slot) const { return (mChanged >> slot) & 1; }
    bool IsSlotPending(UBYTE slot) const { return (mParameterPendingChange >> slot) & 1; }

    // Wet/dry.
    void SetWetDry(cQZNetMessage& message);
    void SetWetGain(cQZNetMessage& message);
    void SetDryGain(cQZNetMessage& message);
    void GetWetDryGains(SWORD& dry, SWORD& wet, UBYTE) const;
    void RestoreWetDry();
    UWORD GetMixIndex() const { return *mMixIndex; }
    // The law's gains for a mix index; an index beyond the law is clamped to 44.
    static void MixLawGains(UWORD mixIndex, GAIN& dry, GAIN& wet);

    // Monitor listen.
    void ExtractMonitorSourceInfoFromMessage(cQZNetMessage& message, UBYTE selection);
    void ClearFXMonitorListen();
    UBYTE GetMonitorListenPoint(UBYTE selection) const { return mListenPoint[selection & 1]; }
    UBYTE GetMonitorListenUnit(UBYTE selection) const { return mListenUnit[selection & 1]; }
    void CreateAssignments();

    // Scrubbing access, shared by the sixteen units: of the two cores serving
    // a group of four units only one is in a code update at a time.
    static bool RequestScrubbingAccess(UBYTE unit);
    static void ReleaseScrubbingAccess(UBYTE unit);
    static void CalculateScrubbingAccessLogic();
    static bool HasScrubbingAccess(UBYTE unit);

    // Processing.
    void LoadFXDSPProgram();
    void CompleteLoadFXDSPProgram();
    void RequestParameterChanges();
    void ProcessFXParameter(UBYTE slot);
    // Every effect reads and consumes its slots through these: kept inline.
    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType)
    {
        const cFXProgramSlotIndex& table = SlotIndex(GetProgType());
        const UBYTE slot = table.Index(type, subType);
        const sIFXCCParameter parameter = table.Parameter(slot);
        return parameter.meMode == IFX_MODE_FIXED ? parameter.mFixedValue : mPendingValue[slot];
    }
    void ClearParameterChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType)
    {
        SetPending(SlotIndex(GetProgType()).Index(type, subType), false);
    }
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType type);
    // GetParameterValue and ClearParameterChanged in one slot lookup.
    UWORD TakeParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType)
    {
        const cFXProgramSlotIndex& table = SlotIndex(GetProgType());
        const UBYTE slot = table.Index(type, subType);
        const sIFXCCParameter parameter = table.Parameter(slot);
        SetPending(slot, false);
        return parameter.meMode == IFX_MODE_FIXED ? parameter.mFixedValue : mPendingValue[slot];
    }
    // The same for the first slot of `type`, whose sub-type goes to `subType`
    // (as GetParameterSubType finds it). Inline: the effects' operations take
    // their slots through it, several in each tick.
    UWORD TakeFirstParameterOfType(eIFXDSPParamType type, eIFXDSPParamSubType& subType)
    {
        const cFXProgramSlotIndex& table = SlotIndex(GetProgType());
        const int i = table.FirstOfType(type);
        if (i >= kSlots)
            return TakeParameterOfTypeNotHeld(type, subType);
        const sIFXCCParameter parameter = table.Parameter(UWORD(i));
        subType = parameter.meSubType;
        SetPending(UBYTE(i), false);
        return parameter.meMode == IFX_MODE_FIXED ? parameter.mFixedValue : mPendingValue[i];
    }
    // TakeFirstParameterOfType for a type the active program does not hold:
    // the table logs it and answers.
    UWORD TakeParameterOfTypeNotHeld(eIFXDSPParamType type, eIFXDSPParamSubType& subType);
    // Whether the active program holds a slot of that type and sub-type.
    bool HasParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const;
    eIFXDSPProgType GetProgType() const { return eIFXDSPProgType(mActiveProgramTypeIndex); }
    eIFXDSPProgType GetStoredProgType() const { return eIFXDSPProgType(*mProgramType); }
    int GetIFXProgramState() const { return mIFXProgramState; }
    int GetCodeLoadState() const { return mCodeLoadState; }
    bool IsReloadPending() const { return mProgramChanged; }
    void EnableParameterLoadingIfIdle();
    void ConditionalIdle();
    void ConditionalUnmuteAndIdle();
    void UpdateFXGlobalTapTempo();

    // Effect handlers.
    void ProcessStdDelayParameters(sIFXCCParameter parameter);
    void ProcessStdDelaySubTsParameters(sIFXCCParameter parameter);
    void ProcessStereoDelayParameters(sIFXCCParameter parameter);
    void ProcessStereoBeatDelayParameters(sIFXCCParameter parameter);
    void ProcessRevParameters(sIFXCCParameter parameter);
    void ProcessGatedVerbParameters(sIFXCCParameter parameter);
    void ProcessEchoParameters(sIFXCCParameter parameter);
    void ProcessTapeDelayParameters(sIFXCCParameter parameter);
    void ProcessMultiBCompFourParameters(sIFXCCParameter parameter);
    void ProcessMultiBCompThreeParameters(sIFXCCParameter parameter);
    void ProcessDynamicEQ4Parameters(sIFXCCParameter parameter);
    void ProcessDeesserParameters(sIFXCCParameter parameter);
    void ProcessTransientDesignerParameters(sIFXCCParameter parameter);
    void ProcessSpkrMatrixParameters(sIFXCCParameter parameter);

    void ProcessStdModParameters(sIFXCCParameter parameter);
    void ProcessSubHarmonicSynthParameters(sIFXCCParameter parameter);
    void ProcessPitchShiftParameters(sIFXCCParameter parameter);
    void ProcessRotarySpeakerParameters(sIFXCCParameter parameter);
    void ProcessBBDelayParameters(sIFXCCParameter parameter);
    // Complete, though no program routes its slots here.
    void ProcessOverdriveParameters(sIFXCCParameter parameter);

    // Unit EQ.
    void RefreshFXPEQBand(UBYTE band);
    void SetPEQGain(UBYTE band, UWORD code);
    void SetPEQFreq(UBYTE band, UWORD code);
    void SetPEQQ(UBYTE band, UWORD code);
    void SetPEQType(UBYTE band, eFXBiquadType type);
    // A band's design, gain and frequency together, refreshed once: set one
    // by one, each refresh sent the DSP a band with only some of them new.
    void SetPEQBand(UBYTE band, eFXBiquadType type, UWORD gain, UWORD freq);
    void ConfigureOnePEQ(const sPEQValues* table, UBYTE band);
    void ConfigureEightPEQs(const sPEQValues* table);
    void ConfigurePEQs(const sPEQValues* table);
    static void FXConfigurePEQs(cFXManagerNetObject* unit, const sPEQValues* table, UBYTE first, UBYTE count);
    // False, with the outputs unset, for a type outside the table.
    static bool CalculateFXPEQCoeffs(const eFXBiquadType& type, const double& gainDB, const double& freqHz,
                                     const double& q, double& c1, double& c2, double& c3, double& c4, double& c5);
    // The defaults written when a program of this DSP configuration loads.
    void SetPEQDefaults(SLONG configuration);
    const sPEQValues& GetPEQ(UBYTE band) const { return mPEQ[band % kBands]; }
    ULONG GetPEQAddress(UBYTE band) const { return mPEQAddress[band % kBands]; }

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    UBYTE GetFXNum() const { return mFXNum; }
    const char* GetName() const { return mName; }
    UBYTE GetStoredVersion() const { return *mVersion; }
    GAIN GetWetGain() const { return *mWetGain; }
    GAIN GetDryGain() const { return *mDryGain; }
    cFXManagerDriver* GetDriver() const { return mDriver; }
    // The tap tempo went first: the unit copies no time from then on.
    void ForgetTapTempo() { mTapTempo = nullptr; }

private:
    // Every method but a slot's value, as EntrypointMessage hands it on.
    void EntrypointOtherMessage(cQZNetMessage& message);
    // A slot's value as EntrypointMessage settles it, for the values that
    // call out: the first change since the last tick, a ranging rule, a slot
    // the index does not hold.
    void SettleSlotMessage(cQZNetMessage& message, UBYTE slot, UWORD value);
    using tHandler = void (cFXManagerNetObject::*)(sIFXCCParameter);
    using tConstIni = void (cFXManagerDriver::*)();
    // The handler of a program: null when it has none. `logged` is set for
    // programs whose parameters are reported as not handled.
    static tHandler HandlerFor(SLONG program, bool& logged);
    // ProcessFXParameter with the active program's handler already looked up:
    // a tick that processes several slots looks it up once. Inline where the
    // processing is defined, so called only from there.
    void ProcessFXParameter(UBYTE slot, tHandler handler, bool logged);
    static tConstIni ConstIniFor(SLONG configuration, bool& known);

    // The slot index of a program: the active, stored and requested programs
    // are nearly always one, so two indexes, rebuilt only when a program
    // changes, serve every lookup.
    const cFXProgramSlotIndex& SlotIndex(eIFXDSPProgType program) const
    {
        return mSlotIndex[0].GetProgram() == program ? mSlotIndex[0] : OtherSlotIndex(program);
    }
    const cFXProgramSlotIndex& OtherSlotIndex(eIFXDSPProgType program) const;

    static constexpr uint64_t kAllSlots = (uint64_t(1) << kSlots) - 1;
    // The first pending slot at or after `from`; kSlots when none. Inline:
    // the tick's loop asks it after every slot.
    int NextPending(int from) const
    {
        if (from >= kSlots)
            return kSlots;
        const uint64_t rest = mParameterPendingChange >> from;
        return rest ? from + __builtin_ctzll(rest) : kSlots;
    }
    // A changed slot asks for the next tick, which takes it to the DSP. Only
    // the first one since the tick took the last asks: while any slot is
    // changed the tick is asked for already, and each tick that leaves one
    // behind asks for the next (NeedsNextTick).
    void SetChanged(UBYTE slot, bool on)
    {
        const bool asked = mChanged != 0;
        SetBit(mChanged, slot, on);
        if (on && !asked)
            MarkForTick();
    }
    // Whether the next tick has work that no writer will mark: a parameter
    // operation runs on every tick, and what this tick could not take yet (a
    // slot, a reload or a tap tempo that came during a load) waits for it.
    bool NeedsNextTick() const;
    // A load waiting for its time is ticked when the time is due.
    void MarkForTickAfterLoadWait(int64_t waitMs);
    void SetPending(UBYTE slot, bool on) { SetBit(mParameterPendingChange, slot, on); }
    static void SetBit(uint64_t& mask, UBYTE slot, bool on)
    {
        const uint64_t bit = uint64_t(1) << (slot & 63);
        mask = on ? (mask | bit) : (mask & ~bit);
    }
    // One tick's work, as ActionTick runs it before asking for the next.
    void TickOnce();
    void LoadDefaults();
    void SetNameFromBytes(const UBYTE* bytes, int available);
    void SetSlot(UBYTE slot, UWORD value, bool markOnlyIfDifferent);
    void TransferChangedToPending(bool all);
    void ProcessMultiBCompParameters(sIFXCCParameter parameter, bool fourBands);
    // Writes a neighbour slot that a ranging rule moved, marks and announces it.
    void WriteRangedNeighbour(UBYTE slot, UWORD value);
    // The programs whose slots are ranged further than their types' limits.
    static bool HasRangingRule(eIFXDSPProgType program)
    {
        switch (program) {
        case IFX_PROG_GATED_VERB:
        case IFX_PROG_MULTI_BC_FOUR:
        case IFX_PROG_MULTI_BC_THREE:
        case IFX_PROG_BUCKET_BRIGADE:
        case IFX_PROG_STEREO_BEAT_DELAY:
            return true;
        default:
            return false;
        }
    }
    // ForceParameterIntoRange for any slot and program, rules included.
    bool ForceParameterIntoRangeByRule(UBYTE slot);
    void RangeGatedVerb(UBYTE slot, eIFXDSPParamType type, bool& changed);
    void RangeMultiBandCrossovers(UBYTE slot, eIFXDSPParamType type, bool& changed);
    void RangeTempoNotes(UBYTE slot, const sIFXCCParameter& parameter, bool& changed);
    bool ApplyPEQParameter(eIFXDSPParamType type, UWORD value);
    // ApplyPEQParameter as a tick processes a slot. Whether it takes a type
    // depends on the type alone, and a refusal changes nothing: a type it
    // refused once is not handed to it again (most slots set no band).
    bool ApplyPEQParameterOfSlot(eIFXDSPParamType type, UWORD value)
    {
        const unsigned t = unsigned(type);
        const uint64_t bit = uint64_t(1) << (t & 63);
        const bool noted = t < 64u * kPEQRefusalWords;
        if (noted && (mPEQRefused[t >> 6] & bit))
            return false;
        if (ApplyPEQParameter(type, value))
            return true;
        if (noted)
            mPEQRefused[t >> 6] |= bit;
        return false;
    }
    void WriteRange(cQZNetMessage& message, UBYTE slot) const;
    void InformFrom(UWORD connectionId, UWORD sourceHandle, UWORD method, const UBYTE* data, UWORD length);
    void LogNotSettable(const cQZNetMessage& message) const;
    int64_t Now() const;

    cFXManagerDriver* mDriver;
    cFXGlobalTapTempo* mTapTempo;
    cFXMonitorListenControl* mMonitor;
    cDSPM5637x* mCore;
    UBYTE mFXNum;

    // Storage image block.
    UWORD* mHeadGuard;
    ULONG* mProgramType;
    UWORD* mSlots;
    char* mName;
    UWORD* mMixIndex;
    SWORD* mWetGain;
    SWORD* mDryGain;
    UBYTE* mVersion;
    UWORD* mTailGuard;

    SLONG mActiveProgramTypeIndex;
    SLONG mRequestedProgramType;
    bool mProgramChanged;
    int mIFXProgramState;
    int mCodeLoadState;
    int64_t mLoadTimestamp;
    UBYTE mProcessingSlot;
    // One bit per slot, so a tick finds the few changed or pending slots at once.
    uint64_t mChanged;
    uint64_t mParameterPendingChange;
    UWORD mPendingValue[kSlots];
    UWORD mLastGlobalTapMs;

    sPEQValues mPEQ[kBands];
    ULONG mPEQAddress[kBands];
    // The design of each band's inputs as they stand: a band refreshed with
    // unchanged inputs writes the same words again without designing them
    // anew. The bands' inputs change only through SetPEQInput, which drops
    // the design when a value differs.
    struct sPEQDesign {
        bool mValid;
        // The mailbox writes as queued: the five words, then the band address.
        sDSPCommandPair mMailbox[6];
    };
    sPEQDesign mPEQDesign[kBands];
    // The parameter types ApplyPEQParameter refused, one bit each.
    static constexpr int kPEQRefusalWords = (cFXProgramDefine::kNumberOfParameterTypes + 63) / 64;
    uint64_t mPEQRefused[kPEQRefusalWords];
    template <typename T>
    void SetPEQInput(UBYTE band, T& input, T value)
    {
        if (input != value) {
            input = value;
            mPEQDesign[band].mValid = false;
        }
        RefreshFXPEQBand(band);
    }

    mutable cFXProgramSlotIndex mSlotIndex[2];
    mutable UBYTE mSlotIndexNext;

    UBYTE mListenPoint[2];
    UBYTE mListenUnit[2];
    bool mRecallFilter;

    cQZNetMessage mOutMessage;

    static bool sScrubbingAccess[kUnits];
    static UBYTE sFirstPartner[kUnits];
    static UBYTE sSecondPartner[kUnits];
    static bool sScrubbingLogicReady;
};
