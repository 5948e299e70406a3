#pragma once
// The metering repeater: takes the raw meter blocks of "Metering Sources",
// applies the meter ballistics (limited rise and fall per update, held peak)
// and repeats every meter point as a parameter of its own, with the peak
// indicators, the selected channel's meters and the RTA summary derived from
// them. The surface, touch screen and editor repeaters derive from this one.
#include "KRX/KRXCommon/Configuration/InputConfigurationSettings.h"
#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"
#include "QZNet/Core/NetObject.h"

#include <cstdint>
#include <vector>

class cMeteringRepeaterBase : public cNetObject
{
public:
    struct sMeteringData {
        SWORD mDisplayed;
        SWORD mPeak;
        UWORD mHoldCounter;
    };

    static constexpr UWORD kNumberOfParameters = 2388;
    static constexpr SWORD kSilence = -32767;
    static constexpr SWORD kPeakThreshold = -768; // -3 dB
    static constexpr SWORD kDefaultRise = 10240;
    static constexpr SWORD kDefaultFall = -384;
    static constexpr UWORD kDefaultHold = 25;
    static constexpr int kSuspendQueueLength = 15000;
    static constexpr int kSkipQueueLength = 25000;
    static constexpr UWORD kStatusLength = 7;
    // Marks a PAFL peak index with no meter behind it.
    static constexpr UBYTE kNoMeter = 0xFF;

    enum eMethods : UWORD {
        M_RAW_FIRST = 0x1000,
        M_RAW_INPUT_COMP_SC = 0x1006,
        M_RAW_MIX_COMP_SC = 0x1010,
        M_RAW_MIX_COMP_GR = 0x1011,
        M_RAW_RTA = 0x1013,
        M_RAW_FX_IO = 0x1014,
        M_RAW_LAST = 0x1016,
        M_INPUT_FIRST = 0x1017,
        M_INPUT_GATE_GR = 0x1397,
        M_INPUT_COMP_GR = 0x1417,
        M_MIX_FIRST = 0x1497,
        M_MIX_COMP_GR = 0x1697,
        M_MONITOR = 0x16D7,
        M_RTA_SUMMARY = 0x16F7,
        M_RTA_FIRST = 0x16F8,
        M_RTA_SECOND = 0x1717,
        M_RTA_LOUDEST = 0x1736,
        M_FX_IO = 0x1737,
        M_FX_OUT_LOW = 0x17B7,
        M_FX_OUT_HIGH = 0x1807,
        M_SEL_GATE_GR = 0x1858,
        M_SEL_GATE_SC = 0x1859,
        M_SEL_COMP_GR = 0x185A,
        M_SEL_COMP_SC = 0x185B,
        M_SEL_POST_COMP = 0x185C,
        M_SEL_POST_PEQ = 0x185E,
        M_SEL_POST_GEQ = 0x1860,
        M_SEL_TRIM = 0x1862,
        M_SEL_POST_DELAY = 0x1864,
        M_CHANNEL_SELECT_SWITCH = 0x1866,
        M_INPUT_PEAK = 0x1867,
        M_MIX_PEAK = 0x18E7,
        M_SEL_INDICATORS = 0x1927,
        M_FX_INPUT_PEAK = 0x192D,
        M_FX_OUTPUT_PEAK = 0x193D,
        M_SILENCE_METER = 0x194D,
        M_SILENCE_INDICATOR = 0x194E,
        M_RISE = 0x194F,
        M_FALL = 0x1950,
        M_HOLD = 0x1951,
        M_RESET_PEAKS = 0x1952,
        M_PAFL_NUMBER = 0x1953,
    };

    // Input arrays, in the order of the raw blocks 0x1000-0x1006.
    enum eInputArray { eInPostPreamp, eInTrim, eInPostPEQ, eInPostComp, eInPostDelay, eInGateSC, eInCompSC, eInArrays };
    // Mix arrays, in the order of the raw blocks 0x1009-0x1010.
    enum eMixArray { eMixPostExt, eMixPostMatrix, eMixPostPEQ, eMixPostGEQ, eMixPostComp, eMixPostFader,
                     eMixPostInsert, eMixCompSC, eMixArrays };
    static constexpr int kInputs = 128;
    static constexpr int kMixes = 64;
    static constexpr int kMonitorPoints = 32;
    static constexpr int kFxUnits = 16;
    static constexpr int kFxGroups = 7;
    static constexpr int kRtaBands = 31;

