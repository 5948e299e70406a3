#pragma once
// The designer of a parametric EQ bank: keeps the user values of N bands,
// turns each band into one biquad, converts it to fixed point and sends it with
// the band's values to the "Parametric EQ" net object and its stereo partner.
// It also tells the front end each band's frequency and Q ranges.
#include "KRX/StageBox/Core/Processing/ParametricEQ.h"
#include "QZNet/Core/NetObject.h"

#include <vector>

class cParametricEqIntermediate : public cNetObject
{
public:
    static constexpr UWORD kFullRangeLower = 10699; // 20 Hz
    static constexpr UWORD kFullRangeUpper = 56622; // 20 kHz
    static constexpr GAIN kGainLimit = 3840;       // +-15 dB
    static constexpr UWORD kAllowFullRange = 0x1005;

    cParametricEqIntermediate(const char* name, UBYTE bandCount, const char* netObject, const char* partner,
                              double divisor, bool fullRangeAtStart, bool bellWidthMode, const char* attributes,
                              double sampleRate, double samplePeriod, ULONG fullScale);
    ~cParametricEqIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments(const char* netObject, const char* partner);
    void CreateSharedAttributeAssignments(const char* attributes);
    void RefreshBand(UBYTE band);
    // The five design values of a band, b0, b1, b2, -a1, -a2, already divided by the divisor.
    void CalculateCoeffs(UBYTE band, double* c) const;
    void CalculateFlatResponseCoeffs(UBYTE band, double* c) const;
    void EqBandSet(UBYTE band, const SLONG* words);
    UWORD GetFrequencyRangesLower(UBYTE band) const;
    UWORD GetFrequencyRangesUpper(UBYTE band) const;
    void SetFrequencyToFullRange(UBYTE band);
    void SetNormalFrequencyRange(UBYTE band);
    void SetAllowFullFreqRange(bool allow);

    // Parameter numbers of band b's groups.
    UWORD GainParameter(UBYTE b) const { return UWORD(4102 + b); }
    UWORD FrequencyParameter(UBYTE b) const { return UWORD(4102 + mBandCount + b); }
    UWORD QParameter(UBYTE b) const { return UWORD(4102 + 2 * mBandCount + b); }
    UWORD TypeParameter(UBYTE b) const { return UWORD(4102 + 3 * mBandCount + b); }
    UWORD ConstantQParameter(UBYTE b) const { return UWORD(4102 + 4 * mBandCount + b); }
    UWORD BandBypassParameter(UBYTE b) const { return UWORD(4102 + 5 * mBandCount + b); }
    UWORD FrequencyRangeParameter(UBYTE b) const { return UWORD(4102 + 6 * mBandCount + b); }
    UWORD QRangeParameter(UBYTE b) const { return UWORD(4102 + 7 * mBandCount + b); }

    bool IsSynchronised() const { return mSynchronised; }
    bool IsFullRange() const { return mFullRange; }
    GAIN GetGain(UBYTE b) const { return mGains[b]; }
    UWORD GetFrequency(UBYTE b) const { return mFrequencies[b]; }
    UWORD GetQ(UBYTE b) const { return mQs[b]; }
    UBYTE GetType(UBYTE b) const { return mTypes[b]; }
    bool IsEQBypassed() const { return mEQBypass != 0; }

private:
    enum eGroup { eGain, eFrequency, eQ, eType, eConstantQ, eBandBypass, eFrequencyRange, eQRange, kGroups };
    // The group and band of a per-band parameter; false for the others.
    bool BandParameter(UWORD method, eGroup& group, UBYTE& band) const;
    void StoreBandValue(eGroup group, UBYTE band, const cQZNetMessage& message, int offset);
    void SendBandValue(eGroup group, UBYTE band);
    void SendRange(UWORD method, UWORD lower, UWORD upper);
    void UpdateFrontEnd();
    void StoreUserValues(UBYTE band, const cParametricEQ::sBand& values);
    // The frequency a band is designed at: its stored one held inside the band's
    // range and below half the sample rate.
    double DesignFrequency(UBYTE band) const;
    double DesignQ(UBYTE band) const;
    void Send(UWORD method, const UBYTE* data, UWORD length);

    UBYTE mBandCount;
    double mDivisor;
    bool mFullRange;
    bool mBellWidthMode;
    std::vector<GAIN> mGains;
    std::vector<UWORD> mFrequencies;
    std::vector<UWORD> mQs;
    std::vector<UBYTE> mTypes;
    std::vector<UBYTE> mConstantQ;
    std::vector<UBYTE> mBandBypass;
    UBYTE mEQBypass;
    double mSampleRate;
    double mSamplePeriod;
    ULONG mFullScale;
    bool mSynchronised;
};
