/*
 * Puts an input's send and routing record into its starting state. The overload that takes a main
 * mix mode runs the plain reset first and then changes only main routing fields.
 */
#include "KRX/StageBox/Core/Mixers/InputAttributes.h"

#include "KRX/KRXCommon/Configuration/MixerConfigurationSettings.h"

#include <cstring>

void sInputAttributes::Reset()
{
    mStereo = 0;
    mLeftOfPair = 0;
    std::memset(mGroupOn, 0, sizeof(mGroupOn));
    // Filling with 1 works because each switch is a single byte. The sends are on yet silent, as
    // their gains start at minus infinity.
    std::memset(mAuxOn, 1, sizeof(mAuxOn));
    std::memset(mAuxPre, 0, sizeof(mAuxPre));
    for (int bus = 0; bus < kBuses; ++bus) {
        mAuxGain[bus] = {MINUS_INFINITY, MINUS_INFINITY, 0};
        mAuxPanGainLeft[bus] = kPanCentre;
        mAuxPanGainRight[bus] = kPanCentre;
        mAuxPan[bus] = {kCentre, kCentre, 0};
    }
    mMainOn = 1;
    mMainMonoOn = 1;
    mMute = 0;
    mReserved1 = 0;
    mMainGain = {MINUS_INFINITY, MINUS_INFINITY, 0};
    mMainGainLeft = kPanCentre;
    mMainGainRight = kPanCentre;
    mMainGainCentre = MINUS_INFINITY;
    mSurroundGainLeft = MINUS_INFINITY;
    mSurroundGainRight = MINUS_INFINITY;
    mImageControl1 = {kCentre, kCentre, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = eLCRModeLCR;
    // The high byte 0x4A is position 74, and 0xFF is the fraction below it.
    mDivergence = 0x4AFF;
    mLFESend = MINUS_INFINITY;
    mNonLFELevel = 0;
    std::memset(mPAFLState, 0, sizeof(mPAFLState));
    mWedgeOn = 0;
    mIEMOn = 0;
    mPAFLGainLeft = kPanCentre;
    mPAFLGainRight = kPanCentre;
    mGroupGainLeft = kPanCentre;
    mGroupGainRight = kPanCentre;
    std::memset(mDCAAssign, 0, sizeof(mDCAAssign));
}

void sInputAttributes::Reset(UBYTE mainMixMode)
{
    Reset();
    // In LCR the input starts in the centre alone, at gain 0. Modes not named here keep the plain
    // reset.
    if (mainMixMode == eMainMixLCR) {
        mMainGainLeft = MINUS_INFINITY;
        mMainGainRight = MINUS_INFINITY;
        mMainGainCentre = 0;
    } else if (mainMixMode == eMainMixNone) {
        mMainOn = 0;
    }
}
