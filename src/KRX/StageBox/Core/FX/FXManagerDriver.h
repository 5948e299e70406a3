#pragma once
// The hardware side of one FX unit: where the unit lives in its FX DSP core
// (chosen by the parity of the unit number, two units per core), program image
// loading, the code-update status word the two units of a core share, the
// return mute, the wet/dry words, clearing the unit's working memory and the
// click-free ramp delay programs use for a time change. Every effect's word
// code is a member of this class too (one source per effect family). Creates
// and owns the unit's net object, "FX Manager %02d".
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/StageBox/Core/DSPCommandPair.h"
#include "KRX/StageBox/Core/FX/FXManager.h"
#include "QZNet/Core/AudioDriver.h"

#include <cstdint>
#include <cstring>

class cDSPM5637x;
class cFXClock;
class cFXGlobalTapTempo;
class cFXManagerNetObject;
class cFXMonitorListenControl;
class cNonVolatileStorageManager;

// Time codes into one-pole coefficients (1.23 words) of the effects.
ULONG ConvertTimeToExpCoeff(UWORD time);
ULONG ConvertTimeToLinReleaseCoeff(UWORD time);

class cFXManagerDriver : public cAudioDriver
{
public:
    // Steps of a click-free change of delay lengths, one per tick.
    enum eRampState {
        eRampStart = 1,      // write copy A and fade to it
        eRampWait1 = 2,
        eRampSecondHalf = 3, // write copy B and fade back
        eRampWait2 = 4,
        eRampDone = 5,       // the caller ends with ConditionalIdle
        eRampImmediate = 6   // program loading: write both copies at once
    };

    static constexpr ULONG kUnity = 0x7FFFFF;
    static constexpr ULONG kEvenProgramAddress = 2048;
    static constexpr ULONG kOddProgramAddress = 3072;
    static constexpr int kLayoutValues = 7;
    // How long ParameterStateMachineIsWaiting keeps a unit muted.
    static constexpr int64_t kParameterWaitMs = 160;

    // `clock` may be null: the shared steady clock is used.
    cFXManagerDriver(cDSPM5637x* core, UBYTE fxNum, cFXGlobalTapTempo* tapTempo, cNonVolatileStorageManager& storage,
                     cFXMonitorListenControl* monitor, const cFXClock* clock = nullptr);
    ~cFXManagerDriver() override;

    cFXManagerNetObject* GetNetObject() const { return mNetObject; }
    cDSPM5637x* GetCore() const { return mCore; }
    UBYTE GetFXNum() const { return mFXNum; }
    UBYTE GetParity() const { return UBYTE(mFXNum & 1); }
    const cFXClock& GetClock() const { return *mClock; }

    // The unit's memory map.
    ULONG mTimeBase;
    ULONG mRampBase;
    ULONG mLayoutBase;
    ULONG mCoeffBase;
    ULONG mReturnMuteAddress;
    ULONG mDryGainAddress;
    ULONG mWetGainAddress;
    ULONG mCodeUpdateStatusAddress;
    ULONG mReadyAddress;
    ULONG mBandBase;
    ULONG mLayoutValues[kLayoutValues];
    ULONG mSDRAMStart;
    ULONG mSDRAMEnd;
    ULONG mSDRAMStartAddress;
    ULONG mRampedLength;
    ULONG mProgramAddress;

