#pragma once
// The state of one mix bus in the mix mixer, kept in the storage image (2408
// bytes, host byte order): its own fader, mute, routing, pans and surround
// controls, DCA assignments, PAFL selections, and its sends to every other bus.
// Every per-destination array is indexed by the destination's bus number.
#include "Common/Qt/QZTypes.h"
#include "KRX/StageBox/Core/FPGAMixer.h"
#include "KRX/StageBox/Core/Mixers/InputAttributes.h"
#include "KRX/StageBox/Core/Mixers/XFade.h"

#include <cstddef>

struct sMixAttributes
{
    static constexpr int kBuses = 64;
    static constexpr int kDCAs = 32;
    static constexpr int kPAFLBuses = 10;

    eMixType mMixType;
    UBYTE mIndexInType;
    UBYTE mStereo;
    UBYTE mLeftOfPair;
    UBYTE mAuxOn[kBuses];
    UBYTE mAuxPre[kBuses];
    UBYTE mReserved1;
    sGainXFade mAuxGain[kBuses];
    GAIN mAuxPanGainLeft[kBuses];
    GAIN mAuxPanGainRight[kBuses];
    sPanXFade mAuxPan[kBuses];
    UBYTE mMatrixOn[kBuses];
    UBYTE mMatrixPre[kBuses];
    sGainXFade mMatrixGain[kBuses];
    GAIN mMatrixPanGainLeft[kBuses];
    GAIN mMatrixPanGainRight[kBuses];
    sPanXFade mMatrixPan[kBuses];
    UBYTE mMainOn;
    UBYTE mMainMonoOn;
    UBYTE mMute;
    UBYTE mReserved2;
    sGainXFade mMainGain;
    GAIN mMainGainLeft;
    GAIN mMainGainRight;
    GAIN mMainGainCentre;
    GAIN mSurroundGainLeft;
    GAIN mSurroundGainRight;
    sPanXFade mImageControl1;
    sPanXFade mImageControl2;
    eLCRMode mLCRMode;
    UWORD mDivergence;
    GAIN mLFESend;
    GAIN mNonLFELevel;
    UBYTE mPAFLState[kPAFLBuses];
    UBYTE mWedgeOn;
    UBYTE mIEMOn;
    GAIN mPAFLGainLeft;
    GAIN mPAFLGainRight;
    UBYTE mDCAAssign[kDCAs];
    GAIN mBalanceGainLeft;
    GAIN mBalanceGainRight;
    UBYTE mOutputBalance;
    UBYTE mReserved3;

    sMixAttributes();
    // The reset values; the type, the index within it and the steps of the
    // send cross-fades are left as they are.
    void Reset();
    // Every cross-fade of the record ended where it stands.
    void SettleCrossFades()
    {
        for (int bus = 0; bus < kBuses; ++bus) {
            mAuxGain[bus].Settle();
            mAuxPan[bus].Settle();
            mMatrixGain[bus].Settle();
            mMatrixPan[bus].Settle();
        }
        mMainGain.Settle();
        mImageControl1.Settle();
        mImageControl2.Settle();
    }
    // Reset, then an LCR mixer's groups feed the centre only.
    void Reset(UBYTE mainMixMode);

    bool IsStereoLeft() const { return mStereo && mLeftOfPair; }
    bool IsStereoRight() const { return mStereo && !mLeftOfPair; }
};

static_assert(sizeof(sMixAttributes) == 2408, "stored record size");
static_assert(offsetof(sMixAttributes, mAuxGain) == 136, "stored layout");
static_assert(offsetof(sMixAttributes, mMatrixOn) == 1160, "stored layout");
static_assert(offsetof(sMixAttributes, mMatrixPan) == 1928, "stored layout");
static_assert(offsetof(sMixAttributes, mMainGain) == 2316, "stored layout");
static_assert(offsetof(sMixAttributes, mLCRMode) == 2344, "stored layout");
static_assert(offsetof(sMixAttributes, mPAFLState) == 2354, "stored layout");
static_assert(offsetof(sMixAttributes, mDCAAssign) == 2370, "stored layout");
static_assert(offsetof(sMixAttributes, mOutputBalance) == 2406, "stored layout");
