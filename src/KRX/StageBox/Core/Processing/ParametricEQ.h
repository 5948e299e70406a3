#pragma once
// "Parametric EQ": the state of a bank of N biquads (coefficient words and user
// values of every band, the EQ bypass) kept in the storage image. It stores
// what its intermediate computes and writes every change of coefficients to its
// driver; it designs coefficients itself only for its defaults.
#include "KRX/StageBox/Core/Processing/AudioObject.h"

class cNonVolatileStorageManager;
class cParametricEQDriver;

enum eParametricEQMethod : UWORD {
    M_EQ_BAND_SET = 0x1000,
    M_EQ_PARAMETRIC_SET = 0x1001,
    M_EQ_BYPASS = 0x1002,
};

class cParametricEQ : public cAudioObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr int kBandRecordLength = 29;
    static constexpr UWORD kBandSetLength = 31;
    static constexpr UBYTE kStatusVersion = 1;
    static constexpr UWORD kDefaultQCode = 2688;

    // One band as stored and carried (the 29-byte record).
    struct sBand
    {
        SLONG mWords[5];
        GAIN mGain;
        UWORD mFrequency;
        UWORD mQ;
        UBYTE mType;
        UBYTE mConstantQ;
        UBYTE mBypass;
    };

    cParametricEQ(const char* name, UBYTE bandCount, cParametricEQDriver* driver, cNonVolatileStorageManager& storage,
                  double divisor, double samplePeriod, ULONG fullScale, bool reset, bool lowPassDefault);
    ~cParametricEQ() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetBand(const cQZNetMessage& message);
    void SetAllBands(const cQZNetMessage& message);
    void SetBypassed(bool bypassed) { *mEQBypass = bypassed ? 1 : 0; }
    void LoadDefaults();
    void Reset();
    void SetStatus(const cQZNetMessage& message);
    void GetStatus(const cQZNetMessage& request);
    void UpdateParametric();
    void InformObjectsOfNewSettings();
    void UpdateNewObjectParametricSet();
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }

    UBYTE GetBandCount() const { return mBandCount; }
    sBand GetBand(UBYTE band) const;
    bool IsBypassed() const { return *mEQBypass != 0; }
    UWORD StatusLength() const { return UWORD(kBandRecordLength * mBandCount + 2); }
    UWORD ParametricSetLength() const { return UWORD(kBandRecordLength * mBandCount + 1); }

    // The record of a band in a message, and back.
    static void WriteRecord(const sBand& band, cQZNetMessage& message, int offset);
    static sBand ReadRecord(const cQZNetMessage& message, int offset);

private:
    enum eDriverWrite { eWriteNever, eWriteIfChanged, eWriteAlways };
    // Stores a band; true when anything changed.
    bool StoreBand(UBYTE band, const sBand& value, eDriverWrite write);
    void WriteBand(UBYTE band);
    // The N band records and the EQ bypass into the own message from `offset`; its length must be set.
    void FillParametricSet(int offset);

    UBYTE mBandCount;
    bool mLowPassDefault;
    double mSamplePeriod;
    double mDivisor;
    ULONG mFullScale;
    UWORD* mHeadGuard;
    SLONG* mWords;
    GAIN* mGains;
    UWORD* mFrequencies;
    UWORD* mQs;
    UBYTE* mTypes;
    UBYTE* mConstantQ;
    UBYTE* mBandBypass;
    UBYTE* mEQBypass;
    UWORD* mTailGuard;
    bool mRecallFiltered;
    cParametricEQDriver* mDriver;
};