    // Word access; without a core reads answer 0 and writes are skipped.
    void WriteX(ULONG address, ULONG word)
    {
        if (mBatchDepth)
            Batch(address, kBatchWriteX, word);
        else
            WriteXNow(address, word);
    }
    void WriteY(ULONG address, ULONG word)
    {
        if (mBatchDepth)
            Batch(address, kBatchWriteY, word);
        else
            WriteYNow(address, word);
    }
    ULONG ReadX(ULONG address);
    // X and Y words a writer notes in order and queues in one step, exactly as
    // the same WriteX and WriteY calls would: a long block then pays one room
    // and range check inside a batch instead of one per word. Each word is
    // noted in the batch's own form as well, so a run that fits goes into the
    // batch as one copy; the addresses and memories as given serve the word
    // by word path.
    struct sWordRun {
        static constexpr int kWords = 96;
        sDSPCommandPair mPair[kWords];
        ULONG mAddress[kWords];
        bool mY[kWords];
        int mCount = 0;
        // Every address noted, or-ed: at or beyond the core's limit when one is.
        ULONG mAddressBits = 0;
        void X(ULONG address, ULONG word) { Add(address, word, false); }
        void Y(ULONG address, ULONG word) { Add(address, word, true); }
        void Add(ULONG address, ULONG word, bool y)
        {
            mPair[mCount] = {address | (y ? kBatchWriteY : kBatchWriteX), word};
            mAddress[mCount] = address;
            mY[mCount] = y;
            mAddressBits |= address;
            ++mCount;
        }
    };
    // Queues the run's words (at most sWordRun::kWords, noted by the writer).
    void WriteRun(const sWordRun& run);
    // Several X words queued as one burst.
    void WriteXWords(const ULONG* addresses, const ULONG* words, UWORD count);
    // The same for pairs already in the core's form: X writes whose addresses
    // the caller keeps below the core's limit (its own constants).
    void WriteXPairs(const sDSPCommandPair* pairs, UWORD count);
    // A fixed-size burst such as a band's mailbox, copied inline when it fits.
    template <int N>
    void WriteXPairs(const sDSPCommandPair (&pairs)[N])
    {
        if (mBatchDepth && N <= mBatchLimit - mBatchCount) {
            // A group of its own, as WriteXWords makes it.
            mGroupStart = mBatchCount;
            // Copied whole: a band's six pairs are three 16-byte moves, not a loop.
            std::memcpy(mBatch + mBatchCount, pairs, sizeof(pairs));
            mBatchCount = UWORD(mBatchCount + N);
        } else {
            WriteXPairs(pairs, UWORD(N));
        }
    }
    // Between Begin and End every word is gathered and queued as one burst at
    // the end, in order (a read queues what was gathered first). Batches nest:
    // the words go out when the outermost ends, and a full batch sends what
    // was gathered before the innermost began, so that a group of words
    // (up to the batch's size) is never split between two bursts.
    // Inline: every slot of a tick opens and closes one.
    void BeginWordBatch()
    {
        ++mBatchDepth;
        mGroupStart = mBatchCount;
    }
    void EndWordBatch()
    {
        if (mBatchDepth <= 0)
            return;
        mGroupStart = mBatchCount;
        if (--mBatchDepth == 0)
            FlushBatch();
    }
    // A GAIN as a 1.23 word through the shared coefficient lookup.
    static ULONG GainWord(GAIN gain);

    void LoadDSPCode(const ULONG* image, ULONG address, ULONG count);
    ULONG GetDSPFXCodeUpdateStatus();
    void SetDSPFXCodeUpdateStatus(ULONG status);
    void BeginDSPFXCodeUpdate(UBYTE fxNum);
    void EndDSPFXCodeUpdate(UBYTE fxNum);
    void MuteDSPFXReturn();
    void UnMuteDSPFXReturn();
    void WetDry(GAIN dry, GAIN wet);
    void BypassWetDry(bool bypass);
    bool IsWetDryBypassed() const { return mWetDryBypassed; }
    void CleanRampedMemory();
    void SetRecallFilter(bool filter);
    eRampState NewOffsetRampState();
    void InvalidateSubTsMode();
    void SizeLimitedLoad(ULONG addressA, ULONG addressB, ULONG a, ULONG b);
    void SetSendUnassigned();
    void SetSendAssignment(UBYTE left, UBYTE right);
    bool ParameterStateMachineIsWaiting();

