/*
 * Gives a mix bus record its starting values. The constructor sets what Reset leaves alone and
 * then calls Reset, which can also be used later on a record whose type and index must survive.
 */
#include "KRX/StageBox/Core/Mixers/MixAttributes.h"

#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <cstring>

sMixAttributes::sMixAttributes()
    : mMixType(eMixUnused), mIndexInType(0), mReserved1(0), mReserved2(0), mReserved3(0)
{
    // Reset does not touch these steps, and the mixer builds records on top of stored memory, so
    // without this loop they would keep whatever bytes were there.
    for (int d = 0; d < kBuses; ++d) {
        mAuxGain[d].mStep = 0;
        mAuxPan[d].mStep = 0;
        mMatrixGain[d].mStep = 0;
        mMatrixPan[d].mStep = 0;
    }
    Reset();
}

void sMixAttributes::Reset()
{
    mStereo = 0;
    mLeftOfPair = 0;
    std::memset(mAuxOn, 1, sizeof(mAuxOn));
    std::memset(mAuxPre, 0, sizeof(mAuxPre));
    std::memset(mMatrixOn, 1, sizeof(mMatrixOn));
    std::memset(mMatrixPre, 0, sizeof(mMatrixPre));
    for (int d = 0; d < kBuses; ++d) {
        mAuxGain[d].mCurrent = mAuxGain[d].mTarget = MINUS_INFINITY;
        mAuxPanGainLeft[d] = mAuxPanGainRight[d] = sInputAttributes::kPanCentre;
        mAuxPan[d].mCurrent = mAuxPan[d].mTarget = sInputAttributes::kCentre;
        mMatrixGain[d].mCurrent = mMatrixGain[d].mTarget = MINUS_INFINITY;
        mMatrixPanGainLeft[d] = mMatrixPanGainRight[d] = sInputAttributes::kPanCentre;
        mMatrixPan[d].mCurrent = mMatrixPan[d].mTarget = sInputAttributes::kCentre;
    }
    mMainOn = 0;
    mMainMonoOn = 0;
    mMute = 0;
    // The main fader and both image controls do get their step cleared here, unlike the sends.
    mMainGain = {MINUS_INFINITY, MINUS_INFINITY, 0};
    mMainGainLeft = mMainGainRight = sInputAttributes::kPanCentre;
    mMainGainCentre = MINUS_INFINITY;
    mSurroundGainLeft = mSurroundGainRight = MINUS_INFINITY;
    mImageControl1 = {sInputAttributes::kCentre, sInputAttributes::kCentre, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = eLCRModeLCR;
    mDivergence = 0x4AFF;
    mLFESend = MINUS_INFINITY;
    mNonLFELevel = 0;
    std::memset(mPAFLState, 0, sizeof(mPAFLState));
    mWedgeOn = 0;
    mIEMOn = 0;
    mPAFLGainLeft = mPAFLGainRight = 0;
    std::memset(mDCAAssign, 0, sizeof(mDCAAssign));
    mBalanceGainLeft = mBalanceGainRight = 0;
    mOutputBalance = 37;
}

void sMixAttributes::Reset(UBYTE mainMixMode)
{
    Reset();
    if (mainMixMode == eMainMixLCR) {
        // The plain Reset has just set a left and right pan with the centre off; this turns it
        // round, with the centre at gain 0.
        mMainGainLeft = mMainGainRight = MINUS_INFINITY;
        mMainGainCentre = 0;
    }
}
