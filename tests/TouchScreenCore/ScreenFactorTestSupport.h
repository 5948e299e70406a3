#pragma once
// Tests that draw the touch screen at other scaling factors than the
// process's, as the program starts at them.
#include "KRX/KRXCommon/TouchScreen/ScreenScaling.h"
#include "KRX/KRXQtGUIComponents/FXGUIFontManager.h"
#include "KRX/TouchScreen/Core/TouchScreenFontManager.h"
#include "KRX/TouchScreen/Forms/TabWidgetStyles.h"

// The factor alone: the one the process had comes back however the test
// ends, an assertion's early return included.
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

// The factor and the font managers made for it (the fixtures' are made at
// 1). The widgets made under it must be gone before it ends; it then leaves
// the factor and fonts at 1 again.
class cScreenAtFactor
{
public:
    explicit cScreenAtFactor(double factor) { Use(factor); }
    ~cScreenAtFactor() { Use(1.0); }
    cScreenAtFactor(const cScreenAtFactor&) = delete;
    cScreenAtFactor& operator=(const cScreenAtFactor&) = delete;

    static void Use(double factor)
    {
        cScalingFactorScope::Use(factor);
        cFXGUIFontManager::Cleanup();
        cTouchScreenFontManager::Cleanup();
        cTouchScreenFontManager::Init(float(factor));
        cFXGUIFontManager::Init(float(factor));
        cTabWidgetStyles::ResetForTests();
    }
};
