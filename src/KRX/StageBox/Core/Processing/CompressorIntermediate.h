/*
 * Declares an object that holds a copy of one compressor's settings next to those of a two-band
 * side-chain filter. Messages arrive through EntrypointMessage, and UpdateNewObject answers an
 * object that has just been linked. The filter settings sit in parallel arrays indexed by band,
 * and the per-band handlers take the same index. Two static functions turn a band's type and
 * frequency into five coefficients, which SideChainBandSet takes in integer form.
 */
#pragma once
// Sits between the user interface and the compressors of one channel or
// stereo pair. It relays the compressor's parameters (both ways with the first
// compressor, one way on to the second) and owns the editing of the two-band
// side-chain filter: it designs each band and sends the coefficients with the
// band's settings to the compressors.
#include "QZNet/Core/NetObject.h"

// An entry marked with a band is the number for band 0, and band 1 takes the next number: the
// frequency of band 1 is 0x1016 + 1 = 0x1017. These entries are two apart, which leaves room for
// exactly two bands. With a third, its gain would be 0x1014 + 2 = 0x1016 and collide with the
// frequency of band 0.
enum eCompressorIntermediateMethod : UWORD {
    M_COMPRESSOR_SIDE_CHAIN_FRONT_END_BYPASS = 0x1013,
    M_COMPRESSOR_SIDE_CHAIN_GAIN = 0x1014,          // + band
    M_COMPRESSOR_SIDE_CHAIN_FREQ = 0x1016,          // + band
    M_COMPRESSOR_SIDE_CHAIN_Q = 0x1018,             // + band
    M_COMPRESSOR_SIDE_CHAIN_TYPE = 0x101A,          // + band
    M_COMPRESSOR_SIDE_CHAIN_CONSTANT_Q = 0x101C,    // + band
    M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS = 0x101E,   // + band
    M_COMPRESSOR_SIDE_CHAIN_FREQ_RANGE = 0x1020,    // + band
    M_COMPRESSOR_SIDE_CHAIN_Q_RANGE = 0x1022,       // + band
};

class cCompressorIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 36;
    static constexpr int kBands = 2;
    static constexpr GAIN kGainLimit = 3840;
    // The two ranges overlap from 22611 to 47406. Both maxima are above 32767 and need an unsigned
    // 16-bit type; as a signed word 47406 would read as -18130.
    static constexpr UWORD kMinimumFrequency[kBands] = {10699, 22611};
    static constexpr UWORD kMaximumFrequency[kBands] = {47406, 56622};
    static constexpr UWORD kMinimumQ = 128;
    static constexpr UWORD kMaximumQ = 1536;

    cCompressorIntermediate(const char* name, const char* compressor, const char* secondCompressor);
    ~cCompressorIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void CreateAssignments(const char* compressor, const char* secondCompressor);

    void NewSideChainBandSet(cQZNetMessage& message);
    void NewSideChainAllBandSet(cQZNetMessage& message);
    void UpdateSideChainFrontEnd();
    void NewSideChainBypass(cQZNetMessage& message);
    void NewSideChainBypassFromFrontEnd(cQZNetMessage& message);
    void NewSideChainGain(cQZNetMessage& message, int band);
    void NewSideChainFreq(cQZNetMessage& message, int band);
    void NewSideChainQualityFactor(cQZNetMessage& message, int band);
    void NewSideChainBandType(cQZNetMessage& message, int band);
    void NewSideChainConstantQ(cQZNetMessage& message, int band);
    void NewSideChainBandBypass(cQZNetMessage& message, int band);
    void RefreshSideChainBand(int band);
    // Neither of these two functions takes a gain or a Q, and being static they cannot read the
    // stored band settings. The coefficients and the valid flag come back through the reference
    // arguments.
    static void CalculateSideChainFlatResponseCoeffs(UBYTE type, double frequency, double& b0, double& b1,
                                                     double& b2, double& a1, double& a2, bool& valid);
    static void CalculateSideChainCoeffs(UBYTE type, double frequency, double& b0, double& b1, double& b2,
                                         double& a1, double& a2, bool& valid);
    void SideChainBandSet(int band, ULONG b0, ULONG b1, ULONG b2, ULONG a1, ULONG a2);

    bool IsSynchronised() const { return mSynchronised; }
    // The band must be 0 or 1, as it indexes the array directly.
    GAIN GetBandGain(int band) const { return mBandGain[band]; }
    UWORD GetBandFrequency(int band) const { return mBandFrequency[band]; }
    UBYTE GetBandType(int band) const { return mBandType[band]; }
    UBYTE GetSideChainBypass() const { return mSideChainBypass; }

private:
    void InformUBYTE(UWORD method, UBYTE value);
    void InformUWORD(UWORD method, UWORD value);
    void Reply(UWORD connectionId, UWORD handle, UWORD method);

    UWORD mThreshold;
    bool mKnee;
    UWORD mRatio;
    UWORD mAttack;
    UWORD mRelease;
    UWORD mMakeupGain;
    bool mEnable;
    ULONG mType;
    UBYTE mAttackState;
    UBYTE mRecoveryState;
    UBYTE mBurnState;
    UBYTE mTransientState;
    UWORD mWetGain;
    UWORD mDryGain;
    bool mParallel;
    GAIN mBandGain[kBands];
    UWORD mBandFrequency[kBands];
    UWORD mBandQ[kBands];
    UBYTE mBandType[kBands];
    UBYTE mBandConstantQ[kBands];
    UBYTE mBandBypass[kBands];
    UBYTE mSideChainBypass;
    bool mSynchronised;
};
