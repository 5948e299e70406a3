#pragma once
// A test that draws a form at other screen factors than the process's: the
// factor the process had comes back however the test ends, an assertion's
// early return included.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"

class cScalingFactorScope
{
public:
    cScalingFactorScope() = default;
    cScalingFactorScope(const cScalingFactorScope&) = delete;
    cScalingFactorScope& operator=(const cScalingFactorScope&) = delete;
    ~cScalingFactorScope() { Use(mBefore); }

    // The screen's factor from now on, as if the process had started with it.
    static void Use(double factor)
    {
        cScreenScaling::ResetForTests();
        cScreenScaling::SetScalingFactor(factor);
    }

private:
    double mBefore = cScreenScaling::GetScalingFactor();
};
