#pragma once
// The state of one channel compressor: its settings in the storage image, the
// time constants and switches of the dynamics engine derived from them, and
// the side-chain filter's coefficients, which the side-chain intermediate
// designs and this object only keeps and passes to its driver.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cCompressorDriver;
class cNonVolatileStorageManager;

enum eCompressorMethod : UWORD {
    M_COMPRESSOR_THRESHOLD = 0x1000,
    M_COMPRESSOR_KNEE = 0x1001,
    M_COMPRESSOR_RATIO = 0x1002,
    M_COMPRESSOR_ATTACK = 0x1003,
    M_COMPRESSOR_RELEASE = 0x1004,
    M_COMPRESSOR_MAKEUP_GAIN_RANGE = 0x1005,
    M_COMPRESSOR_MAKEUP_GAIN = 0x1006,
    M_COMPRESSOR_ENABLE = 0x1007,
    M_COMPRESSOR_TYPE = 0x1008,
    M_COMPRESSOR_ATTACK_STATE = 0x1009,
    M_COMPRESSOR_RECOVERY_STATE = 0x100A,
    M_COMPRESSOR_BURN_STATE = 0x100B,
    M_COMPRESSOR_TRANSIENT_STATE = 0x100C,
    M_COMPRESSOR_WET_GAIN = 0x100D,
    M_COMPRESSOR_DRY_GAIN = 0x100E,
    M_COMPRESSOR_PARALLEL = 0x100F,
    M_COMPRESSOR_SIDE_CHAIN_BYPASS = 0x1010,
    M_COMPRESSOR_SIDE_CHAIN_ALL_SET = 0x1011,
    M_COMPRESSOR_SIDE_CHAIN_BAND_SET = 0x1012,
};

// One side-chain band as it travels in messages and status blocks (29 bytes).
struct sCompressorSideChainBand {
    static constexpr UWORD kLength = 29;
    ULONG mCoefficients[5]; // b0, b1, b2, a1', a2'
    SWORD mGain;
    UWORD mFrequency;
    UWORD mQ;
    UBYTE mType;
    UBYTE mConstantQ;
    UBYTE mBypass;

    void Pack(cQZNetMessage& message, int offset) const;
    void Unpack(const cQZNetMessage& message, int offset);
};

class cCompressor : public cAudioObject
{
public:
    enum eCompressType : ULONG {
        eManualPeak = 0,
        eManualRMS = 1,
        eOpto = 2,
        e16T = 3,
        e16VU = 4,
    };

    static constexpr UWORD kNumberOfParameters = 19;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kStatusLength = 82;
    static constexpr UWORD kAllBandsLength = 59;
    static constexpr UWORD kBandSetLength = 31;
    static constexpr int kBands = 2;

    static constexpr UWORD kDefaultRelease = 33954;
    static constexpr UWORD kDefaultAttack = 21823;
    static constexpr UWORD kDefaultRatio = 20;
    static constexpr GAIN kOff = -32767;
    static constexpr GAIN kMakeupMaximum = 4608;
    static constexpr GAIN kMakeupMinimumAuto = -4608;
    static constexpr ULONG kPeakHoldDecay = 267876800;
    static constexpr ULONG kHold = 2304;
    static constexpr UWORD k16TAttack = 18923;
    static constexpr UWORD k16TRelease = 30468;
    static constexpr UWORD k16VUAttack = 16080;
    static constexpr UWORD k16VURelease = 29212;

    cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage,
                bool loadDefaults);
    ~cCompressor() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults();
    void UpdateComp();
    void UpdateFrontEnd();
    void SetWetDry();
    void SetAutoAttackReleaseHoldAndDelay();
    void SetReleaseTimeCoeffByType();
    void GetStatus(const cQZNetMessage& request);
    void SetStatus(const cQZNetMessage& message);

    // Handlers of the parameter messages.
    void SetKnee(cQZNetMessage& message);
    void SetThreshold(cQZNetMessage& message);
    void SetEnable(cQZNetMessage& message);
    void SetWetGain(cQZNetMessage& message);
    void SetDryGain(cQZNetMessage& message);
    void SetParallel(cQZNetMessage& message);
    void SetRatio(cQZNetMessage& message);
    void SetAttack(cQZNetMessage& message);
    void SetRelease(cQZNetMessage& message);
    void SetAttackState(cQZNetMessage& message);
    void SetRecoveryState(cQZNetMessage& message);
    void SetBurnState(cQZNetMessage& message);
    void SetTransientState(cQZNetMessage& message);
    void SetMakeupGain(cQZNetMessage& message);
    void SetCompressType(cQZNetMessage& message);
    void SetSideChainBand(cQZNetMessage& message);
    void SetAllSideChainBands(cQZNetMessage& message);
    void SetSideChainBypassed(cQZNetMessage& message);

    static ULONG ConvertTimeToExpCoeff(UWORD timeCode);
    static ULONG ConvertTimeToLinReleaseCoeff(UWORD timeCode);
    // The make-up gain range of a type.
    static GAIN MakeupMinimum(ULONG type);

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    ULONG GetType() const { return *mType; }
    bool GetEnable() const { return *mEnable != 0; }
    GAIN GetThreshold() const { return *mThreshold; }
    UWORD GetRelease() const { return *mRelease; }
    UWORD GetAttack() const { return *mAttack; }
    UWORD GetRatio() const { return *mRatio; }
    GAIN GetMakeupGain() const { return *mMakeupGain; }
    bool GetKnee() const { return *mKnee != 0; }
    GAIN GetWetGain() const { return *mWetGain; }
    GAIN GetDryGain() const { return *mDryGain; }
    bool GetParallel() const { return *mParallel != 0; }
    UBYTE GetAttackState() const { return *mAttackState; }
    UBYTE GetRecoveryState() const { return *mRecoveryState; }
    bool GetSideChainBypass() const { return *mSideChainBypass != 0; }
    sCompressorSideChainBand GetSideChainBand(int band) const;

private:
    void LoadSideChainDefaults();
    // Keeps values that index a table within it after a load from the image.
    void CheckStoredIndexes();
    bool TypeInRange() const;
    void SendAttackState();
    // The four opto states share one form: one byte, taken only while the type is
    // Opto; attack and recovery are range-checked (their name is logged), and the
    // driver is then sent the states through `send`.
    void SetOptoState(cQZNetMessage& message, UBYTE* state, const char* rangeCheckedName,
                      void (cCompressor::*send)());
    void SendRecoveryState();
    void WriteSideChainBand(int band);
    void StoreSideChainBand(int band, const sCompressorSideChainBand& value);
    void InformMakeupRange();
    void InformAllSideChain();
    void PackAllSideChain(cQZNetMessage& message, int offset) const;
    // Clamps the stored make-up gain into the range of the stored type; true when it moved.
    bool ClampMakeupGain();

    cCompressorDriver* mDriver;
    UWORD* mHeadGuard;
    UBYTE* mEnable;
    SWORD* mThreshold;
    UWORD* mRelease;
    UWORD* mAttack;
    UWORD* mRatio;
    SWORD* mMakeupGain;
    UBYTE* mKnee;
    ULONG* mType;
    SWORD* mWetGain;
    SWORD* mDryGain;
    UBYTE* mParallel;
    UBYTE* mAttackState;
    UBYTE* mRecoveryState;
    UBYTE* mBurnState;
    UBYTE* mTransientState;
    ULONG* mSideChainCoefficients; // 2 x 5
    SWORD* mSideChainGain;         // 2
    UWORD* mSideChainFrequency;    // 2
    UWORD* mSideChainQ;            // 2
    UBYTE* mSideChainType;         // 2
    UBYTE* mSideChainConstantQ;    // 2
    UBYTE* mSideChainBandBypass;   // 2
    UBYTE* mSideChainBypass;
    UWORD* mTailGuard;
    bool mRecallFilter;
    ULONG mLastAttackCoefficient;
    ULONG mLastReleaseCoefficient;
};