    cMeteringRepeaterBase(const char* name, bool ownSettings, UWORD numberOfParameters);
    ~cMeteringRepeaterBase() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // What the derived repeaters do with these is theirs; the rack has no PAFL
    // selection and no channel select switch.
    virtual void SetPAFLNumber(UBYTE number);
    virtual void RepeatMeteringInputCompressorSC(const cQZNetMessage& message);
    virtual void RepeatMeteringInputPostCompressor(const cQZNetMessage& message);
    virtual void RepeatMeteringMixCompressorSC(const cQZNetMessage& message);
    virtual void RepeatMeteringMixPostComp(const cQZNetMessage& message);
    virtual void ChannelSelectSwitchPressed(cQZNetMessage& message);

    // Links "source" 0x1001-0x1017 one way to this object's 0x1000-0x1016.
    void CreateAssignments(const char* sourceName, UBYTE remove, bool datagram);
    void LoadDefaults();
    void MeterDisplayPeakReset();
    void InformOtherObjectsOfMeteringBallisctics();
    void SendSilenceMetering();
    // The unit that fed the meters is gone: every meter rests at once, as
    // after one cycle of a unit with no signal whose levels fall at once
    // (levels and peaks at silence, peak lamps off, no gain reduced).
    void RestMeters();
    // The values of raw block `method` (0x1000-0x1016); 0 for another method.
    static int RawBlockValues(UWORD method);
    void RampMeter(sMeteringData* data, int index, SWORD value);

    // False when the block was refused (short) or dropped (queue too long):
    // nothing was repeated and nothing derived from it may be sent.
    bool RepeatMeteringInputBlock(const cQZNetMessage& message, int array);
    bool RepeatMeteringMixBlock(const cQZNetMessage& message, int array);
    void RepeatMeteringGainReduction(const cQZNetMessage& message);
    void RepeatMeteringMonitor(const cQZNetMessage& message);
    void RepeatMeteringRTA(const cQZNetMessage& message);
    void RepeatMeteringFxIO(const cQZNetMessage& message);
    void RepeatMeteringFxOutputs(const cQZNetMessage& message);
    void ProcessInputPeakMetering();
    void ProcessMixPeakMetering();
    void ProcessFxPeakMetering();
    void ProcessSelectedChannelMetering();

    UWORD GetStatus(UBYTE* buffer, UWORD size) const;
    bool SetStatus(const UBYTE* buffer, UWORD length);

    SWORD GetRise() const { return *mRise; }
    SWORD GetFall() const { return *mFall; }
    UWORD GetHold() const { return *mHold; }
    bool IsSuspended() const { return mSuspended; }
    UBYTE GetPAFLMeterIndex(int side) const { return mPAFLMeter[side & 1]; }
    bool IsPAFLMeterInMixTable() const { return mPAFLMeterInMixTable; }
    bool IsMixSelected() const { return mMixSelected; }
    bool IsInputSelected() const { return mInputSelected; }
    bool IsFixedStereoSelected() const { return mFxUnitSelected; }
    bool IsSelectedStereo() const { return mSelectedStereo; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }
    ULONG GetSkippedBlocks() const { return mSkippedBlocks; }
    // How many subscribers of `method` in this process ask for lines ahead.
    int AskingSubscribers(UWORD method) const;
    const sMeteringData& InputPoint(int array, int input) const { return mInput[array][input]; }
    const sMeteringData& MixPoint(int array, int mix) const { return mMix[array][mix]; }

protected:
    // Sets the selected-channel flags from a channel strip type and its index
    // in the metering blocks, then resets the selected gain-reduction meters.
    void SelectChannel(UBYTE type, UBYTE number, const sMixerConfigurationSettings& mixer,
                       const sInputConfigurationSettings& inputs);
    // Points the PAFL peak indication at the two meters of PAFL bus `number`:
    // PAFL 0 and 1 on the monitor points, the others on the mixes' post-fader
    // points after every mix channel of the configuration. An index past the
    // mix table is kNoMeter, never the low byte of a larger number.
    void SelectPAFLPeakMeters(UBYTE number, const sMixerConfigurationSettings& mixer);
    // Informs the subscribers of `method` of a meter value and a flag byte.
    void SendValueAndFlag(UWORD method, SWORD value, UBYTE flag);
    // Queues one one-way link from `sourceName` to this repeater.
    void QueueLinkToSelf(const char* sourceName, UWORD sourceMethod, UWORD method, UBYTE remove, bool datagram,
                         UBYTE sync);

    // A derived repeater with its own storage points these at it.
    SWORD* mRise = nullptr;
    SWORD* mFall = nullptr;
    UWORD* mHold = nullptr;

