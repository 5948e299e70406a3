#pragma once
// The designer of a mix channel's 28-band graphic EQ. It collects the band
// faders from the front end, corrects each band's gain for what its neighbours'
// bells add at its centre (once per tick however many faders moved), designs
// the bells at most five per tick, and sends each band's requested gain with
// its words to the "Graphic EQ" net object and its stereo partner. It also
// feeds the front end's altered faders and response graph.
#include "KRX/KRXCommon/StageBox/GEQType.h"
#include "QZNet/Core/NetObject.h"

#include <vector>

enum eGEQBellType : SLONG { eGEQBellConstantQ = 0, eGEQBellNonConstantQ = 1, eGEQBellHybridBoost = 2 };

class cGraphicEqIntermediate : public cNetObject
{
public:
    static constexpr UWORD kBypass = 0x1000;
    static constexpr UWORD kFlatten = 0x1001;
    static constexpr UWORD kGraphicSet = 0x1002;
    static constexpr UWORD kType = 0x1003;
    static constexpr UWORD kNarrowCut = 0x1004;
    static constexpr UWORD kGraphCoefficients = 0x1005;
    static constexpr UWORD kGraphInvalidate = 0x1006;
    static constexpr UWORD kFirstFader = 0x1007;
    static constexpr int kBandsPerTick = 5;
    // The faders' travel: +-12 dB, the reach of the band error tables.
    static constexpr float kFaderLimitDb = 12.0f;

    cGraphicEqIntermediate(const char* name, UBYTE bandCount, const char* netObject, const char* partner);
    ~cGraphicEqIntermediate() override;

    void EntrypointMessage(cQZNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void CreateAssignments(const char* netObject, const char* partner);
    void ModifyGainsForCombinationalGainReduction();
    // The signed sum of what the bands 1 to `distance` away add at a band's centre, from the
    // per-band errors the last correction left.
    float ApproxTotalBandError(int band, int distance) const;
    // The five words of band b's bell at `gainDb`.
    void Bell(double gainDb, UBYTE band, SLONG* words) const;
    // Designs and sends the dirty bands from the next band on, at most five; true when the scan came round.
    bool SendCoefs(bool toNetObject);
    void SendAlteredFaderGains();
    void FlattenEq();

    UWORD FaderParameter(UBYTE b) const { return UWORD(kFirstFader + b); }
    UWORD BandParameter(UBYTE b) const { return UWORD(kFirstFader + mBandCount + b); }
    UWORD AlteredParameter(UBYTE b) const { return UWORD(kFirstFader + 2 * mBandCount + b); }
    UWORD FrequencyParameter(UBYTE b) const { return UWORD(kFirstFader + 3 * mBandCount + b); }

    float GetAlteredGain(UBYTE b) const { return mAltered[b]; }
    UWORD GetFaderCode(UBYTE b) const { return mFaders[b]; }
    bool IsDirty(UBYTE b) const { return mDirty[b] != 0; }
    eGEQBellType GetBellType(UBYTE b) const { return mBellTypes[b]; }
    bool GetNarrowCut() const { return mNarrowCut; }

private:
    void SendByte(UWORD method, UBYTE value);
    void SendWord(UWORD method, UWORD value);
    void SendGraph(UBYTE band, const SLONG* words, UWORD connectionId = 0xFFFF, UWORD handle = 0xFFFF,
                   UWORD method = kGraphCoefficients);
    void MarkDirty(bool (*which)(float altered));
    void HandleMessage(cQZNetMessage& message);
    // Bands to design or send, gains to correct or a graph to invalidate.
    bool HasTickWork() const;
    void AskForTickWhenPending();
    void GraphicSet(const cQZNetMessage& message);
    void ProcessDsp(UBYTE band, const cQZNetMessage& message);
    // Recomputes what band k adds 1, 2 and 3 bands away from its current altered gain.
    void UpdateBandError(int k);

    UBYTE mBandCount;
    bool mHasConstants;
    std::vector<UWORD> mFaders;
    const double* mFrequencies;
    const double* mBandwidthConstantQ;
    const double* mBandwidthNonConstantQ;
    const double* mBandwidthHybrid;
    const double* mOmega;
    const double* mK;
    std::vector<float> mAltered;
    std::vector<UBYTE> mCut;
    std::vector<eGEQBellType> mBellTypes;
    std::vector<int> mErrorRows;
    std::vector<float> mBandError; // 3 per band: distances 1, 2, 3
    float mConstantQPoly[3][3];
    float mHybridPoly[3][3];
    std::vector<float> mLastSent;
    std::vector<UBYTE> mDirty;
    UBYTE mBypass;
    eGEQType mType;
    bool mNarrowCut;
    UBYTE mNextBand;
    bool mGraphInvalid;
    bool mRecompute;
    // The faders and type the altered gains were last corrected from: the same
    // again (a fader resent, a type chosen twice) gives the same gains, so the
    // passes are skipped. Cleared where the altered gains are set otherwise.
    std::vector<UWORD> mCorrectedFaders;
    eGEQType mCorrectedType;
    bool mCorrectionValid;
};
