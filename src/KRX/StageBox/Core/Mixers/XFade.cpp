#include "KRX/StageBox/Core/Mixers/XFade.h"

#include "KRX/KRXCommon/Scene/CrossFadeTime.h"

namespace XFadeMaths {
// 4 x difference / time, worked in 32 bits, at least one unit in the direction
// of travel and at most the whole difference (and what a SWORD holds).
SWORD Step(int difference)
{
    if (difference == 0)
        return 0;
    const int time = gCrossFadeTimeInFrames ? gCrossFadeTimeInFrames : 1;
    int step = 4 * (difference / time);
    if (step == 0)
        step = difference < 0 ? -1 : 1;
    if (difference > 0 && step > difference)
        step = difference;
    if (difference < 0 && step < difference)
        step = difference;
    if (step > 32767)
        step = 32767;
    if (step < -32767)
        step = -32767;
    return SWORD(step);
}
} // namespace XFadeMaths

void sGainXFade::CalculateFrameDelta()
{
    if (mCurrent == mTarget) {
        mStep = 0;
        return;
    }
    if (mCurrent == MINUS_INFINITY)
        mCurrent = kFadeFloor;
    const int target = mTarget == MINUS_INFINITY ? kFadeFloor : mTarget;
    mStep = XFadeMaths::Step(target - int(mCurrent));
}

GAIN sGainXFade::RampGain()
{
    // A step that does not lead to the target (the target moved after the
    // step was worked out) would run away: work it out again.
    if ((mTarget > mCurrent && mStep <= 0) || (mTarget < mCurrent && mStep >= 0))
        CalculateFrameDelta();
    int next = int(mCurrent) + mStep;
    if (mTarget > mCurrent) {
        mCurrent = GAIN(next > mTarget ? mTarget : next);
    } else if (mTarget < mCurrent) {
        if (mTarget == MINUS_INFINITY && next < kFadeFloor)
            next = MINUS_INFINITY;
        mCurrent = GAIN(next < mTarget ? mTarget : next);
    }
    return mCurrent;
}

void sPanXFade::CalculateFrameDelta()
{
    mStep = XFadeMaths::Step(int(mTarget) - int(mCurrent));
}

void sPanXFade::RampPan()
{
    if ((mTarget > mCurrent && mStep <= 0) || (mTarget < mCurrent && mStep >= 0))
        CalculateFrameDelta();
    const int next = int(mCurrent) + mStep;
    if ((mTarget > mCurrent && next >= mTarget) || (mTarget < mCurrent && next <= mTarget))
        mCurrent = mTarget;
    else
        mCurrent = UWORD(next);
}