    UBYTE GetRampState() const { return mRampState; }
    bool IsSubTsSwitching() const { return mSubTsSwitching; }
    UBYTE GetSubTsDecimation() const { return mSubTsDecimation; }

    // Constant initialisations run when a program's image is loaded.
    void NullConstIni();
    void BypassConstIni();
    void SDRAMTestConstIni();
    void SDRAMTestV2ConstIni();
    void SDRAMTestV3ConstIni();
    void SDRAMTestV4ConstIni();

    // Standard, sub-tempo, stereo and stereo beat delays.
    void StdDelayTime();
    void StdDelayRegen();
    void StdDelayOutputWidth();
    void StdDelaySubTsTime();
    void StdDelaySubTsRegen();
    void StdDelaySubTsOutputWidth();
    void StereoDelayTime();
    void StereoDelayRegen();
    void StereoDelayOutputWidth();
    void StereoBeatDelayParamChanged();
    void StdDelayConstIni();
    void StdDelaySubTsConstIni();
    void StereoDelayConstIni();
    void StereoBeatDelayConstIni();

    // Reverbs ("Classic", "Hall", "EMT", "Room") and their reflection models.
    void Decay();
    void Levels();
    void EchoTimes();
    void Shape();
    void RefDetail();
    void DecayDiffusion();
    void SourceDiffusion();
    void RevModulation();
    void RevConstIni();
    bool ReflectionModelStartServices();
    void ReflectionModelPlate();
    void ReflectionModelHall();
    void ReflectionModelEMT();
    void ReflectionModelRoom();

    // Gated reverb and resonator.
    void GatedVerbPreDelay();
    void GatedVerbReflectionWeights();
    void GatedVerbWidth();
    void GatedVerbDiffusion();
    void GatedResonatorFreq();
    void GatedVerbConstIni();
    void GatedResonatorConstIni();
    // Attack, hold and release (ms) cut back, release first, to the 500 ms the taps span.
    static void GatedVerbEnvelopeTimes(UWORD& attack, UWORD& hold, UWORD& release);

    // Tape echo and tape delay.
    void EchoParamChanged();
    void EchoConstIni();
    void TapeDelayParamChanged();
    void TapeDelayConstIni();
    // The level of an input or echo step -15..15 (0.125 at 0, 0.7 at 15).
    static float LevelStep(int x);
    // The delays' regeneration gain and width pair (direct, cross) of a step 1-20.
    static GAIN DelayRegenGain(UWORD value);
    static const GAIN* DelayWidthGains(UWORD value);

    // Multiband compressors.
    void MultiBCompConstIni();
    void MultiBCompSetThreshold(eIFXDSPParamSubType subType);
    void MultiBCompSetRatio(eIFXDSPParamSubType subType);
    void MultiBCompSetGain(eIFXDSPParamSubType subType);
    void MultiBCompSetTrim();
    void MultiBCompSetSoftKnee(bool fourBands);
    void MultiBCompSetBypassed();
    void MultiBCompSetAttackReleaseType(eIFXDSPParamSubType subType);
    void MultiBCompFourSetFrequency(eIFXDSPParamType type);
    void MultiBCompThreeSetFrequency(eIFXDSPParamType type);
    void MultiBCompSetSlope();
    static UBYTE MultiBCompGetBand(eIFXDSPParamSubType subType);
    // The ratio word of list entry 0-52: -(1 - 1/R) as a 1.23 word.
    static SLONG MultiBCompRatioWord(int index);

    // Dynamic EQ.
    void DynEQ4ConstIni();
    void DynEQSetCutBoostAndEQ(eIFXDSPParamSubType subType);
    void DynEQSetThreshold(eIFXDSPParamSubType subType);
    void DynEQSetEQInBypassTrim();
    void DynEQSetSideChain();
    static UBYTE DynEQGetBand(eIFXDSPParamSubType subType);
    // The cut/boost word of step 0-48 (24 is no change).
    static SLONG DynEQCutBoostWord(int index);
    // The detector threshold of step n (dB above -18 dB): ln of the level, scaled by 1/16.
    static SLONG ThresholdWord(int n);

