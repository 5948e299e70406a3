#pragma once
// The send and routing state of one input of a channel mixer into the 64 mix
// buses, kept in the storage image (1316 bytes, host byte order). Positions
// are held times 256 (position in the high byte) so that cross-fades move in
// fractions.
#include "Common/Qt/QZTypes.h"
#include "KRX/StageBox/Core/Mixers/XFade.h"

#include <cstddef>

enum eLCRMode : SLONG {
    eLCRModeLR = 0,
    eLCRModeLCR = 1,
    eLCRModeLCRPlus = 2,
};

struct sInputAttributes
{
    static constexpr int kBuses = 64;
    static constexpr int kDCAs = 32;
    static constexpr int kPAFLBuses = 10;
    static constexpr UWORD kCentre = 0x2500;
    static constexpr GAIN kPanCentre = -1024;
    // The bytes a merge copies from a stored record: all but the trailing reserve.
    static constexpr size_t kCopiedBytes = 1314;

    UBYTE mStereo;
    UBYTE mLeftOfPair;
    UBYTE mGroupOn[kBuses];
    UBYTE mAuxOn[kBuses];
    UBYTE mAuxPre[kBuses];
    sGainXFade mAuxGain[kBuses];
    GAIN mAuxPanGainLeft[kBuses];
    GAIN mAuxPanGainRight[kBuses];
    sPanXFade mAuxPan[kBuses];
    UBYTE mMainOn;
    UBYTE mMainMonoOn;
    UBYTE mMute;
    UBYTE mReserved1;
    sGainXFade mMainGain;
    GAIN mMainGainLeft;
    GAIN mMainGainRight;
    GAIN mMainGainCentre;
    GAIN mSurroundGainLeft;
    GAIN mSurroundGainRight;
    sPanXFade mImageControl1;
    sPanXFade mImageControl2;
    UWORD mReserved2;
    eLCRMode mLCRMode;
    UWORD mDivergence;
    GAIN mLFESend;
    GAIN mNonLFELevel;
    UBYTE mPAFLState[kPAFLBuses];
    UBYTE mWedgeOn;
    UBYTE mIEMOn;
    GAIN mPAFLGainLeft;
    GAIN mPAFLGainRight;
    GAIN mGroupGainLeft;
    GAIN mGroupGainRight;
    UBYTE mDCAAssign[kDCAs];
    UWORD mReserved3;

    sInputAttributes() : mReserved1(0), mReserved2(0), mReserved3(0) { Reset(); }
    // The reset values; the reserved words are left as they are.
    void Reset();
    // Every cross-fade of the record ended where it stands.
    void SettleCrossFades()
    {
        for (int bus = 0; bus < kBuses; ++bus) {
            mAuxGain[bus].Settle();
            mAuxPan[bus].Settle();
        }
        mMainGain.Settle();
        mImageControl1.Settle();
        mImageControl2.Settle();
    }
    // Reset, then the main routing the main mix mode (eMainMixMode) asks for.
    void Reset(UBYTE mainMixMode);

    bool IsRightOfPair() const { return mStereo && !mLeftOfPair; }
    bool IsLeftOfPair() const { return mStereo && mLeftOfPair; }
};

static_assert(sizeof(sInputAttributes) == 1316, "stored record size");
static_assert(offsetof(sInputAttributes, mAuxGain) == 194, "stored layout");
static_assert(offsetof(sInputAttributes, mAuxPan) == 834, "stored layout");
static_assert(offsetof(sInputAttributes, mMainGain) == 1222, "stored layout");
static_assert(offsetof(sInputAttributes, mLCRMode) == 1252, "stored layout");
static_assert(offsetof(sInputAttributes, mPAFLState) == 1262, "stored layout");
static_assert(offsetof(sInputAttributes, mDCAAssign) == 1282, "stored layout");
