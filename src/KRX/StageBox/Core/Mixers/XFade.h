#pragma once
// A gain and a pan position that a scene recall moves from their current value
// to a target in equal steps, one step every fourth tick. Both are stored
// inside the mixers' records in the storage image (6 bytes each).
#include "Common/Qt/QZTypes.h"

struct sGainXFade
{
    // A fade in starts here (-72 dB); a fade out drops to off from here.
    static constexpr GAIN kFadeFloor = -18432;

    GAIN mCurrent;
    GAIN mTarget;
    SWORD mStep;

    // The step of a fade over gCrossFadeTimeInFrames (not 0). Worked in 32 bits
    // and never larger than what is left to go, so a short fade of a large
    // change arrives instead of wrapping round.
    void CalculateFrameDelta();
    // One step; answers the new current value.
    GAIN RampGain();
    // Ends an unfinished fade where it stands: the value it had reached
    // becomes its target. A finished one is left as it is stored.
    void Settle()
    {
        if (mTarget == mCurrent)
            return;
        mTarget = mCurrent;
        mStep = 0;
    }
};

struct sPanXFade
{
    // Positions times 256: the position in the high byte.
    UWORD mCurrent;
    UWORD mTarget;
    SWORD mStep;

    void CalculateFrameDelta();
    void RampPan();
    UBYTE Position() const { return UBYTE(mCurrent >> 8); }
    void Settle()
    {
        if (mTarget == mCurrent)
            return;
        mTarget = mCurrent;
        mStep = 0;
    }
};

static_assert(sizeof(sGainXFade) == 6, "stored layout");
static_assert(sizeof(sPanXFade) == 6, "stored layout");