    // De-esser.
    void DeesserParameterChange();
    void DeesserConstIni();
    // A channel's threshold of reduction step 0-40 and response word of step 1-20.
    static ULONG DeesserThresholdWord(int reduction);
    static ULONG DeesserResponseWord(int response);

    // Transient designer. The set operations fill nine words.
    void TransientDesignerParamChanged();
    void TransientDesignerConstIni();
    static void TransientDesignerPrePostGain(short& step, float& gain);
    static void TransientDesignerAttackGain(short& step, float* set);
    static void TransientDesignerHandleSustainAttackSignal(short& step, float* set);
    static void TransientDesignerSustainGain(short& step, float& gain, float& offset);
    static void TransientDesignerTranConst(bool& on, float& wordA, float& wordB);

    // Speaker matrix.
    void SpkrMatrixInputType();
    void SpkrMatrixCoefType();
    void SpkrMatrixXoverLeftRight();
    void SpkrMatrixXoverSubHighPass();
    void SpkrMatrixXoverSubLowPass();
    void SpkrMatrixDelayOffset(eIFXDSPParamSubType subType);
    void SpkrMatrixChannelMutes(eIFXDSPParamSubType subType);
    void SpkrMatrixXoverSwitch();
    void SpkrMatrixConstIni();

    // x as a single-precision 1.23 word less one: L(1.0) is 0x7FFFFF, L(0) is -1.
    static ULONG LoweredFraction(double x);

    // Standard modulation (flanger, chorus, doubler, symphonic chorus), phaser,
    // tremolo and sub-harmonic synthesiser.
    void StdModLFOSpeed();
    void StdModLFOSelector(eIFXDSPParamType type);
    void StdModManualLFO();
    void StdModLFOPhaseSplit();
    void StdModPan();
    void StdModMultiVoice();
    void StdModDelayPtrs();
    void StdModRegen();
    void StdModModeType();
    void StdModConstIni();
    void PhaserModFiltersAB();
    void PhaserDepthOffset();
    void PhaserDistortionGain();
    void PhaserModConstIni();
    void StdTremConstIni();
    void SubHarmonicLevelsPhaseType();
    void SubHarmonicSynthConstIni();

    // Pitch shifter ("VocalShift", "PitchDoubler").
    void PitchShiftFactorChange();
    void PitchShiftDelayChange(eIFXDSPParamSubType subType);
    void PitchShiftLevelChange(eIFXDSPParamSubType subType);
    void PitchShiftOutputWidth();
    void PitchShiftLFOSpeedChange(eIFXDSPParamSubType subType);
    void PitchShiftConstIni();

    // Rotary speaker.
    void RotarySpeakerSpeedControl();
    void RotarySpeakerMainsChange();
    void RotarySpeakerMainsWeightChange();
    void RotarySpeakerBalanceChange();
    void RotarySpeakerBackPanelChange();
    void RotarySpeakerWidthChange();
    void RotarySpeakerDiffuserChange();
    void RotarySpeakerMicrophonesChange();
    void RotarySpeakerMicrophoneSeparationChange();
    void RotarySpeakerDriveChange();
    void RotarySpeakerConstIni();

    // Bucket-brigade delay.
    void BBDelayParamChanged();
    void BBDelayConstIni();