    bool mMixSelected = false;
    bool mInputSelected = false;
    bool mFxUnitSelected = false;
    UBYTE mSelectedNumber = 0;
    bool mSelectedStereo = false;
    UBYTE mPAFLMeter[2] = {0, 1};
    // Set: mPAFLMeter indexes the mixes' post-fader points, else the monitor points.
    bool mPAFLMeterInMixTable = false;

private:
    bool SkipBlock();
    // The block's values when the message holds them all, else logged.
    bool BlockLength(const cQZNetMessage& message, int values) const;
    void Forward(const cQZNetMessage& message);
    void SendLevel(UWORD method, const sMeteringData& data);
    void SendValueAndZero(UWORD method, SWORD value) { SendValueAndFlag(method, value, 0); }
    void SendUBYTE(UWORD method, UBYTE value);
    void SendPair(UWORD method, SWORD first, SWORD second);
    void UpdateFlag(bool& flag, bool on, UWORD method);
    bool SelectedPair(const sMeteringData* array, UWORD method);
    void SelectedLouder(const sMeteringData* array, UWORD method);
    static bool Peaks(const sMeteringData& data) { return data.mPeak > kPeakThreshold; }
    static SWORD BlockValue(const cQZNetMessage& message, int index) { return message.GetDataBufferSWORD(index * 2); }
    void SendOut();
    // As InformOtherObjects, but a subscriber in this process is handed its
    // copy at once, in mLocalCopy, instead of through the router's queue;
    // remote subscribers get theirs by their connection as before. Only from
    // this object's own handler: its subscribers reach it through the queue
    // alone, so no handler run from here changes the list being walked.
    // Under the router's object lock, which a raw block's handling holds.
    void InformSubscribersAtOnce(const cQZNetMessage& message);
    // Fetching a block's subscribers a few values ahead of their delivery:
    // the block's inform lists when there are any to fetch (else none), with
    // the counts of its values' subscribers that ask for more (none when no
    // value of the block has one), then FetchAhead before each value, from
    // position -3 * kFetchStep on.
    struct sBlockFetch {
        sInformEntry* const* mLists;
        const UBYTE* mAsking;
    };
    // A block with no asking subscriber is fetched as before there were any:
    // the stages' walks and the further lines cost it more than they saved.
    static constexpr int kFetchStep = 3;
    static constexpr int kAskingFetchStep = 6;
    static constexpr int kStageZeroAhead = 4;
    static constexpr int kStageOneAhead = 2;
    sBlockFetch ListsToFetch(int first, int count) const;
    template <bool kAsking> static void FetchAheadOf(const sBlockFetch& block, int count, int next);
    static void FetchAhead(const sBlockFetch& block, int count, int next);
    static void StartFetching(const sBlockFetch& block, int count);
    // Whether a value of parameters [index, index + count) has an asking
    // subscriber, by mAskingBits.
    bool AnyAsking(int index, int count) const;
    // A block's values sent in order, `send(i)` for i from 0 to count - 1,
    // their subscribers fetched ahead as FetchAhead does; whether the block
    // has an asker is settled once, before its first value, not per value.
    template <typename F> void SendBlock(int first, int count, F send);
    template <bool kAsking, typename F> static void SendBlockFetching(const sBlockFetch& block, int count, F& send);
    // Recounts mAsking for the list of parameter `index`.
    void InformListChanged(UWORD index) override;

    bool mOwnSettings;
    sMeteringData mInput[eInArrays][kInputs];
    sMeteringData mMix[eMixArrays][kMixes];
    sMeteringData mMonitor[kMonitorPoints];
    sMeteringData mFx[kFxGroups][kFxUnits];
    sMeteringData mRta[2][kRtaBands];
    bool mInputPeak[kInputs] = {};
    bool mMixPeak[kMixes] = {};
    bool mFxInputPeak[kFxUnits] = {};
    bool mFxOutputPeak[kFxUnits] = {};
    bool mSuspended = false;
    ULONG mSkippedBlocks = 0;
    cQZNetMessage mOut;
    cQZNetMessage mRtaSummary;
    // Set while a raw block is handled: the cycle's values then go to the
    // subscribers in this process at once (through mLocalCopy), not through
    // the router's queue, which copied each into a pooled message that the
    // 20 ms between cycles had left cold. Anything sent outside a block (the
    // ballistics, a selection's restart) keeps the queue.
    bool mInCycle = false;
    cQZNetMessage mLocalCopy;
    // For each parameter, how many of its subscribers in this process ask
    // for lines ahead of a delivery (cNetObject::FetchesForDelivery), 255 at
    // most; kept where its inform list changes, under the same lock.
    std::vector<UBYTE> mAsking;
    // One bit for each parameter whose count in mAsking is not 0.
    std::vector<uint64_t> mAskingBits;
};