    // Overdrive: complete, though no program routes its slots here.
    void OverdriveMultiplierChange(eIFXDSPParamSubType subType);
    void OverdriveBiasChange(eIFXDSPParamSubType subType);
    void OverdriveSymmetryChange(eIFXDSPParamSubType subType);
    void OverdriveEmphasisChange(eIFXDSPParamSubType subType);
    void OverdriveFiltersChange(eIFXDSPParamSubType subType);
    void OverdriveConstIni();

private:
    // Start of every effect's constant initialisation: ready word and the two
    // first layout words.
    void WriteLayoutHead(ULONG second);
    // The default layout words + 2 ... + 8 and zeros in + 9 ... + 12.
    void WriteDefaultLayout();
    // The first three memory tests differ only in how many words they clear.
    void SDRAMTestWords(ULONG lastZeroLayout, ULONG lastTime);
    void DelayRegen(eIFXDSPParamType regenType, ULONG regenWord);
    void DelayOutputWidth(eIFXDSPParamType widthType, ULONG firstWord);
    void FeedbackSelect(ULONG firstWord, ULONG left, ULONG right);
    // Program 6 and 20 share one time member over their own word maps.
    struct sDelayWordMap;
    void TwoCopyDelayTime(const sDelayWordMap& map, ULONG left, ULONG right);
    void StereoDelayConstants();
    // One early-reflection block as a reverb's model computes it.
    struct sReflectionBlock;
    void ReadReflectionSlots(int sizeType, int sizeSub, int predelaySub, int& size, int& predelay);
    void WriteReflections(const sReflectionBlock& block);
    void ReflectionModelFinish();
    ULONG MultiBCompBandWord(UBYTE band, ULONG j) const;
    void MultiBCompSetCrossover(eIFXDSPParamType type, const UBYTE (*bands)[4], int count);
    // One crossover group of bands first ... first + count - 1 from its shape
    // and frequency slots; a low pass is off at the top code, a high pass at the bottom.
    void SpkrMatrixXover(int shapeType, int freqType, UBYTE first, UBYTE count, bool lowPass);
    // A slot's value, consumed.
    UWORD TakeSlot(int type, int subType);
    // The gated programs' shared start: ready word, layout and the 14 first time words.
    void GatedConstIni(const ULONG* constants);

    // Reads a slot of the active program and consumes it. Inline: every
    // effect operation takes its slots through it.
    UWORD TakeParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType)
    {
        return mNetObject->TakeParameterValue(type, subType);
    }
    // Five biquad outputs c1 ... c5 as words c5 first, into Y (and X when
    // `alsoX`, each word to Y then X at one address).
    void WriteBiquadWords(ULONG first, const double* c, bool alsoX);
    // A ramp block's rate pair: 0x200000 and `second` at + offset and
    // + offset + 1, in Y and then in X.
    void WriteRampPair(ULONG offset, ULONG second);

    cDSPM5637x* mCore;
    UBYTE mFXNum;
    const cFXClock* mClock;
    cFXManagerNetObject* mNetObject;
    bool mWetDryBypassed;
    UBYTE mRampState;
    int64_t mWaitStart;
    bool mSubTsSwitching;
    UBYTE mSubTsDecimation;
    static constexpr UWORD kBatchWords = 256;
    // The core's memory commands and address limit (checked against the core's own).
    static constexpr ULONG kBatchWriteX = 0x500000;
    static constexpr ULONG kBatchWriteY = 0x100000;
    static constexpr ULONG kBatchAddressLimit = 0x10000;
    void WriteXNow(ULONG address, ULONG word);
    void WriteYNow(ULONG address, ULONG word);
    void Batch(ULONG address, ULONG memory, ULONG word)
    {
        if (mBatchCount < mBatchLimit && address < kBatchAddressLimit) {
            mBatch[mBatchCount] = {address | memory, word};
            ++mBatchCount;
        } else {
            BatchFullOrRefused(address, memory, word);
        }
    }
    void BatchFullOrRefused(ULONG address, ULONG memory, ULONG word);
    void FlushBatch();
    int mBatchDepth;
    UWORD mBatchCount;
    // Where the innermost batch began.
    UWORD mGroupStart;
    // kBatchWords, or 0 without a core: one test per word covers both.
    UWORD mBatchLimit;
    // Command words (address and memory) with their data words, in the form
    // the transport queues them.
    sDSPCommandPair mBatch[kBatchWords];
};
